/*
 * Checks VoString from construction and buffer sharing to searching, editing, tokens, numbers, hex
 * and Unicode conversion. Copies share one counted buffer until one of them is written to, so
 * several tests look at buffer addresses, capacities and the untouched original. Many tests run a
 * table of inputs and expected results through one method. CodeOf turns a raised VoError into a
 * number that can be compared, and Tokens gathers the results of repeated GetNextToken calls. Some
 * tests clear the process-wide character cache first, because a reused block may be larger than
 * requested.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "VoError.h"
#include "VoMemoryCache.h"
#include "VoString.h"
#include "VoTestLocale.h"

namespace {

// Runs `f` and answers the VoError code it raised (0 when none).
template <class F>
int CodeOf(F f) {
  // Catches VoError alone, so any other exception still reaches the test framework as a failure.
  try {
    f();
  } catch (const VoError& e) {
    return e.code;
  }
  return 0;
}

std::vector<VoString> Tokens(const VoString& s, bool quoted, const char* delimiters) {
  std::vector<VoString> out;
  int pos = 0;
  // The bound ends the loop if the position ever stops advancing, so such a failure shows as a
  // wrong result and not as a hang.
  for (int guard = 0; guard < 100; ++guard) {
    VoString t = s.GetNextToken(&pos, quoted, delimiters);
    // An empty token can be a real field between two delimiters. It means the end only when the
    // position has reached the end of the text.
    if (t.IsEmpty() && pos >= s.GetLength()) break;
    out.push_back(t);
  }
  return out;
}

}  // namespace

TEST(VoString, ConstructionAndAccess) {
  EXPECT_STREQ(VoString().GetCString(), "");
  EXPECT_STREQ(VoString(static_cast<const char*>(nullptr)).GetCString(), "");
  EXPECT_EQ(VoString("hello").GetLength(), 5);
  EXPECT_EQ(VoString("hello", 3), "hel");
  EXPECT_TRUE(VoString("x", 0).IsEmpty());
  EXPECT_TRUE(VoString("x", -4).IsEmpty());
  VoString reserved(100);
  EXPECT_TRUE(reserved.IsEmpty());
  // The number is a count of characters, and the terminator needs one byte more.
  EXPECT_GE(reserved.GetCapacity(), 101);

  VoString nul;
  nul = '\0';
  EXPECT_EQ(nul.GetLength(), 1) << "assigning the NUL byte gives a one-byte string";
  VoString s("ab");
  s += '\0';
  EXPECT_EQ(s.GetLength(), 2) << "appending the NUL byte appends nothing";
  EXPECT_EQ(VoString().GetWritableBuffer(), nullptr);
}

TEST(VoString, GetAtIsBoundedByTheCapacity) {
  VoCharCache().Clear();  // so that "abc" gets a block of exactly four bytes
  VoString abc("abc");
  ASSERT_EQ(abc.GetCapacity(), 4);
  EXPECT_EQ(abc.GetAt(2), 'c');
  // Index 3 is the terminator in a block of four bytes. The last byte of the block is not accepted
  // as an index.
  EXPECT_EQ(CodeOf([&] { abc.GetAt(3); }), ErrIndex);
  EXPECT_EQ(CodeOf([&] { abc.GetAt(-1); }), ErrIndex);
  EXPECT_EQ(CodeOf([&] { VoString().GetAt(0); }), ErrIndex);

  // This block has at least 21 bytes, so index 3 lies well inside it and reads the terminator,
  // although the text is only three characters long.
  VoString roomy(20);
  roomy += "abc";
  EXPECT_EQ(roomy.GetAt(3), '\0');
}

TEST(VoString, CopiesShareAndWritesCopyFirst) {
  VoString original("shared text");
  VoString copy = original;
  EXPECT_EQ(copy.GetCString(), original.GetCString()) << "a copy shares the buffer";
  // Even this single-character access must first give the copy a buffer of its own, or the
  // original would change too.
  copy[0] = 'S';
  EXPECT_STREQ(original.GetCString(), "shared text");
  EXPECT_STREQ(copy.GetCString(), "Shared text");

  VoString third = original;
  int length = -1;
  // Asking for the writable buffer detaches the string before anything is written, which is why
  // the address already differs.
  char* p = third.GetWritableBuffer(&length);
  EXPECT_EQ(length, 11);
  EXPECT_NE(p, original.GetCString());
  p[6] = '\0';
  EXPECT_EQ(third.GetLength(), 6) << "the length is measured again after a direct write";
  EXPECT_EQ(original.GetLength(), 11);

  VoString appended = original;
  appended += "!";
  EXPECT_EQ(original, "shared text");
  EXPECT_EQ(appended, "shared text!");

  VoString self("ab");
  // The text to append lies in the buffer that has to grow, so it must not be freed before it is
  // copied.
  self += self;
  EXPECT_EQ(self, "abab");
  VoString& alias = self;
  self = alias;
  EXPECT_EQ(self, "abab");
}

TEST(VoString, OverwritingTheTerminatorNeverReadsPastTheBlock) {
  VoString s("abc");
  int cap = s.GetCapacity();
  // Stops before the last byte of the block. On the way it overwrites the terminator of "abc" if
  // the block is larger than four bytes, so the length can no longer be found by looking for that
  // one.
  for (int i = 0; i + 1 < cap; ++i) s[i] = 'x';
  EXPECT_EQ(s.GetLength(), cap - 1);
}

TEST(VoString, GrowthFollowsTheAppendRule) {
  VoCharCache().Clear();
  VoString s(9);  // asks for 10 bytes
  ASSERT_EQ(s.GetCapacity(), 10);
  // Nine characters and the terminator fill the ten bytes exactly. The next character needs eleven
  // and triggers the growth.
  s += "123456789";
  s += "0";
  EXPECT_EQ(s.GetCapacity(), 15) << "3 * 10 / 2 from the heap";
  EXPECT_EQ(s, "1234567890");

  VoString many;
  for (int i = 0; i < 1000; ++i) many += "ab";
  EXPECT_EQ(many.GetLength(), 2000);
  // The text alternates a and b, with b at the odd positions, so "ba" is found right at 1995.
  EXPECT_EQ(many.Find("ba", 1995), 1995);
}

TEST(VoString, Comparison) {
  struct Case {
    const char* a;
    const char* b;
    int compare;
    // Compare must return exactly -1, 0 or 1, while for CompareNoCase just the sign counts. The
    // byte 0xC3 ranks above 'a' in the first, as unsigned 195 against 97, and below it in the
    // second, as signed -61.
    int noCaseSign;
  } cases[] = {
      {"abc", "abc", 0, 0}, {"abc", "abd", -1, -1}, {"b", "abc", 1, 1}, {"", "a", -1, -1},
      {"ABC", "abc", -1, 0}, {"\xC3", "a", 1, -1}, {"a", "", 1, 1},
  };
  for (const Case& c : cases) {
    VoString a(c.a), b(c.b);
    EXPECT_EQ(a.Compare(c.b), c.compare) << c.a << " / " << c.b;
    EXPECT_EQ(a.Compare(b), c.compare) << c.a << " / " << c.b;
    int nc = a.CompareNoCase(b);
    // Reduces any positive or negative result to 1 or -1.
    EXPECT_EQ((nc > 0) - (nc < 0), c.noCaseSign) << c.a << " / " << c.b;
    EXPECT_EQ(a == b, std::strcmp(c.a, c.b) == 0);
  }
  EXPECT_TRUE(VoString() == "");
  EXPECT_TRUE(VoString() == static_cast<const char*>(nullptr));
  EXPECT_FALSE(VoString("a") == static_cast<const char*>(nullptr));
  EXPECT_EQ(CodeOf([] { VoString("a").Compare(static_cast<const char*>(nullptr)); }), ErrBadArgument);
  EXPECT_EQ(CodeOf([] { VoString("a").CompareNoCase(static_cast<const char*>(nullptr)); }), ErrBadArgument);
  // The whole lengths are compared, 1 against 3. A comparison that stopped at the NUL byte would
  // call these equal.
  EXPECT_EQ(VoString("a", 1) == VoString("a\0b", 3), false);
}

// Case is folded by ASCII letters alone, in every locale: under a Turkish one the C library's
// rules take "ICC" for no "icc", and bytes past ASCII (a dotless or dotted i) match only themselves.
TEST(VoString, CaseIsFoldedByAsciiAloneInEveryLocale) {
  const struct Case {
    const char* a;
    const char* b;
    bool same;
  } cases[] = {
      {"ICC", "icc", true},  {"LCMSXYZI.ICM", "lcmsxyzi.icm", true}, {"Begin_Data", "BEGIN_DATA", true},
      {"TIF", "tiff", false}, {"I", "\xC4\xB1", false}, {"\xC4\xB0", "i", false}, {"\xC3\x84", "\xC3\xA4", false},
      {"", "", true},         {"a", "", false},
  };
  const auto check = [&](const char* locale) {
    for (const Case& c : cases) {
      EXPECT_EQ(VoEqualNoCase(c.a, c.b), c.same) << c.a << " / " << c.b << " under " << locale;
      EXPECT_EQ(VoCompareNoCase(c.a, c.b) == 0, c.same) << c.a << " / " << c.b << " under " << locale;
      EXPECT_EQ(VoString(c.a).CompareNoCase(c.b) == 0, c.same) << c.a << " / " << c.b << " under " << locale;
      // An empty search text is found at the start even where the two strings differ, hence the
      // second half of the condition.
      EXPECT_EQ(VoString(c.a).Find(c.b, 0, true) == 0, c.same || !*c.b) << c.a << " / " << c.b << " under " << locale;
    }
    EXPECT_EQ(VoString("ICC \xC4\xB0I").ToLower(), "icc \xC4\xB0i") << "under " << locale;
    EXPECT_EQ(VoAsciiLower('I'), 'i') << "under " << locale;
  };
  check("C");
  // The locale applies to this thread as long as the object lives, so the second round of checks
  // must stay inside its scope.
  const vo_test::TurkishThreadLocale turkish;
  // A system without this locale skips the rest, but the checks under "C" have already run by
  // then.
  if (!turkish.Taken()) GTEST_SKIP() << turkish.Reason();
  check(vo_test::kTurkish);
}

TEST(VoString, Concatenation) {
  EXPECT_EQ(VoString("ab") + VoString("cd"), "abcd");
  EXPECT_EQ('x' + VoString("yz"), "xyz");
  EXPECT_EQ(VoString("xy") + 'z', "xyz");
  EXPECT_EQ(VoString() + VoString(), "");
  VoString s;
  s += static_cast<const char*>(nullptr);
  s += "";
  EXPECT_TRUE(s.IsEmpty());
}

TEST(VoString, Search) {
  VoString s("Hello World, hello");
  // The comparison is exact, so the capital H at 0 is passed over and the match lies at 13.
  EXPECT_EQ(s.Find("hello"), 13);
  EXPECT_EQ(s.Find("hello", 0, true), 0);
  EXPECT_EQ(s.Find("HELLO", 1, true), 13);
  EXPECT_EQ(s.Find("", 4), 4);
  EXPECT_EQ(s.Find("xyz"), -1);
  EXPECT_EQ(s.Find("o", 100), -1);
  EXPECT_EQ(s.FindChar('o'), 4);
  EXPECT_EQ(s.FindChar('o', 5), 7);
  EXPECT_EQ(s.ReverseFindChar('o'), 17);
  EXPECT_EQ(s.ReverseFindChar('#'), -1);
  EXPECT_EQ(s.ReverseFind("hello"), 13);
  EXPECT_EQ(s.ReverseFind("WORLD", true), 6);
  // The result is the first position in the text that holds any of the characters. W at 6 comes
  // before the comma at 11, although the comma is listed first.
  EXPECT_EQ(s.FindOneOf(",W"), 6);
  EXPECT_EQ(s.FindOneOf(""), -1);
}

TEST(VoString, PiecesAndEdits) {
  VoString s("abcdef");
  struct MidCase {
    int pos, count;
    const char* expected;
  } mids[] = {{0, 3, "abc"}, {-2, 2, "ab"}, {4, -1, "ef"}, {4, 99, "ef"}, {6, 1, ""}, {2, 0, ""}, {0, -1, "abcdef"}};
  for (const MidCase& c : mids) EXPECT_EQ(s.Mid(c.pos, c.count), c.expected) << c.pos << "," << c.count;
  EXPECT_EQ(s.Left(2), "ab");
  EXPECT_EQ(s, "abcdef");

  EXPECT_EQ(VoString("a.b.c").Replace(".", "::"), "a::b::c");
  EXPECT_EQ(VoString("aaa").Replace("a", "aa"), "aaaaaa") << "the inserted text is not searched again";
  EXPECT_EQ(VoString("AbAB").Replace("ab", "x", true), "xx");
  EXPECT_EQ(VoString("abc").Replace("", "x"), "abc");
  EXPECT_EQ(VoString("a-b-c").ReplaceLast("-", "+"), "a-b+c");
  EXPECT_EQ(VoString("a-b-c").ReplaceChar('-', '_'), "a_b_c");
  EXPECT_EQ(VoString("  xy \t").Trim(" \t"), "xy");
  // The two flags choose the left and the right side separately.
  EXPECT_EQ(VoString("  xy  ").Trim(" ", true, false), "xy  ");
  EXPECT_EQ(VoString("  xy  ").Trim(" ", false, true), "  xy");
  EXPECT_EQ(VoString("  xy").Trim(""), "  xy");
  EXPECT_EQ(VoString("MiXeD 1\xC3\x84").ToLower(), "mixed 1\xC3\x84");

  struct Pair {
    const char* in;
    const char* out;
  } zeros[] = {{"1.500", "1.5"}, {"2.000", "2"}, {".000", "0"}, {"100", "100"}, {"10.0100", "10.01"}};
  // Zeros go only after a decimal point, so "100" stays as it is. The point goes when nothing
  // follows it, and ".000" becomes "0" so that a number remains.
  for (const Pair& c : zeros) EXPECT_EQ(VoString(c.in).StripTrailingZeros(), c.out) << c.in;

  // The pair \r\n counts as one line end, not as two, so four letters give four lines.
  EXPECT_EQ(VoString("a\r\nb\rc\nd").ConvertLineEnds("\n"), "a\nb\nc\nd");
  EXPECT_EQ(VoString("a\nb").ConvertLineEnds("\r\n"), "a\r\nb");
  Pair ends[] = {{"a\nb\r\n", "\n"}, {"a\rb", "\r"}, {"a\r\nb", "\r\n"}, {"ab", "\r\n"}, {"", "\r\n"}};
  // The first line end in the text decides, even if others follow. A text without one gives \r\n.
  for (const Pair& c : ends) EXPECT_EQ(VoString(c.in).DetectLineEnd(), c.out) << c.in;
}

TEST(VoString, Numbers) {
  EXPECT_EQ(VoString("  -42xyz").ToInt(), -42);
  EXPECT_EQ(VoString("abc").ToInt(), 0);
  // A number too large for int stops at its maximum, 2147483647, and does not wrap.
  EXPECT_EQ(VoString("99999999999999").ToInt(), 2147483647);
  EXPECT_DOUBLE_EQ(VoString("1,5").ToDouble(), 1.5);
  // The first comma is read as a decimal point and the second one ends the number.
  EXPECT_DOUBLE_EQ(VoString("1,5,2").ToDouble(), 1.5);
  EXPECT_DOUBLE_EQ(VoString("2.25").ToDouble(), 2.25);
  struct BoolCase {
    const char* text;
    bool value;
  } bools[] = {{"1", true}, {"0", false}, {"TRUE", true}, {"Yes", true}, {"no", false}, {"", false}, {"-3", true}};
  // Any number other than 0 is true, the negative one included, and the words count in either
  // case.
  for (const BoolCase& c : bools) EXPECT_EQ(VoString(c.text).ToBool(), c.value) << c.text;

  VoString n;
  EXPECT_EQ(n.SetInt(-7), "-7");
  EXPECT_EQ(n, "-7");
  EXPECT_EQ(n.SetNumber(2147483647), "2147483647");
  EXPECT_EQ(n.SetUnsigned(18446744073709551615ull), "18446744073709551615");
  EXPECT_EQ(n.SetDouble(1.5), "1.500000");
  EXPECT_EQ(n.SetDouble(1.5, "%.2f"), "1.50");
}

TEST(VoString, FormatCutsLongOutput) {
  VoString s;
  EXPECT_EQ(s.Format("%d-%s", 7, "x"), "7-x");
  std::string big(5000, 'q');
  s.Format("%s", big.c_str());
  // Output beyond 4093 characters is dropped without an error.
  EXPECT_EQ(s.GetLength(), 4093);
  VoString self("abc");
  // The arguments point into the string that receives the result, so the output must be complete
  // before the old buffer is replaced or freed.
  self.Format("%s%s", self.GetCString(), self.GetCString());
  EXPECT_EQ(self, "abcabc");
}

TEST(VoString, QuoteAndUnquote) {
  struct Case {
    const char* plain;
    const char* quoted;
  } cases[] = {{"", "\"\""}, {"abc", "\"abc\""}, {"a\"b", "\"a\\\"b\""}, {"c:\\x", "\"c:\\\\x\""}};
  // Quotes and backslashes get a backslash in front, and Unquote takes it away again. Both
  // directions run over the same table, so they must be exact inverses for these texts.
  for (const Case& c : cases) {
    EXPECT_EQ(VoString(c.plain).Quote(), c.quoted) << c.plain;
    EXPECT_EQ(VoString(c.quoted).Unquote(), c.plain) << c.quoted;
  }
  EXPECT_EQ(VoString("\"a\\nb\"").Unquote(), "a\\nb") << "other escapes keep both bytes";
  EXPECT_EQ(VoString("abc").Unquote(), "abc");
  // One quote character is not a pair, so nothing is removed.
  EXPECT_EQ(VoString("\"").Unquote(), "\"");
}

TEST(VoString, Tokenizer) {
  using V = std::vector<VoString>;
  EXPECT_EQ(Tokens("  a  b", false, ""), (V{"a", "b"}));
  VoString blanks("  a  b");
  int pos = 0;
  EXPECT_EQ(blanks.GetNextToken(&pos), "a");
  EXPECT_EQ(blanks.GetNextToken(&pos), "b");
  EXPECT_EQ(blanks.GetNextToken(&pos), "");
  // The position ends at the length of the text, 6, and a further call just returns an empty
  // token.
  EXPECT_EQ(pos, 6);

  VoString csv("a,,b");
  pos = 0;
  EXPECT_EQ(csv.GetNextToken(&pos, false, ","), "a");
  // With an explicit delimiter each comma ends a field, so two in a row enclose an empty one. Runs
  // of blanks in the default mode count as a single gap.
  EXPECT_EQ(csv.GetNextToken(&pos, false, ","), "");
  EXPECT_EQ(csv.GetNextToken(&pos, false, ","), "b");

  VoString quoted("\"x y\" z");
  pos = 0;
  // GetNextToken keeps the surrounding quotes. Tokenize, used further down, removes them and
  // resolves the escapes.
  EXPECT_EQ(quoted.GetNextToken(&pos, true), "\"x y\"");
  EXPECT_EQ(quoted.GetNextToken(&pos, true), "z");
  EXPECT_EQ(Tokens("\"a\\\" b\" c", true, ""), (V{"\"a\\\" b\"", "c"})) << "escaped quotes stay in the token";
  // A quote that is never closed takes the rest of the text as one token.
  EXPECT_EQ(Tokens("\"open", true, ""), (V{"\"open"}));

  pos = -1;
  EXPECT_EQ(CodeOf([&] { csv.GetNextToken(&pos); }), ErrIndex);

  VoString line("one two  three");
  EXPECT_EQ(line.GetToken(1), "two");
  EXPECT_EQ(line.GetToken(5), "");
  EXPECT_EQ(line.CountTokens(), 3);
  EXPECT_EQ(line.FindToken("three"), 2);
  EXPECT_EQ(line.FindToken("four"), -1);

  V out;
  VoString("k \"a b\" \"q\\\"\" v").Tokenize(out);
  EXPECT_EQ(out, (V{"k", "a b", "q\"", "v"}));
  VoString("x;y").Tokenize(out, ";");
  EXPECT_EQ(out, (V{"x", "y"}));

  struct SplitCase {
    const char* text;
    V fields;
  } splits[] = {{"a,,b", {"a", "", "b"}}, {"a,", {"a"}}, {"", {}}, {",a", {"", "a"}}, {"abc", {"abc"}}};
  for (const SplitCase& c : splits) {
    // A comma at the start or in the middle gives an empty field, but one at the end opens no
    // further field, so "a," has a single piece.
    VoString(c.text).Split(out, ',');
    EXPECT_EQ(out, c.fields) << c.text;
  }
  // At most so many pieces; the rest of the text is not read.
  VoString("a,b,c,d").Split(out, ',', 2);
  EXPECT_EQ(out, (V{"a", "b"}));
  VoString("a,b").Split(out, ',', 2);
  EXPECT_EQ(out, (V{"a", "b"}));
  // A limit of 0 allows no pieces at all, and what an earlier call left in the vector is cleared.
  VoString("a,b,").Split(out, ',', 0);
  EXPECT_EQ(out, V{});
}

TEST(VoString, Hex) {
  unsigned char bytes[2] = {};
  int count = -1;
  VoString("0aFf").HexToBytes(bytes, &count);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(bytes[0], 0x0A);
  EXPECT_EQ(bytes[1], 0xFF);
  EXPECT_EQ(VoString(reinterpret_cast<const char*>(bytes), 2).ToHex(), "0AFF");

  // Odd lengths, letters beyond F, blanks and bytes past ASCII are rejected. The last literal is
  // written in two parts because the escape \xFF would otherwise swallow the following 0.
  const char* bad[] = {"0a1", "0g", "zz", "0 ", "1", ("0a\xFF" "0")};
  for (const char* text : bad) {
    unsigned char out[8];
    EXPECT_EQ(CodeOf([&] { VoString(text).HexToBytes(out); }), ErrSyntax) << text;
  }
  EXPECT_EQ(CodeOf([] { VoString("abc").GetHexByteCount(); }), ErrSyntax);
  EXPECT_EQ(CodeOf([] { VoString("abc").FromHex(); }), ErrSyntax);

  unsigned char small[1];
  // The third argument is the room in the buffer. Four digits need two bytes, so a limit of 1
  // raises an error before the array can be overrun.
  EXPECT_EQ(CodeOf([&] { VoString("0011").HexToBytes(small, nullptr, 1); }), ErrOverflow);

  std::string all;
  // The data starts with a NUL byte, so the string must carry its length along and not measure it.
  for (int i = 0; i < 256; ++i) all += char(i);
  VoString binary(all.data(), 256);
  VoString hex = binary.ToHex();
  EXPECT_EQ(hex.GetLength(), 512);
  EXPECT_EQ(hex.Mid(0, 6), "000102");
  // 512 digits minus 6 is 506, so this is the tail for the bytes 253, 254 and 255.
  EXPECT_EQ(hex.Mid(506), "FDFEFF");
  VoString back = hex.ToLower().FromHex();
  ASSERT_EQ(back.GetLength(), 256);
  // Compared with memcmp because a C string comparison would stop at the leading NUL.
  EXPECT_EQ(std::memcmp(back.GetCString(), all.data(), 256), 0);

  VoString assigned("old");
  assigned.AssignHex("\x01\xAB", 2);
  EXPECT_EQ(assigned, "01AB");
  assigned.AssignHex(nullptr, 3);
  EXPECT_EQ(assigned, "");
  EXPECT_EQ(VoString().FromHex(), "");
}

TEST(VoString, WideAndUtf16Conversions) {
  // "A", e-acute, euro sign, G clef (outside the Basic Multilingual Plane).
  VoString text("A\xC3\xA9\xE2\x82\xAC\xF0\x9D\x84\x9E");
  std::vector<uint32_t> wide;
  text.ToWide(wide);
  EXPECT_EQ(wide, (std::vector<uint32_t>{0x41, 0xE9, 0x20AC, 0x1D11E}));
  // The two flags add a byte order mark in front and a zero at the end.
  text.ToWide(wide, VoNativeByteOrder, true, true);
  EXPECT_EQ(wide, (std::vector<uint32_t>{0xFEFF, 0x41, 0xE9, 0x20AC, 0x1D11E, 0}));
  VoByteOrder other = VoNativeByteOrder == VoLittleEndian ? VoBigEndian : VoLittleEndian;
  text.ToWide(wide, other, true);
  // In the foreign byte order the mark 0x0000FEFF reads as 0xFFFE0000, and the letter 0x41 as
  // 0x41000000.
  EXPECT_EQ(wide[0], 0xFFFE0000u);
  EXPECT_EQ(wide[1], 0x41000000u);
  // An empty string gives no units, not even the mark and the terminator that were asked for.
  VoString().ToWide(wide, VoNativeByteOrder, true, true);
  EXPECT_TRUE(wide.empty());

  std::vector<uint16_t> utf16;
  text.ToUTF16(utf16, true);
  // For 0x1D11E, subtracting 0x10000 leaves 0xD11E. Its upper ten bits, 0x34, give 0xD834 and its
  // lower ten, 0x11E, give 0xDD1E.
  EXPECT_EQ(utf16, (std::vector<uint16_t>{0x41, 0xE9, 0x20AC, 0xD834, 0xDD1E, 0}))
      << "characters above U+FFFF become surrogate pairs";

  // A length of -1 reads up to the zero unit, which is there because ToUTF16 was asked for a
  // terminator.
  VoString back(utf16.data(), -1);
  EXPECT_EQ(back, text) << "a surrogate pair decodes to one four-byte character";
  EXPECT_EQ(VoString(u"A\U0001F600z", -1), "A\xF0\x9F\x98\x80z");
  EXPECT_EQ(VoString(u"abc", 2), "ab");

  // A lone surrogate survives a round trip unchanged.
  const uint16_t lone[] = {0x61, 0xD800, 0x62};
  VoString loneText(lone, 3);
  EXPECT_EQ(loneText, "a\xED\xA0\x80" "b");
  loneText.ToUTF16(utf16);
  EXPECT_EQ(utf16, (std::vector<uint16_t>(lone, lone + 3)));
}

TEST(VoString, MalformedUtf8IsReportedNotRaised) {
  VoString bad("a\x80z\xC3");
  std::vector<uint32_t> wide;
  VoString messages;
  bad.ToWide(wide, VoNativeByteOrder, false, false, &messages);
  EXPECT_EQ(messages, "Bad UTF8 start character at 1\nUnexpected UTF8 start character at 2\n");
  // Decoding goes on after an error. The stray 0x80 becomes 0, and the cut 0xC3 keeps its data
  // bits, 0xC3 & 0x1F = 3. That cut at the end adds no message above, yet CountUTF8Errors counts
  // it.
  EXPECT_EQ(wide, (std::vector<uint32_t>{'a', 0, 'z', 3}));
  EXPECT_EQ(bad.CountUTF8Errors(), 2) << "a stray byte and a cut sequence";
  EXPECT_EQ(VoString("ok \xE2\x82\xAC").CountUTF8Errors(), 0);
  EXPECT_EQ(VoString("\xE2\x82" "a").CountUTF8Errors(), 1);
}

TEST(VoString, FromUnicode) {
  // A unit size of 0 means that the byte order mark decides, overriding the order passed in.
  // Without a mark, size 0 is an error, as is size 3.
  struct Case {
    std::vector<unsigned char> bytes;
    int unitSize;
    VoByteOrder order;
    const char* expected;  // null: ErrBadArgument
  } cases[] = {
      {{0xFF, 0xFE, 0x41, 0x00}, 0, VoBigEndian, "A"},
      {{0xFE, 0xFF, 0x00, 0x41, 0x00, 0x42}, 0, VoLittleEndian, "AB"},
      {{0xEF, 0xBB, 0xBF, 0x41, 0x42}, 0, VoNativeByteOrder, "AB"},
      {{0x41, 0x42, 0x43}, 0, VoNativeByteOrder, nullptr},
      {{0x41, 0x42, 0x43}, 1, VoNativeByteOrder, "ABC"},
      {{0x41, 0x42, 0x43}, 3, VoNativeByteOrder, nullptr},
      {{0xFF, 0xFE, 0x00, 0x00, 0x1E, 0xD1, 0x01, 0x00}, 0, VoBigEndian, "\xF0\x9D\x84\x9E"},
      {{0x00, 0x00, 0x00, 0xE9}, 4, VoBigEndian, "\xC3\xA9"},
      {{0x3D, 0xD8, 0x00, 0xDE, 0x41, 0x00, 0x00, 0x00, 0x42, 0x00}, 2, VoLittleEndian, "\xF0\x9F\x98\x80" "A"},
      {{0x00, 0xD8, 0x41, 0x00}, 2, VoLittleEndian, "\xED\xA0\x80" "A"},
  };
  for (const Case& c : cases) {
    // Starts with some content, so the test also shows that the old text is replaced and not added
    // to.
    VoString s("old");
    int code = CodeOf([&] { s.FromUnicode(c.bytes.data(), int(c.bytes.size()), c.unitSize, c.order); });
    if (!c.expected) {
      EXPECT_EQ(code, ErrBadArgument);
      continue;
    }
    EXPECT_EQ(code, 0);
    // The mark FF FE 00 00 begins like the two-byte mark FF FE, so the longer one has to be
    // recognised first. In the two-byte case a zero unit ends the text, which drops the final 42
    // 00. The pair D83D DE00 joins to 0x1F600, and a lone D800 is kept as three bytes.
    EXPECT_EQ(s, c.expected) << s.ToHex().GetCString();
  }
  VoString s("old");
  EXPECT_EQ(s.FromUnicode(nullptr, 4, 2), "");
}

TEST(VoString, EightBitConversions) {
  struct Case {
    const char* utf8;
    const char* latin1;
  } cases[] = {
      {"\xCE\x94", "d"}, {"\xE2\x82\xAC", "?"}, {"A\xC3\xA9", "A\xE9"}, {"plain", "plain"}, {"\xF0\x9D\x84\x9E", "?"},
  };
  // A Greek capital delta becomes the letter d, while characters without a counterpart become one
  // question mark each, whatever their byte count.
  for (const Case& c : cases) EXPECT_EQ(VoString(c.utf8).ToLatin1(), c.latin1) << c.utf8;
  // e-acute, u-umlaut and the pound sign in Mac OS Roman.
  EXPECT_EQ(VoString("\xC3\xA9\xC3\xBC\xC2\xA3x").ToMacRoman(), "\x8E\x9F\xA3x");
}

TEST(VoString, MatchWildcard) {
  struct Case {
    const char* pattern;
    const char* text;
    bool match;
  } cases[] = {
      {"*.icc", "sRGB.icc", true}, {"*.icc", "sRGB.icm", false}, {"a?c", "abc", true}, {"a?c", "ac", false},
      {"*", "", true},             {"a*b*c", "aXbYbc", true},    {"ABC", "abc", false}, {"abc", "abc", true},
      {"", "", true},              {"", "a", false},             {"**x", "yyx", true},  {"*a", "aab", false},
  };
  // The pattern must cover the whole text, so "*a" fails on "aab". A question mark stands for
  // exactly one character, a star for none or more, and letters match by exact case.
  for (const Case& c : cases) EXPECT_EQ(MatchWildcard(c.pattern, c.text), c.match) << c.pattern << " " << c.text;
  EXPECT_FALSE(MatchWildcard(nullptr, "a"));
  EXPECT_TRUE(MatchWildcard(nullptr, nullptr));
}

TEST(VoString, PercentEncoding) {
  // PercentEncode writes upper-case digits and leaves blanks alone.
  EXPECT_EQ(VoString("a%b&c \xC3\xA9").PercentEncode(), "a%25b%26c %C3%A9");
  // URLEncode writes lower-case digits, encodes blanks as well, and turns the pair \r\n into a
  // single %0a.
  EXPECT_EQ(VoString("to: a@b.c?x=1&y, 2\r\nz/+$;").URLEncode(),
            "to%3a%20a%40b.c%3fx%3d1%26y%2c%202%0az%2f%2b%24%3b");
}

TEST(VoString, HashFollowsItsFormula) {
  // Worked byte by byte, each step multiplies by 37 and adds the next byte: 97, then 97 * 37 + 98
  // = 3687, then 3687 * 37 + 99 = 136518.
  EXPECT_EQ(VoString("abc").Hash(), 136518);  // 97 * 37 * 37 + 98 * 37 + 99
  EXPECT_EQ(VoString().Hash(), 0);
  // Taken as signed, the bytes would be -61 and -87 and the sum -2344.
  EXPECT_EQ(VoString("\xC3\xA9").Hash(), 7384) << "bytes count unsigned: 195 * 37 + 169";
  // 97 * 37^5 + 98 * 37^4 + 99 * 37^3 + 100 * 37^2 + 101 * 37 + 102 = 6915186993, which wraps
  // once to 2620219697 (0x9C2D6131); with bit 31 cleared 472736049.
  EXPECT_EQ(VoString("abcdef").Hash(), 472736049);
}
