#include "VoTemporaryFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <utility>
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

// Makes the file's second self as "<name><suffix>" beside it through make(name), numbered where
// that is taken (make fails with EEXIST), never over another file.
bool KeepAside(const std::string& target, const std::string& suffix,
               const std::function<bool(const std::string& name)>& make) {
  const std::string folder = VoFolderOf(target);
  const std::string name = target.substr(target.rfind('/') + 1);
  const long limit = pathconf(folder.c_str(), _PC_NAME_MAX);
  for (int n = 1; n < 100; ++n) {
    const std::string tail = n == 1 ? suffix : suffix + "-" + std::to_string(n);
    if (make(folder + "/" + VoNameWithin(name, tail, limit > 0 ? limit : NAME_MAX))) return true;
    if (errno != EEXIST) return false;
  }
  errno = EEXIST;
  return false;
}

// A copy of the open file old (status info) made as name, for a file about to be written in
// place, where a second name would see the new bytes.
bool CopyAside(int old, const struct stat& info, const std::string& name) {
  const int kept = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (kept < 0) return false;
  bool copied = lseek(old, 0, SEEK_SET) == 0 && VoCopyBytes(old, kept);
  // What cannot be given leaves the copy narrower than the file, never wider.
  if (copied) static_cast<void>(VoCopyMetadata(old, info, kept, {true, true}));
  int failure = copied ? 0 : errno;
  if (fsync(kept) != 0 && copied) failure = errno;
  if (close(kept) != 0 && !failure) failure = errno;
  if (!failure) return true;
  unlink(name.c_str());
  errno = failure;
  return false;
}

// Opens the regular file a save found for reading and writing: a file the process may not read or
// write is refused as it stands. Checked on the descriptor: what is checked is what is written.
bool OpenExisting(const std::string& target, struct stat* info, int* fd) {
  *fd = open(target.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (*fd < 0) return false;
  if (fstat(*fd, info) == 0 && S_ISREG(info->st_mode)) return true;
  close(*fd);
  *fd = -1;
  errno = kNotAFile;
  return false;
}

// A file's extended attributes and their values.
using Attributes = std::vector<std::pair<std::string, std::string>>;

// Reads the file's extended attributes, its ACL last.
bool ReadAttributes(int fd, Attributes* attributes) {
  std::vector<char> list;
  for (;;) {
    const ssize_t size = flistxattr(fd, nullptr, 0);
    // None where the file system keeps none.
    if (size < 0) return errno == ENOTSUP;
    list.resize(static_cast<size_t>(size));
    const ssize_t got = flistxattr(fd, list.data(), list.size());
    if (got >= 0) {
      list.resize(static_cast<size_t>(got));
      break;
    }
    if (errno != ERANGE) return false;
  }
  for (size_t at = 0; at < list.size(); at += strlen(list.data() + at) + 1) {
    const char* name = list.data() + at;
    std::string value;
    ssize_t got = -1;
    do {
      const ssize_t size = fgetxattr(fd, name, nullptr, 0);
      if (size < 0) break;
      value.resize(static_cast<size_t>(size));
      got = fgetxattr(fd, name, value.data(), value.size());
    } while (got < 0 && errno == ERANGE);
    // Removed meanwhile.
    if (got < 0 && errno == ENODATA) continue;
    if (got < 0) return false;
    value.resize(static_cast<size_t>(got));
    attributes->emplace_back(name, std::move(value));
  }
  // Giving the ACL gives permissions that may forbid the owner to set the others.
  std::stable_partition(attributes->begin(), attributes->end(),
                        [](const auto& attribute) { return attribute.first != "system.posix_acl_access"; });
  return true;
}

// The attributes that make a file what it is to its users, in one order. The system's labels
// (security.*, but the capability) are left out: its policy gives them to a file where it lies.
Attributes Seen(Attributes attributes) {
  std::erase_if(attributes, [](const auto& attribute) {
    return attribute.first.rfind("security.", 0) == 0 && attribute.first != "security.capability";
  });
  std::sort(attributes.begin(), attributes.end());
  return attributes;
}

// Gives the new file what the old one has; whether a rename then changes nothing for the file's
// users but its bytes: owner, group, permissions, attributes and ACL, no more and no less.
bool TakesThePlaceOf(int old, const struct stat& existing, int fd) {
  struct stat made {};
  Attributes had, has;
  return VoCopyMetadata(old, existing, fd, VoKeptMetadata()) && fstat(fd, &made) == 0 &&
         made.st_uid == existing.st_uid && made.st_gid == existing.st_gid &&
         (made.st_mode & 07777) == (existing.st_mode & 07777) && ReadAttributes(old, &had) &&
         ReadAttributes(fd, &has) && Seen(had) == Seen(has);
}

// Copies the bytes from holds in [start, end) to the same place in to; false (errno set) on a
// failure.
bool CopyRange(int from, int to, off_t start, off_t end) {
  std::vector<char> buffer(65536);
  for (off_t at = start; at < end;) {
    const ssize_t got = pread(from, buffer.data(), static_cast<size_t>(std::min<off_t>(end - at, 65536)), at);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) {
      // Cut meanwhile: the new text is not all there.
      errno = EIO;
      return false;
    }
    for (ssize_t done = 0; done < got;) {
      const ssize_t put = pwrite(to, buffer.data() + done, static_cast<size_t>(got - done), at + done);
      if (put < 0 && errno == EINTR) continue;
      if (put < 0) return false;
      done += put;
    }
    at += got;
  }
  return true;
}

