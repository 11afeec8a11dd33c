// The validators' expressions and matching, without a window.
#include <gtest/gtest.h>

#include "VowxFloatingPointRangeValidator.h"
#include "VowxFormatLabValidator.h"
#include "VowxFormatXYZValidator.h"
#include "VowxIntegerRangeValidator.h"
#include "VowxIntegerValidator.h"
#include "VowxRegExMatcher.h"

TEST(RegExMatcher, BracketsReadABackslashAsAnOrdinaryCharacter) {
  // The C++ literal passes a backslash and a letter t to the matcher, so the bracket holds three
  // characters: blank, backslash and t.
  VowxRegExMatcher blank("^a[ \\t]b$");
  EXPECT_TRUE(blank.Matches("a b"));
  EXPECT_TRUE(blank.Matches("atb"));
  EXPECT_TRUE(blank.Matches("a\\b"));
  EXPECT_FALSE(blank.Matches("a\tb")) << "no TAB inside a bracket";
  // Outside a bracket the backslash does escape, which makes this an optional minus sign.
  VowxRegExMatcher minus("^\\-?[0-9]$");
  EXPECT_TRUE(minus.Matches("-3"));
  EXPECT_FALSE(minus.Matches("+3"));
  VowxRegExMatcher bad;
  // The unclosed bracket makes Compile fail, and a matcher without a valid expression matches
  // nothing.
  EXPECT_FALSE(bad.Compile("^[0-9"));
  EXPECT_FALSE(bad.Matches("1"));
  // The length is passed so that the text keeps all three characters. Read as a C string it would
  // be just "a" and would match.
  EXPECT_FALSE(VowxRegExMatcher("^a$").Matches(VoString("a\0b", 3))) << "a NUL ends no text early";
}

TEST(RegExValidators, BuildTheirExpressions) {
  EXPECT_EQ(VowxIntegerValidator(false).GetExpression(), "^[0-9]*$");
  EXPECT_EQ(VowxIntegerValidator(true).GetExpression(), "^\\-?[0-9]*$");
  // Bounds given the wrong way round are swapped, as the next two checks show.
  VowxIntegerRangeValidator range(100, -100);
  EXPECT_EQ(range.GetMinimum(), -100);
  EXPECT_EQ(range.GetMaximum(), 100);
  // The digit limit comes from the longer bound, here three for 100, and the sign is allowed
  // because the minimum is negative. Zero digits are accepted so that a field can be empty while
  // typing.
  EXPECT_EQ(range.GetExpression(), "^\\-?[0-9]{0,3}$");
  EXPECT_EQ(range.checkFlags, 14);
  EXPECT_EQ(VowxIntegerRangeValidator(0, 99999).GetExpression(), "^[0-9]{0,5}$");
  // The smallest int has no positive counterpart in int, so counting its ten digits must not
  // depend on negating it.
  EXPECT_EQ(VowxIntegerRangeValidator(-2147483647 - 1, 5).GetExpression(), "^\\-?[0-9]{0,10}$");
  // One digit before the separator comes from the 5, one after it from the last argument. The
  // second alternative takes a number with no separator at all.
  EXPECT_EQ(VowxFloatingPointRangeValidator(0, 5, 1).GetExpression(),
            "^[0-9]{0,1}([.,]{1}[0-9]{0,1}|[.,]{0})$");
  EXPECT_EQ(VowxFloatingPointRangeValidator(-0.5, 0.5, 2).GetExpression(),
            "^\\-?[0-9]{0,1}([.,]{1}[0-9]{0,2}|[.,]{0})$");
  EXPECT_EQ(VowxFormatLabValidator().checkFlags, 6);
  EXPECT_EQ(VowxIntegerValidator(true).checkFlags, 7);
}

TEST(RegExValidators, AcceptAndRefuseTheirInputs) {
  struct Case {
    VowxRegExValidator* validator;
    const char* text;
    bool ok;
  };
  VowxIntegerValidator integer(false), signedInteger(true);
  VowxIntegerRangeValidator fiveDigits(0, 99999);
  VowxFloatingPointRangeValidator tenths(0, 5, 1);
  VowxFormatLabValidator lab;
  VowxFormatXYZValidator xyz;
  // The Lab rows show the bracket rule at work: a letter t separates values, a real TAB does not.
  // Its first value refuses a minus sign while the second takes one.
  const Case cases[] = {
      {&integer, "", true},          {&signedInteger, "", true},   {&integer, "-1", false},
      {&signedInteger, "-12", true}, {&integer, "1a", false},      {&fiveDigits, "12345", true},
      {&fiveDigits, "123456", false}, {&tenths, "4,5", true},      {&tenths, "4.", true},
      {&tenths, ".5", true},         {&tenths, "12", false},       {&tenths, "4.55", false},
      {&lab, "50 -20 30.5", true},   {&lab, "50,-20,30", false},   {&lab, "-50 0 0", false},
      {&lab, "50\t-20\t30", false},  {&lab, "50t20t30", true},     {&lab, "5", false},
      {&xyz, "95.05 100 108.9", true}, {&xyz, "1 2 3", true},      {&xyz, "1  2 3", false},
      {&xyz, "1 -2 3", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.validator->IsValueOk(c.text), c.ok) << c.validator->GetExpression() << " on '" << c.text << "'";
}

TEST(RegExValidators, RangeCheckOnlyWithItsFlag) {
  VowxIntegerRangeValidator range(-100, 100);
  EXPECT_TRUE(range.IsValueOk("250")) << "three digits fit the expression";
  // Adds the range check to the flags already set, so 250 still fits the expression but now fails
  // against the maximum of 100.
  range.checkFlags |= VowxRegExValidator::CheckRange;
  EXPECT_FALSE(range.IsValueOk("250"));
  EXPECT_TRUE(range.IsValueOk("-7"));
  VowxFloatingPointRangeValidator tolerance(0, 5, 1);
  // Both texts below fit the expression, so only the range separates them: "4,5" is read with a
  // decimal comma and lies under 5, "5,5" lies above.
  tolerance.checkFlags = 0x26;
  EXPECT_TRUE(tolerance.IsValueOk("4,5"));
  EXPECT_FALSE(tolerance.IsValueOk("5,5"));
}

TEST(RegExValidators, MismatchModeInvertsTheMatch) {
  // With false the expression describes what is refused, so a text that matches it is not OK.
  VowxRegExValidator notDigits(false);
  notDigits.SetExpression("^[0-9]+$");
  EXPECT_FALSE(notDigits.IsValueOk("123"));
  EXPECT_TRUE(notDigits.IsValueOk("abc"));
}
