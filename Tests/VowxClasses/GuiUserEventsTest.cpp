// A control's event while a library message is handled: the handler's own change of the control
// is dropped; the user's event that a yield of the handling hands out is handled once the program
// is free, exactly once.
#include <wx/choice.h>

#include <functional>
#include <utility>
#include <vector>

#include "VoCommObject.h"
#include "VoGuiTest.h"
#include "VowxUIHelpers.h"
#include "VowxUserEvents.h"

namespace {

// Handles what the library sends to everybody.
class Listener : public VoCommObject {
public:
  Listener() : VoCommObject(0, true) {}
  ~Listener() override { Unregister(this); }
  void HandleMessage(const VoCommMessage&) override {
    if (action) action();
  }
  std::function<void()> action;
};

// A window whose choice handler reports to the library: what it handled, and how deep inside
// library messages it was then.
class Host : public wxFrame {
public:
  Host() : wxFrame(nullptr, wxID_ANY, "user events") {
    choice = new wxChoice(this, 4711);
    Bind(wxEVT_CHOICE, &Host::OnChoice, this);
  }
  void OnChoice(wxCommandEvent& event) {
    if (!ActNowOrWhenFree(this, this, &Host::OnChoice, event)) return;
    handled.emplace_back(event.GetInt(), VoCommObject::GetBroadcastDepth());
  }
  wxCommandEvent Event(int item) const {
    wxCommandEvent event(wxEVT_CHOICE, 4711);
    event.SetEventObject(choice);
    event.SetInt(item);
    return event;
  }
  wxChoice* choice = nullptr;
  std::vector<std::pair<int, int>> handled;  // item, broadcast depth
};

using Handled = std::vector<std::pair<int, int>>;

class UserEvents : public testing::Test {
protected:
  void SetUp() override { host = new Host; }
  void TearDown() override {
    host->Destroy();
    VoPumpEvents();
  }
  Host* host = nullptr;
  Listener library;
};

}  // namespace

TEST_F(UserEvents, AChangeOfTheHandlersOwnIsDroppedAndTheUsersWaitsUntilTheProgramIsFree) {
  library.action = [&] {
    wxCommandEvent own = host->Event(7);
    host->choice->GetEventHandler()->ProcessEvent(own);
    // The library lets the program repaint while it works: the user's choice comes in then.
    GuardedYield();
    EXPECT_TRUE(host->handled.empty()) << "inside the library's message";
    EXPECT_TRUE(IsProgramBusy());
    EXPECT_TRUE(IsLibraryChange());
  };
  host->choice->GetEventHandler()->QueueEvent(host->Event(3).Clone());
  VoCommObject::Broadcast(VoCommMessage(4230));
  EXPECT_TRUE(host->handled.empty());
  VoPumpEvents();
  EXPECT_EQ(host->handled, (Handled{{3, 0}}));
  VoPumpEvents();
  EXPECT_EQ(host->handled, (Handled{{3, 0}})) << "once";

  // Without a library message the event is handled at once.
  library.action = nullptr;
  wxCommandEvent now = host->Event(5);
  host->choice->GetEventHandler()->ProcessEvent(now);
  EXPECT_EQ(host->handled, (Handled{{3, 0}, {5, 0}}));
}

TEST_F(UserEvents, AGestureWhoseWindowIsGoneByThenIsDropped) {
  bool ran = false;
  // Coming from a yield inside the library's message, the gesture waits.
  library.action = [&] {
    wxTheApp->CallAfter([&] { EXPECT_FALSE(ActNowOrWhenFree(host, [&] { ran = true; })); });
    GuardedYield();
  };
  VoCommObject::Broadcast(VoCommMessage(4230));
  EXPECT_FALSE(ran);
  host->Destroy();
  VoPumpEvents();
  host = new Host;
  VoPumpEvents();
  EXPECT_FALSE(ran) << "its window was gone";
}