// Writes what the temporary holds into the old file, which stays the same file: its owner, names,
// attributes and permissions stay. What lies beyond the old end goes first, and reaches the disk
// before a byte the file holds changes: where it does not fit (a full disk, a quota, a file-size
// limit; the room cannot always be taken ahead: NFS version 3, ext4 without extents), the file is
// cut back to its old length, as it was. The kernel takes the set-id bits and the capability from a
// file that is written or cut, so that changed code never runs with them; they are given back where
// the process may (as the owner, or as root).
bool WriteInPlace(int temporary, int old) {
  struct stat written {}, was {};
  if (fstat(temporary, &written) != 0 || fstat(old, &was) != 0) return false;
  // A capability takes 24 bytes at most (revision 3).
  char capability[64];
  const ssize_t capable = fgetxattr(old, "security.capability", capability, sizeof capability);
  const auto giveBack = [&] {
    struct stat now {};
    if (fstat(old, &now) == 0 && (now.st_mode & 07777) != (was.st_mode & 07777))
      static_cast<void>(fchmod(old, was.st_mode & 07777));
    if (capable > 0)
      static_cast<void>(fsetxattr(old, "security.capability", capability, static_cast<size_t>(capable), 0));
  };
  // The holes of the old part too, where the file system can take the room ahead.
  bool done = written.st_size == 0 || fallocate(old, FALLOC_FL_KEEP_SIZE, 0, written.st_size) == 0 ||
              errno == EOPNOTSUPP || errno == ENOSYS;
  done = done && (written.st_size <= was.st_size ||
                  (CopyRange(temporary, old, was.st_size, written.st_size) && fsync(old) == 0));
  if (!done) {
    const int failure = errno;
    // Also gives back the blocks taken beyond the old end.
    if (ftruncate(old, was.st_size) == 0) fsync(old);
    giveBack();
    errno = failure;
    return false;
  }
  done = CopyRange(temporary, old, 0, std::min(was.st_size, written.st_size)) &&
         ftruncate(old, written.st_size) == 0;
  const int failure = done ? 0 : errno;
  giveBack();
  if (fsync(old) != 0 && done) return false;
  errno = failure;
  return done;
}

// Gives to the extended attributes of from, and takes from it those from has not (an ACL it took
// from its folder's default ACL). Capabilities go only with the owner, as set-uid bits do; the
// system's labels (security.*) are the ones its policy gives a new file where they cannot be
// copied.
bool CopyAttributes(int from, int to, bool ownerKept) {
  Attributes given, had;
  if (!ReadAttributes(from, &given) || !ReadAttributes(to, &had)) return false;
  for (const auto& attribute : Seen(had)) {
    const auto same = [&](const auto& other) { return other.first == attribute.first; };
    if (std::none_of(given.begin(), given.end(), same) && fremovexattr(to, attribute.first.c_str()) != 0 &&
        errno != ENODATA)
      return false;
  }
  for (const auto& [name, value] : given) {
    if (name == "security.capability" && !ownerKept) continue;
    if (fsetxattr(to, name.c_str(), value.data(), value.size(), 0) != 0 &&
        (name.rfind("security.", 0) != 0 || name == "security.capability"))
      return false;
  }
  return true;
}

