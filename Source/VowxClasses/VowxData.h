// VowxData: reads and writes one key and value at a time through a message to the library,
// which answers a read inside the same call ("key = value"). VowxPrefs is its only form.
#pragma once

#include "VoCommObject.h"
#include "VoString.h"

class VowxData : public VoCommObject {
public:
  VO_DECLARE_CLASS(VowxData, VoCommObject)

  VowxData(VoCommId commId, int messageId);
  ~VowxData() override;

  // The value the library answers; the default when it answers nothing or an empty value.
  VoString GetString(const VoString& key, const VoString& defaultValue);
  bool GetBool(const VoString& key, bool defaultValue);
  int GetInt(const VoString& key, int defaultValue);
  void SetString(const VoString& key, const VoString& value);
  void SetBool(const VoString& key, bool value);
  void SetInt(const VoString& key, int value);
  // Asks the library to store what was written.
  void Flush();

  void HandleMessage(const VoCommMessage& message) override;


protected:
  VoString value;
  int messageId;
};
