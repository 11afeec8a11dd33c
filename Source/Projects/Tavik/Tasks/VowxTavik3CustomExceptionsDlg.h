// VowxTavik3CustomExceptionsDlg: the modal editor of the ink-saving task's custom exceptions. It
// reads the caller's custom-exceptions text (VoCustomExceptions) into a list of state, name and
// value once when built, edits the selected row through the name and value fields and the
// Enabled box, and writes the entries back into the caller's text only when the user presses OK.
// A typed value is taken only whole and in range: what cannot become one is refused as typed
// (the field keeps its last text), and a value not taken is told under the field, with OK off
// until the field shows the row's value again.
// The list's cells show long names and values cut; the entries behind them stay whole, so what
// the user did not edit goes back as it came.
#pragma once

#include <wx/dialog.h>

#include <vector>

#include "VoCommMessage.h"
#include "VoCustomExceptions.h"
#include "VoString.h"
#include "VowxUIHelpers.h"

class wxListCtrl;
class wxListEvent;

// The ink-saving task's message carrying the custom-exceptions text.
constexpr int32_t MsgCustomExceptions = 4257;

class VowxTavik3CustomExceptionsDlg : public wxDialog {
public:
  enum Ids : int {
    IdBanner = 10617,
    IdList = 10618,
    IdNew = 10619,
    IdDelete = 10620,
    IdNameCaption = 10621,
    IdName = 10622,
    IdValueCaption = 10623,
    IdValue = 10624,
    IdEnabled = 10625,
    IdValueReason = 10644,
  };

  // The text stays the caller's; it is read here and overwritten on OK only.
  VowxTavik3CustomExceptionsDlg(wxWindow* parent, VoString* text, bool showHelp);
  ~VowxTavik3CustomExceptionsDlg() override;

  virtual void ShowHelpTopic(const VoString& key);

  void ReadText();
  void WriteText();
  // A row outside the list selects none.
  void SelectRow(int row);
  // The selected row's cells into the fields (empty fields for none).
  void ShowRow();
  // The name field and the Enabled box into the selected row's cells.
  void ApplyFields();
  // The value field into the selected row's cell when it holds a value; otherwise the reason
  // shows under the field. refused: the field refused what was typed into it.
  void ApplyValue(bool refused);

  void OnItemSelected(wxListEvent& event);
  void OnCommand(wxCommandEvent& event);
  void OnHelp(wxCommandEvent& event);
  void OnListKey(wxListEvent& event);

  wxListCtrl* GetList() const { return list; }
  int GetSelectedRow() const { return selectedRow; }

  // Runs the dialog on a copy of the text, centred on the parent; on OK the text takes
  // the edited one. True on OK.
  static bool Edit(wxWindow* parent, VoString& text, bool showHelp);

private:
  // New is lit only while the list can take another entry.
  void UpdateNewButton();
  // OK is lit only while the value field shows the selected row's value.
  void UpdateOkButton();
  // The line under the fields: why the value typed was not taken, or nothing.
  void ShowValueReason(bool shown);
  // The value field's text as the row would take it.
  VoString GetValueField() const;
  // The entry's cells as the list shows them.
  void ShowEntry(long row, const VoCustomException& entry);

  VoString* text;
  wxListCtrl* list = nullptr;
  // The list's entries whole, one per row.
  std::vector<VoCustomException> entries;
  VowxWholeFieldText nameText;
  VowxWholeFieldText valueText;
  int selectedRow = -1;
  bool updating = false;

  wxDECLARE_EVENT_TABLE();
};

// The message that hands an edited text to the ink-saving task context: param 1, value 1 when
// the text holds entries.
VoCommMessage MakeCustomExceptionsMessage(VoCommId context, const VoString& text);
