#include "VoStandInImageFile.h"

#include <fcntl.h>
#include <lcms2.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "VoFile.h"

namespace {

// The file's bytes, each read checked against its size. Small reads are served from a block
// read ahead: a marker scan over megabytes of fill bytes or of tiny segments would otherwise
// cost a system call per byte or per field.
class Source {
public:
  Source(const VoStandInImageFile::Reader& reader, uint64_t size) : reader(reader), size(size) {}

  bool Holds(uint64_t offset, uint64_t count) const { return offset <= size && count <= size - offset; }
  bool Get(uint64_t offset, size_t count, uint8_t* out) const {
    if (!Holds(offset, count)) return false;
    if (count == 0) return true;
    if (count > kBlock) return reader(offset, count, out);
    if (offset < blockStart || offset + count > blockStart + block.size()) {
      const size_t length = static_cast<size_t>(std::min<uint64_t>(kBlock, size - offset));
      block.resize(length);
      if (!reader(offset, length, block.data())) {
        block.clear();
        return false;
      }
      blockStart = offset;
    }
    memcpy(out, block.data() + (offset - blockStart), count);
    return true;
  }
  bool Get(uint64_t offset, size_t count, std::vector<uint8_t>* out) const {
    if (!Holds(offset, count)) return false;
    out->resize(count);
    if (Get(offset, count, out->data())) return true;
    out->clear();
    return false;
  }
  // Moves offset to the first byte from it on that is no 0xFF fill byte, a block at a time.
  bool SkipFill(uint64_t* offset, uint32_t* value) const {
    for (;;) {
      uint8_t first = 0;
      if (!Get(*offset, 1, &first)) return false;
      const uint8_t* begin = block.data() + (*offset - blockStart);
      const uint8_t* end = block.data() + block.size();
      const uint8_t* found = std::find_if(begin, end, [](uint8_t byte) { return byte != 0xFF; });
      *offset += static_cast<uint64_t>(found - begin);
      if (found != end) {
        *value = *found;
        return true;
      }
    }
  }
  // Moves offset over a JPEG scan's entropy-coded data to the 0xFF of the marker that ends it:
  // stuffed zeros and restart markers belong to the data. False when the file ends first.
  bool SkipEntropyData(uint64_t* offset) const {
    for (;;) {
      uint8_t first = 0;
      if (!Get(*offset, 1, &first)) return false;
      const uint8_t* begin = block.data() + (*offset - blockStart);
      const uint8_t* end = block.data() + block.size();
      const uint8_t* at = begin;
      // Within the block, a pair at a time; a pair across its end goes the slow way below.
      for (;;) {
        at = static_cast<const uint8_t*>(memchr(at, 0xFF, static_cast<size_t>(end - at)));
        if (!at || at + 1 == end || at[1] == 0xFF) break;
        if (at[1] != 0x00 && !(at[1] >= 0xD0 && at[1] <= 0xD7)) {
          *offset += static_cast<uint64_t>(at - begin);
          return true;
        }
        at += 2;
      }
      if (!at) {
        *offset += static_cast<uint64_t>(end - begin);
        continue;
      }
      *offset += static_cast<uint64_t>(at - begin);
      uint64_t after = *offset + 1;
      uint32_t next = 0;
      if (!SkipFill(&after, &next)) return false;
      if (next != 0x00 && !(next >= 0xD0 && next <= 0xD7)) {
        *offset = after - 1;
        return true;
      }
      *offset = after + 1;
    }
  }
  bool U8(uint64_t offset, uint32_t* value) const {
    uint8_t byte = 0;
    if (!Get(offset, 1, &byte)) return false;
    *value = byte;
    return true;
  }
  bool U16(uint64_t offset, uint32_t* value) const { return Number(offset, 2, value); }
  bool U32(uint64_t offset, uint32_t* value) const { return Number(offset, 4, value); }
  uint64_t Size() const { return size; }
  bool littleEndian = false;

private:
  bool Number(uint64_t offset, int count, uint32_t* value) const {
    uint8_t bytes[4] = {};
    if (!Get(offset, static_cast<size_t>(count), bytes)) return false;
    uint32_t number = 0;
    for (int i = 0; i < count; ++i)
      number |= static_cast<uint32_t>(bytes[littleEndian ? i : count - 1 - i]) << (8 * i);
    *value = number;
    return true;
  }

