// The device-link task: the source and destination profile choices of its first page.
#include "VoStandInProfileChoice.h"
#include "VoStandInTask.h"

namespace {

constexpr int32_t kMsgDeviceLinkTask = 4230;
constexpr int32_t kMsgSourceProfile = 4231;
constexpr int32_t kMsgDestinationProfile = 4233;

class VoStandInProfilePairTask : public VoStandInTask {
public:
  VoStandInProfilePairTask(int32_t contextId, int32_t sourceId, int32_t destinationId,
                           const VoString& leading = VoString())
      : VoStandInTask(contextId), source(sourceId, leading), destination(destinationId, leading),
        sourceId(sourceId), destinationId(destinationId) {}

  void HandleMessage(const VoStandInRequest& request, VoStandInTaskHost& host) override {
    if (request.id == kMsgUpdateProfileLists) {
      size_t found = 0;
      VoStandInProfileList devices = Choose(host.ReadProfiles(), IsDevice, DeviceSamples(), &found);
      source.Fill(host, request.target, devices);
      destination.Fill(host, request.target, devices);
      SendListStatus(host, request.target, found, "ICC profile");
    } else if (request.id == sourceId || request.id == destinationId) {
      VoStandInProfileChoice& choice = request.id == sourceId ? source : destination;
      choice.Take(host, request.target, request.param, request.text);
    }
  }

private:
  VoStandInProfileChoice source;
  VoStandInProfileChoice destination;
  int32_t sourceId;
  int32_t destinationId;
};

}  // namespace

std::unique_ptr<VoStandInTask> CreateStandInDeviceLinkTask() {
  return std::make_unique<VoStandInProfilePairTask>(kMsgDeviceLinkTask, kMsgSourceProfile,
                                                    kMsgDestinationProfile);
}
