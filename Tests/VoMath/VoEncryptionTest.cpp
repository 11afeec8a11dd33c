/*
 * Checks text scrambling at two levels: VoString's Scramble and Unscramble, which add and verify a
 * four-byte check tag, and VoEncryption, whose seeded generator supplies a key for each byte. The
 * generator's state moves on as bytes are processed, so a test that reverses a result on the same
 * object seeds it again first. Expected values are worked out by hand from the generator's
 * sequence.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "VoEncryption.h"
#include "VoError.h"
#include "VoString.h"

TEST(VoEncryption, ScrambleRoundTrips) {
  const char* texts[] = {"", "a", "Hello, World!", "line one\r\nline two\ttab\n",
                         "\xC3\xA9t\xC3\xA9 \xE2\x82\xAC 100", "~~~ \x7F \x80\xFF"};
  for (const char* text : texts) {
    VoString s(text);
    s.Scramble();
    ASSERT_EQ(s.GetLength(), VoString(text).GetLength() + 4) << text;
    // The empty text is left out because its body is equally empty after scrambling; just the tag
    // is added.
    if (*text) {
      EXPECT_NE(s.Left(VoString(text).GetLength()), text);
    }
    EXPECT_TRUE(s.Unscramble()) << text;
    EXPECT_EQ(s, text);
  }
  // The explicit length keeps the bytes after the NUL: 3 bytes plus the 4 of the tag give 7.
  VoString withNul("a\0b", 3);
  VoString s = withNul;
  s.Scramble();
  EXPECT_EQ(s.GetLength(), 7);
  EXPECT_TRUE(s.Unscramble());
  EXPECT_EQ(s, withNul);
}

TEST(VoEncryption, ControlBytesKeepTheirPlaces) {
  VoString plain("ab\ncd\r\n\tef");
  VoString s = plain;
  s.Scramble();
  for (int i = 0; i < plain.GetLength(); ++i) {
    unsigned char p = static_cast<unsigned char>(plain.GetAt(i));
    unsigned char c = static_cast<unsigned char>(s.GetAt(i));
    if (p < 32)
      EXPECT_EQ(c, p) << i;
    else
      EXPECT_GE(c, 32) << i;
  }
  // The check tag is printable.
  for (int i = plain.GetLength(); i < s.GetLength(); ++i) {
    unsigned char c = static_cast<unsigned char>(s.GetAt(i));
    EXPECT_TRUE(c > 32 && c < 127) << int(c);
  }
}

TEST(VoEncryption, PlainTextIsNotTakenForScrambled) {
  const char* texts[] = {"", "abc", "Version = 1.2.3", "A plain language file\n"};
  for (const char* text : texts) {
    VoString s(text);
    EXPECT_FALSE(s.Unscramble()) << text;
    EXPECT_EQ(s, text);
  }
  VoString damaged("some scrambled text");
  damaged.Scramble();
  // The replacement always differs from the byte it overwrites, so the text is certain to be
  // damaged.
  damaged[2] = damaged.GetAt(2) == 'x' ? 'y' : 'x';
  VoString before = damaged;
  EXPECT_FALSE(damaged.Unscramble()) << "a damaged text fails its check tag";
  EXPECT_EQ(damaged, before);
}

TEST(VoEncryption, GeneratorIsMinimalStandard) {
  VoEncryption e;
  e.Seed(1);
  // MINSTD with multiplier 48271: 1 -> 48271 -> 182605794.
  uint8_t bytes[2] = {0, 0};
  // Zero input makes the output show the key bytes themselves: 48271 >> 10 is 47, and 182605794 >>
  // 10 is 178325, whose low byte is 149.
  e.ScrambleBytes(bytes, 2);
  EXPECT_EQ(e.GetSeed(), 182605794);
  EXPECT_EQ(bytes[0], uint8_t(48271 >> 10));
  EXPECT_EQ(bytes[1], uint8_t(182605794 >> 10));
  e.Seed(1);
  e.UnscrambleBytes(bytes, 2);
  EXPECT_EQ(bytes[0], 0);
  EXPECT_EQ(bytes[1], 0);

  // A seed is reduced to its magnitude modulo 2147483647.
  e.Seed(-12345);
  EXPECT_EQ(e.GetSeed(), 12345);
  e.Seed(2147483647LL + 5);
  EXPECT_EQ(e.GetSeed(), 5);
  e.Seed(INT64_MIN);  // -2^63 is 2 below a multiple of the modulus
  EXPECT_EQ(e.GetSeed(), 2);
}

TEST(VoEncryption, ModesAndTheirKeys) {
  VoEncryption e;
  e.SetMode(2);
  EXPECT_EQ(e.GetMode(), 2);
  e.Seed(1);
  uint8_t byte = 0;
  e.ScrambleBytes(&byte, 1);
  // Mode 2 shifts by 8 bits where the default shifts by 10, so the key here is 188 instead of 47.
  EXPECT_EQ(byte, uint8_t(48271 >> 8));

  // Setting mode 3 stands outside the try block, so the refusal has to come from its first use.
  e.SetMode(3);
  try {
    e.ScrambleBytes(&byte, 1);
    FAIL();
  } catch (const VoError& error) {
    EXPECT_EQ(error.code, ErrGeneral);
  }
}

TEST(VoEncryption, TextRotationFormula) {
  // Seeded with 7 the generator gives 337897 (7 * 48271), 1278240558, 449829614 and 518142577;
  // shifted by 10 bits the keys are 329, 1248281, 439286 and 505998. Then:
  //   " "  (32):  (32 - 32 + 329 mod 256 = 73) mod 96 + 32        = 105 ("i")
  //   "~"  (126): (126 - 32 + 1248281 mod 256 = 25) mod 96 + 32    = 55 ("7")
  //   0x80 (128): (128 + 439286) mod 128 + 128                     = 246
  //   0xFF (255): (255 + 505998) mod 128 + 128                     = 141
  VoEncryption e;
  e.Seed(7);
  VoString s(" ~\x80\xFF");
  e.Scramble(s);
  EXPECT_EQ(s, "i7\xF6\x8D");
  e.Seed(7);
  e.Unscramble(s);
  EXPECT_EQ(s, " ~\x80\xFF");
}
