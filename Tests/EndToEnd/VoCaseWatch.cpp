/*
 * Runs a watchdog thread beside a GoogleTest case and, when the case outlasts its deadline, fails
 * it with a line telling what it was waiting for. The listener starts the watch as a test begins
 * and finishes it as the test ends. Meanwhile Waiting objects on the case's thread keep a stack of
 * current waits, and StallWitness objects register callbacks that give facts or stop something. At
 * the deadline the watcher joins both into one failure, runs the stops so that the waits can end,
 * and ends the process if the case still hangs. The free functions at the end describe a process,
 * probe an X display and stop a child.
 */
#include "VoCaseWatch.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

namespace vo_e2e {

namespace {

// After the stall is named and what it waited on is stopped, the case has this long to give up
// through its waits before the test program ends itself: a failure, never ctest's time-out.
constexpr auto kGivingUp = std::chrono::seconds(60);

// One mutex guards the case and its waits, the other the witnesses, and no method holds both at
// once. Witness callbacks run with witnessMutex held, so a callback that creates or destroys a
// StallWitness would deadlock.
class CaseWatch {
public:
  static CaseWatch& Instance() {
    // Never destroyed: a witness may go after the test program's statics.
    static CaseWatch* watch = new CaseWatch;
    return *watch;
  }

  // Finish comes first because assigning to a thread that is still joinable terminates the
  // program. The new watcher blocks on the mutex until Start returns.
  void Start(int seconds) {
    Finish();
    std::lock_guard lock(mutex);
    caseThread = std::this_thread::get_id();
    waits.clear();
    finished = false;
    caseSeconds = seconds;
    deadline = Clock::now() + std::chrono::seconds(seconds);
    watcher = std::thread(&CaseWatch::Watch, this);
  }

  // The lock is dropped before the join, as the watcher needs the mutex to wake and see
  // `finished`. Without a watcher this only clears the state, so calling it twice does no harm.
  // `stalled` is reset after the join, when nothing can set it again.
  void Finish() {
    {
      std::lock_guard lock(mutex);
      finished = true;
    }
    changed.notify_all();
    if (watcher.joinable()) watcher.join();
    std::lock_guard lock(mutex);
    caseThread = {};
    waits.clear();
    stalled = false;
  }

  bool Stalled() const { return stalled; }

  // False on a thread other than the case's, and on every thread between cases, when caseThread is
  // the empty id that no running thread has.
  bool Push(std::string what) {
    std::lock_guard lock(mutex);
    if (caseThread != std::this_thread::get_id()) return false;
    waits.push_back({std::move(what), Clock::now()});
    return true;
  }
  // The stack may already be empty, because Finish clears it even while a Waiting still lives.
  void Pop() {
    std::lock_guard lock(mutex);
    if (!waits.empty()) waits.pop_back();
  }

  void Add(StallWitness* witness) {
    std::lock_guard lock(witnessMutex);
    witnesses.push_back(witness);
  }
  // Waits while the stall is named with the witness's facts or it is stopped.
  void Remove(StallWitness* witness) {
    std::lock_guard lock(witnessMutex);
    witnesses.erase(std::remove(witnesses.begin(), witnesses.end(), witness), witnesses.end());
  }

private:
  struct Wait {
    std::string what;
    Clock::time_point since;
  };

  static long SecondsSince(Clock::time_point then) {
    return static_cast<long>(std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - then).count());
  }

  // Lists the outermost wait first with the age of each, such as "A (12 s) > B (3 s)".
  std::string DescribeWaits() {
    std::lock_guard lock(mutex);
    if (waits.empty()) return "no wait of the harness (the case was busy elsewhere)";
    std::string text;
    for (const Wait& wait : waits)
      text += (text.empty() ? "" : " > ") + wait.what + " (" + std::to_string(SecondsSince(wait.since)) + " s)";
    return text;
  }

