/*
 * Checks how conversions are picked out of printf-style format strings, how two formats are
 * compared by them, and how a translated format gives way to the caller's default when its
 * conversions differ. The first two tests call plain functions. The last one works on the shared
 * VoLanguage instance, which it fills and then deletes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VoFormatText.h"
#include "VoLanguage.h"

TEST(FormatText, ConversionsInOrder) {
  const struct {
    const char* format;
    bool wellFormed;
    std::vector<std::string> conversions;
  } kCases[] = {
      {"Profiles: %d found", true, {"d"}},
      {"%d of %d, 100%% done", true, {"d", "d"}},
      {"%-5.2f|%+ld|%#x|%08.3e|%'d", true, {"f", "ld", "x", "e", "d"}},
      {"%s and %c and %llu and %zu", true, {"s", "c", "llu", "zu"}},
      {"no conversion", true, {}},
      {"", true, {}},
      {"%*d", false, {}},
      {"%.*f", false, {}},
      {"%1$d", false, {}},
      {"%n", false, {}},
      {"ends in %", false, {}},
      {"%y", false, {}},
      {"%l", false, {}},
  };
  for (const auto& c : kCases) {
    // Starts non-empty, so a format without conversions shows that the call empties the vector
    // instead of appending to it.
    std::vector<std::string> conversions = {"left over"};
    EXPECT_EQ(VoFormatConversions(c.format, conversions), c.wellFormed) << c.format;
    // A malformed format is checked by its return value alone; what the vector then holds is left
    // open.
    if (c.wellFormed) {
      EXPECT_EQ(conversions, c.conversions) << c.format;
    }
  }
}

TEST(FormatText, MatchesOnlyTheSameArguments) {
  const char* const reference = "Profiles: %d found, %d listed";
  EXPECT_TRUE(VoFormatMatches("Profile: %d gefunden, %d gelistet", reference));
  EXPECT_TRUE(VoFormatMatches("%5d / %-3d (100%%)", reference)) << "flags and widths take no argument";
  EXPECT_FALSE(VoFormatMatches("%d found", reference)) << "one too few";
  EXPECT_FALSE(VoFormatMatches("%d found, %d listed, %d", reference)) << "one too many";
  EXPECT_FALSE(VoFormatMatches("%s found, %d listed", reference)) << "a text for a number";
  EXPECT_FALSE(VoFormatMatches("%ld found, %d listed", reference)) << "another size";
  // The star takes its width from the arguments, so this text would read three ints where two are
  // passed.
  EXPECT_FALSE(VoFormatMatches("%*d found, %d", reference));
}

TEST(FormatText, TranslationThatTakesOtherArgumentsIsNotUsed) {
  VoLanguage* language = VoLanguage::Instance();
  language->AddStringDB(
      "Good =\n{\n\teng = \"Gefunden: %d\"\n}\n"
      "Bad =\n{\n\teng = \"Gefunden: %s\"\n}\n"
      "Worse =\n{\n\teng = \"Gefunden: %d %d %n\"\n}\n",
      true);
  EXPECT_EQ(VoTranslateFormat("Good", "Found: %d"), VoString("Gefunden: %d"));
  EXPECT_EQ(VoTranslateFormat("Bad", "Found: %d"), VoString("Found: %d"));
  EXPECT_EQ(VoTranslateFormat("Worse", "Found: %d"), VoString("Found: %d"));
  EXPECT_EQ(VoTranslateFormat("Missing", "Found: %d"), VoString("Found: %d"));
  // Removes the shared instance, so these texts cannot answer look-ups in a later test.
  VoLanguage::DeleteInstance();
}
