// VowxTreeCheckDialog: a tree and a check list. It reports the selected tree item as the path of
// item texts joined by "/" and every check mark, and offers a value row and two actions.
#pragma once

#include <wx/treectrl.h>

#include "VoString.h"
#include "VowxDialog.h"

enum VowxTreeCheckMessageId : int {
  MsgTreeItemSelected = 9163,
  MsgListItemChecked = 9164,
  MsgTreeDialogAction1 = 9165,
  MsgTreeDialogAction2 = 9166,
  MsgTreeDialogValue = 9169,
};

// The texts from below the root down to the item, joined by "/"; the root gives "".
VoString TreeItemPath(const wxTreeCtrl* tree, const wxTreeItemId& item);

class VowxTreeCheckDialog : public VowxDialog {
public:
  VO_DECLARE_CLASS(VowxTreeCheckDialog, VowxDialog)

  enum Ids : int {
    IdValueText = 10051,
    IdValueNumber = 10052,
    IdSendValue = 10053,
    IdCheckAll = 10054,
    IdUncheckAll = 10055,
    IdAction1 = 10057,
    IdAction2 = 10058,
    IdCheckList = 10060,
    IdTree = 10061,
  };

  VowxTreeCheckDialog(VoCommId commId, wxWindow* parent, const VoString& title,
                      const VoString& pathPrefix = VoString());

  wxTreeCtrl* GetTreeCtrl() const { return treeCtrl; }
  const VoString& GetPathPrefix() const { return pathPrefix; }
  void SetPathPrefix(const VoString& prefix) { pathPrefix = prefix; }

  virtual void OnCommand(wxCommandEvent& event);
  virtual void OnTreeSelChanged(wxTreeEvent& event);

private:
  void Send(int id, int64_t param = 0, const VoString& text = VoString(), int64_t value = 0);

  wxTreeCtrl* treeCtrl = nullptr;
  VoString pathPrefix;

  wxDECLARE_EVENT_TABLE();
};
