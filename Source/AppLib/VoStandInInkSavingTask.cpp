// The ink-saving task: the one printer-profile choice of its first page, which the page sends
// both as source (4231) and as destination (4233); drops arrive as 4233.
#include "VoStandInProfileChoice.h"
#include "VoStandInTask.h"

namespace {

constexpr int32_t kMsgInkSavingTask = 4280;
constexpr int32_t kMsgDestinationProfile = 4233;

class VoStandInInkSavingTask : public VoStandInTask {
public:
  VoStandInInkSavingTask() : VoStandInTask(kMsgInkSavingTask) {}

  void HandleMessage(const VoStandInRequest& request, VoStandInTaskHost& host) override {
    if (request.id == kMsgUpdateProfileLists) {
      size_t found = 0;
      VoStandInProfileList printers =
          Choose(host.ReadProfiles(), IsPrinter, PrinterSamples(), &found);
      printer.Fill(host, request.target, printers);
      SendListStatus(host, request.target, found, "printer profile");
    } else if (request.id == kMsgDestinationProfile) {
      printer.Take(host, request.target, request.param, request.text);
    }
  }

private:
  VoStandInProfileChoice printer{kMsgDestinationProfile};
};

}  // namespace

std::unique_ptr<VoStandInTask> CreateStandInInkSavingTask() {
  return std::make_unique<VoStandInInkSavingTask>();
}
