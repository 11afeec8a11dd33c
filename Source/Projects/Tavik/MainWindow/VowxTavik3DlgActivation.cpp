// The main window's activation: when it counts as the user coming back from another program.
#include <vector>

#include <wx/toplevel.h>
#include <wx/utils.h>

#include "VowxControlAccess.h"
#include "VowxKeyboardFocus.h"
#include "VowxTavik3Dlg.h"
#include "VowxTavik3SlidePanel.h"
#include "VowxUserEvents.h"

namespace {

// Sees every window of the program lose the keyboard (a dialog of the program may be left for
// another program too), and the user's clicks.
class VowxActivationWatch : public wxEventFilter {
public:
  VowxActivationWatch(std::function<void(wxWindow*)> onDeactivate, std::function<void(wxWindow*)> onUserInput)
      : onDeactivate(std::move(onDeactivate)), onUserInput(std::move(onUserInput)) {}

  int FilterEvent(wxEvent& event) override {
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_ACTIVATE && !static_cast<wxActivateEvent&>(event).GetActive())
      onDeactivate(wxDynamicCast(event.GetEventObject(), wxWindow));
    else if (type == wxEVT_LEFT_DOWN || type == wxEVT_RIGHT_DOWN || type == wxEVT_MIDDLE_DOWN)
      onUserInput(wxDynamicCast(event.GetEventObject(), wxWindow));
    return Event_Skip;
  }

private:
  std::function<void(wxWindow*)> onDeactivate;
  std::function<void(wxWindow*)> onUserInput;
};

// The entries of every list in the window (its own dialogs and pop-ups left out), list by list.
std::vector<std::vector<VoString>> ListEntries(wxWindow* top) {
  std::vector<std::vector<VoString>> lists;
  std::vector<wxWindow*> windows{top};
  while (!windows.empty()) {
    wxWindow* window = windows.back();
    windows.pop_back();
    const VowxControlAccess access(window);
    switch (access.GetKind()) {
    case VowxControlAccess::KindChoice:
    case VowxControlAccess::KindComboBox:
    case VowxControlAccess::KindListBox:
    case VowxControlAccess::KindListCtrl:
    case VowxControlAccess::KindFilteredComboBox:
    case VowxControlAccess::KindOwnComboBox: {
      std::vector<VoString>& entries = lists.emplace_back();
      for (int32_t i = 0; i < access.GetCount(); ++i) entries.push_back(access.GetItemString(i));
      break;
    }
    default: break;
    }
    for (wxWindow* child : window->GetChildren())
      if (!child->IsTopLevel()) windows.push_back(child);
  }
  return lists;
}

}  // namespace

void VowxTavik3Dlg::RefreshListsKeepingNote() {
  // The library answers inside the call. A line of what it found that comes with the same
  // entries tells the user nothing new and would cover the note they were reading (a save's
  // result, say). A page switch empties the row, so there its line stays.
  const VoString note = lastStatusText;
  const int kind = lastStatusKind;
  const int picture = lastStatusPicture;
  const auto before = ListEntries(this);
  RefreshCurrentTaskLists();
  if ((lastStatusText != note || lastStatusKind != kind) && ListEntries(this) == before)
    ShowInfoText(note, kind, true, picture);
}

void VowxTavik3Dlg::WatchActivations() {
  // A click in the window (not in the slider) takes the keyboard out of the task slider.
  activationWatch = std::make_unique<VowxActivationWatch>([this](wxWindow* window) { NoteDeactivation(window); },
                                                          [this](wxWindow* window) {
                                                            if (slidePanel && window && wxGetTopLevelParent(window) == this)
                                                              slidePanel->ReleaseKeyboard();
                                                          });
  wxEvtHandler::AddFilter(activationWatch.get());
}

void VowxTavik3Dlg::StopWatchingActivations() {
  if (!activationWatch) return;
  wxEvtHandler::RemoveFilter(activationWatch.get());
  activationWatch.reset();
}

void VowxTavik3Dlg::NoteDeactivation(wxWindow* window) {
  // A window that is closing gives the keyboard back to whatever the server picks: that is the
  // program going on, not the user leaving it.
  if (awayFromProgram || !window || !window->IsShown() || window->IsBeingDeleted()) return;
  awayFromProgram = IsKeyboardElsewhere();
}

void VowxTavik3Dlg::OnActivate(wxActivateEvent& event) {
  event.Skip();
  if (event.GetActive()) {
    // Before the toolkit hands the window's focus the keyboard: a control of a page built while
    // the window was inactive may hold that focus unrealised.
    if (!KeepsRealizedFocus()) FocusPage();
    const bool fromOutside = awayFromProgram;
    awayFromProgram = false;
    // Coming back while the library works (its yield hands out the activation), the lists are
    // asked for once it is done.
    if (fromOutside && (!slidePanel || !slidePanel->IsActive())) RunWhenFree(this, [this] { RefreshListsKeepingNote(); });
    if (slidePanel && GetCurrentPage() != TavikPage::Home && slidePanel->IsShownOnScreen()) slidePanel->Slide(false);
    // On the home page the keyboard belongs in the task slider (unless the user left it with
    // Escape or a click here): the window coming to the front gives it back, after the slider
    // opened before the window was, or when the user comes back from another program. Not while
    // a button is down: that is the user's click into the window.
    if (slidePanel && GetCurrentPage() == TavikPage::Home && !wxGetMouseState().ButtonIsDown(wxMOUSE_BTN_ANY))
      slidePanel->TakePendingKeyboard();
  } else if (slidePanel && !IsShownOnScreen()) {
    slidePanel->Slide(false);
  }
}
