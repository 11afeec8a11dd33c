// The diagnostics dialog: runs, repetition, stored choices and the output filter.
#include "VoFakeLibrary.h"
#include "VoGuiTest.h"
#include "VowxControlAccess.h"
#include "VowxDiagnosticsDialog.h"

namespace {

// A match anywhere in a line keeps it, and kept lines end in a bare LF, so "xABCy" loses its CR.
// An empty filter returns the text unchanged, line ends included.
TEST(FilterLinesTest, KeepsMatchingLinesCaseBlind) {
  struct Case {
    const char* text;
    const char* filter;
    const char* expected;
  } cases[] = {
      {"xABCy\r\n\r\nfoo", "abc", "xABCy\n"},
      {"one\r\ntwo\r\n", "", "one\r\ntwo\r\n"},
      {"alpha\nbeta\nalphabet\n", "ALPHA", "alpha\nalphabet\n"},
      {"alpha\nbeta\n", "gamma", ""},
      {"", "a", ""},
  };
  for (const Case& c : cases)
    EXPECT_STREQ(FilterLines(c.text, c.filter).GetCString(), c.expected) << c.text << " / " << c.filter;
}

// Runs the dialog against a fake library that records each call, holds the preferences in a map
// and can answer from inside a call.
class Diagnostics : public ::testing::Test {
protected:
  void SetUp() override {
    // The library answers a run with its output while the run is being sent.
    library.onCall = [this](const VoFakeCall& call) {
      if (call.id == MsgRunDiagnostic && call.value == 0) {
        ++runs;
        library.Send(MsgRunDiagnostic, VoCommId(), 0, output);
      }
    };
    dialog = new VowxDiagnosticsDialog(VoTarget(4711), nullptr, {"Memory", "Messages", "Timing"});
  }
  // Runs before the fixture's members are destroyed, so the library still exists while the windows
  // go. It also covers the extra dialogs that a test opens.
  void TearDown() override { VoDestroyTopLevelWindows(); }

  // Handles the event before returning. Tests put the control into its new state first, then send
  // the event that a user's click would cause.
  void Command(int id, wxEventType type = wxEVT_BUTTON) {
    wxCommandEvent event(type, id);
    event.SetEventObject(dialog->FindWindow(id));
    dialog->GetEventHandler()->ProcessEvent(event);
  }
  // Null if the id is not a text control. Callers use the result unchecked.
  wxTextCtrl* Field(int id) { return wxDynamicCast(dialog->FindWindow(id), wxTextCtrl); }

