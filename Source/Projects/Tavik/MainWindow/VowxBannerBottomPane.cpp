/*
 * Creates the bottom banner window, fixing its height at 22 and leaving the width open.
 */
#include "VowxBannerBottomPane.h"

VowxBannerBottomPane::VowxBannerBottomPane(wxWindow* parent, wxWindowID id)
    : wxWindow(parent, id, wxDefaultPosition, wxSize(wxDefaultCoord, kHeight)) {}
