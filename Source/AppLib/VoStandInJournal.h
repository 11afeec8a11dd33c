// VoStandInJournal: one line per event of the stand-in library, so that tests can check what
// the program sent. Fields are separated by TABs; the first is the milliseconds since the
// process started, the second the kind:
//   <ms> AppInit <name> <library base name>
//   <ms> SetUICommFunc <1 with a function, 0 without>
//   <ms> Received <id> <target> <param> <value> <text>
//   <ms> Sent <id> <target> <param> <value> <text>
//   <ms> Opened <what the library handed to the shell to open>
//   <ms> AppDeInit
// Backslash, TAB, CR and LF in texts are written as \\, \t, \r and \n.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

class VoStandInJournal {
public:
  VoStandInJournal() = default;
  VoStandInJournal(const VoStandInJournal&) = delete;
  VoStandInJournal& operator=(const VoStandInJournal&) = delete;
  ~VoStandInJournal();

  // Appends to the file; an empty path (or one that cannot be opened) journals nothing.
  void Open(const std::string& path);
  void Close();
  bool IsOpen() const { return file != nullptr; }

  void WriteEvent(const char* kind, const char* detail = nullptr, const char* more = nullptr);
  void WriteMessage(const char* kind, int32_t id, intptr_t target, int64_t param, int64_t value,
                    const char* text);

  static std::string Escape(const char* text);

private:
  void WriteLine(const std::string& line);

  FILE* file = nullptr;
};
