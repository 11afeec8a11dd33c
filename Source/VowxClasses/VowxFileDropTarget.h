// VowxFileDropTarget: makes a window a drop area for files. Each dropped file becomes one
// message (the area's id, target, param and value, the path as text) posted to the
// application's queue; the next tick sends them to the library in the dropped order.
#pragma once

#include <wx/dnd.h>
#include <wx/wx.h>

#include <cstdint>

#include "VoAppLibrary.h"

class VowxFileDropTarget : public wxFileDropTarget {
public:
  VowxFileDropTarget(int32_t messageId, VoCommId target, int64_t param, int64_t value);

  bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& names) override;

  int32_t GetMessageId() const { return messageId; }
  VoCommId GetTarget() const { return target; }

private:
  int32_t messageId;
  VoCommId target;
  int64_t param;
  int64_t value;
};

// Sets a new drop target on the window (the window owns it; a second call replaces the first).
void InstallFileDropTarget(wxWindow* window, int32_t messageId, VoCommId target, int64_t param,
                           int64_t value);
