// The library's globals: the text of its global switches, which the globals dialog edits. The
// Tools entry "Globals..." asks for the context; its answer opens the dialog, and the text
// follows. Apply takes the dialog's text, Save keeps it as the saved one too, Reload goes back to
// the saved text, Reset to the library's defaults; each is answered with the text now held.
// Nothing is written.
#include "VoStandInTask.h"

namespace {

constexpr int32_t kMsgOpenGlobals = 4650;
constexpr int32_t kMsgGlobalsText = 4651;
constexpr int32_t kMsgApply = 4652;
constexpr int32_t kMsgRefresh = 4653;
constexpr int32_t kMsgReload = 4654;
constexpr int32_t kMsgReset = 4655;
constexpr int32_t kMsgSave = 4656;

constexpr const char* kDefaults =
    "# The library's global switches\n"
    "LoadModules = 1\n"
    "MonitorSimulation = 0\n"
    "KeepTempFiles = 0\n"
    "BackgroundHotFolderScanning = 1\n"
    "DivaDeviceName = VoDivaDevice\n"
    "EizoDeviceName = VoEizoDeviceSDK3\n"
    "BreakCondition = 0.5\n"
    "gMixInkDefaultReflection = 0.02\n"
    "gInvColorFlags = 3\n"
    "gInvColorDefaultRho = 0.8\n"
    "gInvColorDefaultErrLimit = 1.5\n"
    "SpotColorOptimizerColorDifference = 2\n"
    "SpotColorOptimizerDeltaFactor = 1\n";

class VoStandInGlobalsTask : public VoStandInTask {
public:
  VoStandInGlobalsTask() : VoStandInTask(kMsgOpenGlobals) {}

  void HandleMessage(const VoStandInRequest& request, VoStandInTaskHost& host) override {
    switch (request.id) {
    case kMsgApply: applied = request.text; break;
    case kMsgSave: applied = saved = request.text; break;
    case kMsgReload: applied = saved; break;
    case kMsgReset: applied = kDefaults; break;
    case kMsgRefresh: break;
    default: return;
    }
    host.Send(kMsgGlobalsText, request.target, 0, 0, applied);
  }

  void OnContextGiven(VoCommId handle, VoStandInTaskHost& host) override {
    host.Send(kMsgGlobalsText, handle, 0, 0, applied);
  }

private:
  VoString applied = kDefaults;
  VoString saved = kDefaults;
};

}  // namespace

std::unique_ptr<VoStandInTask> CreateStandInGlobalsTask() { return std::make_unique<VoStandInGlobalsTask>(); }
