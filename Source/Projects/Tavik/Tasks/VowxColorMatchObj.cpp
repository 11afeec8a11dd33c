#include "VowxColorMatchObj.h"

#include "VoTaskTrace.h"
#include "VowxFileDropTarget.h"

namespace {

constexpr int kMsgColorMatchImage = 12301;
constexpr int kPreviewId = 10630;
// The load button, the image path and the preview take dropped images.
constexpr int kDropIds[] = {10628, 10629, kPreviewId};

} // namespace

VowxColorMatchObj::VowxColorMatchObj(wxWindow* mainWindow, VoCommId commId)
    : VoCommObject(commId), mainWindow(mainWindow) {}

VowxColorMatchObj::~VowxColorMatchObj() = default;

void VowxColorMatchObj::SetContext(VoCommId handle) {
  SetCommId(static_cast<VoCommId>(static_cast<int32_t>(handle)));
  if (!mainWindow) return;
  for (int id : kDropIds) {
    if (wxWindow* window = mainWindow->FindWindow(id))
      InstallFileDropTarget(window, kMsgColorMatchImage, GetCommId(), 0, 0);
  }
  preview = dynamic_cast<wxStaticBitmap*>(mainWindow->FindWindow(kPreviewId));
}

void VowxColorMatchObj::HandleMessage(const VoCommMessage& message) { TraceTaskMessage(*this, message); }
