// The layout builders of the ICC profile viewer and of its tag panels.
//
// Each builder creates its controls as children of the parent, returns the top sizer and, with
// setSizer, installs it on the parent (with fit as well, the parent takes its size hints from it).
// The labels are English: the viewer's texts come from the library.
#pragma once

#include <wx/sizer.h>
#include <wx/window.h>

// Control ids of the viewer window and its panels.
enum VowxViewICCId : int {
  IdViewICCSplitter = 10000,
  IdViewICCStatus = 10001,
  IdViewICCText = 10002,
  IdViewICCChart = 10003,
  IdViewICCTagList = 10004,
  IdViewICCChoice = 10005,
  IdViewICCCommit = 10006,
  IdViewICCReset = 10007,
  IdViewICCBook = 10008,
};

// The viewer: the splitter (tag list over the panel area) and the status field.
wxSizer* ViewICCDialogFunc(wxWindow* parent, bool fit, bool setSizer);
// The upper pane: the tag list.
wxSizer* ViewICCTagListDialogFunc(wxWindow* parent, bool fit, bool setSizer);
// The lower pane: the choice, the Commit and Reset buttons and the panel book (with one
// placeholder page the viewer removes).
wxSizer* ViewICCPanelsDialogFunc(wxWindow* parent, bool fit, bool setSizer);
// The tag panels: one multi-line text 10002 each (rich for the text dump) ...
wxSizer* ViewICCTextDumpDialogFunc(wxWindow* parent, bool fit, bool setSizer);
wxSizer* ViewICCHeaderDialogFunc(wxWindow* parent, bool fit, bool setSizer);
wxSizer* ViewICCHexDumpDialogFunc(wxWindow* parent, bool fit, bool setSizer);
// ... and the chart 10003, which the graph panel creates before it calls this builder.
wxSizer* ViewICCCurveDialogFunc(wxWindow* parent, bool fit, bool setSizer);
