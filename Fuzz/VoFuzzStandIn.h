// Helpers of the stand-in's fuzz targets: the input as a file, since the readers take a path; the
// debug channels silenced, since a damaged file's messages would slow every run; and the rule an
// input broke, said before the crash libFuzzer records.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "VoDebug.h"
#include "VoString.h"

// A path of this process's own named after the target.
inline std::string FuzzScratchPath(const char* target) {
  static bool quiet = (SetChannelEnabled(-1, false), true);
  (void)quiet;
  // In memory where the system has it: a save syncs its file, which on a disk takes milliseconds.
  const char* folder = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
  return std::string(folder) + "/fuzz-" + target + "-" + std::to_string(getpid());
}

// Writes the bytes to the target's scratch path, returns it.
inline std::string WriteFuzzInput(const char* target, const uint8_t* data, size_t size) {
  const std::string path = FuzzScratchPath(target);
  FILE* file = fopen(path.c_str(), "wb");
  if (!file) abort();
  if (size > 0 && fwrite(data, 1, size, file) != size) abort();
  fclose(file);
  return path;
}

inline void Require(bool holds, const char* rule, const VoString& text = VoString()) {
  if (holds) return;
  fprintf(stderr, "%s: \"%.300s\"\n", rule, text.GetCString());
  abort();
}

inline int32_t CountOf(const VoString& text, char c) {
  int32_t n = 0;
  for (int32_t i = 0; i < text.GetLength(); ++i) n += text.GetCString()[i] == c;
  return n;
}
