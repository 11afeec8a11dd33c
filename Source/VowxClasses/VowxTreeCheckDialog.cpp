/*
 * Shows a tree beside a check list, with buttons and value fields below, and turns what the user
 * does there into messages for the library. Button and list events meet in OnCommand, which picks
 * the message by control id, while tree selections go through OnTreeSelChanged and are reported as
 * a path; both end in Send, which adds the dialog's comm id. The constructor leaves the tree and
 * the list empty.
 */
#include "VowxTreeCheckDialog.h"

#include <wx/checklst.h>
#include <wx/spinctrl.h>

#include "VowxControlAccess.h"
#include "VowxUIHelpers.h"
#include "VowxUserEvents.h"

wxBEGIN_EVENT_TABLE(VowxTreeCheckDialog, VowxDialog)
  EVT_TEXT(wxID_ANY, VowxTreeCheckDialog::OnCommand)
  EVT_BUTTON(wxID_ANY, VowxTreeCheckDialog::OnCommand)
  EVT_CHOICE(wxID_ANY, VowxTreeCheckDialog::OnCommand)
  EVT_LISTBOX(wxID_ANY, VowxTreeCheckDialog::OnCommand)
  EVT_CHECKLISTBOX(wxID_ANY, VowxTreeCheckDialog::OnCommand)
  EVT_TREE_SEL_CHANGED(wxID_ANY, VowxTreeCheckDialog::OnTreeSelChanged)
wxEND_EVENT_TABLE()

VoString TreeItemPath(const wxTreeCtrl* tree, const wxTreeItemId& item) {
  // The root counts as having no path, which keeps the hidden root's text out of the result.
  if (!tree || !item.IsOk() || item == tree->GetRootItem()) return VoString();
  VoString result;
  const wxTreeItemId parent = tree->GetItemParent(item);
  // Recursion writes the ancestors first: item C under B under the top-level item A gives A/B/C.
  if (parent.IsOk() && parent != tree->GetRootItem()) result = TreeItemPath(tree, parent) + "/";
  return result + FromWxString(tree->GetItemText(item));
}

VowxTreeCheckDialog::VowxTreeCheckDialog(VoCommId commId, wxWindow* parent, const VoString& title,
                                         const VoString& pathPrefix_)
    : VowxDialog(commId, parent, wxID_ANY, ToWxLabel(title), wxDefaultPosition, wxDefaultSize,
                 wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      pathPrefix(pathPrefix_) {
  wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
  wxBoxSizer* lists = new wxBoxSizer(wxHORIZONTAL);
  treeCtrl = new wxTreeCtrl(this, IdTree, wxDefaultPosition, wxSize(250, 250),
                            wxTR_DEFAULT_STYLE | wxTR_HIDE_ROOT);
  lists->Add(treeCtrl, 1, wxEXPAND | wxRIGHT, 5);
  lists->Add(new wxCheckListBox(this, IdCheckList, wxDefaultPosition, wxSize(200, 250)), 1, wxEXPAND);
  top->Add(lists, 1, wxEXPAND | wxALL, 5);

  wxBoxSizer* checkRow = new wxBoxSizer(wxHORIZONTAL);
  checkRow->Add(new wxButton(this, IdCheckAll, "Check all"), 0, wxRIGHT, 5);
  checkRow->Add(new wxButton(this, IdUncheckAll, "Uncheck all"), 0, wxRIGHT, 5);
  checkRow->Add(new wxButton(this, IdAction1, "Action 1"), 0, wxRIGHT, 5);
  checkRow->Add(new wxButton(this, IdAction2, "Action 2"), 0);
  top->Add(checkRow, 0, wxLEFT | wxRIGHT, 5);

  wxBoxSizer* valueRow = new wxBoxSizer(wxHORIZONTAL);
  valueRow->Add(new wxTextCtrl(this, IdValueText), 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
  valueRow->Add(new wxSpinCtrl(this, IdValueNumber, wxString(), wxDefaultPosition, wxSize(80, -1),
                               wxSP_ARROW_KEYS, -1000000, 1000000, 0),
                0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
  valueRow->Add(new wxButton(this, IdSendValue, "Send"), 0, wxALIGN_CENTER_VERTICAL);
  top->Add(valueRow, 0, wxEXPAND | wxALL, 5);
  SetSizerAndFit(top);
}

void VowxTreeCheckDialog::Send(int id, int64_t param, const VoString& text, int64_t value) {
  SendToApp(VoCommMessage(id, GetCommId(), param, text, value));
}

void VowxTreeCheckDialog::OnCommand(wxCommandEvent& event) {
  wxCheckListBox* list = wxDynamicCast(FindWindow(IdCheckList), wxCheckListBox);
  switch (event.GetId()) {
    case IdSendValue:
      // One message carries both fields: the number as its param, the text as its text.
      Send(MsgTreeDialogValue, VowxControlAccess(this, IdValueNumber).GetInt(),
           VowxControlAccess(this, IdValueText).GetString());
      break;
    case IdCheckAll:
    case IdUncheckAll: {
      const bool on = event.GetId() == IdCheckAll;
      // The count is read again after every item: the library may change the list meanwhile.
      for (unsigned i = 0; list && i < list->GetCount(); ++i) {
        // Check raises no event of its own, so each item is reported by hand.
        list->Check(i, on);
        Send(MsgListItemChecked, i, VoString(), on ? 1 : 0);
        // The list is looked up anew because a handler may also have removed it; a null result
        // ends the loop.
        list = wxDynamicCast(FindWindow(IdCheckList), wxCheckListBox);
      }
      break;
    }
    case IdAction1:
      Send(MsgTreeDialogAction1);
      break;
    case IdAction2:
      Send(MsgTreeDialogAction2);
      break;
    case IdCheckList: {
      // Selecting a row and toggling its box both arrive here, so the message gives the box's
      // state as it is now, which need not have changed. An index outside the list is dropped.
      const int i = event.GetInt();
      if (list && i >= 0 && static_cast<unsigned>(i) < list->GetCount())
        Send(MsgListItemChecked, i, VoString(), list->IsChecked(i) ? 1 : 0);
      break;
    }
    // Edits in the value fields have no case of their own: they are passed on, and nothing is sent
    // until the Send button is pressed.
    default:
      event.Skip();
      break;
  }
}

void VowxTreeCheckDialog::OnTreeSelChanged(wxTreeEvent& event) {
  // A selection set by a message handler is the library's own: not reported back.
  if (!ActNowOrWhenFree(this, this, &VowxTreeCheckDialog::OnTreeSelChanged, event)) return;
  if (!event.GetItem().IsOk()) return;
  // The prefix is joined without a separator, so it must bring its own: prefix P/ and item B under
  // A give P/A/B.
  Send(MsgTreeItemSelected, 0, pathPrefix + TreeItemPath(treeCtrl, event.GetItem()));
}
