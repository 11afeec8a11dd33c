// The colour-match task: the image's profile and the profile to match it to; the second
// choice's first entry is no second profile.
#include "VoStandInProfileChoice.h"
#include "VoStandInTask.h"

namespace {

constexpr int32_t kMsgColorMatchTask = 12300;
constexpr int32_t kMsgColorMatchProfile1 = 12304;
constexpr int32_t kMsgColorMatchProfile2 = 12305;

class VoStandInColorMatchTask : public VoStandInTask {
public:
  VoStandInColorMatchTask() : VoStandInTask(kMsgColorMatchTask) {}

  void HandleMessage(const VoStandInRequest& request, VoStandInTaskHost& host) override {
    if (request.id == kMsgUpdateProfileLists) {
      size_t found = 0;
      VoStandInProfileList devices = Choose(host.ReadProfiles(), IsDevice, DeviceSamples(), &found);
      first.Fill(host, request.target, devices);
      second.Fill(host, request.target, devices);
    } else if (request.id == kMsgColorMatchProfile1 || request.id == kMsgColorMatchProfile2) {
      VoStandInProfileChoice& choice = request.id == kMsgColorMatchProfile1 ? first : second;
      choice.Take(host, request.target, request.param, request.text);
    }
  }

private:
  VoStandInProfileChoice first{kMsgColorMatchProfile1};
  VoStandInProfileChoice second{kMsgColorMatchProfile2, "None"};
};

}  // namespace

std::unique_ptr<VoStandInTask> CreateStandInColorMatchTask() {
  return std::make_unique<VoStandInColorMatchTask>();
}
