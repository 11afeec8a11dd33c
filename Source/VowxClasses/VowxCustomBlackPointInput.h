// VowxCustomBlackPointInput: one ink of the custom black point: a colour swatch, an optional
// label and a number field for a percentage 0..100. Focus loss and Enter in the field are passed
// on as events of the input (its id, the input as object) for the control to handle.
#pragma once

#include <wx/wx.h>

class VowxSelectColorButton;

class VowxCustomBlackPointInput : public wxPanel {
public:
  // Enabled after the window has set its Tab order, like the group it is in: it always stays in it.
  bool AcceptsFocusFromKeyboard() const override { return true; }
  // id is the input's and its field's window id; no label control for an empty label.
  VowxCustomBlackPointInput(wxWindow* parent, wxWindowID id, const wxColour& colour,
                            const wxString& label);

  VowxSelectColorButton* GetSwatch() const { return swatch; }
  wxTextCtrl* GetField() const { return field; }
  wxStaticText* GetLabelControl() const { return label; }
  // Whether the control's balancing counts this ink as editable.
  bool IsInputEnabled() const { return inputEnabled; }
  void SetInputEnabled(bool on) { inputEnabled = on; }
  // Shows or hides the swatch, label and field.
  void ShowItems(bool show);
  // Enables or disables the swatch, label and field.
  void EnableItems(bool enable);

  // Return and keypad Enter commit a field.
  static bool IsEnterKey(const wxKeyEvent& event);
  // Processes a copy of the event as the window's own: its id, the window as object.
  static void RaiseAs(const wxEvent& event, wxWindow* window);

protected:
  void BuildLayout(const wxColour& colour, const wxString& labelText);
  virtual void OnFieldFocusLost(wxFocusEvent& event);
  virtual void OnFieldKey(wxKeyEvent& event);

  VowxSelectColorButton* swatch = nullptr;
  wxTextCtrl* field = nullptr;
  wxStaticText* label = nullptr;
  wxBoxSizer* sizer = nullptr;
  bool inputEnabled = true;
};
