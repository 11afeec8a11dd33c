#include "VoCommObject.h"

#include "VoAppLibrary.h"
#include "VoArray.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int32_t kCommIdBuckets = 100;
constexpr int64_t kIdsPerBucket = 1000;

// The object a running broadcast is handing a message to. Windows are deleted by the toolkit,
// not released: one that is deleted inside its own handler must not be released afterwards.
struct Delivery {
  VoCommObject* object = nullptr;
  bool deleted = false;
  Delivery* outer = nullptr;  // the broadcast this one runs inside, if any
  // Objects this broadcast has handed the message to, by the broadcast or by an owner's routing.
  std::vector<const VoCommObject*> handled;
};

// The registry and its companions belong to the UI thread; no lock guards them. They live for
// the whole process, so that objects destroyed during static destruction still find them.
struct Registry {
  VoArray<VoCommObject*> slots;  // null slots are holes left by unregistered objects
  int32_t used = 0;              // slots that are not null
  int32_t depth = 0;
  Delivery* delivery = nullptr;  // innermost running broadcast
  VoArray<int64_t> buckets{kCommIdBuckets};
};

Registry& TheRegistry() {
  static Registry* registry = new Registry;
  return *registry;
}

// Keeps the depth and the chain of deliveries right whichever way a broadcast ends.
struct BroadcastScope {
  explicit BroadcastScope(Registry& r) : r(r) {
    ++r.depth;
    delivery.outer = r.delivery;
    r.delivery = &delivery;
  }
  ~BroadcastScope() {
    --r.depth;
    r.delivery = delivery.outer;
  }
  // Drops the broadcast's reference unless the object was deleted meanwhile.
  void Release(VoCommObject* object) {
    bool deleted = delivery.deleted;
    delivery.object = nullptr;
    delivery.deleted = false;
    if (!deleted) object->Release();
  }
  Registry& r;
  Delivery delivery;
};

}  // namespace

VoCommObject::VoCommObject(VoCommId id, bool registerIt) : commId(id) {
  if (registerIt) Register(this);
}

VoCommObject::~VoCommObject() {
  for (Delivery* d = TheRegistry().delivery; d; d = d->outer)
    if (d->object == this) d->deleted = true;
  Unregister(this);
}

int32_t VoCommObject::Release() {
  if (VoObject::GetRefCount() == 1) {
    Unregister(this);
    commId = 0;
  }
  return VoObject::Release();
}

bool VoCommObject::IsForMe(const VoCommMessage& message) const {
  return message.GetTarget() == 0 || message.GetTarget() == commId;
}

void VoCommObject::HandleMessage(const VoCommMessage&) {}

int32_t VoCommObject::SendToApp(const VoCommMessage& m) const {
  return CallAppLibrary(m.GetId(), m.GetValue64(), m.GetTextPtr(), m.GetParam64(), m.GetTarget());
}

int32_t VoCommObject::SendToUI(const VoCommMessage& m) const {
  return CallUIReceiver(m.GetId(), m.GetValue64(), m.GetTextPtr(), m.GetParam64(), m.GetTarget());
}

void VoCommObject::Register(VoCommObject* object) {
  if (!object || IsRegistered(object)) return;
  Registry& r = TheRegistry();
  ++r.used;
  int32_t n = r.slots.GetCount();
  for (int32_t i = 0; i < n; ++i) {
    if (!r.slots.GetAt(i)) {
      r.slots[i] = object;
      return;
    }
  }
  r.slots.InsertAt(n, object);
}

void VoCommObject::Unregister(VoCommObject* object) {
  if (!object) return;
  Registry& r = TheRegistry();
  int32_t n = r.slots.GetCount();
  for (int32_t i = 0; i < n; ++i) {
    if (r.slots.GetAt(i) == object) {
      r.slots[i] = nullptr;
      --r.used;
    }
  }
  // A running broadcast walks the slots by position: they stay until it is over.
  if (r.used <= 0 && r.depth <= 0) {
    r.slots.RemoveAll();
    r.used = 0;
  }
}

bool VoCommObject::IsRegistered(const VoCommObject* object) {
  if (!object) return false;
  for (VoCommObject* slot : TheRegistry().slots)
    if (slot == object) return true;
  return false;
}

void VoCommObject::Broadcast(const VoCommMessage& message) {
  Registry& r = TheRegistry();
  BroadcastScope scope(r);
  // The count is read again at every step: handlers may register and unregister objects.
  for (int32_t i = 0; i < r.slots.GetCount(); ++i) {
    VoCommObject* object = r.slots.GetAt(i);
    if (!object || !object->IsForMe(message) || !object->TakeDelivery()) continue;
    // The reference keeps an object alive that its owner releases while it handles the message.
    // Only objects that take the message pay for it: most messages are addressed to one object.
    object->AddRef();
    scope.delivery.object = object;
    try {
      object->HandleMessage(message);
    } catch (...) {
      scope.Release(object);
      throw;
    }
    scope.Release(object);
  }
}

int32_t VoCommObject::GetBroadcastDepth() { return TheRegistry().depth; }

bool VoCommObject::TakeDelivery() {
  Delivery* delivery = TheRegistry().delivery;
  if (!delivery) return true;
  std::vector<const VoCommObject*>& handled = delivery->handled;
  if (std::find(handled.begin(), handled.end(), this) != handled.end()) return false;
  handled.push_back(this);
  return true;
}

bool VoCommObject::HandleOnce(const VoCommMessage& message) {
  if (!TakeDelivery()) return false;
  HandleMessage(message);
  return true;
}

int32_t VoCommObject::GetRegistrySlotCount() { return TheRegistry().slots.GetCount(); }

VoCommId VoCommObject::AssignCommId(VoCommObject* object, const VoString& name) {
  if (!object) VO_THROW(ErrNullPointer);
  Registry& r = TheRegistry();
  int32_t bucket = (name.Hash() & 0x7fffffff) % r.buckets.GetCount();
  int64_t used = r.buckets.GetAt(bucket);
  if (used < kIdsPerBucket) {
    object->commId = static_cast<VoCommId>(kIdsPerBucket * (bucket + 1) + used);
    r.buckets[bucket] = used + 1;
  } else {
    object->commId = reinterpret_cast<VoCommId>(object);
  }
  return object->commId;
}
