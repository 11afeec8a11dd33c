#include "VoSystem.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <mutex>
#include <thread>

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

// Hands the target to xdg-open through a shell that puts it in the background, so the shell
// can be reaped at once and no child is left for anyone to wait for.
bool DefaultShellOpener(const char* target, VoOpenKind) {
  const char* argv[] = {"/bin/sh", "-c", "xdg-open \"$1\" >/dev/null 2>&1 &", "sh", target, nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) return false;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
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

bool CallShellOpener(const char* target, VoOpenKind kind) {
  if (!target || !*target) return false;
  VoShellOpener opener;
  {
    std::lock_guard<std::mutex> lock(gSeamMutex);
    opener = ShellOpener();
  }
  return opener ? opener(target, kind) : DefaultShellOpener(target, kind);
}
