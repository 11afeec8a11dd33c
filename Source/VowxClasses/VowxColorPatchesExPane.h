// VowxColorPatchesExPane: the interactive patch grid. It keeps a current patch that follows the
// mouse, outlines marked patches, reports mouse actions and context-menu choices to the library
// and obeys the library's messages for the current patch, marks and scrolling. Its comm id is
// replaced by the owning task's handle (SetCommId) before the task feeds it.
#pragma once

#include "VoCommObject.h"
#include "VoPatchMarks.h"
#include "VowxColorPatchesPane.h"

#include <cstdint>
#include <string_view>

class wxMenu;

class VowxColorPatchesExPane : public VowxColorPatchesPane, public VoCommObject {
public:
  VO_DECLARE_CLASS(VowxColorPatchesExPane, VoCommObject)
  // The window's name, not the object's.
  using VowxColorPatchesPane::GetName;
  using VowxColorPatchesPane::SetName;

  // Message ids of the pane.
  enum : int {
    MsgElementState = 3,
    MsgTextCommand = 1112,
    MsgCurrentPatch = 3013,
    MsgPatchMarks = 3014,
    MsgPatchSelectionDone = 4605,
  };
  // Element of MsgElementState that switches the "Spectrum Dialog" menu entry.
  static constexpr int SpectrumElement = 4690;
  // Context-menu ids; the action value sent is 3 + id - MenuEdit.
  enum : int {
    MenuEdit = 20000,
    MenuDelete = 20001,
    MenuAdd = 20002,
    MenuCut = 20003,
    MenuCopy = 20004,
    MenuPaste = 20005,
    MenuSpectrum = 20006,
  };

  VowxColorPatchesExPane(wxWindow* parent, wxWindowID id, const wxSize& size, VoCommId commId, int style);
  ~VowxColorPatchesExPane() override;

  // Redraws only the old and the new current cell.
  virtual void SetCurrentPatch(int index);
  int GetCurrentPatch() const { return currentPatch; }
  // "red green blue index ...": replaces the marks of that colour; empty removes all. Never throws.
  virtual void SetMarks(std::string_view text);
  void SetMarks(const VoString& text) { SetMarks(View(text)); }
  void SetMarks(const char* text) { SetMarks(std::string_view(text ? text : "")); }
  virtual void EnableMouseActions(bool on) { mouseActions = on; }
  // Bit 0 enables the context menu; bits 1 to 6 choose Edit, Add, Delete, Cut, Copy, Paste.
  virtual void SetMenuFlags(int flags) { menuFlags = flags; }
  virtual int GetMenuFlags() const { return menuFlags; }
  virtual void SetFrameShading(int value) { frameShading = value; }
  bool IsSpectrumEntryOn() const { return spectrumEntry; }
  const VoPatchMarks& GetMarks() const { return marks; }

  virtual void GetFrameColour(int index, wxColour& colour) const;
  virtual void GetPatchColours(int index, wxColour& patch, wxColour& frame) const;
  virtual wxColour ShadeFrameColour(const wxColour& patch, const wxColour& frame) const;

  void HandleMessage(const VoCommMessage& message) override;
  // The library's messages for this pane; param is read as a 32-bit int.
  void HandlePatchMessage(int id, int64_t param, std::string_view text);
  // The context menu for the current flags (the caller owns it).
  wxMenu* BuildContextMenu() const;

protected:
  virtual void OnMouseMotion(wxMouseEvent& event);
  virtual void OnMouseWheel(wxMouseEvent& event);
  virtual void OnLeftDown(wxMouseEvent& event);
  virtual void OnRightDown(wxMouseEvent& event);
  virtual void OnLeftDClick(wxMouseEvent& event);
  virtual void OnMenuCommand(wxCommandEvent& event);
  void DrawPatch(wxDC& dc, int index, const wxRect& cell) override;

  // Sends one message to the library, addressed with the pane's comm id.
  virtual void SendPatchMessage(int id, int param, int value);
  // Shows the context menu at a window position; tests replace it.
  virtual void ShowContextMenu(wxMenu& menu, const wxPoint& position);
  // The patch under a mouse event (event position made logical).
  int HitTestEvent(const wxMouseEvent& event) const;
  void RedrawCell(wxDC& dc, int index, const wxSize& cell);
  // The menu label for an English text, through the language manager.
  static wxString LookUpLabel(const char* english);
  static wxColour ToColour(const VoPatchGrid::Rgb& c) { return wxColour(c.red, c.green, c.blue, 255); }

  int currentPatch = -1;
  VoPatchMarks marks;
  int frameShading = 0;
  bool mouseActions = true;
  bool spectrumEntry = false;
  int menuFlags = 0;
  wxPoint rightClick{-1, -1};

private:
  wxDECLARE_EVENT_TABLE();
};