  VoFakeLibrary library;
  VowxDiagnosticsDialog* dialog = nullptr;
  // What the next run answers; a test changes it to make a run bring something new.
  std::string output = "xABCy\r\n\r\nfoo";
  int runs = 0;
};

TEST_F(Diagnostics, RunSendsTheChoiceAndShowsTheFilteredOutput) {
  VowxControlAccess(dialog, VowxDiagnosticsDialog::IdChoice).SetInt(2);
  Field(VowxDiagnosticsDialog::IdParameter)->ChangeValue("fast");
  // The blanks around the filter are trimmed; with them, no line of the output would match.
  Field(VowxDiagnosticsDialog::IdFilter)->ChangeValue(" abc ");
  // Forgets the calls made so far, so the count below belongs to this run.
  library.Clear();
  Command(VowxDiagnosticsDialog::IdRun);
  auto runCalls = library.Calls(MsgRunDiagnostic);
  ASSERT_EQ(runCalls.size(), 1u);
  EXPECT_EQ(runCalls[0].param, 2);
  EXPECT_EQ(runCalls[0].text, "fast");
  EXPECT_EQ(runCalls[0].target, VoCommId()) << "diagnostics go to the library as a whole";
  EXPECT_EQ(VoUtf8(Field(VowxDiagnosticsDialog::IdOutput)->GetValue()), "xABCy\n");
  EXPECT_EQ(library.preferences["Diagnostic.Choice"], "2");
  // The key ends in the index of the choice, which gives each diagnostic its own parameter.
  EXPECT_EQ(library.preferences["Diagnostic.Param2"], "fast");

  Field(VowxDiagnosticsDialog::IdFilter)->ChangeValue("   ");
  Command(VowxDiagnosticsDialog::IdRun);
  // Checked on the dialog's text because a text control may translate line ends. The last line had
  // no line end and gained an LF.
  EXPECT_STREQ(dialog->GetShownText().GetCString(), "xABCy\r\n\r\nfoo\n")
      << "blanks only: the whole output, CR LF included";

  // An unchanged output leaves the field alone: the caret stays where the user put it.
  wxTextCtrl* out = Field(VowxDiagnosticsDialog::IdOutput);
  // Writing the text again would move the caret back to the start, so a caret still at 3 proves
  // that the field was not rewritten.
  out->SetInsertionPoint(3);
  Command(VowxDiagnosticsDialog::IdRun);
  EXPECT_EQ(out->GetInsertionPoint(), 3);
  output = "new output";
  Command(VowxDiagnosticsDialog::IdRun);
  EXPECT_EQ(VoUtf8(out->GetValue()), "new output\n");
  // One run for each of the four commands, including the one whose output was unchanged.
  EXPECT_EQ(runs, 4);
}

TEST_F(Diagnostics, ParametersAreStoredPerDiagnostic) {
  library.preferences["Diagnostic.Param1"] = "all";
  VowxControlAccess(dialog, VowxDiagnosticsDialog::IdChoice).SetInt(1);
  Command(VowxDiagnosticsDialog::IdChoice, wxEVT_CHOICE);
  EXPECT_EQ(VoUtf8(Field(VowxDiagnosticsDialog::IdParameter)->GetValue()), "all");
  EXPECT_EQ(library.preferences["Diagnostic.Choice"], "1");
  VowxControlAccess(dialog, VowxDiagnosticsDialog::IdChoice).SetInt(0);
  Command(VowxDiagnosticsDialog::IdChoice, wxEVT_CHOICE);
  EXPECT_EQ(VoUtf8(Field(VowxDiagnosticsDialog::IdParameter)->GetValue()), "")
      << "nothing stored: empty";

  // A new dialog opens on the stored choice with its parameter.
  VowxDiagnosticsDialog* again = new VowxDiagnosticsDialog(VoTarget(4712), nullptr, {"a", "b"});
  // Changed between the two constructions: the dialog already open stays on 0, and the next one
  // reads 1 while it is built.
  library.preferences["Diagnostic.Choice"] = "1";
  VowxDiagnosticsDialog* third = new VowxDiagnosticsDialog(VoTarget(4713), nullptr, {"a", "b"});
  EXPECT_EQ(VowxControlAccess(again, VowxDiagnosticsDialog::IdChoice).GetInt(), 0);
  EXPECT_EQ(VowxControlAccess(third, VowxDiagnosticsDialog::IdChoice).GetInt(), 1);
  EXPECT_STREQ(VowxControlAccess(third, VowxDiagnosticsDialog::IdParameter).GetString().GetCString(), "all");
}

TEST_F(Diagnostics, RepetitionDisablesRunAndTicks) {
  wxTimer* timer = dialog->GetRepeatTimer();
  ASSERT_NE(timer, nullptr);
  VowxControlAccess(dialog, VowxDiagnosticsDialog::IdRepeat).SetBool(true);
  Command(VowxDiagnosticsDialog::IdRepeat, wxEVT_CHECKBOX);
  EXPECT_FALSE(dialog->FindWindow(VowxDiagnosticsDialog::IdRun)->IsEnabled());
  EXPECT_TRUE(timer->IsRunning());
  EXPECT_EQ(timer->GetInterval(), 1000);
  EXPECT_EQ(library.preferences["Diagnostic.Auto"], "1");

  library.Clear();
  // Removed so that a tick writing the choice would put the key back and be noticed.
  library.preferences.erase("Diagnostic.Choice");
  // Delivers a tick by hand instead of waiting a second for the timer. The event takes its id from
  // the timer, so it reaches the same handler as a real tick.
  wxTimerEvent tick(*timer);
  dialog->GetEventHandler()->ProcessEvent(tick);
  EXPECT_EQ(library.Count(MsgRunDiagnostic), 1);
  EXPECT_EQ(library.preferences.count("Diagnostic.Choice"), 0u) << "a tick writes no preference";

  VowxControlAccess(dialog, VowxDiagnosticsDialog::IdRepeat).SetBool(false);
  Command(VowxDiagnosticsDialog::IdRepeat, wxEVT_CHECKBOX);
  EXPECT_TRUE(dialog->FindWindow(VowxDiagnosticsDialog::IdRun)->IsEnabled());
  EXPECT_FALSE(timer->IsRunning());
  EXPECT_EQ(library.preferences["Diagnostic.Auto"], "0");
}

TEST_F(Diagnostics, ValueButtonSendsOnlyTheValue) {
  // A choice other than 0, so that the param of 0 below shows that the button ignores the
  // selection.
  VowxControlAccess(dialog, VowxDiagnosticsDialog::IdChoice).SetInt(2);
  library.Clear();
  // Emptied so that any preference the button wrote would show up at the end.
  library.preferences.clear();
  Command(VowxDiagnosticsDialog::IdSendValue);
  ASSERT_EQ(library.calls.size(), 1u);
  EXPECT_EQ(library.calls[0].id, MsgRunDiagnostic);
  EXPECT_EQ(library.calls[0].param, 0);
  EXPECT_EQ(library.calls[0].text, "");
  EXPECT_EQ(library.calls[0].value, 1);
  EXPECT_TRUE(library.preferences.empty());
}

}  // namespace
