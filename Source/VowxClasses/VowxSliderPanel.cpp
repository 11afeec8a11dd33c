#include "VowxSliderPanel.h"

#include <wx/toplevel.h>
#include <wx/utils.h>

#include <algorithm>
#include <utility>

#include "VowxKeyboardFocus.h"

wxBEGIN_EVENT_TABLE(VowxSliderPanel, VowxSliderPanelBase)
  EVT_TIMER(wxID_ANY, VowxSliderPanel::OnTimer)
  EVT_BUTTON(wxID_ANY, VowxSliderPanel::OnCommand)
  EVT_HYPERLINK(wxID_ANY, VowxSliderPanel::OnHyperlink)
  EVT_MOUSE_EVENTS(VowxSliderPanel::OnMouse)
  EVT_ACTIVATE(VowxSliderPanel::OnActivate)
wxEND_EVENT_TABLE()

VowxSliderPanel::VowxSliderPanel(wxWindow* parent, wxWindowID id, int stepInterval, int duration)
    : VowxSliderPanelBase(parent, id, wxString(), wxDefaultPosition, wxDefaultSize, kStyle, wxString()),
      duration(duration),
      stepInterval(stepInterval) {
  // Without a compositor the frame keeps the system background and simply shows and hides.
  SetBackgroundStyle(wxBG_STYLE_SYSTEM);
}

wxSizer* VowxSliderPanel::CreateContent(wxWindow*) { return nullptr; }

bool VowxSliderPanel::Init() {
  if (content) {
    if (GetSizer() == content)
      SetSizer(nullptr, true);
    else
      delete content;
    content = nullptr;
  }
  content = CreateContent(this);
  if (content && !GetSizer()) SetSizer(content);
  AfterCreateContent();
  Layout();
  if (!VowxSliderPanelBase::Init()) return false;
  // While it slides the panel shows part of its content laid out at full width: squeezed to the
  // panel's width, buttons would be given less than their size, which GTK cannot lay out.
  SetVirtualSize(fullSize);
  state = Closed;
  // At least one tick and one pixel per tick, so that every slide ends.
  const int interval = std::max(stepInterval, 1);
  const int steps = std::max(duration / interval, 1);
  widthStep = std::max(fullSize.x / steps, 1);
  timer.SetOwner(this);
  if (content) content->ShowItems(false);
  return true;
}

bool VowxSliderPanel::Show(bool show) {
  requestedShown = show;
  const bool appearing = show && !IsShown();
  const bool changed = VowxSliderPanelBase::Show(show);
  // Showing a frame keeps its place in the stacking order, and this panel is made before the
  // window it slides out of is first shown.
  if (appearing && state != Closed) RaiseWithoutActivating();
  if (appearing) RaiseOtherWindows();
  return changed;
}

bool VowxSliderPanel::IsActive() { return timer.IsRunning() || requestedShown; }

void VowxSliderPanel::Slide(bool open) {
  requestedShown = true;
  const int interval = std::max(stepInterval, 1);
  if (open && state == Open) {
    Raise();
    if (autoClose)
      timer.Start(interval, wxTIMER_CONTINUOUS);
    else
      timer.Stop();
    return;
  }
  if (!open) ReleaseKeyboard();
  if (!open && state == Closed) {
    requestedShown = false;
    return;
  }
  if (state == Closing || state == Opening) {
    state = open ? Opening : Closing;
    return;
  }
  if (open) Raise();
  state = open ? Opening : Closing;
  timer.Start(interval, wxTIMER_CONTINUOUS);
}

void VowxSliderPanel::OnTimer(wxTimerEvent&) {
  if (!animationEnabled) return;
  const long now = Now();
  if (state == Open) {
    if (!autoClose) {
      timer.Stop();
    } else {
      if (now <= lastActivity + autoCloseDelay) return;
      state = Closing;
    }
  }
  lastActivity = now;
  if (state == Closing) {
    currentSize.x -= widthStep;
  } else if (state == Opening) {
    currentSize.x += widthStep;
  } else {
    timer.Stop();
    return;
  }
  if (currentSize.x >= fullSize.x) {
    state = Open;
    currentSize.x = fullSize.x;
  } else if (currentSize.x <= collapsedSize.x) {
    state = Closed;
    currentSize.x = collapsedSize.x;
  }
  if (state != Closed) {
    if (content) {
      SetRoundedShape(currentSize, 5);
      ApplySize(currentSize);
      for (wxSizerItem* item : content->GetChildren()) {
        wxSizer* sizer = item->GetSizer();
        if (!sizer) continue;
        for (wxSizerItem* inner : sizer->GetChildren())
          if (auto* text = dynamic_cast<wxStaticText*>(inner->GetWindow())) text->ClearBackground();
      }
      content->ShowItems(true);
    }
    alpha = fullSize.x > 0 ? maxAlpha * currentSize.x / fullSize.x : maxAlpha;
    if (CanSetTransparent()) SetTransparent(static_cast<wxByte>(alpha));
    Layout();
    if (state == Open) SetRoundedShape(GetSize(), 5);
    Move(ComputePosition());
  }
  Show(state != Closed);
  // The window the panel slides out of is covered while it is out: no keyboard stop nobody sees.
  if (owner && !owner->IsTopLevel()) owner->SetCanFocus(state == Closed);
  if (keyboardPending && state == Open && IsProgramActive()) TakePendingKeyboard();
  if (focusParentPending) {
    if (GetParent()) GetParent()->SetFocus();
    focusParentPending = false;
    // The focused parent came to the front; the panel stays in front of it.
    if (state != Closed) RaiseWithoutActivating();
  }
}

