/*
 * Builds a dialog that asks the library to run a numbered diagnostic and shows the text that comes
 * back. Run empties resultText and sends the request, HandleMessage appends the answers, and
 * RefreshOutput then shows what has arrived by the time the send returns. Button, choice and
 * checkbox events meet in OnCommand, while the timer calls Run directly. Controls are looked up by
 * id when needed, so the ids must stay unique within the dialog.
 */
#include "VowxDiagnosticsDialog.h"

#include <algorithm>

#include "VowxControlAccess.h"
#include "VowxPrefs.h"
#include "VowxUIHelpers.h"

wxBEGIN_EVENT_TABLE(VowxDiagnosticsDialog, VowxDialog)
  EVT_BUTTON(wxID_ANY, VowxDiagnosticsDialog::OnCommand)
  EVT_CHOICE(wxID_ANY, VowxDiagnosticsDialog::OnCommand)
  EVT_CHECKBOX(wxID_ANY, VowxDiagnosticsDialog::OnCommand)
  EVT_TIMER(wxID_ANY, VowxDiagnosticsDialog::OnTimer)
wxEND_EVENT_TABLE()

namespace {
const char* const kKeyChoice = "Diagnostic.Choice";
const char* const kKeyAuto = "Diagnostic.Auto";

// Gives each diagnostic a key of its own, so parameter texts do not overwrite each other: number 3
// uses "Diagnostic.Param3".
VoString ParamKey(int n) {
  VoString key;
  key.Format("Diagnostic.Param%d", n);
  return key;
}

VoString Number(int n) {
  VoString text;
  text.Format("%d", n);
  return text;
}
}  // namespace

VoString FilterLines(const VoString& text, const VoString& filter) {
  if (filter.IsEmpty()) return text;
  VoString result;
  int pos = 0;
  for (;;) {
    VoString line = text.GetNextToken(&pos, false, "\n\r");
    // An empty token is taken as the end of the text.
    if (line.IsEmpty()) break;
    // With the filter "err", the text "Error 1\nok\n" gives "Error 1\n".
    if (line.Find(filter, 0, true) >= 0) result += line + "\n";
  }
  return result;
}

