// VowxRegExValidatorBase: the first base of the regular-expression validators; it carries no
// operations of its own and keeps their layout apart from the toolkit validator's.
#pragma once

class VowxRegExValidatorBase {};
