/*
 * Builds the digit pattern, which an empty text also matches.
 */
#include "VowxIntegerValidator.h"

VowxIntegerValidator::VowxIntegerValidator(bool allowNegative) : VowxRegExValidator(true) {
  SetExpression(wxString("^") + (allowNegative ? "\\-?" : "") + "[0-9]*$");
  checkFlags = CheckChar | CheckText | CheckPaste;
}
