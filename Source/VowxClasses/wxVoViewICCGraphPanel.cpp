/*
 * Turns curve messages into drawing commands for a chart pane. A colour message is only
 * remembered; AddCurve puts it in front of the next curve's points.
 */
#include "wxVoViewICCGraphPanel.h"

#include <algorithm>

#include "VoCurveText.h"
#include "VowxGraphPane.h"
#include "VowxViewICC_wdr.h"

wxIMPLEMENT_CLASS(wxVoViewICCGraphPanel, wxVoViewICCPanel);

wxBEGIN_EVENT_TABLE(wxVoViewICCGraphPanel, wxVoViewICCPanel)
  EVT_SIZE(wxVoViewICCGraphPanel::OnSize)
wxEND_EVENT_TABLE()

wxVoViewICCGraphPanel::wxVoViewICCGraphPanel(wxWindow* book, VoCommId handle)
    : wxVoViewICCPanel(book, handle) {
  // The chart comes first because the layout builder finds it by its id.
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

// The first point moves the pen and the others draw lines to it, so a single point draws no line.
void wxVoViewICCGraphPanel::AddCurve(const VoString& text) {
  chart->AddScript("c " + curveColour);
  const std::vector<VoCurvePoint> points = VoReadCurveText(text);
  for (size_t i = 0; i < points.size(); ++i) {
    if (i == 0)
      chart->AddMoveTo(points[i].x, points[i].y);
    else
      chart->AddLineTo(points[i].x, points[i].y);
  }
}

// Affects curves added later, not those already drawn. Channels are clamped: "300 -5 20" is stored
// as "255 0 20".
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
