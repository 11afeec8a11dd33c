// VowxFreezeHelper: freezes child windows for the length of an update (a scope guard), so that
// a pane is drawn once after all its changes.
#pragma once

#include <wx/wx.h>

#include "VoArray.h"

class VowxFreezeHelper {
public:
  VowxFreezeHelper(wxWindow* parent, int childId, bool freezeNow);
  virtual ~VowxFreezeHelper();
  VowxFreezeHelper(const VowxFreezeHelper&) = delete;
  VowxFreezeHelper& operator=(const VowxFreezeHelper&) = delete;

  // Freezes again (after someone thawed) when this helper froze on creation.
  virtual void Refreeze();
  // Freezes the children that are not frozen, or thaws those that are.
  virtual void Apply(bool freeze);

protected:
  VoArray<int32_t> ids;
  wxWindow* parent = nullptr;
  bool frozeOnCreate = false;
};
