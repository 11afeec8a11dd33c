// VoThread: a reference-counted worker thread. A subclass implements Run, which polls
// IsStopRequested; what Run throws is captured into the thread's last error. A thread is never
// killed: Kill asks it to stop and records the cancel.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>

#include "VoError.h"
#include "VoObject.h"
#include "VoThreads.h"

class VoThread;

// Told on the worker thread when a thread has finished (not after Kill).
class VoThreadObserver {
public:
  virtual ~VoThreadObserver() = default;
  virtual void OnThreadFinished(VoThread* thread) = 0;
};

// The system thread behind a VoThread.
class VoThreadObj {
public:
  virtual ~VoThreadObj() = default;
  // Starts the system thread, which runs the thread's ThreadMain. A thread whose previous run
  // has not ended cannot be started again (ErrUnexpected).
  virtual void Create(VoThread* thread) = 0;
  // False on time-out; negative milliseconds wait without limit.
  virtual bool Wait(int milliseconds) = 0;
  // True while a system thread it created has not ended.
  virtual bool IsAlive() const = 0;
};

class VoThread : public VoObject {
public:
  VO_DECLARE_CLASS(VoThread, VoObject)

  // Create threads with new and let references end them: the running thread holds one of its
  // own, so releasing the last outside reference never pulls the object from under Run.
  VoThread();
  ~VoThread() override;

  // Starts the thread; never throws: failures go to the last error. A thread that is running,
  // or was killed and has not ended yet, is not started again (ErrUnexpected).
  virtual void Start();
  // Waits for the end of the thread; ErrThreadWait when a wait without limit returns while the
  // thread still counts as running. Answers whether it has ended.
  virtual bool Wait(int milliseconds);
  // Asks the thread to stop and records the cancel (code VoCancel) when it was running. The
  // thread is not told to its observer.
  virtual void Kill();
  // Asks Run to end.
  virtual void Stop();
  virtual void SetObserver(VoThreadObserver* observer);
  // The body on the worker thread: Run with its failures captured.
  virtual void ThreadMain();
  // The work. Polls IsStopRequested.
  virtual void Run() = 0;

  bool IsRunning() const { return running.load(); }
  bool IsStopRequested() const { return stopRequested.load(); }
  VoError GetLastError() const;

protected:
  // A thread without a system thread object; Start then fails with ErrUnexpected.
  explicit VoThread(std::unique_ptr<VoThreadObj> threadObj);
  void SetLastError(const VoError& error);

private:
  std::atomic<bool> running{false};
  std::atomic<bool> stopRequested{false};
  std::atomic<bool> killed{false};
  std::atomic<VoThreadObserver*> observer{nullptr};
  mutable std::mutex errorMutex;
  VoError lastError;
  std::unique_ptr<VoThreadObj> threadObj;
};
