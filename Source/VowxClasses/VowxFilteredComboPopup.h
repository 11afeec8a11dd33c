// The drop-down list of a filtered combo box: separators cannot be chosen, a chosen row is
// reported with its index in the combo box's full list, and keys go to the combo box.
#pragma once

#include <wx/odcombo.h>

class VowxFilteredComboBox;

class VowxFilteredComboPopup : public wxVListBoxComboPopup {
public:
  VowxFilteredComboPopup();

  // Selects visible row index; with send the choice is reported (index in the full list), the
  // filter is cleared and the list closes. An empty row or a separator restores the remembered
  // selection instead.
  void SelectItem(int index, bool send);
  void SelectItemQuiet(int index) { SelectItem(index, false); }
  // Removes one visible row.
  virtual void Delete(int index);
  // The remembered selection when it can be chosen, else the first item or -1.
  int GetValidSelection();

  // Visible row count and the text of a row ("" outside the list).
  int GetRowCount() const { return static_cast<int>(GetCount()); }
  wxString GetRowText(int index) const;
  // The row the list shows selected (-1 for none).
  int GetCurrentRow() const { return GetSelection(); }
  // The row the user sees marked: the highlighted one while the list is dropped down, else the
  // list's value.
  int GetShownRow() const;
  // Marks a row as the list's value without telling anyone or touching the text field.
  void MarkRow(int row);
  // Highlights a row of the dropped-down list (scrolled into view), as the pointer does.
  void MarkShownRow(int row);

protected:
  virtual void OnKey(wxKeyEvent& event);
  virtual void OnLeftUp(wxMouseEvent& event);

private:
  VowxFilteredComboBox* GetFilteredCombo() const;
  void OnListSize(wxSizeEvent& event);

  wxDECLARE_DYNAMIC_CLASS_NO_COPY(VowxFilteredComboPopup);
};
