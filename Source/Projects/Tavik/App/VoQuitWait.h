// VoQuitWait: how long a quit asked for from outside (SIGTERM, SIGHUP) waits for what the user
// did just before to be carried out: gestures made while the program was busy, events queued for
// the toolkit's idle time. Events that never stop coming (the window manager and the program
// passing the keyboard back and forth) keep that idle time from ever coming, and a logout kills a
// program that has not ended after a while, its settings unsaved. So the wait has a limit, counted
// from the first request: neither such events nor further signals put the end off beyond it.
#pragma once

#include <chrono>
#include <optional>

class VoQuitWait {
public:
  using Clock = std::chrono::steady_clock;
  // Twenty ticks, where a user's last gestures take one or two; well inside what the end of a
  // session allows before it kills (systemd's default is 90 s).
  static constexpr Clock::duration kLimit = std::chrono::seconds(5);

  // A quit asked for at that time; a request after the first changes nothing.
  void Ask(Clock::time_point now);
  bool IsAsked() const { return askedAt.has_value(); }
  // Whether the quit goes on waiting while something waits to be carried out: only within the
  // limit, and never before it was asked for.
  bool Waits(bool somethingWaits, Clock::time_point now) const;

private:
  std::optional<Clock::time_point> askedAt;
};
