// A host for the stand-in's task logic in unit tests: it records what a task sends and reads the
// profiles of the folders a test names.
#pragma once

#include <string>
#include <vector>

#include "VoStandInProfileFolders.h"
#include "VoStandInTask.h"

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
  VoStandInProfileList ReadProfiles() override { return VoStandInProfileFolders::Scan(folders); }

  std::vector<Sent> Of(int32_t id) const {
    std::vector<Sent> found;
    for (const Sent& s : sent)
      if (s.id == id) found.push_back(s);
    return found;
  }

  std::vector<std::string> folders;
  std::vector<Sent> sent;
};
