#include "VoObject.h"

#include <sys/single_threaded.h>

namespace {

std::atomic<int32_t> liveObjects{0};

}  // namespace

VoCastBase* VoCastBase::Cast(const char* className) {
  return className && strcmp(className, "VoCastBase") == 0 ? this : nullptr;
}

const char* VoCastBase::ClassName() const { return "VoCastBase"; }

VoObject::VoObject() { liveObjects.fetch_add(1); }

VoObject::VoObject(const VoObject& other) : VoCastBase(other), name(other.name) { liveObjects.fetch_add(1); }

VoObject& VoObject::operator=(const VoObject& other) {
  name = other.name;
  return *this;
}

VoObject::~VoObject() {
  refCount.store(0);
  liveObjects.fetch_sub(1);
}

int32_t VoObject::GetRefCount() const { return refCount.load(); }

// While the process has a single thread nobody can race for the count, so plain arithmetic
// does (as the C++ library does for its shared pointers); from the first thread on the locked
// operations are used for good.
int32_t VoObject::AddRef() {
  if (__libc_single_threaded) {
    int32_t count = refCount.load(std::memory_order_relaxed) + 1;
    refCount.store(count, std::memory_order_relaxed);
    return count;
  }
  return refCount.fetch_add(1, std::memory_order_acq_rel) + 1;
}

int32_t VoObject::Release() {
  int32_t count;
  if (__libc_single_threaded) {
    count = refCount.load(std::memory_order_relaxed) - 1;
    refCount.store(count, std::memory_order_relaxed);
  } else {
    count = refCount.fetch_sub(1, std::memory_order_acq_rel) - 1;
  }
  if (count == 0) delete this;
  return count;
}

void VoObject::SetName(const VoString& newName) { name = newName; }

VoString VoObject::GetName() const { return name; }

int32_t VoObject::GetLiveCount() { return liveObjects.load(); }
