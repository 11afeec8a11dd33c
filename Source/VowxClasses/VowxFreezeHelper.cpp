/*
 * Looks children up by id on each pass, so one destroyed meanwhile is skipped, and freezes only
 * those not yet frozen, so repeated passes do not deepen the toolkit's nested freeze count.
 */
#include "VowxFreezeHelper.h"

VowxFreezeHelper::VowxFreezeHelper(wxWindow* parent, int childId, bool freezeNow)
    : parent(parent), frozeOnCreate(freezeNow) {
  ids.SetGrowLimit(10000);
  ids.Add(childId);
  if (frozeOnCreate) Apply(true);
}

VowxFreezeHelper::~VowxFreezeHelper() {
  if (frozeOnCreate) Apply(false);
}

void VowxFreezeHelper::Refreeze() {
  if (frozeOnCreate) Apply(true);
}

void VowxFreezeHelper::Apply(bool freeze) {
  for (int32_t i = 0; i < ids.GetCount() && parent; ++i) {
    wxWindow* child = parent->FindWindow(ids.GetAt(i));
    if (!child) continue;
    if (freeze && !child->IsFrozen())
      child->Freeze();
    else if (!freeze && child->IsFrozen())
      child->Thaw();
  }
}
