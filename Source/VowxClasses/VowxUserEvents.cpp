#include "VowxUserEvents.h"

#include <wx/app.h>
#include <wx/weakref.h>

#include <exception>
#include <utility>
#include <vector>

#include "VoCommObject.h"
#include "VoDebug.h"
#include "VoError.h"

namespace {

struct Deferred {
  wxWeakRef<wxWindow> owner;
  std::function<void()> action;
};

std::vector<Deferred>& Waiting() {
  static std::vector<Deferred>* waiting = new std::vector<Deferred>;
  return *waiting;
}

bool gIdleBound = false;

// A window closed waits for the toolkit to delete it at its idle time: it takes no more gestures.
bool IsGone(wxWindow* window) {
  if (!window || window->IsBeingDeleted()) return true;
  wxWindow* top = wxGetTopLevelParent(window);
  return top && wxTheApp && wxTheApp->IsScheduledForDestruction(top);
}

void RunWaiting(wxIdleEvent& event) {
  event.Skip();
  if (IsProgramBusy() || Waiting().empty()) return;
  // Taken first: an action may handle a message whose handling defers more.
  std::vector<Deferred> taken;
  taken.swap(Waiting());
  for (Deferred& deferred : taken) {
    if (IsGone(deferred.owner)) continue;
    // One failing gesture loses only itself.
    try {
      deferred.action();
    } catch (const VoError& error) {
      DebugPrint(0, "A gesture made while busy failed: %s\n", error.GetMessage());
    } catch (const std::exception& error) {
      DebugPrint(0, "A gesture made while busy failed: %s\n", error.what());
    }
  }
}

}  // namespace

bool IsLibraryChange() { return VoCommObject::GetBroadcastDepth() > GetYieldBroadcastDepth(); }

bool IsProgramBusy() { return VoCommObject::GetBroadcastDepth() > 0; }

bool HasGesturesWaiting() { return !Waiting().empty(); }

void RunWhenFree(wxWindow* owner, std::function<void()> action) {
  if (!owner || !action) return;
  if (!IsProgramBusy()) {
    action();
    return;
  }
  Waiting().push_back({owner, std::move(action)});
  // The application's idle time comes once the message's handling is over.
  if (wxTheApp && !gIdleBound) {
    wxTheApp->Bind(wxEVT_IDLE, &RunWaiting);
    gIdleBound = true;
  }
  wxWakeUpIdle();
}

bool ActNowOrWhenFree(wxWindow* owner, std::function<void()> later) {
  if (!IsProgramBusy()) return true;
  if (!IsLibraryChange()) RunWhenFree(owner, std::move(later));
  return false;
}
