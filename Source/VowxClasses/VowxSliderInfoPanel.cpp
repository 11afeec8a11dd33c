#include "VowxSliderInfoPanel.h"

#include "VowxKeyboardFocus.h"
#include "VowxUIHelpers.h"

wxBEGIN_EVENT_TABLE(VowxSliderInfoPanel, VowxSliderPanelBase)
  EVT_PAINT(VowxSliderInfoPanel::OnPaint)
wxEND_EVENT_TABLE()

VowxSliderInfoPanel::VowxSliderInfoPanel(wxWindow* parent, wxWindowID id, const wxPoint& position,
                                         const wxSize& size)
    : VowxSliderPanelBase(parent, id, wxString(), position, size, kStyle, wxString()) {
  SetWindowDoubleBuffered(this, true);
  // It shows under the pointer, which only passes by: a window manager that gives a newly shown
  // window the keyboard (matchbox) would take it from the slider.
  RefuseKeyboard(this);
}

bool VowxSliderInfoPanel::Init() {
  if (CanSetTransparent()) SetTransparent(254);
  return true;
}

void VowxSliderInfoPanel::PlaceBeside(wxWindow* window) {
  if (!window) return;
  const wxPoint at = window->GetPosition();
  const wxSize size = window->GetSize();
  const wxSize own = GetSize();
  Move(at.x + size.x + 9, at.y + (size.y - own.y) / 2);
}

void VowxSliderInfoPanel::ShowNextTo(bool show, const wxBitmap& bitmap) {
  PlaceBeside(GetParent());
  SetBackgroundBitmap(bitmap);
  // A window manager puts a newly shown panel over every window its parent floats on: while
  // another window of the program is shown, it would come over that one.
  if (show && !IsShown() && IsOtherWindowShown()) return;
  const bool appearing = show && !IsShown();
  Show(show);
  // Showing a frame keeps its place in the stacking order, which may be behind the main window.
  if (appearing) RaiseWithoutActivating();
}

void VowxSliderInfoPanel::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  PrepareDC(dc);
  PlaceBeside(GetParent());
  DrawBackground(dc);
}

void VowxSliderInfoPanel::OnRefreshEvent(wxEvent& event) {
  Refresh(true);
  event.Skip();
}

void VowxSliderInfoPanel::DrawBackground(wxDC& dc) {
  if (backgroundBitmap.IsOk()) dc.DrawBitmap(backgroundBitmap, 0, 0, true);
}
