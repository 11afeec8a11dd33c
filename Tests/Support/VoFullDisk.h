// Full disks for tests. VoFullDisk mounts a small tmpfs on a folder, in a mount namespace of the
// test process's own (children started later share it; it goes when the process ends), and fills
// it: every write there then fails with "No space left on device", as on a real full disk. It can
// be an ext4 file system without extents instead (a loop image beside the folder), on which the
// room for a write cannot be taken ahead (fallocate fails with "Operation not supported"), as on
// NFS version 3.
// Mounting needs root; where it cannot be done, VoFileSizeLimit lets the process write no file
// past a few bytes (RLIMIT_FSIZE, SIGXFSZ ignored), so that writes fail with "File too large".
#pragma once

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

enum class VoDiskKind { Tmpfs, Ext4WithoutFallocate };

class VoFullDisk {
public:
  // Mounts a file system of `bytes` on the folder (made when missing); IsMounted tells whether it
  // worked and Why why not.
  VoFullDisk(const std::filesystem::path& folder, size_t bytes, VoDiskKind kind = VoDiskKind::Tmpfs)
      : folder(folder) {
    std::filesystem::create_directories(folder);
    static bool ownNamespace = false;
    if (!ownNamespace) {
      // Private, so that nothing mounted here shows outside this process.
      if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        why = std::string("no mount namespace of its own: ") + strerror(errno);
        return;
      }
      ownNamespace = true;
    }
    if (kind == VoDiskKind::Ext4WithoutFallocate) {
      const std::string image = folder.string() + ".img";
      std::ofstream(image, std::ios::binary).close();
      std::error_code error;
      std::filesystem::resize_file(image, bytes, error);
      if (!Run({"mkfs.ext4", "-q", "-F", "-O", "^extents,^64bit,^has_journal", "-b", "1024", "-m", "0", image}) ||
          !Run({"mount", "-o", "loop,nosuid,nodev", image, folder.string()})) {
        why = "no ext4 image mounted: " + ran;
        return;
      }
      mounted = true;
      return;
    }
    const std::string options = "size=" + std::to_string(bytes);
    if (mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
      why = std::string("no tmpfs mounted: ") + strerror(errno);
      return;
    }
    mounted = true;
  }
  ~VoFullDisk() {
    if (mounted) umount2(folder.c_str(), MNT_DETACH);
  }
  VoFullDisk(const VoFullDisk&) = delete;
  VoFullDisk& operator=(const VoFullDisk&) = delete;

  bool IsMounted() const { return mounted; }
  const std::string& Why() const { return why; }

  // Fills the disk with a file of its own until no byte more fits, but `room` bytes.
  void Fill(size_t room = 0) const {
    const std::filesystem::path filler = folder / ".filler";
    {
      std::ofstream out(filler, std::ios::binary);
      const std::vector<char> block(4096, '\0');
      while (out.write(block.data(), static_cast<std::streamsize>(block.size()))) {
      }
    }
    if (room == 0) {
      // The last part of a block the stream held back.
      std::ofstream out(filler, std::ios::binary | std::ios::app);
      while (out.put('\0') && out.flush()) {
      }
      return;
    }
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(filler, error);
    std::filesystem::resize_file(filler, size > room ? size - room : 0, error);
  }

private:
  // Runs the command quietly in this process's mount namespace; false, with what failed in ran,
  // where it did not end well.
  bool Run(const std::vector<std::string>& command) {
    const pid_t child = fork();
    if (child == 0) {
      std::vector<char*> arguments;
      for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
      arguments.push_back(nullptr);
      const int quiet = open("/dev/null", O_WRONLY);
      dup2(quiet, STDOUT_FILENO);
      dup2(quiet, STDERR_FILENO);
      execvp(arguments[0], arguments.data());
      _exit(127);
    }
    int status = -1;
    if (child > 0) waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
    const bool missing = WIFEXITED(status) && WEXITSTATUS(status) == 127;
    ran = command[0] + (missing ? " not found" : " failed, status " + std::to_string(status));
    return false;
  }

  std::filesystem::path folder;
  std::string why, ran;
  bool mounted = false;
};

// While it lives, no file of this process grows past `bytes`.
class VoFileSizeLimit {
public:
  explicit VoFileSizeLimit(rlim_t bytes) {
    previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &previous);
    rlimit limit = previous;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~VoFileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);
  }
  VoFileSizeLimit(const VoFileSizeLimit&) = delete;
  VoFileSizeLimit& operator=(const VoFileSizeLimit&) = delete;

private:
  rlimit previous{};
  void (*previousHandler)(int) = SIG_DFL;
};

// The files below the folder, relative to it and sorted; the folders left out.
inline std::vector<std::string> VoFilesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (std::filesystem::recursive_directory_iterator i(folder, error), end; !error && i != end; i.increment(error))
    if (i->is_regular_file()) names.push_back(std::filesystem::relative(i->path(), folder).string());
  std::sort(names.begin(), names.end());
  return names;
}
