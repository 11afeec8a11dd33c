#include "VoSystem.h"

#include <fcntl.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <climits>
#include <cstdlib>
#include <chrono>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "VoError.h"
#include "VoFile.h"
#include "VoTemporaryFile.h"

extern char** environ;

namespace {

// Taken at static initialisation, which is as near to the process start as the library gets,
// or earlier when another initialiser reads the clock first.
std::chrono::steady_clock::time_point ProcessStart() {
  static const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
  return start;
}
const auto gTakeProcessStart = ProcessStart();

std::mutex gSeamMutex;

VoKeyStateFunc& KeyStateFunc() {
  static VoKeyStateFunc func;
  return func;
}

VoShellOpener& ShellOpener() {
  static VoShellOpener opener;
  return opener;
}

bool IsModifierDown(int key) {
  VoKeyStateFunc func;
  {
    std::lock_guard<std::mutex> lock(gSeamMutex);
    func = KeyStateFunc();
  }
  if (!func) return false;
  switch (key) {
    case kKeyLeftShift:
    case kKeyRightShift:
      return func(VoModifierKey::Shift);
    case kKeyAlt:
      return func(VoModifierKey::Alt);
    case kKeyCtrl:
    case kKeyRightCtrl:
      return func(VoModifierKey::Control);
    default:
      return false;
  }
}

// Starts xdg-open itself, not through a shell, so that a missing opener is known here. It may
// run a browser in the foreground for as long as the user reads: a thread of its own waits for
// it, so that neither the caller blocks nor a zombie is left.
bool DefaultShellOpener(const char* target, int* error) {
  const char* argv[] = {"xdg-open", target, nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  // The opener starts as any program does: with no signal blocked and at their defaults the
  // signals this program ignores (SIGXFSZ, and SIGPIPE where the toolkit ignores it) or handles
  // (SIGTERM, SIGHUP: those go back to their defaults at exec anyway). Nothing of the program's
  // own dispositions changes.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults, none;
  sigemptyset(&defaults);
  for (int signal : {SIGXFSZ, SIGPIPE, SIGTERM, SIGHUP, SIGINT}) sigaddset(&defaults, signal);
  sigemptyset(&none);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  pid_t pid = 0;
  const int failed = posix_spawnp(&pid, "xdg-open", &actions, &attributes, const_cast<char**>(argv), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) {
    if (error) *error = failed;
    return false;
  }
  try {
    std::thread([pid] {
      int status = 0;
      while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
      }
    }).detach();
  } catch (const std::system_error&) {
    // No thread to be had: the opener is reaped now, at the cost of the wait.
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }
  return true;
}

}  // namespace

int64_t GetMilliseconds() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - ProcessStart())
      .count();
}

int64_t GetElapsedMilliseconds(int64_t start, int64_t now) {
  if (now == 0) now = GetMilliseconds();
  if (now >= start) return now - start;
  return now > start / 2 ? 0 : now;
}

int64_t SleepMilliseconds(int64_t milliseconds) {
  if (milliseconds <= 0) return 0;
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
  return milliseconds;
}

bool GetBit(uint32_t value, int n) { return (value >> (static_cast<unsigned>(n) & 31u)) & 1u; }

uint32_t SetBit(uint32_t value, int n, bool on) {
  uint32_t mask = 1u << (static_cast<unsigned>(n) & 31u);
  return on ? value | mask : value & ~mask;
}

void SetKeyStateFunc(VoKeyStateFunc func) {
  std::lock_guard<std::mutex> lock(gSeamMutex);
  KeyStateFunc() = std::move(func);
}

bool IsKeyDown(int key, int secondKey) {
  if (!IsModifierDown(key)) return false;
  return secondKey == 0 || IsModifierDown(secondKey);
}

void SetShellOpener(VoShellOpener opener) {
  std::lock_guard<std::mutex> lock(gSeamMutex);
  ShellOpener() = std::move(opener);
}

bool CallShellOpener(const char* target, VoOpenKind kind, int* error) {
  if (error) *error = 0;
  if (!target || !*target) return false;
  VoShellOpener opener;
  {
    std::lock_guard<std::mutex> lock(gSeamMutex);
    opener = ShellOpener();
  }
  return opener ? opener(target, kind) : DefaultShellOpener(target, error);
}

