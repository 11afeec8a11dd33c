// VowxViewICCDialog: the ICC profile viewer window. It parses nothing itself: the library, which
// opened it under a handle of its own (4985), sends the tag rows, the panels and their contents,
// the menu items and the choice items; every user action goes back to that handle.
//
// Row 0 of the tag list is the profile header; tag rows follow, numbered from 1, and carry their
// number as item data. The library counts tags from 0: a row's tag index is its number - 1.
#pragma once

#include <wx/listctrl.h>

#include "VoArray.h"
#include "VowxFrame.h"

class VowxBook;
class wxVoViewICCPanel;

enum VowxViewICCMessageId : int {
  MsgViewerTagList = 4986,
  MsgViewerTagSelected = 4987,
  MsgViewerAddTextPanel = 4988,
  MsgViewerHexDump = 4989,
  MsgViewerAddHexPanel = 4990,
  MsgViewerTextDump = 4991,
  MsgViewerSelectPanel = 4992,
  MsgViewerChoiceItems = 4993,
  MsgViewerChoice = 4994,
  MsgViewerEditSignature = 4995,
  MsgViewerCollectRows = 4996,
  MsgViewerAddGraphPanel = 4998,
  MsgViewerCurve = 4999,
  MsgViewerCurveColour = 5000,
  MsgViewerAddGraphPanel2 = 5001,
  MsgViewerGraphReset = 5002,
  MsgViewerHeaderPanel = 5003,
  MsgViewerHeaderText = 5004,
  MsgViewerPanelCommand = 5005,
  MsgViewerStatusText = 5007,
};

class VowxViewICCDialog : public VowxFrame {
public:
  VO_DECLARE_CLASS(VowxViewICCDialog, VowxFrame)

  // The library opens a viewer with 4985 (its handle in param).
  static constexpr int kMsgOpen = 4985;
  // A file dropped on the viewer (6, posted), the save command (9) and menu items the library adds (21).
  static constexpr int kMsgOpenFile = 6;
  static constexpr int kMsgSaveAs = 9;
  static constexpr int kMsgAddMenuItem = 21;
  // Menu commands that reach OnMenu; the others go to the frame.
  static constexpr int kFirstMenuId = 1;
  static constexpr int kLastMenuId = 11999;

  VowxViewICCDialog(wxWindow* parent, VoCommId handle);
  ~VowxViewICCDialog() override;

  void HandleMessage(const VoCommMessage& message) override;

  void OnMenu(wxCommandEvent& event) override;
  void OnCommand(wxCommandEvent& event);
  void OnTagSelected(wxListEvent& event);
  void OnTagActivated(wxListEvent& event);
  // Asks for a new signature of the first selected tag and sends it (4995).
  void EditSignature();

  VowxBook* GetBook() const { return book; }
  int GetPanelCount() const { return panels.GetCount(); }
  wxVoViewICCPanel* GetPanel(int index) const { return panels.GetAt(index); }

private:
  wxListCtrl* GetTagList() const;
  void Send(int id, int64_t param = 0, const VoString& text = VoString());
  void AddTagRow(const VoString& text);
  void AddPanel(wxVoViewICCPanel* panel);
  void SelectPanel(VoCommId handle);
  void ReplyWithSelectedRows(int64_t token);

  VowxBook* book = nullptr;
  VoArray<wxVoViewICCPanel*> panels;

  wxDECLARE_CLASS(VowxViewICCDialog);
  wxDECLARE_EVENT_TABLE();
};
