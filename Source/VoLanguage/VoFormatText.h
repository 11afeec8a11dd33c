// Translated printf formats. A translation that asks for other arguments than the English format
// it replaces (a "%s" for a "%d", one "%d" too many) would make the formatting read what was
// never passed; such a translation is not used.
#pragma once

#include <string>
#include <vector>

#include "VoString.h"

// The conversions of a printf format in order, each as its length modifier and conversion letter
// ("d", "ld", "s", "f"); "%%" takes no argument and is left out. False for a format that is not
// well formed or asks for what the program never passes: an unknown or unfinished conversion, a
// '*' width or precision, a numbered argument ("%1$d") or "%n".
bool VoFormatConversions(const char* format, std::vector<std::string>& conversions);

// Whether format is well formed and takes the same arguments, in the same order, as reference.
bool VoFormatMatches(const char* format, const char* reference);

// The translation of key as a format for the arguments of defaultFormat; defaultFormat itself when
// the translation takes other arguments.
VoString VoTranslateFormat(const VoString& key, const VoString& defaultFormat);
