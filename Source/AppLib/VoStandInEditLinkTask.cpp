// The edit-link task: the source and target profile choices of the link being edited. Their
// first entry stands for a profile the link does not name.
#include "VoStandInProfileChoice.h"
#include "VoStandInTask.h"

namespace {

constexpr int32_t kMsgEditLinkTask = 4040;
constexpr int32_t kMsgEditLinkSource = 4050;
constexpr int32_t kMsgEditLinkDestination = 4051;

class VoStandInEditLinkTask : public VoStandInTask {
public:
  VoStandInEditLinkTask() : VoStandInTask(kMsgEditLinkTask) {}

  void HandleMessage(const VoStandInRequest& request, VoStandInTaskHost& host) override {
    if (request.id == kMsgUpdateProfileLists) {
      size_t found = 0;
      VoStandInProfileList devices = Choose(host.ReadProfiles(), IsDevice, DeviceSamples(), &found);
      source.Fill(host, request.target, devices);
      destination.Fill(host, request.target, devices);
      SendListStatus(host, request.target, found, "ICC profile");
    } else if (request.id == kMsgEditLinkSource || request.id == kMsgEditLinkDestination) {
      VoStandInProfileChoice& choice = request.id == kMsgEditLinkSource ? source : destination;
      choice.Take(host, request.target, request.param, request.text);
    }
  }

private:
  VoStandInProfileChoice source{kMsgEditLinkSource, "Unknown"};
  VoStandInProfileChoice destination{kMsgEditLinkDestination, "Unknown"};
};

}  // namespace

std::unique_ptr<VoStandInTask> CreateStandInEditLinkTask() {
  return std::make_unique<VoStandInEditLinkTask>();
}
