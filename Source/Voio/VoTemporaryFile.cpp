#include "VoTemporaryFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <vector>

namespace {

constexpr char kPrefix[] = ".tavik-tmp-";
// As many links as the kernel follows in one path.
constexpr int kMaxLinks = 40;
// A writer elsewhere (another pid namespace, another machine) cannot be asked whether it runs:
// its temporary is taken for left over only once it has not been written for this long.
constexpr time_t kStaleSeconds = 60 * 60;
// The refusal of a save onto something that is no file and no device to discard into.
constexpr int kNotAFile = ENOTSUP;

// The largest process id this system hands out.
pid_t LargestPid() {
  long largest = 0;
  std::ifstream("/proc/sys/kernel/pid_max") >> largest;
  // PID_MAX_LIMIT of 64-bit kernels where the file cannot be read.
  return largest > 0 ? static_cast<pid_t>(largest) : (1 << 22);
}

// The process id a name of VoCreateTemporaryBeside holds: ".tavik-tmp-<pid>-XXXXXX", XXXXXX being
// mkstemp's letters and digits; 0 for any other name, and for a number no process here may have.
pid_t OwnerOf(const std::string& name) {
  const size_t prefix = sizeof kPrefix - 1;
  if (name.compare(0, prefix, kPrefix) != 0) return 0;
  const size_t dash = name.find('-', prefix);
  if (dash == std::string::npos || dash == prefix || dash - prefix > 9 || name.size() - dash - 1 != 6) return 0;
  const auto digits = [](const std::string& text, const char* allowed) {
    return text.find_first_not_of(allowed) == std::string::npos;
  };
  if (!digits(name.substr(prefix, dash - prefix), "0123456789") ||
      !digits(name.substr(dash + 1), "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"))
    return 0;
  const long pid = std::stol(name.substr(prefix, dash - prefix));
  return pid > 0 && pid <= LargestPid() ? static_cast<pid_t>(pid) : 0;
}

enum class TargetKind { Absent, File, Discard, Refused };

// What a save finds where it would rename; sets errno for Refused. Decided by lstat alone: a FIFO
// opened for writing would wait for a reader.
TargetKind KindOf(const std::string& target, struct stat* info) {
  if (lstat(target.c_str(), info) != 0) return errno == ENOENT ? TargetKind::Absent : TargetKind::Refused;
  if (S_ISREG(info->st_mode)) return TargetKind::File;
  if (S_ISCHR(info->st_mode)) return TargetKind::Discard;
  errno = S_ISDIR(info->st_mode) ? EISDIR : kNotAFile;
  return TargetKind::Refused;
}

// Links the file as "<name><suffix>" beside itself, numbered where that is taken, never over
// another file.
bool KeepAside(const std::string& target, const std::string& suffix) {
  const std::string folder = VoFolderOf(target);
  const std::string name = target.substr(target.rfind('/') + 1);
  const long limit = pathconf(folder.c_str(), _PC_NAME_MAX);
  for (int n = 1; n < 100; ++n) {
    const std::string tail = n == 1 ? suffix : suffix + "-" + std::to_string(n);
    if (link(target.c_str(), (folder + "/" + VoNameWithin(name, tail, limit > 0 ? limit : NAME_MAX)).c_str()) == 0)
      return true;
    if (errno != EEXIST) return false;
  }
  errno = EEXIST;
  return false;
}

// Makes the rename itself durable.
void SyncFolder(const std::string& path) {
  const int fd = open(VoFolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    fsync(fd);
    close(fd);
  }
}

}  // namespace

std::string VoFollowLinks(const std::string& path) {
  std::string current = path;
  for (int hop = 0;; ++hop) {
    struct stat info {};
    if (lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
    if (hop == kMaxLinks) break;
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
  // Never touched: a file of any other name (a user's "Gray.icc.tmp-123456" included), a folder
  // or link of our name, a temporary whose writer may still run here or elsewhere.
  DIR* dir = opendir(folder.c_str());
  if (!dir) return 0;
  int removed = 0;
  const time_t now = time(nullptr);
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    const pid_t pid = OwnerOf(name);
    if (pid <= 0 || pid == getpid() || kill(pid, 0) == 0 || errno != ESRCH) continue;
    struct stat info {};
    if (fstatat(dirfd(dir), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode)) continue;
    if (info.st_mtime > now - kStaleSeconds) continue;
    if (unlinkat(dirfd(dir), name.c_str(), 0) == 0) ++removed;
  }
  closedir(dir);
  return removed;
}

std::string VoNameWithin(const std::string& name, const std::string& tail, size_t limit) {
  size_t cut = tail.size() < limit ? std::min(name.size(), limit - tail.size()) : 0;
  while (cut > 0 && cut < name.size() && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
  return name.substr(0, cut) + tail;
}

bool VoWriteAll(int fd, const void* bytes, size_t count) {
  for (const char* next = static_cast<const char*>(bytes); count > 0;) {
    const ssize_t written = write(fd, next, count);
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return false;
    next += written;
    count -= static_cast<size_t>(written);
  }
  return true;
}

bool VoReplaceFile(const std::string& path, const std::function<bool(int fd)>& fill,
                   const VoReplaceOptions& options) {
  // A link stays: its target is what gets replaced. Never renamed over or removed: a device (run
  // as root, a save would replace the system's /dev/null), a FIFO, a socket, a folder.
  const std::string target = VoFollowLinks(path);
  if (target.empty()) return false;
  struct stat existing {};
  const TargetKind kind = KindOf(target, &existing);
  if (kind == TargetKind::Refused) return false;
  // The user's way of throwing the file away.
  if (kind == TargetKind::Discard) return true;
  std::string temporary;
  const int fd = VoCreateTemporaryBeside(target, &temporary);
  if (fd < 0) return false;
  const bool keep = kind == TargetKind::File && options.keepExisting;
  // The group where the process may give it; permissions apart from open, which the umask would
  // narrow, and after the group, whose change may clear set-id bits.
  bool written = (!keep || fchown(fd, static_cast<uid_t>(-1), existing.st_gid) == 0 || errno == EPERM) &&
                 fchmod(fd, keep ? existing.st_mode & 07777 : options.mode) == 0 && fill(fd) && fsync(fd) == 0;
  int failure = written ? 0 : errno;
  if (close(fd) != 0 && written) {
    written = false;
    failure = errno;
  }
  if (written && kind == TargetKind::File && !options.keepSuffix.empty() && !KeepAside(target, options.keepSuffix)) {
    written = false;
    failure = errno;
  }
  if (written) {
    // Whatever took the target's place meanwhile is checked again, as it would be replaced.
    struct stat now {};
    const TargetKind still = KindOf(target, &now);
    if (still != TargetKind::Absent && still != TargetKind::File) {
      failure = still == TargetKind::Refused ? errno : kNotAFile;
    } else if (rename(temporary.c_str(), target.c_str()) == 0) {
      SyncFolder(target);
      return true;
    } else {
      failure = errno;
    }
  }
  unlink(temporary.c_str());
  errno = failure;
  return false;
}

std::string VoSaveFailureText(const std::string& path, int number) {
  struct stat info {};
  if (number == kNotAFile && stat(path.c_str(), &info) == 0) {
    if (S_ISFIFO(info.st_mode)) return "Not a regular file but a named pipe";
    if (S_ISSOCK(info.st_mode)) return "Not a regular file but a socket";
    if (S_ISBLK(info.st_mode)) return "Not a regular file but a block device";
    if (S_ISCHR(info.st_mode)) return "Not a regular file but a device";
  }
  return strerror(number);
}

std::string VoFolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash ? slash : 1);
}
