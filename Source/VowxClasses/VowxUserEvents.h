// Telling the user's control events from the program's own while a library message is handled.
//
// A message handler that sets a control makes the control raise its event at once, inside the
// handler: that change is the library's and never goes back to it. An event that a yield inside
// the handling hands out (the library lets the program repaint while it works) is the user's, made
// while the program was busy: it is kept and handled once the program is free, exactly once.
#pragma once

#include <wx/event.h>
#include <wx/window.h>

#include <cstdint>
#include <functional>
#include <memory>

// True while the program's own code runs inside the handling of a library message, outside any
// yield that handling started: a control event raised now is the library's change.
bool IsLibraryChange();
// True while a library message is handled, in a yield of that handling too.
bool IsProgramBusy();
// The broadcast depth at which the running guarded yield began (0 without one).
int32_t GetYieldBroadcastDepth();

// Whether gestures the user made while the program was busy wait for it to be free.
bool HasGesturesWaiting();

// Runs the action now when no library message is being handled, else once the program is free
// again; dropped when the owner is gone by then.
void RunWhenFree(wxWindow* owner, std::function<void()> action);

// Whether a handler may act now. While a library message is handled it may not: a change the
// handling made itself is dropped, and for the user's event `later` runs once the program is free.
bool ActNowOrWhenFree(wxWindow* owner, std::function<void()> later);

// The same for an event handler: the user's event goes to the handler again, as a copy, once the
// program is free.
template <class Object, class Event>
bool ActNowOrWhenFree(wxWindow* owner, Object* object, void (Object::*handler)(Event&), const Event& event) {
  if (!IsProgramBusy()) return true;
  if (IsLibraryChange()) return false;
  std::shared_ptr<Event> copy(static_cast<Event*>(event.Clone()));
  return ActNowOrWhenFree(owner, [object, handler, copy] { (object->*handler)(*copy); });
}
