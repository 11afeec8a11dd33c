#include "VowxApp.h"

#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/weakref.h>

#include <exception>
#include <memory>
#include <vector>

#include "VoDataBase.h"
#include "VoDebug.h"
#include "VoError.h"
#include "VoLanguage.h"
#include "VowxDisplayMonitors.h"
#include "VowxKeyboardKeeper.h"
#include "VowxMessageIds.h"
#include "VowxPopupMenu.h"
#include "VowxRadioBoxDialog.h"
#include "VowxUIHelpers.h"
#include "VowxWinBase.h"

namespace {

VowxApp* gInstance = nullptr;
int gBusyCursorCount = 0;
bool gRequestActive = false;

constexpr int kErrorChannel = 3;

// Sets the request flag for the length of a request and restores what it was, so that nested
// requests leave it as they found it.
class RequestScope {
public:
  RequestScope() : previous(gRequestActive) { gRequestActive = true; }
  ~RequestScope() { gRequestActive = previous; }
  RequestScope(const RequestScope&) = delete;
  RequestScope& operator=(const RequestScope&) = delete;

private:
  bool previous;
};

// Takes the stay-on-top style off the parent's top-level window while a request dialog is open,
// so the dialog is never hidden behind it, and puts it back afterwards.
class StayOnTopScope {
public:
  explicit StayOnTopScope(wxWindow* parent) {
    if (!parent) return;
    top = wxGetTopLevelParent(parent);
    if (!top) return;
    hadStayOnTop = top->HasFlag(wxSTAY_ON_TOP);
    top->SetWindowStyleFlag(top->GetWindowStyleFlag() & ~wxSTAY_ON_TOP);
    top->Refresh();
  }
  ~StayOnTopScope() {
    // The window may have gone while the dialog was open.
    if (!top || !hadStayOnTop) return;
    top->SetWindowStyleFlag(top->GetWindowStyleFlag() | wxSTAY_ON_TOP);
    top->Refresh();
  }
  StayOnTopScope(const StayOnTopScope&) = delete;
  StayOnTopScope& operator=(const StayOnTopScope&) = delete;

private:
  wxWeakRef<wxWindow> top;
  bool hadStayOnTop = false;
};

void LogException(const char* where) {
  try {
    throw;
  } catch (const VoError& e) {
    DebugPrint(kErrorChannel, "%s: error %d \"%s\" (%s, line %d) caught, continuing", where,
               e.code, e.GetMessage(), e.GetFile(), e.line);
  } catch (const std::exception& e) {
    DebugPrint(kErrorChannel, "%s: exception \"%s\" caught, continuing", where, e.what());
  }
}

VoString Translate(const VoString& key) {
  return VoLanguage::Instance()->GetString(key, key);
}

}  // namespace

wxBEGIN_EVENT_TABLE(VowxApp, wxApp)
  EVT_TIMER(wxID_ANY, VowxApp::OnTick)
wxEND_EVENT_TABLE()

VowxApp::VowxApp() : VoCommObject(VoCommId(), true) {
  if (!gInstance) gInstance = this;
  // The toolkit shows no log messages of its own while the program runs.
  wxLog::SetLogLevel(wxLOG_FatalError);
  // Sizer flag combinations that the toolkit asserts on keep their layout meaning.
  wxSizerFlags::DisableConsistencyChecks();
  // Monitors are those the toolkit's displays report.
  InstallDisplayMonitorSource();
  // Held modifier keys (the start-up language choice, the help prompt) are the keyboard's.
  SetKeyStateFunc(&VowxApp::IsToolkitKeyDown);
}

VowxApp::~VowxApp() {
  tickTimer.Stop();
  if (keyboardKeeper) wxEvtHandler::RemoveFilter(keyboardKeeper.get());
  if (dataBase) dataBase->Release();
  dataBase = nullptr;
  if (gInstance == this) gInstance = nullptr;
  Unregister(this);
}

