// VowxColorMatchObj: the colour-match page's partner in the message exchange, a member of the
// main window. It turns the page's commands into messages to the library's colour-match context
// and puts what the library sends into the page's controls, which it finds by id below the main
// window at each use (only the preview is kept). Its comm id is the context once the window
// binds it.
#pragma once

#include <wx/statbmp.h>
#include <wx/weakref.h>
#include <wx/wx.h>

#include <memory>
#include <vector>

#include "VoCommObject.h"

// The colour-match context's messages (12300, the context itself, is the main window's).
enum VowxColorMatchMessage : int {
  MsgColorMatchImage = 12301,     // the source image's path, both ways
  MsgColorMatchStart = 12302,
  MsgColorMatchEmbedded = 12303,  // the name of the profile embedded in the image
  MsgColorMatchProfile1 = 12304,
  MsgColorMatchProfile2 = 12305,
  MsgColorMatchIntent = 12306,
  MsgColorMatchEmbedState = 12307,  // element of the element states: the embed check box
  MsgColorMatchStartState = 12308,  // element: Start
  MsgColorMatchStop = 12309,        // also the element Stop
  MsgColorMatchProgress = 12310,    // param 0-1000
  MsgColorMatchEmbed = 12312,
};

class VowxColorMatchObj : public VoCommObject {
public:
  VO_DECLARE_CLASS(VowxColorMatchObj, VoCommObject)

  // The page's controls are found below mainWindow.
  VowxColorMatchObj(wxWindow* mainWindow, VoCommId commId);
  ~VowxColorMatchObj() override;

  // Takes the context (read as a 32-bit number) as comm id and makes the image controls drop
  // areas for that context.
  void SetContext(VoCommId handle);
  void HandleMessage(const VoCommMessage& message) override;
  // A command of the page, passed on by the main window while the page is current.
  void OnCommand(wxCommandEvent& event);
  // Asks the library for a preview of the preview window's size.
  void RequestPreview();
  // Fetches and shows the library's preview of that size; -1 clears it.
  void ShowPreview(const wxSize& size, const wxPoint& origin);

  wxStaticBitmap* GetPreview() const { return preview; }
  bool IsRunning() const { return running; }
  bool GetEmbed() const { return embed; }
  // The freezes of the main window that the library's "Freeze" commands hold now.
  int GetHeldFreezes() const { return static_cast<int>(freezes.size()); }

  // The rendering intent as it travels: entries 0-3 are the ICC intents, entry 4 (black-point
  // compensation) travels as 10.
  static int32_t IntentToWire(int32_t entry);
  static int32_t IntentFromWire(int32_t intent);
  // The size of a library's preview answer: two numbers from 1 to the largest picture side,
  // else (-1, -1), which clears the preview.
  static wxSize ReadPreviewSize(const VoString& text);

private:
  class FreezeHold;

  void SendToContext(int32_t id, int64_t param, const VoString& text = VoString());
  void ChooseImage();
  void SetElementState(int32_t element, bool enabled);
  void SetStartLabel();
  void HandleTextCommand(const VoString& command);

  wxWindow* mainWindow;
  wxStaticBitmap* preview = nullptr;
  bool running = false;
  bool embed = false;
  bool previewBusy = false;
  // One per "Freeze" not yet thawed, each owning one freeze of the main window and one busy
  // cursor, so that a "Thaw" ends only what a "Freeze" began.
  std::vector<std::unique_ptr<FreezeHold>> freezes;
};
