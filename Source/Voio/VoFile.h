// VoFile: a file stream that opens itself on first use with a remembered mode.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

#include "VoArray.h"
#include "VoFileSpec.h"
#include "VoStream.h"

// What opening a file that a user or a folder names came to.
enum class VoOpenResult { Opened, CannotOpen, NoFile };

// Opens a path that a user or a folder gave with the open(2) flags: without waiting, since a
// named pipe holds its opener until the other end comes. To read, only a regular file opens,
// judged on the opened descriptor so that what is checked is what gets read; to write, anything
// but a folder (a device such as /dev/null takes what is written). *fd is the descriptor,
// blocking again, or -1 with errno set (EISDIR or EINVAL for what is no file); *size the file's
// size.
VoOpenResult VoOpenFile(const char* path, int flags, int* fd, uint64_t* size = nullptr);

class VoFile : public VoStream {
public:
  VO_DECLARE_CLASS(VoFile, VoStream)

  enum OpenMode : int32_t {
    ModeNone = 0,
    ModeRead = 1,
    ModeWrite = 2,   // created or truncated
    ModeUpdate = 3,  // read and write; created when missing, never truncated
  };

  VoFile() = default;
  // Opens nothing yet: the first read, write or seek opens with `mode`.
  VoFile(const VoFileSpec& spec, int32_t mode);
  ~VoFile() override;
  VoFile(const VoFile&) = delete;
  VoFile& operator=(const VoFile&) = delete;

  // "VoFile\t" and the path.
  VoString GetName() const override;
  void Read(void* buffer, uint64_t count, uint64_t* countRead = nullptr) override;
  void Write(const void* bytes, uint64_t count, uint64_t* countWritten = nullptr) override;
  void Seek(int64_t offset, int32_t origin) override;
  uint64_t Tell() override;
  bool CanSeek() override { return true; }

  // Takes the path, type and creator; an open file stays open.
  virtual void SetSpec(const VoFileSpec& spec);
  virtual const VoFileSpec& GetSpec() const { return spec; }
  // Nothing when already open. Folders never open.
  virtual void Open(int32_t mode, bool text = false, bool throwOnError = true);
  // Closes and forgets the mode, so nothing reopens the file. ErrFileWrite when buffered
  // bytes cannot be written out; the file is closed all the same.
  virtual void Close();
  virtual uint64_t GetSize();
  virtual bool IsOpen() const { return file != nullptr; }
  virtual int32_t GetOpenMode() const { return openMode; }
  // From the current position to the end, or at most `limit` bytes when it is not 0.
  virtual void ReadAllAsString(VoString& out, uint64_t limit = 0);
  virtual void ReadAllAsBytes(VoArray<char>& out, uint64_t limit = 0);
  virtual void WriteString(const VoString& text);

private:
  void OpenFor(bool reading, bool writing);
  void RequireOpen() const;
  int32_t RemainingCount(uint64_t limit);
  // From the position to the end, or at most `limit` bytes when it is not 0.
  std::vector<char> ReadRest(uint64_t limit);
  // C streams need a seek between a read and a following write (and back).
  void SwitchDirection(int direction);

  FILE* file = nullptr;
  VoFileSpec spec;
  int32_t openMode = ModeNone;
  int lastDirection = 0;  // 1 read, 2 write, 0 positioned
};
