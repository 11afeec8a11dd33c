// VowxRegExMatcher: a POSIX extended regular expression (glibc regcomp). The validators need
// its bracket rules: inside brackets a backslash is an ordinary character, so "[ \t]" stands
// for a blank, a backslash or the letter t; engines that read "\t" as TAB would differ.
#pragma once

#include <regex.h>

#include "VoString.h"

class VowxRegExMatcher {
public:
  VowxRegExMatcher() = default;
  explicit VowxRegExMatcher(const VoString& expression) { Compile(expression); }
  ~VowxRegExMatcher();
  VowxRegExMatcher(const VowxRegExMatcher&) = delete;
  VowxRegExMatcher& operator=(const VowxRegExMatcher&) = delete;

  // Replaces the expression; false when it does not compile (the matcher then matches nothing).
  bool Compile(const VoString& expression);
  bool IsValid() const { return compiled; }
  // Whether the expression matches somewhere in the text (anchors decide the rest).
  bool Matches(const VoString& text) const;

private:
  void Free();

  regex_t regex{};
  bool compiled = false;
};
