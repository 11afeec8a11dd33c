// The layout builders of the expert globals dialog: the dialog (a notebook over a row of
// buttons) and its six notebook pages. They follow the contract of VowxTavik_wdr.h. Labels are
// English only: the dialog is an expert tool and is not translated.
#pragma once

#include <wx/sizer.h>
#include <wx/window.h>

// The notebook 10000 with the pages "Globals", "General", "Devices", "Math", "Test Tool" and
// "Spot colors", the first one shown; under it Refresh (3), Save (6), Reset (5), Reload (4) and
// Apply (2), the default button.
wxSizer* GlobalsDialogFunc(wxWindow* parent, bool fit, bool setSizer);

// The whole globals text: the multi-line field 1.
wxSizer* GlobalsTextDialogFunc(wxWindow* parent, bool fit, bool setSizer);
// Break condition (10012), module, PDF, debug-report, temporary-file and hot-folder switches
// (10013-10017) and the command field 10018.
wxSizer* GlobalsGeneralDialogFunc(wxWindow* parent, bool fit, bool setSizer);
// Device simulation switches 10001-10006, monitor simulation 10008, 10009 and 10010.
wxSizer* GlobalsDevicesDialogFunc(wxWindow* parent, bool fit, bool setSizer);
// Engine parameters 10019-10022 and the switch 10023.
wxSizer* GlobalsMathDialogFunc(wxWindow* parent, bool fit, bool setSizer);
// Test switches 10024-10026.
wxSizer* GlobalsTestToolDialogFunc(wxWindow* parent, bool fit, bool setSizer);
// Spot-colour optimiser parameters 10027-10035, each beside its usual value, and 10036.
wxSizer* GlobalsSpotColorsDialogFunc(wxWindow* parent, bool fit, bool setSizer);
