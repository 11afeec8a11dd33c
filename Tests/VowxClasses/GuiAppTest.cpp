/*
 * Checks the application object and its traffic with the library in both directions. Messages
 * posted to the application wait in a queue until a timer tick sends them, or a single idle
 * message if none wait; Send on the fake library goes the other way and lets the application
 * handle a request. The rest covers modifier keys, the busy cursor, translated replies and errors
 * thrown in event handlers. The application object is shared by all tests, so queued messages, the
 * timer and the language instance must not be left over for the next one.
 */
#include <wx/uiaction.h>

#include <stdexcept>

#include "VoError.h"
#include "VoFakeLibrary.h"
#include "VoLanguage.h"
#include "VoGuiTest.h"
#include "VoSystem.h"
#include "VowxApp.h"
#include "VowxMessageIds.h"
#include "VowxUIHelpers.h"
#include "VowxUIReceiver.h"

namespace {

class Tick : public ::testing::Test {
protected:
  // Calls the handler directly with an event of the application's own timer, so a test decides
  // when a tick happens and need not wait for the clock.
  void TickNow() {
    wxTimerEvent event(app->GetTickTimer());
    app->OnTick(event);
  }
  VoCommMessage Message(int id, intptr_t target, int64_t param, const char* text, int64_t value) {
    return VoCommMessage(id, VoTarget(target), param, VoString(text), value);
  }

  // A new library for each test starts with an empty call record, while the application behind the
  // pointer stays the same.
  VoFakeLibrary library;
  VowxApp* app = VowxApp::Instance();
};

// Records what reaches it through the broadcast.
class Listener : public VoCommObject {
public:
  explicit Listener(VoCommId id = VoCommId()) : VoCommObject(id, true) {}
  ~Listener() override { Unregister(this); }
  void HandleMessage(const VoCommMessage& message) override {
    seen.push_back(message);
    if (action) action(message);
  }
  std::vector<VoCommMessage> seen;
  std::function<void(const VoCommMessage&)> action;
};

}  // namespace

TEST_F(Tick, EmptyQueueSendsOneIdleMessage) {
  TickNow();
  ASSERT_EQ(library.calls.size(), 1u);
  const VoFakeCall& idle = library.calls[0];
  EXPECT_EQ(idle.id, MsgIdleTick);
  EXPECT_EQ(idle.target, VoCommId());
  EXPECT_EQ(idle.param, 0);
  EXPECT_EQ(idle.value, 0);
  EXPECT_EQ(idle.text, "");
}

TEST_F(Tick, SendsPostedMessagesInOrderAndNoIdle) {
  app->PostMessage(Message(4001, 17, 1, "/tmp/a.tif", 5));
  app->PostMessage(Message(4002, 0, -2, "", 0));
  // 0x100000000 is 2 to the power of 32: cut to 32 bits it would arrive as 0, so this shows that
  // the value keeps its full width.
  app->PostMessage(Message(4001, 18, 3, "/tmp/b c.icc", 0x100000000LL));
  EXPECT_TRUE(library.calls.empty()) << "posting sends nothing at once";

  TickNow();
  ASSERT_EQ(library.calls.size(), 3u);
  EXPECT_EQ(library.calls[0].id, 4001);
  EXPECT_EQ(library.calls[0].target, VoTarget(17));
  EXPECT_EQ(library.calls[0].param, 1);
  EXPECT_EQ(library.calls[0].value, 5);
  EXPECT_EQ(library.calls[0].text, "/tmp/a.tif");
  EXPECT_EQ(library.calls[1].id, 4002);
  EXPECT_EQ(library.calls[1].param, -2);
  EXPECT_EQ(library.calls[2].text, "/tmp/b c.icc");
  EXPECT_EQ(library.calls[2].value, 0x100000000LL);
  EXPECT_EQ(app->GetPostQueueCount(), 0);

  // The queue was emptied by the tick before, so this one falls back to the idle message.
  library.Clear();
  TickNow();
  ASSERT_EQ(library.calls.size(), 1u);
  EXPECT_EQ(library.calls[0].id, MsgIdleTick);
}

