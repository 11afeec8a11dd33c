// VoCommMessage: one message between the program and the application library.
#pragma once

#include <cstdint>

#include "VoAppLibrary.h"
#include "VoString.h"

class VoCommMessage {
public:
  VoCommMessage() = default;
  // Note the order: text before value (the library calls take id, value, text, param, target).
  VoCommMessage(int32_t id, VoCommId target = 0, int64_t param = 0, const VoString& text = VoString(),
                int64_t value = 0)
      : id(id), target(target), param(param), value(value), text(text) {}

  int32_t GetId() const { return id; }
  VoCommId GetTarget() const { return target; }
  void SetTarget(VoCommId newTarget) { target = newTarget; }
  // Most handlers read the numbers as 32-bit ints: the low 32 bits.
  int32_t GetParam() const { return static_cast<int32_t>(param); }
  int64_t GetParam64() const { return param; }
  int32_t GetValue() const { return static_cast<int32_t>(value); }
  int64_t GetValue64() const { return value; }
  VoString GetText() const { return text; }
  const char* GetTextPtr() const { return text.GetCString(); }

private:
  int32_t id = 0;
  VoCommId target = 0;
  int64_t param = 0;
  int64_t value = 0;
  VoString text;
};
