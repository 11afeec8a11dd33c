// A host for the stand-in's task logic in tests: it records what a task sends and lists the
// profiles of the folders the test names.
#pragma once

#include <string>
#include <vector>

#include "VoStandInProfileFolders.h"
#include "VoStandInTask.h"

struct VoStandInSent {
  int32_t id;
  VoCommId target;
  int64_t param;
  int64_t value;
  std::string text;
};

class VoStandInRecordingHost : public VoStandInTaskHost {
public:
  void Send(int32_t id, VoCommId target, int64_t param, int64_t value, const VoString& text) override {
    sent.push_back({id, target, param, value, std::string(text.GetCString(), text.GetLength())});
  }
  VoStandInProfileList ReadProfiles() override { return VoStandInProfileFolders::Scan(folders); }

  std::vector<VoStandInSent> Of(int32_t id) const {
    std::vector<VoStandInSent> found;
    for (const VoStandInSent& s : sent)
      if (s.id == id) found.push_back(s);
    return found;
  }

  std::vector<std::string> folders;
  std::vector<VoStandInSent> sent;
};