TEST_F(Tick, MessagePostedDuringASendGoesOutWithTheNextTick) {
  // Posts from inside the send, while the tick is still at work. The new message must wait, or a
  // library that answers each message with another post could keep one tick busy without end.
  library.onCall = [this](const VoFakeCall& call) {
    if (call.id == 4001) app->PostMessage(Message(4009, 0, 0, "late", 0));
  };
  app->PostMessage(Message(4001, 0, 0, "", 0));
  TickNow();
  ASSERT_EQ(library.calls.size(), 1u);
  EXPECT_EQ(library.calls[0].id, 4001);

  TickNow();
  ASSERT_EQ(library.calls.size(), 2u);
  EXPECT_EQ(library.calls[1].id, 4009);
  // Each of the two ticks had a message to send, so neither was idle.
  EXPECT_EQ(library.Count(MsgIdleTick), 0);
}

TEST_F(Tick, FailingSendLosesOnlyItsOwnMessage) {
  // Three dropped files; the library fails on the second one.
  library.onCall = [](const VoFakeCall& call) {
    // The second message fails with the program's own error type and the third with a foreign one;
    // the tick has to catch both, one message at a time, to reach the fourth.
    if (call.text == "/drop/2") VO_THROW_MSG(ErrFileNotOpen, "cannot open");
    if (call.text == "/drop/3") throw std::runtime_error("not ours");
  };
  for (const char* path : {"/drop/1", "/drop/2", "/drop/3", "/drop/4"})
    app->PostMessage(Message(4963, 5, 0, path, 0));

  EXPECT_NO_THROW(TickNow());
  ASSERT_EQ(library.calls.size(), 4u) << "every taken message was tried";
  EXPECT_EQ(library.calls[3].text, "/drop/4");
  EXPECT_EQ(app->GetPostQueueCount(), 0);

  // The queue is empty by now, so the next tick sends the idle message and that call throws.
  library.onCall = [](const VoFakeCall&) { VO_THROW(ErrGeneral); };
  EXPECT_NO_THROW(TickNow()) << "a failing idle send does not leave the tick either";
}

TEST_F(Tick, DroppedWhileARequestIsShownOrAYieldRuns) {
  app->PostMessage(Message(4001, 0, 0, "", 0));
  // Starts at a value the test cannot reach, so the 0 expected later also proves that the callback
  // ran.
  size_t sentWhileOpen = 99;
  bool flagWhileOpen = false;
  // The callback runs while the message box is open and ticks by hand. That tick must send nothing
  // and leave the posted message in the queue.
  wxTEST_DIALOG(library.Send(MsgInfo, VoCommId(), 0, "Busy"),
                VoExpectMessageBox(wxID_OK, nullptr, [&] {
                  flagWhileOpen = VowxApp::IsRequestActive();
                  TickNow();
                  sentWhileOpen = library.calls.size();
                }));
  EXPECT_TRUE(flagWhileOpen);
  EXPECT_EQ(sentWhileOpen, 0u);
  EXPECT_FALSE(VowxApp::IsRequestActive());

  size_t sentInYield = 99;
  // CallAfter puts the tick into the event queue, so it runs inside the yield below and not here.
  wxTheApp->CallAfter([&] {
    TickNow();
    sentInYield = library.calls.size();
  });
  GuardedYield();
  EXPECT_EQ(sentInYield, 0u);

  // Both dropped ticks left message 4001 waiting, so this tick sends it and no idle message.
  TickNow();
  ASSERT_EQ(library.calls.size(), 1u) << "the first tick afterwards sends normally";
  EXPECT_EQ(library.calls[0].id, 4001);
}

TEST_F(Tick, SendIdleTicksOnTheNextTurnOfTheLoop) {
  // The command only schedules a tick. It runs once the event loop gets its turn, after the
  // library's call has returned.
  library.Send(MsgTextCommand, VoCommId(), 0, "SendIdle");
  EXPECT_EQ(library.Count(MsgIdleTick), 0) << "not before the handler returns";
  VoPumpEvents();
  EXPECT_EQ(library.Count(MsgIdleTick), 1);
}