// The owner and group of the file info tells of, where the process may give them, else the group
// alone; false where neither went.
bool GiveOwner(int fd, const struct stat& info) {
  return fchown(fd, info.st_uid, info.st_gid) == 0 || fchown(fd, static_cast<uid_t>(-1), info.st_gid) == 0;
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

bool VoCopyBytes(int from, int to) {
  std::vector<char> buffer(65536);
  for (;;) {
    const ssize_t got = read(from, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return got == 0;
    if (!VoWriteAll(to, buffer.data(), static_cast<size_t>(got))) return false;
  }
}

bool VoCopyMetadata(int from, const struct stat& info, int to, const VoKeptMetadata& keep) {
  if (keep.owner) GiveOwner(to, info);
  struct stat made {};
  if (fstat(to, &made) != 0) return false;
  const bool ownerKept = made.st_uid == info.st_uid, groupKept = made.st_gid == info.st_gid;
  if (!CopyAttributes(from, to, ownerKept)) return false;
  // After the owner, whose change clears set-id bits, and after the ACL, whose mask becomes the
  // group bits.
  mode_t mode = info.st_mode & 07777;
  if (!ownerKept) mode &= ~static_cast<mode_t>(S_ISUID);
  if (!groupKept) mode &= ~static_cast<mode_t>(S_ISGID);
  if (fchmod(to, mode) != 0) return false;
  const timespec times[2] = {info.st_atim, info.st_mtim};
  return !keep.times || futimens(to, times) == 0;
}

bool VoReplaceFile(const std::string& path, const std::function<bool(int fd)>& fill,
                   const VoReplaceOptions& options) {
  // A link stays: its target is what gets replaced. Never renamed over or removed: a device (run
  // as root, a save would replace the system's /dev/null), a FIFO, a socket, a folder. Never
  // changed: a file the process may not write or read. A file kept stays the file it was to its
  // users: the same owner, group, permissions, attributes and names.
  const std::string target = VoFollowLinks(path);
  if (target.empty()) return false;
  struct stat existing {};
  const TargetKind kind = KindOf(target, &existing);
  if (kind == TargetKind::Refused) return false;
  // The user's way of throwing the file away.
  if (kind == TargetKind::Discard) return true;
  int old = -1;
  if (kind == TargetKind::File && !OpenExisting(target, &existing, &old)) return false;
  const bool keep = old >= 0 && options.keepExisting;
  std::string temporary;
  int fd = VoCreateTemporaryBeside(target, &temporary);
  // A folder the process may not write takes no temporary: a file there it may write is written
  // in place, its new bytes held in memory meanwhile.
  if (fd < 0 && keep && (errno == EACCES || errno == EPERM)) {
    const int refused = errno;
    fd = memfd_create("tavik-save", MFD_CLOEXEC);
    if (fd < 0) errno = refused;
  }
  if (fd < 0) {
    const int failure = errno;
    if (old >= 0) close(old);
    errno = failure;
    return false;
  }
  // Permissions apart from open, which the umask would narrow. A kept file's metadata goes on
  // after its bytes, whose writing would clear set-id bits. The rename takes the file's place
  // only where the new file is what the old one was; else the old one takes the new bytes.
  bool written = (keep || fchmod(fd, options.mode) == 0) && fill(fd);
  const bool inPlace =
      written && keep && (temporary.empty() || existing.st_nlink > 1 || !TakesThePlaceOf(old, existing, fd));
  int failure = written ? 0 : errno;
  if (written && old >= 0 && !options.keepSuffix.empty() &&
      !KeepAside(target, options.keepSuffix, [&](const std::string& name) {
        return inPlace ? CopyAside(old, existing, name) : link(target.c_str(), name.c_str()) == 0;
      })) {
    written = false;
    failure = errno;
  }
  bool renamed = false;
  if (written && inPlace) {
    written = WriteInPlace(fd, old);
    failure = written ? 0 : errno;
  } else if (written) {
    written = fsync(fd) == 0;
    failure = written ? 0 : errno;
  }
  if (close(fd) != 0 && written && !inPlace) {
    written = false;
    failure = errno;
  }
  if (written && !inPlace) {
    // Whatever took the target's place meanwhile is checked again, as it would be replaced.
    struct stat now {};
    const TargetKind still = KindOf(target, &now);
    if (still != TargetKind::Absent && still != TargetKind::File) {
      written = false;
      failure = still == TargetKind::Refused ? errno : kNotAFile;
    } else if (rename(temporary.c_str(), target.c_str()) == 0) {
      renamed = true;
      SyncFolder(target);
    } else {
      written = false;
      failure = errno;
    }
  }
  if (old >= 0) close(old);
  if (!renamed && !temporary.empty()) unlink(temporary.c_str());
  errno = failure;
  return written;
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
