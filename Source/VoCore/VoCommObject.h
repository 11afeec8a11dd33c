// VoCommObject: an object that takes part in the message exchange. Registered objects receive
// every message that reaches the program, in registry order, and pick their own with IsForMe.
#pragma once

#include <cstdint>

#include "VoCommMessage.h"
#include "VoObject.h"

class VoCommObject : public VoObject {
public:
  VO_DECLARE_CLASS(VoCommObject, VoObject)

  explicit VoCommObject(VoCommId commId = 0, bool registerIt = true);
  VoCommObject(const VoCommObject&) = delete;
  VoCommObject& operator=(const VoCommObject&) = delete;
  ~VoCommObject() override;

  // The last release also takes the object out of the registry.
  int32_t Release() override;

  // True for messages to everybody and for messages to this object's comm id.
  virtual bool IsForMe(const VoCommMessage& message) const;
  virtual void HandleMessage(const VoCommMessage& message);
  // Synchronous call of the application library; it may call back into the program first.
  virtual int32_t SendToApp(const VoCommMessage& message) const;
  // Delivers the message through the program's receiver, as if the library had sent it.
  virtual int32_t SendToUI(const VoCommMessage& message) const;

  VoCommId GetCommId() const { return commId; }
  // Replaces the comm id; the registry entry stays.
  void SetCommId(VoCommId id) { commId = id; }

  static void Register(VoCommObject* object);
  static void Unregister(VoCommObject* object);
  static bool IsRegistered(const VoCommObject* object);
  // Hands the message to every registered object; what a handler throws ends the delivery and
  // goes on to the caller.
  static void Broadcast(const VoCommMessage& message);
  // Number of broadcasts running; control events raised by a message handler's own updates
  // check it so that they are not echoed back to the library.
  static int32_t GetBroadcastDepth();
  // Hands the message to HandleMessage unless this object has had it already in the running
  // broadcast: an owner that routes a message on to a registered member object must not make
  // the member handle it twice. Returns whether it was handled.
  bool HandleOnce(const VoCommMessage& message);
  // Gives the object a comm id derived from the name, stable for the order of creation
  // (1000..100999), or its own address once the name's bucket is used up.
  static VoCommId AssignCommId(VoCommObject* object, const VoString& name);
  // Registry positions in use, holes included (diagnosis).
  static int32_t GetRegistrySlotCount();

private:
  // Marks the running broadcast as delivered to this object; false when it was already.
  bool TakeDelivery();

  VoCommId commId = 0;
};
