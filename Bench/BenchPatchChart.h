// The patch data of a large printer test chart, shared by the decoding and drawing benchmarks.
#pragma once

#include <string>

#include "VoString.h"

constexpr int ChartPatches = 1617;

inline std::string ChartHex() {
  std::string out;
  for (int i = 0; i < ChartPatches; ++i) {
    const float values[6] = {float(i % 256), float(i * 7 % 256), float(i * 13 % 256), 0.5f, 0.25f, 1.0f};
    VoString hex;
    hex.AssignHex(values, sizeof values);
    out.append(hex.GetCString(), hex.GetLength());
  }
  return out;
}