// Version texts come from the network: the scanner below follows the C library's scan rules for
// the few conversions the formats use, but never writes outside its fields, ignores words
// instead of copying them, and saturates numbers that do not fit.
namespace {

struct VersionFields {
  uint32_t number[4] = {};  // major, minor, patch, build
  int letter = -1;          // the byte a "%c" field read, -1 when none did
};

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Scans the text with a format of "%d" (into the field named by the next target), "%c", "%s",
// blanks and literal characters. Targets: 0-3 the numbers, 'c' the letter, 's' a word that is
// not kept. Answers the number of fields filled, as sscanf would.
int ScanVersion(const std::string& text, const char* format, const char* targets, VersionFields& out) {
  size_t pos = 0;
  int filled = 0;
  for (const char* f = format; *f; ++f) {
    if (IsSpace(*f)) {
      while (pos < text.size() && IsSpace(text[pos])) ++pos;
      continue;
    }
    if (*f != '%') {
      if (pos >= text.size() || text[pos] != *f) return filled;
      ++pos;
      continue;
    }
    ++f;
    char target = *targets++;
    if (*f == 'c') {
      if (pos >= text.size()) return filled;
      out.letter = static_cast<unsigned char>(text[pos++]);
    } else if (*f == 's') {
      while (pos < text.size() && IsSpace(text[pos])) ++pos;
      if (pos >= text.size()) return filled;
      while (pos < text.size() && !IsSpace(text[pos])) ++pos;
    } else {  // 'd'
      while (pos < text.size() && IsSpace(text[pos])) ++pos;
      bool negative = false;
      if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
      if (pos >= text.size() || text[pos] < '0' || text[pos] > '9') return filled;
      uint64_t value = 0;
      for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos)
        value = value > 0xFFFFFFFFull ? value : value * 10 + (text[pos] - '0');
      uint32_t number = value > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<uint32_t>(value);
      out.number[target - '0'] = negative ? static_cast<uint32_t>(-static_cast<int64_t>(number)) : number;
    }
    ++filled;
  }
  return filled;
}

}  // namespace

void ParseVersionFields(const char* input, uint32_t number[4], int* letter) {
  std::string text;
  if (input) {
    // ", build" goes (any case), brackets go, dashes become dots.
    std::string raw(input);
    for (size_t i = 0; i < raw.size();) {
      if (VoEqualNoCase(std::string_view(raw).substr(i, 7), ", build")) {
        i += 7;
        continue;
      }
      char c = raw[i++];
      if (c == '(' || c == ')') continue;
      text += c == '-' ? '.' : c;
    }
  }
  static const struct {
    const char* format;
    const char* targets;
    int fields;
  } kFormats[] = {
      {"%d.%d.%d.%d", "0123", 4},     {"%d.%d.%d%c %d %s", "012c3s", 6}, {"%d.%d.%d %d", "0123", 4},
      {"%d.%d.%d", "012", 3},         {"%s%d.%d.%d %d", "s0123", 5},     {"%s%d.%d.%d%c %d", "s012c3", 6},
      {"%d%c.%d.%d.%d", "0c123", 5},  {"%d.%d%c.%d.%d", "01c23", 5},     {"%d.%d.%d%c.%d", "012c3", 5},
      {"%d.%d%c", "01c", 3},          {"%d.%d", "01", 2},                {"%d", "0", 1},
  };
  VersionFields fields;
  bool matched = false;
  for (const auto& f : kFormats)
    if (ScanVersion(text, f.format, f.targets, fields) == f.fields) {
      matched = true;
      break;
    }
  for (int i = 0; i < 4; ++i) number[i] = matched ? fields.number[i] : 0;
  *letter = fields.letter;
}

void CreateUUIDChars(char out[37]) {
  uint8_t bytes[16];
  size_t got = 0;
  while (got < sizeof bytes) {
    ssize_t n = getrandom(bytes + got, sizeof bytes - got, 0);
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowSystemError(errno, "getrandom");
    }
    got += static_cast<size_t>(n);
  }
  bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
  bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
  static const char kHex[] = "0123456789abcdef";
  char* p = out;
  for (int i = 0; i < 16; ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) *p++ = '-';
    *p++ = kHex[bytes[i] >> 4];
    *p++ = kHex[bytes[i] & 15];
  }
  *p = '\0';
}

