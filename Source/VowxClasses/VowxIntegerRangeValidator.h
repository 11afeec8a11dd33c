// VowxIntegerRangeValidator: whole numbers of at most as many digits as the larger bound has;
// leaving the field clamps the number into the range.
#pragma once

#include <cstdint>

#include "VowxRegExValidator.h"

class VowxIntegerRangeValidator : public VowxRegExValidator {
public:
  // The bounds may come in either order.
  VowxIntegerRangeValidator(int32_t bound1, int32_t bound2);

  wxObject* Clone() const override;
  bool IsValueOk(const wxString& text) override;
  void OnKillFocus(wxFocusEvent& event) override;

  int32_t GetMinimum() const { return minimum; }
  int32_t GetMaximum() const { return maximum; }

  // Decimal digits of the absolute value (0 has one).
  static int CountDigits(int64_t value);

protected:
  int32_t minimum = 0;
  int32_t maximum = 0;
};