TEST_F(Tick, TimerStartsWithOnInitAndStopsWithOnExit) {
  ASSERT_TRUE(app->VowxApp::OnInit());
  // The qualified call above runs VowxApp's own OnInit even if the running object belongs to a
  // derived class; OnExit below is called the same way.
  wxTimer& timer = app->GetTickTimer();
  EXPECT_TRUE(timer.IsRunning());
  EXPECT_EQ(timer.GetInterval(), VowxApp::kTickMilliseconds);
  EXPECT_FALSE(timer.IsOneShot());
  // A bound only for a timer that never fires: a loaded machine may take seconds for a tick.
  wxStopWatch watch;
  while (library.Count(MsgIdleTick) == 0 && watch.Time() < 60000) {
    wxMilliSleep(20);
    VoPumpEvents();
  }
  EXPECT_GE(library.Count(MsgIdleTick), 1) << "the timer reaches OnTick";
  // Stopping the timer also keeps later tests free of ticks they did not ask for.
  app->VowxApp::OnExit();
  EXPECT_FALSE(timer.IsRunning());
}

// The application reads held modifier keys from the keyboard, pressed on the test's own display.
TEST(AppKeyState, HeldModifiersComeFromTheKeyboard) {
  // Holds a key down for the length of a scope; the destructor releases it, as a key left down
  // would show up in later checks. Events are pumped after each change so that the program takes
  // notice of it.
  struct Press {
    explicit Press(int key) : key(key) {
      simulator.KeyDown(key);
      VoPumpEvents();
    }
    ~Press() {
      simulator.KeyUp(key);
      VoPumpEvents();
    }
    wxUIActionSimulator simulator;
    int key;
  };
  VoLanguage language;
  // The text names German as the language, which is index 1 in the checks below; English is index
  // 0.
  language.AddStringDB("_DBInfo =\n{\n\tLanguage = German\n}\n", true);

  EXPECT_FALSE(IsKeyDown(kKeyLeftShift));
  // Each flag starts as the opposite of what is expected, so a read that did not happen would
  // fail.
  bool shift = false, shiftAndAlt = true, ctrl = true;
  {
    Press held(WXK_SHIFT);
    shift = IsKeyDown(kKeyLeftShift);
    // With two keys given, both must be down; Shift alone is not enough.
    shiftAndAlt = IsKeyDown(kKeyLeftShift, kKeyAlt);
    ctrl = IsKeyDown(kKeyCtrl);
    // Must run inside the scope, because the held Shift matters at the moment of the choice. The
    // same call after the release picks German.
    language.SelectLanguage();
  }
  EXPECT_TRUE(shift);
  EXPECT_FALSE(shiftAndAlt);
  EXPECT_FALSE(ctrl);
  EXPECT_EQ(language.GetLanguageIndex(), 0) << "Shift at the choice forces English";
  EXPECT_FALSE(IsKeyDown(kKeyLeftShift)) << "released";
  language.SelectLanguage();
  EXPECT_EQ(language.GetLanguageIndex(), 1);

  for (const auto& [key, code] : {std::pair{WXK_ALT, kKeyAlt}, {WXK_CONTROL, kKeyCtrl}}) {
    bool down = false;
    {
      Press held(key);
      down = IsKeyDown(code);
    }
    EXPECT_TRUE(down) << code;
    EXPECT_FALSE(IsKeyDown(code)) << code;
  }
}

TEST(AppBusyCursor, OnlyTheOutermostPairSwitchesTheCursor) {
  VoFakeLibrary library;
  // The steps share one running count, so their order matters. An end without a begin stays at 0,
  // the cursor is busy from 1 upwards, and commands are matched by exact case: "beginBusyCursor"
  // leaves the count at 1.
  struct Step {
    const char* command;
    int count;
    bool busy;
  } steps[] = {
      {"EndBusyCursor", 0, false},   {"BeginBusyCursor", 1, true}, {"BeginBusyCursor", 2, true},
      {"EndBusyCursor", 1, true},    {"beginBusyCursor", 1, true}, {"EndBusyCursor", 0, false},
      {"EndBusyCursor", 0, false},   {"BEGINBUSYCURSOR", 0, false},
  };
  for (const Step& step : steps) {
    library.Send(MsgTextCommand, VoCommId(), 0, step.command);
    EXPECT_EQ(VowxApp::GetBusyCursorCount(), step.count) << step.command;
    EXPECT_EQ(wxIsBusy(), step.busy) << step.command;
  }
}

