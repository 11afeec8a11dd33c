#include "VowxSliderPanelBase.h"

#include <wx/dcmemory.h>
#include <wx/utils.h>


#include <algorithm>
#include <utility>

#include "VowxKeyboardFocus.h"
#include "VowxUIHelpers.h"

void EndBusyCursorIfBusy() {
  if (wxIsBusy()) wxEndBusyCursor();
}

VowxSliderPanelBase::VowxSliderPanelBase(wxWindow* parent, wxWindowID id, const wxString& title,
                                         const wxPoint& position, const wxSize& size, long style,
                                         const wxString& name)
    : wxFrame(parent, id, title, position, size, style, name), owner(parent) {
  SetWindowDoubleBuffered(this, true);
  SetBackgroundColour(wxColour(240, 240, 240));
  Bind(wxEVT_SHOW, &VowxSliderPanelBase::OnShown, this);
  floatsOver = parent ? wxGetTopLevelParent(parent) : nullptr;
  if (!floatsOver) return;
  floatsOver->Bind(wxEVT_SHOW, &VowxSliderPanelBase::OnFloatsOverShown, this);
  floatsOver->Bind(wxEVT_ACTIVATE, &VowxSliderPanelBase::OnFloatsOverActivated, this);
  floatsOver->Bind(wxEVT_ICONIZE, &VowxSliderPanelBase::OnFloatsOverIconized, this);
  // Matchbox minimises a window by taking its frame off the screen alone, the window itself still
  // mapped: the toolkit hears of no minimising, only of the window's state property changing.
  floatsOverWatch = WatchPropertyChanges(
      floatsOver, [](void* panel) { static_cast<VowxSliderPanelBase*>(panel)->CallAfter(&VowxSliderPanelBase::FollowFloatsOver); },
      this);
}

VowxSliderPanelBase::~VowxSliderPanelBase() {
  if (!floatsOver) return;
  floatsOver->Unbind(wxEVT_SHOW, &VowxSliderPanelBase::OnFloatsOverShown, this);
  floatsOver->Unbind(wxEVT_ACTIVATE, &VowxSliderPanelBase::OnFloatsOverActivated, this);
  floatsOver->Unbind(wxEVT_ICONIZE, &VowxSliderPanelBase::OnFloatsOverIconized, this);
  ForgetPropertyChanges(floatsOver, floatsOverWatch);
}

void VowxSliderPanelBase::OnFloatsOverShown(wxShowEvent& event) {
  event.Skip();
  // The panel is shown before the window it floats over is first shown: the window manager
  // learns again, now that there is that window, that the panel goes with it; after what the
  // start-up does next, so that a box it opens is seen first.
  if (!event.IsShown()) return;
  ComeBackWithFloatsOver();
  floatRenewalPending = true;
  CallAfter(&VowxSliderPanelBase::RenewFloatUnlessABoxIsOpen);
}

void VowxSliderPanelBase::OnFloatsOverActivated(wxActivateEvent& event) {
  event.Skip();
  if (event.GetActive()) RenewFloatUnlessABoxIsOpen();
}

void VowxSliderPanelBase::OnFloatsOverIconized(wxIconizeEvent& event) {
  event.Skip();
  if (event.IsIconized())
    GoWithFloatsOver();
  else
    ComeBackWithFloatsOver();
}

void VowxSliderPanelBase::FollowFloatsOver() {
  if (!floatsOver) return;
  if (IsMinimisedByManager(floatsOver))
    GoWithFloatsOver();
  else
    ComeBackWithFloatsOver();
}

void VowxSliderPanelBase::GoWithFloatsOver() {
  // A window manager that shows a floating frame apart from its window (matchbox fills the screen
  // with it) leaves it alone on the screen when that window is minimised: it goes with the window.
  // One that minimised it with the window (openbox) brings it back with it.
  if (IsMinimisedByManager(this)) return;
  hiddenWithFloatsOver = hiddenWithFloatsOver || IsShown();
  if (hiddenWithFloatsOver) wxFrame::Show(false);
}

void VowxSliderPanelBase::ComeBackWithFloatsOver() {
  // Unless the program hid the panel meanwhile.
  if (std::exchange(hiddenWithFloatsOver, false) && shownAsked) wxFrame::Show(true);
}

void VowxSliderPanelBase::RenewFloatUnlessABoxIsOpen() {
  // Matchbox answers the renewal by putting the window floated over in front, over a box that
  // opened with it: the renewal waits until that window is active again, the box closed.
  if (!floatRenewalPending || IsModalWindowShown()) return;
  floatRenewalPending = false;
  RenewFloatOnParent(this);
}

