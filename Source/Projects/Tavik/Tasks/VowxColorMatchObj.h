// VowxColorMatchObj: the colour-match page's partner in the message exchange, a member of the
// main window. Its comm id is the library's colour-match context once the window binds it.
#pragma once

#include <wx/wx.h>

#include "VoCommObject.h"

class wxCommandEvent;

class VowxColorMatchObj : public VoCommObject {
public:
  VO_DECLARE_CLASS(VowxColorMatchObj, VoCommObject)

  // The page's controls are found below mainWindow.
  VowxColorMatchObj(wxWindow* mainWindow, VoCommId commId);
  ~VowxColorMatchObj() override;

  // Takes the context (read as a 32-bit number) as comm id and makes the image controls drop
  // areas for that context.
  void SetContext(VoCommId handle);
  void HandleMessage(const VoCommMessage& message) override;
  // The page's commands and a new preview at the window's size; the colour-match page's work
  // fills them.
  void OnCommand(wxCommandEvent& event);
  void RequestPreview();

  wxStaticBitmap* GetPreview() const { return preview; }

private:
  wxWindow* mainWindow;
  wxStaticBitmap* preview = nullptr;
};
