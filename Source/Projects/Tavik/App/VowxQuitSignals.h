// VowxQuitSignals: SIGTERM and SIGHUP (a logout, `kill`) end the program as the user's quit does,
// so that what is saved only at exit (the window's place, the view ticks, the columns) is kept.
// The handler only notes the signal and writes a byte into a pipe; the event loop that runs, a
// modal dialog's too, reads it and calls the program back there. The modal dialogs open then can
// be ended as by their Cancel: a dialog never holds a quit up.
//
// What it never touches: SIGINT and every other signal keep their dispositions; a signal the
// program was started with ignored (nohup) stays ignored; the signal mask is left as it is. The
// handlers stay until Uninstall, so that a second signal while quitting ends nothing half-way.
#pragma once

#include <functional>

class VowxQuitSignals {
public:
  // Takes SIGTERM and SIGHUP; onSignal runs once for each batch of them, from the event loop.
  // False where the pipe or the loop's watch cannot be had (the signals then keep their
  // dispositions).
  static bool Install(std::function<void()> onSignal);
  // The dispositions the signals had before Install, the pipe closed.
  static void Uninstall();

  // Ends the modal dialogs open now (the toolkit's message boxes too) as their Cancel does; true
  // when there was one, whose loop must unwind before the program goes on.
  static bool EndModalDialogs();
};
