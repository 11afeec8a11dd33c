/*
 * Pins down the exact output of the text helpers: shortening to a pixel width, cleaning
 * configuration and file names, composing the application line, translating batch placeholders and
 * remembering texts by key. Fitting takes a measuring callback in place of a real font, so
 * expected widths follow from byte counts. The application line and batch tests share the
 * VoLanguage singleton and delete it first, so strings loaded earlier cannot show up in their
 * results. The test of remembered texts relies on state kept between calls, so the order of its
 * expectations matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "VoLanguage.h"
#include "VoTavikTexts.h"

namespace {

// Every byte 10 pixels wide.
int Measure(const VoString& text) { return text.GetLength() * 10; }

// The std::string copies the characters before the temporary VoString that holds them is destroyed
// at the end of the statement.
std::string Fit(const char* text, int width) { return FitTextToWidth(text, width, Measure).GetCString(); }

} // namespace

TEST(TavikTexts, FittingEndsOneStepShorterThanTheFirstFormThatFits) {
  EXPECT_EQ(Fit("short", 100), "short");
  // 20 bytes into 100 pixels: "abcdef..." (90) is the first that fits; one step more.
  EXPECT_EQ(Fit("abcdefghijklmnopqrst", 100), "abcde...");
  EXPECT_EQ(Fit("abcdefghij", 100), "abcde...") << "exactly as wide counts as too wide";
  // A width of 0 is not below the limit 0, so this counts as too wide, yet an empty text gets no
  // ellipsis.
  EXPECT_EQ(Fit("", 0), "");
}

TEST(TavikTexts, FittingStopsWhenTheTextCannotShrink) {
  EXPECT_EQ(Fit("abcdefghij", 5), "...") << "even the ellipsis is too wide";
  EXPECT_EQ(Fit("abc", 5), "abc") << "nothing shorter to show";
  // A measure that never shrinks must not keep the loop going.
  EXPECT_EQ(FitTextToWidth("wide text", 10, [](const VoString&) { return 1000; }), VoString("..."));
  // UTF-8 characters are never split.
  EXPECT_EQ(Fit("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 70), "\xC3\xA9...");
}

// A library text of a megabyte: a few short measurements, never one per byte.
TEST(TavikTexts, FittingAHugeTextMeasuresLittle) {
  const std::string huge(1 << 20, 'x');
  int calls = 0, longest = 0;
  const VoString fitted = FitTextToWidth(huge.c_str(), 300, [&](const VoString& t) {
    ++calls;
    longest = std::max(longest, t.GetLength());
    return Measure(t);
  });
  // 26 letters and the ellipsis measure 290, the first form below 300; the extra step leaves 25
  // letters, 280 pixels wide.
  EXPECT_EQ(fitted, VoString((std::string(25, 'x') + "...").c_str()));
  // Ceilings rather than exact counts: the search may change its steps as long as its cost stays
  // far below the million bytes of input.
  EXPECT_LT(calls, 40);
  EXPECT_LT(longest, 100);
  // Everything fits: only then is the whole text measured.
  EXPECT_EQ(FitTextToWidth(huge.c_str(), 300, [](const VoString&) { return 0; }).GetLength(), 1 << 20);
}

TEST(TavikTexts, ConfigurationNamesLoseTheirLastEditedAndImportedSuffix) {
  struct Case {
    const char* proposed;
    const char* offered;
  } cases[] = {
      {"Coated (edited)", "Coated"},
      {"A (edited) (edited)", "A (edited)"},
      {"B (edited) (imported)", "B"},
      {"C (imported) (edited)", "C"},
      {"D (Edited)", "D (Edited)"},
      {"(edited)", "(edited)"},
      {"", ""},
  };
  // One suffix of each kind goes, in either order, so a doubled "(edited)" loses just one. The
  // match is case-sensitive, and a text that is nothing but the suffix stays.
  for (const Case& c : cases) EXPECT_EQ(std::string(CleanConfigurationName(c.proposed).GetCString()), c.offered);
}

TEST(TavikTexts, AProposedFileNameHoldsOnlyWhatATypedOneMay) {
  // 270 bytes but 90 characters, so the byte limit cuts and the 160-character one does not: 83
  // characters take 249 bytes, an 84th would need 252.
  const std::string cjk90 = [] {
    std::string s;
    for (int i = 0; i < 90; ++i) s += "\xE8\x89\xB2";  // 色: 3 bytes
    return s;
  }();
  // 250 bytes; with "ab" appended that makes 252, so the a fills byte 251 and the b is dropped.
  std::string e125;  // é: 2 bytes
  for (int i = 0; i < 125; ++i) e125 += "\xC3\xA9";
  struct Case {
    std::string proposed;
    std::string offered;
  } cases[] = {
      {"DCI-P3/SMPTE-431-2 color profile to sRGB", "DCI-P3SMPTE-431-2 color profile to sRGB"},
      {"a<b>c:d\"e/f\\g|h?i*j", "abcdefghij"},
      {"/", ""},
      // Control characters: C0 (a TAB, a line break), DEL and C1 (U+0085, U+009F); U+00A0 stays.
      {"Tab\there\nnewline (ink saving)", "Tabherenewline (ink saving)"},
      {"a\r\x01\x1F\x7F" "b\xC2\x85" "c\xC2\x9F" "d\xC2\xA0" "e", "abcd\xC2\xA0" "e"},
      {"", ""},
      {"Coated FOGRA39 (ISO 12647-2:2004) (ink saving)", "Coated FOGRA39 (ISO 12647-22004) (ink saving)"},
      // 160 characters at most, counted after the refused ones are gone.
      {std::string(170, 'x'), std::string(160, 'x')},
      {std::string(5, '/') + std::string(160, 'y'), std::string(160, 'y')},
      // 251 bytes at most, never a character split: 83 of 90 three-byte characters.
      {cjk90, cjk90.substr(0, 83 * 3)},
      {e125 + "ab", e125 + "a"},
  };
  for (const Case& c : cases) {
    const VoString fitted = FitProposedFileName(VoString(c.proposed.data(), static_cast<int32_t>(c.proposed.size())));
    EXPECT_EQ(std::string(fitted.GetCString(), static_cast<size_t>(fitted.GetLength())), c.offered) << c.proposed;
  }
}

TEST(TavikTexts, ApplicationInformationLine) {
  VoLanguage::DeleteInstance();
  EXPECT_EQ(std::string(GetAppInfoText(false).GetCString()), "Tavik 5 v5.0; Copyright (c) The Tavik developers");
  EXPECT_EQ(std::string(GetAppInfoText(true).GetCString()),
            "Tavik 5 v5.0 build 32004; Copyright (c) The Tavik developers");

  VoLanguage::Instance()->AddStringDB("AppName =\n{\n\teng = Tavik\n}\nAppVersion =\n{\n\teng = 5.1\n}\n"
                                      "AppCopyright =\n{\n\teng = \"(c) Us\"\n}\n",
                                      true);
  VoLanguage::Instance()->ChooseLanguage("eng");
  EXPECT_EQ(std::string(GetAppInfoText(true).GetCString()), "Tavik v5.1 build 32004; (c) Us");
  VoLanguage::DeleteInstance();
}

TEST(TavikTexts, BatchResultPlaceholdersAreTranslated) {
  VoLanguage::DeleteInstance();
  EXPECT_EQ(std::string(TranslateBatchResultText("{{PROFILE}}: {{SUCCESS}} 3, {{FAILED}} 1, {{SUCCESS}}").GetCString()),
            "Profile: Success 3, Failed 1, Success");
  // Placeholder names match by exact case; this one passes through with its braces.
  EXPECT_EQ(std::string(TranslateBatchResultText("{{profile}}").GetCString()), "{{profile}}");
}

TEST(TavikTexts, TheMemoryOfControlTextsSkipsUnchangedValues) {
  EXPECT_FALSE(HasTextChanged(90001, "")) << "a key never seen remembers the empty text";
  EXPECT_TRUE(HasTextChanged(90001, "300"));
  EXPECT_FALSE(HasTextChanged(90001, "300"));
  EXPECT_TRUE(HasTextChanged(90002, "300")) << "each key remembers its own";
  EXPECT_TRUE(HasTextChanged(90001, "250"));
  EXPECT_TRUE(HasTextChanged(90001, "300")) << "a value changed back is told again";
  EXPECT_TRUE(HasTextChanged(90001, ""));
}
