// The image a user gives the stand-in's colour match: any bytes are refused or read within the
// file, with a size a picture can have and a profile whose bytes are all the file's.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "VoStandInImageFile.h"
#include "VoFuzzNoCaches.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  VoStandInImageFile::Reader reader = [data, size](uint64_t offset, size_t count, uint8_t* out) {
    if (offset > size || count > size - offset) abort();  // asked past the end: a missed check
    memcpy(out, data + offset, count);
    return true;
  };
  VoStandInImageFile image;
  VoString error;
  if (!image.Read(reader, size, &error)) {
    if (error.IsEmpty() || image.format != VoStandInImageFile::Format::None) abort();
    return 0;
  }
  if (image.width == 0 || image.height == 0 || image.width > VoStandInImageFile::kMaxSide ||
      image.height > VoStandInImageFile::kMaxSide || image.profile.size() > size)
    abort();
  VoStandInImageFile::DescribeProfile(image.profile);
  return 0;
}
