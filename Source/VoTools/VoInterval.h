// VoInterval: a repetition (every so many units) or a date range, as the filter dialog sets it.
#pragma once

#include <cstdint>

#include "VoDate.h"

class VoDataBase;

class VoInterval {
public:
  enum Type : int32_t { TypeRepeat = 0, TypeRange = 1 };

  int32_t GetType() const { return type; }
  void SetType(int32_t t) { type = t; }
  int32_t GetCount() const { return count; }
  void SetCount(int32_t c) { count = c; }
  int32_t GetUnit() const { return unit; }
  void SetUnit(int32_t u) { unit = u; }
  bool IsActive() const { return active; }
  void SetActive(bool a) { active = a; }
  const VoDate& GetStartDate() const { return start; }
  void SetStartDate(const VoDate& d) { start = d; }
  const VoDate& GetEndDate() const { return end; }
  void SetEndDate(const VoDate& d) { end = d; }

  // Top-level keys "Type", "Count", "Unit", "Active", "StartDate", "EndDate"; zero values,
  // false and empty dates are removed rather than stored.
  void WriteTo(VoDataBase& db) const;

  int32_t type = 0;
  int32_t count = 0;
  int32_t unit = 0;
  bool active = false;
  VoDate start;
  VoDate end;
};
