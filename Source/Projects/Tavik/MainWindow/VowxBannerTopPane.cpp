/*
 * Creates the top banner window, 102 high with the width left open.
 */
#include "VowxBannerTopPane.h"

VowxBannerTopPane::VowxBannerTopPane(wxWindow* parent, wxWindowID id)
    : wxWindow(parent, id, wxDefaultPosition, wxSize(wxDefaultCoord, kHeight)) {}
