// VowxFloatingPointRangeValidator: decimal numbers with a fixed number of decimals ("." or ","
// as the point); leaving the field clamps the number into the range.
#pragma once

#include "VowxRegExValidator.h"

class VowxFloatingPointRangeValidator : public VowxRegExValidator {
public:
  // The bounds may come in either order.
  VowxFloatingPointRangeValidator(double bound1, double bound2, int decimals);

  wxObject* Clone() const override;
  bool IsValueOk(const wxString& text) override;
  void OnKillFocus(wxFocusEvent& event) override;

  double GetMinimum() const { return minimum; }
  double GetMaximum() const { return maximum; }

protected:
  double minimum = 0;
  double maximum = 0;
  int decimals = 0;
  wxString format;  // how corrections are written: "%.<decimals>f"
};
