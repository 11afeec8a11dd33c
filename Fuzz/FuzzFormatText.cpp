// Translated printf formats come from the language files: a format the check lets through for
// whole numbers must print whole numbers without reading past them.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "VoFormatText.h"
#include "VoString.h"
#include "VoFuzzNoCaches.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string format(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> conversions;
  if (!VoFormatConversions(format.c_str(), conversions)) return 0;
  if (!VoFormatMatches(format.c_str(), format.c_str())) abort();
  // At most three numbers, as the count texts pass them; huge widths only cost time.
  if (conversions.size() > 3) return 0;
  for (size_t digits = 0, i = 0; i < format.size(); ++i)
    if ((digits = isdigit(static_cast<unsigned char>(format[i])) ? digits + 1 : 0) > 4) return 0;
  for (const std::string& conversion : conversions)
    if (conversion != "d") return 0;
  VoString text;
  text.Format(format.c_str(), 1, 22, 333);
  return 0;
}