bool VowxSliderPanelBase::Show(bool show) {
  shownAsked = show;
  // While the window floated over is minimised, a showing (a slide's step) waits for its return.
  if (show && hiddenWithFloatsOver) return false;
  return wxFrame::Show(show);
}

void VowxSliderPanelBase::OnShown(wxShowEvent& event) {
  if (event.IsShown() && !shownAsked) wxFrame::Show(false);
  event.Skip();
}

void VowxSliderPanelBase::ApplySize(const wxSize& size) {
  SetSize(std::max(size.x, 1), std::max(size.y, 1));
}

bool VowxSliderPanelBase::Init() {
  if (HasFlag(wxFRAME_SHAPED)) SetShape(wxRegion());
  if (fullSize.x < 0 || fullSize.y < 0) {
    // A shaped panel measures what its sizer needs; without a sizer it takes its best size.
    if (HasFlag(wxFRAME_SHAPED) && GetSizer())
      fullSize = GetSizer()->ComputeFittingClientSize(this);
    else
      fullSize = GetBestSize();
  }
  currentSize = wxSize(collapsedSize.x, fullSize.y);
  ApplySize(collapsedSize);
  SetVirtualSize(collapsedSize);
  SetSizeHints(collapsedSize, fullSize);
  return true;
}

void VowxSliderPanelBase::SetOwner(wxWindow* window) {
  if (window) owner = window;
}

void VowxSliderPanelBase::SetBackgroundBitmap(const wxBitmap& bitmap) {
  if (bitmap.IsOk()) backgroundBitmap = bitmap;
  const wxSize size = backgroundBitmap.IsOk() ? backgroundBitmap.GetSize() : wxSize(0, 0);
  SetInitialSize(wxSize(std::max(size.x, 1), std::max(size.y, 1)));
  if (size.x > 0 && size.y > 0) SetShape(wxRegion(0, 0, size.x, size.y));
  Refresh(true);
  Update();
}

void VowxSliderPanelBase::SetMaxSize(const wxSize& size) { fullSize = size; }

void VowxSliderPanelBase::Iconize(bool iconize) {
  if (!iconize) Refresh(false);
  wxFrame::Iconize(false);
}

wxColour VowxSliderPanelBase::GetShapeKey() { return wxColour(1, 1, 1); }

wxImage VowxSliderPanelBase::DrawRoundedShape(const wxSize& size, int radius) {
  const int w = std::max(size.x, 1);
  const int h = std::max(size.y, 1);
  wxBitmap shape(w, h);
  {
    wxMemoryDC dc(shape);
    dc.SetBackground(wxBrush(GetShapeKey()));
    dc.Clear();
    dc.DrawRoundedRectangle(0, 0, w, h, radius);
    // The left edge touches the parent: only the right-hand corners are round.
    dc.DrawRectangle(0, 0, std::min(radius, w), h);
  }
  return shape.ConvertToImage();
}

bool VowxSliderPanelBase::SetRoundedShape(const wxSize& size, int radius) {
  if (!HasFlag(wxFRAME_SHAPED)) return false;
  return SetShape(RegionWithoutColour(DrawRoundedShape(size, radius), GetShapeKey()));
}

bool VowxSliderPanelBase::IsOtherWindow(const wxWindow* window) const {
  // A window without a title bar (the splash screen, which stays on top by itself) is no place
  // for the keyboard either.
  if (window == this || !window->IsShown() || !window->HasFlag(wxCAPTION)) return false;
  // The windows the panel floats over, and the panel's own pop-ups, belong with it.
  for (const wxWindow* parent = GetParent(); parent; parent = parent->GetParent())
    if (parent == window) return false;
  for (const wxWindow* parent = window->GetParent(); parent; parent = parent->GetParent())
    if (parent == this) return false;
  return true;
}

bool VowxSliderPanelBase::IsOtherWindowShown() const {
  // The toolkit's own boxes and choosers are not in the program's list of windows.
  return IsModalWindowShown() || std::any_of(wxTopLevelWindows.begin(), wxTopLevelWindows.end(),
                     [this](const wxWindow* window) { return IsOtherWindow(window); });
}

void VowxSliderPanelBase::RaiseOtherWindows() {
  for (wxWindow* window : wxTopLevelWindows)
    if (IsOtherWindow(window)) ::RaiseWithoutActivating(window);
}

void VowxSliderPanelBase::RaiseWithoutActivating() {
  if (!IsOtherWindowShown()) ::RaiseWithoutActivating(this);
}

void VowxSliderPanelBase::Raise() {
  if (IsOtherWindowShown()) return;
  if (!wxTopLevelWindow::IsActive()) activationAsked = true;
  wxFrame::Raise();
}
