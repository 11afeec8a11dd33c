// SIGTERM and SIGHUP taken for a quit in a real wx application: the signal reaches the program's
// event loop instead of ending the process, and nothing else of the process's signal handling
// changes (SIGINT, a signal started ignored, the mask), before or after Uninstall.
#include <signal.h>

#include <chrono>

#include <wx/evtloop.h>

#include "VoGuiTest.h"
#include "VowxQuitSignals.h"

namespace {

void MarkInterrupt(int) {}

struct Disposition {
  explicit Disposition(int signal) { sigaction(signal, nullptr, &action); }
  struct sigaction action {};
};

bool SameMask(const sigset_t& a, const sigset_t& b) {
  for (int signal = 1; signal < NSIG; ++signal)
    if (sigismember(&a, signal) != sigismember(&b, signal)) return false;
  return true;
}

// Runs the event loop until done is set; the bound only catches a hang.
bool RunUntil(const bool& done) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(2);
  while (!done && std::chrono::steady_clock::now() < giveUp) wxEventLoopBase::GetActive()->DispatchTimeout(100);
  return done;
}

TEST(QuitSignals, TakeOnlyTerminateAndHangUpAndGiveThemBack) {
  // What was there before: an interrupt handler of the program's own, a hang-up ignored as
  // nohup leaves it, SIGTERM at its default.
  struct sigaction own {};
  own.sa_handler = MarkInterrupt;
  sigemptyset(&own.sa_mask);
  ASSERT_EQ(sigaction(SIGINT, &own, nullptr), 0);
  ASSERT_NE(signal(SIGHUP, SIG_IGN), SIG_ERR);
  ASSERT_NE(signal(SIGTERM, SIG_DFL), SIG_ERR);
  sigset_t maskBefore;
  sigprocmask(SIG_SETMASK, nullptr, &maskBefore);

  int calls = 0;
  bool called = false;
  ASSERT_TRUE(VowxQuitSignals::Install([&] {
    ++calls;
    called = true;
  }));
  EXPECT_EQ(Disposition(SIGINT).action.sa_handler, &MarkInterrupt) << "SIGINT is the program's own";
  EXPECT_EQ(Disposition(SIGHUP).action.sa_handler, SIG_IGN) << "a hang-up started ignored stays ignored";
  EXPECT_NE(Disposition(SIGTERM).action.sa_handler, SIG_DFL) << "SIGTERM is taken";
  sigset_t maskAfter;
  sigprocmask(SIG_SETMASK, nullptr, &maskAfter);
  EXPECT_TRUE(SameMask(maskBefore, maskAfter)) << "the signal mask is left as it was";

  // Two signals in a row, as a second kill while quitting: the process lives on and the program
  // hears of them in its loop.
  raise(SIGTERM);
  raise(SIGTERM);
  EXPECT_TRUE(RunUntil(called)) << "the loop never heard of SIGTERM";
  EXPECT_GE(calls, 1);

  VowxQuitSignals::Uninstall();
  EXPECT_EQ(Disposition(SIGTERM).action.sa_handler, SIG_DFL) << "SIGTERM's default is back";
  EXPECT_EQ(Disposition(SIGHUP).action.sa_handler, SIG_IGN);
  EXPECT_EQ(Disposition(SIGINT).action.sa_handler, &MarkInterrupt);
  signal(SIGINT, SIG_DFL);
  signal(SIGHUP, SIG_DFL);
}

TEST(QuitSignals, TakeAHangUpThatWasNotIgnored) {
  ASSERT_NE(signal(SIGHUP, SIG_DFL), SIG_ERR);
  bool called = false;
  ASSERT_TRUE(VowxQuitSignals::Install([&] { called = true; }));
  raise(SIGHUP);
  EXPECT_TRUE(RunUntil(called)) << "the loop never heard of SIGHUP";
  VowxQuitSignals::Uninstall();
  EXPECT_EQ(Disposition(SIGHUP).action.sa_handler, SIG_DFL);
}

}  // namespace
