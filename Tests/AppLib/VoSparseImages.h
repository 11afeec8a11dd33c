// Pictures whose headers claim tables of a billion entries over holes: a few kilobytes written,
// then the file made gigabytes long without the file system holding the zeros. A reader that
// takes the counts before the bytes reads gigabytes of nothing.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace vo_sparse {

inline void Put(std::string& bytes, size_t at, uint64_t value, int size, bool little) {
  if (bytes.size() < at + size) bytes.resize(at + size);
  for (int i = 0; i < size; ++i)
    bytes[at + (little ? i : size - 1 - i)] = static_cast<char>(value >> (8 * i));
}

// The bytes, then holes to the size; false when the file system will not take it.
inline bool WriteSparse(const std::filesystem::path& path, const std::string& bytes, uint64_t size) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  const bool written = write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
                       ftruncate(fd, static_cast<off_t>(size)) == 0;
  close(fd);
  return written;
}

}  // namespace vo_sparse

// A 64 by 64 TIFF whose strip offsets and byte counts each claim 2^30 entries, at 4 KB in a
// file of 4 GB.
inline bool WriteSparseTiff(const std::filesystem::path& path) {
  using vo_sparse::Put;
  constexpr uint64_t kEntries = uint64_t(1) << 30, kTable = 4096;
  std::string tiff = "II";
  Put(tiff, 2, 42, 2, true);
  Put(tiff, 4, 8, 4, true);
  const struct {
    uint32_t tag, type, count, value;
  } entries[] = {{256, 3, 1, 64}, {257, 3, 1, 64}, {273, 4, uint32_t(kEntries), uint32_t(kTable)},
                 {277, 3, 1, 1}, {279, 4, uint32_t(kEntries), uint32_t(kTable)}};
  Put(tiff, 8, std::size(entries), 2, true);
  size_t at = 10;
  for (const auto& entry : entries) {
    Put(tiff, at, entry.tag, 2, true);
    Put(tiff, at + 2, entry.type, 2, true);
    Put(tiff, at + 4, entry.count, 4, true);
    Put(tiff, at + 8, entry.value, entry.type == 3 ? 2 : 4, true);
    at += 12;
  }
  Put(tiff, at, 0, 4, true);
  return vo_sparse::WriteSparse(path, tiff, kTable + kEntries * 4);
}

// A PSD claiming 65,535 channels of 16,384 rows, run-length coded: its table of row lengths is
// 2 GB of holes.
inline bool WriteSparsePsd(const std::filesystem::path& path) {
  using vo_sparse::Put;
  constexpr uint64_t kChannels = 65535, kRows = 16384;
  std::string psd = "8BPS";
  Put(psd, 4, 1, 2, false);       // version
  Put(psd, 12, kChannels, 2, false);
  Put(psd, 14, kRows, 4, false);  // height
  Put(psd, 18, 16384, 4, false);  // width
  Put(psd, 22, 8, 2, false);      // depth
  Put(psd, 24, 3, 2, false);      // RGB
  Put(psd, 26, 0, 4, false);      // colour mode data
  Put(psd, 30, 0, 4, false);      // image resources
  Put(psd, 34, 0, 4, false);      // layers
  Put(psd, 38, 1, 2, false);      // run-length coded
  return vo_sparse::WriteSparse(path, psd, 40 + kChannels * kRows * 2);
}