  static constexpr size_t kBlock = 64 << 10;
  const VoStandInImageFile::Reader& reader;
  uint64_t size;
  mutable std::vector<uint8_t> block;
  mutable uint64_t blockStart = 0;
};

bool Fail(VoString* error, const char* reason) {
  if (error) *error = reason;
  return false;
}

constexpr const char* kJpegCut = "The JPEG file is cut off inside its picture data.";

bool IsFrameMarker(uint32_t marker) {
  // SOF0-SOF15 without DHT (C4), JPG (C8) and DAC (CC).
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

}  // namespace

const char* VoStandInImageFile::FormatName(Format format) {
  switch (format) {
  case Format::Jpeg: return "JPEG";
  case Format::Tiff: return "TIFF";
  case Format::Psd: return "PSD";
  default: return "";
  }
}

bool VoStandInImageFile::Load(const std::string& path, VoString* error) {
  int fd = -1;
  uint64_t size = 0;
  if (const VoOpenResult opened = VoOpenFile(path.c_str(), O_RDONLY, &fd, &size); opened != VoOpenResult::Opened)
    return Fail(error, opened == VoOpenResult::NoFile ? "It is no file." : "The file cannot be opened.");
  Reader reader = [fd](uint64_t offset, size_t count, uint8_t* out) {
    size_t done = 0;
    while (done < count) {
      const ssize_t got = pread(fd, out + done, count - done, static_cast<off_t>(offset + done));
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) return false;
      done += static_cast<size_t>(got);
    }
    return true;
  };
  const bool read = Read(reader, size, error);
  close(fd);
  return read;
}

bool VoStandInImageFile::Read(const Reader& reader, uint64_t fileSize, VoString* error) {
  *this = VoStandInImageFile();
  uint8_t magic[4] = {};
  Source source(reader, fileSize);
  if (!source.Get(0, 4, magic)) return Fail(error, "The file is no JPEG, TIFF or PSD image.");
  bool read = false;
  if (magic[0] == 0xFF && magic[1] == 0xD8) {
    format = Format::Jpeg;
    read = ReadJpeg(reader, fileSize, error);
  } else if ((memcmp(magic, "II", 2) == 0 || memcmp(magic, "MM", 2) == 0)) {
    format = Format::Tiff;
    read = ReadTiff(reader, fileSize, error);
  } else if (memcmp(magic, "8BPS", 4) == 0) {
    format = Format::Psd;
    read = ReadPsd(reader, fileSize, error);
  } else {
    return Fail(error, "The file is no JPEG, TIFF or PSD image.");
  }
  if (read && (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide))
    read = Fail(error, "The image has no size that can be shown.");
  if (!read) *this = VoStandInImageFile();
  return read;
}

