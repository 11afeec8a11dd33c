#include "VowxUIHelpers.h"

#include <wx/display.h>
#include <wx/fontenum.h>

namespace {
bool gYieldRunning = false;
}

wxFont DeriveFont(const wxFont& base, int percent, int pointSize, int family, int style,
                  int weight, bool underline, const wxString& face) {
  wxFont font = base.IsOk() ? base
                            : wxFont(10, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL,
                                     wxFONTWEIGHT_NORMAL, false, wxEmptyString);
  const int p = percent ? percent : 100;
  if (pointSize > 0) {
    font.SetPointSize((p * pointSize + 50) / 100);
  } else if (pointSize == 0 && p != 100) {
    const int s = font.GetPointSize();
    if (s > 0) font.SetPointSize((p * s + 50) / 100);
  }
  if (family) font.SetFamily(static_cast<wxFontFamily>(family));
  if (style) font.SetStyle(static_cast<wxFontStyle>(style));
  if (weight) font.SetWeight(static_cast<wxFontWeight>(weight));
  if (!face.empty()) font.SetFaceName(face);
  font.SetUnderlined(underline);
  return font;
}

void SetWindowFont(wxWindow* window, int percent, int pointSize, int family, int style,
                   int weight, bool underline, const wxString& face) {
  if (!window) return;
  window->SetFont(
      DeriveFont(window->GetFont(), percent, pointSize, family, style, weight, underline, face));
}

void SetMonospaceFont(wxWindow* window, int pointSize) {
  // Where the classic face is not installed, ask for the fixed-pitch family instead, so that
  // columns still line up.
  static const wxString face = "Courier New";
  if (wxFontEnumerator::IsValidFacename(face))
    SetWindowFont(window, 100, pointSize, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL,
                  wxFONTWEIGHT_NORMAL, false, face);
  else
    SetWindowFont(window, 100, pointSize, wxFONTFAMILY_TELETYPE, wxFONTSTYLE_NORMAL,
                  wxFONTWEIGHT_NORMAL, false, wxEmptyString);
}

void SetGeometryIfOnDisplay(wxWindow* window, int x, int y, int width, int height) {
  if (!window || width <= 0 || height <= 0) return;
  const wxPoint point(x, y);
  int index = wxDisplay::GetFromPoint(point);
  if (index == wxNOT_FOUND) index = 0;
  if (index >= static_cast<int>(wxDisplay::GetCount())) return;
  if (wxDisplay(index).GetClientArea().Contains(point)) window->SetSize(x, y, width, height);
}

void SetHelpAccelerator(wxTopLevelWindow* window) {
  if (!window) return;
  wxAcceleratorEntry entry(wxACCEL_NORMAL, WXK_F1, wxID_HELP);
  wxAcceleratorTable table(1, &entry);
  if (table.IsOk()) window->SetAcceleratorTable(table);
}

void SetWindowDoubleBuffered(wxWindow* window, bool on) {
  if (!window || !window->GetHandle()) return;
  window->SetDoubleBuffered(on);
}

void GuardedYield() {
  if (gYieldRunning) return;
  // The flag is cleared even when an event handler throws, or ticks would stop for good.
  struct Running {
    Running() { gYieldRunning = true; }
    ~Running() { gYieldRunning = false; }
  } running;
  if (wxTheApp) wxTheApp->Yield(true);
}

bool IsGuardedYieldRunning() { return gYieldRunning; }
