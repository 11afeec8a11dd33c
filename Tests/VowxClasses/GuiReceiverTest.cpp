/*
 * Checks the entry point through which the library reaches the UI: a call becomes a message that
 * is broadcast to the registered objects. Listeners keep what they receive, and one of them can be
 * made to throw, to show that the caller still gets 0 and later messages still arrive. The second
 * test goes through the fake library and checks delivery by comm id and the silence after
 * shut-down.
 */
#include <functional>
#include <vector>

#include "VoError.h"
#include "VoFakeLibrary.h"
#include "VoGuiTest.h"
#include "VowxUIReceiver.h"

namespace {

// Records what reaches it through the broadcast.
class Listener : public VoCommObject {
public:
  explicit Listener(VoCommId id = 0) : VoCommObject(id, true) {}
  // Listeners live on the stack, so they have to leave the broadcast before they are gone.
  ~Listener() override { Unregister(this); }
  void HandleMessage(const VoCommMessage& message) override {
    // Stored before the action runs, so a message whose action throws is recorded too.
    seen.push_back(message);
    if (action) action(message);
  }
  std::vector<VoCommMessage> seen;
  std::function<void(const VoCommMessage&)> action;
};

}  // namespace

TEST(UIReceiver, BroadcastsEveryCallAndSwallowsWhatHandlersThrow) {
  Listener first, failing, last;
  failing.action = [](const VoCommMessage& m) {
    if (m.GetId() == 4444) VO_THROW(ErrIndex);
  };
  EXPECT_EQ(UIReceiver(4443, 9, nullptr, 8, VoCommId()), 0);
  ASSERT_EQ(first.seen.size(), 1u);
  EXPECT_TRUE(first.seen[0].GetText().IsEmpty()) << "a null text arrives empty";
  EXPECT_EQ(first.seen[0].GetParam64(), 8);
  EXPECT_EQ(first.seen[0].GetValue64(), 9);

  EXPECT_EQ(UIReceiver(4444, 0, "boom", 0, VoCommId()), 0);
  EXPECT_EQ(first.seen.size(), 2u);
  // The depth has to return to 0 even though a handler threw in the middle of the broadcast.
  EXPECT_EQ(VoCommObject::GetBroadcastDepth(), 0);

  // The UI keeps running: the next message is delivered to everybody again.
  EXPECT_EQ(UIReceiver(4445, 0, "after", 0, VoCommId()), 0);
  EXPECT_EQ(last.seen.back().GetId(), 4445);
}

TEST(UIReceiver, IsWhatTheLibraryReachesAndIsClearedAtShutDown) {
  Listener listener(4711);
  {
    // The library's lifetime is the time in which the receiver is set: its destruction at the
    // closing brace clears it.
    VoFakeLibrary library;
    EXPECT_EQ(library.Send(4230, 4711, 7, "x", 2), 0);
    ASSERT_EQ(listener.seen.size(), 1u);
    EXPECT_EQ(listener.seen[0].GetId(), 4230);
    EXPECT_EQ(listener.seen[0].GetParam(), 7);
    EXPECT_EQ(listener.seen[0].GetValue(), 2);
    EXPECT_STREQ(listener.seen[0].GetTextPtr(), "x");
    library.Send(4231, 4712);
    EXPECT_EQ(listener.seen.size(), 1u) << "addressed to another comm id";
  }
  // After the receiver is cleared the library's calls reach nobody.
  EXPECT_EQ(CallUIReceiver(4232, 0, "late", 0, 0), 0);
  EXPECT_EQ(listener.seen.size(), 1u);
}
