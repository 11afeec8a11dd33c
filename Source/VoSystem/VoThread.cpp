/*
 * Runs a subclass's work on a std::thread and keeps its outcome as a stored error instead of
 * letting an exception escape. Start sets the flags and lets the thread object create the system
 * thread, which calls ThreadMain; that calls Run, stores what it threw and tells the observer.
 * Kill and ThreadMain settle under errorMutex which of them ends the run, and that one sets the
 * last error. The flag running stands for the logical run and the signal done for the system
 * thread, so after Kill the two can differ for a while.
 */
#include "VoThread.h"

#include <new>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "VoDebug.h"

namespace {

class VoStdThreadObj : public VoThreadObj {
public:
  ~VoStdThreadObj() override {
    // Destroying a joinable std::thread terminates the process, so both branches below leave it
    // unjoinable. A thread cannot join itself.
    if (!thread.joinable()) return;
    // The last reference may be dropped by the worker itself as it ends.
    if (thread.get_id() == std::this_thread::get_id())
      thread.detach();
    else
      thread.join();
  }

  void Create(VoThread* owner) override {
    if (thread.joinable()) {
      if (!done.IsSet()) VO_THROW_MSG(ErrUnexpected, "thread still running");
      // The ended run's std::thread stays joinable until joined, and assigning a new one over it
      // would terminate the process.
      thread.join();
    }
    done.Reset();
    // The worker holds a reference, so the object outlives its run whatever the owner does.
    owner->AddRef();
    try {
      thread = std::thread([this, owner] {
        owner->ThreadMain();
        // Set before the reference goes: Release may delete the owner and this object with it, so
        // nothing may touch either afterwards.
        done.Set();
        owner->Release();
      });
    } catch (const std::system_error& e) {
      // No worker came to life to give this reference back.
      owner->Release();
      VO_THROW_MSG(ErrSystem, e.what());
    }
  }

  bool Wait(int milliseconds) override { return WaitWithTiming(done, milliseconds); }
  bool IsAlive() const override { return thread.joinable() && !done.IsSet(); }

private:
  std::thread thread;
  VoWaitHandle done;
};

}  // namespace

VoThread::VoThread() : threadObj(std::make_unique<VoStdThreadObj>()) {}

VoThread::VoThread(std::unique_ptr<VoThreadObj> obj) : threadObj(std::move(obj)) {}

VoThread::~VoThread() = default;

VoError VoThread::GetLastError() const {
  std::lock_guard<std::mutex> lock(errorMutex);
  return lastError;
}

void VoThread::SetLastError(const VoError& error) {
  std::lock_guard<std::mutex> lock(errorMutex);
  lastError = error;
}

void VoThread::Start() {
  if (!threadObj) {
    SetLastError(VoError(ErrUnexpected, nullptr, __FILE__, __LINE__));
    return;
  }
  if (running || threadObj->IsAlive()) {
    SetLastError(VoError(ErrUnexpected, "thread still running", __FILE__, __LINE__));
    return;
  }
  SetLastError(VoError());
  // The flags are set before Create because the worker may run, or even finish, before Create
  // returns; setting running later would mark a finished thread as running.
  stopRequested = false;
  killed = false;
  running = true;
  try {
    threadObj->Create(this);
  } catch (const VoError& e) {
    running = false;
    SetLastError(e);
  } catch (...) {
    running = false;
    SetLastError(VoError(ErrUnexpected, nullptr, __FILE__, __LINE__));
  }
}

void VoThread::ThreadMain() {
  {
    std::lock_guard<std::mutex> lock(errorMutex);
    if (killed) return;  // killed before it began
    running = true;
  }
  VoError failure;
  try {
    Run();
  } catch (const VoError& e) {
    failure = e;
  } catch (const std::bad_alloc& e) {
    failure = VoError(ErrOutOfMemory, e.what(), __FILE__, __LINE__);
  } catch (const std::exception& e) {
    failure = VoError(ErrUnexpected, e.what(), __FILE__, __LINE__);
  } catch (...) {
    failure = VoError(ErrUnexpected, nullptr, __FILE__, __LINE__);
  }
  {
    std::lock_guard<std::mutex> lock(errorMutex);
    // A killed thread keeps its cancel and tells nobody.
    if (killed) return;
    lastError = failure;
    running = false;
  }
  // Called with errorMutex free, so the observer can call GetLastError, which locks the same
  // mutex.
  if (VoThreadObserver* o = observer.load()) o->OnThreadFinished(this);
}

bool VoThread::Wait(int milliseconds) {
  // After Kill this answers true at once, even while the worker is still inside Run.
  if (!threadObj || !running) return true;
  bool ended = threadObj->Wait(milliseconds);
  if (milliseconds < 0 && running) VO_THROW(ErrThreadWait);
  return ended;
}

void VoThread::Kill() {
  {
    std::lock_guard<std::mutex> lock(errorMutex);
    // A run that has already ended keeps its own result.
    if (!running) return;
    running = false;
    killed = true;
    stopRequested = true;
    lastError = VoError(VoCancel, nullptr, __FILE__, __LINE__, VoErrorNoLog);
  }
  DebugPrint(21, "VoThread::Kill: VoCancel");
}

void VoThread::Stop() {
  DebugPrint(21, "VoThread::Stop");
  stopRequested = true;
}

void VoThread::SetObserver(VoThreadObserver* o) { observer = o; }
