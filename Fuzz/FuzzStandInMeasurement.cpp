// A measurement file a user gives the stand-in: any bytes are refused with a reason or read into
// at most the bound of patches, each value within its range.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "VoStandInMeasurement.h"
#include "VoFuzzNoCaches.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The reader takes a path: the bytes go to a file of this process's own.
  static const std::string path = "/tmp/fuzz-standin-measurement-" + std::to_string(getpid()) + ".txt";
  FILE* file = fopen(path.c_str(), "wb");
  if (!file) abort();
  if (size > 0 && fwrite(data, 1, size, file) != size) abort();
  fclose(file);
  VoStandInMeasurement measurement;
  VoString error;
  const bool read = measurement.Read(path, &error);
  unlink(path.c_str());
  if (!read) {
    if (error.IsEmpty() || !measurement.GetPatches().empty()) abort();
    return 0;
  }
  const auto& patches = measurement.GetPatches();
  if (patches.empty() || patches.size() > VoStandInMeasurement::kMaxPatches) abort();
  for (const VoStandInPatch& patch : patches) {
    for (int i = 0; i < patch.channels; ++i)
      if (!(patch.device[i] >= 0 && patch.device[i] <= 100)) abort();
    if (!(patch.lab[0] >= 0 && patch.lab[0] <= 131)) abort();  // XYZ_Y up to 200 gives L* up to 130.2
  }
  return 0;
}
