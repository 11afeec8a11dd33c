// wxVoViewICCGraphPanel: the viewer panel that charts a tag's curves. The library sends each
// curve as a count followed by that many values (4999), drawn from x = 0 in steps of 1 / count in
// the colour it set last (5000); 5002 empties the chart. The chart, registered under the panel's
// handle too, also takes graph scripts (4331) directly, "show" among them to repaint.
#pragma once

#include "VoString.h"
#include "wxVoViewICCPanel.h"

class VowxGraphPane;

class wxVoViewICCGraphPanel : public wxVoViewICCPanel {
public:
  VO_DECLARE_CLASS(wxVoViewICCGraphPanel, wxVoViewICCPanel)

  static constexpr int kMsgCurve = 4999;
  static constexpr int kMsgCurveColour = 5000;
  static constexpr int kMsgReset = 5002;

  wxVoViewICCGraphPanel(wxWindow* book, VoCommId handle);

  void HandleMessage(const VoCommMessage& message) override;
  // Appends the colour and the points of one curve to the chart's script; nothing is repainted.
  void AddCurve(const VoString& text);
  // "r g b" from three numbers (each kept within 0..255, a missing one reads 0).
  void SetCurveColour(const VoString& text);
  const VoString& GetCurveColour() const { return curveColour; }
  VowxGraphPane* GetChart() const { return chart; }

  void OnSize(wxSizeEvent& event);

private:
  VoString curveColour = "0 0 0";
  VowxGraphPane* chart = nullptr;

  wxDECLARE_CLASS(wxVoViewICCGraphPanel);
  wxDECLARE_EVENT_TABLE();
};
