// The library's gamut comparison results: whatever the text, the dialog gets its twelve value
// cells, and a verdict exactly when the four volumes are usable.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "VoGamutComparison.h"
#include "VoFuzzNoCaches.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const VoString text(reinterpret_cast<const char*>(data), static_cast<int>(size));
  const VoGamutComparison results = VoGamutComparison::Parse(text);
  const auto cells = results.GetCells();
  if (cells.size() != 12) abort();
  for (const auto& [id, cell] : cells)
    if (id < 10107 || id > 10121 || cell.IsEmpty() || cell.GetLength() > 400) abort();
  if (results.GetVerdictKey().IsEmpty() == results.HasVolumes()) abort();
  return 0;
}
