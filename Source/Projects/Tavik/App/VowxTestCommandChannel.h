// VowxTestCommandChannel: a test-only remote control of the running program. When the
// environment variable TAVIK_COMMAND_FILE names a file, the application's tick reads the lines
// added to it and carries out one command per tick (grammar: VoTestCommand.h), so that an
// end-to-end test can walk pages that otherwise only a user's click moves on. Every command
// carried out, and every line refused, is written to the same path plus ".log":
//   <line number> TAB <command> TAB ok
//   <line number> TAB show|turn <page> TAB ok TAB <page shown then> TAB <page count of the book>
//       TAB <milliseconds the switch and its repaint took>
//   <line number> TAB <line> TAB error TAB <why>
// Commands act on the main window unless `window <name>` chose another top-level window; show,
// turn and quit always act on the main window.
//   <line number> TAB report <id> TAB <found 0/1> TAB <enabled 0/1> TAB <shown 0/1> TAB <text>
//       TAB <item count> TAB <items joined by " | "; a list's rows with their cells TAB-separated>
//   <line number> TAB locate <id> [<item>] TAB ok TAB <x> TAB <y> TAB <width> TAB <height>
//       TAB <the item's text, or the control's value> (screen coordinates of the control's client
//       area or of the item, as far as it is in view)
// Texts in the log have backslash, TAB, CR and LF written as \\, \t, \r and \n.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include <wx/bookctrl.h>
#include <wx/dialog.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include "VoString.h"
#include "VoTestCommand.h"

class VowxTestCommandChannel {
public:
  static constexpr const char* kVariable = "TAVIK_COMMAND_FILE";
  // A longer line is refused; a tick reads at most this much of the file.
  static constexpr size_t kMaxLineBytes = 4096;
  static constexpr size_t kMaxReadBytes = 65536;
  // A key pressed in the window as the toolkit tells it: its key-down event, then its character
  // (unicode, when it has one) unless the key-down was taken.
  static void PressKey(wxWindow* target, int code, wxChar unicode);
  // How long a command waits for the events of the one before to be handled: a bound, in case
  // the toolkit holds some back for good.
  static constexpr int kMaxDeferredTicks = 40;

  using ShowPageFunc = std::function<void(int page, int flags)>;
  using BookFunc = std::function<wxBookCtrlBase*()>;

  // Null unless the variable names a file.
  static std::unique_ptr<VowxTestCommandChannel> CreateFromEnvironment();
  explicit VowxTestCommandChannel(const VoString& path);

  // The window the commands act on, how it shows a page and its page book (which may be null);
  // without a window only wait and quit are carried out, the rest are logged as errors.
  void SetWindow(wxWindow* window, ShowPageFunc showPage, BookFunc book);
  void OnTick();

  const VoString& GetLogPath() const { return logPath; }

  // The modal dialog open now, or null.
  static wxDialog* ModalDialog();

private:
  void ReadNewLines();
  void Quit();
  void Run(const VoTestCommand& command, const VoString& line);
  // menuEntry: the id's menu entry is chosen, not the control of that id.
  bool Click(int32_t id, bool menuEntry);
  VoString Select(int32_t id, int32_t index);
  VoString Drop(int32_t id, const VoString& file);
  VoString Type(int32_t id, const VoString& text);
  VoString Set(int32_t id, int32_t value);
  VoString Hover(int32_t id);
  VoString Key(int32_t id, const VoString& key);
  // A picture of the target's client area as the screen shows it; false without a target shown.
  bool Screenshot(wxWindow* target, const VoString& path);
  VoString Report(int32_t id);
  // The screen rectangle of the control's client area, or of its item `index` (>= 0).
  VoString Locate(int32_t id, int32_t index);
  static VoString Focus();
  VoString Controls();
  void Log(const VoString& entry);
  VoString SelectWindow(const VoString& name);
  // The window the commands act on: the main window, or the one `window <name>` chose (null
  // once that window is closed).
  wxWindow* Target() const { return otherWindow ? other.get() : window.get(); }
  // Where to look a control up: the page shown when it has the id (pages reuse ids), else the
  // whole window.
  wxWindow* Scope(int32_t id) const;
  // The control of that id in its scope, floating panels included; null without one.
  wxWindow* Find(int32_t id) const;
  // The dialog in front (the modal one, else the newest shown).
  static wxDialog* FrontDialog();

  VoString path, logPath;
  uint64_t offset = 0;
  std::string partial;  // a line not yet ended by its LF
  bool partialTooLong = false;
  struct PendingLine {
    std::string text;
    bool tooLong = false;  // only its first kMaxLineBytes were kept
  };
  std::deque<PendingLine> pending;
  int lineNumber = 0;
  int waitTicks = 0;
  int deferredTicks = 0;
  bool quitPending = false;  // quit waits for the modal dialog it cancelled to be gone
  wxWeakRef<wxWindow> window;
  wxWeakRef<wxWindow> other;
  bool otherWindow = false;
  ShowPageFunc showPage;
  BookFunc book;
};