bool VowxApp::IsToolkitKeyDown(VoModifierKey key) {
  // Without a display connection (before the toolkit is up) no key is down.
  if (!wxGetDisplayInfo().dpy) return false;
  switch (key) {
    case VoModifierKey::Shift:
      return wxGetKeyState(WXK_SHIFT);
    case VoModifierKey::Alt:
      return wxGetKeyState(WXK_ALT);
    case VoModifierKey::Control:
      return wxGetKeyState(WXK_CONTROL);
  }
  return false;
}

VowxApp* VowxApp::Instance() {
  if (!gInstance) gInstance = new VowxApp;
  return gInstance;
}

VoDataBase* VowxApp::GetDataBase() {
  if (!dataBase) dataBase = new VoDataBase;
  return dataBase;
}

bool VowxApp::IsRequestActive() { return gRequestActive; }
int VowxApp::GetBusyCursorCount() { return gBusyCursorCount; }

void VowxApp::InitLanguage() {
  VoLanguage::Instance()->SetTextEncoding(VoLanguage::EncodingUTF8);
}

bool VowxApp::OnInit() {
  keyboardKeeper = std::make_unique<VowxKeyboardKeeper>();
  wxEvtHandler::AddFilter(keyboardKeeper.get());
  tickTimer.SetOwner(this);
  tickTimer.Start(kTickMilliseconds, wxTIMER_CONTINUOUS);
  return true;
}

int VowxApp::FilterEvent(wxEvent& event) {
  if (event.GetEventType() == wxEVT_KEY_UP) {
    switch (static_cast<wxKeyEvent&>(event).GetKeyCode()) {
      case WXK_LEFT:
      case WXK_RIGHT:
      case WXK_UP:
      case WXK_DOWN:
      case WXK_NUMPAD_LEFT:
      case WXK_NUMPAD_RIGHT:
      case WXK_NUMPAD_UP:
      case WXK_NUMPAD_DOWN:
        if (auto* box = dynamic_cast<wxRadioBox*>(event.GetEventObject())) ChooseFocusedRadioButton(box);
        break;
      default: break;
    }
  }
  if (event.GetEventType() == wxEVT_CONTEXT_MENU && OpenListMenuByKeys(static_cast<wxContextMenuEvent&>(event)))
    return Event_Processed;
  // The arrows chose the button already: Space would send the same choice again.
  if (event.GetEventType() == wxEVT_KEY_DOWN && static_cast<wxKeyEvent&>(event).GetKeyCode() == WXK_SPACE)
    if (auto* box = dynamic_cast<wxRadioBox*>(event.GetEventObject()); box && IsFocusedRadioButtonChosen(box))
      return Event_Processed;
  return Event_Skip;
}

int VowxApp::OnExit() {
  tickTimer.Stop();
  if (keyboardKeeper) wxEvtHandler::RemoveFilter(keyboardKeeper.get());
  keyboardKeeper.reset();
  return wxApp::OnExit();
}

void VowxApp::ExitMainLoop() {
  // The menu's loop runs inside the main one: the main loop ends only once it has returned.
  CloseOpenPopupMenus();
  wxApp::ExitMainLoop();
}

void VowxApp::PostMessage(const VoCommMessage& message) { postQueue.Add(message); }

void VowxApp::OnTick(wxTimerEvent&) {
  // Modal dialogs and yields run their own event loops in which the timer keeps firing: those
  // ticks are dropped, so the library is never entered from inside them.
  if (IsGuardedYieldRunning() || gRequestActive) return;

  if (postQueue.IsEmpty()) {
    try {
      SendToApp(VoCommMessage(MsgIdleTick, VoCommId(), 0, VoString(), 0));
    } catch (...) {
      LogException("Tick");
    }
    return;
  }
  // The queue is emptied before the first send: what the library's call-backs post meanwhile
  // goes out with the next tick. A send that fails loses only its own message.
  VoArray<VoCommMessage> taken = postQueue;
  postQueue.RemoveAll();
  for (int32_t i = 0; i < taken.GetCount(); ++i) {
    try {
      SendToApp(taken.GetAt(i));
    } catch (...) {
      LogException("Tick");
    }
  }
}

