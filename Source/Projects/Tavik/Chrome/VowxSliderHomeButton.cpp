/*
 * Hands the button's own move and size events to the attached panel, which then follows.
 */
#include "VowxSliderHomeButton.h"

#include "VowxSliderPanel.h"
#include "VowxTavik_wdr.h"

VowxSliderHomeButton::VowxSliderHomeButton(wxWindow* parent, wxWindowID id, const wxSize& size)
    : VowxBitmapButton(parent, id, size, VoSkinBitmap("HomeButton.png"), wxNullBitmap, wxNullBitmap,
                       wxNullBitmap) {
  Bind(wxEVT_MOVE, &VowxSliderHomeButton::OnMoveOrSize, this);
  Bind(wxEVT_SIZE, &VowxSliderHomeButton::OnMoveOrSize, this);
}

void VowxSliderHomeButton::OnMoveOrSize(wxEvent& event) {
  // FollowParent gets the event itself; it is skipped here only without a panel.
  if (attachedPanel)
    attachedPanel->FollowParent(event);
  else
    event.Skip();
}
