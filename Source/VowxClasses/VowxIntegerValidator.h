// VowxIntegerValidator: whole numbers, with an optional leading minus when negatives are allowed.
#pragma once

#include "VowxRegExValidator.h"

class VowxIntegerValidator : public VowxRegExValidator {
public:
  explicit VowxIntegerValidator(bool allowNegative);
};
