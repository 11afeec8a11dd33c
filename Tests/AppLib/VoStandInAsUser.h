// Runs part of a test as an unprivileged user: in a child process that, started as root, takes
// the uid and gid given for good (no supplementary groups), so that file permissions bind it as
// they bind a user. Not root, the child stays the test's own user.
#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <string>

// The uid a root test gives its "user" rows: nobody's.
constexpr uid_t kStandInUserId = 65534;

struct VoStandInChildResult {
  bool ended = false;  // exited 0
  std::string text;    // what the work returned
};

// Runs `work` in the child, as `uid` where this process is root; its text comes back through a
// pipe. A child that cannot take the uid, or whose work throws, does not end well.
inline VoStandInChildResult VoRunAsUser(uid_t uid, const std::function<std::string()>& work) {
  int ends[2];
  if (pipe(ends) != 0) return {};
  const pid_t child = fork();
  if (child < 0) {
    close(ends[0]);
    close(ends[1]);
    return {};
  }
  if (child == 0) {
    close(ends[0]);
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(uid) != 0 || setuid(uid) != 0)) _exit(2);
    std::string text;
    try {
      text = work();
    } catch (...) {
      _exit(3);
    }
    for (size_t done = 0; done < text.size();) {
      const ssize_t wrote = write(ends[1], text.data() + done, text.size() - done);
      if (wrote <= 0) _exit(4);
      done += static_cast<size_t>(wrote);
    }
    _exit(0);
  }
  close(ends[1]);
  VoStandInChildResult result;
  char buffer[4096];
  for (ssize_t got; (got = read(ends[0], buffer, sizeof buffer)) != 0;) {
    if (got > 0) result.text.append(buffer, static_cast<size_t>(got));
    else if (errno != EINTR) break;
  }
  close(ends[0]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  result.ended = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return result;
}
