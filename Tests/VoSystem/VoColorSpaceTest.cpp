/*
 * Pins down how four-byte colour signatures are classified, named and recognised in text, and how
 * black point modes are named. Most tests walk a table of inputs and expected answers, with the
 * boundary cases next to the ordinary ones.
 */
#include <gtest/gtest.h>

#include "VoColorSpace.h"

namespace {
// The array reference takes four characters and the terminator, so a literal of another length
// does not compile.
constexpr uint32_t S(const char (&t)[5]) { return VoSignature(t[0], t[1], t[2], t[3]); }
}  // namespace

// Letter case counts: "dens" is a CIE space, "DENS" is not. The digit before CLR runs from 1 to 9
// and on from A to F, and "mc" counts at the start, not inside "xmcx".
TEST(ColorSpace, Classes) {
  struct {
    uint32_t signature, cls;
  } cases[] = {
      {S("Lab "), kColorClassCIE},      {S("dens"), kColorClassCIE},     {S("CIE "), kColorClassCIE},
      {S("LChu"), kColorClassCIE},      {S("CMYK"), kColorClassDevice},  {S("1CLR"), kColorClassDevice},
      {S("9CLR"), kColorClassDevice},   {S("ACLR"), kColorClassDevice},  {S("FCLR"), kColorClassDevice},
      {S("GCLR"), 0},                   {S("0CLR"), 0},                  {S("mcH5"), kColorClassDevice},
      {S("DENS"), kColorClassOther},    {S("OTHR"), kColorClassOther},   {S("nm12"), kColorClassNormalised},
      {VoSignature('n', 'm', 0, 0), kColorClassNormalised},              {S("YCbr"), 0},
      {0, 0},                           {S("mc  "), kColorClassDevice},  {S("xmcx"), 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GetColorSpaceClass(c.signature), c.cls) << GetColorSpaceName(c.signature).GetCString();
    EXPECT_EQ(IsKnownColorSpace(c.signature), c.cls != 0);
  }
}

// A signature without a name of its own shows its printable characters: blanks and control bytes
// drop out, and "None" stands for an empty rest.
TEST(ColorSpace, Names) {
  struct {
    uint32_t signature;
    const char* name;
  } cases[] = {
      {0, "NoSpace"},          {S("CIE "), "CIESpace"},     {S("DCS "), "DevSpace"},
      {S("DENS"), "CMYK-Density"}, {S("LChu"), "LCh-uv"},   {S("OTHR"), "OtherSpace"},
      {S("XYZN"), "XYZ-Norm"}, {S("Yuv "), "Yu'v'"},        {S("dens"), "Density"},
      {S("emis"), "Emission"}, {S("kelv"), "Kelvin"},       {VoSignature('n', 'm', 0, 0), "NormSpace"},
      {S("refl"), "Remission"}, {S("tran"), "Transmission"}, {S("RGB "), "RGB"},
      {S("CMYK"), "CMYK"},     {S("    "), "None"},         {S("nm12"), "nm12"},
      {VoSignature(' ', 'a', '\x7f', 'b'), "ab"},            {VoSignature('\x01', 0, 0, 0), "None"},
  };
  for (const auto& c : cases) EXPECT_STREQ(GetColorSpaceName(c.signature).GetCString(), c.name);
}

TEST(ColorSpace, BlackPointModeNames) {
  const char* names[] = {"Auto", "Lock", "BalanceCMY", "AutoCMY", "EqualCMY", "Profile", "AdobeBPC", "AutoProfile", "Auto"};
  // Mode 8 lies past the last named mode and falls back to "Auto", as -1 does below.
  for (int mode = 0; mode <= 8; ++mode) EXPECT_STREQ(GetBlackPointModeName(mode).GetCString(), names[mode]) << mode;
  EXPECT_STREQ(GetBlackPointModeName(-1).GetCString(), "Auto");
}

// Blanks may pad the end but not lead or stand between characters. The last case is exactly four
// bytes long, so its length alone would let it pass.
TEST(ColorSpace, SignatureTexts) {
  struct {
    const char* text;
    bool signature;
  } cases[] = {
      {"desc", true},  {"A2B0", true},       {"Lab ", true},   {"gr  ", true},  {"a~!}", true},
      {"", false},     {"abc", false},       {"abcde", false}, {"toolongsig", false},
      {" abc", false}, {"a bc", false},      {"    ", false},  {"ab\tc", false}, {"ab\x7f" "c", false},
      // Four characters, but not four bytes of ASCII: "é" and "€" are two and three bytes.
      {"d\xc3\xa9sc", false}, {"\xe2\x82\xac", false}, {"d\xc3\xa9s", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsSignatureText(c.text), c.signature) << "\"" << c.text << "\"";
}
