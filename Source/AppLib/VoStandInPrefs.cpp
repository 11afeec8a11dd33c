#include "VoStandInPrefs.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include "VoDataBaseLayout.h"
#include "VoDebug.h"
#include "VoError.h"
#include "VoFile.h"
#include "VoTemporaryFile.h"

namespace {

// Holds the folder locked while a save reads and replaces the file, so that two programs saving
// at once each take in the other's keys. Without a lock (a file system that has none) the save
// goes on as before.
class FolderLock {
public:
  explicit FolderLock(const std::string& folder) : fd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd < 0) return;
    while (flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
  }
  ~FolderLock() {
    if (fd >= 0) close(fd);
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

private:
  int fd;
};

// Creates every missing folder of the path's parent.
void MakeParentFolders(const std::string& path) {
  for (size_t slash = path.find('/', 1); slash != std::string::npos;
       slash = path.find('/', slash + 1)) {
    std::string folder = path.substr(0, slash);
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return;
  }
}

// Open errors that leave no file of the user's to lose: nothing at the name (a link to nowhere
// too), a path through something that is no folder, a socket or a device without its driver. Any
// other (no permission, too many links, no descriptor left) may hide the user's settings.
bool IsNoFileThere(int number) { return number == ENOENT || number == ENOTDIR || number == ENXIO || number == ENODEV; }

}  // namespace

VoStandInPrefs::VoStandInPrefs(const std::string& path) : path(path) { values.Attach(new VoDataBase); }

std::string VoStandInPrefs::GetDefaultPath(const char* fileName) {
  std::string folder;
  if (const char* config = getenv("XDG_CONFIG_HOME"); config && *config == '/') {
    folder = config;
  } else if (const char* home = getenv("HOME"); home && *home) {
    folder = std::string(home) + "/.config";
  } else {
    folder = "/tmp";
  }
  return folder + "/Tavik/" + fileName;
}

void VoStandInPrefs::SetDefaults() {
  // The program asks the user once whether to check for updates; a fresh install does not
  // check at all until the user switches it on.
  values->AddEntry("UpdateCheck/UpdateIntervalEnabled", "0");
}

VoStandInPrefs::ReadOutcome VoStandInPrefs::ReadFile(VoDataBase& into, VoString* text, VoDataBaseLayout* layout) {
  readError.clear();
  auto unreadable = [this](int number) {
    readError = strerror(number);
    DebugPrint(0, "Preferences %s cannot be read: %s\n", path.c_str(), readError.c_str());
    return ReadOutcome::Unreadable;
  };
  // A folder or a pipe in the file's place holds no preferences; it is never waited on.
  int fd = -1;
  uint64_t size = 0;
  switch (VoOpenFile(path.c_str(), O_RDONLY, &fd, &size)) {
    case VoOpenResult::Opened:
      break;
    case VoOpenResult::NoFile:
      return ReadOutcome::NoFile;
    case VoOpenResult::CannotOpen:
      if (IsNoFileThere(errno)) return ReadOutcome::NoFile;
      return unreadable(errno);
  }
  // No text holds more: such a file is set aside at the next save, as a malformed one is.
  auto tooLarge = [this](uint64_t count) {
    if (count < static_cast<uint64_t>(INT_MAX)) return false;
    DebugPrint(0, "Preferences %s: too large to read\n", path.c_str());
    damaged = true;
    return true;
  };
  std::string bytes;
  bool large = tooLarge(size);
  int failure = 0;
  if (!large) {
    // Read in one piece: a file of tens of megabytes is no reason for copies; what it grew by
    // since, too.
    bytes.resize(static_cast<size_t>(size));
    size_t done = 0;
    for (ssize_t got = 1; got > 0 && !(large = tooLarge(done));) {
      if (done == bytes.size()) bytes.resize(done + (64 << 10));
      got = read(fd, bytes.data() + done, bytes.size() - done);
      if (got < 0 && errno == EINTR) got = 1;
      else if (got < 0) failure = errno;
      else if (got > 0) done += static_cast<size_t>(got);
    }
    bytes.resize(done);
  }
  close(fd);
  // Part of a file is no file: what the rest holds is unknown.
  if (failure) return unreadable(failure);
  if (large) return ReadOutcome::Read;
  // Preferences are text: NUL bytes are damage (the zeros a crash leaves in a file being written),
  // and a value holding one would not read back once written. The text around them is read, and
  // the file is set aside at the next save.
  if (bytes.find('\0') != std::string::npos) {
    bytes.erase(std::remove(bytes.begin(), bytes.end(), '\0'), bytes.end());
    DebugPrint(0, "Preferences %s: NUL bytes left out\n", path.c_str());
    damaged = true;
  }
  const VoString content(bytes.data(), static_cast<int>(bytes.size()));
  try {
    if (layout)
      layout->Read(into, content);
    else
      into.SetText(content);
  } catch (const VoError& error) {
    DebugPrint(0, "Preferences %s: %s (kept what was read)\n", path.c_str(), error.GetMessage());
    damaged = true;
  }
  if (text) *text = content;
  return ReadOutcome::Read;
}

void VoStandInPrefs::RemoveStaleTemporaries() const {
  // A save through a link leaves its temporary beside the link's target.
  const std::string target = VoFollowLinks(path);
  for (const std::string& folder : {VoFolderOf(path), VoFolderOf(target.empty() ? path : target)})
    if (const int removed = VoRemoveStaleTemporaries(folder))
      DebugPrint(1, "Preferences: removed %d temporary files left by saves that did not end in %s\n", removed,
                 folder.c_str());
}

