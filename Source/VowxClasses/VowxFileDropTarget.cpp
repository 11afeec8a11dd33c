/*
 * Posts one message for each dropped path instead of working on the files inside the drop
 * callback.
 */
#include "VowxFileDropTarget.h"

#include "VoCommMessage.h"
#include "VowxApp.h"
#include "VowxUIHelpers.h"

VowxFileDropTarget::VowxFileDropTarget(int32_t messageId, VoCommId target, int64_t param, int64_t value)
    : messageId(messageId), target(target), param(param), value(value) {}

bool VowxFileDropTarget::OnDropFiles(wxCoord, wxCoord, const wxArrayString& names) {
  wxBusyCursor busy;
  VowxApp* app = VowxApp::Instance();
  for (const wxString& name : names) {
    const VoCommMessage message(messageId, target, param, ToVoPath(name), value);
    // Without an application object the paths are discarded, yet the drop is still reported as
    // accepted.
    if (app) app->PostMessage(message);
  }
  return true;
}

void InstallFileDropTarget(wxWindow* window, int32_t messageId, VoCommId target, int64_t param,
                           int64_t value) {
  // A null window is ignored, and no target is created for it.
  if (!window) return;
  window->SetDropTarget(new VowxFileDropTarget(messageId, target, param, value));
}
