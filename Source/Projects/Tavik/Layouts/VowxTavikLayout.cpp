/*
 * Holds what the page builders share: helpers that create pages, pictures and common form parts,
 * and the program-wide variables they work with. VoAddLayoutPage drives a builder by giving it a
 * fresh panel, letting it fill the panel and then adding the panel to a book. The sizer pointers
 * at the end start as null and name parts of pages, so code that uses one has to run after the
 * page in question is built. The colour table likewise starts with a default that other code can
 * replace.
 */
#include "VowxTavik_wdr.h"

#include "VowxBitmapButton.h"

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/panel.h>
#include <wx/wx.h>

wxWindow* VoAddLayoutPage(wxBookCtrlBase* book, const wxString& caption,
                          wxSizer* (*builder)(wxWindow*, bool, bool)) {
  auto* page = new wxPanel(book, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                           wxTAB_TRAVERSAL | wxBORDER_NONE, "panel");
  // The page is filled before it joins the book. It is not fitted to its contents, because the
  // book decides the size of its pages, but the sizer is set on it. The returned sizer is not
  // needed here.
  builder(page, false, true);
  book->AddPage(page, caption, false);
  return page;
}

wxBitmap VoSkinBitmap(const wxString& file) {
  wxBitmap bitmap;
  // A relative name such as "HelpBtn.png" is resolved against the current working directory.
  if (wxFileName::FileExists(file)) {
    wxLogNull quiet;  // a damaged picture shows nothing rather than a message box
    // Loading needs wxWidgets' PNG image handler to be registered beforehand; without it the load
    // fails and the caller gets wxNullBitmap, just as for a missing file.
    bitmap.LoadFile(file, wxBITMAP_TYPE_PNG);
  }
  return bitmap.IsOk() ? bitmap : wxNullBitmap;
}

// Returns the form unattached and with an empty options box: the caller adds its options and then
// puts form.top on the window. The ids firstId to firstId + 5 are used up here.
VoSaveForm VoBuildSaveForm(wxWindow* parent, int firstId, const VoSaveFormFlags& flags) {
  VoSaveForm form;
  form.top = new wxBoxSizer(wxHORIZONTAL);
  form.top->Add(20, 20, 1, wxALIGN_CENTER | wxALL, 5);

  auto* grid = new wxFlexGridSizer(2, 0, 0);
  grid->AddGrowableCol(1);
  const int label = wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxALL;
  grid->Add(new wxStaticText(parent, firstId, "Name:"), 0, label, 5);
  grid->Add(new wxTextCtrl(parent, firstId + 1, wxEmptyString, wxDefaultPosition, wxSize(300, -1), 0), 0,
            wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  // Each choice shares the spare width of its cell with a spacer, so it grows half as fast.
  const wxString formats[] = {"ICC v2", "ICC v4"};
  const struct {
    const char* caption;
    int count;
    const wxString* items;
  } kChoices[] = {{"Format:", WXSIZEOF(formats), formats}, {"Size:", 0, nullptr}};
  // The name row has used firstId and firstId + 1. Each pass takes two more, caption first, so the
  // format choice is firstId + 3 and the size choice firstId + 5.
  int id = firstId + 2;
  for (const auto& choice : kChoices) {
    grid->Add(new wxStaticText(parent, id++, choice.caption), 0, label, 5);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxChoice(parent, id++, wxDefaultPosition, wxSize(120, -1), choice.count, choice.items, 0), 1,
             wxALIGN_CENTER_VERTICAL | wxALL, 5);
    row->Add(20, 20, 1, wxALIGN_CENTER, 5);
    grid->Add(row, 0, flags.choiceRow, 5);
  }
  // Fills the caption cell of the last row, so that the options line up with the fields.
  grid->Add(20, 20, 0, flags.emptyCell, 5);

  form.optionsRow = new wxBoxSizer(wxHORIZONTAL);
  form.options = new wxStaticBoxSizer(new wxStaticBox(parent, wxID_ANY, "Further processing"), wxVERTICAL);
  form.optionsRow->Add(form.options, 1, wxALL, 5);
  form.optionsRow->Add(20, 20, 1, flags.groupSpacer, 5);
  grid->Add(form.optionsRow, 0, wxGROW, 5);

  // With the spacers at 1 each, a width of 700 splits into 100, 500 and 100, unless the grid's
  // minimum width is more than 500.
  form.top->Add(grid, 5, wxALIGN_CENTER, 0);
  form.top->Add(20, 20, 1, wxALIGN_CENTER | wxALL, 5);
  return form;
}

