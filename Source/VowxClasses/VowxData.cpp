/*
 * Turns typed reads and writes of named settings into text messages to the library. A read works
 * only because HandleMessage fills value while SendToApp is still running; GetString then returns
 * it. The bool and int forms convert to and from that text.
 */
#include "VowxData.h"

#include "VowxMessageIds.h"

VowxData::VowxData(VoCommId commId, int messageId)
    : VoCommObject(commId, true), messageId(messageId) {}

VowxData::~VowxData() { Unregister(this); }

VoString VowxData::GetString(const VoString& key, const VoString& defaultValue) {
  // Cleared first: every proxy sees every answer, so only one given during this call counts.
  value = VoString();
  SendToApp(VoCommMessage(messageId, GetCommId(), 0, key, 0));
  return value.IsEmpty() ? defaultValue : value;
}

bool VowxData::GetBool(const VoString& key, bool defaultValue) {
  // The empty default tells a missing answer from a stored one: "0" is converted, nothing gives
  // defaultValue.
  const VoString text = GetString(key, VoString());
  return text.IsEmpty() ? defaultValue : text.ToBool();
}

int VowxData::GetInt(const VoString& key, int defaultValue) {
  const VoString text = GetString(key, VoString());
  return text.IsEmpty() ? defaultValue : text.ToInt();
}

void VowxData::SetString(const VoString& key, const VoString& newValue) {
  SendToApp(VoCommMessage(messageId, GetCommId(), 1, key + " = " + newValue, 0));
}

void VowxData::SetBool(const VoString& key, bool newValue) {
  SetString(key, VoString(newValue ? "true" : "false"));
}

void VowxData::SetInt(const VoString& key, int newValue) {
  VoString text;
  text.SetInt(newValue);
  SetString(key, text);
}

void VowxData::Flush() {
  SendToApp(VoCommMessage(MsgPrefsCommitted, GetCommId(), 0, VoString(), 0));
}

void VowxData::HandleMessage(const VoCommMessage& message) {
  if (message.GetId() != messageId) return;
  const VoString text = message.GetText();
  const int separator = text.Find(" = ", 0, false);
  // The key must not be empty, and 3 is the separator's length: in "Size = 12" it is found at 4,
  // so the value starts at 7.
  value = separator > 0 ? text.Mid(separator + 3, -1) : VoString();
}
