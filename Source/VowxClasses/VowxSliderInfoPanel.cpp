#include "VowxSliderInfoPanel.h"

#include <wx/display.h>
#include <wx/modalhook.h>

#include <algorithm>

#include "VowxKeyboardFocus.h"
#include "VowxUIHelpers.h"

// A modal window opening takes the program's input from the panel's parent: the pointer's leaving
// is not heard while it is open, so the panel goes before it shows.
class VowxSliderInfoPanel::ModalWatch : public wxModalDialogHook {
public:
  explicit ModalWatch(VowxSliderInfoPanel* panel) : panel(panel) { Register(); }
  ~ModalWatch() override { Unregister(); }

protected:
  int Enter(wxDialog*) override {
    panel->Hide();
    return wxID_NONE;
  }
  void Exit(wxDialog*) override {}

private:
  VowxSliderInfoPanel* panel;
};

wxBEGIN_EVENT_TABLE(VowxSliderInfoPanel, VowxSliderPanelBase)
  EVT_PAINT(VowxSliderInfoPanel::OnPaint)
wxEND_EVENT_TABLE()

VowxSliderInfoPanel::VowxSliderInfoPanel(wxWindow* parent, wxWindowID id, const wxPoint& position,
                                         const wxSize& size)
    : VowxSliderPanelBase(parent, id, wxString(), position, size, kStyle, wxString()),
      modalWatch(std::make_unique<ModalWatch>(this)) {
  SetWindowDoubleBuffered(this, true);
  // It shows under the pointer, which only passes by, as a tooltip: managed, it was given the
  // keyboard (matchbox), raised over a modal box with its parent (metacity) and left alone on the
  // screen, filling it, when the main window was minimised (matchbox).
  MakeUnmanaged(this);
  if (parent) {
    parent->Bind(wxEVT_ACTIVATE, &VowxSliderInfoPanel::OnWindowDeactivated, this);
    parentFloatsOver = parent->GetParent() ? wxGetTopLevelParent(parent->GetParent()) : nullptr;
  }
  if (parentFloatsOver) {
    parentFloatsOver->Bind(wxEVT_ACTIVATE, &VowxSliderInfoPanel::OnWindowDeactivated, this);
    parentFloatsOver->Bind(wxEVT_ICONIZE, &VowxSliderInfoPanel::OnWindowIconized, this);
  }
}

VowxSliderInfoPanel::~VowxSliderInfoPanel() {
  if (GetParent()) GetParent()->Unbind(wxEVT_ACTIVATE, &VowxSliderInfoPanel::OnWindowDeactivated, this);
  if (!parentFloatsOver) return;
  parentFloatsOver->Unbind(wxEVT_ACTIVATE, &VowxSliderInfoPanel::OnWindowDeactivated, this);
  parentFloatsOver->Unbind(wxEVT_ICONIZE, &VowxSliderInfoPanel::OnWindowIconized, this);
}

bool VowxSliderInfoPanel::MayShow() const {
  const wxWindow* parent = GetParent();
  if (!parent || !parent->IsShownOnScreen() || !parent->IsEnabled() || IsOtherWindowShown()) return false;
  const auto* floatsOver = dynamic_cast<const wxTopLevelWindow*>(parentFloatsOver);
  return !floatsOver || !floatsOver->IsIconized();
}

void VowxSliderInfoPanel::OnWindowDeactivated(wxActivateEvent& event) {
  event.Skip();
  if (!event.GetActive() && IsShown() && (!MayShow() || IsKeyboardElsewhere())) Hide();
}

void VowxSliderInfoPanel::OnWindowIconized(wxIconizeEvent& event) {
  event.Skip();
  if (event.IsIconized()) Hide();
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
  wxPoint place(at.x + size.x + 9, at.y + (size.y - own.y) / 2);
  // Unmanaged, it lies where it is put: beside a window that fills the screen (matchbox's) that is
  // off the screen.
  const int display = wxDisplay::GetFromWindow(window);
  if (display != wxNOT_FOUND) {
    const wxRect screen = wxDisplay(static_cast<unsigned>(display)).GetGeometry();
    place.x = std::max(screen.x, std::min(place.x, screen.GetRight() + 1 - own.x));
    place.y = std::max(screen.y, std::min(place.y, screen.GetBottom() + 1 - own.y));
  }
  Move(place);
}

void VowxSliderInfoPanel::ShowNextTo(bool show, const wxBitmap& bitmap) {
  PlaceBeside(GetParent());
  SetBackgroundBitmap(bitmap);
  // Unmanaged, a newly shown panel comes over every window: while another window of the program
  // is shown, it would come over that one.
  if (show && !MayShow()) show = false;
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
