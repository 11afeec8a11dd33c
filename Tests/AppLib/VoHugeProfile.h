// Copies of Debian's sRGB profile with one tag of many megabytes, as a hostile or careless maker
// writes them, and the count of bytes this process has read: for tests and benchmarks of reading
// no more of a profile than is shown.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

inline constexpr const char* kHugeProfileOriginal = "/usr/share/color/icc/sRGB.icc";

// Writes sRGB with the tag of that signature (replacing its own of that name, else added): the
// start (its type and any counts) and then payload bytes of the pattern repeated, or of zeros
// that the file system keeps sparse for an empty pattern. False when sRGB cannot be read.
inline bool WriteHugeProfile(const std::string& path, const char (&signature)[5], const std::string& start,
                             uint64_t payload, const std::string& pattern = std::string()) {
  std::ifstream in(kHugeProfileOriginal, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), {});
  if (bytes.size() < 132) return false;
  auto get = [&](size_t at) {
    return uint32_t(uint8_t(bytes[at])) << 24 | uint32_t(uint8_t(bytes[at + 1])) << 16 |
           uint32_t(uint8_t(bytes[at + 2])) << 8 | uint32_t(uint8_t(bytes[at + 3]));
  };
  auto put = [&](size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (24 - 8 * i));
  };
  const uint32_t count = get(128);
  size_t entry = 0;
  for (uint32_t i = 0; i < count && !entry; ++i)
    if (bytes.compare(132 + 12 * i, 4, signature, 4) == 0) entry = 132 + 12 * i;
  if (!entry) {
    // One entry more: every tag moves twelve bytes on.
    entry = 132 + 12 * size_t{count};
    bytes.insert(entry, 12, '\0');
    for (uint32_t i = 0; i < count; ++i) put(132 + 12 * i + 4, get(132 + 12 * i + 4) + 12);
    put(128, count + 1);
    bytes.replace(entry, 4, signature, 4);
  }
  bytes.resize((bytes.size() + 3) / 4 * 4, '\0');
  const uint64_t tagSize = start.size() + payload;
  put(entry + 4, static_cast<uint32_t>(bytes.size()));
  put(entry + 8, static_cast<uint32_t>(tagSize));
  put(0, static_cast<uint32_t>(bytes.size() + tagSize));
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes << start;
  if (!pattern.empty()) {
    std::string chunk;
    while (chunk.size() < (uint64_t{1} << 20)) chunk += pattern;
    for (uint64_t written = 0; written < payload; written += chunk.size())
      out.write(chunk.data(), static_cast<std::streamsize>(std::min<uint64_t>(chunk.size(), payload - written)));
  }
  out.close();
  std::filesystem::resize_file(path, bytes.size() + tagSize);
  return static_cast<bool>(out);
}

// The start of a 'text' tag, whose text is its payload.
inline std::string HugeTextStart() { return std::string("text\0\0\0\0", 8); }

// The bytes this process has read from files and pipes so far (the kernel's count).
inline uint64_t BytesReadSoFar() {
  std::ifstream io("/proc/self/io");
  std::string key;
  uint64_t value = 0;
  while (io >> key >> value)
    if (key == "rchar:") return value;
  return 0;
}
