#include "wxVoViewICCGraphPanel.h"

#include <algorithm>

#include "VowxGraphPane.h"
#include "VowxViewICC_wdr.h"

wxIMPLEMENT_CLASS(wxVoViewICCGraphPanel, wxVoViewICCPanel);

wxBEGIN_EVENT_TABLE(wxVoViewICCGraphPanel, wxVoViewICCPanel)
  EVT_SIZE(wxVoViewICCGraphPanel::OnSize)
wxEND_EVENT_TABLE()

wxVoViewICCGraphPanel::wxVoViewICCGraphPanel(wxWindow* book, VoCommId handle)
    : wxVoViewICCPanel(book, handle) {
  chart = new VowxGraphPane(this, IdViewICCChart, wxDefaultSize, handle);
  ViewICCCurveDialogFunc(this, false, true);
}

void wxVoViewICCGraphPanel::HandleMessage(const VoCommMessage& message) {
  switch (message.GetId()) {
    case kMsgCurve:
      AddCurve(message.GetText());
      break;
    case kMsgCurveColour:
      SetCurveColour(message.GetText());
      break;
    case kMsgReset:
      chart->Clear();
      break;
    default:
      wxVoViewICCPanel::HandleMessage(message);
  }
}

void wxVoViewICCGraphPanel::AddCurve(const VoString& text) {
  chart->AddScript("c " + curveColour);
  int position = 0;
  int count = text.GetNextToken(&position).ToInt();
  // The count comes from the library: never more points than the text holds values.
  count = std::clamp(count, 0, std::max(0, text.CountTokens() - 1));
  for (int i = 0; i < count; ++i) {
    const double x = static_cast<double>(i) / count;
    const double y = text.GetNextToken(&position).ToDouble();
    if (i == 0)
      chart->AddMoveTo(x, y);
    else
      chart->AddLineTo(x, y);
  }
}

void wxVoViewICCGraphPanel::SetCurveColour(const VoString& text) {
  int position = 0;
  int rgb[3];
  for (int& channel : rgb) channel = std::clamp(text.GetNextToken(&position).ToInt(), 0, 255);
  curveColour.Format("%d %d %d", rgb[0], rgb[1], rgb[2]);
}

void wxVoViewICCGraphPanel::OnSize(wxSizeEvent& event) {
  chart->Redraw();
  event.Skip();
}
