// The root of the core library's classes: a class name with cast by name (VoCastBase), an
// intrusive reference count and a name (VoObject), and the counted pointer VoRef<T>.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstring>

#include "VoError.h"
#include "VoString.h"

// Declares the class name and the cast by name of a class derived from VoCastBase: the cast
// answers the object for its own name and asks the base class otherwise.
#define VO_DECLARE_CLASS(Class, Base)                                   \
  static const char* StaticClassName() { return #Class; }               \
  VoCastBase* Cast(const char* className) override {                    \
    if (className && strcmp(className, #Class) == 0) return this;       \
    return Base::Cast(className);                                       \
  }                                                                     \
  const char* ClassName() const override { return #Class; }

class VoCastBase {
public:
  static const char* StaticClassName() { return "VoCastBase"; }
  // This object when it is of the named class or derives from it, else null.
  virtual VoCastBase* Cast(const char* className);
  virtual const char* ClassName() const;
  virtual ~VoCastBase() = default;
};

// The object as T when it is a T by name, else null.
template <typename T>
T* VoCast(VoCastBase* object) {
  if (!object) return nullptr;
  return static_cast<T*>(object->Cast(T::StaticClassName()));
}

class VoObject : public VoCastBase {
public:
  VO_DECLARE_CLASS(VoObject, VoCastBase)

  VoObject();
  // Counts are never copied: a copy starts with one owner and the same name.
  VoObject(const VoObject& other);
  VoObject& operator=(const VoObject& other);
  ~VoObject() override;

  virtual int32_t GetRefCount() const;
  virtual int32_t AddRef();
  // Drops one reference; the last one deletes the object.
  virtual int32_t Release();
  virtual void SetName(const VoString& name);
  virtual VoString GetName() const;

  // Number of VoObjects alive in the process, for diagnosis.
  static int32_t GetLiveCount();

private:
  std::atomic<int32_t> refCount{1};
  VoString name;
};

// Counted pointer to a VoObject descendant: holding a pointer adds a reference, letting go of it
// releases one.
template <typename T>
class VoRef {
public:
  VoRef() = default;
  VoRef(T* object) : ptr(object) {
    if (ptr) ptr->AddRef();
  }
  VoRef(const VoRef& other) : VoRef(other.ptr) {}
  VoRef(VoRef&& other) noexcept : ptr(other.ptr) { other.ptr = nullptr; }
  ~VoRef() {
    if (ptr) ptr->Release();
  }
  VoRef& operator=(const VoRef& other) { return *this = other.ptr; }
  VoRef& operator=(VoRef&& other) noexcept {
    if (this != &other) {
      T* old = ptr;
      ptr = other.ptr;
      other.ptr = nullptr;
      if (old) old->Release();
    }
    return *this;
  }
  VoRef& operator=(T* object) {
    // The new reference first, so that assigning the held object to itself is safe.
    if (object) object->AddRef();
    T* old = ptr;
    ptr = object;
    if (old) old->Release();
    return *this;
  }

  // Takes over the creator's reference of a new object without adding one.
  void Attach(T* object) {
    T* old = ptr;
    ptr = object;
    if (old) old->Release();
  }

  T* Get() const { return ptr; }
  bool IsEmpty() const { return ptr == nullptr; }
  explicit operator bool() const { return ptr != nullptr; }
  T& operator*() const { return *Checked(); }
  T* operator->() const { return Checked(); }

private:
  T* Checked() const {
    if (!ptr) VO_THROW(ErrNullPointer);
    return ptr;
  }

  T* ptr = nullptr;
};
