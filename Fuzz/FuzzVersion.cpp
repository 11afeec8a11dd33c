// Version texts as the update check receives them.
#include <cstddef>
#include <cstdint>
#include <string>

#include "VoSystem.h"
#include "VoFuzzNoCaches.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  uint32_t number[4];
  int letter = 0;
  ParseVersionFields(text.c_str(), number, &letter);
  return 0;
}
