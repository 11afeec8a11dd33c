// One deadline per test case, kept by every wait of the end-to-end harness. A case that reaches it
// is named on one line beginning "Stalled:": what the case waited for, and the facts of what it
// runs (the command channel, the program, the display). Then the program is ended with its stack
// printed into its output, and the display's processes with it, so that every wait returns and the
// case fails instead of running silently into ctest's time-out.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace vo_e2e {

using Clock = std::chrono::steady_clock;

// Whether the running case's deadline has passed and the stall was named: waits give up at once.
bool CaseStalled();

// What the case waits for while the object lives, on the case's own thread (other threads' waits
// are not the case's). Nested waits name the innermost last.
class Waiting {
public:
  explicit Waiting(std::string what);
  ~Waiting();
  Waiting(const Waiting&) = delete;
  Waiting& operator=(const Waiting&) = delete;

private:
  bool counted = false;
};

// A part of the case that the stall report asks about and then stops, while the object lives:
// `facts` says how it stands, `stop` ends what a wait may be blocked on (it must not reap a child
// that another thread waits for). Programs are stopped before displays: a program that loses its
// display ends without its stack.
class StallWitness {
public:
  enum class Part { Channel, Program, Display };
  StallWitness(Part part, std::function<std::string()> facts, std::function<void()> stop = {});
  ~StallWitness();
  StallWitness(const StallWitness&) = delete;
  StallWitness& operator=(const StallWitness&) = delete;

  Part part;
  std::function<std::string()> facts;
  std::function<void()> stop;
};

// Until the condition holds, asked every 50 ms, for up to `limit` and within the case; whether it
// holds. For what only the screen or the process tells.
template <typename Condition>
bool WaitUntil(Condition condition, Clock::duration limit, std::string what) {
  const Waiting waiting(std::move(what));
  const auto until = Clock::now() + limit;
  while (!condition()) {
    if (Clock::now() > until || CaseStalled()) return condition();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

// How a process stands, from the kernel: "running", "sleeping", "stopped", ... with its CPU time;
// "gone" once it is reaped.
std::string ProcessState(pid_t process);

// Whether a fresh connection to the display (":N") is set up and answers a request within a few
// seconds, without Xlib, which would block: "answers", or what it does not do.
std::string FreshConnectionAnswers(const std::string& display);

// Ends a child of this process: SIGTERM, SIGKILL after `grace`, and reaps it; sets it to -1 first,
// so that a stall's stop no longer signals it.
void StopChild(std::atomic<pid_t>& child, std::chrono::seconds grace = std::chrono::seconds(5));

// Installs the watch in the test program once: every case gets its deadline from
// VO_TEST_CASE_SECONDS, else `defaultSeconds`.
bool InstallCaseWatch(int defaultSeconds);

// A test program's build gives the ctest time-out of its cases; the deadline lies inside it by what
// naming a stall, the program's stack and the end of the case take on a loaded machine.
#ifdef VO_CASE_TIMEOUT_SECONDS
inline const bool kCaseWatchInstalled = InstallCaseWatch(VO_CASE_TIMEOUT_SECONDS - 180);
#endif

}  // namespace vo_e2e
