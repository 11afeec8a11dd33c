// The main window under test: the real window in either edition, with the fake library answering
// the task-context requests and a record of what reached the task handlers.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "VoDataBase.h"
#include "VoFakeLibrary.h"
#include "VoGuiTest.h"
#include "VoLanguage.h"
#include "VoTavikMessageIds.h"
#include "VowxApp.h"
#include "VowxBook.h"
#include "VowxColorSelectControl.h"
#include "VowxControlAccess.h"
#include "VowxCustomBlackPointControl.h"
#include "VowxCustomBlackPointInput.h"
#include "VowxSelectColorButton.h"
#include "VowxTavik3Dlg.h"

// Records every message the window hands to a task handler.
class VoRecordingMainWindow : public VowxTavik3Dlg {
public:
  struct Handled {
    std::string task;
    int id;
    VoCommId target;
  };

  explicit VoRecordingMainWindow(VoCommId commId = 0) : VowxTavik3Dlg(nullptr, commId, "Tavik", true) {}

  void HandleDeviceLinkMessage(const VoCommMessage& m) override { Record("DL", m); }
  void HandleEditLinkMessage(const VoCommMessage& m) override { Record("EL", m); }
  void HandlePrinterMessage(const VoCommMessage& m) override { Record("ICC", m); }
  void HandleInkSavingMessage(const VoCommMessage& m) override { Record("SI", m); }
  void HandleLinearizationMessage(const VoCommMessage& m) override { Record("LIN", m); }

  // The tasks that got a message of that id, in order, as "DL ICC".
  std::string TasksGot(int id) const {
    std::string tasks;
    for (const Handled& h : handled)
      if (h.id == id) tasks += (tasks.empty() ? "" : " ") + h.task;
    return tasks;
  }

  std::vector<Handled> handled;

private:
  void Record(const char* task, const VoCommMessage& m) { handled.push_back({task, m.GetId(), m.GetTarget()}); }
};

// The window with its own device-link and printer handlers, for what the two share.
class VoLinkAndPrinterWindow : public VoRecordingMainWindow {
public:
  void HandleDeviceLinkMessage(const VoCommMessage& m) override { VowxTavik3Dlg::HandleDeviceLinkMessage(m); }
  void HandlePrinterMessage(const VoCommMessage& m) override { VowxTavik3Dlg::HandlePrinterMessage(m); }
};

// The whole text of the information row (the label may show it shortened; its tool tip holds it all).
inline std::string InfoText(wxWindow* window) {
  wxWindow* label = window->FindWindow(10231);
  if (!label) return "<no information row>";
  return VoUtf8(label->GetToolTipText().empty() ? label->GetLabel() : label->GetToolTipText());
}

// The handles the fake library gives the task contexts: positive, outside the comm-id range.
inline const std::map<int, VoCommId>& VoContextHandles() {
  static const std::map<int, VoCommId> handles = {
      {MsgDeviceLinkTask, 200001}, {MsgEditLinkTask, 200002},  {MsgPrinterTask, 200003},
      {MsgInkSavingTask, 200004},  {MsgLinearisationTask, 200005}, {MsgColorMatchTask, 200006},
      {MsgProfileMgrTask, 200007}, {MsgUpdaterTask, 200008},   {MsgOptimiserTask, 200009},
  };
  return handles;
}

inline VoCommId VoHandleOf(int contextId) { return VoContextHandles().at(contextId); }

// Patch data as the library sends it: two patches, red and blue, as six floats each, in hex.
inline VoString VoTwoPatches() {
  const float records[] = {255, 0, 0, 0.5f, 0.5f, 0.5f, 0, 0, 255, 0.2f, 0.2f, 0.2f};
  VoString hex;
  hex.AssignHex(records, static_cast<int>(sizeof records));
  return hex;
}

class VoMainWindowTest : public ::testing::Test {
protected:
  void SetUp() override {
    // No automatic update check and no download from a test.
    library.preferences["UpdateCheck/UpdateIntervalEnabled"] = "0";
    library.onCall = [this](const VoFakeCall& call) {
      const auto found = VoContextHandles().find(call.id);
      if (answerContexts && call.target == 0 && found != VoContextHandles().end())
        library.Send(call.id, 0, found->second);
    };
  }
  void TearDown() override {
    VoDestroyTopLevelWindows();
    VowxApp::Instance()->GetDataBase()->SetBool("RavensholtOEM", false);
    // Look-ups record missing keys with their defaults: each test starts without them.
    VoLanguage::DeleteInstance();
  }

