// The layout builders of the batch, device-link updater and device-link optimiser pages, and the
// pictures they show.
//
// Each builder creates its controls as children of the parent, returns the top sizer and, with
// setSizer, installs it on the parent (with fit as well, the parent takes its size hints from
// it). The labels are English defaults that the page's object replaces by translated texts.
#pragma once

#include <wx/bitmap.h>
#include <wx/sizer.h>
#include <wx/window.h>

#include <cstddef>

// The batch page: the row of picture buttons (10087-10102) above the job list 10103.
wxSizer* VowxKBXBatchDialogFunc(wxWindow* parent, bool fit, bool setSizer);
// The batch page's button pictures: 0 create PDF report, 1 create XML report, 2 open report,
// 3 preview profile, 4 show in the file manager, 5 show in the profile manager, 6 start, 7 stop,
// 8 delete. Any other index: a null bitmap.
wxBitmap VowxKBXBatchBitmapsFunc(int index);
// The job list's icons, one per kind of job, 0 to 6 (16 x 16). Any other index: a null bitmap,
// which ends the icon set.
wxBitmap VowxKBXBatchIconsFunc(int index);

// The device-link updater page: the old and new profiles, the naming options with the template,
// the selection links over the link grid 10040, and the information texts beside Start.
wxSizer* VowxDeviceLinkUpdaterDialogFunc(wxWindow* parent, bool fit, bool setSizer);
// Its groups, published by every build (VoPublishSizer): the profiles group box, the naming
// options group box, the template part (10032-10035, enabled as a whole) and the links group box.
extern wxSizer* DLUSelectProfilesSizer;
extern wxSizer* DLUNamingOptionsSizer;
extern wxSizer* DLUTemplateSizer;
extern wxSizer* DLUUpdateProfilesSizer;

// The device-link optimiser page: Load and Measure, the link choice, the data file, the patch
// counter and information rows, the comparison patch grid 10075 and the save row.
wxSizer* VowxOptDL3DialogFunc(wxWindow* parent, bool fit, bool setSizer);
// Published by every build: the grid of the two information rows (10069-10072) and the row of
// the information text 10057, which the page lays out again when their texts change.
extern wxSizer* OptDLInfoGridSizer;
extern wxSizer* OptDLInfoTextSizer;

// The optimiser page's picture: 1 the 8 x 8 cross of the button that clears the data file. Any
// other index: a null bitmap.
wxBitmap ICCCreatorBitmapsFunc(size_t index);