  void Watch() {
    {
      std::unique_lock lock(mutex);
      // True as soon as `finished` is set, even if that happened before this thread first ran;
      // false means the deadline passed.
      if (changed.wait_until(lock, deadline, [&] { return finished; })) return;
    }
    std::string line = "Stalled: the case's deadline (" + std::to_string(caseSeconds) +
                       " s) passed while it waited for " + DescribeWaits();
    {
      std::lock_guard lock(witnessMutex);
      std::vector<StallWitness*> ordered = witnesses;
      // Sorts a copy by part, leaving witnesses of the same part in the order they registered.
      std::stable_sort(ordered.begin(), ordered.end(),
                       [](const StallWitness* a, const StallWitness* b) { return a->part < b->part; });
      for (StallWitness* witness : ordered)
        if (witness->facts) line += "; " + witness->facts();
      // GoogleTest prints and flushes a failure at once; the case's thread is held in a wait.
      ADD_FAILURE() << line;
      for (StallWitness* witness : ordered)
        if (witness->part == StallWitness::Part::Program && witness->stop) witness->stop();
      // Set between the two rounds of stops: whoever sees CaseStalled() true knows the Program
      // witnesses' stops have returned, and the other stops already run with it true.
      stalled = true;
      for (StallWitness* witness : ordered)
        if (witness->part != StallWitness::Part::Program && witness->stop) witness->stop();
    }
    // witnessMutex is free again by now, so the case can destroy its witnesses while it gives up.
    std::unique_lock lock(mutex);
    if (changed.wait_for(lock, kGivingUp, [&] { return finished; })) return;
    std::printf("The stalled case did not give up within %lld s; the test program ends.\n",
                static_cast<long long>(kGivingUp.count()));
    // _Exit flushes no streams and runs no destructors, so the message has to be flushed by hand.
    std::fflush(stdout);
    std::_Exit(1);
  }

  std::mutex mutex;  // the case, its waits and its end
  std::condition_variable changed;
  std::thread::id caseThread;
  std::vector<Wait> waits;
  bool finished = true;
  int caseSeconds = 0;
  Clock::time_point deadline;
  std::thread watcher;
  // Atomic because Stalled() reads it without the mutex.
  std::atomic<bool> stalled = false;

  std::mutex witnessMutex;
  std::vector<StallWitness*> witnesses;
};

class CaseWatchListener : public ::testing::EmptyTestEventListener {
public:
  explicit CaseWatchListener(int defaultSeconds) : defaultSeconds(defaultSeconds) {}

