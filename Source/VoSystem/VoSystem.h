// Small services of the operating system: clock, sleeping, bits, modifier keys, shell opening,
// versions, folders and UUIDs.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "VoDate.h"
#include "VoFileSpec.h"
#include "VoString.h"

// Milliseconds since the process started, from a monotonic clock.
int64_t GetMilliseconds();
// now - start; a now below start is taken as a restarted clock (0 when now is above start / 2,
// else now). A now of 0 reads the clock.
int64_t GetElapsedMilliseconds(int64_t start, int64_t now = 0);
// Sleeps that long and returns it; 0 or less returns 0 at once.
int64_t SleepMilliseconds(int64_t milliseconds);

// Bit n (taken modulo 32) of a value.
bool GetBit(uint32_t value, int n);
uint32_t SetBit(uint32_t value, int n, bool on);

// Key codes of IsKeyDown.
enum VoKeyCode : int {
  kKeyLeftShift = 3,
  kKeyRightShift = 4,
  kKeyAlt = 6,
  kKeyCtrl = 9,
  kKeyRightCtrl = 10,
};

// The modifier keys the system can tell apart; left and right are not distinguished.
enum class VoModifierKey { Shift, Alt, Control };
using VoKeyStateFunc = std::function<bool(VoModifierKey)>;

// The toolkit points this at its key-state query; tests set their own. Without one no key is
// down. An empty function restores that.
void SetKeyStateFunc(VoKeyStateFunc func);
// True when the key is held now, and, when a second code is given (0: none), that key too.
bool IsKeyDown(int key, int secondKey = 0);

// What the shell is asked to open.
enum class VoOpenKind { Document, Url };
// Opens a document or link with the user's application; answers whether it was handed over.
using VoShellOpener = std::function<bool(const char* target, VoOpenKind kind)>;
// The toolkit points this at its launcher; tests record. An empty function restores the
// built-in opener, which starts xdg-open (found on PATH) and returns without waiting for it.
void SetShellOpener(VoShellOpener opener);
// Calls the current opener. On failure `error`, when given, holds the system's error number of
// why the built-in opener could not be started (ENOENT: there is no xdg-open), else 0.
bool CallShellOpener(const char* target, VoOpenKind kind, int* error = nullptr);

// The numbers (major, minor, patch, build) of a version text, 0 where the text gives none, and
// the byte a letter field read (-1: none). Bounded: any input is safe.
void ParseVersionFields(const char* text, uint32_t number[4], int* letter);

// A new version-4 UUID from the kernel's random source, in its standard text form (36
// lower-case characters and a terminator). ErrSystem when no random bytes can be had.
void CreateUUIDChars(char out[37]);

// Shell folder ids (the numbers the Windows shell gave them) and the folders they stand for:
// the desktop and documents folders of the user, and the user's application data.
enum VoShellFolder : int {
  kShellFolderDesktop = 0,
  kShellFolderDocuments = 5,
  kShellFolderAppData = 26,
  kShellFolderLocalAppData = 28,
};
// The folder's path; empty when it cannot be had or the id names none here.
std::string GetShellFolderPathText(int folderId);
// The folder a file chooser opens in: `lastUsed` while it is a folder, else the user's
// documents folder when it exists, else the home folder (empty when there is none).
std::string GetChooserStartFolder(const std::string& lastUsed);

// Hands a web link, mail link or path to the shell; the outcome is ignored.
void OpenURL(const VoString& text);
// Opens "mailto:" + address + "?subject=" + subject + "&body=" + body, subject and body
// URL-encoded.
void OpenMailLink(const VoString& address, const VoString& subject, const VoString& body);
VoString CreateUUIDText();
VoString GetShellFolderPath(int folderId);

// The running program's file.
VoFileSpec GetExecutablePath();
// The current directory; a system error "GetCurrentDirectory" when it cannot be had.
VoFileSpec GetCurrentDirectoryPath();
// The local date and time to the second; ErrGeneral when the clock cannot be read.
VoDate GetCurrentDateTime();
// The file's last-write time in local time; ErrNotFound for a missing file.
VoDate GetFileModifiedTime(const VoFileSpec& spec);
