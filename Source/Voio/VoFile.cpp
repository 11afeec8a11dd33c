/*
 * Streams a file through a C FILE that is opened on demand. Reads, writes and seeks first call
 * OpenFor, which opens the file when the remembered mode suits the operation, then RequireOpen,
 * which throws if it is still closed. Open gets a checked descriptor from VoOpenFile and wraps it
 * in a stream. lastDirection links the operations: reads and writes set it, seeks clear it, and a
 * change of direction forces a reposition.
 */
#include "VoFile.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "VoError.h"

namespace {

[[noreturn]] void ThrowNotOpen(const char* what, int error, const VoString& path) {
  VoString message;
  message.Format("FileNotOpen (for %s, errno=%d): %s", what, error, path.GetCString());
  throw VoError(ErrFileNotOpen, message.GetCString(), __FILE__, __LINE__, 0);
}

// Opens through a descriptor so that only files open and update mode never truncates.
FILE* OpenStream(const char* path, int32_t mode, int* error) {
  int flags = 0;
  const char* fmode = "rb";
  switch (mode) {
    case VoFile::ModeRead: flags = O_RDONLY; fmode = "rb"; break;
    case VoFile::ModeWrite: flags = O_WRONLY | O_CREAT | O_TRUNC; fmode = "wb"; break;
    // O_CREAT on the descriptor makes a missing file, which "r+b" alone would not.
    case VoFile::ModeUpdate: flags = O_RDWR | O_CREAT; fmode = "r+b"; break;
    default: return nullptr;
  }
  int fd = -1;
  if (VoOpenFile(path, flags, &fd) != VoOpenResult::Opened) {
    *error = errno;
    return nullptr;
  }
  FILE* f = fdopen(fd, fmode);
  if (!f) {
    *error = errno;
    close(fd);
  }
  return f;
}

}  // namespace