void VowxApp::HandleMessage(const VoCommMessage& message) {
  if (IsRequestMessage(message.GetId())) {
    // A request with a target belongs to the window of that comm id, which forwards it.
    if (!message.GetTarget()) HandleRequest(message, nullptr);
    return;
  }
  switch (message.GetId()) {
    case MsgIdleTick:
      GuardedYield();
      break;
    case MsgClose:
      ExitMainLoop();
      break;
    case MsgTranslate:
      SendToApp(VoCommMessage(MsgTranslate, GetCommId(), 0, Translate(message.GetText()), 0));
      break;
    case MsgTextCommand:
      HandleTextCommand(message.GetText());
      break;
    default:
      break;
  }
}

void VowxApp::HandleTextCommand(const VoString& command) {
  if (command == "BeginBusyCursor") {
    if (++gBusyCursorCount == 1) wxBeginBusyCursor(wxHOURGLASS_CURSOR);
  } else if (command == "EndBusyCursor") {
    if (gBusyCursorCount > 0 && --gBusyCursorCount == 0) wxEndBusyCursor();
  } else if (command == "SendIdle") {
    // Runs on the next turn of the event loop, under the same conditions as a timer tick.
    QueueEvent(new wxTimerEvent(tickTimer));
  }
}

void VowxApp::SendReply(const VoCommMessage& request, int accepted, const VoString& text,
                        int64_t value) {
  // The library's token travels in the request's param as a signed 32-bit number.
  const VoCommId token = static_cast<VoCommId>(static_cast<intptr_t>(request.GetParam()));
  SendToApp(VoCommMessage(MsgReply, token, accepted, text, value));
}

void VowxApp::HandleRequest(const VoCommMessage& request, wxWindow* parent) {
  StayOnTopScope stayOnTop(parent);
  RequestScope requestScope;

  int kind = request.GetId();
  if (kind == MsgMessageOfKind) {
    kind = request.GetParam();
    if (kind != MsgInfo && kind != MsgAlert && kind != MsgError) return;
  }
  switch (kind) {
    case MsgInfo:
    case MsgAlert:
    case MsgError: {
      VoString text = request.GetText();
      const int param = request.GetParam();
      if (text.IsEmpty() && param >= 10000 && param <= 19998) text.SetInt(param);
      ShowMessage(parent, text, kind);
      break;
    }
    case MsgAskYesNo:
    case MsgAskOkCancel:
    case MsgAskYesNoDefaultNo: {
      const bool yes = ShowMessage(parent, request.GetText(), kind);
      SendReply(request, yes ? 1 : 0, VoString(), 0);
      break;
    }
    case MsgAskSaveFile:
    case MsgAskOpenFile:
    case MsgAskOpenFiles:
      RunFileRequest(request, parent);
      break;
    case MsgAskChoice:
      RunChoiceRequest(request, parent);
      break;
    default:
      break;
  }
}

wxWindow* VowxApp::OwnerOfRequest(wxWindow* parent) const {
  // A request of no window's belongs to the program's main window, and opens centred on it.
  return parent ? parent : GetTopWindow();
}

