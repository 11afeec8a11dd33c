/*
 * Builds a radio-choice dialog from a flat list of strings: the first becomes the title, the
 * second the label, and the rest radio buttons, separator lines or a picture. The constructor
 * settles the preselected index before it builds the controls, because the building loop reads it.
 * From then on the radio handler keeps the chosen index and its full text in step, and both
 * getters answer from these members, not from the buttons.
 */
#include "VowxRadioBoxDialog.h"

#include <wx/statline.h>

#include <algorithm>

#include "VoLanguage.h"
#include "VowxIconBitmaps.h"
#include "VowxUIHelpers.h"

wxBEGIN_EVENT_TABLE(VowxRadioBoxDialog, wxDialog)
  EVT_RADIOBUTTON(wxID_ANY, VowxRadioBoxDialog::OnRadio)
wxEND_EVENT_TABLE()

VowxRadioBoxDialog::VowxRadioBoxDialog(wxWindow* parent, const std::vector<VoString>& fields,
                                       const VoString& caption, int index, const wxSize& size,
                                       const wxPoint& position)
    : wxDialog(parent, wxID_ANY, ToWxString(caption), position, size,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX, "dialog") {
  // The index counts choices, not fields; one outside the list falls back to 0, the first choice.
  defaultIndex = index < 0 || index >= static_cast<int>(fields.size()) ? 0 : index;
  CreateControls(this, fields);
  SetIcon(IconResource("Icon16"));
}

wxSizer* VowxRadioBoxDialog::CreateControls(wxWindow* parent,
                                             const std::vector<VoString>& fields) {
  // Without fields nothing is built and the selection stays -1.
  if (fields.empty()) return nullptr;

  wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
  wxStaticBoxSizer* box = new wxStaticBoxSizer(wxVERTICAL, parent, wxEmptyString);
  wxBoxSizer* choices = new wxBoxSizer(wxVERTICAL);
  wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
  wxStdDialogButtonSizer* buttons = CreateStdDialogButtonSizer(wxOK | wxCANCEL);
  wxStaticText* label = new wxStaticText(box->GetStaticBox(), wxID_ANY, wxEmptyString,
                                         wxDefaultPosition, wxDefaultSize, 0, "staticText");
  wxStaticBitmap* picture = nullptr;

  // Counts the fields that made no button, so that i - notChoices numbers the choices without
  // gaps. For title, label, A, AddSeparator, B the choices are 0 (2 - 2) and 1 (4 - 3), with ids
  // 1000 and 1001.
  int notChoices = 0;
  const int count = std::min(static_cast<int>(fields.size()), kMaxFields);
  for (int i = 0; i < count; ++i) {
    const VoString& field = fields[i];
    if (i == 0) {
      SetTitle(ToWxString(ClipLabelText(field)));
      ++notChoices;
    } else if (i == 1) {
      label->SetLabel(ToWxString(ClipLabelText(field)));
      ++notChoices;
    } else if (field == "AddSeparator") {
      choices->Add(new wxStaticLine(box->GetStaticBox(), wxID_ANY, wxDefaultPosition,
                                    wxSize(20, -1), wxLI_HORIZONTAL, "staticLine"),
                   1, wxEXPAND | wxALIGN_CENTER_VERTICAL | wxALL, 5);
      ++notChoices;
    } else if (field == "AddBitmap") {
      // A repeated "AddBitmap" replaces the earlier control, so at most one picture reaches the
      // row.
      if (picture) picture->Destroy();
      picture = new wxStaticBitmap(box->GetStaticBox(), wxID_ANY, wxNullBitmap);
      ++notChoices;
    } else {
      const int choice = i - notChoices;
      // Only the first choice opens a group; the later ones join it, even across separator lines.
      wxRadioButton* button =
          new wxRadioButton(box->GetStaticBox(), firstId + choice, ToWxString(ClipItemText(field)),
                            wxDefaultPosition, wxDefaultSize, choice == 0 ? wxRB_GROUP : 0,
                            wxDefaultValidator, "radioButton");
      choices->Add(button, 0, wxEXPAND | wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
      choiceTexts.push_back(field);
      // SetValue sends no radio event, so the members are set here by hand.
      if (choice == defaultIndex) {
        button->SetValue(true);
        selection = choice;
        selectionText = field;
      }
    }
  }

  if (picture) row->Add(picture, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
  row->Add(choices, 1, wxEXPAND | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  box->Add(label, 0, wxEXPAND | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  box->Add(row, 1, wxEXPAND | wxALIGN_CENTER_VERTICAL, 5);
  top->Add(box, 1, wxEXPAND | wxALL, 5);
  if (buttons) {
    top->Add(buttons, 0, wxEXPAND | wxTOP | wxBOTTOM, 5);
    for (wxWindow* child : GetChildren())
      if (wxButton* button = dynamic_cast<wxButton*>(child))
        button->SetLabel(ToWxString(VoLanguage::Instance()->GetString(
            FromWxString(button->GetLabel()), FromWxString(button->GetLabel()))));
    TranslateStockButtons(this);
  }
  SetSizer(top);
  // Fits the dialog to its contents and makes that its minimum size, whatever size the constructor
  // received.
  top->SetSizeHints(this);
  return top;
}

void VowxRadioBoxDialog::OnRadio(wxCommandEvent& event) {
  // Reverses the numbering of CreateControls: id 1001 gives choice 1, which also indexes
  // choiceTexts.
  selection = event.GetId() - firstId;
  if (selection >= 0 && selection < static_cast<int>(choiceTexts.size())) selectionText = choiceTexts[selection];
}
