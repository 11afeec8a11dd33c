/*
 * Creates the OEM top banner window, 85 high, its width left open.
 */
#include "VowxForvaBannerTopPane.h"

VowxForvaBannerTopPane::VowxForvaBannerTopPane(wxWindow* parent, wxWindowID id)
    : wxWindow(parent, id, wxDefaultPosition, wxSize(wxDefaultCoord, kHeight)) {}
