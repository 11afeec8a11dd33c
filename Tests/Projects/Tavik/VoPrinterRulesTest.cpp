// How the printer pages read the library's black generation, black point and viewing condition,
// and the codes their lists send.
#include <gtest/gtest.h>

#include "VoPrinterRules.h"

TEST(PrinterRules, BlackGenerationTexts) {
  struct Case {
    const char* text;
    VoBlackGeneration::Kind kind;
    int amount;
  };
  // For a number n the expected amount is (2 - |n|) * 100: "1.25" gives 75 and "-1.5" gives 50.
  // "3" would come to -100 and is expected as 0. Text that is neither a known word nor a number
  // becomes GCR with amount 0, not Auto, which empty text gives.
  const Case cases[] = {
      {"", VoBlackGeneration::Auto, 0},          {"AUTO", VoBlackGeneration::Auto, 0},
      {"ucrsmooth", VoBlackGeneration::UCR, 0},  {"MinK", VoBlackGeneration::MinK, 0},
      {"maxk", VoBlackGeneration::MaxK, 0},      {"gcrsmooth", VoBlackGeneration::GCR, 0},
      {"GCR2", VoBlackGeneration::GCR, 50},      {"GCRMaxSmooth", VoBlackGeneration::GCR, 100},
      {"1.25", VoBlackGeneration::GCR, 75},      {"-1.5", VoBlackGeneration::GCR, 50},
      {"3", VoBlackGeneration::GCR, 0},          {"nonsense", VoBlackGeneration::GCR, 0},
      {"-1.99", VoBlackGeneration::GCR, 1},
  };
  for (const Case& c : cases) {
    const VoBlackGeneration g = ReadBlackGeneration(c.text);
    EXPECT_EQ(g.kind, c.kind) << c.text;
    EXPECT_EQ(g.amount, c.amount) << c.text;
  }
  // The way back writes a negative number with six decimals: 50 becomes -(2 - 0.5), which the
  // "-1.5" row above reads as 50 again.
  EXPECT_EQ(GetGCRText(50), "-1.500000");
}

TEST(PrinterRules, BlackPointTexts) {
  // maxBlack follows the last number of the value, whether there are three or four: 40 here, 95 in
  // the text with Fixed.
  VoBlackPointText p = ReadBlackPointText("20 30 40 Lock");
  EXPECT_EQ(p.mode, 2);
  EXPECT_EQ(p.ValueText(), "20 30 40");
  EXPECT_EQ(p.maxBlack, 40);
  p = ReadBlackPointText("");
  EXPECT_EQ(p.ValueText(), "0 0 0 100");
  EXPECT_EQ(p.maxBlack, 100);
  p = ReadBlackPointText("10 20 30 95 Fixed");
  // A word that is no known mode gives -1, yet the numbers before it still count.
  EXPECT_EQ(p.mode, -1);
  EXPECT_EQ(p.maxBlack, 95);
  // The first word of the list found counts, wherever it stands.
  EXPECT_EQ(ReadBlackPointText("5 5 5 90 BalanceCMY Auto").mode, 0);
  // A mode word without numbers gets the same default value as empty text.
  EXPECT_EQ(ReadBlackPointText("Lock").ValueText(), "0 0 0 100");
}

