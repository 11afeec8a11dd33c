#include "VowxRegExMatcher.h"

#include <cstring>

VowxRegExMatcher::~VowxRegExMatcher() { Free(); }

void VowxRegExMatcher::Free() {
  if (compiled) regfree(&regex);
  compiled = false;
}

bool VowxRegExMatcher::Compile(const VoString& expression) {
  Free();
  compiled = regcomp(&regex, expression.GetCString(), REG_EXTENDED | REG_NOSUB) == 0;
  return compiled;
}

bool VowxRegExMatcher::Matches(const VoString& text) const {
  // A NUL inside the text would end it early for regexec; such a text is not a valid entry.
  if (!compiled || static_cast<int>(strlen(text.GetCString())) != text.GetLength()) return false;
  return regexec(&regex, text.GetCString(), 0, nullptr, 0) == 0;
}
