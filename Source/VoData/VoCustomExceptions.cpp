/*
 * Turns the custom-exceptions text into entries and back, and checks what is typed into them. Read
 * cuts the text into lines and ReadLine cuts each into fields, while Write does the reverse.
 * IsValue and CanBecomeValue share one scanner, CountValueNumbers, so the two tests cannot
 * disagree about the syntax.
 */
#include "VoCustomExceptions.h"

namespace {

bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }

VoCustomException ReadLine(const VoString& line) {
  std::vector<VoString> fields;
  line.Split(fields, '\t');
  VoCustomException entry;
  if (fields.size() > 0) entry.name = fields[0];
  if (fields.size() > 1) entry.value = fields[1];
  // Without a third field the entry stays off.
  if (fields.size() > 2) entry.on = fields[2].ToInt() != 0;
  return entry;
}

// How many numbers of a value the text holds, and whether a blank ends it; -1 for a text that is
// no start of a value.
int CountValueNumbers(const VoString& typed, bool* endsInBlank) {
  const char* s = typed.GetCString();
  const int n = typed.GetLength();
  int numbers = 0;
  for (int at = 0; at < n;) {
    if (s[at] < '0' || s[at] > '9') return -1;
    int number = 0;
    const int first = at;
    // Stopping once the number passes kMaxPercent keeps a long run of digits from overflowing:
    // "99999" ends at 999.
    while (at < n && s[at] >= '0' && s[at] <= '9' && number <= VoCustomExceptions::kMaxPercent)
      number = number * 10 + (s[at++] - '0');
    // "0" passes, but "00" and "05" do not.
    if (number > VoCustomExceptions::kMaxPercent || (s[first] == '0' && at - first > 1)) return -1;
    ++numbers;
    *endsInBlank = at < n;
    if (at == n) break;
    // After the fourth number even a blank is refused; a second blank in a row fails the digit
    // test of the next round.
    if (s[at] != ' ' || numbers == 4) return -1;
    ++at;
  }
  return numbers;
}

}  // namespace

std::vector<VoCustomException> VoCustomExceptions::Read(const VoString& text) {
  std::vector<VoCustomException> entries;
  const char* s = text.GetCString();
  const int n = text.GetLength();
  int pos = 0;
  while (pos < n && static_cast<int>(entries.size()) < kMaxEntries) {
    while (pos < n && IsLineBreak(s[pos])) ++pos;
    // Line breaks at the end of the text add no entry.
    if (pos >= n) break;
    const int start = pos;
    while (pos < n && !IsLineBreak(s[pos])) ++pos;
    entries.push_back(ReadLine(VoString(s + start, pos - start)));
  }
  return entries;
}

// Nothing is escaped, so names must already be free of TAB, CR and LF, as CleanName leaves them.
// An entry with empty fields still writes its TABs and flag, so Read does not skip it as an empty
// line.
VoString VoCustomExceptions::Write(const std::vector<VoCustomException>& entries) {
  VoString text;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (i > 0) text += '\r';
    text += entries[i].name;
    text += '\t';
    text += entries[i].value;
    text += entries[i].on ? "\t1" : "\t0";
  }
  return text;
}

bool VoCustomExceptions::IsValue(const VoString& typed) {
  bool endsInBlank = false;
  return CountValueNumbers(typed, &endsInBlank) == 4 && !endsInBlank;
}

bool VoCustomExceptions::CanBecomeValue(const VoString& typed) {
  bool endsInBlank = false;
  return CountValueNumbers(typed, &endsInBlank) >= 0;
}

VoString VoCustomExceptions::CleanName(const VoString& typed) {
  if (typed.FindOneOf("\t\r\n") < 0) return typed;
  // Only reserves room: the result is never longer than the typed text. Dropped bytes leave no
  // blank, so "A", TAB, "B" becomes "AB".
  VoString name(typed.GetLength());
  const char* s = typed.GetCString();
  for (int i = 0, n = typed.GetLength(); i < n; ++i)
    if (s[i] != '\t' && !IsLineBreak(s[i])) name += s[i];
  return name;
}
