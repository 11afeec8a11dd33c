/*
 * Builds error records that own heap copies of their texts and keeps a copy of the latest one for
 * the process. Only construction from a code logs and stores; copying, moving and assigning just
 * transfer the fields. The store is written and read by deep copy under a spin lock, so no two
 * records share a text.
 */
#include "VoError.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "VoDebug.h"
#include "VoThreads.h"

namespace {

// When malloc fails the record simply lacks the text, so reporting an error does not raise another
// one here. Clear releases the copy with free.
char* DupText(const char* text) {
  if (!text) return nullptr;
  size_t n = strlen(text) + 1;
  char* copy = static_cast<char*>(malloc(n));
  if (copy) memcpy(copy, text, n);
  return copy;
}

// The last-error store lives for the whole process: errors raised during static destruction
// must still find it.
struct LastErrorStore {
  std::atomic<int32_t> lock{0};
  VoError record;
};

LastErrorStore& TheStore() {
  static LastErrorStore* store = new LastErrorStore;
  return *store;
}

void StoreLastError(const VoError& error) {
  LastErrorStore& store = TheStore();
  if (&error == &store.record) return;
  SpinLock lock(&store.lock);
  store.record = error;
}

// strchr also finds the terminating zero, so '\0' counts as a vowel; the caller tests for the end
// of the name first.
bool IsVowel(char c) { return strchr("aeiouAEIOU", c) != nullptr; }

void LogError(int channel, const VoError& e) {
  DebugPrint(channel, "Error: %d \"%s\", file \"%s\", line %d", e.code, e.GetMessage(), e.GetFile(),
             e.line);
}

}  // namespace

const char* VoErrorFileName(const char* path, char* out, int outSize) {
  if (!path || outSize <= 0) return nullptr;
  // "VoCore/VoFile.cpp" gives "File.cpp", while "VoCore/VoError.cpp" stays "VoError.cpp" because
  // of the E.
  const char* base = path;
  for (const char* p = path; *p; ++p)
    if (*p == '/' || *p == '\\') base = p + 1;
  // The maker prefix is dropped unless the third letter is a vowel ("VoArray" keeps it).
  if ((base[0] == 'V' || base[0] == 'v') && (base[1] == 'O' || base[1] == 'o') && base[2] &&
      !IsVowel(base[2]))
    base += 2;
  snprintf(out, outSize, "%s", base);
  return out;
}

VoError::VoError(int32_t code_, const char* message_, const char* file_, int32_t line_, int32_t flags_)
    : code(code_), line(line_), flags(flags_) {
  message = DupText(message_);
  if (file_) {
    char name[256];
    file = DupText(VoErrorFileName(file_, name, sizeof name));
  }
  if (code == 0) return;
  // A cancel has its own log channel and returns before the store, so the last real error stays
  // readable.
  if (code == VoCancel) {
    if (IsChannelEnabled(21)) LogError(21, *this);
    return;
  }
  if (!(flags & VoErrorNoLog) && IsChannelEnabled(3)) LogError(3, *this);
  StoreLastError(*this);
}

VoError::VoError(const VoError& other) { CopyFrom(other); }

VoError::VoError(VoError&& other) noexcept
    : code(other.code), message(other.message), file(other.file), line(other.line), flags(other.flags) {
  // Both destructors free their texts, so the source must let go of them.
  other.message = nullptr;
  other.file = nullptr;
}

VoError& VoError::operator=(const VoError& other) {
  // Without this test, self-assignment would free the texts before copying them.
  if (this != &other) {
    Clear();
    CopyFrom(other);
  }
  return *this;
}

VoError& VoError::operator=(VoError&& other) noexcept {
  if (this != &other) {
    Clear();
    code = other.code;
    message = other.message;
    file = other.file;
    line = other.line;
    flags = other.flags;
    other.message = nullptr;
    other.file = nullptr;
  }
  return *this;
}

VoError::~VoError() { Clear(); }

void VoError::Clear() noexcept {
  free(message);
  free(file);
  message = nullptr;
  file = nullptr;
}

void VoError::CopyFrom(const VoError& other) {
  code = other.code;
  line = other.line;
  flags = other.flags;
  message = DupText(other.message);
  file = DupText(other.file);
}

VoError VoError::GetLast() {
  LastErrorStore& store = TheStore();
  SpinLock lock(&store.lock);
  // The returned copy is complete before the lock's destructor runs.
  return store.record;
}

// The message is cut at 1023 characters; the record copies it, so it outlives this stack buffer.
void ThrowSystemError(int32_t number, const char* text, int32_t flags) {
  char message[1024];
  if (text && *text)
    snprintf(message, sizeof message, "System error: %d %s", number, text);
  else
    snprintf(message, sizeof message, "System error: %d", number);
  // Built with the given flags, so logging and storing follow the usual rule.
  throw VoError(ErrSystem, message, nullptr, 0, flags);
}
