// The printer-profiling task: the reference profiles of reprofiling, each with how well it
// matches the measurement data (made up: the stand-in measures nothing).
#include "VoStandInTask.h"

namespace {

constexpr int32_t kMsgPrinterTask = 4120;
constexpr int32_t kMsgRefMatchEntry = 2004;
constexpr int32_t kMsgRefMatchSelect = 2005;

class VoStandInPrinterTask : public VoStandInTask {
public:
  VoStandInPrinterTask() : VoStandInTask(kMsgPrinterTask) {}

  void HandleMessage(const VoStandInRequest& request, VoStandInTaskHost& host) override {
    if (request.id == kMsgUpdateProfileLists) {
      size_t found = 0;
      references = Choose(host.ReadProfiles(), IsPrinter, PrinterSamples(), &found);
      host.Send(kMsgRefMatchEntry, request.target, -1, 0, VoString());
      for (size_t i = 0; i < references.size(); ++i)
        host.Send(kMsgRefMatchEntry, request.target, static_cast<int64_t>(i), Match(i),
                  references[i].name);
      SendListStatus(host, request.target, found, "printer profile");
    } else if (request.id == kMsgRefMatchSelect && request.param >= 0 &&
               request.param < static_cast<int64_t>(references.size())) {
      host.Send(kMsgInfo, request.target, 0, 0,
                "Reference profile: " + references[static_cast<size_t>(request.param)].name);
    }
  }

private:
  // Best first, as a search for the closest reference would list them.
  static int64_t Match(size_t index) { return index < 9 ? 96 - 7 * static_cast<int64_t>(index) : 30; }

  VoStandInProfileList references;
};

}  // namespace

std::unique_ptr<VoStandInTask> CreateStandInPrinterTask() {
  return std::make_unique<VoStandInPrinterTask>();
}
