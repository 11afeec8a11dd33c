// VowxApp: the application base. A wx application that is also a message object: it runs the
// 250 ms tick that sends the post queue (or the idle message) to the library, handles the
// framework messages addressed to nobody, and runs the library's modal requests.
#pragma once

#include <wx/wx.h>

#include <memory>

#include "VoArray.h"
#include "VoCommObject.h"
#include "VoString.h"
#include "VoSystem.h"

class VoDataBase;
class VowxKeyboardKeeper;

class VowxApp : public wxApp, public VoCommObject {
public:
  VO_DECLARE_CLASS(VowxApp, VoCommObject)

  static constexpr int kTickMilliseconds = 250;

  VowxApp();
  ~VowxApp() override;

  // The application object; without one a plain VowxApp is built. Never null.
  static VowxApp* Instance();

  // Start-up facts (such as the edition); created on first use, owned by the application.
  VoDataBase* GetDataBase();

  // The keyboard's modifier state; the application installs it as the key-state source of
  // IsKeyDown when it is built (tests may put their own in its place and restore this one).
  static bool IsToolkitKeyDown(VoModifierKey key);

  virtual void OnTick(wxTimerEvent& event);
  virtual void InitLanguage();
  // Runs a library request (message box, question, file or choice dialog) with the window as
  // parent (or none) and sends its reply 1006 before it returns.
  virtual void HandleRequest(const VoCommMessage& request, wxWindow* parent);
  // Queues a message for the next tick; nothing is sent at once.
  virtual void PostMessage(const VoCommMessage& message);

  // InitLanguage under the name the start-up code uses.
  void SetLanguageEncoding() { InitLanguage(); }

  // Message box of kind 1000-1002 (information, alert, error) or question 1003, 1004, 1022;
  // true when a question was answered Yes or OK. (-1, -1) leaves the placement to the toolkit,
  // save that a box of no window's opens centred on the main window.
  bool ShowMessage(wxWindow* parent, const VoString& text, int kind,
                   const wxPoint& position = wxPoint(-1, -1), bool translate = true);

  bool OnInit() override;
  int OnExit() override;
  // Whatever ends the program (the library, the last window gone) ends it with a pop-up menu open.
  void ExitMainLoop() override;
  // Arrow keys in a radio box choose, as they do in the toolkit's own radio buttons; the
  // keyboard's context menu in a list opens the list's menu at its current row.
  int FilterEvent(wxEvent& event) override;
  void HandleMessage(const VoCommMessage& message) override;

  // An exception a handler lets escape is logged and the program goes on.
  void CallEventHandler(wxEvtHandler* handler, wxEventFunctor& functor,
                        wxEvent& event) const override;
  bool OnExceptionInMainLoop() override;


  // State the tick reads, for diagnosis and tests.
  static bool IsRequestActive();
  static int GetBusyCursorCount();
  int GetPostQueueCount() const { return postQueue.GetCount(); }
  wxTimer& GetTickTimer() { return tickTimer; }

protected:
  void HandleTextCommand(const VoString& command);
  void SendReply(const VoCommMessage& request, int accepted, const VoString& text, int64_t value);
  void RunFileRequest(const VoCommMessage& request, wxWindow* parent);
  void RunChoiceRequest(const VoCommMessage& request, wxWindow* parent);
  // The window a message box or choice of the request opens over.
  wxWindow* OwnerOfRequest(wxWindow* parent) const;

  wxTimer tickTimer;
  VoArray<VoCommMessage> postQueue;
  VoDataBase* dataBase = nullptr;
  // Keeps the keyboard on a page whose control holding it is disabled or hidden.
  std::unique_ptr<VowxKeyboardKeeper> keyboardKeeper;

  wxDECLARE_EVENT_TABLE();
};