VoOpenResult VoOpenFile(const char* path, int flags, int* fd, uint64_t* size) {
  *fd = open(path, flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
  if (*fd < 0) return VoOpenResult::CannotOpen;
  struct stat st {};
  const bool reading = (flags & O_ACCMODE) == O_RDONLY;
  if (fstat(*fd, &st) != 0 || (reading ? !S_ISREG(st.st_mode) : S_ISDIR(st.st_mode))) {
    const int reason = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    close(*fd);
    *fd = -1;
    // Set after close, which may change errno itself; st starts zeroed, so a failed fstat reports
    // EINVAL.
    errno = reason;
    return VoOpenResult::NoFile;
  }
  // Later reads and writes wait as they would have.
  fcntl(*fd, F_SETFL, fcntl(*fd, F_GETFL) & ~O_NONBLOCK);
  if (size) *size = static_cast<uint64_t>(st.st_size);
  return VoOpenResult::Opened;
}

VoFile::VoFile(const VoFileSpec& spec_, int32_t mode) : spec(spec_), openMode(mode) {}

VoFile::~VoFile() {
  // A failed flush goes unreported here; call Close first when the caller must know that written
  // bytes arrived.
  if (file) fclose(file);
}

VoString VoFile::GetName() const { return VoString("VoFile\t") + spec.GetPath(); }

void VoFile::SetSpec(const VoFileSpec& s) { spec = s; }

void VoFile::Open(int32_t mode, bool, bool throwOnError) {
  if (file) return;
  VoString path = spec.GetOSPath();
  if (path.IsEmpty()) {
    if (throwOnError) VO_THROW_MSG(ErrFileNameEmpty, "FileNameEmpty");
    return;
  }
  int error = 0;
  file = OpenStream(path.GetCString(), mode, &error);
  lastDirection = 0;
  if (!file && throwOnError && mode >= ModeRead && mode <= ModeUpdate)
    ThrowNotOpen(mode == ModeRead ? "reading" : "writing", error, path);
  // A failed open that did not throw still records the mode, so the next operation that suits it
  // tries again and throws then.
  openMode = mode;
}

void VoFile::Close() {
  // The members are cleared before fclose, so the object counts as closed even when the error
  // below is thrown.
  FILE* closing = file;
  file = nullptr;
  openMode = ModeNone;
  lastDirection = 0;
  // Written bytes may still sit in the stream's buffer: a failed flush here is a failed write.
  if (closing && fclose(closing) != 0) {
    int error = errno;
    VoString message;
    message.Format("FileWriteFailed (on close, errno=%d): %s", error, spec.GetPath().GetCString());
    throw VoError(ErrFileWrite, message.GetCString(), __FILE__, __LINE__, 0);
  }
}

void VoFile::OpenFor(bool reading, bool writing) {
  if (file) return;
  // Write on an unopened ModeRead file opens nothing, and RequireOpen then throws. Seek, Tell and
  // GetSize pass neither flag and open with any remembered mode, which for ModeWrite creates or
  // truncates the file.
  bool opens = (reading && (openMode == ModeRead || openMode == ModeUpdate)) ||
               (writing && (openMode == ModeWrite || openMode == ModeUpdate)) ||
               (!reading && !writing && openMode != ModeNone);
  if (opens) Open(openMode, false, true);
}

void VoFile::RequireOpen() const {
  if (!file) VO_THROW(ErrFileNotOpen);
}

void VoFile::SwitchDirection(int direction) {
  // A zero move from the current place keeps the position; after opening or seeking lastDirection
  // is 0 and no move is needed.
  if (lastDirection != 0 && lastDirection != direction) fseeko(file, 0, SEEK_CUR);
  lastDirection = direction;
}

void VoFile::Read(void* buffer, uint64_t count, uint64_t* countRead) {
  if (!buffer) VO_THROW(ErrBadArgument);
  OpenFor(true, false);
  RequireOpen();
  SwitchDirection(1);
  // A short count, at the end or after a read error, is not thrown; only countRead shows it.
  size_t n = fread(buffer, 1, count, file);
  if (countRead) *countRead = n;
}

void VoFile::Write(const void* bytes, uint64_t count, uint64_t* countWritten) {
  if (!bytes) VO_THROW(ErrBadArgument);
  OpenFor(false, true);
  RequireOpen();
  SwitchDirection(2);
  size_t n = fwrite(bytes, 1, count, file);
  if (countWritten) *countWritten = n;
  if (n != count) {
    int error = errno;
    VoString message;
    message.Format("FileWriteFailed (%ld/%ld, errno=%d): %s", static_cast<long>(n), static_cast<long>(count),
                   error, spec.GetPath().GetCString());
    throw VoError(ErrFileWrite, message.GetCString(), __FILE__, __LINE__, 0);
  }
}

void VoFile::Seek(int64_t offset, int32_t origin) {
  OpenFor(false, false);
  RequireOpen();
  int result;
  switch (origin) {
    case VoSeekStart: result = fseeko(file, offset, SEEK_SET); break;
    case VoSeekFromEnd: {
      uint64_t size = GetSize();
      // The offset counts back from the end: size 100 and offset 10 seek to 90. An offset beyond
      // the size makes a negative target, which fseeko refuses.
      result = fseeko(file, static_cast<off_t>(size) - offset, SEEK_SET);
      break;
    }
    case VoSeekCurrent: result = fseeko(file, offset, SEEK_CUR); break;
    default: VO_THROW(ErrBadArgument);
  }
  if (result != 0) VO_THROW(ErrFileSeek);
  lastDirection = 0;
}

uint64_t VoFile::Tell() {
  OpenFor(false, false);
  RequireOpen();
  off_t pos = ftello(file);
  if (pos < 0) VO_THROW(ErrFileTell);
  return static_cast<uint64_t>(pos);
}

uint64_t VoFile::GetSize() {
  OpenFor(false, false);
  RequireOpen();
  // The size is found by seeking to the end and back, so written bytes still in the stream's
  // buffer are counted too.
  off_t pos = ftello(file);
  if (pos < 0 || fseeko(file, 0, SEEK_END) != 0) VO_THROW(ErrFileSize);
  off_t size = ftello(file);
  if (size < 0 || fseeko(file, pos, SEEK_SET) != 0) VO_THROW(ErrFileSize);
  lastDirection = 0;
  return static_cast<uint64_t>(size);
}

int32_t VoFile::RemainingCount(uint64_t limit) {
  uint64_t size = GetSize();
  uint64_t pos = Tell();
  uint64_t count = size > pos ? size - pos : 0;
  // The limit applies before the range check, so part of a file over INT32_MAX bytes can still be
  // read. At 90 of 100 bytes, limit 0 gives 10 and limit 4 gives 4.
  if (limit != 0 && limit < count) count = limit;
  if (count > static_cast<uint64_t>(INT32_MAX)) VO_THROW(ErrTooLarge);
  return static_cast<int32_t>(count);
}

std::vector<char> VoFile::ReadRest(uint64_t limit) {
  OpenFor(true, false);
  int32_t count = RemainingCount(limit);
  std::vector<char> bytes(static_cast<size_t>(count) + 1);
  uint64_t got = 0;
  if (count > 0) Read(bytes.data(), static_cast<uint64_t>(count), &got);
  // Fewer bytes may arrive than were measured; this also drops the spare byte that kept the vector
  // from being empty.
  bytes.resize(static_cast<size_t>(got));
  return bytes;
}

void VoFile::ReadAllAsString(VoString& out, uint64_t limit) {
  std::vector<char> bytes = ReadRest(limit);
  out = VoString(bytes.data(), static_cast<int>(bytes.size()));
}

void VoFile::ReadAllAsBytes(VoArray<char>& out, uint64_t limit) {
  std::vector<char> bytes = ReadRest(limit);
  out = VoArray<char>(bytes.data(), static_cast<int32_t>(bytes.size()));
}

void VoFile::WriteString(const VoString& text) {
  Write(text.GetCString(), static_cast<uint64_t>(text.GetLength()));
}
