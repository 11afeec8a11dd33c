// Where the X server gives the keyboard, and moving it between the program's own windows without
// asking the window manager.
#pragma once

class wxWindow;

// Whether the keyboard is with a window of another program (or with no window). Where the server
// cannot be asked (not X), true: every loss counts as one.
bool IsKeyboardElsewhere();

// Gives the keyboard to the top-level window while the program has it, as a program moves it
// between its own windows: the window comes above the others, but the window manager is asked
// for nothing. An activation request is carried out whenever the manager reads it, and by then the
// user may have minimised the window the panel belongs to, which the request would bring back.
// A window that is no longer on the screen then, one the screen does not show on top at its
// centre (read from the X server's stacking), or a keyboard gone elsewhere, leaves it where it is;
// a window not yet mapped again (a transient the window manager restores after the window it
// belongs to) takes it once it is, where the keyboard has not moved meanwhile.
// Where the server cannot be asked (not X), the window is raised as the toolkit does.
void GiveKeyboardWithinProgram(wxWindow* window);

// Whether the window manager holds the top-level window minimised (its ICCCM state, which matchbox
// sets while it leaves the window itself mapped, so that the toolkit hears of no minimising). False
// where the server cannot be asked (not X).
bool IsMinimisedByManager(wxWindow* window);

// Calls `changed` (with `data`) whenever the window manager changes a property of the top-level
// window (its state among them: minimised or not); returns what ForgetPropertyChanges takes, 0 where
// there is no such toolkit.
unsigned long WatchPropertyChanges(wxWindow* window, void (*changed)(void*), void* data);
void ForgetPropertyChanges(wxWindow* window, unsigned long watch);

// Once at start-up: whatever the window manager does, a window the program opens over another has
// the keyboard when the screen shows it on top, and a modal window of the program stays over the
// program's other windows.
void KeepKeyboardWithWhatIsShown();
