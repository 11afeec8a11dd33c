#include "VoTemporaryFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <vector>

namespace {

constexpr char kPrefix[] = ".tavik-tmp-";
constexpr char kOldMark[] = ".tmp-";
// As many links as the kernel follows in one path.
constexpr int kMaxLinks = 40;

bool IsNumber(const std::string& text) {
  return !text.empty() && text.size() <= 9 && text.find_first_not_of("0123456789") == std::string::npos;
}

// The process id a temporary's name holds, or 0 when the name is none of ours. An old-style
// name counts only beside the file it was to replace.
pid_t OwnerOf(int folder, const std::string& name) {
  const size_t prefix = sizeof kPrefix - 1;
  if (name.compare(0, prefix, kPrefix) == 0) {
    const size_t dash = name.find('-', prefix);
    if (dash == std::string::npos || name.size() - dash - 1 != 6) return 0;
    const std::string number = name.substr(prefix, dash - prefix);
    return IsNumber(number) ? static_cast<pid_t>(std::stol(number)) : 0;
  }
  const size_t mark = name.rfind(kOldMark);
  if (mark == std::string::npos || mark == 0) return 0;
  const std::string number = name.substr(mark + sizeof kOldMark - 1);
  struct stat target {};
  if (!IsNumber(number) || fstatat(folder, name.substr(0, mark).c_str(), &target, 0) != 0) return 0;
  return static_cast<pid_t>(std::stol(number));
}

}  // namespace

std::string VoFollowLinks(const std::string& path) {
  std::string current = path;
  for (int hop = 0; hop < kMaxLinks; ++hop) {
    struct stat info {};
    if (lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
    std::vector<char> target(PATH_MAX);
    const ssize_t length = readlink(current.c_str(), target.data(), target.size());
    if (length <= 0 || static_cast<size_t>(length) >= target.size()) return current;
    std::string next(target.data(), static_cast<size_t>(length));
    current = next.front() == '/' ? next : VoFolderOf(current) + "/" + next;
  }
  errno = ELOOP;
  return std::string();
}

int VoCreateTemporaryBeside(const std::string& target, std::string* name) {
  std::string pattern = VoFolderOf(target) + "/" + kPrefix + std::to_string(getpid()) + "-XXXXXX";
  std::vector<char> path(pattern.begin(), pattern.end());
  path.push_back('\0');
  const int fd = mkostemp(path.data(), O_CLOEXEC);
  if (fd >= 0) *name = path.data();
  return fd;
}

int VoRemoveStaleTemporaries(const std::string& folder) {
  DIR* dir = opendir(folder.c_str());
  if (!dir) return 0;
  int removed = 0;
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    const pid_t pid = OwnerOf(dirfd(dir), name);
    // Only a save whose process is gone left it; one under way goes on.
    if (pid <= 0 || pid == getpid() || kill(pid, 0) == 0 || errno != ESRCH) continue;
    struct stat info {};
    if (fstatat(dirfd(dir), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode)) continue;
    if (unlinkat(dirfd(dir), name.c_str(), 0) == 0) ++removed;
  }
  closedir(dir);
  return removed;
}

std::string VoFolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash ? slash : 1);
}
