// VoStandInProfileChoice: one profile choice of a task page as the stand-in filled it last, so
// that the program's answers (an index into it, or a dropped file) can be read back.
#pragma once

#include <cstdint>

#include "VoAppLibrary.h"

#include "VoStandInProfileFolders.h"
#include "VoString.h"

class VoStandInTaskHost;
struct VoStandInRequest;

class VoStandInProfileChoice {
public:
  // leading: the text of an entry before the profiles that stands for none of them ("Unknown",
  // "None"); the program's indices then count it. Empty for none.
  explicit VoStandInProfileChoice(int32_t messageId, const VoString& leading = VoString())
      : messageId(messageId), leading(leading) {}

  // Empties the choice in the program, sends the entries (each with its colour-space signature
  // in value) and selects the remembered profile, else the first entry.
  void Fill(VoStandInTaskHost& host, VoCommId handle, const VoStandInProfileList& profiles);
  // The program's message of this choice: an index selects an entry; a path with param -1
  // (a dropped file) adds a readable profile and selects it, an unreadable one is reported as an
  // error. The selection is confirmed back with its colour space. Returns the profile selected
  // now, or null when the message selected none.
  const VoStandInProfile* Take(VoStandInTaskHost& host, VoCommId handle, int64_t param,
                               const VoString& text);
  const VoStandInProfile* GetSelected() const;
  int32_t GetMessageId() const { return messageId; }

private:
  int32_t Offset() const { return leading.IsEmpty() ? 0 : 1; }
  void Select(VoStandInTaskHost& host, VoCommId handle, int32_t index);
  // Whether the entry is the one chosen before the last refill.
  bool IsChosen(const VoStandInProfile& entry) const;

  int32_t messageId;
  VoString leading;
  VoStandInProfileList entries;
  VoStandInProfileList dropped;  // files the user dropped, kept over later refills
  VoString selectedPath;         // survives a refill
  VoString selectedName;         // so does a sample entry's, which has no path
  int32_t selected = -1;         // index into entries, -1 for the leading entry or none
};
