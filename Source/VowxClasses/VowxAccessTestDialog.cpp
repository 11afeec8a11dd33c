/*
 * Runs the same edit through VowxControlAccess on a choice, a list box, a combo box and a list
 * control, so that differences between the kinds show side by side. The buttons share one handler,
 * which reads index and text from the edit fields and loops over the four controls. The fixed
 * fillings can also be run from outside, on a window that has children with these ids.
 */
#include "VowxAccessTestDialog.h"

#include <wx/listctrl.h>

#include "VowxControlAccess.h"

// With wxID_ANY, selections in the item controls reach OnCommand as well as the buttons; having no
// case there, they change nothing.
wxBEGIN_EVENT_TABLE(VowxAccessTestDialog, VowxDialog)
  EVT_BUTTON(wxID_ANY, VowxAccessTestDialog::OnCommand)
  EVT_CHOICE(wxID_ANY, VowxAccessTestDialog::OnCommand)
  EVT_LISTBOX(wxID_ANY, VowxAccessTestDialog::OnCommand)
  EVT_CHECKLISTBOX(wxID_ANY, VowxAccessTestDialog::OnCommand)
  EVT_RADIOBUTTON(wxID_ANY, VowxAccessTestDialog::OnCommand)
wxEND_EVENT_TABLE()

void FillTestControl(wxWindow* window, int mode, int id) {
  VowxControlAccess access(window, id);
  // Modes 2 to 4 are meant for a control that mode 1 has filled. Running 1, 3 and 4 in turn leaves
  // "Text 1", "Text 2 inserted" and "Text 3".
  switch (mode) {
    case 1:
      access.SetItemString(-1, VoString(), VoString());
      access.SetItemString(0, "Text 1", VoString());
      access.SetItemString(1, "Text 2 auto selected", VoString());
      access.SetItemString(2, "Text 3", VoString());
      access.Select(1);
      break;
    case 2:
      access.SetItemString(0, "Text 1 edited", VoString());
      break;
    case 3:
      access.DeleteItem(1);
      break;
    case 4:
      access.InsertItem(1, "Text 2 inserted");
      break;
    default:
      break;
  }
}

void FillTestItems(wxWindow* window, int mode) {
  for (int id : {VowxAccessTestDialog::IdChoice, VowxAccessTestDialog::IdListBox,
                 VowxAccessTestDialog::IdComboBox, VowxAccessTestDialog::IdListCtrl})
    FillTestControl(window, mode, id);
}

VowxAccessTestDialog::VowxAccessTestDialog(VoCommId commId, wxWindow* parent)
    : VowxDialog(commId, parent, wxID_ANY, "Control access test", wxDefaultPosition, wxDefaultSize,
                 wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER) {
  wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
  wxBoxSizer* controls = new wxBoxSizer(wxHORIZONTAL);
  controls->Add(new wxChoice(this, IdChoice), 0, wxALL, 5);
  controls->Add(new wxListBox(this, IdListBox, wxDefaultPosition, wxSize(150, 120)), 0, wxALL, 5);
  controls->Add(new wxComboBox(this, IdComboBox), 0, wxALL, 5);
  wxListCtrl* list = new wxListCtrl(this, IdListCtrl, wxDefaultPosition, wxSize(180, 120),
                                    wxLC_REPORT | wxLC_SINGLE_SEL);
  // In report mode a list control shows its items in columns, so without this one the rows would
  // stay invisible.
  list->AppendColumn("Item", wxLIST_FORMAT_LEFT, 160);
  controls->Add(list, 0, wxALL, 5);
  top->Add(controls, 1, wxEXPAND);

  wxBoxSizer* edit = new wxBoxSizer(wxHORIZONTAL);
  edit->Add(new wxStaticText(this, wxID_ANY, "Index"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
  edit->Add(new wxTextCtrl(this, IdIndex, "0", wxDefaultPosition, wxSize(50, -1)), 0, wxRIGHT, 10);
  edit->Add(new wxStaticText(this, wxID_ANY, "Text"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
  edit->Add(new wxTextCtrl(this, IdText, wxString(), wxDefaultPosition, wxSize(150, -1)), 1);
  top->Add(edit, 0, wxEXPAND | wxALL, 5);

  wxBoxSizer* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(new wxButton(this, IdFill, "Fill"), 0, wxRIGHT, 5);
  buttons->Add(new wxButton(this, IdSetItem, "Set item"), 0, wxRIGHT, 5);
  buttons->Add(new wxButton(this, IdDeleteItem, "Delete item"), 0, wxRIGHT, 5);
  buttons->Add(new wxButton(this, IdInsertItem, "Insert item"), 0, wxRIGHT, 5);
  buttons->Add(new wxButton(this, IdSelect, "Select"), 0);
  top->Add(buttons, 0, wxALL, 5);
  SetSizerAndFit(top);
}

void VowxAccessTestDialog::OnCommand(wxCommandEvent& event) {
  // Both fields are read once before the loop, so all four controls get the same index and text.
  const int index = VowxControlAccess(this, IdIndex).GetString().ToInt();
  const VoString text = VowxControlAccess(this, IdText).GetString();
  for (int id : {IdChoice, IdListBox, IdComboBox, IdListCtrl}) {
    VowxControlAccess access(this, id);
    switch (event.GetId()) {
      case IdFill:
        // Fill ignores both fields and looks the control up again by its id.
        FillTestControl(this, 1, id);
        break;
      case IdSetItem:
        access.SetItemString(index, text, VoString());
        break;
      case IdDeleteItem:
        access.DeleteItem(index);
        break;
      case IdInsertItem:
        access.InsertItem(index, text);
        break;
      case IdSelect:
        access.SetInt(index);
        break;
      default:
        // Leaves in the first round of the loop, before a control has been edited.
        return;
    }
  }
}
