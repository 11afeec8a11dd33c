#include "VowxListPopup.h"

#include <algorithm>

#include "VowxChoiceCtrl.h"

wxIMPLEMENT_CLASS(VowxListPopup, wxPopupTransientWindow);

VowxListPopup::VowxListPopup(VowxChoiceCtrl* owner)
    : wxPopupTransientWindow(owner, wxBORDER_NONE), owner(owner) {
  BuildList();
  Bind(wxEVT_KEY_DOWN, &VowxListPopup::OnKey, this);
  Bind(wxEVT_CHAR, &VowxListPopup::OnKey, this);
  listCtrl->Bind(wxEVT_KEY_DOWN, &VowxListPopup::OnKey, this);
  listCtrl->Bind(wxEVT_LIST_ITEM_ACTIVATED, &VowxListPopup::OnItemActivated, this);
  PlaceBelowOwner();
}

void VowxListPopup::BuildList() {
  SetSizeHints(wxDefaultSize, wxDefaultSize);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  listCtrl = new wxListCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                            wxLC_REPORT | wxLC_SINGLE_SEL, wxDefaultValidator, "listCtrl");
  listCtrl->ClearAll();
  listCtrl->SetSingleStyle(wxLC_REPORT);
  listCtrl->SetSingleStyle(wxLC_NO_HEADER);
  // A negative width would ask the toolkit to size the column itself.
  listCtrl->InsertColumn(0, "Results", wxLIST_FORMAT_LEFT, std::max(listCtrl->GetSize().x - 20, 0));
  sizer->Add(listCtrl, 1, wxEXPAND | wxALL, 0);
  SizeToOwner();
  SetSizer(sizer, true);
  Layout();
  Centre(wxBOTH);
}

namespace {

// Rows the list shows before it scrolls.
constexpr int kShownRows = 8;

}  // namespace

wxSize VowxListPopup::ListSize() const {
  wxSize size = owner ? owner->GetSize() : wxDefaultSize;
  if (!owner || !listCtrl) return size;
  // As wide as the control and tall enough for its rows: at the control's own height the list
  // showed one row and GTK could not fit its scroll bar in.
  const int rows = std::min(listCtrl->GetItemCount(), kShownRows);
  wxRect row;
  const int rowHeight = rows > 0 && listCtrl->GetItemRect(0, row) && row.height > 0 ? row.height
                                                                                    : listCtrl->GetCharHeight() + 6;
  const int frame = listCtrl->GetSize().y - listCtrl->GetClientSize().y;
  size.y = std::max(size.y, rows * rowHeight + std::max(frame, 0) + 2);
  return size;
}

void VowxListPopup::SizeToOwner() {
  const wxSize size = ListSize();
  if (listCtrl) {
    listCtrl->SetSize(size);
    // Fitting keeps the list as large as the control.
    listCtrl->SetMinSize(size);
  }
  SetSize(size);
  if (GetSizer()) Fit();
}

void VowxListPopup::PlaceBelowOwner() {
  if (!owner) {
    Position(GetScreenPosition(), wxSize(0, 0));
    return;
  }
  const int height = owner->GetSize().y;
  const wxPoint origin = owner->ClientToScreen(wxPoint(0, 0));
  Position(wxPoint(origin.x, origin.y + height), wxSize(0, 0));
}

bool VowxListPopup::Show(bool show) {
  if (show) {
    SizeToOwner();
    PlaceBelowOwner();
  }
  return wxPopupTransientWindow::Show(show);
}

void VowxListPopup::OnKey(wxKeyEvent& event) {
  const wxEventType type = event.GetEventType();
  if ((type == wxEVT_KEY_DOWN || type == wxEVT_CHAR) && owner) owner->GetEventHandler()->ProcessEvent(event);
  event.Skip();
}

void VowxListPopup::OnItemActivated(wxListEvent& event) {
  if (event.GetEventType() == wxEVT_LIST_ITEM_ACTIVATED) {
    chosenIndex = static_cast<int32_t>(event.GetIndex());
    if (owner) owner->GetEventHandler()->ProcessEvent(event);
    Dismiss();
    OnDismiss();
  }
  event.Skip();
}