void VowxApp::RunFileRequest(const VoCommMessage& request, wxWindow* parent) {
  const int kind = request.GetId();
  // Gone as soon as it is answered: left to the next idle time, the toolkit's file chooser
  // would take its tenth of a second to tear down in the middle of some later message.
  const std::unique_ptr<wxFileDialog> dialog(
      kind == MsgAskOpenFiles
          ? CreateFileDialogWithStyle(parent, request.GetText(), wxFD_OPEN | wxFD_MULTIPLE)
          : CreateFileDialog(kind == MsgAskSaveFile, request.GetText(), parent));
  VoString text;
  int filter = 0;
  bool accepted = false;
  wxArrayString paths;
  if (RunFileDialog(*dialog, paths) == wxID_OK) {
    accepted = true;
    filter = dialog->GetFilterIndex();
    for (size_t i = 0; i < paths.size(); ++i) {
      if (i) text += ";";
      text += ToVoPath(paths[i]);
    }
  }
  if (accepted)
    SendReply(request, 1, text, filter);
  else
    SendReply(request, 0, VoString(), 0);
}

void VowxApp::RunChoiceRequest(const VoCommMessage& request, wxWindow* parent) {
  std::vector<VoString> fields;
  request.GetText().Split(fields, '\t', VowxRadioBoxDialog::kMaxFields);
  for (VoString& field : fields) field = Translate(field);

  VowxRadioBoxDialog dialog(OwnerOfRequest(parent), fields, VoString("test box"), request.GetValue(),
                            wxSize(300, -1), wxDefaultPosition);
  dialog.Centre(wxBOTH);
  const int result = dialog.ShowModal();
  // OK without any choice picked (the start index named none) is no answer.
  if (result == wxID_OK && dialog.GetSelection() >= 0)
    SendReply(request, 1, dialog.GetSelectionText(), dialog.GetSelection());
  else if (result == wxID_OK)
    SendReply(request, 0, VoString(), -1);
  else
    SendReply(request, 0, VoString(), 0);
}

bool VowxApp::ShowMessage(wxWindow* parent, const VoString& message, int kind,
                          const wxPoint& position, bool translate) {
  RequestScope requestScope;
  // Cut before the look-up, which would copy a huge text about for nothing.
  const VoString clipped = ClipLabelText(message);
  const VoString text = translate ? Translate(clipped) : clipped;
  long style = 0;
  const char* caption = nullptr;
  switch (kind) {
    case MsgInfo:
      style = wxOK | wxICON_INFORMATION;
      caption = "Information";
      break;
    case MsgAlert:
      style = wxOK | wxICON_EXCLAMATION;
      caption = "Alert";
      break;
    case MsgError:
      style = wxOK | wxICON_ERROR;
      caption = "Error";
      break;
    case MsgAskYesNo:
      style = wxYES_NO | wxYES_DEFAULT | wxICON_QUESTION;
      caption = "Question";
      break;
    case MsgAskYesNoDefaultNo:
      style = wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION;
      caption = "Question";
      break;
    case MsgAskOkCancel:
      style = wxOK | wxCANCEL | wxICON_QUESTION;
      caption = "Question";
      break;
    default:
      return false;
  }
  const bool question = kind == MsgAskYesNo || kind == MsgAskYesNoDefaultNo ||
                         kind == MsgAskOkCancel;
  if (!question && text.IsEmpty()) return false;
  const VoString title = Translate(VoString(caption));
  const int answer = !parent && position == wxPoint(-1, -1)
                         ? ShowMessageDialogOver(OwnerOfRequest(parent), text, title, style)
                         : ShowMessageDialog(parent, text, title, style, position);
  if (!question) return false;
  return kind == MsgAskOkCancel ? answer == wxID_OK : answer == wxID_YES;
}

void VowxApp::CallEventHandler(wxEvtHandler* handler, wxEventFunctor& functor,
                               wxEvent& event) const {
  try {
    wxApp::CallEventHandler(handler, functor, event);
  } catch (const VoError&) {
    LogException("Event handler");
  } catch (const std::exception&) {
    LogException("Event handler");
  }
}

bool VowxApp::OnExceptionInMainLoop() {
  try {
    throw;
  } catch (const VoError&) {
    LogException("Main loop");
    return true;
  } catch (const std::exception&) {
    LogException("Main loop");
    return true;
  }
}
