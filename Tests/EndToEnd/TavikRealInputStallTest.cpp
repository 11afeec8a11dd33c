// A case whose program stops answering fails at its deadline, never silently at ctest's time-out:
// one line beginning "Stalled:" names the command the case waited for and how the program, the
// window manager and the X server stand, and the program's stack follows in its output.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <regex>

#include "VoRealInput.h"

namespace {

using namespace vo_e2e;

constexpr const char* kStallingCase = "VO_STALLING_CASE";
constexpr const char* kStopped = "the program is stopped";

// The program stopped as soon as it carries out commands; the case then waits for one more.
class StoppedProgram : public ::testing::Test {
  void TestBody() override {
    RealInputSession session("RealInputStall", RealInputEdition{"OEM", true});
    ASSERT_TRUE(session.Start());
    ASSERT_TRUE(session.Signal(SIGSTOP));
    std::printf("%s\n", kStopped);
    std::fflush(stdout);
    EXPECT_TRUE(session.Command("wait 0").empty()) << "a stopped program carried out a command";
  }
};

// Registered only in the test program the case below starts: no run of the suite meets it.
[[maybe_unused]] const bool kStoppedProgramRegistered =
    std::getenv(kStallingCase) &&
    ::testing::RegisterTest("TavikRealInputStall", "StoppedProgram", nullptr, nullptr, __FILE__, __LINE__,
                            []() -> ::testing::Test* { return new StoppedProgram; });

bool Sanitized() {
#if defined(__SANITIZE_ADDRESS__)
  return true;
#elif defined(__has_feature)
  return __has_feature(address_sanitizer);
#else
  return false;
#endif
}

TEST(TavikRealInputStall, AStoppedProgramIsNamedAndTheCaseFails) {
  const fs::path output = ScratchFolder("RealInputStallCase") / "case.txt";
  const pid_t child = fork();
  if (child == 0) {
    setenv(kStallingCase, "1", 1);
    // Short, so that the stall comes soon; long enough that a loaded machine mostly starts the
    // program first (what the case reached is read from its output below).
    setenv("VO_TEST_CASE_SECONDS", "120", 1);
    const int fd = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(fd, 1);
    dup2(fd, 2);
    execl("/proc/self/exe", "stalling-case", "--gtest_filter=TavikRealInputStall.StoppedProgram",
          static_cast<char*>(nullptr));
    _exit(127);
  }
  ASSERT_GT(child, 0);
  const StallWitness witness(
      StallWitness::Part::Program, [child] { return "the stalling case (pid " + std::to_string(child) + "): " + ProcessState(child); },
      [child] { kill(child, SIGKILL); });
  int status = 0;
  {
    const Waiting waiting("the stalling case's end");
    while (waitpid(child, &status, WNOHANG) == 0) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  const std::string text = ReadFile(output);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status) << ":\n" << text;
  EXPECT_EQ(WEXITSTATUS(status), 1) << text;
  EXPECT_NE(text.find("[  FAILED  ] TavikRealInputStall.StoppedProgram"), std::string::npos)
      << "the case did not end as a failure of its own:\n" << text;

  std::vector<std::string> stalled;
  for (const std::string& line : SplitLines(text))
    if (line.rfind("Stalled:", 0) == 0) stalled.push_back(line);
  ASSERT_EQ(stalled.size(), 1u) << text;
  const std::string& line = stalled.front();
  for (const char* fact : {"waited for ", "the last command written: ", "the program (pid ", "Xvfb :", "openbox (pid "})
    EXPECT_NE(line.find(fact), std::string::npos) << "no \"" << fact << "\" in: " << line;
  // The program may be stopped inside a server grab of its own (the toolkit holds one while it
  // looks for the window under the pointer): the display then serves nobody else, and says so.
  EXPECT_TRUE(std::regex_search(line, std::regex(":[0-9]+ (answers a fresh connection|does not set up a fresh "
                                                 "connection within 5 s \\(a client may hold the server grabbed\\))"))) << line;
  EXPECT_TRUE(std::regex_search(line, std::regex("waited for .*command [0-9]+ \"[a-z]"))) << line;
  // Once the case reached its stop, the line says so, and the sanitizer shows where the program was.
  if (text.find(std::string("\n") + kStopped + "\n") != std::string::npos) {
    EXPECT_TRUE(std::regex_search(line, std::regex("waited for .*command [0-9]+ \"wait 0\""))) << line;
    EXPECT_TRUE(std::regex_search(line, std::regex("the program \\(pid [0-9]+\\): stopped"))) << line;
    if (Sanitized()) {
      EXPECT_NE(text.find("AddressSanitizer: ABRT"), std::string::npos) << text;
    }
  }
}

}  // namespace
