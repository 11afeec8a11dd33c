/*
 * Checks the base of the object classes: casts by class name, reference counting, and the VoRef
 * holder that counts for its owner. An object starts with one reference, which belongs to its
 * creator, and the release that brings the count to 0 deletes it. VoTestThing reports its
 * destruction through a flag outside the object, since the object itself can no longer be asked.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "VoObject.h"

namespace {

class VoTestThing : public VoObject {
public:
  // Names the class and its base, the chain that Cast walks upwards when it compares names.
  VO_DECLARE_CLASS(VoTestThing, VoObject)
  explicit VoTestThing(bool* deleted = nullptr) : deleted(deleted) {}
  ~VoTestThing() override {
    if (deleted) *deleted = true;
  }
  bool* deleted;
};

}  // namespace

TEST(VoObject, CastsByClassNameUpTheBases) {
  VoTestThing thing;
  VoCastBase* base = &thing;
  EXPECT_EQ(base->Cast("VoTestThing"), base);
  EXPECT_EQ(base->Cast("VoObject"), base);
  EXPECT_EQ(base->Cast("VoCastBase"), base);
  EXPECT_EQ(base->Cast("VoCommObject"), nullptr);
  EXPECT_EQ(base->Cast("voobject"), nullptr) << "names compare exactly";
  EXPECT_EQ(base->Cast(nullptr), nullptr);
  EXPECT_STREQ(base->ClassName(), "VoTestThing");
  EXPECT_EQ(VoCast<VoTestThing>(base), &thing);
  EXPECT_EQ(VoCast<VoTestThing>(nullptr), nullptr);

  VoObject plain;
  // An object of the base class does not carry the derived name, so the cast gives null and not a
  // wrong pointer.
  EXPECT_EQ(VoCast<VoTestThing>(&plain), nullptr);
  EXPECT_EQ(VoCast<VoObject>(&plain), &plain);
}

TEST(VoObject, TheLastReleaseDeletes) {
  bool deleted = false;
  int32_t live = VoObject::GetLiveCount();
  VoTestThing* thing = new VoTestThing(&deleted);
  EXPECT_EQ(VoObject::GetLiveCount(), live + 1);
  EXPECT_EQ(thing->GetRefCount(), 1);
  EXPECT_EQ(thing->AddRef(), 2);
  EXPECT_EQ(thing->Release(), 1);
  EXPECT_FALSE(deleted);
  EXPECT_EQ(thing->Release(), 0);
  EXPECT_TRUE(deleted);
  EXPECT_EQ(VoObject::GetLiveCount(), live);
}

TEST(VoObject, CopiesTakeTheNameButNotTheCount) {
  VoTestThing thing;
  thing.SetName("Swatch");
  // The count is now 3, yet the copy starts at 1, since nobody holds a reference to it so far.
  thing.AddRef();
  thing.AddRef();
  VoTestThing copy(thing);
  EXPECT_EQ(copy.GetRefCount(), 1);
  EXPECT_EQ(copy.GetName(), "Swatch");

  VoTestThing other;
  other.AddRef();
  other = thing;
  EXPECT_EQ(other.GetRefCount(), 2) << "assignment leaves the count alone";
  EXPECT_EQ(other.GetName(), "Swatch");
  // Balances the AddRef calls above. These objects are local variables, so one release too many
  // would reach 0 and delete something that was never allocated with new.
  thing.Release();
  thing.Release();
  other.Release();
}

TEST(VoObject, VoRefCountsItsHolders) {
  bool deleted = false;
  VoTestThing* thing = new VoTestThing(&deleted);
  {
    // Building a VoRef from a plain pointer adds a reference to the creator's: 1 becomes 2. After
    // the creator's release a holds the last one, and b makes it 2 again.
    VoRef<VoTestThing> a(thing);
    EXPECT_EQ(thing->GetRefCount(), 2);
    thing->Release();  // the creator lets go; the reference keeps it
    VoRef<VoTestThing> b(a);
    EXPECT_EQ(thing->GetRefCount(), 2);
    b = a;
    VoRef<VoTestThing>& same = b;
    // Releasing the old object before adding the new reference could delete it here, where both
    // are the same.
    b = same;
    EXPECT_EQ(thing->GetRefCount(), 2) << "self-assignment keeps the count";
    b = nullptr;
    EXPECT_EQ(thing->GetRefCount(), 1);
    EXPECT_EQ(a->GetName(), "");
    EXPECT_FALSE(deleted);
  }
  EXPECT_TRUE(deleted);

  VoRef<VoTestThing> empty;
  EXPECT_FALSE(empty);
  try {
    // Using an empty reference raises ErrNullPointer, so no null pointer is followed.
    empty->GetName();
    ADD_FAILURE() << "no error";
  } catch (const VoError& e) {
    EXPECT_EQ(e.code, ErrNullPointer);
  }

  deleted = false;
  VoRef<VoTestThing> owner;
  // Attach takes over the creator's reference without adding one, so the count is 1 and no
  // separate Release is due.
  owner.Attach(new VoTestThing(&deleted));
  EXPECT_EQ(owner->GetRefCount(), 1);
  owner = VoRef<VoTestThing>();
  EXPECT_TRUE(deleted);
}

TEST(VoObject, CountsStayExactAcrossThreads) {
  bool deleted = false;
  VoTestThing* thing = new VoTestThing(&deleted);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([thing] {
      for (int i = 0; i < 20000; ++i) {
        // The creator's reference keeps the count above 0 throughout. After 80000 balanced pairs
        // it must be 1 again, and a single lost update would show.
        thing->AddRef();
        thing->Release();
      }
    });
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(thing->GetRefCount(), 1);
  EXPECT_FALSE(deleted);
  thing->Release();
  EXPECT_TRUE(deleted);
}