void VoStandInPrefs::Load() {
  values.Attach(new VoDataBase);
  index.Reset();
  changedKeys.clear();
  dirty = false;
  damaged = false;
  const ReadOutcome read = ReadFile(*values);
  if (read != ReadOutcome::Read) SetDefaults();
  unreadAtLoad = read == ReadOutcome::Unreadable;
  RemoveStaleTemporaries();
}

bool VoStandInPrefs::WriteReplacing(const std::string& path, const VoString& text, const std::string& keepSuffix) {
  return WriteReplacing(path, text.GetCString(), static_cast<size_t>(text.GetLength()), keepSuffix, 0600);
}

bool VoStandInPrefs::WriteReplacing(const std::string& path, const void* bytes, size_t count,
                                    const std::string& keepSuffix, mode_t mode) {
  MakeParentFolders(path);
  VoReplaceOptions options;
  options.mode = mode;
  options.keepSuffix = keepSuffix;
  return VoReplaceFile(
      path, [bytes, count](int fd) { return VoWriteAll(fd, bytes, count); }, options);
}

VoString VoStandInPrefs::MergeChanges(VoRef<VoDataBase>& base, const VoString* text,
                                      const VoDataBaseLayout& layout) const {
  std::vector<std::pair<VoString, VoString>> changes;
  for (const std::string& key : changedKeys) {
    const VoString name(key.data(), static_cast<int>(key.size()));
    changes.emplace_back(name, Get(name));
  }
  auto holdsChanges = [&changes](const VoDataBase& db) {
    VoDataBaseKeyIndex keys;
    for (const auto& [key, value] : changes) {
      const int32_t i = keys.Find(db, key);
      // Byte for byte: a value read on past a NUL compares equal as a C string.
      if (i < 0 || db.GetValue(i).GetLength() != value.GetLength() ||
          memcmp(db.GetValue(i).GetCString(), value.GetCString(), static_cast<size_t>(value.GetLength())) != 0)
        return false;
    }
    return true;
  };
  const VoString lineEnd = base->GetLineEnd().IsEmpty() ? VoString("\r\n") : base->GetLineEnd();
  if (text) {
    try {
      const VoString spliced = layout.SetValues(*text, changes, lineEnd);
      VoRef<VoDataBase> check;
      check.Attach(new VoDataBase);
      check->SetText(spliced);
      if (holdsChanges(*check)) {
        base = check;
        return spliced;
      }
    } catch (const VoError& error) {
      DebugPrint(1, "Preferences %s written whole: %s\n", path.c_str(), error.GetMessage());
    }
  }
  VoDataBaseKeyIndex keys;
  for (const auto& [key, value] : changes) {
    if (const int32_t i = keys.Find(*base, key); i >= 0)
      base->GetEntry(i).value = value;
    else
      base->AddEntry(key, value);
  }
  return base->GetText();
}

bool VoStandInPrefs::Save() {
  if (!dirty) return true;
  // Made readable since, the file still holds settings this session never saw: a save would
  // write its defaults over them.
  if (unreadAtLoad) {
    error = readError;
    return false;
  }
  MakeParentFolders(path);
  // Through a link, the lock goes with the target, where the save renames.
  const std::string followed = VoFollowLinks(path);
  const std::string target = followed.empty() ? path : followed;
  FolderLock lock(VoFolderOf(target));
  // What others saved since this program read the file stays; only the keys changed here go over
  // it, where they stand in the file. Where there is no file, it is written from what this program
  // holds; one that did not read whole is written anew. A file there that cannot be read is left
  // as it is, its mode and owner too: what it holds is unknown, and may be all the user's settings.
  VoRef<VoDataBase> merged;
  merged.Attach(new VoDataBase);
  VoString text;
  VoDataBaseLayout layout;
  damaged = false;
  const ReadOutcome read = ReadFile(*merged, &text, &layout);
  if (read == ReadOutcome::Unreadable) {
    error = readError;
    return false;
  }
  if (read == ReadOutcome::NoFile) merged.Attach(new VoDataBase(*values));
  const VoString written = MergeChanges(merged, read == ReadOutcome::Read && !damaged ? &text : nullptr, layout);
  // What could not be read is kept beside the new file instead of being overwritten.
  if (!WriteReplacing(path, written, damaged ? ".damaged" : std::string())) {
    error = VoSaveFailureText(path, errno);
    DebugPrint(0, "Preferences %s not saved: %s\n", path.c_str(), error.c_str());
    return false;
  }
  values = merged;
  index.Reset();
  changedKeys.clear();
  error.clear();
  dirty = false;
  damaged = false;
  return true;
}

VoString VoStandInPrefs::Get(const VoString& key) const {
  const int32_t i = index.Find(*values, key);
  return i < 0 ? VoString() : values->GetValue(i);
}

void VoStandInPrefs::Set(const VoString& key, const VoString& value) {
  const int32_t i = index.Find(*values, key);
  if (i < 0) {
    values->AddEntry(key, value);
  } else if (values->GetValue(i) != value) {
    values->GetEntry(i).value = value;
  } else {
    return;
  }
  changedKeys.insert(std::string(key.GetCString(), static_cast<size_t>(key.GetLength())));
  dirty = true;
}
