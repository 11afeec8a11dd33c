// What the stand-in's task logic sends, recorded in place of the program, and the small file
// helpers its tests share.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "VoStandInProfileFolders.h"
#include "VoStandInTask.h"

// RecordingHost keeps what a task passes to its host: each Send becomes one Sent row, in call
// order, while paths to view or show go to lists of their own. Tests read the rows back whole or
// by id through Of, and clear them between steps. The text is a copy, so a row outlives the
// message it came from.
struct Sent {
  int32_t id;
  VoCommId target;
  int64_t param;
  int64_t value;
  std::string text;
};

class RecordingHost : public VoStandInTaskHost {
public:
  void Send(int32_t id, VoCommId target, int64_t param, int64_t value,
            const VoString& text) override {
    sent.push_back({id, target, param, value, text.GetCString()});
  }
  // Scans afresh at each call, so files changed between two list updates show up in the second.
  VoStandInProfileList ReadProfiles() override { return VoStandInProfileFolders::Scan(folders); }
  void OpenViewer(const VoString& path) override { viewed.push_back(path.GetCString()); }
  bool ShowFile(const VoString& path) override {
    shown.push_back(path.GetCString());
    return showable;
  }

  std::vector<Sent> Of(int32_t id) const {
    std::vector<Sent> found;
    for (const Sent& s : sent)
      if (s.id == id) found.push_back(s);
    return found;
  }

  std::vector<std::string> folders;
  std::vector<Sent> sent;
  std::vector<std::string> viewed;
  std::vector<std::string> shown;
  bool showable = true;  // what ShowFile answers
};

using VoStandInSent = Sent;
using VoStandInRecordingHost = RecordingHost;

inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  // The temporary stream closes at the end of the statement, so the bytes can be read back at
  // once.
  std::ofstream(path, std::ios::binary) << bytes;
}
