// VowxFormatLabValidator: an L a b triple: three numbers separated by blanks (or the letter t or
// a backslash, as the bracket reads), a and b with an optional minus.
#pragma once

#include "VowxRegExValidator.h"

class VowxFormatLabValidator : public VowxRegExValidator {
public:
  VowxFormatLabValidator();
};