bool VoStandInImageFile::ReadJpeg(const Reader& reader, uint64_t fileSize, VoString* error) {
  Source source(reader, fileSize);
  // The profile may be split into numbered segments; it counts only when all of them are there.
  std::vector<std::vector<uint8_t>> chunks;
  std::vector<bool> seen;
  bool chunksBroken = false;
  bool scanned = false;
  uint64_t at = 2;
  for (;;) {
    uint32_t byte = 0;
    if (!source.U8(at, &byte) || byte != 0xFF) return Fail(error, scanned ? kJpegCut : "The JPEG file is damaged.");
    uint32_t marker = 0xFF;
    ++at;
    if (!source.SkipFill(&at, &marker)) return Fail(error, scanned ? kJpegCut : "The JPEG file is damaged.");
    ++at;
    if ((marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) continue;
    if (marker == 0xD9) break;
    uint32_t length = 0;
    if (!source.U16(at, &length) || length < 2 || !source.Holds(at, length))
      return Fail(error, scanned ? kJpegCut : "The JPEG file is damaged.");
    const uint64_t data = at + 2;
    const uint32_t size = length - 2;
    at += length;
    if (marker == 0xDA) {
      // A scan's data run to the next marker; the image is whole only at its end marker.
      scanned = true;
      if (!source.SkipEntropyData(&at)) return Fail(error, kJpegCut);
    } else if (IsFrameMarker(marker)) {
      if (size < 5 || !source.U16(data + 1, &height) || !source.U16(data + 3, &width))
        return Fail(error, "The JPEG file is damaged.");
    } else if (marker == 0xE2 && size > 14) {
      uint8_t head[14] = {};
      if (!source.Get(data, sizeof head, head) || memcmp(head, "ICC_PROFILE", 12) != 0) continue;
      const uint32_t number = head[12], count = head[13];
      if (chunks.empty() && count > 0) {
        chunks.resize(count);
        seen.resize(count);
      }
      if (number < 1 || number > chunks.size() || count != chunks.size() || seen[number - 1]) {
        chunksBroken = true;
        continue;
      }
      seen[number - 1] = true;
      if (!source.Get(data + 14, size - 14, &chunks[number - 1])) chunksBroken = true;
    }
  }
  if (height == 0 && width == 0) return Fail(error, "The JPEG file has no frame header.");
  if (!scanned) return Fail(error, "The JPEG file holds no picture data.");
  bool complete = !chunks.empty() && !chunksBroken;
  for (bool found : seen) complete = complete && found;
  if (complete) {
    for (const std::vector<uint8_t>& chunk : chunks) profile.insert(profile.end(), chunk.begin(), chunk.end());
  }
  profileDamaged = !complete && (chunksBroken || !chunks.empty());
  return true;
}

bool VoStandInImageFile::ReadTiff(const Reader& reader, uint64_t fileSize, VoString* error) {
  Source source(reader, fileSize);
  uint8_t order[2] = {};
  source.Get(0, 2, order);
  source.littleEndian = order[0] == 'I';
  uint32_t version = 0, directory = 0, entries = 0;
  if (!source.U16(2, &version)) return Fail(error, "The TIFF file is damaged.");
  if (version == 43) return Fail(error, "BigTIFF files are not read.");
  if (version != 42) return Fail(error, "The file is no JPEG, TIFF or PSD image.");
  if (!source.U32(4, &directory) || !source.U16(directory, &entries) ||
      !source.Holds(directory + 2, uint64_t(entries) * 12))
    return Fail(error, "The TIFF file is damaged.");
  // The picture's data: the offsets and byte counts of its strips (or tiles), shorts or longs,
  // held in the entry itself when they fit.
  struct Values {
    uint32_t type = 0, count = 0;
    uint64_t at = 0;
  } offsets, lengths;
  // What the picture's grid needs: strips of rows, or tiles; one set per sample when the samples
  // lie in planes of their own.
  uint32_t rowsPerStrip = 0xFFFFFFFF, tileWidth = 0, tileLength = 0, samples = 1, planar = 1;
  bool tiled = false;
  for (uint32_t i = 0; i < entries; ++i) {
    const uint64_t entry = directory + 2 + uint64_t(i) * 12;
    uint32_t tag = 0, type = 0, count = 0;
    source.U16(entry, &tag);
    source.U16(entry + 2, &type);
    source.U32(entry + 4, &count);
    if (tag == 256 || tag == 257) {
      // A short or a long, held in the entry itself.
      uint32_t value = 0;
      if (count != 1 || !(type == 3 ? source.U16(entry + 8, &value) : type == 4 && source.U32(entry + 8, &value)))
        return Fail(error, "The TIFF file is damaged.");
      (tag == 256 ? width : height) = value;
    } else if (tag == 277 || tag == 278 || tag == 284 || tag == 322 || tag == 323) {
      // Left at its default when malformed: the tiles' size is then missing, and the defaults
      // allow the fewest strips.
      uint32_t value = 0;
      if (count != 1 || !(type == 3 ? source.U16(entry + 8, &value) : type == 4 && source.U32(entry + 8, &value)))
        continue;
      (tag == 277 ? samples : tag == 278 ? rowsPerStrip : tag == 284 ? planar : tag == 322 ? tileWidth : tileLength) = value;
    } else if (tag == 273 || tag == 279 || tag == 324 || tag == 325) {
      uint32_t offset = 0;
      if (type != 3 && type != 4) return Fail(error, "The TIFF file is damaged.");
      const bool inEntry = uint64_t(count) * (type == 3 ? 2 : 4) <= 4;
      if (!inEntry && !source.U32(entry + 8, &offset)) return Fail(error, "The TIFF file is damaged.");
      (tag == 273 || tag == 324 ? offsets : lengths) = {type, count, inEntry ? entry + 8 : offset};
      tiled = tiled || tag == 324 || tag == 325;
    } else if (tag == 34675) {
      uint32_t offset = 0;
      if ((type == 7 || type == 1) && count > 0 && count <= kMaxProfileSize) {
        if (count <= 4)
          source.Get(entry + 8, count, &profile);
        else if (source.U32(entry + 8, &offset))
          source.Get(offset, count, &profile);
      }
      profileDamaged = profile.empty();
    }
  }
  if (offsets.count == 0 && lengths.count == 0) return Fail(error, "The TIFF file holds no picture data.");
  const auto holds = [&source](const Values& values) {
    return source.Holds(values.at, uint64_t(values.count) * (values.type == 3 ? 2 : 4));
  };
  if (offsets.count != lengths.count || !holds(offsets) || !holds(lengths))
    return Fail(error, "The TIFF file is damaged.");
  // A size past the bound is refused after this; the parts of one within it are counted.
  if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) return true;
  if (tiled && (tileWidth == 0 || tileLength == 0)) return Fail(error, "The TIFF file is damaged.");
  const auto parts = [](uint64_t size, uint64_t part) { return (size + part - 1) / part; };
  // No strip holds less than a row.
  const uint64_t needed = (tiled ? parts(width, tileWidth) * parts(height, tileLength) : parts(height, std::max(rowsPerStrip, 1u))) *
                          (planar == 2 ? samples : 1);
  if (offsets.count > needed)
    return Fail(error, tiled ? "The TIFF file lists more tiles than its picture has." : "The TIFF file lists more strips than its picture has.");
  // The tables a block at a time: one read for thousands of entries.
  constexpr uint32_t kBlock = 8192;
  std::vector<uint8_t> offsetBytes, lengthBytes;
  const auto value = [&source](const std::vector<uint8_t>& bytes, const Values& values, uint32_t i) {
    const uint8_t* at = bytes.data() + size_t(i) * (values.type == 3 ? 2 : 4);
    uint32_t number = 0;
    for (int b = 0; b < (values.type == 3 ? 2 : 4); ++b)
      number |= uint32_t(at[source.littleEndian ? b : (values.type == 3 ? 1 : 3) - b]) << (8 * b);
    return number;
  };
  for (uint32_t first = 0; first < offsets.count; first += kBlock) {
    const uint32_t n = std::min(kBlock, offsets.count - first);
    const auto block = [&source, first, n](const Values& values, std::vector<uint8_t>* bytes) {
      const uint64_t size = values.type == 3 ? 2 : 4;
      return source.Get(values.at + first * size, n * size, bytes);
    };
    if (!block(offsets, &offsetBytes) || !block(lengths, &lengthBytes)) return Fail(error, "The TIFF file is damaged.");
    for (uint32_t i = 0; i < n; ++i)
      if (!source.Holds(value(offsetBytes, offsets, i), value(lengthBytes, lengths, i)))
        return Fail(error, "The TIFF file is cut off inside its picture data.");
  }
  return true;
}