VowxDiagnosticsDialog::VowxDiagnosticsDialog(VoCommId commId, wxWindow* parent,
                                             const std::vector<VoString>& diagnostics)
    : VowxDialog(commId, parent, wxID_ANY, "Diagnostics", wxDefaultPosition, wxDefaultSize,
                 wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER) {
  wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
  wxBoxSizer* runRow = new wxBoxSizer(wxHORIZONTAL);
  wxChoice* choice = new wxChoice(this, IdChoice);
  for (const VoString& name : diagnostics) choice->Append(ToWxString(name));
  runRow->Add(choice, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
  runRow->Add(new wxTextCtrl(this, IdParameter, wxString(), wxDefaultPosition, wxSize(200, -1)), 1,
              wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
  runRow->Add(new wxButton(this, IdRun, "Run"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
  runRow->Add(new wxCheckBox(this, IdRepeat, "Every second"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
  runRow->Add(new wxButton(this, IdSendValue, "Reset"), 0, wxALIGN_CENTER_VERTICAL);
  top->Add(runRow, 0, wxEXPAND | wxALL, 5);
  wxBoxSizer* filterRow = new wxBoxSizer(wxHORIZONTAL);
  filterRow->Add(new wxStaticText(this, wxID_ANY, "Filter"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
  filterRow->Add(new wxTextCtrl(this, IdFilter), 1, wxALIGN_CENTER_VERTICAL);
  top->Add(filterRow, 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
  wxTextCtrl* output = new wxTextCtrl(this, IdOutput, wxString(), wxDefaultPosition, wxSize(500, 300),
                                      wxTE_MULTILINE | wxTE_READONLY | wxTE_DONTWRAP);
  SetMonospaceFont(output, 0);
  top->Add(output, 1, wxEXPAND | wxALL, 5);
  SetSizerAndFit(top);

  // This window is the timer's owner, so its ticks reach OnTimer through the event table. It is
  // not started here.
  repeatTimer = new wxTimer(this);
  if (!diagnostics.empty()) {
    int n = ReadPref(kKeyChoice).ToInt();
    // The stored number may not fit the present list: with three diagnostics a stored 5 falls back
    // to 0.
    if (n < 0 || n >= static_cast<int>(diagnostics.size())) n = 0;
    choice->SetSelection(n);
    // SetSelection sends no choice event, so the parameter has to be loaded explicitly.
    LoadParameter();
  }
}

VowxDiagnosticsDialog::~VowxDiagnosticsDialog() {
  if (repeatTimer) repeatTimer->Stop();
  // An owner window receives a timer's events but does not delete it, so that is done here.
  delete repeatTimer;
}

void VowxDiagnosticsDialog::WritePref(const VoString& key, const VoString& value) {
  VowxPrefs prefs;
  prefs.SetString(key, value);
}

VoString VowxDiagnosticsDialog::ReadPref(const VoString& key) {
  VowxPrefs prefs;
  return prefs.GetString(key, VoString());
}

int VowxDiagnosticsDialog::Selection() { return VowxControlAccess(this, IdChoice).GetInt(); }

void VowxDiagnosticsDialog::LoadParameter() {
  VowxControlAccess(this, IdParameter).SetString(ReadPref(ParamKey(Selection())), VoString());
}

void VowxDiagnosticsDialog::StoreParameter() {
  WritePref(ParamKey(Selection()), VowxControlAccess(this, IdParameter).GetString());
}

void VowxDiagnosticsDialog::UpdateRunButton() {
  VowxControlAccess(this, IdRun).Enable(!VowxControlAccess(this, IdRepeat).GetBool());
}

void VowxDiagnosticsDialog::Run() {
  const int n = Selection();
  const VoString parameter = VowxControlAccess(this, IdParameter).GetString();
  // Must be emptied before the send, because the answers are appended while the send runs.
  resultText = VoString();
  SendToApp(VoCommMessage(MsgRunDiagnostic, VoCommId(), n, parameter, 0));
  RefreshOutput();
}

void VowxDiagnosticsDialog::OnCommand(wxCommandEvent& event) {
  switch (event.GetId()) {
    case IdChoice:
      WritePref(kKeyChoice, Number(Selection()));
      // The selection is already the new one here, so the field is filled with that diagnostic's
      // text. This handler stores a typed parameter only on Run.
      LoadParameter();
      break;
    case IdRun:
      WritePref(kKeyChoice, Number(Selection()));
      StoreParameter();
      Run();
      break;
    case IdRepeat: {
      // While repetition is on, the timer does the running and the Run button is disabled.
      UpdateRunButton();
      const bool on = VowxControlAccess(this, IdRepeat).GetBool();
      WritePref(kKeyAuto, Number(on ? 1 : 0));
      if (repeatTimer) {
        // The first repeated run comes one second after the box is ticked, not at once.
        if (on)
          repeatTimer->Start(1000, wxTIMER_CONTINUOUS);
        else
          repeatTimer->Stop();
      }
      break;
    }
    case IdSendValue:
      // Shares the message id with a run but carries 1 as its last argument instead of 0, and
      // neither the selection nor the parameter.
      SendToApp(VoCommMessage(MsgRunDiagnostic, VoCommId(), 0, VoString(), 1));
      break;
    default:
      event.Skip();
      break;
  }
}

void VowxDiagnosticsDialog::OnTimer(wxTimerEvent&) { Run(); }

void VowxDiagnosticsDialog::HandleMessage(const VoCommMessage& message) {
  if (message.GetId() != MsgRunDiagnostic) {
    VowxDialog::HandleMessage(message);
    return;
  }
  const VoString text = message.GetText();
  resultText += text;
  // Keeps the output of separate messages on separate lines: "abc" followed by "def" becomes
  // "abc\ndef\n".
  if (!text.IsEmpty() && text.GetAt(text.GetLength() - 1) != '\n') resultText += "\n";
}

void VowxDiagnosticsDialog::RefreshOutput() {
  const VoString filter = VowxControlAccess(this, IdFilter).GetString().Trim(" ");
  const VoString text = FilterLines(resultText, filter);
  // A repeated run with the same output leaves the field alone, so the user's selection and scroll
  // position survive.
  if (text == shownText) return;
  shownText = text;
  wxTextCtrl* output = wxDynamicCast(FindWindow(IdOutput), wxTextCtrl);
  if (!output) return;
  const long pos = output->GetInsertionPoint();
  // Taken before the append, so it marks where the old text ends and how much Remove has to cut.
  const long end = output->GetLastPosition();
  output->Freeze();
  // Append, then cut the old part: the field neither flickers nor scrolls to the end.
  output->AppendText(ToWxString(text));
  output->Remove(0, end);
  // The new text can be shorter than the old: a caret at 60 moves to 40 when only 40 characters
  // remain.
  output->SetInsertionPoint(std::min(pos, output->GetLastPosition()));
  output->Thaw();
}
