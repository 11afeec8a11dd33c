#include "VowxVirtualListCtrl.h"

VowxVirtualListCtrl::VowxVirtualListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                                         long style, const wxString& name)
    : wxListCtrl(parent, id, position, size, style | wxLC_REPORT | wxLC_VIRTUAL, wxDefaultValidator, name) {}

void VowxVirtualListCtrl::AppendRow(std::vector<wxString> cells, long number) {
  rows.push_back({std::move(cells), number});
  SetItemCount(static_cast<long>(rows.size()));
  // Only a row that shows needs drawing now; the others are drawn when scrolled to.
  if (GetItemCount() - 1 <= GetTopItem() + GetCountPerPage()) RefreshItem(GetItemCount() - 1);
}

void VowxVirtualListCtrl::ClearRows() {
  rows.clear();
  SetItemCount(0);
  Refresh();
}

long VowxVirtualListCtrl::GetRowNumber(long row) const {
  return row >= 0 && row < static_cast<long>(rows.size()) ? rows[static_cast<size_t>(row)].number : -1;
}

wxString VowxVirtualListCtrl::OnGetItemText(long item, long column) const {
  if (item < 0 || item >= static_cast<long>(rows.size())) return wxString();
  const std::vector<wxString>& cells = rows[static_cast<size_t>(item)].cells;
  return column >= 0 && column < static_cast<long>(cells.size()) ? cells[static_cast<size_t>(column)] : wxString();
}

void VowxVirtualListCtrl::OnInternalIdle() {
  wxListCtrl::OnInternalIdle();
  // The rows' window redraws the headings with new column widths only when it lays itself out at
  // idle; where it painted first (rows arriving fast, as a long list's do), the headings stayed at
  // the old widths, over other columns, until the window was resized.
  std::vector<int> widths(static_cast<size_t>(GetColumnCount()));
  for (size_t column = 0; column < widths.size(); ++column) widths[column] = GetColumnWidth(static_cast<int>(column));
  if (widths == headedWidths) return;
  headedWidths = std::move(widths);
  for (wxWindow* child : GetChildren())
    if (child != GetListWindow()) child->Refresh();
}
