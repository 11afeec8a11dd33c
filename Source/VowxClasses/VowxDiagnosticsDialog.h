// VowxDiagnosticsDialog: runs diagnostics of the application library by number, once or every
// second, and shows their output through a line filter. The chosen diagnostic, each one's
// parameter text and the repeat switch are kept in the preferences.
#pragma once

#include <vector>

#include "VoString.h"
#include "VowxDialog.h"

constexpr int MsgRunDiagnostic = 33;

// The lines of text that contain filter (ASCII case ignored), each ended by "\n"; empty lines
// vanish. An empty filter gives the text unchanged.
VoString FilterLines(const VoString& text, const VoString& filter);

class VowxDiagnosticsDialog : public VowxDialog {
public:
  VO_DECLARE_CLASS(VowxDiagnosticsDialog, VowxDialog)

  enum Ids : int {
    IdChoice = 10038,
    IdParameter = 10039,
    IdRun = 10040,
    IdRepeat = 10041,
    IdSendValue = 10043,
    IdFilter = 10045,
    IdOutput = 10046,
  };

  // One choice item per diagnostic name; the item's index is the diagnostic's number. The stored
  // choice and its parameter text are restored; repetition always starts off.
  VowxDiagnosticsDialog(VoCommId commId, wxWindow* parent, const std::vector<VoString>& diagnostics);
  ~VowxDiagnosticsDialog() override;

  virtual void LoadParameter();
  virtual void StoreParameter();
  virtual void UpdateRunButton();
  virtual void RefreshOutput();
  virtual void OnCommand(wxCommandEvent& event);
  virtual void OnTimer(wxTimerEvent& event);

  // Output of a run: 33 from the library (to this dialog or to everybody) appends its text.
  void HandleMessage(const VoCommMessage& message) override;

  const VoString& GetResultText() const { return resultText; }
  const VoString& GetShownText() const { return shownText; }
  wxTimer* GetRepeatTimer() const { return repeatTimer; }

private:
  void Run();
  void WritePref(const VoString& key, const VoString& value);
  VoString ReadPref(const VoString& key);
  int Selection();

  VoString shownText;
  VoString resultText;
  wxTimer* repeatTimer = nullptr;

  wxDECLARE_EVENT_TABLE();
};
