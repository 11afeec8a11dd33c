// VowxVirtualListCtrl: a report list whose rows the program keeps and the control draws on demand,
// so that appending a thousand rows costs what setting a count does. Each row carries a number
// the program gives it, as a list's item data does.
#pragma once

#include <wx/listctrl.h>

#include <vector>

class VowxVirtualListCtrl : public wxListCtrl {
public:
  // The style gets wxLC_REPORT and wxLC_VIRTUAL besides what is given.
  VowxVirtualListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style,
                      const wxString& name);

  // Appends a row of cells (column 0 first; missing cells are empty) with its number.
  void AppendRow(std::vector<wxString> cells, long number);
  void ClearRows();
  // The row's number; -1 for a row the list does not have.
  long GetRowNumber(long row) const;
  // The window that shows the rows (the header is another one): pointer events over the rows
  // arrive there. It is the one the list scrolls.
  wxWindow* GetListWindow() const { return GetTargetWindow(); }

protected:
  wxString OnGetItemText(long item, long column) const override;
  void OnInternalIdle() override;

private:
  struct Row {
    std::vector<wxString> cells;
    long number = 0;
  };
  std::vector<Row> rows;
  // The column widths the headings were last drawn for.
  std::vector<int> headedWidths;
};
