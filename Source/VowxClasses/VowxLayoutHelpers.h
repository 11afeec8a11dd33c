// The parts that several pages repeat (what every builder shares is in VowxLayoutTools.h).
#pragma once

#include <wx/sizer.h>
#include <wx/window.h>

#include "VowxLayoutTools.h"

// The two buttons "Load..." (loadId) and "Measure..." (loadId + 1) of the measurement pages, 150
// wide, side by side in a grid of two columns that they fill.
wxSizer* VoBuildLoadMeasureButtons(wxWindow* parent, int loadId);

// The band of the measurement pages: the patch counter ("Patch" over "0 / 0"), the grid of two
// information rows (caption and value each, empty) and the view check boxes "Fit to width" and
// "Show reference", both checked; ids firstId to firstId + 7 in that order. The grid takes three
// parts of the band's width to the counter's one and is published in infoGrid.
wxSizer* VoBuildPatchInfoBand(wxWindow* parent, int firstId, wxSizer*& infoGrid);
