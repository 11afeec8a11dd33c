/*
 * Holds a text field to decimal numbers in two stages. The constructor derives a pattern from the
 * bounds and the decimals, which screens the form of the text. The value itself is pulled into the
 * range when the field loses the focus.
 */
#include "VowxFloatingPointRangeValidator.h"

#include <algorithm>
#include <cmath>

#include "VowxControlAccess.h"
#include "VowxIntegerRangeValidator.h"
#include "VowxUIHelpers.h"

namespace {

double ReadNumber(const VoString& text) { return text.ReplaceChar(',', '.').ToDouble(); }

}  // namespace

VowxFloatingPointRangeValidator::VowxFloatingPointRangeValidator(double bound1, double bound2,
                                                                 int decimals)
    : VowxRegExValidator(true),
      minimum(std::min(bound1, bound2)),
      maximum(std::max(bound1, bound2)),
      decimals(decimals),
      format(wxString::Format("%%.%df", decimals)) {
  const double larger = std::max(std::fabs(minimum), std::fabs(maximum));
  // Bounds beyond 64 bits have no sensible digit count; 19 digits is the most a field takes.
  const int digits = larger < 9.2e18 ? VowxIntegerRangeValidator::CountDigits(static_cast<int64_t>(larger)) : 19;
  // Bounds -5 and 120.5 with 2 decimals: the digits are counted from 120, a minus may lead, and up
  // to two digits may follow the point or comma.
  SetExpression(wxString::Format("^%s[0-9]{0,%d}([.,]{1}[0-9]{0,%d}|[.,]{0})$",
                                 minimum < 0 ? "\\-?" : "", digits, decimals));
  checkFlags = CheckText | CheckPaste | RefuseEmpty;
}

wxObject* VowxFloatingPointRangeValidator::Clone() const {
  return new VowxFloatingPointRangeValidator(*this);
}

bool VowxFloatingPointRangeValidator::IsValueOk(const wxString& text) {
  if (!VowxRegExValidator::IsValueOk(text)) return false;
  // The constructor leaves CheckRange out, so unless it is set later the form alone decides here.
  if (!(checkFlags & CheckRange)) return true;
  const double value = ReadNumber(FromWxString(text));
  return value >= minimum && value <= maximum;
}

void VowxFloatingPointRangeValidator::OnKillFocus(wxFocusEvent& event) {
  VowxRegExValidator::OnKillFocus(event);
  VowxControlAccess access(GetWindow());
  const double value = ReadNumber(access.GetString());
  const double clamped = value < minimum ? minimum : (value > maximum ? maximum : value);
  // A number within the range keeps its text as typed; 150 in a field of 0 to 100 with 2 decimals
  // becomes 100.00.
  if (clamped == value) return;
  VoString text;
  text.SetDouble(clamped, FromWxString(format).GetCString());
  focusText = ToWxString(text);
  Correct(focusText);
}
