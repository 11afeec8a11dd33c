// The layout builders of the profile manager: its page (a splitter with the filtered profile list
// on the left and a notebook on the right), the notebook's five tabs, the colorant tables and the
// gamut comparison dialog. Builders follow VowxLayoutTools.h; their English labels are defaults
// that the profile manager replaces by control id with translations.
//
// Control ids: the page 10001-10148, the colorant-table rows 2001-2308, the comparison dialog
// 10096-10122 (10047 again, apart from the page's, as the dialog's own child).
#pragma once

#include <wx/bitmap.h>
#include <wx/sizer.h>
#include <wx/window.h>

#include "VowxLayoutTools.h"

// The page: splitter 10001 with the profile list pane and the notebook pane.
wxSizer* ProfileMgrSplitterDialogFunc(wxWindow* parent, bool fit, bool setSizer);
// The left pane: the four filters, the free filter text, the profile list, the count text and the
// button row.
wxSizer* ProfileMgrProfilesDialogFunc(wxWindow* parent, bool fit, bool setSizer);
// The right pane: notebook 10043 with the tabs General, Curves, Gamut, Colorants and Workflow, and
// under it the path and reference rows with the comparison button.
wxSizer* ProfileMgrNotebookDialogFunc(wxWindow* parent, bool fit, bool setSizer);
wxSizer* ProfileMgrGeneralDialogFunc(wxWindow* parent, bool fit, bool setSizer);
wxSizer* ProfileMgrWorkflowDialogFunc(wxWindow* parent, bool fit, bool setSizer);

// The "Colorants" tab: the scrolled window 10148 that the profile manager fills with
// ColorantTableDialog when it binds the page.
wxSizer* ColorantTablePageDialogFunc(wxWindow* parent, bool fit, bool setSizer);
// The input ('clrt') and output ('clot') colorant tables, eight rows each. Row i (1-8) of the input
// table: number label 2050 + i, name 2000 + i, Lab values 2100 + i, swatch 10124 + i; the output
// table adds 200 to the first three and 12 to the swatch, column heads and buttons.
wxSizer* ColorantTableDialog(wxWindow* parent, bool fit, bool setSizer);
// The "Curves" tab: curve choice 10009 and chart 10010.
wxSizer* CurveInfoDialog(wxWindow* parent, bool fit, bool setSizer);
// The "Gamut" tab: view and intent options, sample data, the view book 10076 with the 3D and 2D
// pages, and the info text 10077.
wxSizer* GamutPageDialogFunc(wxWindow* parent, bool fit, bool setSizer);
wxSizer* Gamut3DDialogFunc(wxWindow* parent, bool fit, bool setSizer);
wxSizer* Gamut2DDialogFunc(wxWindow* parent, bool fit, bool setSizer);

// The gamut comparison dialog; the icon window 10096 must exist before the call.
wxSizer* GamutCompareInfoDialogFunc(wxWindow* parent, bool fit, bool setSizer);

// 0: the comparison button's picture, 24 x 40 with alpha; 1: the reset-filter button's, 16 x 16
// with alpha; 2: a 16 x 14 profile picture without alpha. Any other index: a null bitmap.
wxBitmap ProfileMgrBitmapsFunc(int index);

// Published sizers (see VoPublishSizer).
extern wxSizer* g_ProfileFilterSizer;       // the "Profile-Filter" group
extern wxSizer* g_ProfileButtonRowSizer;    // the buttons under the profile list
extern wxSizer* g_WorkflowTopSizer;         // the "Workflow" tab
extern wxSizer* g_SrcDstProfileSizer;       // its "Source and Destination Profile" group
extern wxSizer* g_PDFXInformationSizer;     // its "PDF/X Information" group
extern wxSizer* g_ColorantPageSizer;        // the colorant tables' top sizer
extern wxSizer* g_ColorantTableSizer;       // the "Colorant Table" group
extern wxSizer* g_OutputColorantTableSizer; // the "Output Colorant Table" group
extern wxSizer* g_Gamut3DZoomSizer;         // the group around the zoom slider 10066
extern wxSizer* g_GamutViewSizer;           // the view book 10076 and the info text 10077
