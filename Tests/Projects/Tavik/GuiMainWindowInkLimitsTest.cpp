// The ink-limit fields of the device-link mode page and the printer settings page: typing sends
// nothing, focus loss and Enter commit, the group is reconciled on the page, unchanged limits are
// not sent twice to a context unless the black point is locked (Custom mode).
#include "VoError.h"
#include "VoMainWindowFixture.h"
#include "VoPrinterMessageIds.h"
#include "VowxCustomBlackPointControl.h"

namespace {

struct Group {
  const char* name;
  int context;  // the task's context message
  int firstPage, page;
  int mode, totalSlider, totalText, blackSlider, blackText, maxBlackText, blackPoint;
  int totalMessage, blackMessage, modeMessage;
};
const Group kGroups[] = {
    {"device link", MsgDeviceLinkTask, 1, 2, 10325, 10327, 10328, 10330, 10331, 10334, 10336, MsgTotalInkLimit,
     MsgBlackInkLimit, MsgInkLimitLock},
    {"printer", MsgPrinterTask, 6, 7, 10532, 10534, 10535, 10537, 10538, 10541, 10543, MsgPrinterMaxInk,
     MsgPrinterMaxBlackInk, MsgPrinterBlackPoint},
};

class InkLimitFields : public VoMainWindowTest {
protected:
  template <class Window = VoRecordingMainWindow>
  void OpenGroup(const Group& g) {
    group = &g;
    VowxApp::Instance()->GetDataBase()->SetBool("RavensholtOEM", false);
    window = new Window();
    window->ShowPage(g.firstPage, 0);
    window->ShowPage(g.page, 0);
    BlackPoint()->SetValues("0 0 0 100");
    Control(g.totalSlider).SetInt(300);
    Control(g.totalText).ChangeString("300");
    Control(g.blackSlider).SetInt(250);
    Control(g.blackText).ChangeString("250");
    library.Clear();
  }
  VowxCustomBlackPointControl* BlackPoint() const {
    return dynamic_cast<VowxCustomBlackPointControl*>(window->FindWindow(group->blackPoint));
  }
  void LoseFocus(int id) {
    wxFocusEvent event(wxEVT_KILL_FOCUS, id);
    event.SetEventObject(window->FindWindow(id));
    window->FindWindow(id)->GetEventHandler()->ProcessEvent(event);
  }
  // True when the key went on to the control.
  bool Press(int id, int keyCode) {
    wxKeyEvent event(wxEVT_KEY_DOWN);
    event.m_keyCode = keyCode;
    event.SetId(id);
    event.SetEventObject(window->FindWindow(id));
    window->FindWindow(id)->GetEventHandler()->ProcessEvent(event);
    return event.GetSkipped();
  }
  // The ink-limit messages sent to the group's context since the last Clear, as "id text".
  std::vector<std::string> Sent() const {
    std::vector<std::string> sent;
    for (const VoFakeCall& call : library.calls) {
      if (call.id != group->totalMessage && call.id != group->blackMessage && call.id != group->modeMessage) continue;
      EXPECT_EQ(call.target, VoHandleOf(group->context));
      sent.push_back(std::to_string(call.id) + " " + call.text);
    }
    return sent;
  }
  std::string Number(int id) const { return Control(id).GetString().GetCString(); }

  const Group* group = nullptr;
};

} // namespace

TEST_F(InkLimitFields, TypingSendsNothingUntilFocusLossOrEnter) {
  for (const Group& g : kGroups) {
    SCOPED_TRACE(g.name);
    OpenGroup(g);
    Control(g.totalText).SetString("280");
    Control(g.blackText).SetString("260");
    EXPECT_TRUE(Sent().empty());

    LoseFocus(g.totalText);
    const std::string total = std::to_string(g.totalMessage), black = std::to_string(g.blackMessage);
    const std::string mode = std::to_string(g.modeMessage);
    // The typed black was not committed: its slider's value counts. The black point is balanced
    // for the black ink limit.
    std::vector<std::string> sent = Sent();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0], total + " 280");
    EXPECT_EQ(sent[1], black + " 250");
    EXPECT_EQ(sent[2].rfind(mode + " ", 0), 0u);
    EXPECT_NE(sent[2].find(" 100 Auto"), std::string::npos);
    EXPECT_EQ(Control(g.totalSlider).GetInt(), 280);

    // The same limits again: nothing new for this context.
    library.Clear();
    LoseFocus(g.totalText);
    EXPECT_TRUE(Sent().empty());

    // Enter commits, raises the total to a higher black, and ends at the field.
    Control(g.blackText).ChangeString("350");
    EXPECT_FALSE(Press(g.blackText, WXK_RETURN));
    sent = Sent();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0], total + " 350");
    EXPECT_EQ(sent[1], black + " 350");
    EXPECT_EQ(Control(g.totalSlider).GetInt(), 350);
    EXPECT_EQ(Number(g.totalText), "350");
    EXPECT_EQ(Control(g.blackSlider).GetInt(), 350);

    // Other keys go on to the field and commit nothing.
    library.Clear();
    Control(g.blackText).ChangeString("200");
    EXPECT_TRUE(Press(g.blackText, 'A'));
    EXPECT_TRUE(Sent().empty());
    EXPECT_FALSE(Press(g.blackText, WXK_NUMPAD_ENTER));
    EXPECT_EQ(Sent().size(), 3u);
    VoDestroyTopLevelWindows();
  }
}

