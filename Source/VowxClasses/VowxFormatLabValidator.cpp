/*
 * Sets up a check for three numbers whose pattern spans the whole text: "50 -10,5 3.25" matches.
 */
#include "VowxFormatLabValidator.h"

VowxFormatLabValidator::VowxFormatLabValidator() : VowxRegExValidator(true) {
  const wxString number = "[0-9]{1,3}[.,]?[0-9]{0,2}";
  const wxString gap = "[ \\t]+";
  const wxString sign = "\\-?";
  SetExpression("^" + number + gap + sign + number + gap + sign + number + "$");
  checkFlags = CheckText | CheckPaste;
}
