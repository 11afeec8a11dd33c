/*
 * Compares, subtracts, formats and parses calendar dates kept as plain fields. Subtraction goes
 * through mktime, while Format and Parse take the fields as they are and check no ranges.
 */
#include "VoDate.h"

#include <cstdio>
#include <ctime>

#include "VoError.h"

VoDate::VoDate(int year_, int month_, int day_, int hour_, int minute_, int second_)
    : year(year_), month(month_), day(day_), hour(hour_), minute(minute_), second(second_) {}

bool VoDate::operator==(const VoDate& o) const {
  return year == o.year && month == o.month && day == o.day && hour == o.hour && minute == o.minute &&
         second == o.second && reserved1 == o.reserved1 && reserved2 == o.reserved2 &&
         reservedFlag == o.reservedFlag;
}

bool VoDate::IsEmpty() const { return *this == VoDate(); }

namespace {

// Daylight saving is switched off for both stamps, so whole days stay whole across a change.
int64_t ToStamp(const VoDate& d) {
  time_t now = time(nullptr);
  tm t{};
  // The current time only supplies the tm fields that are not overwritten below.
  if (!localtime_r(&now, &t)) return static_cast<int64_t>(now);
  // A tm counts years from 1900 and months from 0, so March 2024 is stored as 124 and 2. mktime
  // carries values out of range over: January 32 counts as February 1.
  t.tm_year = d.year - 1900;
  t.tm_mon = d.month - 1;
  t.tm_mday = d.day;
  t.tm_hour = d.hour;
  t.tm_min = d.minute;
  t.tm_sec = d.second;
  t.tm_isdst = 0;
  return static_cast<int64_t>(mktime(&t));
}

}  // namespace

int64_t VoDate::operator-(const VoDate& other) const { return ToStamp(*this) - ToStamp(other); }

VoString VoDate::Format() const {
  VoString text;
  text.Format("%d-%d-%d %02d:%02d:%02d", year, month, day, hour, minute, second);
  return text;
}

void VoDate::Parse(const VoString& text) {
  // With blanks for separators, "2024-3-5 10:20:30" becomes "2024 3 5 10 20 30". The dotted
  // attempt stops after 2024, and the next one reads all six values.
  VoString t = text.ReplaceChar('-', ' ').ReplaceChar(':', ' ');
  const char* s = t.GetCString();
  // The attempts share these values: a value an earlier, partly matching attempt read stays.
  int v[6] = {0, 0, 0, 0, 0, 0};
  bool ok = false;
  if (sscanf(s, "%d.%d.%d %d %d %d", &v[2], &v[1], &v[0], &v[3], &v[4], &v[5]) == 6)
    ok = true;
  else if (sscanf(s, "%d %d %d %d %d %d", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]) == 6)
    ok = true;
  else if (sscanf(s, "%d %d %d %d %d", &v[0], &v[1], &v[2], &v[3], &v[4]) == 5)
    ok = true;
  else if (sscanf(s, "%d %d %d", &v[0], &v[1], &v[2]) == 3)
    ok = true;
  // Thrown before any field is assigned, so a failed Parse leaves the date as it was.
  if (!ok) VO_THROW(ErrSyntax);
  year = v[0];
  month = v[1];
  day = v[2];
  hour = v[3];
  minute = v[4];
  second = v[5];
}
