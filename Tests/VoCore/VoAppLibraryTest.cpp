/*
 * Loads small test libraries through the VoAppLibrary functions and checks what passes between
 * program and library in both directions. A call goes in through CallAppLibrary, and the library
 * may answer by calling the receiver given to SetUIReceiver, which stores its arguments in the
 * shared `received` record. The numeric ids sent to the libraries pick what they report back, such
 * as half of an argument or a call counter. The bound library is process-wide state, so each test
 * starts with a blank record and ends by unloading.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "VoAppLibrary.h"
#include "VoString.h"

namespace {

// The test libraries lie in the program folder of the test programs.
std::string TestLibPath(const char* name) {
  // readlink writes no terminator, so one byte is kept back for it. When the call fails, n is -1
  // and the path becomes empty, which leaves just the bare name as result.
  char exe[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  exe[n > 0 ? n : 0] = '\0';
  return std::filesystem::path(exe).parent_path() / name;
}

// The text is held as a std::string copy, so it can be compared after the call has returned,
// whatever became of the caller's buffer.
struct Call {
  int32_t id = 0;
  int64_t value = 0;
  std::string text;
  int64_t param = 0;
  VoCommId target = 0;
  int count = 0;
};
Call received;

// The text must not be null, because it is assigned to a std::string. The answer 99 differs from
// the -77, -1 and 0 expected elsewhere, so a test can tell who replied.
int32_t RecordingReceiver(int32_t id, int64_t value, const char* text, int64_t param, VoCommId target) {
  received.id = id;
  received.value = value;
  received.text = text;
  received.param = param;
  received.target = target;
  ++received.count;
  return 99;
}

// Unloading in TearDown also runs after a failed ASSERT has left the test early, so a loaded
// library does not leak into the next test.
class VoAppLibraryTest : public ::testing::Test {
protected:
  void SetUp() override { received = Call(); }
  void TearDown() override { UnloadAppLibrary(); }
};

// The two halves differ, so swapped or cut arguments show up: the upper one is 0x12345678, the
// lower one 0x9ABCDEF0, which is negative as int32_t. The negative kParam has the bit pattern
// 0xF0123456789ABCDF and also tests sign handling.
constexpr int64_t kValue = 0x123456789ABCDEF0LL;
constexpr int64_t kParam = -0x0FEDCBA987654321LL;

}  // namespace

TEST_F(VoAppLibraryTest, EveryCallIsHarmlessWithoutALibrary) {
  EXPECT_FALSE(IsAppLibraryLoaded());
  EXPECT_EQ(CallAppLibrary(1, 2, "x", 3, 4), 0);
  EXPECT_EQ(CallUIReceiver(1, 2, "x", 3, 4), 0);
  EXPECT_EQ(CallAppInit("Tavik5"), 0);
  CallAppDeInit();
  SetUIReceiver(RecordingReceiver);
  EXPECT_EQ(CallUIReceiver(1, 2, "x", 3, 4), 0) << "no SetUICommFunc, no receiver";
  EXPECT_EQ(received.count, 0);
  UnloadAppLibrary();

  LoadAppLibrary((TestLibPath("VoTestMissing.so")).c_str());
  EXPECT_FALSE(IsAppLibraryLoaded());
  LoadAppLibrary(nullptr);
  EXPECT_FALSE(IsAppLibraryLoaded());
}

TEST_F(VoAppLibraryTest, ALibraryWithOnlyCallApp) {
  LoadAppLibrary(TestLibPath("VoTestCallAppOnly.so").c_str());
  ASSERT_TRUE(IsAppLibraryLoaded());
  EXPECT_EQ(CallAppLibrary(10, kValue, "", kParam, 0), static_cast<int32_t>(kValue >> 32));
  EXPECT_EQ(CallAppInit("Tavik5"), 0);
  SetUIReceiver(RecordingReceiver);
  // Id 1 asks the library to call the UI function. It answers -1 here, where it never got one, but
  // 0 further down, where it got one that was cleared again.
  EXPECT_EQ(CallAppLibrary(1, 0, "", 0, 0), -1) << "the library was given no UI function";
  EXPECT_EQ(CallUIReceiver(5, 0, "", 0, 0), 0);
  EXPECT_EQ(received.count, 0);
  SetUIReceiver(nullptr);
  CallAppDeInit();
  UnloadAppLibrary();
  EXPECT_FALSE(IsAppLibraryLoaded());
  EXPECT_EQ(CallAppLibrary(10, kValue, "", kParam, 0), 0) << "unloaded";
}

TEST_F(VoAppLibraryTest, ArgumentsTravelInOrderAndUnchanged) {
  LoadAppLibrary(TestLibPath("VoTestFullApp.so").c_str());
  ASSERT_TRUE(IsAppLibraryLoaded());
  const VoCommId target = static_cast<VoCommId>(0x7FFF12345678LL);
  // Ids 10 to 13 return the upper and lower halves of value and param, 14 the lower half of the
  // target. Id 15 expects 5, the byte length of the text, whose accented letter takes two bytes.
  struct Case {
    int32_t id;
    int32_t expected;
  } cases[] = {
      {10, static_cast<int32_t>(kValue >> 32)}, {11, static_cast<int32_t>(kValue)},
      {12, static_cast<int32_t>(kParam >> 32)}, {13, static_cast<int32_t>(kParam)},
      {14, static_cast<int32_t>(target)},       {15, 5},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CallAppLibrary(c.id, kValue, "t\xC3\xA9xt", kParam, target), c.expected) << c.id;

  // The library calls back into the receiver while CallApp runs.
  SetUIReceiver(RecordingReceiver);
  // The 99 comes from the receiver and passes back through the library. The library calls with id
  // 2, not the 1 it was sent, so the record cannot stem from a direct call.
  EXPECT_EQ(CallAppLibrary(1, kValue, "back", kParam, target), 99);
  EXPECT_EQ(received.count, 1);
  EXPECT_EQ(received.id, 2);
  EXPECT_EQ(received.value, kValue);
  EXPECT_EQ(received.text, "back");
  EXPECT_EQ(received.param, kParam);
  EXPECT_EQ(received.target, target);
}

TEST_F(VoAppLibraryTest, TheReceiverTakesThePlaceOfTheLibrarysCallUI) {
  LoadAppLibrary(TestLibPath("VoTestFullApp.so").c_str());
  ASSERT_TRUE(IsAppLibraryLoaded());
  EXPECT_EQ(CallUIReceiver(3, 0, "", 0, 0), -77) << "before registering, the slot holds the export";

  SetUIReceiver(RecordingReceiver);
  EXPECT_EQ(CallAppLibrary(22, 0, "", 0, 0), 1) << "SetUICommFunc called once";
  EXPECT_EQ(CallUIReceiver(3, 0, "", 0, 0), 99);
  EXPECT_EQ(CallAppInit("Tavik5"), 4711);
  // Id 23 expects 6, the length of the "Tavik5" handed to CallAppInit above.
  EXPECT_EQ(CallAppLibrary(23, 0, "", 0, 0), 6);

  // Shut-down: clear the receiver first, then de-initialise and unload.
  SetUIReceiver(nullptr);
  // Clearing the receiver goes through SetUICommFunc as well, so the library's counter rises from
  // 1 to 2.
  EXPECT_EQ(CallAppLibrary(22, 0, "", 0, 0), 2);
  int before = received.count;
  EXPECT_EQ(CallAppLibrary(1, 0, "late", 0, 0), 0) << "the library's call reaches nothing";
  EXPECT_EQ(CallUIReceiver(3, 0, "", 0, 0), 0);
  EXPECT_EQ(received.count, before);
  CallAppDeInit();
  EXPECT_EQ(CallAppLibrary(20, 0, "", 0, 0), 1);
  EXPECT_EQ(CallAppLibrary(21, 0, "", 0, 0), 0) << "SetAppCommFunc is resolved, never called";
}

TEST_F(VoAppLibraryTest, WithoutSetUICommFuncTheLibrarysCallUIStays) {
  LoadAppLibrary(TestLibPath("VoTestNoSetUI.so").c_str());
  ASSERT_TRUE(IsAppLibraryLoaded());
  SetUIReceiver(RecordingReceiver);
  // The receiver takes the slot only if the library can be told about it. Here the export keeps
  // answering with -77 and nothing is recorded.
  EXPECT_EQ(CallUIReceiver(3, 0, "", 0, 0), -77);
  EXPECT_EQ(received.count, 0);
  EXPECT_EQ(CallAppInit("Tavik5"), 4711);
}

TEST_F(VoAppLibraryTest, ABareNameIsFoundInTheProgramFolder) {
  std::filesystem::path saved = std::filesystem::current_path();
  // With the root as current folder, the bare name cannot be found through the working folder of
  // the test run. The old folder is restored before the checks.
  std::filesystem::current_path("/");
  LoadAppLibrary("VoTestFullApp.so");
  std::filesystem::current_path(saved);
  EXPECT_TRUE(IsAppLibraryLoaded());
  EXPECT_EQ(CallAppInit("x"), 4711);
}

TEST_F(VoAppLibraryTest, ALinkFileNamesTheLibraryToLoad) {
  std::filesystem::path saved = std::filesystem::current_path();
  // The process id in the name keeps test programs that run at the same time out of each other's
  // folder.
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("VoLinkTest" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::filesystem::current_path(dir);
  std::string target = TestLibPath("VoTestFullApp.so");

  EXPECT_EQ(GetAppLibraryTarget("VoAppLib.so"), "VoAppLib.so") << "no link file: the name itself";

  // The temporary stream is closed at the end of the statement, so the file is complete before it
  // is read. Its second line holds a lone carriage return and must count as empty too.
  std::ofstream("VoAppLib.so.link") << "\n\r\n" << target << "\nVoTestCallAppOnly.so\n";
  VoString resolved = GetAppLibraryTarget("VoAppLib.so");
  EXPECT_EQ(resolved, target.c_str()) << "empty lines skipped, the second name ignored";
  LoadAppLibrary(resolved.GetCString());
  EXPECT_TRUE(IsAppLibraryLoaded());
  EXPECT_EQ(CallAppInit("x"), 4711);

  std::ofstream("Other.link") << "\"" << target << "\"\r\n";
  EXPECT_EQ(GetAppLibraryTarget("Other.link"), target.c_str()) << "a link file read itself, unquoted";

  std::ofstream("Empty.so.link").close();
  EXPECT_EQ(GetAppLibraryTarget("Empty.so"), "");

  // Leave the folder before deleting it, or the process would be left with a current folder that
  // no longer exists.
  std::filesystem::current_path(saved);
  std::filesystem::remove_all(dir);
}

TEST_F(VoAppLibraryTest, EntriesCanBeBoundWithoutALibrary) {
  VoAppLibraryEntries entries;
  // Setting callApp alone is enough to count as loaded, and calls then go straight to the function
  // without any library file.
  entries.callApp = RecordingReceiver;
  BindAppLibraryEntries(entries);
  EXPECT_TRUE(IsAppLibraryLoaded());
  EXPECT_EQ(CallAppLibrary(7, kValue, "in", kParam, 5), 99);
  EXPECT_EQ(received.value, kValue);
  UnloadAppLibrary();
  EXPECT_FALSE(IsAppLibraryLoaded());
  EXPECT_EQ(CallAppLibrary(7, 0, "", 0, 0), 0);
}
