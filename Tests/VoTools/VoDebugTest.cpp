/*
 * Checks that debug lines and logged errors reach the right sink as whole, correctly prefixed
 * lines, and that the timing slots add up. A line goes to its channel's own stream if one is set,
 * otherwise to the default sink, which writes to stderr unless it is replaced. Channel switches,
 * prefixes, streams and timing slots outlive a single test, so what a test changes has to be put
 * back or reset. Creating a VoError normally prints on channel 3 without any throw, unless
 * VoErrorNoLog is given.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "VoBuffer.h"
#include "VoDebug.h"
#include "VoError.h"
#include "VoObject.h"
#include "VoOutputDebugStream.h"
#include "VoStreamImplemented.h"
#include "VoString.h"
#include "VoSystem.h"

namespace {

// Captures what the default sink writes to stderr.
class DebugChannels : public ::testing::Test {
protected:
  void SetUp() override { testing::internal::CaptureStderr(); }
  // Fetching the text also ends the capture, so a test that needs more output has to start a new
  // one first.
  std::string Captured() { return testing::internal::GetCapturedStderr(); }
  void TearDown() override {
    // Channel -1 stands for all channels. After switching them off, 0, 1 and 3 come back on, the
    // start state that the table test expects. Channel streams, the default stream and line
    // counters are not reset here, so a test that sets one undoes it itself.
    SetChannelEnabled(-1, false);
    for (int ch : {0, 1, 3}) SetChannelEnabled(ch, true);
    SetDebugPrefix("");
    SetDebugShowChannel(false);
    SetDebugShowThread(false);
    SetDebugShowDate(false);
  }
};

}  // namespace

TEST(DebugChannelTable, NamesAndStartStates) {
  EXPECT_STREQ(GetChannelName(0), "General");
  EXPECT_STREQ(GetChannelName(3), "Error");
  EXPECT_STREQ(GetChannelName(21), "Test 1");
  EXPECT_STREQ(GetChannelName(30), "DebugSpotColorsIteration");
  EXPECT_STREQ(GetChannelName(32), "");
  EXPECT_STREQ(GetChannelName(33), "");
  EXPECT_STREQ(GetChannelName(-1), "");
  for (int ch = 0; ch < kDebugChannelCount; ++ch)
    EXPECT_EQ(IsChannelEnabled(ch), ch == 0 || ch == 1 || ch == 3) << ch;
}

TEST_F(DebugChannels, AlwaysOnAlwaysOffAndBadNumbers) {
  SetChannelEnabled(2, true);
  DebugPrint(2, "two");
  SetChannelEnabled(1, false);
  DebugPrint(1, "one");
  DebugPrint(40, "forty");
  DebugPrint(-3, "negative");
  SetChannelEnabled(40, true);  // does nothing
  SetChannelEnabled(-1, false);
  DebugPrint(0, "zero");
  DebugPrint(1, "still one");
  // Channel 2 stays silent although switched on, and channel 1 prints although switched off twice,
  // once alone and once with all.
  EXPECT_EQ(Captured(), "one\nstill one\n");
  EXPECT_FALSE(IsChannelEnabled(0));
  EXPECT_FALSE(IsChannelEnabled(3));
}

TEST_F(DebugChannels, OneLineFeedPerLine) {
  DebugPrint(0, "abc");
  DebugPrint(0, "abc\n");
  DebugPrint(0, "%s", "");
  DebugOutput(0, "def");
  DebugPrintString(0, VoString("ghi"));
  SetChannelEnabled(14, true);
  DebugPrint(14, "n=%d", 7);
  DebugPrint(15, "off");
  // The empty text still makes a line of its own, and the text that already ends in a line feed
  // gets no second one.
  EXPECT_EQ(Captured(), "abc\nabc\n\ndef\nghi\nn=7\n");
}

TEST_F(DebugChannels, LongTextsAreCut) {
  std::string big(10000, 'x');
  DebugPrint(0, "%s", big.c_str());
  std::string out = Captured();
  EXPECT_EQ(out.size(), 4093u + 1);
  EXPECT_EQ(out.back(), '\n');
}

TEST_F(DebugChannels, PrefixesInOrder) {
  SetDebugPrefix("TV ");
  SetDebugShowChannel(true);
  SetDebugShowThread(true);
  SetDebugShowDate(true);
  // Numbering starts at the given value, so the lines carry 000005 and 000006; -1 below switches
  // it off.
  SetChannelLineCounter(21, 5);
  SetChannelEnabled(21, true);
  DebugPrint(21, "first");
  DebugPrint(21, "second");
  SetChannelLineCounter(21, -1);
  SetDebugShowThread(false);
  SetDebugShowDate(false);
  DebugPrint(21, "third");
  std::string out = Captured();
  std::regex expected(
      "TV \\[#021\\]\\[T[0-9]+\\]\\[[0-9]+-[0-9]+-[0-9]+ [0-9]{2}:[0-9]{2}:[0-9]{2}\\] 000005: first\n"
      "TV \\[#021\\]\\[T[0-9]+\\]\\[[^\\]]+\\] 000006: second\n"
      "TV \\[#021\\]third\n");
  EXPECT_TRUE(std::regex_match(out, expected)) << out;
}

TEST_F(DebugChannels, ErrorsPrintOnChannel3) {
  VoError e(ErrNotFound, "gone", "VoThing.cpp", 12, 0);
  VoError quiet(ErrNotFound, "quiet", "VoThing.cpp", 13, VoErrorNoLog);
  // The file name loses its leading Vo in the output.
  EXPECT_EQ(Captured(), "Error: 9 \"gone\", file \"Thing.cpp\", line 12\n");
}

TEST_F(DebugChannels, ThreadsNeitherInterleaveNorLoseLines) {
  constexpr int kThreads = 8, kLines = 300;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([t] {
      for (int i = 0; i < kLines; ++i) {
        DebugPrint(0, "thread %d line %d", t, i);
        // Errors raised on other threads while lines are written still print.
        if (i % 50 == 0) VoError e(ErrGeneral, "from a thread", nullptr, i, 0);
      }
    });
  for (auto& t : threads) t.join();
  std::istringstream in(Captured());
  std::set<std::string> lines;
  int errors = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("Error: 1", 0) == 0)
      ++errors;
    else
      EXPECT_TRUE(lines.insert(line).second) << line;
  }
  EXPECT_EQ(lines.size(), size_t(kThreads * kLines));
  // Each thread raises an error at i = 0, 50, 100, 150, 200 and 250, so 8 threads give 48, which
  // is 2400 / 50.
  EXPECT_EQ(errors, kThreads * kLines / 50);
  for (int t = 0; t < kThreads; ++t)
    for (int i = 0; i < kLines; i += 37)
      EXPECT_TRUE(lines.count("thread " + std::to_string(t) + " line " + std::to_string(i)));
}

TEST(DebugTiming, SlotsCountSumAndIgnoreBadNumbers) {
  ResetTiming(5);
  StopTiming(5);  // not started: nothing
  StartTiming(5);
  SleepMilliseconds(15);
  StopTiming(5);
  StartTiming(5);
  SleepMilliseconds(15);
  StopTiming(5);
  int64_t count = -1, total = -1;
  GetTiming(5, &count, &total);
  EXPECT_EQ(count, 2);
  EXPECT_GE(total, 30) << "the two waits add up";
  ResetTiming(5);
  GetTiming(5, &count, &total);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(total, 0);
  StartTiming(47);
  StopTiming(47);
  // The -1 values show that GetTiming writes zeros even for a slot number it ignores.
  count = total = -1;
  GetTiming(47, &count, &total);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(total, 0);
}

namespace {

// A stream that fails on every write, after trying to print on its own channel and on the
// error channel.
class FailingStream : public VoStreamImplemented {
public:
  void Write(const void*, uint64_t, uint64_t*) override {
    ++writes;
    // This would call Write again without end if a print from inside a write were not dropped on
    // the same thread.
    DebugPrint(21, "from inside the write");
    throw VoError(ErrFileWrite, "disk full", "VoFailing.cpp", 1, 0);
  }
  int writes = 0;
};

}  // namespace

TEST_F(DebugChannels, ChannelStreamsTakeTheirChannelsLines) {
  VoRef<VoBuffer> buffer;
  // Attach takes over the reference that new created, so the count is 1 until the channel adds its
  // own.
  buffer.Attach(new VoBuffer);
  SetChannelEnabled(21, true);
  SetChannelStream(21, buffer.Get());
  EXPECT_EQ(GetChannelStream(21), buffer.Get());
  EXPECT_EQ(buffer->GetRefCount(), 2) << "the channel holds a reference";
  DebugPrint(21, "into the buffer");
  DebugPrint(0, "to the default sink");
  SetChannelStream(21, nullptr);
  EXPECT_EQ(buffer->GetRefCount(), 1);
  DebugPrint(21, "back to the default");
  SetChannelStream(99, buffer.Get());  // ignored
  EXPECT_EQ(std::string(buffer->ToString().GetCString()), "into the buffer\n");
  EXPECT_EQ(Captured(), "to the default sink\nback to the default\n");
}

TEST_F(DebugChannels, DefaultSinkHandsOnWholeLines) {
  VoStream* sink = GetDefaultDebugStream();
  ASSERT_NE(sink, nullptr);
  EXPECT_NE(VoCast<VoOutputDebugStream>(sink), nullptr);
  *sink << "ab";
  EXPECT_EQ(Captured(), "") << "a line without its line feed waits";
  testing::internal::CaptureStderr();
  *sink << "c\n";
  EXPECT_EQ(Captured(), "abc\n");

  testing::internal::CaptureStderr();
  VoRef<VoBuffer> buffer;
  buffer.Attach(new VoBuffer);
  SetDefaultDebugStream(buffer.Get());
  EXPECT_EQ(GetDefaultDebugStream(), buffer.Get());
  DebugPrint(0, "replaced");
  // Without this, later tests would find their lines in the buffer instead of on stderr.
  SetDefaultDebugStream(nullptr);
  DebugPrint(0, "built in again");
  EXPECT_EQ(std::string(buffer->ToString().GetCString()), "replaced\n");
  EXPECT_EQ(Captured(), "built in again\n");
}

TEST_F(DebugChannels, AFailingStreamNeitherRecursesNorFailsTheCaller) {
  VoRef<FailingStream> failing;
  failing.Attach(new FailingStream);
  SetChannelEnabled(21, true);
  SetChannelStream(21, failing.Get());
  DebugPrint(21, "lost");
  DebugPrint(21, "lost too");
  DebugPrint(0, "still printing");
  SetChannelStream(21, nullptr);
  // Two prints, two writes: the print inside Write did not come back in. Its error line is missing
  // on stderr as well, while errors raised on other threads during a write still print.
  EXPECT_EQ(failing->writes, 2);
  EXPECT_EQ(Captured(), "still printing\n");
  EXPECT_EQ(VoError::GetLast().code, ErrFileWrite) << "the failure is still recorded";
}
