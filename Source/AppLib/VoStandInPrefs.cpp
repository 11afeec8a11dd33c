#include "VoStandInPrefs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "VoDebug.h"
#include "VoError.h"

namespace {

// One temporary file per process, so that two programs saving at once never share one.
std::string TemporaryPath(const std::string& path) {
  return path + ".tmp-" + std::to_string(getpid());
}

// Creates every missing folder of the path's parent.
void MakeParentFolders(const std::string& path) {
  for (size_t slash = path.find('/', 1); slash != std::string::npos;
       slash = path.find('/', slash + 1)) {
    std::string folder = path.substr(0, slash);
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return;
  }
}

bool WriteAll(int fd, const char* bytes, size_t count) {
  while (count > 0) {
    ssize_t written = write(fd, bytes, count);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes += written;
    count -= static_cast<size_t>(written);
  }
  return true;
}

// Makes the rename itself durable.
void SyncFolder(const std::string& path) {
  size_t slash = path.rfind('/');
  std::string folder = slash == std::string::npos ? "." : path.substr(0, slash ? slash : 1);
  int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd >= 0) {
    fsync(fd);
    close(fd);
  }
}

}  // namespace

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
  values.AddEntry("UpdateCheck/UpdateIntervalEnabled", "0");
}

void VoStandInPrefs::Load() {
  values.RemoveAll();
  dirty = false;
  damaged = false;
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    SetDefaults();
    return;
  }
  std::ostringstream text;
  text << file.rdbuf();
  std::string bytes = text.str();
  try {
    values.SetText(VoString(bytes.data(), static_cast<int>(bytes.size())));
  } catch (const VoError& error) {
    DebugPrint(0, "Preferences %s: %s (kept what was read)\n", path.c_str(), error.GetMessage());
    damaged = true;
  }
}

bool VoStandInPrefs::Save() {
  if (!dirty) return true;
  // What could not be read is kept beside the new file instead of being overwritten.
  if (!WriteReplacing(path, values.GetText(), damaged ? path + ".damaged" : std::string())) {
    DebugPrint(0, "Preferences %s not saved: %d\n", path.c_str(), errno);
    return false;
  }
  dirty = false;
  damaged = false;
  return true;
}

bool VoStandInPrefs::WriteReplacing(const std::string& path, const VoString& text, const std::string& keepAs) {
  std::string temporary = TemporaryPath(path);
  MakeParentFolders(path);
  int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  bool written = WriteAll(fd, text.GetCString(), static_cast<size_t>(text.GetLength())) &&
                 fsync(fd) == 0;
  written = close(fd) == 0 && written;
  if (written && !keepAs.empty()) {
    unlink(keepAs.c_str());
    written = link(path.c_str(), keepAs.c_str()) == 0;
  }
  if (!written || rename(temporary.c_str(), path.c_str()) != 0) {
    const int error = errno;
    unlink(temporary.c_str());
    errno = error;
    return false;
  }
  SyncFolder(path);
  return true;
}

VoString VoStandInPrefs::Get(const VoString& key) const {
  int32_t index = values.FindKey(key);
  return index < 0 ? VoString() : values.GetValue(index);
}

void VoStandInPrefs::Set(const VoString& key, const VoString& value) {
  int32_t index = values.FindKey(key);
  if (index < 0) {
    values.AddEntry(key, value);
  } else if (values.GetValue(index) != value) {
    values.GetEntry(index).value = value;
  } else {
    return;
  }
  dirty = true;
}
