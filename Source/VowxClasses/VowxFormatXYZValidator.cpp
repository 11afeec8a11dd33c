/*
 * Sets up a check for three numbers whose parts are all optional: "12." matches too.
 */
#include "VowxFormatXYZValidator.h"

VowxFormatXYZValidator::VowxFormatXYZValidator() : VowxRegExValidator(true) {
  const wxString number = "[0-9]{0,3}[.,]?[0-9]{0,2}";
  const wxString gap = "[ \\t]?";
  SetExpression("^" + number + gap + number + gap + number + "$");
  checkFlags = CheckText | CheckPaste;
}
