/*
 * Checks whole numbers by pattern while they are edited and enforces the range when the focus
 * leaves. The constructor turns the bounds into a regular expression for the base class, which
 * limits sign and digit count only; OnKillFocus then clamps the parsed number and writes it back
 * if that changed it.
 */
#include "VowxIntegerRangeValidator.h"

#include <algorithm>
#include <cstdlib>

#include "VowxControlAccess.h"
#include "VowxUIHelpers.h"

VowxIntegerRangeValidator::VowxIntegerRangeValidator(int32_t bound1, int32_t bound2)
    : VowxRegExValidator(true), minimum(std::min(bound1, bound2)), maximum(std::max(bound1, bound2)) {
  const int64_t lowAbs = std::llabs(static_cast<int64_t>(minimum));
  const int64_t highAbs = std::llabs(static_cast<int64_t>(maximum));
  const int digits = CountDigits(lowAbs > highAbs ? lowAbs : highAbs);
  // Bounds -5 and 120 need three digits, giving ^\-?[0-9]{0,3}$, which 999 still matches.
  SetExpression(wxString::Format("^%s[0-9]{0,%d}$", minimum < 0 ? "\\-?" : "", digits));
  // CheckRange is not set here, so IsValueOk accepts 999 and OnKillFocus makes it 120.
  checkFlags = CheckText | CheckPaste | RefuseEmpty;
}

int VowxIntegerRangeValidator::CountDigits(int64_t value) {
  // Unsigned negation also yields the magnitude of INT64_MIN, where signed negation would
  // overflow.
  uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  int digits = 1;
  while (magnitude >= 10) {
    magnitude /= 10;
    ++digits;
  }
  return digits;
}

wxObject* VowxIntegerRangeValidator::Clone() const { return new VowxIntegerRangeValidator(*this); }

bool VowxIntegerRangeValidator::IsValueOk(const wxString& text) {
  if (!VowxRegExValidator::IsValueOk(text)) return false;
  if (!(checkFlags & CheckRange)) return true;
  const int value = FromWxString(text).ToInt();
  return value >= minimum && value <= maximum;
}

void VowxIntegerRangeValidator::OnKillFocus(wxFocusEvent& event) {
  VowxRegExValidator::OnKillFocus(event);
  VowxControlAccess access(GetWindow());
  const int32_t value = access.GetString().ToInt();
  const int32_t clamped = std::clamp(value, minimum, maximum);
  if (clamped == value) return;
  VoString text;
  text.Format("%d", clamped);
  focusText = ToWxString(text);
  Correct(focusText);
}
