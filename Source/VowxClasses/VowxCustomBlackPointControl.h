// VowxCustomBlackPointControl: the row of per-ink number fields of the custom black point of a
// device link or printer profile. It keeps the fields' contents as one value text, computes the
// balanced text for a total ink limit (VoBlackPointBalance) and lets the mode decide which fields
// the user may edit. A changed field is reported as a focus-lost or Enter key event of the
// control (its id, the control as object); the page reacts to them.
#pragma once

#include <wx/wx.h>

#include <cstdint>

#include "VoArray.h"
#include "VoString.h"

class VowxCustomBlackPointInput;

class VowxCustomBlackPointControl : public wxPanel {
public:
  // Its inputs are enabled after the window has set its Tab order, which leaves out a group
  // without enabled controls then: the group always stays in it.
  bool AcceptsFocusFromKeyboard() const override { return true; }
  // Window ids of the inputs (and their fields): input index = id - kFirstInputId.
  static constexpr int kFirstInputId = 30000;
  static constexpr int kEndInputId = 30012;
  static constexpr int kInputCount = kEndInputId - kFirstInputId;

  VowxCustomBlackPointControl(wxWindow* parent, int channelCount, wxWindowID id,
                              const wxPoint& position = wxDefaultPosition,
                              const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);

  // Input i is shown when i < n, and editable when also channel i is active and the mode lets
  // the user edit it.
  void SetChannelCount(int n);
  // One field per blank-separated word; the words become the value text.
  void SetValues(const VoString& text);
  // "R G B<TAB>name" for the input's swatch; an index outside the inputs is ignored.
  void SetChannel(int index, const VoString& text);
  // The field shows the number; an index outside the inputs is ignored.
  void SetInputValue(int index, int value);
  // Applied at the next channel count, values or mode change.
  void SetActiveMask(uint32_t mask) { activeMask = mask; }
  // Input indices of the three chromatic inks, blank-separated (locked in BalanceCMY).
  void SetCMYChannels(const VoString& text) { cmyChannels.FromString(text); }
  void SetExtraText(const VoString& text) { extraText = text; }
  const VoString& GetExtraText() const { return extraText; }
  // The index of the page's mode choice, 0 Auto, 1 BalanceCMY, 2 Lock, 3 Profile; kept for the
  // next channel count or values.
  void SetMode(int modeChoice);
  int GetMode() const { return mode; }
  // The value text, with the mode's name after a blank when asked.
  VoString GetValueText(bool withMode) const;
  // The values balanced for the limit (see VoBlackPointBalance); the value text stays.
  VoString GetBalancedValue(int limit) const;
  // Rebuilds the value text from the shown fields; true when it changed. A shown field left
  // empty keeps the value text as it was: a missing word would move black to another ink.
  bool UpdateValueText();

  VowxCustomBlackPointInput* GetInput(int index) const;
  uint32_t GetActiveMask() const { return activeMask; }

protected:
  virtual void BuildInputs();
  virtual void OnInputFocusLost(wxFocusEvent& event);
  virtual void OnInputKey(wxKeyEvent& event);
  void EnableInputs(bool editable);
  void LockInput(int index);
  // The input's enabled state, swatch and field follow its active bit.
  void ApplyActive(VowxCustomBlackPointInput* input, bool active);
  void FitAndLayout();

  VowxCustomBlackPointInput* inputs[kInputCount] = {};
  VoString valueText;
  VoString extraText;
  uint32_t activeMask = 0xFFFF;
  int mode = 0;
  int choice = 0;
  VoArray<int> cmyChannels;
};
