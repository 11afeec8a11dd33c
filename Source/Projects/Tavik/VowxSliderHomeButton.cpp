/*
 * Builds the button from its skin picture alone, passing null for the other three bitmaps.
 */
#include "VowxSliderHomeButton.h"

#include "VowxTavik_wdr.h"

VowxSliderHomeButton::VowxSliderHomeButton(wxWindow* parent, wxWindowID id, const wxSize& size)
    : VowxBitmapButton(parent, id, size, VoSkinBitmap("HomeButton.png"), wxNullBitmap, wxNullBitmap,
                       wxNullBitmap) {}
