/*
 * Checks the message storm from its settings text to its timing record. A storm is started with a
 * seed, a rate and a length, told of a handle and a program id it may aim at, and then asked for a
 * burst at each tick. The tests compare whole bursts as strings, or draw thousands of messages and
 * collect flags for the kinds seen, since a single draw may be of any kind. The fixed seeds make
 * such a run repeatable, so a flag that stays false is no matter of luck.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "VoStandInStorm.h"

namespace {

VoStandInStorm::Settings Settings(uint64_t seed, int perTick, int64_t ticks) {
  VoStandInStorm::Settings settings;
  settings.seed = seed;
  settings.perTick = perTick;
  settings.ticks = ticks;
  return settings;
}

// One line per message with all its fields, so that two storms compare as plain strings and a
// mismatch can be read; a text is cut at its first NUL.
std::string Describe(const std::vector<VoStandInRequest>& burst) {
  std::string text;
  for (const VoStandInRequest& m : burst)
    text += std::to_string(m.id) + " " + std::to_string(m.target) + " " + std::to_string(m.param) + " " +
            std::to_string(m.value) + " " + m.text.GetCString() + "\n";
  return text;
}

// Strict: no overlong forms, surrogates or code points past U+10FFFF.
bool IsValidUtf8(const std::string& text) {
  for (size_t i = 0; i < text.size();) {
    const unsigned char c = text[i];
    // The lead byte gives the length, and 0 means that it cannot start a character: 0x80 to 0xbf
    // only continue one, 0xc0 and 0xc1 would be overlong, and 0xf5 upwards lies past U+10FFFF.
    const int length = c < 0x80 ? 1 : c >= 0xc2 && c <= 0xdf ? 2 : (c >> 4) == 0xe ? 3 : c >= 0xf0 && c <= 0xf4 ? 4 : 0;
    if (!length || i + length > text.size()) return false;
    for (int k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(text[i + k]) >> 6) != 2) return false;
    // The second byte settles what the lead byte leaves open: 0xe0 0x9f is overlong and 0xed 0xa0
    // begins a surrogate. The length check above keeps i + 1 inside the text, and 0x80 merely
    // fills in for a one-byte character.
    const unsigned char next = length > 1 ? text[i + 1] : 0x80;
    if ((c == 0xe0 && next < 0xa0) || (c == 0xed && next >= 0xa0) || (c == 0xf0 && next < 0x90) ||
        (c == 0xf4 && next >= 0x90))
      return false;
    i += length;
  }
  return true;
}

}  // namespace

TEST(StandInStorm, ReadsSeedRateAndLength) {
  struct Case {
    const char* text;
    bool ok;
    // Defaults for the rejected rows, whose settings are not compared.
    uint64_t seed = 0;
    int perTick = 0;
    int64_t ticks = 0;
  } cases[] = {
      {"7", true, 7, VoStandInStorm::kDefaultPerTick, VoStandInStorm::kDefaultTicks},
      {"18446744073709551615:3", true, UINT64_MAX, 3, VoStandInStorm::kDefaultTicks},
      {"0:100000:9", true, 0, 100000, 9},
      {"", false}, {"x", false}, {"-1", false}, {" 7", false}, {"7:", false}, {"7:0", false},
      {"7:100001", false}, {"7:5:0", false}, {"7:5:9:1", false}, {"18446744073709551616", false},
      {"0x10", false}, {"7:+5", false}, {"7:5:1e3", false},
  };
  // Several rows sit on a limit: 2^64 - 1 is read as a seed and one more is refused, 100000 per
  // tick passes and 100001 does not.
  for (const Case& c : cases) {
    VoStandInStorm::Settings settings;
    ASSERT_EQ(VoStandInStorm::ParseSettings(c.text, &settings), c.ok) << c.text;
    if (!c.ok) continue;
    EXPECT_EQ(settings.seed, c.seed) << c.text;
    EXPECT_EQ(settings.perTick, c.perTick) << c.text;
    EXPECT_EQ(settings.ticks, c.ticks) << c.text;
  }
  EXPECT_FALSE(VoStandInStorm::ParseSettings(nullptr, nullptr));
}

TEST(StandInStorm, TheSameSeedAndHandlesDrawTheSameStorm) {
  // A new storm for each call, so nothing carries over from the draw before and only the seed can
  // differ.
  auto draw = [](uint64_t seed) {
    VoStandInStorm storm;
    storm.Start(Settings(seed, 30, 4));
    storm.NoteHandle(0x01001000);
    storm.NoteProgramId(3002);
    std::string all;
    for (int64_t tick = 0; tick < 10; ++tick) all += Describe(storm.Burst(tick));
    return all;
  };
  const std::string first = draw(42);
  EXPECT_EQ(first, draw(42));
  EXPECT_NE(first, draw(43));
}

TEST(StandInStorm, BurstsFromTheFirstTickThenAsksToQuitUntilItDoes) {
  VoStandInStorm storm;
  EXPECT_TRUE(storm.Burst(VoStandInStorm::kFirstTick).empty()) << "off until started";
  storm.Start(Settings(1, 25, 3));
  for (int64_t tick = 0; tick < VoStandInStorm::kFirstTick; ++tick) EXPECT_TRUE(storm.Burst(tick).empty());
  for (int64_t tick = VoStandInStorm::kFirstTick; tick < VoStandInStorm::kFirstTick + 3; ++tick)
    EXPECT_EQ(storm.Burst(tick).size(), 25u);
  // Three bursts of 25; the silent ticks before the first burst add nothing.
  EXPECT_EQ(storm.GetSentCount(), 75);
  for (int64_t tick = VoStandInStorm::kFirstTick + 3; tick < VoStandInStorm::kFirstTick + 5; ++tick) {
    const std::vector<VoStandInRequest> burst = storm.Burst(tick);
    ASSERT_EQ(burst.size(), 1u);
    EXPECT_EQ(burst[0].id, VoStandInStorm::kMsgQuit);
    EXPECT_EQ(burst[0].target, 0);
  }
  EXPECT_EQ(storm.GetSentCount(), 75) << "the quit is no storm message";
}

// Over a long storm every kind of hostile input turns up, and nothing that would end the run.
TEST(StandInStorm, DrawsHostileTextsAndTargetsButNeverEndsTheRun) {
  VoStandInStorm storm;
  storm.Start(Settings(5, 1000, 8));
  const int64_t handle = 0x01001000, programId = 42001;
  storm.NoteHandle(handle);
  storm.NoteProgramId(programId);
  const std::vector<int32_t>& ids = VoStandInStorm::GetMessageIds();
  bool empty = false, huge = false, invalid = false, toZero = false, toHandle = false, toProgram = false,
       toNobody = false, handleParam = false, extremeValue = false;
  std::set<int32_t> seen;
  // Ends before the tick at which the storm asks to quit, because that message would fail the
  // endsRun check below.
  for (int64_t tick = 0; tick < VoStandInStorm::kFirstTick + 8; ++tick) {
    for (const VoStandInRequest& m : storm.Burst(tick)) {
      ASSERT_NE(std::find(ids.begin(), ids.end(), m.id), ids.end()) << m.id;
      // Target 0 is what makes these two ids end the run; sent to another target they are allowed.
      const bool endsRun = m.target == 0 && (m.id == VoStandInStorm::kMsgQuit || m.id == 1101);
      ASSERT_FALSE(endsRun) << Describe({m});
      seen.insert(m.id);
      const std::string text = m.text.GetCString();
      ASSERT_LE(text.size(), static_cast<size_t>(VoStandInStorm::kHugeTextBytes) + 20000);
      empty |= text.empty();
      huge |= text.size() >= static_cast<size_t>(VoStandInStorm::kHugeTextBytes);
      invalid |= !IsValidUtf8(text);
      toZero |= m.target == 0;
      toHandle |= m.target == handle;
      toProgram |= m.target == programId;
      // Strictly above the noted handle, and the program id 42001 lies far below it, so neither
      // known target counts as nobody.
      toNobody |= m.target > 0x01001000 && m.target < 0x03000000;
      handleParam |= m.param == handle;
      extremeValue |= m.value == INT64_MIN || m.value == INT64_MAX;
    }
  }
  EXPECT_TRUE(empty && huge && invalid);
  EXPECT_TRUE(toZero && toHandle && toProgram && toNobody);
  EXPECT_TRUE(handleParam && extremeValue);
  EXPECT_GT(seen.size(), ids.size() * 9 / 10) << "the storm reaches nearly every id in 8000 draws";
}

// Lists filled by messages meet indices far past their end and refills longer than any bound.
TEST(StandInStorm, DrawsHugeIndicesAndLongReplaceAllLists) {
  VoStandInStorm storm;
  storm.Start(Settings(7, 1000, 4));
  bool hugeIndex = false, longRefill = false, clear = false;
  for (int64_t tick = 0; tick < VoStandInStorm::kFirstTick + 4; ++tick) {
    for (const VoStandInRequest& m : storm.Burst(tick)) {
      hugeIndex |= m.param == 99999;
      clear |= m.param == -1;
      // Here the text is a whole list with a row to each line, so the newlines give its length.
      // Counting up to GetLength does not stop at a NUL.
      if (m.param == -5)
        longRefill |= std::count(m.text.GetCString(), m.text.GetCString() + m.text.GetLength(), '\n') > 2000;
    }
  }
  EXPECT_TRUE(hugeIndex && longRefill && clear);
}

TEST(StandInStorm, KeepsTheSlowestMessage) {
  VoStandInStorm storm;
  storm.Start(Settings(1, 1, 1));
  storm.NoteHandlingTime(44, 0, 0, 0.010);
  storm.NoteHandlingTime(12310, 3, 3, 0.250);
  // Slower than the first time for this id but not than 0.250, so the record has to stand: it is
  // the maximum, not the latest.
  storm.NoteHandlingTime(44, 0, 0, 0.020);
  EXPECT_EQ(storm.GetSlowest().id, 12310);
  EXPECT_EQ(storm.GetSlowest().param, 3);
  EXPECT_EQ(storm.GetSlowest().textBytes, 3);
  EXPECT_DOUBLE_EQ(storm.GetSlowest().seconds, 0.250);
  // A request's modal dialog counts for the slowest message, not for those outside requests.
  storm.NoteHandlingTime(1008, 0, 5, 0.500);
  EXPECT_EQ(storm.GetSlowest().id, 1008);
  EXPECT_EQ(storm.GetSlowestOutsideRequests().id, 12310);
  EXPECT_DOUBLE_EQ(storm.GetSlowestOutsideRequests().seconds, 0.250);
  storm.Start(Settings(2, 1, 1));
  EXPECT_EQ(storm.GetSlowest().seconds, 0) << "a new storm starts its own record";
  EXPECT_EQ(storm.GetSlowestOutsideRequests().seconds, 0);
}

TEST(StandInStorm, EachTextFamilyHasItsShape) {
  VoStandInStorm storm;
  storm.Start(Settings(9, 1, 1));
  using Kind = VoStandInStorm::TextKind;
  EXPECT_TRUE(storm.MakeText(Kind::Empty).IsEmpty());
  EXPECT_GE(storm.MakeText(Kind::Huge).GetLength(), VoStandInStorm::kHugeTextBytes);
  bool rowsWithTabs = false, badHex = false;
  // Invalid UTF-8 must be invalid at every draw, while tabs and bad hex need to turn up only once
  // in the 200.
  for (int i = 0; i < 200; ++i) {
    EXPECT_FALSE(IsValidUtf8(storm.MakeText(Kind::InvalidUtf8).GetCString()));
    rowsWithTabs |= strchr(storm.MakeText(Kind::Rows).GetCString(), '\t') != nullptr;
    const std::string hex = storm.MakeText(Kind::Hex).GetCString();
    // Hex is bad through a character that is no hex digit or through an odd length, which leaves
    // half a byte over.
    badHex |= hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos || hex.size() % 2;
  }
  EXPECT_TRUE(rowsWithTabs && badHex);
}
