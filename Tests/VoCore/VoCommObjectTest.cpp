/*
 * Checks how VoCommObject keeps its registry of listeners and delivers broadcast messages to them.
 * Each Listener appends its tag and the message id to the shared `delivered` log, then runs an
 * optional action that changes the registry, nests a broadcast, releases an object or throws.
 * Delivered() turns the log into one string and empties it, so an expectation covers what happened
 * since the previous one. Slot counts are compared as absolute numbers, so they hold only while no
 * other object in the program is registered. The later tests connect broadcasts with the
 * application library.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "VoAppLibrary.h"
#include "VoCommObject.h"
#include "VoRect.h"

namespace {

std::vector<std::string> delivered;

// Records each message it handles; an optional action runs inside the handler.
class Listener : public VoCommObject {
public:
  Listener(const char* tag, VoCommId id = 0, bool registerIt = true) : VoCommObject(id, registerIt), tag(tag) {}
  // The entry is written before the action runs, so messages broadcast from inside the action
  // appear after it in the log. Nothing touches the object after the action, which may have
  // deleted it.
  void HandleMessage(const VoCommMessage& message) override {
    delivered.push_back(tag + std::to_string(message.GetId()));
    if (action) action(message);
  }
  std::string tag;
  std::function<void(const VoCommMessage&)> action;
};

// Takes every message, whatever its target.
class Everything : public Listener {
public:
  using Listener::Listener;
  // Skipping the target comparison makes the object see messages addressed to others, or to nobody
  // registered.
  bool IsForMe(const VoCommMessage&) const override { return true; }
};

// Reading empties the log, so calling it twice in a row gives an empty string the second time.
std::string Delivered() {
  std::string out;
  for (const std::string& s : delivered) out += (out.empty() ? "" : " ") + s;
  delivered.clear();
  return out;
}

class VoCommObjectTest : public ::testing::Test {
protected:
  void SetUp() override { delivered.clear(); }
  // Runs after the listeners local to a test are destroyed. A depth other than 0 would mean that a
  // broadcast ended without undoing its count, which would also disturb the tests after it.
  void TearDown() override {
    UnloadAppLibrary();
    EXPECT_EQ(VoCommObject::GetBroadcastDepth(), 0);
  }
};

}  // namespace

TEST_F(VoCommObjectTest, MessagesReachTheirAddressees) {
  Listener a("A");
  Listener b("B", 1005);
  Everything c("C", 7);
  Listener quiet("Q", 0, false);
  VoCommObject::Broadcast(VoCommMessage(1));
  EXPECT_EQ(Delivered(), "A1 B1 C1");
  // Target 1005 matches b alone, and c takes it because it accepts everything. The listener with
  // id 0 gets messages without a target but not this one.
  VoCommObject::Broadcast(VoCommMessage(2, 1005));
  EXPECT_EQ(Delivered(), "B2 C2");
  VoCommObject::Broadcast(VoCommMessage(3, 1006));
  EXPECT_EQ(Delivered(), "C3");
  EXPECT_FALSE(VoCommObject::IsRegistered(&quiet));
  VoCommObject::Register(&quiet);
  VoCommObject::Register(&quiet);
  VoCommObject::Broadcast(VoCommMessage(4));
  EXPECT_EQ(Delivered(), "A4 B4 C4 Q4") << "registering twice adds once";
}

TEST_F(VoCommObjectTest, UnregisteringDuringABroadcastLeavesAHole) {
  Listener a("A");
  Listener b("B");
  Listener c("C");
  // Were the slots closed up at this point, c would move into the position just handled and miss
  // message 1.
  b.action = [&](const VoCommMessage&) { VoCommObject::Unregister(&b); };
  VoCommObject::Broadcast(VoCommMessage(1));
  EXPECT_EQ(Delivered(), "A1 B1 C1");
  EXPECT_EQ(VoCommObject::GetRegistrySlotCount(), 3) << "the hole stays";

  // The new object takes slot 1, so it is served between a and c although it was registered last.
  Listener d("D");
  EXPECT_EQ(VoCommObject::GetRegistrySlotCount(), 3);
  VoCommObject::Broadcast(VoCommMessage(2));
  EXPECT_EQ(Delivered(), "A2 D2 C2") << "the new object filled the hole";
}

TEST_F(VoCommObjectTest, TheRegistryEmptiesOnlyOutsideABroadcast) {
  {
    Listener a("A");
    Listener b("B");
    a.action = [&](const VoCommMessage&) {
      VoCommObject::Unregister(&a);
      // b has not been served yet when it is unregistered, so the running broadcast finds its slot
      // empty and the log holds A1 alone.
      VoCommObject::Unregister(&b);
      EXPECT_EQ(VoCommObject::GetRegistrySlotCount(), 2) << "positions stay valid while it runs";
    };
    VoCommObject::Broadcast(VoCommMessage(1));
    EXPECT_EQ(Delivered(), "A1");
    // Both slots are holes by now. c fills one of them, so the count stays at 2 and does not
    // become 3.
    Listener c("C");
    EXPECT_EQ(VoCommObject::GetRegistrySlotCount(), 2);
  }
  EXPECT_EQ(VoCommObject::GetRegistrySlotCount(), 0) << "the last unregistration freed the slots";
}

TEST_F(VoCommObjectTest, ObjectsRegisteredDuringABroadcast) {
  Listener a("A");
  Listener hole("H");
  Listener b("B");
  // Leaves slot 1 empty, between a in slot 0 and b in slot 2.
  VoCommObject::Unregister(&hole);
  Listener* early = nullptr;
  Listener* late = nullptr;
  b.action = [&](const VoCommMessage& m) {
    // Without this guard message 2 would create two more listeners and lose the pointers to the
    // first pair.
    if (m.GetId() != 1) return;
    early = new Listener("E");  // fills the hole before the current position
    late = new Listener("L");   // appended after it
  };
  VoCommObject::Broadcast(VoCommMessage(1));
  // While b is served from slot 2, early goes into slot 1, which is already passed, and late into
  // slot 3, which is still to come. So late sees message 1 and early does not.
  EXPECT_EQ(Delivered(), "A1 B1 L1");
  VoCommObject::Broadcast(VoCommMessage(2));
  EXPECT_EQ(Delivered(), "A2 E2 B2 L2");
  // These release the creator's references, which deletes both objects and takes them out of the
  // registry.
  early->Release();
  late->Release();
  VoCommObject::Broadcast(VoCommMessage(3));
  EXPECT_EQ(Delivered(), "A3 B3");
}

TEST_F(VoCommObjectTest, AnObjectReleasedWhileHandlingLivesToTheEnd) {
  int32_t live = VoObject::GetLiveCount();
  Listener* owned = new Listener("O");
  Listener after("X");
  owned->action = [&](const VoCommMessage&) {
    owned->Release();  // the owner lets go
    // The broadcast holds a reference of its own during the call: 1 from the creator plus 1 makes
    // 2, and the release above leaves 1. The object therefore stays valid and registered until its
    // handler returns.
    EXPECT_EQ(owned->GetRefCount(), 1);
    EXPECT_TRUE(VoCommObject::IsRegistered(owned));
  };
  VoCommObject::Broadcast(VoCommMessage(5));
  EXPECT_EQ(Delivered(), "O5 X5");
  // The one object above the starting count is `after`. The owned one is gone.
  EXPECT_EQ(VoObject::GetLiveCount(), live + 1) << "deleted by the broadcast's release";
  VoCommObject::Broadcast(VoCommMessage(6));
  EXPECT_EQ(Delivered(), "X6");
}

TEST_F(VoCommObjectTest, AWindowDeletedInItsOwnHandlerIsNotReleasedAgain) {
  // Toolkit windows are deleted, not released; nested deliveries of the same message included.
  Listener* window = new Listener("W");
  Listener after("X");
  // Message 1 starts a nested broadcast of 2, in which the window deletes itself. The nested
  // broadcast goes on to X, then the outer one does, which gives W1 W2 X2 X1. Neither may release
  // the window again. After the nested call the action may read only its parameter m, as the
  // window and its captures are gone.
  window->action = [&](const VoCommMessage& m) {
    if (m.GetId() == 1) VoCommObject::Broadcast(VoCommMessage(2));
    if (m.GetId() == 2) delete window;
  };
  VoCommObject::Broadcast(VoCommMessage(1));
  EXPECT_EQ(Delivered(), "W1 W2 X2 X1");
  VoCommObject::Broadcast(VoCommMessage(3));
  EXPECT_EQ(Delivered(), "X3");
}

TEST_F(VoCommObjectTest, AThrowingHandlerEndsTheDeliveryCleanly) {
  Listener a("A");
  Listener bad("T");
  Listener c("C");
  bad.action = [](const VoCommMessage&) {
    EXPECT_EQ(VoCommObject::GetBroadcastDepth(), 1);
    VO_THROW(ErrGeneral);
  };
  try {
    VoCommObject::Broadcast(VoCommMessage(1));
    ADD_FAILURE() << "the error goes on to the caller";
  } catch (const VoError& e) {
    EXPECT_EQ(e.code, ErrGeneral);
  }
  // c is missing because the exception ends the loop before its slot is reached.
  EXPECT_EQ(Delivered(), "A1 T1");
  EXPECT_EQ(VoCommObject::GetBroadcastDepth(), 0);
  // The reference taken for the delivery must be given back on the way out of the exception too. A
  // count of 2 would keep the object from being deleted by its owner's release.
  EXPECT_EQ(bad.GetRefCount(), 1);
  EXPECT_EQ(a.GetRefCount(), 1);
}

TEST_F(VoCommObjectTest, NestedBroadcastsCountTheirDepth) {
  Listener a("A");
  int32_t innerDepth = -1;
  a.action = [&](const VoCommMessage& m) {
    // Broadcast delivers before it returns, so message 2 is handled at depth 2 while message 1 is
    // still being handled.
    if (m.GetId() == 1) VoCommObject::Broadcast(VoCommMessage(2));
    if (m.GetId() == 2) innerDepth = VoCommObject::GetBroadcastDepth();
  };
  EXPECT_EQ(VoCommObject::GetBroadcastDepth(), 0);
  VoCommObject::Broadcast(VoCommMessage(1));
  EXPECT_EQ(innerDepth, 2);
  EXPECT_EQ(Delivered(), "A1 A2");
}

// An owner that routes a message on to a registered member: the member handles it once per
// broadcast whether the owner comes before or after it, and a nested broadcast of the same
// message inside the handler is a delivery of its own.
TEST_F(VoCommObjectTest, ARoutedMemberHandlesEachBroadcastOnce) {
  for (bool ownerFirst : {true, false}) {
    SCOPED_TRACE(ownerFirst ? "owner registered first" : "member registered first");
    // Slots follow the order of declaration. The two references below swap the roles, so both
    // orders are tested with the same code.
    Listener first("F");
    Listener second("S");
    Listener& owner = ownerFirst ? first : second;
    Listener& member = ownerFirst ? second : first;
    // The member is reached twice in each broadcast, once through its own slot and once through
    // the owner. HandleOnce has to drop whichever comes second.
    owner.action = [&](const VoCommMessage& m) { member.HandleOnce(m); };
    member.action = [&](const VoCommMessage& m) {
      if (m.GetId() == 1) VoCommObject::Broadcast(VoCommMessage(2));
    };
    VoCommObject::Broadcast(VoCommMessage(1));
    // Member handles 1 once and 2 once, whichever of owner and member forwarded it.
    std::string got = Delivered();
    // One entry from the owner and one from the member. A third would mean that the member handled
    // the message twice.
    EXPECT_EQ(std::count(got.begin(), got.end(), '1'), 2) << got;
    EXPECT_EQ(std::count(got.begin(), got.end(), '2'), 2) << got;
    // Outside a broadcast a direct call always handles.
    EXPECT_TRUE(member.HandleOnce(VoCommMessage(3)));
    EXPECT_TRUE(member.HandleOnce(VoCommMessage(3)));
    // Empties the log, or the entries for message 3 would be carried into the second pass.
    Delivered();
  }
}

TEST_F(VoCommObjectTest, TheLastReleaseUnregisters) {
  Listener* a = new Listener("A", 3);
  EXPECT_TRUE(VoCommObject::IsRegistered(a));
  a->AddRef();
  a->Release();
  EXPECT_TRUE(VoCommObject::IsRegistered(a));
  a->Release();
  // The pointer is invalid after the last release, so a broadcast without a target is used to show
  // that nobody is left to receive it.
  VoCommObject::Broadcast(VoCommMessage(1));
  EXPECT_EQ(Delivered(), "");
}

TEST_F(VoCommObjectTest, AssignCommIdFillsTheNamesBucket) {
  const VoString name("VoCommObjectTest/Bucket");
  // A name's hash picks one of 100 buckets of 1000 ids. A hash of 1342, for example, gives bucket
  // 42 and the ids 43000 to 43999.
  const VoCommId bucket = name.Hash() % 100;
  Listener a("A", 0, false);
  Listener b("B", 0, false);
  VoCommId first = VoCommObject::AssignCommId(&a, name);
  EXPECT_EQ(first, 1000 * (bucket + 1));
  EXPECT_EQ(a.GetCommId(), first);
  EXPECT_EQ(VoCommObject::AssignCommId(&b, name), first + 1);
  // Each call takes a fresh id, even for an object that already has one. With the two calls above,
  // this uses up the ids to first + 999. The next number would belong to the following bucket.
  for (int i = 2; i < 1000; ++i) EXPECT_EQ(VoCommObject::AssignCommId(&b, name), first + i);
  EXPECT_EQ(VoCommObject::AssignCommId(&b, name), reinterpret_cast<VoCommId>(&b))
      << "a full bucket gives the object's address";
  EXPECT_EQ(VoCommObject::AssignCommId(&a, VoString("")), 1000) << "the empty name lies in bucket 0";
}

namespace {

struct LibraryCall {
  int32_t id;
  int64_t value;
  std::string text;
  int64_t param;
  VoCommId target;
};
std::vector<LibraryCall> libraryCalls;

int32_t FakeCallApp(int32_t id, int64_t value, const char* text, int64_t param, VoCommId target) {
  libraryCalls.push_back({id, value, text, param, target});
  return 17;
}

// What the program's receiver does: one message, broadcast.
int32_t BroadcastReceiver(int32_t id, int64_t value, const char* text, int64_t param, VoCommId target) {
  // The two sides order their fields differently: the library passes id, value, text, param,
  // target, while the message takes id, target, param, text, value. The fields value and param are
  // both 64-bit integers, so the compiler would not notice a swap.
  VoCommObject::Broadcast(VoCommMessage(id, target, param, text, value));
  return 0;
}

}  // namespace

TEST_F(VoCommObjectTest, SendingMapsTheFieldsToTheLibraryOrder) {
  Listener a("A");
  EXPECT_EQ(a.SendToApp(VoCommMessage(4230, 0, 7, "x", 2)), 0) << "no library bound";

  libraryCalls.clear();
  VoAppLibraryEntries entries;
  entries.callApp = FakeCallApp;
  entries.callUI = BroadcastReceiver;
  BindAppLibraryEntries(entries);
  // The message holds target 0, param 7 and value 2, so the library must see value 2 and param 7.
  // The 17 is FakeCallApp's answer, passed back unchanged.
  EXPECT_EQ(a.SendToApp(VoCommMessage(4230, 0, 7, "x", 2)), 17);
  ASSERT_EQ(libraryCalls.size(), 1u);
  const LibraryCall& call = libraryCalls[0];
  EXPECT_EQ(call.id, 4230);
  EXPECT_EQ(call.value, 2);
  EXPECT_EQ(call.text, "x");
  EXPECT_EQ(call.param, 7);
  EXPECT_EQ(call.target, 0);

  Listener b("B", 55);
  // The param is 2^32 + 5: the 64-bit getter returns it whole, and GetParam keeps the lower 32
  // bits, which are 5.
  a.action = [](const VoCommMessage& m) {
    EXPECT_EQ(m.GetParam64(), 0x100000005LL);
    EXPECT_EQ(m.GetParam(), 5);
    EXPECT_EQ(m.GetValue64(), -3);
    EXPECT_EQ(m.GetText(), "t");
  };
  a.SendToUI(VoCommMessage(9, 55, 0x100000005LL, "t", -3));
  EXPECT_EQ(Delivered(), "B9") << "a is not addressed";
  // The first message went to b alone, so the checks inside a's action run for this one, which has
  // no target.
  a.SendToUI(VoCommMessage(9, 0, 0x100000005LL, "t", -3));
  EXPECT_EQ(Delivered(), "A9 B9");
}

TEST(VoRect, WidthAndHeight) {
  VoRect r(10, 20, 110, 70);
  EXPECT_EQ(r.GetWidth(), 100);
  EXPECT_EQ(r.GetHeight(), 50);
  EXPECT_EQ(VoRect().GetWidth(), 0);
  // The true width is 2^32 - 1, which does not fit in 32 bits and wraps to -1.
  EXPECT_EQ(VoRect(INT32_MIN, 0, INT32_MAX, 0).GetWidth(), -1) << "wraps instead of overflowing";
}