wxWindow* VoAddPreparedWindow(wxSizer* sizer, wxWindow* parent, int id, const char* builder,
                              int proportion, int flags, int border) {
  wxWindow* window = parent->FindWindow(id);
  // The assertion names the builder and the id in debug builds. Where assertions are off, the
  // window is simply left out of the sizer and null is returned, so callers must check the result
  // before using it.
  wxASSERT_MSG(window != nullptr, wxString::Format("%s: window %d must exist before the build", builder, id));
  if (window != nullptr) {
    sizer->Add(window, proportion, flags, border);
  }
  return window;
}

wxWindow* VoCreateHelpButton(wxWindow* parent) {
  return new VowxBitmapButton(parent, wxID_HELP, wxSize(24, 24), VoSkinBitmap("HelpBtn.png"), wxNullBitmap,
                              wxNullBitmap, wxNullBitmap);
}

// A default-constructed wxColour is not valid, so each entry is set to black at program start and
// can be used before a real colour is assigned.
std::array<wxColour, VoTaskLineCount> TaskLineColours = [] {
  std::array<wxColour, VoTaskLineCount> colours;
  colours.fill(wxColour(0, 0, 0));
  return colours;
}();

// These pointers own nothing: once attached, a sizer is deleted by its window or its parent sizer,
// so it must not be deleted through them.
wxSizer* MainNavigationRowSizer = nullptr;
wxSizer* MainInfoSizer = nullptr;

wxSizer* gDLRenderingMethodBoxSizer = nullptr;
wxSizer* gDLCorrectionProfileBoxSizer = nullptr;
wxSizer* gDLHighlightsBoxSizer = nullptr;
wxSizer* gDLBlackGenerationBoxSizer = nullptr;
wxSizer* gDLBlackGenerationChartSizer = nullptr;
wxSizer* gDLBlackPointBoxSizer = nullptr;
wxSizer* gDLBlackControlRangeBoxSizer = nullptr;
wxSizer* gDLSaveTopSizer = nullptr;
wxSizer* gDLSaveOptionsBoxSizer = nullptr;
wxSizer* gDLSaveOptionsRowSizer = nullptr;
wxSizer* gDLSaveSecondNameLabelSizer = nullptr;
wxSizer* gDLSaveSecondNameRowSizer = nullptr;

wxSizer* gELSelectBottomSizer = nullptr;
wxSizer* gELSelectPurifyBoxSizer = nullptr;
wxSizer* gELSaveTopSizer = nullptr;
wxSizer* gELSaveOptionsBoxSizer = nullptr;
wxSizer* gELSaveOptionsRowSizer = nullptr;

wxSizer* gICCBlackGeneration2DStatusSizer = nullptr;
wxSizer* gICCBlackGeneration3DStatusSizer = nullptr;
wxSizer* gICCDataInfoGridSizer = nullptr;
wxSizer* gICCDataSettingsSizer = nullptr;
wxSizer* gICCCMYKMeasurementBoxSizer = nullptr;
wxSizer* gICCCMYKCompressionBoxSizer = nullptr;
wxSizer* gICCCMYKHighlightsBoxSizer = nullptr;
wxSizer* gICCCMYKBlackGenerationBoxSizer = nullptr;
wxSizer* gICCCMYKBlackPointBoxSizer = nullptr;
wxSizer* gICCRGBMeasurementBoxSizer = nullptr;
wxSizer* gICCRGBCompressionBoxSizer = nullptr;
wxSizer* gICCReprofilerInkInfoSizer = nullptr;
wxSizer* gICCReprofilerInkRowSizer = nullptr;
wxSizer* gICCSaveTopSizer = nullptr;
wxSizer* gICCSaveOptionsBoxSizer = nullptr;
wxSizer* gICCSaveOptionsRowSizer = nullptr;

// The first four are published while the ink-saving mode page is built and the last by the save
// page, so they do not become usable together.
wxSizer* SITotalColourBoxSizer = nullptr;
wxSizer* SIInkSavingBoxSizer = nullptr;
wxSizer* SIExceptionsBoxSizer = nullptr;
wxSizer* SIPreviewSizer = nullptr;
wxSizer* SISaveFurtherProcessingBoxSizer = nullptr;

wxSizer* gColorMatchImageBoxSizer = nullptr;
wxSizer* gColorMatchProfileBoxSizer = nullptr;
wxSizer* gColorMatchSaveBoxSizer = nullptr;

wxSizer* gLINSelectInfoGridSizer = nullptr;
wxSizer* gLINOptionsBoxSizer = nullptr;
wxSizer* gLINSaveOptionsBoxSizer = nullptr;

wxSizer* PrefsViewOptionsBoxSizer = nullptr;
wxSizer* PrefsProfileOptionsBoxSizer = nullptr;
wxSizer* PrefsReportOptionsBoxSizer = nullptr;
wxSizer* PrefsCustomReportBoxSizer = nullptr;
wxSizer* PrefsCustomFolderSizer = nullptr;
