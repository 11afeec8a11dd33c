#include "VoCustomExceptions.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace {

bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }

// Values are typed with a decimal point whatever the user's locale.
locale_t CLocale() {
  static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return loc;
}

int ClampToInt(double x) {
  if (std::isnan(x)) return 0;
  x = std::trunc(x);
  if (x <= double(INT_MIN)) return INT_MIN;
  if (x >= double(INT_MAX)) return INT_MAX;
  return static_cast<int>(x);
}

VoCustomException ReadLine(const VoString& line) {
  std::vector<VoString> fields;
  line.Split(fields, '\t');
  VoCustomException entry;
  if (fields.size() > 0) entry.name = fields[0];
  if (fields.size() > 1) entry.value = fields[1];
  if (fields.size() > 2) entry.on = fields[2].ToInt() != 0;
  return entry;
}

}  // namespace

std::vector<VoCustomException> VoCustomExceptions::Read(const VoString& text) {
  std::vector<VoCustomException> entries;
  const char* s = text.GetCString();
  const int n = text.GetLength();
  int pos = 0;
  while (pos < n && static_cast<int>(entries.size()) < kMaxEntries) {
    while (pos < n && IsLineBreak(s[pos])) ++pos;
    if (pos >= n) break;
    const int start = pos;
    while (pos < n && !IsLineBreak(s[pos])) ++pos;
    entries.push_back(ReadLine(VoString(s + start, pos - start)));
  }
  return entries;
}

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

VoString VoCustomExceptions::FormatValue(const VoString& typed) {
  int numbers[4] = {0, 0, 0, 0};
  const char* p = typed.GetCString();
  for (int& number : numbers) {
    char* end = nullptr;
    const double x = strtod_l(p, &end, CLocale());
    if (end == p) break;
    number = ClampToInt(x);
    p = end;
  }
  VoString value;
  value.Format("%d %d %d %d", numbers[0], numbers[1], numbers[2], numbers[3]);
  return value;
}

VoString VoCustomExceptions::CleanName(const VoString& typed) {
  if (typed.FindOneOf("\t\r\n") < 0) return typed;
  VoString name(typed.GetLength());
  const char* s = typed.GetCString();
  for (int i = 0, n = typed.GetLength(); i < n; ++i)
    if (s[i] != '\t' && !IsLineBreak(s[i])) name += s[i];
  return name;
}
