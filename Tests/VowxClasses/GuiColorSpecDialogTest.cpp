// The measurement-condition chooser: its choices from the library's list, the answer to 5900.
#include <wx/radiobut.h>
#include <wx/statline.h>

#include "VoError.h"
#include "VoFakeLibrary.h"
#include "VoGuiTest.h"
#include "VowxColorSpecDlg.h"
#include "VowxMessageIds.h"

namespace {

// The library's list: the format's entry holding one data-base text per measurement condition.
std::string SpecList(const std::string& format, std::initializer_list<const char*> specs) {
  std::string text = format + " = \n{\n";
  int index = 0;
  for (const char* spec : specs) text += "\t" + std::to_string(index++) + " = \"" + spec + "\"\n";
  return text + "}\n";
}

// The three texts leave out different parts, so the labels are tested with the name, the
// illuminant or the model missing.
const char* const kM0 = "Name = M0\nIllu = D50\nSpec = 2\nModel = Spectral";
const char* const kM1 = "Name = M1\nSpec = 10";
const char* const kM2 = "Illu = D65";

// Collects the radio buttons in the order the window tree is walked, which the tests use as the
// order of the choices. The search goes through all levels because the buttons sit in a group box
// and not directly in the dialog. The lambda is held in a std::function so that it can call
// itself.
std::vector<wxRadioButton*> Buttons(wxWindow* dialog) {
  std::vector<wxRadioButton*> buttons;
  std::function<void(wxWindow*)> walk = [&](wxWindow* window) {
    for (wxWindow* child : window->GetChildren()) {
      if (auto* button = dynamic_cast<wxRadioButton*>(child)) buttons.push_back(button);
      walk(child);
    }
  };
  walk(dialog);
  return buttons;
}

// SetValue changes the button without sending an event, so the event a user's click would cause is
// sent by hand. It is handled before Click returns.
void Click(wxWindow*, wxRadioButton* button) {
  button->SetValue(true);
  wxCommandEvent event(wxEVT_RADIOBUTTON, button->GetId());
  event.SetEventObject(button);
  button->GetEventHandler()->ProcessEvent(event);
}

// The fake library is a member, and the test framework makes a new fixture for each test, so
// recorded calls do not carry over from one test to the next.
class ColorSpec : public ::testing::Test {
protected:
  void SetUp() override { library.recordIdle = false; }
  // Also removes windows a test made with new and did not destroy, such as the owner frame below.
  void TearDown() override { VoDestroyTopLevelWindows(); }
  VoFakeLibrary library;
};

TEST_F(ColorSpec, OneChoicePerSpecificationLabelledWithItsConditions) {
  VowxColorSpecDlg dialog(nullptr, wxID_ANY, SpecList("0", {kM0, kM1, kM2}).c_str(), 0);
  EXPECT_EQ(VoUtf8(dialog.GetTitle()), "Import CxF");
  EXPECT_EQ(VoUtf8(dialog.GetName()), "dialog");
  EXPECT_FALSE(dialog.HasFlag(wxRESIZE_BORDER));
  std::vector<wxRadioButton*> buttons = Buttons(&dialog);
  ASSERT_EQ(buttons.size(), 3u);
  // The conditions follow the name in brackets, joined by semicolons, and a missing one leaves no
  // gap. Without a name the label starts with the space before the bracket.
  const char* labels[] = {"M0 (D50; 2; Spectral)", "M1 (10)", " (D65)"};
  for (size_t i = 0; i < buttons.size(); ++i) {
    EXPECT_EQ(VoUtf8(buttons[i]->GetLabel()), labels[i]);
    EXPECT_EQ(buttons[i]->GetValue(), i == 0);
  }
  // The group flag on the first button begins a set in which choosing one button releases the
  // others.
  EXPECT_TRUE(buttons[0]->HasFlag(wxRB_GROUP));
  // The answer is the condition's text as the library sent it, not the label shown.
  EXPECT_EQ(dialog.GetSelectedSpec(), kM0);
  wxWindow* box = buttons[0]->GetParent();
  EXPECT_EQ(VoUtf8(box->GetLabel()), "Select Measurement Condition");
  EXPECT_EQ(VoUtf8(box->GetName()), "groupBox");
  ASSERT_NE(dialog.FindWindow(VowxColorSpecDlg::IdOK), nullptr);
  EXPECT_EQ(VoUtf8(dialog.FindWindow(VowxColorSpecDlg::IdOK)->GetLabel()), "OK");
  EXPECT_GE(dialog.GetSize().x, dialog.GetMinSize().x);
  EXPECT_GE(box->GetSize().x, box->GetTextExtent(box->GetLabel()).x) << "the box's caption shows whole";

  Click(&dialog, buttons[2]);
  EXPECT_EQ(dialog.GetSelectedSpec(), kM2);
}

TEST_F(ColorSpec, TheAllChoiceComesLastAndAnswersAll) {
  // The last argument, 1 here, adds the choice for all conditions; with 0 in the test above there
  // are only the listed ones.
  VowxColorSpecDlg dialog(nullptr, wxID_ANY, SpecList("CGATS", {kM0, kM1}).c_str(), 1);
  EXPECT_EQ(VoUtf8(dialog.GetTitle()), "Import CGATS");
  std::vector<wxRadioButton*> buttons = Buttons(&dialog);
  ASSERT_EQ(buttons.size(), 3u);
  EXPECT_EQ(VoUtf8(buttons[2]->GetLabel()), "All available color specifications");
  Click(&dialog, buttons[1]);
  EXPECT_EQ(dialog.GetSelectedSpec(), kM1);
  Click(&dialog, buttons[2]);
  EXPECT_EQ(dialog.GetSelectedSpec(), "all");

  // Without conditions there is nothing to choose, not even "all".
  VowxColorSpecDlg empty(nullptr, wxID_ANY, "CxF = \n", 1);
  EXPECT_TRUE(Buttons(&empty).empty());
  // The answer is still "all" although no button offers it.
  EXPECT_EQ(empty.GetSelectedSpec(), "all");
}

TEST_F(ColorSpec, KeysThatAreNotIndicesAnswerEmpty) {
  // The entry's key is "first" and not a number. It still gets a button with its label, but the
  // choice, number 0, finds no text to answer with.
  VowxColorSpecDlg dialog(nullptr, wxID_ANY, "0 = \n{\n\tfirst = \"Name = A\"\n}\n", 0);
  ASSERT_EQ(Buttons(&dialog).size(), 1u);
  EXPECT_EQ(VoUtf8(Buttons(&dialog)[0]->GetLabel()), "A");
  EXPECT_EQ(dialog.GetSelectedSpec(), "");
}

TEST_F(ColorSpec, AListThatDoesNotReadFailsBeforeAnyWindowExists) {
  // Nothing at all, only blanks and a comment, an entry that is no list, and braces that are never
  // closed.
  for (const char* bad : {"", "   \n# only a comment\n", "key=value", "{\n{\n"}) {
    SCOPED_TRACE(bad);
    // Counted before the constructor runs, since a dialog that throws half-way could otherwise
    // stay in the toolkit's list of windows.
    const size_t windows = wxTopLevelWindows.GetCount();
    EXPECT_THROW(VowxColorSpecDlg(nullptr, wxID_ANY, bad, 0), VoError);
    EXPECT_EQ(wxTopLevelWindows.GetCount(), windows) << "no half-built dialog is left";
  }
  // The request path must fail the same way: an empty list throws to the caller, shows no dialog
  // and sends the library no reply.
  const VoCommMessage request(VowxColorSpecDlg::kMsgChooseMeasurementCondition, 0, 77, "");
  VoCommObject sender(VoTarget(0), false);
  VO_EXPECT_NO_DIALOG(EXPECT_THROW(VowxColorSpecDlg::AnswerRequest(nullptr, request, sender), VoError));
  EXPECT_TRUE(library.calls.empty());
}

// The main window's part: 5900 opens the chooser modally; only OK answers.
TEST_F(ColorSpec, TheRequestIsAnsweredWithTheChoiceOnOkAndNotAtAllOnClose) {
  wxFrame* owner = new wxFrame(nullptr, wxID_ANY, "owner", wxDefaultPosition, wxSize(400, 300));
  owner->Show();
  VoCommObject sender(VoTarget(0), false);
  // The param is larger than 32 bits on purpose: 2^32 + 4711 keeps 4711 in its low half, and that
  // is the target the reply must go to.
  const VoCommMessage request(VowxColorSpecDlg::kMsgChooseMeasurementCondition, 0,
                              (int64_t(1) << 32) + 4711, SpecList("0", {kM0, kM1}).c_str());

  // Each case says what is done to the open dialog and which reply texts must follow; an empty
  // list means that no reply is sent.
  const struct {
    const char* what;
    std::function<void(VowxColorSpecDlg*)> act;
    std::vector<std::string> answers;
  } kCases[] = {
      {"OK on the second",
       [](VowxColorSpecDlg* dialog) {
         Click(dialog, Buttons(dialog)[1]);
         wxCommandEvent ok(wxEVT_BUTTON, VowxColorSpecDlg::IdOK);
         dialog->FindWindow(VowxColorSpecDlg::IdOK)->GetEventHandler()->ProcessEvent(ok);
       },
       {kM1}},
      {"OK at once",
       [](VowxColorSpecDlg* dialog) {
         wxCommandEvent ok(wxEVT_BUTTON, VowxColorSpecDlg::IdOK);
         dialog->FindWindow(VowxColorSpecDlg::IdOK)->GetEventHandler()->ProcessEvent(ok);
       },
       {kM0}},
      {"close box", [](VowxColorSpecDlg* dialog) { dialog->Close(); }, {}},
      {"Escape", [](VowxColorSpecDlg* dialog) { dialog->EndModal(wxID_CANCEL); }, {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    // Replies of the previous case must not count for this one.
    library.Clear();
    // Should the dialog stay open, the rescue ends it and the test fails instead of hanging.
    wxTimer rescue;
    rescue.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
      for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<VowxColorSpecDlg*>(window); dialog && dialog->IsModal())
          dialog->EndModal(wxID_ABORT);
    });
    rescue.StartOnce(10000);
    // Queued before the modal call, which does not return until the dialog has ended; the dialog's
    // own event loop then runs it. The captured references stay valid because this loop body is
    // still waiting in AnswerRequest.
    wxTheApp->CallAfter([&] {
      for (wxWindow* window : wxTopLevelWindows) {
        auto* dialog = dynamic_cast<VowxColorSpecDlg*>(window);
        // Other top-level windows, such as the owner, are in the list too and are passed over.
        if (!dialog || !dialog->IsModal()) continue;
        EXPECT_EQ(dialog->GetParent(), owner);
        c.act(dialog);
      }
    });
    VowxColorSpecDlg::AnswerRequest(owner, request, sender);
    // The one-shot timer still runs only if it has not fired, so the dialog was not ended by the
    // rescue.
    EXPECT_TRUE(rescue.IsRunning()) << "the dialog ended by itself";
    rescue.Stop();
    std::vector<VoFakeCall> replies = library.Calls(MsgReply);
    // Stops here on a mismatch, because the loop below indexes the expected answers by reply.
    ASSERT_EQ(replies.size(), c.answers.size());
    for (size_t i = 0; i < replies.size(); ++i) {
      EXPECT_EQ(replies[i].target, VoTarget(4711)) << "the request's param as a 32-bit number";
      EXPECT_EQ(replies[i].param, 0);
      EXPECT_EQ(replies[i].text, c.answers[i]);
    }
  }
}

}  // namespace
