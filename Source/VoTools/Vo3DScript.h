// The 3D drawing script: hulls, axes and points of the 3D colour view, interpreted into a
// Vo3DRenderer. Each run, and each included file, starts with its own ranges, current point
// and colour.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "Vo3DRenderer.h"

class VoScriptReader;

class Vo3DScript {
public:
  // Reads a whole included file of at most maxBytes bytes; false when it cannot.
  using FileReader = std::function<bool(const std::string& path, size_t maxBytes, std::string* text)>;

  // A script that includes itself ends at this depth; the include there is skipped.
  static constexpr int kMaxDepth = 8;
  // Includes per run, all depths together, so that a file that includes itself several times
  // cannot multiply its work by every level.
  static constexpr int kMaxIncludes = 64;
  // Larger included files are skipped.
  static constexpr size_t kMaxIncludeBytes = 16 * 1024 * 1024;

  explicit Vo3DScript(Vo3DRenderer& renderer);

  // The "z" command hands its field of view (degrees) here.
  void SetFieldOfViewHandler(std::function<void(float)> handler) { m_onFieldOfView = std::move(handler); }
  // Where included files come from; the file system by default.
  void SetFileReader(FileReader reader) { m_readFile = std::move(reader); }

  void Run(std::string_view script);

  // Reads a regular file of at most maxBytes bytes.
  static bool ReadFile(const std::string& path, size_t maxBytes, std::string* text);

private:
  void RunAt(std::string_view script, int depth);
  void Include(const std::string& path, int depth);

  Vo3DRenderer& m_gl;
  std::function<void(float)> m_onFieldOfView;
  FileReader m_readFile;
  int m_includes = 0;
};