wxPoint VowxSliderPanel::ComputePosition() {
  // The owner's place on the screen, whether it is a frame or a control inside one.
  if (owner) ownerRect = owner->GetScreenRect();
  const wxPoint own = GetPosition();
  const wxSize size = GetSize();
  const int y = (ownerRect.height - size.y) / 2 + ownerRect.y;
  const int x = GetParent() ? GetParent()->ClientToScreen(wxPoint(0, 0)).x : own.x;
  return wxPoint(x, y);
}

void VowxSliderPanel::FollowParent(wxEvent& event) {
  event.Skip();
  const wxPoint position = ComputePosition();
  // Each panel remembers its own last place; two panels never mix theirs.
  if (IsShownOnScreen() && position != lastFollowPosition) {
    SetSize(position.x, position.y, GetSize().x, GetSize().y);
    lastFollowPosition = position;
  }
}

void VowxSliderPanel::OnParentMove(wxMoveEvent& event) { FollowParent(event); }

void VowxSliderPanel::OnParentSize(wxSizeEvent& event) { FollowParent(event); }

void VowxSliderPanel::OnCommand(wxCommandEvent& event) {
  if (!GetParent()) return;
  if (closeOnCommand) Slide(false);
  // Commands do not leave a top-level frame by themselves.
  GetParent()->GetEventHandler()->ProcessEvent(event);
  // Handled here: a handler that skipped it must not send it on to the parent a second time.
  event.Skip(false);
}

void VowxSliderPanel::OnHyperlink(wxHyperlinkEvent& event) {
  if (!GetParent()) return;
  if (closeOnCommand) Slide(false);
  GetParent()->GetEventHandler()->ProcessEvent(event);
  event.Skip(false);
}

void VowxSliderPanel::OnMouse(wxMouseEvent&) { lastActivity = Now(); }

void VowxSliderPanel::OnActivate(wxActivateEvent& event) {
  event.Skip();
  if (!event.GetActive()) return;
  // The panel may have come open while the keyboard was on its way to it, its window already
  // inactive and the panel not yet active (matchbox activates the panel as it shows it, and a
  // loaded machine handles the two apart, with steps of the slide between them): the keyboard it
  // asked for goes to its first control now, or the panel is active with no control to type into.
  if (keyboardPending && state == Open) TakePendingKeyboard();
  // A loaded window system may carry out the panel's earlier request to come forward after the
  // keyboard left it (Escape, or a page chosen by key while the panel opened): the keys typed next
  // belong to the window it slides out of. Only that answer is given back, once: a window manager
  // that answers the window's coming forward by activating the panel (matchbox activates a
  // transient over its parent) would start another round, and another. A click on the panel
  // brings it forward as meant.
  const bool answer = std::exchange(activationAsked, false);
  if (!answer || keepsKeyboard || !GetParent() || wxGetMouseState().ButtonIsDown(wxMOUSE_BTN_ANY)) return;
  auto* top = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(GetParent()));
  if (top && top->IsShown() && !top->IsIconized()) top->Raise();
}

bool VowxSliderPanel::IsProgramActive() {
  // The keyboard comes over only while the program has it: the user may have gone elsewhere.
  auto* top = dynamic_cast<wxTopLevelWindow*>(GetParent() ? wxGetTopLevelParent(GetParent()) : nullptr);
  return (top && top->IsActive()) || wxTopLevelWindow::IsActive();
}

void VowxSliderPanel::RequestKeyboard() {
  keyboardPending = keepsKeyboard = true;
  focusParentPending = false;
  if (state == Open && IsProgramActive()) TakePendingKeyboard();
}

bool VowxSliderPanel::TakePendingKeyboard() {
  // While another window of the program is shown (a profile opened from the command line, a
  // dialog), the keyboard stays there.
  if (!keepsKeyboard || state != Open || !IsShown() || IsOtherWindowShown()) return false;
  // The program has the keyboard: it moves to the panel; the control that had it in the panel has
  // it again.
  if (!wxTopLevelWindow::IsActive()) GiveKeyboardWithinProgram(this);
  if (!keyboardPending) return true;
  keyboardPending = false;
  // Freshly asked: its first control in Tab order shows the focus.
  for (wxWindow* child : GetChildren()) {
    if (!child->IsTopLevel() && child->CanAcceptFocusFromKeyboard()) {
      child->SetFocusFromKbd();
      return true;
    }
  }
  SetFocus();
  return true;
}
