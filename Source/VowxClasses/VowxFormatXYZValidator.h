// VowxFormatXYZValidator: an X Y Z triple: three unsigned numbers with at most one separator
// character between them.
#pragma once

#include "VowxRegExValidator.h"

class VowxFormatXYZValidator : public VowxRegExValidator {
public:
  VowxFormatXYZValidator();
};
