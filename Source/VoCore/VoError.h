// VoError: the one exception record of the system, thrown and caught by value.
#pragma once

#include <cstdint>

enum VoErrorCode : int32_t {
  ErrGeneral = 1,
  ErrUnexpected = 2,
  ErrBadArgument = 3,
  ErrOutOfMemory = 4,
  ErrOverflow = 6,
  ErrIndex = 7,
  ErrNotFound = 9,
  ErrFileNameEmpty = 11,
  ErrFileNotOpen = 12,
  ErrFileSize = 13,
  ErrFileSeek = 14,
  ErrFileTell = 15,
  ErrFileWrite = 17,
  ErrAccessDenied = 18,
  ErrSyntax = 19,
  ErrNullPointer = 20,
  ErrLibraryNotLoaded = 26,
  ErrModuleNotCreated = 27,
  ErrNoData = 42,
  ErrLayout = 44,
  ErrTooLarge = 51,
  VoCancel = 56,
  ErrThreadWait = 67,
  ErrSystem = 68,
  ErrCreateFolder = 69,
  ErrLockTimeout = 73,
};

// Flag bit 0: build and store the record without writing its log line.
constexpr int32_t VoErrorNoLog = 1;

class VoError {
public:
  VoError() = default;
  // Builds the record, logs it on the "Error" channel and stores it as the last error.
  VoError(int32_t code, const char* message = nullptr, const char* file = nullptr, int32_t line = 0,
          int32_t flags = 0);
  VoError(const VoError& other);
  VoError(VoError&& other) noexcept;
  VoError& operator=(const VoError& other);
  VoError& operator=(VoError&& other) noexcept;
  ~VoError();

  // Texts are null when absent; the accessors read them as "".
  const char* GetMessage() const { return message ? message : ""; }
  const char* GetFile() const { return file ? file : ""; }

  // A copy of the process-wide last error (code 0 when none was stored yet).
  static VoError GetLast();

  int32_t code = 0;
  char* message = nullptr;
  char* file = nullptr;
  int32_t line = 0;
  int32_t flags = 0;

private:
  void Clear() noexcept;
  void CopyFrom(const VoError& other);
};

// Throws ErrSystem with the message "System error: <number>[ <text>]".
[[noreturn]] void ThrowSystemError(int32_t number, const char* text, int32_t flags = 0);

// The reduction of a source path to the name an error records ("VoString.cpp" -> "String.cpp").
const char* VoErrorFileName(const char* path, char* out, int outSize);

#define VO_THROW(code) throw VoError((code), nullptr, __FILE__, __LINE__, 0)
#define VO_THROW_MSG(code, msg) throw VoError((code), (msg), __FILE__, __LINE__, 0)
