// VowxDeviceLinkUpdaterObj: the device-link recalculation page's partner in the message exchange,
// a member of the main window. Its comm id is the library's updater context once bound (9180).
#pragma once

#include <wx/wx.h>

#include "VoCommObject.h"

class wxGridEvent;
class wxHyperlinkEvent;

class VowxDeviceLinkUpdaterObj : public VoCommObject {
public:
  VO_DECLARE_CLASS(VowxDeviceLinkUpdaterObj, VoCommObject)

  VowxDeviceLinkUpdaterObj(wxWindow* panel, VoCommId commId);
  ~VowxDeviceLinkUpdaterObj() override;

  // Binds the page panel.
  void InitPanel(wxWindow* page);
  void HandleMessage(const VoCommMessage& message) override;
  // The page's commands, selection links, grid events and column widths; the updater page's
  // work fills them.
  void OnCommand(wxCommandEvent& event);
  void OnSelectLink(wxHyperlinkEvent& event);
  void OnGridClick(wxGridEvent& event);
  void OnGridContextMenu(wxGridEvent& event);
  void OnGridMouseMove(wxMouseEvent& event);
  void FitColumns();

  wxWindow* GetPanel() const { return panel; }

private:
  wxWindow* panel;
};