  void OnTestStart(const ::testing::TestInfo&) override {
    int seconds = defaultSeconds;
    if (const char* text = std::getenv("VO_TEST_CASE_SECONDS"); text && *text) {
      char* end = nullptr;
      errno = 0;
      // "90" gives 90 s; "90s" stops at the "s" and, like 0 or an overflow, fails the test and
      // keeps the default.
      const long given = std::strtol(text, &end, 10);
      if (errno == 0 && *end == '\0' && given > 0 && given <= 1000000)
        seconds = static_cast<int>(given);
      else
        ADD_FAILURE() << "VO_TEST_CASE_SECONDS=\"" << text << "\" is no number of seconds; the case has "
                      << defaultSeconds << " s";
    }
    CaseWatch::Instance().Start(seconds);
  }
  void OnTestEnd(const ::testing::TestInfo&) override { CaseWatch::Instance().Finish(); }

private:
  int defaultSeconds;
};

// Reads (POLLIN) or writes (POLLOUT) all the bytes on the socket by `until`; whether it could.
bool Transfer(int fd, short direction, unsigned char* bytes, size_t size, Clock::time_point until) {
  for (size_t done = 0; done < size;) {
    // Each poll gets only the time left, so a peer that trickles bytes cannot stretch the total
    // beyond `until`.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
    pollfd ready = {fd, direction, 0};
    if (left <= 0 || poll(&ready, 1, static_cast<int>(left)) <= 0) return false;
    const ssize_t n = direction == POLLIN ? read(fd, bytes + done, size - done) : write(fd, bytes + done, size - done);
    // Zero from read means the peer closed the connection before all the bytes came.
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

bool CaseStalled() { return CaseWatch::Instance().Stalled(); }

// `counted` remembers whether the push took place, so that a Waiting on another thread does not
// pop one of the case's waits.
Waiting::Waiting(std::string what) : counted(CaseWatch::Instance().Push(std::move(what))) {}

Waiting::~Waiting() {
  if (counted) CaseWatch::Instance().Pop();
}

// Registers last, once the callbacks are in place, since the watcher may call them from its own
// thread at once.
StallWitness::StallWitness(Part part, std::function<std::string()> facts, std::function<void()> stop)
    : part(part), facts(std::move(facts)), stop(std::move(stop)) {
  CaseWatch::Instance().Add(this);
}

// Blocks while the watcher runs the callbacks, so what they capture must outlive this object.
StallWitness::~StallWitness() { CaseWatch::Instance().Remove(this); }

std::string ProcessState(pid_t process) {
  if (process <= 0) return "not running";
  std::ifstream in("/proc/" + std::to_string(process) + "/stat");
  std::string stat;
  std::getline(in, stat);
  // The command name in parentheses may hold blanks: the fields start after the last ')'.
  const size_t close = stat.rfind(')');
  std::vector<std::string> fields;
  if (close != std::string::npos) {
    std::istringstream rest(stat.substr(close + 1));
    for (std::string field; rest >> field;) fields.push_back(field);
  }
  // An unreadable or empty stat file leaves no fields. The first one kept is the line's third, so
  // field n is at index n - 3.
  if (fields.size() < 13) return "gone";
  const char* state = "in an unknown state";
  switch (fields[0][0]) {
    case 'R': state = "running"; break;
    case 'S': state = "sleeping"; break;
    case 'D': state = "waiting in the kernel"; break;
    case 'T': state = "stopped"; break;
    case 't': state = "stopped by a tracer"; break;
    case 'Z': state = "ended, not yet reaped"; break;
    case 'X': state = "dead"; break;
    case 'I': state = "idle"; break;
  }
  // User and system time, fields 14 and 15 of the line.
  const double cpu = static_cast<double>(std::strtoull(fields[11].c_str(), nullptr, 10) +
                                         std::strtoull(fields[12].c_str(), nullptr, 10)) /
                     static_cast<double>(sysconf(_SC_CLK_TCK));
  char text[96];
  std::snprintf(text, sizeof text, "%s, %.1f s of CPU", state, cpu);
  return text;
}

std::string FreshConnectionAnswers(const std::string& display) {
  const size_t colon = display.find(':');
  // ":99.0" and ":99" both give "99": without a dot the count is huge and substr stops at the end
  // of the text.
  const std::string number = colon == std::string::npos ? "" : display.substr(colon + 1, display.find('.', colon) - colon - 1);
  if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) return "is no local display";
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return "cannot be asked (no socket)";
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof address.sun_path, "/tmp/.X11-unix/X%s", number.c_str());
  // One deadline covers the set-up and the request together, not 5 s for each.
  const auto until = Clock::now() + std::chrono::seconds(5);
  std::string answer;
  if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    answer = std::string("refuses a fresh connection (") + std::strerror(errno) + ")";
  } else {
    // The set-up, least significant byte first: protocol 11.0, no authorisation (a private
    // server takes every local client).
    unsigned char setup[12] = {'l', 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    unsigned char head[8] = {};
    std::vector<unsigned char> rest;
    if (!Transfer(fd, POLLOUT, setup, sizeof setup, until) || !Transfer(fd, POLLIN, head, sizeof head, until)) {
      answer = "does not set up a fresh connection within 5 s (a client may hold the server grabbed)";
    } else if (head[0] != 1) {
      answer = "refuses a fresh connection's set-up";
    } else {
      // Bytes 6 and 7 count the remaining set-up data in units of four bytes: 10 and 1 make 266
      // units, 1064 bytes. All of it must be read first, or it would be taken for the reply below.
      rest.resize(static_cast<size_t>(head[6] | head[7] << 8) * 4);
      // GetInputFocus: a request every server answers with a reply.
      unsigned char request[4] = {43, 0, 1, 0};
      unsigned char reply[32] = {};
      if (!Transfer(fd, POLLIN, rest.data(), rest.size(), until) || !Transfer(fd, POLLOUT, request, sizeof request, until))
        answer = "does not set up a fresh connection within 5 s (a client may hold the server grabbed)";
      else if (!Transfer(fd, POLLIN, reply, sizeof reply, until))
        answer = "sets up a fresh connection but answers no request within 5 s (a client may hold the server grabbed)";
      else
        answer = "answers a fresh connection";
    }
  }
  close(fd);
  return answer;
}

void StopChild(std::atomic<pid_t>& child, std::chrono::seconds grace) {
  // The exchange lets just one of several callers get the process id, so the child is not
  // signalled or reaped twice, when its id might belong to another process.
  const pid_t process = child.exchange(-1);
  if (process <= 0) return;
  kill(process, SIGTERM);
  const auto until = Clock::now() + grace;
  int status = 0;
  // Zero means the child still runs; its id once reaped, or -1 on an error, ends the loop.
  while (waitpid(process, &status, WNOHANG) == 0) {
    if (Clock::now() > until) {
      kill(process, SIGKILL);
      // This wait has no time limit; it reaps the killed child so that no zombie stays.
      waitpid(process, &status, 0);
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

bool InstallCaseWatch(int defaultSeconds) {
  // The static's initialiser runs once, so a later call adds no second listener and its number of
  // seconds is ignored. GoogleTest owns the appended listener and deletes it.
  static const bool installed = [defaultSeconds] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new CaseWatchListener(defaultSeconds));
    return true;
  }();
  return installed;
}

}  // namespace vo_e2e