TEST_F(InkLimitFields, ALimitTheLibrarySetIsReplacedByTheOneTypedBefore) {
  const struct {
    bool total;  // which limit a preset of the library changes
    const char* preset;
  } steps[] = {{true, "280"}, {false, "200"}};
  for (const Group& g : kGroups) {
    SCOPED_TRACE(g.name);
    OpenGroup<VoLinkAndPrinterWindow>(g);
    LoseFocus(g.totalText);
    ASSERT_EQ(Sent().size(), 3u);
    const std::vector<std::string> limits = {std::to_string(g.totalMessage) + " 300",
                                             std::to_string(g.blackMessage) + " 250"};
    for (const auto& step : steps) {
      SCOPED_TRACE(step.preset);
      const int text = step.total ? g.totalText : g.blackText;
      library.Send(step.total ? g.totalMessage : g.blackMessage, VoHandleOf(g.context), 0, step.preset);
      EXPECT_EQ(Number(text), step.preset);
      // The user types the earlier value again: the window and the library would disagree
      // without it.
      library.Clear();
      Control(text).ChangeString(step.total ? "300" : "250");
      LoseFocus(text);
      std::vector<std::string> sent = Sent();
      ASSERT_EQ(sent.size(), 3u);
      EXPECT_EQ(std::vector<std::string>(sent.begin(), sent.begin() + 2), limits);
    }
    VoDestroyTopLevelWindows();
  }
}

TEST_F(InkLimitFields, LockedBlackPointIsSentOnEveryCommit) {
  for (const Group& g : kGroups) {
    SCOPED_TRACE(g.name);
    OpenGroup(g);
    BlackPoint()->SetValues("40 30 30 100");
    Control(g.mode).SetInt(2);
    window->SyncInkLimits(g.mode);
    library.Clear();
    LoseFocus(g.maxBlackText);
    LoseFocus(g.maxBlackText);
    const std::vector<std::string> sent = Sent();
    ASSERT_EQ(sent.size(), 6u);
    EXPECT_NE(sent[2].find("Lock"), std::string::npos);
    EXPECT_EQ(sent[0], sent[3]);
    VoDestroyTopLevelWindows();
  }
}

TEST_F(InkLimitFields, EnterInTheBlackPointReachesItsInputs) {
  OpenGroup(kGroups[1]);
  BlackPoint()->SetValues("10 10 10 90");
  EXPECT_TRUE(Press(10543, WXK_RETURN));
  EXPECT_EQ(Sent().size(), 3u);
  library.Clear();
  // The black point's own focus loss commits as well (nothing changed: nothing sent).
  LoseFocus(10543);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(InkLimitFields, ViewingConditionFieldsCommitTheirText) {
  OpenGroup(kGroups[1]);
  Control(10508).SetInt(5);
  Control(10509).ChangeString(" 5000 ");
  EXPECT_FALSE(Press(10509, WXK_RETURN));
  ASSERT_EQ(library.Count(MsgIlluminant), 1);
  EXPECT_EQ(library.Calls(MsgIlluminant)[0].text, "5000 Kelvin");
  LoseFocus(10509);
  EXPECT_EQ(library.Count(MsgIlluminant), 2);
}

// "Kelvin" chosen while the field shows the numbers of another illuminant sends nothing until
// the field holds a temperature, which its commit then sends.
TEST_F(InkLimitFields, KelvinGoesOutOnlyWithATemperature) {
  OpenGroup(kGroups[1]);
  Control(10509).ChangeString("95.04 100.0 108.89");
  Control(10508).SetInt(5);
  Command(10508, wxEVT_CHOICE);
  EXPECT_TRUE(Control(10509).IsEnabled()) << "the field takes the temperature";
  for (const char* text : {"95.04 100.0 108.89", "", "0"}) {
    Control(10509).ChangeString(text);
    Press(10509, WXK_RETURN);
  }
  EXPECT_EQ(library.Count(MsgIlluminant), 0);
  Control(10509).ChangeString(" 6500 ");
  Press(10509, WXK_RETURN);
  ASSERT_EQ(library.Count(MsgIlluminant), 1);
  EXPECT_EQ(library.Calls(MsgIlluminant)[0].text, "6500 Kelvin");
}

TEST_F(InkLimitFields, AnIdOutsideTheGroupsIsRefused) {
  OpenGroup(kGroups[1]);
  EXPECT_THROW(window->SyncInkLimits(10233), VoError);
  EXPECT_TRUE(Sent().empty());
}
