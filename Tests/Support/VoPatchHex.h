// Patch records as the library sends them: six 32-bit floats (red, green, blue, then the 3D
// position) as hex text, two digits per byte in memory order.
#pragma once

#include <string>

#include "VoString.h"

inline std::string PatchRecordHex(float r, float g, float b, float x = 0, float y = 0, float z = 0,
                                  bool lowerCase = false) {
  const float values[6] = {r, g, b, x, y, z};
  VoString hex;
  hex.AssignHex(values, sizeof values);
  if (lowerCase) hex = hex.ToLower();
  return std::string(hex.GetCString(), hex.GetLength());
}
