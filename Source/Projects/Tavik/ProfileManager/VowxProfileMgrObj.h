// VowxProfileMgrObj: the profile-manager page's partner in the message exchange, a member of the
// main window. Its comm id is the library's profile-manager context once bound (5300).
#pragma once

#include <wx/wx.h>

#include "VoCommObject.h"

class wxListEvent;

class VowxProfileMgrObj : public VoCommObject {
public:
  VO_DECLARE_CLASS(VowxProfileMgrObj, VoCommObject)

  VowxProfileMgrObj();
  ~VowxProfileMgrObj() override;

  // Binds the page panel (null leaves the object unbound).
  void InitPanel(wxWindow* page);
  void HandleMessage(const VoCommMessage& message) override;
  // The page's commands and window events; the profile manager's work fills them.
  void OnCommand(wxCommandEvent& event);
  void OnListEvent(wxListEvent& event);
  void OnFilterFocus(wxChildFocusEvent& event);
  void OnSize(wxSizeEvent& event);
  void OnIdle();
  void InvalidateLayout();
  void OnLayoutTimer();
  void SyncZoomSlider();

  wxWindow* GetPanel() const { return panel; }

private:
  wxWindow* panel = nullptr;
};
