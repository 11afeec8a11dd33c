#include "VowxTavik_wdr.h"

#include "VowxBitmapButton.h"

#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/panel.h>

wxSizer* VoFinishLayout(wxWindow* parent, wxSizer* top, bool fit, bool setSizer) {
  if (setSizer) {
    parent->SetSizer(top);
    if (fit) {
      top->SetSizeHints(parent);
    }
  }
  return top;
}

wxWindow* VoAddLayoutPage(wxBookCtrlBase* book, const wxString& caption,
                          wxSizer* (*builder)(wxWindow*, bool, bool)) {
  auto* page = new wxPanel(book, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                           wxTAB_TRAVERSAL | wxBORDER_NONE, "panel");
  builder(page, false, true);
  book->AddPage(page, caption, false);
  return page;
}

wxWindow* VoAddPreparedWindow(wxSizer* sizer, wxWindow* parent, int id, const char* builder,
                              int proportion, int flags, int border) {
  wxWindow* window = parent->FindWindow(id);
  wxASSERT_MSG(window != nullptr, wxString::Format("%s: window %d must exist before the build", builder, id));
  if (window != nullptr) {
    sizer->Add(window, proportion, flags, border);
  }
  return window;
}

wxBitmap VoSkinBitmap(const wxString& file) {
  if (!wxFileExists(file)) {
    return wxBitmap();
  }
  wxLogNull quiet;  // a damaged picture shows nothing, like a missing one
  wxImage image;
  if (!image.LoadFile(file, wxBITMAP_TYPE_PNG) || !image.IsOk()) {
    return wxBitmap();
  }
  return wxBitmap(image);
}

wxWindow* VoCreateHelpButton(wxWindow* parent) {
  return new VowxBitmapButton(parent, wxID_HELP, wxSize(24, 24), VoSkinBitmap("HelpBtn.png"), wxNullBitmap,
                              wxNullBitmap, wxNullBitmap);
}

wxColour TaskLineColours[kTaskLineCount] = {
    wxColour(0, 0, 0), wxColour(0, 0, 0), wxColour(0, 0, 0), wxColour(0, 0, 0),
    wxColour(0, 0, 0), wxColour(0, 0, 0), wxColour(0, 0, 0), wxColour(0, 0, 0),
    wxColour(0, 0, 0), wxColour(0, 0, 0), wxColour(0, 0, 0), wxColour(0, 0, 0)};

void VoPublishSizer(wxSizer*& slot, wxSizer* sizer, wxWindow* page) {
  slot = sizer;
  // Forget the sizer with its page, unless a later build has published another one meanwhile.
  page->Bind(wxEVT_DESTROY, [&slot, sizer, page](wxWindowDestroyEvent& event) {
    if (event.GetEventObject() == page && slot == sizer) {
      slot = nullptr;
    }
    event.Skip();
  });
}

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
