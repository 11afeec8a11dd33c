// VoStandInImageFile: what the stand-in library reads of an image the user chose for a colour
// match: its format, its size in pixels and the ICC profile embedded in it (JPEG APP2
// "ICC_PROFILE" segments, the TIFF tag 34675 of the first image, the PSD image resource 1039).
// The pixels are never decoded, but an image counts only when its picture data are all there: a
// JPEG's scans run to its end marker, a TIFF's strips or tiles and a PSD's image data lie inside
// the file. Every offset and length in the file is checked against the file's size before it is
// followed.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "VoString.h"

class VoStandInImageFile {
public:
  enum class Format { None, Jpeg, Tiff, Psd };
  // A larger embedded profile is not read (an image's own profile is a few kilobytes to a few
  // megabytes).
  static constexpr uint32_t kMaxProfileSize = 64u << 20;
  // Pictures of these formats are at most this wide and high.
  static constexpr uint32_t kMaxSide = 300000;
  // A PSD file holds at most this many channels.
  static constexpr uint32_t kMaxPsdChannels = 56;

  Format format = Format::None;
  uint32_t width = 0;
  uint32_t height = 0;
  std::vector<uint8_t> profile;  // empty when the image has none (or a damaged one)
  // The image holds a profile that cannot be read whole: segments missing, or a size past the
  // file or the bound.
  bool profileDamaged = false;

  // Copies count bytes at offset into out; false when the file does not hold them all.
  using Reader = std::function<bool(uint64_t offset, size_t count, uint8_t* out)>;

  // False with the reason (one sentence, without the file's name) when the file cannot be read
  // or is no JPEG, TIFF or PSD image with a size.
  bool Load(const std::string& path, VoString* error);
  bool Read(const Reader& reader, uint64_t fileSize, VoString* error);

  static const char* FormatName(Format format);
  // The description of an ICC profile's bytes as LittleCMS reads it; empty when they are none.
  static VoString DescribeProfile(const std::vector<uint8_t>& bytes);

private:
  bool ReadJpeg(const Reader& reader, uint64_t fileSize, VoString* error);
  bool ReadTiff(const Reader& reader, uint64_t fileSize, VoString* error);
  bool ReadPsd(const Reader& reader, uint64_t fileSize, VoString* error);
};
