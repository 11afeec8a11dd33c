#include <gtest/gtest.h>

#include <string>

#include "VoSystem.h"
#include "VoTestLocale.h"
#include "VoVersion.h"

namespace {

struct Parsed {
  uint32_t n[4];
  int letter;
};

Parsed Parse(const std::string& text) {
  Parsed p{};
  ParseVersionFields(text.c_str(), p.n, &p.letter);
  return p;
}

}  // namespace

TEST(VersionText, FormatsInOrder) {
  struct {
    const char* text;
    uint32_t major, minor, patch, build;
    int letter;
  } cases[] = {
      {"1.2.3.4", 1, 2, 3, 4, -1},
      // The letter field of the second format reads the blank before it fails.
      {"5.1.2, build 345", 5, 1, 2, 345, ' '},
      {"5.1.2, BUILD 345", 5, 1, 2, 345, ' '},
      {"5-1-2", 5, 1, 2, 0, -1},
      {"1.2.3a", 1, 2, 3, 0, 'a'},
      {"1.2.3b 7 beta", 1, 2, 3, 7, 'b'},
      {"Version 2.0.1 17", 2, 0, 1, 17, -1},
      {"2a.3.4.5", 2, 3, 4, 5, 'a'},
      {"4.1c.2.9", 4, 1, 2, 9, 'c'},
      // As with the C library, a letter field that read the dot keeps it.
      {"(3.1)", 3, 1, 0, 0, '.'},
      {"3.1x", 3, 1, 0, 0, 'x'},
      {"7", 7, 0, 0, 0, -1},
      {"  8.9", 8, 9, 0, 0, '.'},
      {"", 0, 0, 0, 0, -1},
      {"abc", 0, 0, 0, 0, -1},
      // No format matches all its fields: the numbers a partial attempt read do not count.
      {"v 1.2.3", 0, 0, 0, 0, -1},
      {"99999999999.1", 0xFFFFFFFFu, 1, 0, 0, '.'},
  };
  const auto check = [&](const char* locale) {
    for (const auto& c : cases) {
      Parsed p = Parse(c.text);
      EXPECT_EQ(p.n[0], c.major) << c.text << " under " << locale;
      EXPECT_EQ(p.n[1], c.minor) << c.text << " under " << locale;
      EXPECT_EQ(p.n[2], c.patch) << c.text << " under " << locale;
      EXPECT_EQ(p.n[3], c.build) << c.text << " under " << locale;
      EXPECT_EQ(p.letter, c.letter) << c.text << " under " << locale;
    }
  };
  check("C");
  uint32_t n[4] = {9, 9, 9, 9};
  int letter = 0;
  ParseVersionFields(nullptr, n, &letter);
  EXPECT_EQ(n[0] + n[1] + n[2] + n[3], 0u);
  // ", BUILD" is told by its ASCII letters under a Turkish locale too, where 'I' lowers to no 'i'.
  const vo_test::TurkishThreadLocale turkish;
  if (!turkish.Taken()) GTEST_SKIP() << turkish.Reason();
  check(vo_test::kTurkish);
}

TEST(VersionText, HugeTextsFromTheNetworkAreSafe) {
  std::string word(1 << 20, 'w');
  Parsed p = Parse(word + "1.2.3 4");
  EXPECT_EQ(p.n[0], 0u) << "no blank after the word: nothing matches";
  p = Parse(word + " 1.2.3 4");
  EXPECT_EQ(p.n[3], 4u);
  p = Parse(std::string(100000, '9'));
  EXPECT_EQ(p.n[0], 0xFFFFFFFFu);
}

TEST(VoVersion, ReadsFieldsAndComparesNumbersOnly) {
  VoVersion v(VoString("5.1.2, build 345"));
  EXPECT_EQ(v.major, 5u);
  EXPECT_EQ(v.build, 345u);
  EXPECT_TRUE(v.suffix == " ");
  VoVersion plain(VoString("5-1-2"));
  EXPECT_EQ(plain.patch, 2u);
  EXPECT_TRUE(plain.suffix.IsEmpty());

  EXPECT_TRUE(VoVersion(VoString("5.1.2.3")) < VoVersion(VoString("5.1.10.0")));
  EXPECT_FALSE(VoVersion(VoString("5.1.10.0")) < VoVersion(VoString("5.1.2.3")));
  EXPECT_TRUE(VoVersion(VoString("4.9")) < VoVersion(VoString("10.0")));
  VoVersion a(VoString("1.2.3a")), b(VoString("1.2.3b"));
  EXPECT_FALSE(a < b);
  EXPECT_FALSE(b < a);
  EXPECT_TRUE(VoVersion(VoString("1.2.3.4")) < VoVersion(VoString("1.2.3.4294967295")));
}
