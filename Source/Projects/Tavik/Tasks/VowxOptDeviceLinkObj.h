// VowxOptDeviceLinkObj: the device-link optimiser page's partner in the message exchange, a
// member of the main window. Its comm id is the library's optimiser context once bound (4270).
#pragma once

#include <wx/wx.h>

#include "VoCommObject.h"

class VowxOptDeviceLinkObj : public VoCommObject {
public:
  VO_DECLARE_CLASS(VowxOptDeviceLinkObj, VoCommObject)

  VowxOptDeviceLinkObj();
  ~VowxOptDeviceLinkObj() override;

  // Binds the page panel; the main window's optimiser page is page 2.
  void InitPage(wxWindow* page, int pageNumber);
  // Takes the context as comm id; the page's comparison grid takes it too, so that the
  // context's messages reach the grid.
  void SetContext(VoCommId handle);
  void HandleMessage(const VoCommMessage& message) override;
  // The page's commands; the optimiser page's work fills it.
  void OnCommand(wxCommandEvent& event);

  wxWindow* GetPanel() const { return panel; }

private:
  wxWindow* panel = nullptr;
  int page = 0;
};
