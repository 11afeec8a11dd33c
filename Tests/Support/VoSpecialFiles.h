// What a save may find at the end of a link instead of a file, made in a test's own folder: a
// character device as /dev/null is (1, 3), a named pipe, a folder, a block device. The devices
// need root, as mknod does.
#pragma once

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <string>
#include <vector>

struct VoSpecialFile {
  const char* kind;
  mode_t type;
  // What the user is told when a save is refused; empty where the save is done unwritten.
  const char* told;
};

inline const std::vector<VoSpecialFile>& VoSpecialFiles() {
  static const std::vector<VoSpecialFile> files = {
      {"character device", S_IFCHR, ""},
      {"named pipe", S_IFIFO, "Not a regular file but a named pipe"},
      {"folder", S_IFDIR, "Is a directory"},
      {"block device", S_IFBLK, "Not a regular file but a block device"},
  };
  return files;
}

// Makes the file at path; false where this process may not (a device without root).
inline bool VoMakeSpecialFile(const VoSpecialFile& file, const std::string& path) {
  if (file.type == S_IFDIR) return mkdir(path.c_str(), 0755) == 0;
  if (file.type == S_IFIFO) return mkfifo(path.c_str(), 0644) == 0;
  return geteuid() == 0 && mknod(path.c_str(), file.type | 0644, file.type == S_IFCHR ? makedev(1, 3) : makedev(7, 200)) == 0;
}

// What identifies the file: its kind, number, device numbers, permissions.
inline std::vector<unsigned long long> VoNodeOf(const std::string& path) {
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0) return {};
  return {info.st_ino, info.st_mode, info.st_rdev, info.st_size > 0 && !S_ISDIR(info.st_mode) ? 1u : 0u};
}
