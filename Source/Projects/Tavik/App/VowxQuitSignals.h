// VowxQuitSignals: SIGTERM and SIGHUP (a logout, `kill`) end the program as the user's quit does,
// so that what is saved only at exit (the window's place, the view ticks, the columns) is kept.
// The handler only notes the signal and writes a byte into a pipe; the event loop that runs, a
// modal dialog's too, reads it and calls the program back there. The modal dialogs open then,
// the toolkit's choosers and message boxes included, can be ended as by their Cancel, innermost
// first: a dialog never holds a quit up, and none is destroyed inside its own loop.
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

  // Ends the innermost modal dialog open now as its Cancel does, once; true while any dialog's
  // ShowModal has not returned. Called again at a later pass of the loop, it ends the next one
  // once the code that opened the last has gone on. The dialogs are seen from Install on, by a
  // modal dialog hook: one registered later is asked first, and what it answers unshown never
  // counts; one registered earlier that answered a dialog would leave it open here for good.
  static bool EndModalDialogs();
};
