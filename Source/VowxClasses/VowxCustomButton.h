// VowxCustomButton: the owner-drawn button the window skin is built from. It paints itself,
// keeps its own visual state (normal, pressed, disabled, hover), posts the ordinary button
// command event when clicked (or pressed with Space or Return while it has the keyboard, when it
// shows a focus mark) and can pass mouse events on to its parent.
#pragma once

#include <wx/wx.h>

class VowxCustomButton : public wxControl {
public:
  enum State : int { StateNormal = 0, StatePressed = 1, StateDisabled = 2, StateHover = 3 };
  // Style flags.
  enum : int {
    CentreLabelX = 0x0001,   // bitmap buttons only
    CentreLabelY = 0x0002,   // bitmap buttons only; they are created with it
    ForwardEnter = 0x0400,   // mouse-enter events go on to the parent
    ForwardLeave = 0x0800,   // mouse-leave events go on to the parent
    ForwardMouse = 0x1000,   // all other mouse events go on to the parent
  };

  VowxCustomButton();
  VowxCustomButton(wxWindow* parent, wxWindowID id, const wxSize& size, const wxString& label,
                   int style);

  // Sets the logical value (non-zero is on) and the matching state; sends no event.
  void SetValue(int newValue);
  int GetValue() const { return value; }
  int GetState() const { return state; }
  int GetStyle() const { return style; }
  // A value of 0 or less clears all flags first.
  void AddStyle(int flags);
  // Read by toggle buttons derived from this one: whether a click may switch them off.
  void AllowToggleOff(bool allow) { allowToggleOff = allow; }
  bool IsToggleOffAllowed() const { return allowToggleOff; }
  bool Enable(bool enable = true) override;
  // Asked of the theme once (see RememberedDefaultAttributes).
  wxVisualAttributes GetDefaultAttributes() const override;

  virtual void Draw(wxDC& dc);
  virtual void DrawLabel(wxDC& dc);
  // Draws at once through a client context, without waiting for a paint event.
  void Redraw();

protected:
  // What a click does once the button is released: the command event.
  virtual void Press();
  void OnPaint(wxPaintEvent& event);
  void OnKeyDown(wxKeyEvent& event);
  void OnFocusChange(wxFocusEvent& event);
  void DrawFocusMark(wxDC& dc);
  void OnLeftDown(wxMouseEvent& event);
  void OnLeftUp(wxMouseEvent& event);
  void OnLeaveWindow(wxMouseEvent& event);
  void OnEnterWindow(wxMouseEvent& event);
  void OnMouse(wxMouseEvent& event);
  void ForwardToParent(const wxMouseEvent& event);
  // The font the label is drawn in: the context's, at labelFontSize when set, bold.
  void SelectLabelFont(wxDC& dc);
  bool IsActiveState() const { return state != StateDisabled; }

  int state = StateNormal;
  int value = 0;
  int style = 0;
  bool allowToggleOff = true;
  int labelOffsetX = 0;
  int labelOffsetY = 0;
  int labelFontSize = -1;

private:
  wxDECLARE_DYNAMIC_CLASS(VowxCustomButton);
  wxDECLARE_EVENT_TABLE();
};
