/*
 * Walks a folder tree depth first, handing each entry to OnEntry before descending into it.
 * Iterate clears the stop flag and the error, then Walk calls itself for subfolders, all levels
 * sharing both fields. Only the top level can raise ErrNotFound; a failure below is kept in error
 * and the walk goes on with the siblings.
 */
#include "VoIterateDir.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include "VoError.h"

namespace {

VoDate LocalDate(int64_t seconds) {
  time_t t = static_cast<time_t>(seconds);
  tm local{};
  if (!localtime_r(&t, &local)) return VoDate();
  // tm counts years from 1900 and months from 0: 124 and 0 become 2024 and 1.
  return VoDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

// Closes the folder however the walk ends, the hook's exceptions included.
struct FolderHandle {
  DIR* dir;
  ~FolderHandle() {
    if (dir) closedir(dir);
  }
};

void FillInfo(VoFileInfo& info, const char* path, bool isFolder) {
  struct statx sx;
  // Links are followed; a dangling one is described as itself.
  if (statx(AT_FDCWD, path, 0, STATX_BASIC_STATS | STATX_BTIME, &sx) != 0 &&
      statx(AT_FDCWD, path, AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS | STATX_BTIME, &sx) != 0)
    return;
  // A time the file system did not supply stays as Reset left it.
  if (sx.stx_mask & STATX_MTIME) info.modified = LocalDate(sx.stx_mtime.tv_sec);
  if (sx.stx_mask & STATX_BTIME) info.created = LocalDate(sx.stx_btime.tv_sec);
  if (!isFolder) info.size = static_cast<int64_t>(sx.stx_size);
}

bool IsFolder(const char* path, unsigned char entryType) {
  if (entryType == DT_DIR) return true;
  if (entryType != DT_UNKNOWN && entryType != DT_LNK) return false;
  struct stat st;
  return stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

void VoIterateDir::Iterate(const VoFileSpec& folder, int32_t depth, bool throwOnError) {
  stopRequested = false;
  error = 0;
  Walk(folder, depth, throwOnError);
}

void VoIterateDir::Walk(const VoFileSpec& folder, int32_t depth, bool throwOnError) {
  // Depth 1 lists only the folder's own entries; the limit also bounds a circle of links, as
  // linked folders are entered.
  if (depth <= 0) return;
  VoString base = folder.GetOSPath();
  if (base.IsEmpty()) base = ".";
  if (base.GetCString()[base.GetLength() - 1] != '/') base += "/";

  int result = 0;
  {
    FolderHandle handle{opendir(base.GetCString())};
    if (!handle.dir) {
      result = errno;
    } else {
      VoFileInfo info;
      while (!stopRequested) {
        // readdir returns null both at the end and on failure; only errno tells them apart, so it
        // is cleared each time.
        errno = 0;
        dirent* entry = readdir(handle.dir);
        if (!entry) {
          result = errno;
          break;
        }
        const char* name = entry->d_name;
        if (strcmp(name, ".") == 0 || strcmp(name, "..") == 0) continue;
        info.Reset();
        VoString path = base + name;
        info.SetPath(path);
        bool isFolder = IsFolder(path.GetCString(), entry->d_type);
        FillInfo(info, path.GetCString(), isFolder);
        info.isFile = isFolder ? 0 : 1;
        OnEntry(info);
        if (isFolder && !stopRequested) Walk(info, depth - 1, false);
      }
      if (stopRequested) result = 0;
      // Closed by hand to catch its error; the null then keeps the destructor from closing twice.
      if (closedir(handle.dir) != 0) result = errno;
      handle.dir = nullptr;
    }
  }
  if (result != 0) {
    error = result;
    if (throwOnError) VO_THROW(ErrNotFound);
  }
}