TEST(PrinterRules, ViewingConditions) {
  struct Case {
    const char* text;
    bool changed;
    int entry;
    const char* shown;
  };
  // Entry 0 alone does not tell D50 from a text that sets nothing: "D50" has changed true and its
  // three values, "Emission" has changed false and no text. Units are cut from the shown text, so
  // "6500K" shows "6500".
  const Case cases[] = {
      {"D65", true, 1, "95.04 100.0 108.89"}, {"A", true, 2, "109.85 100.0 35.58"},
      {"Uniform", true, 3, "100.0 100.0 100.0"}, {"5000 Kelvin", true, 5, "5000"},
      {"6500K", true, 5, "6500"},             {"96 100 82 XYZ", true, 6, "96 100 82"},
      {"CCT 5000 Emission", true, 7, "CCT 5000"}, {"Emission", false, 0, ""},
      {"D50", true, 0, "96.42 100.0 82.49"},
  };
  for (const Case& c : cases) {
    const VoIlluminantView view = ReadIlluminant(c.text);
    EXPECT_EQ(view.changed, c.changed) << c.text;
    EXPECT_EQ(view.entry, c.entry) << c.text;
    EXPECT_EQ(std::string(view.text.GetCString()), c.shown) << c.text;
  }
  // What the value field may hold when "Kelvin" goes out.
  const std::pair<const char*, bool> kelvins[] = {
      {"5000", true},  {" 6500\t", true}, {"1", true},      {"999999", true},        {"", false},
      {" ", false},    {"0", false},       {"000", false},   {"1000000", false},      {"-5000", false},
      {"5000.5", false}, {"5000 K", false}, {"95.04 100.0 108.89", false}, {"CCT 5000", false},
  };
  // Accepts one to six digits that are not all zero, with blanks around them: "999999" passes, the
  // seven digits of "1000000" do not. A sign, a decimal point or a unit fails too.
  for (const auto& [text, kelvin] : kelvins) EXPECT_EQ(IsKelvinNumber(text), kelvin) << text;
}

TEST(PrinterRules, ListCodes) {
  for (int entry = 0; entry < 5; ++entry) EXPECT_EQ(GetRenderingEntry(GetRenderingCode(entry)), entry);
  EXPECT_EQ(GetRenderingCode(7), 14);
  // An unknown rendering code falls back to the first entry, whereas an unknown size or format
  // below gives -1.
  EXPECT_EQ(GetRenderingEntry(99), 0);
  for (int entry : {1, 2, 3, 4}) EXPECT_EQ(GetProfileSizeEntry(GetProfileSizeParam(entry)), entry);
  EXPECT_EQ(GetProfileSizeEntry(2), 2);
  EXPECT_EQ(GetProfileSizeEntry(5), -1);
  EXPECT_EQ(GetProfileFormatEntry(2), 0);
  EXPECT_EQ(GetProfileFormatEntry(4), 1);
  EXPECT_EQ(GetProfileFormatEntry(1), -1);
  for (int entry : {0, 1}) EXPECT_EQ(GetProfileFormatEntry(GetProfileFormatParam(entry)), entry);
}

TEST(PrinterRules, SaveFlagsCountOfferedAndCheckedBoxes) {
  // Each row holds a box's id, the bit for being offered, the bit for being checked, and whether
  // the box must also be enabled to count. In the second case box 1 gives 1 + 4 = 5 though
  // disabled, box 2 is hidden, and box 3 is shown but disabled where enabling is needed, so
  // neither adds anything.
  const VoSaveFlag flags[] = {{1, 1, 4, false}, {2, 2, 8, true}, {3, 16, 32, true}};
  struct Case {
    VoOptionState one, two, three;
    int sum;
  } cases[] = {
      {{}, {}, {}, 0},
      // Shown is enough where the box needs no enabling; a hidden box counts nothing, checked or not.
      {{true, false, true}, {false, true, true}, {true, false, true}, 5},
      {{true, true, false}, {true, true, false}, {true, true, true}, 1 + 2 + 16 + 32},
  };
  for (const Case& c : cases) {
    const auto state = [&c](int id) { return id == 1 ? c.one : id == 2 ? c.two : c.three; };
    EXPECT_EQ(GetSaveFlags(flags, state), c.sum);
  }
}

TEST(PrinterRules, TaskInfoLinesOfTheInformationBand) {
  struct Case {
    int param, offset;
    bool append, colon;
  } cases[] = {{0, 0, false, false}, {1, 0, true, false}, {2, 1, false, true}, {3, 3, false, true},
               {4, 2, false, false}, {5, 4, false, false}, {6, -1, false, false}, {-1, -1, false, false}};
  for (const Case& c : cases) {
    // Params 0 and 1 share offset 0 and differ only in append. Outside 0 to 5 the offset is -1
    // with both flags off, which a caller must check before using it as a position.
    const VoTaskInfoLine line = GetTaskInfoLine(c.param);
    EXPECT_EQ(line.offset, c.offset) << c.param;
    EXPECT_EQ(line.append, c.append) << c.param;
    EXPECT_EQ(line.colon, c.colon) << c.param;
  }
}
