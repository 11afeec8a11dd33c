#include "VowxTavik_wdr.h"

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

namespace {
const wxColour kLineDefault(0, 0, 0);
} // namespace

wxColour TaskLineColours[kTaskLineCount] = {kLineDefault, kLineDefault, kLineDefault, kLineDefault,
                                            kLineDefault, kLineDefault, kLineDefault, kLineDefault,
                                            kLineDefault, kLineDefault, kLineDefault, kLineDefault};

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
