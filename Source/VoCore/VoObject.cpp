#include "VoObject.h"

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

int32_t VoObject::AddRef() { return refCount.fetch_add(1) + 1; }

int32_t VoObject::Release() {
  int32_t count = refCount.fetch_sub(1) - 1;
  if (count == 0) delete this;
  return count;
}

void VoObject::SetName(const VoString& newName) { name = newName; }

VoString VoObject::GetName() const { return name; }

int32_t VoObject::GetLiveCount() { return liveObjects.load(); }
