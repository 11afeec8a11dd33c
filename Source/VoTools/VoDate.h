// VoDate: a calendar date and time of day to the second, in local time.
#pragma once

#include <cstdint>

#include "VoString.h"

class VoDate {
public:
  VoDate() = default;
  VoDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  bool operator==(const VoDate& other) const;
  bool operator!=(const VoDate& other) const { return !(*this == other); }
  // Seconds from `other` to this date, both read as local standard time.
  int64_t operator-(const VoDate& other) const;

  // All fields zero: no date.
  bool IsEmpty() const;

  // "%d-%d-%d %02d:%02d:%02d".
  VoString Format() const;
  // Reads "Y-M-D h:m:s", "D.M.Y h:m:s" or "Y M D"; ErrSyntax when none fits.
  void Parse(const VoString& text);

  static int64_t SecondsToDays(int64_t seconds) { return seconds / 86400; }

  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
  // Never set by the program; kept so that equality and the empty test see every field.
  int reserved1 = 0;
  int reserved2 = 0;
  bool reservedFlag = false;
};