TEST(AppMessages, TranslateRepliesWithTheTextOfTheKey) {
  VoFakeLibrary library;
  VoLanguage::Instance()->AddStringDB("OK =\n{\n\teng = Okay\n\tger = Gut\n}\n", true);
  VoLanguage::Instance()->ChooseLanguage("eng");
  for (const char* key : {"OK", "NoLanguageFileHasThisKey"})
    library.Send(MsgTranslate, 0, 3, key, 4);
  // Drops the language instance with the texts added above, so that later tests do not find them.
  VoLanguage::DeleteInstance();

  const auto replies = library.Calls(MsgTranslate);
  ASSERT_EQ(replies.size(), 2u);
  EXPECT_EQ(replies[0].text, "Okay");
  EXPECT_EQ(replies[1].text, "NoLanguageFileHasThisKey") << "the key is its own default";
  // The requests carried 3 and 4 as param and value; the replies do not echo them but have zeros
  // there.
  for (const VoFakeCall& reply : replies) {
    EXPECT_EQ(reply.target, 0);
    EXPECT_EQ(reply.param, 0);
    EXPECT_EQ(reply.value, 0);
  }
}

TEST(AppMessages, CloseLeavesTheMainLoop) {
  VoFakeLibrary library;
  // Compared with the count before, since earlier tests may have raised it already.
  const int before = VoExitMainLoopRequests();
  library.Send(MsgClose);
  EXPECT_EQ(VoExitMainLoopRequests(), before + 1);
}

TEST(AppMessages, RequestWithATargetIsLeftToItsWindow) {
  VoFakeLibrary library;
  // No dialog may appear: wxTEST_DIALOG fails on any unexpected one.
  VO_EXPECT_NO_DIALOG(library.Send(MsgInfo, VoTarget(4711), 0, "for a window"));
  // The same message with an empty id belongs to no window, so the application shows the box
  // itself.
  VoSeenMessageBox seen;
  wxTEST_DIALOG(library.Send(MsgInfo, VoCommId(), 0, "for nobody"),
                VoExpectMessageBox(wxID_OK, &seen));
  EXPECT_EQ(seen.shown, 1);
  EXPECT_EQ(seen.message, "for nobody");
}

TEST(AppInstance, IsTheApplicationObjectAndOwnsTheSettings) {
  VowxApp* app = VowxApp::Instance();
  EXPECT_EQ(app, wxTheApp);
  ASSERT_NE(app->GetDataBase(), nullptr);
  // A second call returns the same object, so the settings are not created anew each time.
  EXPECT_EQ(app->GetDataBase(), app->GetDataBase());
  app->SetLanguageEncoding();
  EXPECT_EQ(VoLanguage::Instance()->GetTextEncoding(), VoLanguage::EncodingUTF8);
  VoLanguage::DeleteInstance();
}

TEST(AppExceptionHook, AVoErrorInAnEventHandlerDoesNotEndTheProgram) {
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "hook");
  wxButton* button = new wxButton(frame, wxID_ANY, "throw");
  int after = 0;
  button->Bind(wxEVT_BUTTON, [](wxCommandEvent&) { VO_THROW_MSG(ErrNoData, "from a handler"); });
  frame->Bind(wxEVT_MENU, [&](wxCommandEvent&) { ++after; });

  wxCommandEvent click(wxEVT_BUTTON, button->GetId());
  click.SetEventObject(button);
  // The error must be caught inside the event handling, not by the caller. It is still recorded,
  // so GetLast can tell its code.
  EXPECT_NO_THROW(button->GetEventHandler()->ProcessEvent(click));
  EXPECT_EQ(VoError::GetLast().code, ErrNoData);

  // Queued events go through the same hook.
  button->GetEventHandler()->QueueEvent(click.Clone());
  // QueueEvent takes ownership of the clone, and the handler throws only when the loop delivers
  // it.
  EXPECT_NO_THROW(VoPumpEvents());

  wxCommandEvent menu(wxEVT_MENU, wxID_ANY);
  // A different event after two errors shows that the handlers still work; it counts once because
  // it is processed once.
  frame->GetEventHandler()->ProcessEvent(menu);
  EXPECT_EQ(after, 1) << "events keep being handled";
  frame->Destroy();
}