namespace {

std::string HomeFolder() {
  const char* home = getenv("HOME");
  if (home && *home == '/') return home;
  struct passwd entry {};
  struct passwd* found = nullptr;
  char buffer[4096];
  if (getpwuid_r(getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found && found->pw_dir)
    return found->pw_dir;
  return {};
}

// An XDG variable holds an absolute path or counts as unset.
std::string XdgFolder(const char* variable, const char* fallbackBelowHome) {
  const char* value = getenv(variable);
  if (value && *value == '/') return value;
  std::string home = HomeFolder();
  return home.empty() ? std::string() : home + "/" + fallbackBelowHome;
}

}  // namespace

std::string GetShellFolderPathText(int folderId) {
  switch (folderId) {
    case kShellFolderDesktop:
      return XdgFolder("XDG_DESKTOP_DIR", "Desktop");
    case kShellFolderDocuments:
      return XdgFolder("XDG_DOCUMENTS_DIR", "Documents");
    case kShellFolderAppData:
    case kShellFolderLocalAppData:
      return XdgFolder("XDG_DATA_HOME", ".local/share");
    default:
      return {};
  }
}

std::string GetChooserStartFolder(const std::string& lastUsed) {
  auto isFolder = [](const std::string& path) {
    struct stat info;
    return !path.empty() && stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
  };
  if (isFolder(lastUsed)) return lastUsed;
  const std::string documents = GetShellFolderPathText(kShellFolderDocuments);
  return isFolder(documents) ? documents : HomeFolder();
}

void OpenURL(const VoString& text) { CallShellOpener(text.GetCString(), VoOpenKind::Url); }

void OpenMailLink(const VoString& address, const VoString& subject, const VoString& body) {
  OpenURL(VoString("mailto:") + address + "?subject=" + subject.URLEncode() + "&body=" + body.URLEncode());
}

VoString CreateUUIDText() {
  char text[37];
  CreateUUIDChars(text);
  return text;
}

VoString GetShellFolderPath(int folderId) { return GetShellFolderPathText(folderId).c_str(); }

// Folder and file operations of VoFileSpec that rest on the system.
namespace {

VoString Quoted(const VoFileSpec& spec) { return VoString("\"") + spec.GetOSPath() + "\""; }

[[noreturn]] void ThrowFileError(int number, const char* operation, const VoFileSpec& spec) {
  ThrowSystemError(number, (VoString(operation) + " " + Quoted(spec)).GetCString());
}

bool StatPath(const VoFileSpec& spec, struct stat* info) {
  VoString path = spec.GetOSPath();
  return !path.IsEmpty() && stat(path.GetCString(), info) == 0;
}

}  // namespace

bool VoFileSpec::DirExists() const {
  struct stat info {};
  return StatPath(*this, &info) && S_ISDIR(info.st_mode);
}

void VoFileSpec::CreateDirectory() const {
  VoString path = GetOSPath();
  if (mkdir(path.GetCString(), 0777) == 0) return;
  int number = errno;
  if (number == EEXIST && DirExists()) return;
  ThrowFileError(number, "CreateDirectory", *this);
}

void VoFileSpec::CreateDirectoryRecursive() const {
  if (DirExists()) return;
  // The system takes no longer path, and each folder level below costs a call frame: a path
  // this long is refused before any of its parents are made.
  if (GetOSPath().GetLength() >= PATH_MAX) ThrowFileError(ENAMETOOLONG, "CreateDirectory", *this);
  // A missing parent is the expected case, made below without an error raised (and logged) for it.
  if (mkdir(GetOSPath().GetCString(), 0777) == 0) return;
  const int number = errno;
  if (number == EEXIST && DirExists()) return;
  if (number != ENOENT) ThrowFileError(number, "CreateDirectory", *this);
  VoString parent = GetFolder();
  if (parent.GetLength() > 0 && parent[parent.GetLength() - 1] == '/') parent = parent.Left(parent.GetLength() - 1);
  bool bareDrive = parent.GetLength() == 2 && parent[1] == ':';
  bool networkRoot = parent.Left(2) == "//" && parent.Mid(2).FindChar('/') < 0;
  if (parent.IsEmpty() || bareDrive || networkRoot) VO_THROW(ErrCreateFolder);
  VoFileSpec(parent).CreateDirectoryRecursive();
  if (HasFileName()) CreateDirectory();
}

void VoFileSpec::ShellOpen() const {
  struct stat info {};
  if (!StatPath(*this, &info)) {
    bool folderThere = GetFolder().IsEmpty() || VoFileSpec(GetFolder()).DirExists();
    VO_THROW_MSG(ErrFileNotOpen, folderThere ? "The specified file was not found." : "The specified path was not found.");
  }
  if (access(GetOSPath().GetCString(), R_OK) != 0)
    VO_THROW_MSG(ErrAccessDenied, "The operating system denied access to the specified file.");
  if (!CallShellOpener(GetOSPath().GetCString(), VoOpenKind::Document))
    VO_THROW_MSG(ErrSystem, "There is no application associated with the given file name extension.");
}

void VoFileSpec::CopyTo(const VoFileSpec& target) const {
  VoString from = GetOSPath();
  VoString to = target.GetOSPath();
  auto fail = [&](int number) {
    ThrowSystemError(number, (VoString("CopyFile ") + Quoted(*this) + " " + Quoted(target)).GetCString());
  };
  int in = -1;
  if (VoOpenFile(from.GetCString(), O_RDONLY, &in) != VoOpenResult::Opened) fail(errno);
  struct stat source {}, existing {};
  if (fstat(in, &source) != 0) {
    int number = errno;
    close(in);
    fail(number);
  }
  // Copying a file onto itself would empty it.
  if (stat(to.GetCString(), &existing) == 0 && existing.st_dev == source.st_dev && existing.st_ino == source.st_ino) {
    close(in);
    fail(EINVAL);
  }
  // The copy goes to a temporary file beside the target, which replaces the target only when
  // it is complete: a failed copy leaves the old target as it was. A link stays a link. The copy
  // is the process's own file, as cp makes it, with the source's permissions, attributes and ACL
  // (never wider than the source); its set-id bits only where its owner and group are the
  // source's: root's copy of a user's set-uid file never runs as root.
  int number = 0;
  auto copy = [&](int out) { return VoCopyBytes(in, out) && VoCopyMetadata(in, source, out, {false, false}); };
  VoReplaceOptions options;
  options.keepExisting = false;
  if (!VoReplaceFile(to.GetCString(), copy, options)) number = errno;
  close(in);
  if (number) fail(number);
}

bool VoFileSpec::IsReadOnly() const {
  struct stat info {};
  if (!StatPath(*this, &info)) ThrowFileError(errno, "IsFileLocked", *this);
  return (info.st_mode & S_IWUSR) == 0;
}

void VoFileSpec::ClearReadOnly() const {
  struct stat info {};
  if (!StatPath(*this, &info)) ThrowFileError(errno, "UnLockFile", *this);
  if ((info.st_mode & S_IWUSR) == 0 && chmod(GetOSPath().GetCString(), (info.st_mode & 07777) | S_IWUSR) != 0)
    ThrowFileError(errno, "UnLockFile", *this);
}

void VoFileSpec::DeleteFile() const {
  struct stat info {};
  if (StatPath(*this, &info) && IsReadOnly()) ClearReadOnly();
  if (unlink(GetOSPath().GetCString()) != 0) ThrowFileError(errno, "DeleteFile", *this);
}

bool VoFileSpec::IsWritable() const {
  VoString path = GetOSPath();
  if (path.IsEmpty()) return false;
  struct stat info {};
  bool existed = stat(path.GetCString(), &info) == 0;
  int fd = open(path.GetCString(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  close(fd);
  // The probe must not leave a file behind that was not there.
  if (!existed) unlink(path.GetCString());
  return true;
}

VoFileSpec GetExecutablePath() {
  char buffer[4096];
  ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return VoFileSpec();
  return VoFileSpec(VoString(buffer, static_cast<int>(n)));
}

VoFileSpec GetCurrentDirectoryPath() {
  std::vector<char> buffer(4096);
  while (!getcwd(buffer.data(), buffer.size())) {
    if (errno != ERANGE || buffer.size() > (1u << 20)) ThrowSystemError(errno, "GetCurrentDirectory");
    buffer.resize(buffer.size() * 2);
  }
  return VoFileSpec(VoString(buffer.data()));
}

namespace {

VoDate ToDate(const struct tm& t) {
  return VoDate(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
}

}  // namespace

VoDate GetCurrentDateTime() {
  time_t now = time(nullptr);
  struct tm local {};
  if (now == time_t(-1) || !localtime_r(&now, &local)) VO_THROW(ErrGeneral);
  return ToDate(local);
}

VoDate GetFileModifiedTime(const VoFileSpec& spec) {
  struct stat info {};
  if (!StatPath(spec, &info)) VO_THROW(ErrNotFound);
  struct tm local {};
  if (!localtime_r(&info.st_mtime, &local)) VO_THROW(ErrGeneral);
  return ToDate(local);
}
