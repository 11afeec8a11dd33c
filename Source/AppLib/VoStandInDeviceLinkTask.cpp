// The device-link task: source and destination profile choices of its first page.
#include "VoStandInProfileChoice.h"
#include "VoStandInTask.h"

namespace {

constexpr int32_t kMsgDeviceLinkTask = 4230;
constexpr int32_t kMsgSourceProfile = 4231;
constexpr int32_t kMsgDestinationProfile = 4233;

class VoStandInDeviceLinkTask : public VoStandInTask {
public:
  VoStandInDeviceLinkTask() : VoStandInTask(kMsgDeviceLinkTask) {}

  void HandleMessage(const VoStandInRequest& request, VoStandInTaskHost& host) override {
    if (request.id == kMsgUpdateProfileLists) {
      size_t found = 0;
      VoStandInProfileList devices = Choose(host.ReadProfiles(), IsDevice, DeviceSamples(), &found);
      source.Fill(host, request.target, devices);
      destination.Fill(host, request.target, devices);
      SendListStatus(host, request.target, found, "ICC profile");
    } else if (request.id == kMsgSourceProfile || request.id == kMsgDestinationProfile) {
      VoStandInProfileChoice& choice = request.id == kMsgSourceProfile ? source : destination;
      choice.Take(host, request.target, request.param, request.text);
    }
  }

private:
  VoStandInProfileChoice source{kMsgSourceProfile};
  VoStandInProfileChoice destination{kMsgDestinationProfile};
};

}  // namespace

std::unique_ptr<VoStandInTask> CreateStandInDeviceLinkTask() {
  return std::make_unique<VoStandInDeviceLinkTask>();
}
