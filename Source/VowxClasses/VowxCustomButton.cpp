/*
 * Paints a button by hand and turns mouse and keyboard input into a visual state, a repaint and a
 * queued button event. Handlers change state, then either draw at once through Redraw or ask for a
 * paint event; both routes end in Draw followed by DrawFocusMark. An accepted left release and an
 * accepted key both end in Press, which a derived class can replace. value is the lasting on/off
 * setting and state the momentary look, so the end of an interaction derives state from value
 * again.
 */
#include "VowxCustomButton.h"

#include <wx/renderer.h>

#include "VowxUIHelpers.h"

wxIMPLEMENT_DYNAMIC_CLASS(VowxCustomButton, wxControl);

// Left down, left up, leave and enter do not skip: OnMouse sees only the other mouse events.
wxBEGIN_EVENT_TABLE(VowxCustomButton, wxControl)
  EVT_PAINT(VowxCustomButton::OnPaint)
  EVT_LEFT_DOWN(VowxCustomButton::OnLeftDown)
  EVT_LEFT_UP(VowxCustomButton::OnLeftUp)
  EVT_LEAVE_WINDOW(VowxCustomButton::OnLeaveWindow)
  EVT_ENTER_WINDOW(VowxCustomButton::OnEnterWindow)
  EVT_MOUSE_EVENTS(VowxCustomButton::OnMouse)
  EVT_KEY_DOWN(VowxCustomButton::OnKeyDown)
  EVT_SET_FOCUS(VowxCustomButton::OnFocusChange)
  EVT_KILL_FOCUS(VowxCustomButton::OnFocusChange)
wxEND_EVENT_TABLE()

VowxCustomButton::VowxCustomButton() = default;

VowxCustomButton::VowxCustomButton(wxWindow* parent, wxWindowID id, const wxSize& size,
                                   const wxString& label, int style)
    : style(style) {
  // The base was built by its default constructor, so the native window exists only from this call
  // on.
  Create(parent, id, wxDefaultPosition, size, wxBORDER_NONE, wxDefaultValidator, "control");
  SetLabel(label);
  InvalidateBestSize();
  SetMinSize(size);
}

void VowxCustomButton::SetValue(int newValue) {
  value = newValue;
  state = value != 0 ? StatePressed : StateNormal;
  Refresh(false);
  // Refresh only marks the area; Update has it painted before the call returns.
  Update();
}

void VowxCustomButton::AddStyle(int flags) {
  if (flags <= 0) style = 0;
  style |= flags;
}

bool VowxCustomButton::Enable(bool enable) {
  // Only the step into or out of StateDisabled changes state: enabling a button that is already
  // pressed or hovered keeps its look.
  if (!enable && state != StateDisabled) state = StateDisabled;
  if (enable && state == StateDisabled) state = StateNormal;
  Refresh(false);
  const bool changed = wxControl::Enable(enable);
  Refresh(false);
  return changed;
}

void VowxCustomButton::SelectLabelFont(wxDC& dc) {
  wxFont font = dc.GetFont().IsOk() ? dc.GetFont() : GetFont();
  // The default of -1 keeps the size of the font taken over from the context.
  if (labelFontSize > 0) font.SetPointSize(labelFontSize);
  font.MakeBold();
  dc.SetFont(font);
}

void VowxCustomButton::Draw(wxDC& dc) {
  // Only selects the fill; DrawLabel's rectangle uses it. With an empty label nothing is drawn
  // here.
  dc.SetBrush(state == StatePressed ? *wxRED_BRUSH : *wxGREY_BRUSH);
  if (!GetLabel().empty()) DrawLabel(dc);
}

void VowxCustomButton::DrawLabel(wxDC& dc) {
  SelectLabelFont(dc);
  // The rectangle is filled, so it has to come before the text.
  dc.DrawRectangle(wxPoint(0, 0), dc.GetSize());
  dc.DrawText(GetLabel(), labelOffsetX, labelOffsetY);
}

void VowxCustomButton::Redraw() {
  wxClientDC dc(this);
  Draw(dc);
  DrawFocusMark(dc);
}

void VowxCustomButton::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  PrepareDC(dc);
  Draw(dc);
  DrawFocusMark(dc);
}

void VowxCustomButton::DrawFocusMark(wxDC& dc) {
  // The pictures leave no room for the toolkit's ring: a user who works by keyboard sees where
  // Space goes by the dotted frame inside.
  if (HasFocus()) wxRendererNative::Get().DrawFocusRect(this, dc, wxRect(GetClientSize()).Deflate(2));
}

void VowxCustomButton::OnFocusChange(wxFocusEvent& event) {
  Refresh(false);
  event.Skip();
}

void VowxCustomButton::OnKeyDown(wxKeyEvent& event) {
  const int key = event.GetKeyCode();
  const bool press = key == WXK_SPACE || key == WXK_RETURN || key == WXK_NUMPAD_ENTER;
  // IsActiveState tests the button's own state, IsEnabled the toolkit's, which also counts a
  // disabled parent. Other keys are skipped so that keyboard navigation still works.
  if (!press || event.HasAnyModifiers() || !IsActiveState() || !IsEnabled()) {
    event.Skip();
    return;
  }
  Press();
}

void VowxCustomButton::OnLeftDown(wxMouseEvent&) {
  if (!IsActiveState()) return;
  state = StatePressed;
  Redraw();
}

void VowxCustomButton::OnLeftUp(wxMouseEvent&) {
  // StateHover counts too. A release after the pointer left and came back with the button held
  // finds StateHover, set by OnEnterWindow.
  if (state != StatePressed && state != StateHover) return;
  Press();
}

void VowxCustomButton::Press() {
  state = value != 0 ? StatePressed : StateNormal;
  Redraw();
  // The queue takes ownership of the event, and its handler runs later, after the mouse or key
  // handler has returned.
  GetEventHandler()->QueueEvent(new wxCommandEvent(wxEVT_BUTTON, GetId()));
}

void VowxCustomButton::OnEnterWindow(wxMouseEvent& event) {
  // A parent can be enabled or disabled without a call to Enable here, so state is brought into
  // line with the toolkit first.
  if (!IsEnabled() && state != StateDisabled) state = StateDisabled;
  if (IsEnabled() && state == StateDisabled) state = StateNormal;
  Refresh(false);
  if (IsActiveState()) {
    state = StateHover;
    Redraw();
  }
  if ((style & ForwardEnter) && GetParent()) ForwardToParent(event);
}

void VowxCustomButton::OnLeaveWindow(wxMouseEvent& event) {
  if (state == StatePressed || state == StateHover) {
    // A button with value 1 goes back from hover to StatePressed, one with value 0 to StateNormal.
    state = value != 0 ? StatePressed : StateNormal;
    Redraw();
  }
  if ((style & ForwardLeave) && GetParent()) ForwardToParent(event);
}

void VowxCustomButton::OnMouse(wxMouseEvent& event) {
  if ((style & ForwardMouse) && GetParent()) ForwardToParent(event);
  event.Skip();
}

void VowxCustomButton::ForwardToParent(const wxMouseEvent& event) {
  wxMouseEvent* copy = static_cast<wxMouseEvent*>(event.Clone());
  // The position is relative to the button and must become relative to the parent: (5, 5) in a
  // button placed at (40, 10) becomes (45, 15).
  copy->SetPosition(GetParent()->ScreenToClient(ClientToScreen(event.GetPosition())));
  GetParent()->GetEventHandler()->QueueEvent(copy);
}

wxVisualAttributes VowxCustomButton::GetDefaultAttributes() const { return RememberedDefaultAttributes<wxControl>(this); }
