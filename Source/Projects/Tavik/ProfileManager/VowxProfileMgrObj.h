// VowxProfileMgrObj: the profile-manager page's partner in the message exchange, a member of the
// main window. Its comm id is the library's profile-manager context once bound (5300).
#pragma once

#include <wx/wx.h>

#include "VoCommObject.h"

class VowxProfileMgrObj : public VoCommObject {
public:
  VO_DECLARE_CLASS(VowxProfileMgrObj, VoCommObject)

  VowxProfileMgrObj();
  ~VowxProfileMgrObj() override;

  // Binds the page panel (null leaves the object unbound).
  void InitPanel(wxWindow* page);
  void HandleMessage(const VoCommMessage& message) override;

  wxWindow* GetPanel() const { return panel; }

private:
  wxWindow* panel = nullptr;
};
