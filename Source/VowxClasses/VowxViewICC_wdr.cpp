/*
 * Builds the sizers and controls of the viewer window and of the pages in its book.
 * ViewICCDialogFunc nests the tag list and panel builders in two splitter panes through NewPane,
 * and the three text panels share TextPanelLayout. Each builder ends in VoFinishLayout, which
 * receives the fit and setSizer flags. The curve builder is the exception in that it places an
 * existing control instead of creating one.
 */
#include "VowxViewICC_wdr.h"

#include <wx/listctrl.h>
#include <wx/splitter.h>
#include <wx/wx.h>

#include "VowxBook.h"
#include "VowxUIHelpers.h"

namespace {

// Wraps a builder's controls in a panel of their own. The builder gets fit false and setSizer
// true: the splitter or book decides the pane's size, and the sizer only arranges what is inside.
wxPanel* NewPane(wxWindow* parent, wxSizer* (*builder)(wxWindow*, bool, bool)) {
  auto* pane = new wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                           wxTAB_TRAVERSAL | wxBORDER_NONE, "panel");
  builder(pane, false, true);
  return pane;
}

// The text control has the same id in each panel built here, so a look-up by that id must start
// from the panel concerned, not from the viewer, where several may match.
wxSizer* TextPanelLayout(wxWindow* parent, bool fit, bool setSizer, long style) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* text = new wxTextCtrl(parent, IdViewICCText, wxEmptyString, wxDefaultPosition,
                              wxDefaultSize, style);
  text->SetFont(wxFont(9, wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false));
  top->Add(text, 1, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  return VoFinishLayout(parent, top, fit, setSizer);
}

}  // namespace

wxSizer* ViewICCDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* splitter = new wxSplitterWindow(parent, IdViewICCSplitter, wxDefaultPosition, wxDefaultSize,
                                        wxSP_3D | wxSP_LIVE_UPDATE | wxCLIP_CHILDREN);
  // One statement each: the tag list comes first in the tab order whatever the compiler.
  auto* tagList = NewPane(splitter, ViewICCTagListDialogFunc);
  auto* panels = NewPane(splitter, ViewICCPanelsDialogFunc);
  splitter->SplitHorizontally(tagList, panels);
  // Proportion 1 here against 0 for the status field: extra height goes to the splitter, and the
  // field keeps its own.
  top->Add(splitter, 1, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  top->Add(new wxTextCtrl(parent, IdViewICCStatus, wxEmptyString, wxDefaultPosition,
                          wxSize(80, -1), wxTE_READONLY),
           0, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  return VoFinishLayout(parent, top, fit, setSizer);
}

wxSizer* ViewICCTagListDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(new wxListCtrl(parent, IdViewICCTagList, wxDefaultPosition, wxDefaultSize,
                          wxLC_REPORT | wxBORDER_SUNKEN),
           1, wxGROW | wxALL, 5);
  return VoFinishLayout(parent, top, fit, setSizer);
}

wxSizer* ViewICCPanelsDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  // This sample item stays in the choice until an empty MsgViewerChoiceItems message clears it;
  // items sent before that are added behind it and have indices one higher.
  const wxString items[] = {"ChoiceItem"};
  row->Add(new wxChoice(parent, IdViewICCChoice, wxDefaultPosition, wxSize(200, -1),
                        WXSIZEOF(items), items, 0),
           0, wxALIGN_CENTER | wxALL, 5);
  // The stretching spacer takes the row's spare width and so pushes the buttons to the right edge.
  row->Add(20, 20, 1, wxALIGN_CENTER | wxALL, 5);
  row->Add(new wxButton(parent, IdViewICCCommit, "Commit"), 0, wxALIGN_CENTER | wxALL, 5);
  auto* reset = new wxButton(parent, IdViewICCReset, "Reset");
  reset->Enable(false);
  row->Add(reset, 0, wxALIGN_CENTER | wxALL, 5);
  top->Add(row, 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT | wxBOTTOM, 5);

  auto* book = new VowxBook(parent, IdViewICCBook);
  book->AddPage(NewPane(book, ViewICCTextDumpDialogFunc), "Seite", false);
  // The button row has proportion 0, so the book gets all the spare height.
  top->Add(book, 2, wxGROW, 0);
  return VoFinishLayout(parent, top, fit, setSizer);
}

wxSizer* ViewICCTextDumpDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  return TextPanelLayout(parent, fit, setSizer, wxTE_MULTILINE | wxTE_RICH | wxTE_DONTWRAP);
}

wxSizer* ViewICCHeaderDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  return TextPanelLayout(parent, fit, setSizer, wxTE_MULTILINE | wxTE_DONTWRAP);
}

wxSizer* ViewICCHexDumpDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  return TextPanelLayout(parent, fit, setSizer, wxTE_MULTILINE | wxTE_DONTWRAP);
}

// The chart must already be a child of the parent, with its id set, when this runs. If it is not
// found, debug builds assert and the sizer stays empty.
wxSizer* ViewICCCurveDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  wxWindow* chart = parent->FindWindow(IdViewICCChart);
  wxASSERT_MSG(chart, "item1");
  // Square, and centred both ways as the panel grows.
  if (chart) top->Add(chart, 1, wxSHAPED | wxALIGN_CENTER | wxALL, 10);
  return VoFinishLayout(parent, top, fit, setSizer);
}
