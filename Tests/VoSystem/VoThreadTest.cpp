/*
 * Runs worker threads whose Run calls a function given by the test, then checks what is left: the
 * last error, the running and stop flags, the observer's call and the object's lifetime. Threads
 * are reference counted: the creator holds one reference and a running worker another, so the
 * tests call Release and never delete. An observer is set before Start, and results are read once
 * Wait or a flag shows that the worker got there.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>

#include "VoDebug.h"
#include "VoError.h"
#include "VoSystem.h"
#include "VoThread.h"
#include "VoThreads.h"

namespace {

// The body receives the thread itself so that it can poll IsStopRequested. It is kept, not used
// up, so a second Start runs it again.
class LambdaThread : public VoThread {
public:
  // Inside the parentheses the name means the parameter, which is moved into the member of the
  // same name.
  explicit LambdaThread(std::function<void(LambdaThread&)> body) : body(std::move(body)) {}
  void Run() override { body(*this); }
  std::function<void(LambdaThread&)> body;
};

class Recorder : public VoThreadObserver {
public:
  void OnThreadFinished(VoThread* thread) override {
    finished = thread;
    threadId = GetCurrentThreadId();
    // Raised last: a test that sees a non-zero count also sees the thread and the id stored above.
    // The fields are atomic because the worker writes them while the test polls.
    calls++;
  }
  std::atomic<VoThread*> finished{nullptr};
  std::atomic<int64_t> threadId{0};
  std::atomic<int> calls{0};
};

// A body that runs until asked to stop.
void UntilStopped(LambdaThread& t) {
  while (!t.IsStopRequested()) SleepMilliseconds(1);
}

// Passes null to the base constructor, which leaves Start without a thread object to run.
class ThreadNoObj : public VoThread {
public:
  ThreadNoObj() : VoThread(nullptr) {}
  void Run() override {}
};

}  // namespace

// A VoError keeps its code and text, bad_alloc becomes ErrOutOfMemory, and other standard
// exceptions become ErrUnexpected with their what() text. Anything else thrown gives ErrUnexpected
// with an empty text, and a normal return leaves code 0.
TEST(VoThread, CapturesWhatRunThrowsAndTellsTheObserver) {
  struct Case {
    std::function<void()> raise;
    int32_t code;
    const char* message;
  } cases[] = {
      {[] { throw VoError(ErrNoData, "no data", nullptr, 0, VoErrorNoLog); }, ErrNoData, "no data"},
      {[] { throw std::bad_alloc(); }, ErrOutOfMemory, "std::bad_alloc"},
      {[] { throw std::runtime_error("boom"); }, ErrUnexpected, "boom"},
      {[] { throw 7; }, ErrUnexpected, ""},
      {[] {}, 0, ""},
  };
  for (const Case& c : cases) {
    Recorder observer;
    // Capturing by reference works because the loop doesn't leave this round before the run has
    // ended and the observer has been told.
    auto* thread = new LambdaThread([&](LambdaThread&) { c.raise(); });
    thread->SetObserver(&observer);
    thread->Start();
    EXPECT_TRUE(thread->Wait(-1));
    // The observer is told after the handle's waiters may already run: wait for it.
    while (observer.calls == 0) SleepMilliseconds(1);
    EXPECT_EQ(thread->GetLastError().code, c.code);
    EXPECT_STREQ(thread->GetLastError().GetMessage(), c.message);
    EXPECT_FALSE(thread->IsRunning());
    EXPECT_EQ(observer.finished.load(), thread);
    EXPECT_NE(observer.threadId.load(), GetCurrentThreadId()) << "told on the worker thread";
    EXPECT_TRUE(thread->Wait(-1)) << "waiting on a finished thread returns at once";
    thread->Release();
  }
}

TEST(VoThread, StopEndsRunAndWaitTimesOut) {
  SetChannelEnabled(21, true);
  testing::internal::CaptureStderr();
  auto* thread = new LambdaThread(UntilStopped);
  thread->Start();
  EXPECT_TRUE(thread->IsRunning());
  // The body ends only on Stop, so a wait of 20 ms must run out; -1 waits without a limit.
  EXPECT_FALSE(thread->Wait(20));
  thread->Stop();
  EXPECT_TRUE(thread->Wait(-1));
  EXPECT_FALSE(thread->IsRunning());
  EXPECT_EQ(thread->GetLastError().code, 0);
  // Started again after it ended.
  thread->Start();
  // Start has to clear the old request, or the second run would end at once.
  EXPECT_FALSE(thread->IsStopRequested());
  thread->Stop();
  thread->Wait(-1);
  thread->Release();
  SetChannelEnabled(21, false);
  // The exact comparison also shows that nothing else was printed while the channel was on.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "VoThread::Stop\nVoThread::Stop\n");
}

TEST(VoThread, KillAsksToStopRecordsTheCancelAndTellsNobody) {
  SetChannelEnabled(21, true);
  testing::internal::CaptureStderr();
  Recorder observer;
  auto* idle = new LambdaThread(UntilStopped);
  idle->Kill();  // never started: nothing
  EXPECT_EQ(idle->GetLastError().code, 0);
  idle->Release();

  // The worker outlives the kill: what it touches must outlive this test's frame, and the test
  // waits for it to end below.
  static std::atomic<bool> started, release, finished, sawStop;
  // Statics keep their values when the test is repeated in one process, so they are reset here.
  started = release = finished = sawStop = false;
  auto* thread = new LambdaThread([](LambdaThread& t) {
    // The destructor raises the flag even though the body leaves by an exception.
    struct Finish {
      ~Finish() { finished = true; }
    } finish;
    started = true;
    while (!release) SleepMilliseconds(1);
    sawStop = t.IsStopRequested();
    // Thrown after the kill, this must not replace the recorded error: the last check of the code
    // would then find ErrNoData.
    throw VoError(ErrNoData, nullptr, nullptr, 0, VoErrorNoLog);
  });
  thread->SetObserver(&observer);
  thread->Start();
  // Killed while its run is under way, not before it began.
  for (int waited = 0; !started && waited < 10000; ++waited) SleepMilliseconds(1);
  ASSERT_TRUE(started);
  // The body is still looping on release, so Kill returns without waiting for it to end.
  thread->Kill();
  EXPECT_FALSE(thread->IsRunning());
  EXPECT_TRUE(thread->IsStopRequested());
  EXPECT_EQ(thread->GetLastError().code, VoCancel);
  EXPECT_TRUE(thread->Wait(-1)) << "a killed thread counts as ended";
  thread->Start();
  EXPECT_EQ(thread->GetLastError().code, ErrUnexpected) << "not started again before its run has ended";
  // A second reference for the test: the Release below drops one, and the error is read through
  // the other.
  thread->AddRef();
  release = true;
  // The worker's own reference keeps the object alive past the owner's release.
  thread->Release();
  for (int waited = 0; !finished && waited < 10000; ++waited) SleepMilliseconds(1);
  ASSERT_TRUE(finished);
  SleepMilliseconds(20);  // the worker's last steps after its run
  EXPECT_TRUE(sawStop);
  EXPECT_EQ(observer.calls.load(), 0);
  EXPECT_EQ(thread->GetLastError().code, ErrUnexpected);
  thread->Release();
  SetChannelEnabled(21, false);
  std::string out = testing::internal::GetCapturedStderr();
  // Once, for the running thread only (the cancel record itself also prints on this channel).
  size_t first = out.find("VoThread::Kill: VoCancel\n");
  EXPECT_NE(first, std::string::npos) << out;
  // Searching on from the first hit for the shorter text would also find a line printed by the
  // idle thread's Kill.
  EXPECT_EQ(out.find("VoThread::Kill", first + 1), std::string::npos) << out;
}

TEST(VoThread, ReleasingWhileRunningKeepsTheObjectUntilItsRunEnds) {
  // The worker outlives the owner's reference: what it touches is static.
  static std::atomic<bool> go, destroyed, aliveAtEnd;
  go = destroyed = aliveAtEnd = false;
  struct Watched : LambdaThread {
    using LambdaThread::LambdaThread;
    // Reports the destruction through a static, so the test can see it without touching the
    // object.
    ~Watched() override { destroyed = true; }
  };
  auto* thread = new Watched([](LambdaThread& t) {
    while (!go) SleepMilliseconds(1);
    // Shows that the owner's Release neither freed the object nor asked the run to stop.
    aliveAtEnd = !destroyed && !t.IsStopRequested();
  });
  thread->Start();
  // The test gives up its only reference here and from now on reads nothing but the statics.
  thread->Release();
  EXPECT_FALSE(destroyed) << "the running worker holds a reference";
  go = true;
  for (int waited = 0; !destroyed && waited < 10000; ++waited) SleepMilliseconds(1);
  EXPECT_TRUE(destroyed) << "the worker's release at the end frees the object";
  EXPECT_TRUE(aliveAtEnd);
}

TEST(VoThread, WithoutAThreadObjectStartFails) {
  auto* thread = new ThreadNoObj;
  // The failure is reported through GetLastError, not thrown, and Wait returns true since nothing
  // runs.
  thread->Start();
  EXPECT_EQ(thread->GetLastError().code, ErrUnexpected);
  EXPECT_FALSE(thread->IsRunning());
  EXPECT_TRUE(thread->Wait(-1));
  EXPECT_TRUE(VoCast<VoThread>(thread) == thread);
  // ThreadNoObj declares no class name of its own, so the base class's name is returned.
  EXPECT_STREQ(thread->ClassName(), "VoThread");
  thread->Release();
}