bool VoStandInImageFile::ReadPsd(const Reader& reader, uint64_t fileSize, VoString* error) {
  Source source(reader, fileSize);
  uint32_t version = 0, colorModeLength = 0, resourcesLength = 0;
  if (!source.U16(4, &version) || (version != 1 && version != 2))
    return Fail(error, "The file is no JPEG, TIFF or PSD image.");
  if (!source.U32(14, &height) || !source.U32(18, &width) || !source.U32(26, &colorModeLength))
    return Fail(error, "The PSD file is damaged.");
  const uint64_t resources = 30 + uint64_t(colorModeLength);
  if (!source.U32(resources, &resourcesLength) || !source.Holds(resources + 4, resourcesLength))
    return Fail(error, "The PSD file is damaged.");
  const uint64_t end = resources + 4 + resourcesLength;
  uint64_t at = resources + 4;
  // Each resource: a signature, its id, a padded Pascal name, and its padded data.
  while (at + 12 <= end) {
    uint32_t id = 0, nameLength = 0, size = 0;
    source.U16(at + 4, &id);
    source.U8(at + 6, &nameLength);
    const uint64_t nameField = (nameLength + 2) & ~uint64_t(1);
    const uint64_t sizeAt = at + 6 + nameField;
    if (sizeAt + 4 > end || !source.U32(sizeAt, &size) || size > end - (sizeAt + 4)) break;
    if (id == 1039) {
      if (size <= kMaxProfileSize) source.Get(sizeAt + 4, size, &profile);
      profileDamaged = profile.empty();
    }
    at = sizeAt + 4 + size + (size & 1);
  }
  // A size past the bound is refused after this; the data of one within it are measured.
  if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) return true;
  // The layers (a length of 4 bytes, 8 in the large format), then the merged picture: its
  // compression and its rows, raw or run-length coded with a table of the rows' lengths.
  uint32_t layersHigh = 0, layersLength = 0, compression = 0, channels = 0, depth = 0;
  const uint64_t lengthSize = version == 1 ? 4 : 8;
  if ((version == 2 && !source.U32(end, &layersHigh)) || !source.U32(end + lengthSize - 4, &layersLength) ||
      !source.U16(12, &channels) || !source.U16(22, &depth) || channels == 0 ||
      (depth != 1 && depth != 8 && depth != 16 && depth != 32))
    return Fail(error, "The PSD file is damaged.");
  if (channels > kMaxPsdChannels) {
    if (error) error->Format("The PSD file claims %u channels; a PSD file holds at most %u.", channels, kMaxPsdChannels);
    return false;
  }
  const uint64_t picture = end + lengthSize + (uint64_t(layersHigh) << 32) + layersLength;
  const uint64_t rows = uint64_t(channels) * height;
  uint64_t bytes = 1;
  if (!source.U16(picture, &compression)) return Fail(error, "The PSD file is cut off inside its picture data.");
  if (compression == 0) {
    bytes = rows * ((uint64_t(width) * depth + 7) / 8);
  } else if (compression == 1) {
    const uint64_t countSize = version == 1 ? 2 : 4;
    if (!source.Holds(picture + 2, rows * countSize)) return Fail(error, "The PSD file is cut off inside its picture data.");
    bytes = rows * countSize;
    // The table a block at a time: one read for thousands of rows.
    std::vector<uint8_t> table;
    constexpr uint64_t kBlockRows = 16384;
    for (uint64_t first = 0; first < rows; first += kBlockRows) {
      const uint64_t n = std::min(kBlockRows, rows - first);
      if (!source.Get(picture + 2 + first * countSize, static_cast<size_t>(n * countSize), &table))
        return Fail(error, "The PSD file is damaged.");
      for (uint64_t row = 0; row < n; ++row) {
        const uint8_t* at = table.data() + row * countSize;
        bytes += version == 1 ? (uint32_t(at[0]) << 8 | at[1])
                              : (uint32_t(at[0]) << 24 | uint32_t(at[1]) << 16 | uint32_t(at[2]) << 8 | at[3]);
      }
    }
  }
  if (!source.Holds(picture + 2, bytes)) return Fail(error, "The PSD file is cut off inside its picture data.");
  return true;
}

VoString VoStandInImageFile::DescribeProfile(const std::vector<uint8_t>& bytes) {
  if (bytes.empty()) return VoString();
  cmsHPROFILE handle = cmsOpenProfileFromMem(bytes.data(), static_cast<cmsUInt32Number>(bytes.size()));
  if (!handle) return VoString();
  char description[256] = {};
  const cmsUInt32Number length =
      cmsGetProfileInfoASCII(handle, cmsInfoDescription, "en", "US", description, sizeof description);
  cmsCloseProfile(handle);
  return length > 0 ? VoString(description).Trim(" \t\r\n") : VoString();
}