  // The application gives its main window comm id 0; a test that must tell the window's own id
  // from no target names another.
  VoRecordingMainWindow* Open(bool oem = false, VoCommId commId = 0) {
    VowxApp::Instance()->GetDataBase()->SetBool("RavensholtOEM", oem);
    window = new VoRecordingMainWindow(commId);
    return window;
  }

  // A window of that class on the task's first page (which asks for the context), then on
  // `page`; what it sent so far is forgotten.
  template <class Window>
  void OpenTaskPage(int firstPage, int page, bool oem = false, int flags = 0) {
    VowxApp::Instance()->GetDataBase()->SetBool("RavensholtOEM", oem);
    window = new Window();
    window->ShowPage(firstPage, flags);
    if (page != firstPage) window->ShowPage(page, flags);
    library.Clear();
  }

  // Shows the window on the screen, as the application does.
  void ShowOnScreen() {
    window->Show();
    VoPumpEvents();
  }

  int Page() const { return window->GetCurrentPage(); }
  VowxControlAccess Control(int id) const { return VowxControlAccess(window, id); }
  // Clicks a button of the window (its command event as the toolkit sends it).
  void Click(int id) {
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(window->FindWindow(id));
    window->GetEventHandler()->ProcessEvent(event);
  }
  // The text a control shows (a list's: its selected item).
  std::string Text(int id) const { return Control(id).GetString().GetCString(); }
  // A list's items, as "first|second".
  std::string Items(int id) const {
    std::string items;
    for (int i = 0; i < Control(id).GetCount(); ++i)
      items += (i ? "|" : "") + std::string(Control(id).GetItemString(i).GetCString());
    return items;
  }
  // A control's command event as the toolkit sends it, with a list's selection.
  void Command(int id, wxEventType type) {
    wxCommandEvent event(type, id);
    wxWindow* control = window->FindWindow(id);
    event.SetEventObject(control);
    // A filtered box names the entry of its whole list.
    if (dynamic_cast<wxItemContainerImmutable*>(control)) event.SetInt(Control(id).GetInt());
    window->GetEventHandler()->ProcessEvent(event);
  }
  // What the window sent to a task context since the last Clear, as "id param value text"; the
  // page-shown notice (12151) is left out.
  std::vector<std::string> SentTo(VoCommId target) const {
    std::vector<std::string> sent;
    for (const VoFakeCall& call : library.calls) {
      if (call.target != target || call.id == MsgTaskPageShown) continue;
      sent.push_back(std::to_string(call.id) + " " + std::to_string(call.param) + " " + std::to_string(call.value) +
                     " " + call.text);
    }
    return sent;
  }
  // An output channel (option 10) reaches both ink widgets of a task; an index beyond 32 bits or
  // below 0 changes neither.
  void ExpectOutputChannelReachesInkWidgets(VoCommId task, int blackPointId, int inksId) {
    auto* blackPoint = dynamic_cast<VowxCustomBlackPointControl*>(window->FindWindow(blackPointId));
    auto* inks = dynamic_cast<VowxColorSelectControl*>(window->FindWindow(inksId));
    ASSERT_TRUE(blackPoint && inks);
    library.Send(MsgOutputOption, task, 10, "0 255 255\tCyan", 1);
    library.Send(MsgOutputOption, task, 10, "255 0 0\tRed", (1LL << 32) + 1);
    library.Send(MsgOutputOption, task, 10, "255 0 0\tRed", -1);
    for (VowxSelectColorButton* swatch : {blackPoint->GetInput(1)->GetSwatch(), inks->GetButton(1)}) {
      ASSERT_TRUE(swatch);
      EXPECT_EQ(swatch->GetChannelName(), "Cyan");
      EXPECT_EQ(swatch->GetChannelColour(), wxColour(0, 255, 255));
    }
  }
  // The context requests (no target) the window sent since the last Clear.
  std::vector<int> ContextRequests() const {
    std::vector<int> ids;
    for (const VoFakeCall& call : library.calls)
      if (call.target == 0 && VoContextHandles().count(call.id)) ids.push_back(call.id);
    return ids;
  }

  VoFakeLibrary library;
  bool answerContexts = true;
  VoRecordingMainWindow* window = nullptr;
};
