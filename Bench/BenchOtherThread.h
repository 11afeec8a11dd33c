// A second thread alive while a GUI benchmark runs, as the program always has one: the toolkit
// and the allocator behave differently in a process of one thread.
#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

class BenchOtherThread {
public:
  BenchOtherThread()
      : thread([this] {
          std::unique_lock<std::mutex> lock(mutex);
          stop.wait(lock, [this] { return stopping; });
        }) {}
  ~BenchOtherThread() {
    {
      std::lock_guard<std::mutex> lock(mutex);
      stopping = true;
    }
    stop.notify_all();
    thread.join();
  }
  BenchOtherThread(const BenchOtherThread&) = delete;
  BenchOtherThread& operator=(const BenchOtherThread&) = delete;

private:
  std::mutex mutex;
  std::condition_variable stop;
  bool stopping = false;
  std::thread thread;
};
