// A named pipe for the readers' hostile-file tests, and a read of it that cannot hang the test:
// a reader that waits on the pipe fails the test and is then let go.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <string>

inline std::filesystem::path StandInPipe(const std::filesystem::path& path) {
  EXPECT_EQ(mkfifo(path.c_str(), 0600), 0);
  return path;
}

// Runs read on a thread of its own. A read that has not come back within a bound no machine
// needs waits on the pipe: the test fails, and the pipe's other end is opened so that the read
// returns and the test ends.
template <class Read>
auto ReadWithinBound(const std::filesystem::path& pipe, Read read) {
  auto result = std::async(std::launch::async, read);
  if (result.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
    ADD_FAILURE() << "the read waits on the named pipe " << pipe;
    const int writer = open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (writer >= 0) close(writer);
  }
  return result.get();
}
