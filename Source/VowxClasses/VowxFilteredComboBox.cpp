#include "VowxFilteredComboBox.h"

#include <dlfcn.h>

#include <algorithm>
#include <vector>

#include <wx/display.h>
#include <wx/settings.h>
#include <wx/toplevel.h>

#include "VoLanguage.h"
#include "VowxClientData.h"
#include "VowxFilteredComboPopup.h"
#include "VowxUIHelpers.h"

wxIMPLEMENT_CLASS(VowxFilteredComboBox, VowxComboBox);
wxDEFINE_EVENT(VOWX_EVT_FILTER_STATE, wxCommandEvent);

namespace {

constexpr int kDropDownDelayMs = 750;
// A pause a test holds: a day.
constexpr int kHeldPauseMs = 24 * 60 * 60 * 1000;
bool pausesHeld = false;
// The toolkit's preferred height of a dropped-down list when none is set.
constexpr int kDefaultListHeight = 400;

VoString HintText() {
  return VoLanguage::Instance()->GetString("ProfileSearchHint", "Please enter search term...");
}

// Whether the window system gives the keys to the window (a pop-up's too, unlike
// wxTopLevelWindow::IsActive).
bool HasToolkitKeyboard(wxWindow* window) {
#ifdef __WXGTK__
  using IsActive = int (*)(void*);
  static const auto isActive = reinterpret_cast<IsActive>(dlsym(RTLD_DEFAULT, "gtk_window_is_active"));
  return isActive && window && window->GetHandle() && isActive(window->GetHandle());
#else
  (void)window;
  return false;
#endif
}

}  // namespace

VowxFilteredComboBox::VowxFilteredComboBox(wxWindow* parent, wxWindowID id, const wxString& value,
                                           const wxPoint& position, const wxSize& size, int count,
                                           const wxString choices[], long style,
                                           const wxValidator& validator, const wxString& name)
    : VowxComboBox(NoChoices(), parent, id, value, position, size, style, validator, name) {
  Bind(wxEVT_KEY_DOWN, &VowxFilteredComboBox::OnKey, this);
  Bind(wxEVT_KEY_UP, &VowxFilteredComboBox::OnKey, this);
  Bind(wxEVT_CHAR, &VowxFilteredComboBox::OnKey, this);
  Bind(wxEVT_TEXT, &VowxFilteredComboBox::OnText, this);
  Bind(wxEVT_SET_FOCUS, &VowxFilteredComboBox::OnSetFocus, this);
  Bind(wxEVT_KILL_FOCUS, &VowxFilteredComboBox::OnKillFocus, this);
  Bind(wxEVT_TIMER, &VowxFilteredComboBox::OnTimer, this);
  Customize(wxCC_NO_TEXT_AUTO_SELECT);
  SetPopupControl(new VowxFilteredComboPopup());
  filterTimer.SetOwner(this);
  // GTK tells the window that it lost the keyboard, not always the box.
  topWindow = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(parent));
  if (topWindow) topWindow->Bind(wxEVT_ACTIVATE, &VowxFilteredComboBox::OnWindowActivate, this);
  model.SetSorted(IsSorted());
  SetHint(ToWxString(HintText()));
  AppendChoices(count, choices);
}

VowxFilteredComboBox::~VowxFilteredComboBox() {
  filterTimer.Stop();
  // A list still dropped down is closed while this box is whole: the toolkit closes it later in
  // its own destructor, and the list then measures its rows through a box half destroyed.
  HideQuietly();
  Unbind(wxEVT_KEY_DOWN, &VowxFilteredComboBox::OnKey, this);
  Unbind(wxEVT_KEY_UP, &VowxFilteredComboBox::OnKey, this);
  Unbind(wxEVT_CHAR, &VowxFilteredComboBox::OnKey, this);
  Unbind(wxEVT_TEXT, &VowxFilteredComboBox::OnText, this);
  Unbind(wxEVT_SET_FOCUS, &VowxFilteredComboBox::OnSetFocus, this);
  Unbind(wxEVT_KILL_FOCUS, &VowxFilteredComboBox::OnKillFocus, this);
  Unbind(wxEVT_TIMER, &VowxFilteredComboBox::OnTimer, this);
  if (topWindow) topWindow->Unbind(wxEVT_ACTIVATE, &VowxFilteredComboBox::OnWindowActivate, this);
}

VowxFilteredComboPopup* VowxFilteredComboBox::GetFilteredPopup() const {
  return dynamic_cast<VowxFilteredComboPopup*>(m_popupInterface);
}

int VowxFilteredComboBox::GetVisibleCount() const {
  const wxVListBoxComboPopup* popup = GetVListBoxComboPopup();
  return popup ? static_cast<int>(popup->GetCount()) : 0;
}

unsigned int VowxFilteredComboBox::GetCount() const { return model.GetCount(); }

void VowxFilteredComboBox::SetString(unsigned int index, const wxString& text) {
  wxCHECK_RET(IsValid(index), "invalid index in wxOwnerDrawnComboBox::SetString");
  model.SetItem(static_cast<int>(index), FromWxString(text));
  // The row showing that item, wherever the filter put it.
  const int row = model.FullToVisible(static_cast<int>(index));
  if (row >= 0 && row < GetVisibleCount()) GetVListBoxComboPopup()->SetString(row, text);
}

wxString VowxFilteredComboBox::GetString(unsigned int index) const {
  if (static_cast<int>(index) >= GetVisibleCount()) return wxString();
  return GetVListBoxComboPopup()->GetString(static_cast<int>(index));
}

void VowxFilteredComboBox::SelectVisible(int index) {
  if (index >= GetVisibleCount()) return;
  model.SetSelection(index < 0 ? -1 : model.VisibleToFull(index));
  Select(index < 0 ? wxNOT_FOUND : index);
}

void VowxFilteredComboBox::SetSelection(int index) {
  // A heading is never selected: the remembered item stays.
  if (index >= 0 && index < GetVisibleCount() && model.IsVisibleSeparator(index)) {
    SelectVisible(model.FullToVisible(model.GetSelection()));
    return;
  }
  SelectVisible(index);
  if (VowxFilteredComboPopup* popup = GetFilteredPopup()) popup->SelectItemQuiet(index);
}

int VowxFilteredComboBox::GetSelection() const { return VowxComboBox::GetSelection(); }

wxFont VowxFilteredComboBox::GetSeparatorFont(const wxFont& font) const {
  return VowxComboBox::GetSeparatorFont(font);
}

void VowxFilteredComboBox::Delete(int index) {
  if (index < 0 || index >= model.GetCount()) return;
  wxItemContainer::Delete(static_cast<unsigned int>(index));
  ResetFilter();
}

bool VowxFilteredComboBox::IsSeparator(int index) const {
  if (index < 0) return VowxComboBox::IsSeparator(index);
  const int full = model.VisibleToFull(index);
  return VowxComboBox::IsSeparator(full >= 0 ? full : index);
}

void VowxFilteredComboBox::Popup() {
  VowxComboBox::Popup();
  // What is typed into the list goes on at the end of the filter: a selection the toolkit made in
  // the field as the list dropped down is not the user's.
  if (model.IsFilterActive() && GetTextCtrl()) GetTextCtrl()->SetInsertionPointEnd();
}

void VowxFilteredComboBox::HidePopup(bool generateEvent) {
  if (IsPopupWindowState(Hidden)) return;
  // Closing the list leaves a typed filter in the field.
  if (!IsPopupWindowState(Animating) && !model.IsFilterActive()) {
    const wxString value = m_popupInterface->GetStringValue();
    SetText(value);
    wxVListBoxComboPopup* popup = GetVListBoxComboPopup();
    const int found = popup ? popup->FindString(value, false) : wxNOT_FOUND;
    if (found != wxNOT_FOUND) {
      SetSelection(found);
      SetText(popup->GetString(found));
    }
  }
  if (GetPopupWindow()) GetPopupWindow()->Hide();
  OnPopupDismiss(generateEvent);
}

void VowxFilteredComboBox::SetFocus() {
  // The toolkit gives the box the keyboard as its list closes; under GTK that brings an inactive
  // window forward, taking the keyboard from the window the user went to.
  if (!closingBehind) VowxComboBox::SetFocus();
}

void VowxFilteredComboBox::OnButtonClick() {
  EnsurePopupControl();
  VowxComboBox::OnButtonClick();
}

wxCoord VowxFilteredComboBox::OnMeasureItemWidth(size_t) const {
  return GetSize().x - wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this);
}

// Rows from firstRow of the model's visible list go into the toolkit's list, each carrying its
// full index.
void VowxFilteredComboBox::AddVisibleRows(int firstRow) {
  wxVListBoxComboPopup* popup = GetVListBoxComboPopup();
  const int count = model.GetVisibleCount();
  for (int row = firstRow; row < count; ++row) {
    popup->Insert(ToWxString(model.GetVisibleText(row)), row);
    popup->SetItemClientData(row, new VowxClientData(model.VisibleToFull(row)), wxClientData_Object);
  }
}

// An open list stays open: its rows change under the user's eyes as the filter narrows them.
void VowxFilteredComboBox::RefillList() {
  refilling = true;
  EnsurePopupControl();
  GetVListBoxComboPopup()->Clear();
  model.Refill();
  AddVisibleRows(0);
  refilling = false;
  FitShownList();
  // Entries the library sends after the user began typing (a busy machine fills the list late, or
  // refills it while the pause runs) drop down as the pause in typing would have dropped them.
  if (model.IsFilterActive() && GetVisibleCount() > 0 && !IsPopupShown() && !filterTimer.IsRunning()) StartPause();
}

void VowxFilteredComboBox::StartPause() {
  if (!keyboardAway) filterTimer.Start(pausesHeld ? kHeldPauseMs : kDropDownDelayMs, wxTIMER_CONTINUOUS);
}

void VowxFilteredComboBox::HoldPauses() { pausesHeld = true; }

void VowxFilteredComboBox::EndHeldPauses() {
  pausesHeld = false;
  std::vector<wxWindow*> windows(wxTopLevelWindows.begin(), wxTopLevelWindows.end());
  std::vector<VowxFilteredComboBox*> running;
  while (!windows.empty()) {
    wxWindow* window = windows.back();
    windows.pop_back();
    auto* box = dynamic_cast<VowxFilteredComboBox*>(window);
    if (box && box->filterTimer.IsRunning()) running.push_back(box);
    for (wxWindow* child : window->GetChildren()) windows.push_back(child);
  }
  for (VowxFilteredComboBox* box : running) box->filterTimer.Notify();
}

// The toolkit sizes the list's window only when it drops down: an open list whose rows changed
// would keep painting the old rows in the window's old size, and a click there would name a row
// the list no longer holds.
void VowxFilteredComboBox::FitShownList() {
  wxWindow* window = GetPopupWindow();
  wxWindow* list = m_popupInterface ? m_popupInterface->GetControl() : nullptr;
  if (!IsPopupShown() || !window || !list || GetVisibleCount() == 0) return;
  // The sizes the toolkit gives a list as it drops down.
  const wxRect screen = wxDisplay(this).GetGeometry();
  const wxPoint field = GetScreenPosition();
  const int spaceAbove = field.y - screen.y;
  const int spaceBelow = screen.height - spaceAbove - GetSize().y;
  const int width = std::max(GetSize().x + m_extLeft + m_extRight, m_widthMinPopup);
  const wxSize rows = m_popupInterface->GetAdjustedSize(width, m_heightPopup <= 0 ? kDefaultListHeight : m_heightPopup,
                                                         std::max(spaceAbove, spaceBelow));
  const wxSize frame = window->GetSize() - list->GetSize();
  const wxRect was = window->GetScreenRect();
  // A list dropped above the field keeps its foot on the field, one below keeps its top.
  const bool above = was.y < field.y;
  const int height = rows.y + frame.y;
  list->SetSize(rows);
  window->SetSize(was.x, above ? field.y - height : was.y, rows.x + frame.x, height);
  list->Refresh();
}

void VowxFilteredComboBox::FilterChanged() {
  keptMark = -1;
  SetFiltering(!model.GetFilterText().IsEmpty());
  RefillList();
  if (GetVisibleCount() == 0) HideQuietly();
  if (model.IsFilterActive() && GetVisibleCount() > 0 && !IsPopupShown()) StartPause();
}

void VowxFilteredComboBox::SetFiltering(bool on) {
  model.SetFilterActive(on);
  // The model turns itself on with a filter text: what counts is what was last told.
  if (toldFiltering == on) return;
  toldFiltering = on;
  wxCommandEvent event(VOWX_EVT_FILTER_STATE, GetId());
  event.SetEventObject(this);
  event.SetInt(on ? 1 : 0);
  // Queued: the field's text catches up with the filter first.
  GetEventHandler()->AddPendingEvent(event);
}

void VowxFilteredComboBox::HideQuietly() {
  if (IsPopupWindowState(Hidden)) return;
  if (GetPopupWindow()) GetPopupWindow()->Hide();
  OnPopupDismiss(false);
}

void VowxFilteredComboBox::ShowChosen() {
  // While the user types, the typed text and the row the list marks stay.
  if (model.IsFilterActive()) return;
  const int row = model.FullToVisible(model.GetSelection());
  Select(row);
  if (VowxFilteredComboPopup* popup = GetFilteredPopup()) popup->MarkRow(row);
}

void VowxFilteredComboBox::SelectEntry(int entry) {
  if (entry >= model.GetCount()) return;
  model.SetSelection(entry);
  ShowChosen();
}

void VowxFilteredComboBox::ChooseRow(int row) {
  const int entry = model.VisibleToFull(row);
  if (entry < 0 || VowxFilterModel::IsSeparatorText(model.GetItem(entry))) {
    ShowChosen();
    return;
  }
  filterTimer.Stop();
  model.SetSelection(entry);
  if (model.IsFilterActive()) ClearFilter();
  HideQuietly();
  ShowChosen();
  wxCommandEvent event(wxEVT_COMBOBOX, GetId());
  event.SetEventObject(this);
  event.SetInt(entry);
  event.SetString(ToWxString(model.GetItem(entry)));
  // Queued, as the toolkit's list reports a choice; the event names the entry, so a library
  // message handled before it cannot change what it reports.
  GetEventHandler()->AddPendingEvent(event);
}

std::optional<int> VowxFilteredComboBox::ChosenEntry(const wxCommandEvent& event) {
  auto* box = dynamic_cast<VowxFilteredComboBox*>(event.GetEventObject());
  if (!box || event.GetEventType() != wxEVT_COMBOBOX || event.GetInt() >= box->model.GetCount()) return std::nullopt;
  return std::max(event.GetInt(), -1);
}

void VowxFilteredComboBox::ReplaceEntries(const VoArray<VoString>& texts) {
  bool same = texts.GetCount() == model.GetCount();
  for (int i = 0; same && i < texts.GetCount(); ++i) same = texts.GetAt(i) == model.GetItem(i);
  if (same) return;
  const int chosen = model.GetSelection();
  const VoString name = chosen >= 0 ? model.GetItem(chosen) : VoString();
  model.Clear();
  separatorFlags.RemoveAll();
  model.Insert(0, texts);
  for (int i = 0; i < texts.GetCount(); ++i)
    separatorFlags.Add(VowxFilterModel::IsSeparatorText(texts.GetAt(i)) ? 1 : 0);
  for (int i = 0; chosen >= 0 && i < texts.GetCount(); ++i)
    if (texts.GetAt(i) == name) {
      model.SetSelection(i);
      break;
    }
  RefillList();
  ShowChosen();
}

bool VowxFilteredComboBox::TypeWhileDropped(wxKeyEvent& event) {
  wxTextCtrl* text = GetTextCtrl();
  if (!text) return false;
  const int key = event.GetKeyCode();
  if (event.GetModifiers() == wxMOD_CONTROL && event.GetEventType() == wxEVT_KEY_DOWN)
    return EditWhileDropped(key);
  if (event.ControlDown() || event.AltDown()) return false;
  // The list has the keys, not the field: what is typed goes on at the end of the filter, or in
  // place of the text selected. The list itself would take Space, so it is typed from its key-down.
  if (event.GetEventType() == wxEVT_KEY_DOWN && key == WXK_BACK) {
    if (text->HasSelection())
      text->RemoveSelection();
    else if (const long last = text->GetLastPosition(); last > 0)
      text->Remove(last - 1, last);
    return true;
  }
  const bool space = event.GetEventType() == wxEVT_KEY_DOWN && key == WXK_SPACE;
  if (event.GetEventType() != wxEVT_CHAR && !space) return false;
  const wxChar typed = space ? wxChar(' ') : event.GetUnicodeKey();
  if (typed == WXK_NONE || typed < WXK_SPACE || typed == WXK_DELETE) return false;
  StartTypingWhileDropped();
  text->WriteText(wxString(typed));
  return true;
}

void VowxFilteredComboBox::StartTypingWhileDropped() {
  wxTextCtrl* text = GetTextCtrl();
  // The first character typed replaces what the field showed, as in the field itself.
  if (!model.IsFilterActive())
    BeginTyping();
  else if (!text->HasSelection())
    text->SetInsertionPointEnd();
}

bool VowxFilteredComboBox::EditWhileDropped(int key) {
  // Select all, copy and paste act on the field as they do with the list closed.
  wxTextCtrl* text = GetTextCtrl();
  switch (key) {
  case 'A': text->SelectAll(); return true;
  case 'C': text->Copy(); return true;
  case 'V':
    StartTypingWhileDropped();
    text->Paste();
    return true;
  default: return false;
  }
}

void VowxFilteredComboBox::ClearFilter() {
  SetFiltering(false);
  model.SetFilterText(VoString());
  RefillList();
}

void VowxFilteredComboBox::BeginTyping() {
  wxTextCtrl* text = GetTextCtrl();
  if (!text) return;
  text->SetForegroundColour(*wxBLACK);
  text->ChangeValue(wxString());
}

void VowxFilteredComboBox::ResetFilter() {
  // Escape, or the user gone elsewhere: the list of the typed filter goes with it, and so does
  // the list the pause in typing was about to drop down.
  filterTimer.Stop();
  HideQuietly();
  ClearFilter();
  BeginTyping();
  // The remembered item, or the first one when nothing (or a heading) is remembered.
  const int valid = model.GetValidSelection();
  SetSelection(model.FullToVisible(valid));
  if (GetTextCtrl()) GetTextCtrl()->SetInsertionPointEnd();
}

void VowxFilteredComboBox::OnText(wxCommandEvent& event) {
  event.Skip();
  if (refilling) return;
  // Text typed into the field: the keyboard is in the box, whatever focus event the toolkit left
  // out on the way back.
  keyboardAway = false;
  model.SetFilterText(FromWxString(event.GetString()));
  FilterChanged();
}

void VowxFilteredComboBox::OnTextPaste(wxClipboardTextEvent& event) {
  wxString pasted;
  if (wxTheClipboard->Open()) {
    wxTextDataObject data;
    if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT)) wxTheClipboard->GetData(data);
    pasted = data.GetText();
    wxTheClipboard->Close();
  }
  model.SetFilterText(FromWxString(pasted));
  FilterChanged();
  event.Skip();
}

void VowxFilteredComboBox::OnTimer(wxTimerEvent& event) {
  event.Skip();
  if (keyboardAway) {
    filterTimer.Stop();
    return;
  }
  if (!IsPopupWindowState(Hidden)) return;
  EnsurePopupControl();
  if (GetVisibleCount() > 0) Popup();
  filterTimer.Stop();
}

void VowxFilteredComboBox::OnWindowActivate(wxActivateEvent& event) {
  event.Skip();
  if (event.GetActive() || (!model.IsFilterActive() && IsPopupWindowState(Hidden))) return;
  // Where the keyboard went is known once the toolkit has moved it.
  CallAfter([this] {
    if (!topWindow->IsActive()) KeyboardLeftWindow();
  });
}

void VowxFilteredComboBox::KeyboardLeftWindow() {
  // Where no window manager runs, the dropped-down list's own window takes the keyboard from the
  // box's window: it is still in the box.
  if (HasToolkitKeyboard(GetPopupWindow())) return;
  filterTimer.Stop();
  keyboardAway = true;
  closingBehind = true;
  HideQuietly();
  closingBehind = false;
}

void VowxFilteredComboBox::OnSetFocus(wxFocusEvent& event) {
  event.Skip();
  keyboardAway = false;
}

void VowxFilteredComboBox::OnKillFocus(wxFocusEvent& event) {
  event.Skip();
  if (wxWindow* to = event.GetWindow()) {
    LeaveUnlessKeyboardStays(to);
    return;
  }
  // GTK names no window when a click takes the keyboard, nor when the dropped-down list, a dialog
  // or another program takes it: where it went is known once the toolkit has moved it. The pause
  // stops now all the same, or it could end over a dialog coming up meanwhile; it goes on if the
  // keyboard turns out to be still in the box.
  filterTimer.Stop();
  CallAfter([this] {
    wxWindow* to = FindFocus();
    if (!to) {
      auto* top = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(this));
      to = ToolkitFocusIn(top);
      // A window the user left for another keeps the toolkit's focus on the box: the keyboard is
      // elsewhere. A drop-down choice's list leaves the window inactive too, its focus on the choice.
      if (to && IsOwnWindow(to) && !(top && top->IsActive())) to = nullptr;
    }
    LeaveUnlessKeyboardStays(to);
  });
}

void VowxFilteredComboBox::Leave() {
  if (model.IsFilterActive() || !IsPopupWindowState(Hidden)) ResetFilter();
}

bool VowxFilteredComboBox::IsOwnWindow(const wxWindow* window) const {
  const wxWindow* list = m_popupInterface ? m_popupInterface->GetControl() : nullptr;
  return window == this || window == GetTextCtrl() || window == list || window == GetPopupWindow();
}

void VowxFilteredComboBox::LeaveUnlessKeyboardStays(wxWindow* to) {
  if (to && IsOwnWindow(to)) {
    // Still typing: the pause the toolkit's moves broke off goes on.
    if (model.IsFilterActive() && GetVisibleCount() > 0 && !IsPopupShown() && !filterTimer.IsRunning()) StartPause();
    return;
  }
  // In another program, a pop-up or a dialog: the user moved to no other control of the window,
  // and what they typed stays.
  if (!to || wxGetTopLevelParent(to) != wxGetTopLevelParent(this)) {
    KeyboardLeftWindow();
    return;
  }
  filterTimer.Stop();
  keyboardAway = true;
  ResetFilter();
}

void VowxFilteredComboBox::OnKey(wxKeyEvent& event) {
  const wxEventType type = event.GetEventType();
  if (type == wxEVT_KEY_DOWN) {
    if (!HandleKeyDown(event)) event.Skip();
    return;
  }
  if (type != wxEVT_CHAR) {
    event.Skip();
    return;
  }
  const int key = event.GetKeyCode();
  const int modifiers = event.GetModifiers();
  if (key == WXK_ESCAPE) {
    ResetFilter();
    return;
  }
  event.Skip();
  if (key == WXK_BACK || key == WXK_DELETE) return;
  // Keys with Ctrl or Alt are the field's own (select all, copy, cut) or the menu bar's: they type
  // nothing, and the field goes on showing the chosen entry. Only a paste brings a filter.
  if ((modifiers & (wxMOD_CONTROL | wxMOD_ALT)) && !(modifiers == wxMOD_CONTROL && key == WXK_CONTROL_V)) return;
  // The first character typed replaces what the field showed.
  if (!model.IsFilterActive()) BeginTyping();
  SetFiltering(!model.GetFilterText().IsEmpty());
}

bool VowxFilteredComboBox::HandleKeyDown(wxKeyEvent& event) {
  wxTextCtrl* text = GetTextCtrl();
  if (!text) return false;
  const int key = event.GetKeyCode();
  const bool shift = event.ShiftDown();
  using CaretKey = VowxFilterModel::CaretKey;
  CaretKey caretKey;
  switch (key) {
    case WXK_ESCAPE:
      ResetFilter();
      return false;
    case WXK_END:
      caretKey = CaretKey::End;
      break;
    case WXK_HOME:
      caretKey = CaretKey::Home;
      break;
    case WXK_LEFT:
    case WXK_NUMPAD_LEFT:
      caretKey = CaretKey::Left;
      break;
    case WXK_RIGHT:
    case WXK_NUMPAD_RIGHT:
      caretKey = CaretKey::Right;
      break;
    case WXK_TAB:
      // Tab closes a dropped-down list, choosing nothing, and goes on from the box as it does
      // from a closed one; the list would keep the key and stay open. The user leaves the box:
      // the typed filter goes, and the box shows its chosen entry again.
      if (!IsPopupShown()) return false;
      filterTimer.Stop();
      ResetFilter();
      Navigate(shift ? wxNavigationKeyEvent::IsBackward : wxNavigationKeyEvent::IsForward);
      return true;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER: {
      // Return chooses the row the box shows, as a click on it does.
      VowxFilteredComboPopup* popup = GetFilteredPopup();
      if (!popup || (!model.IsFilterActive() && !IsPopupShown())) return false;
      ChooseRow(popup->GetShownRow());
      return true;
    }
    case WXK_UP:
    case WXK_NUMPAD_UP:
    case WXK_DOWN:
    case WXK_NUMPAD_DOWN: {
      VowxFilteredComboPopup* popup = GetFilteredPopup();
      if (!popup) return false;
      const bool down = key == WXK_DOWN || key == WXK_NUMPAD_DOWN;
      // In a dropped-down list, or one the user is filtering (which drops down at once), the
      // keys only move the mark: Return chooses the marked row, once, as a click does.
      if (IsPopupShown() || model.IsFilterActive()) {
        if (GetVisibleCount() == 0) return true;
        if (!IsPopupShown() && IsShownOnScreen()) {
          filterTimer.Stop();
          Popup();
        }
        const int shown = popup->GetShownRow();
        std::optional<int> row = model.Navigate(shown, down);
        // Nothing marked yet: the first row that can be chosen.
        for (int first = 0; shown < 0 && first < GetVisibleCount(); ++first)
          if (!model.IsVisibleSeparator(first)) {
            row = first;
            break;
          }
        if (row && *row >= 0) popup->MarkShownRow(*row);
        return true;
      }
      const std::optional<int> row = model.Navigate(popup->GetShownRow(), down);
      if (row) {
        // The event names the entry of the whole list that the row shows.
        const int entry = model.VisibleToFull(*row);
        SetSelection(*row);
        wxCommandEvent changed(wxEVT_COMBOBOX, GetId());
        changed.SetEventObject(this);
        changed.SetInt(entry);
        changed.SetString(entry < 0 ? wxString() : ToWxString(model.GetItem(entry)));
        GetEventHandler()->ProcessEvent(changed);
      }
      return true;
    }
    default:
      return false;
  }
  VowxFilterModel::Caret caret;
  caret.point = static_cast<int>(text->GetInsertionPoint());
  caret.last = static_cast<int>(text->GetLastPosition());
  long from = 0, to = 0;
  text->GetSelection(&from, &to);
  caret.from = static_cast<int>(from);
  caret.to = static_cast<int>(to);
  const VowxFilterModel::CaretResult result = model.MoveCaret(caretKey, shift, caret);
  if (result.select)
    text->SetSelection(result.from, result.to);
  else
    text->SetInsertionPoint(result.point);
  return true;
}

int VowxFilteredComboBox::DoInsertItems(const wxArrayStringsAdapter& items, unsigned int position,
                                        void** clientData, wxClientDataType type) {
  // Each visible row carries its full index; data handed in with the items is not kept.
  if (clientData && type == wxClientData_Object)
    for (size_t i = 0; i < items.GetCount(); ++i) delete static_cast<wxClientData*>(clientData[i]);
  const int count = model.GetCount();
  const int at = std::min(static_cast<int>(position), count);
  EnsurePopupControl();
  VowxFilteredComboPopup* popup = GetFilteredPopup();
  // The entry the list marks: the one of its marked row, or the one it marked before the library
  // emptied it.
  int marked = keptMark;
  if (popup && popup->GetCurrentRow() >= 0) {
    marked = model.VisibleToFull(popup->GetCurrentRow());
    if (marked >= at) marked += static_cast<int>(items.GetCount());
  }
  VoArray<VoString> texts;
  for (size_t i = 0; i < items.GetCount(); ++i) texts.Add(FromWxString(items[i]));
  model.Insert(at, texts);
  InsertSeparatorFlags(items, static_cast<unsigned int>(at));
  if (at == count && !model.IsFilterActive() && !IsSorted() && GetVisibleCount() == model.GetVisibleCount()) {
    // Appending to the unfiltered list: only the new rows are added.
    const int firstRow = model.GetVisibleCount();
    model.Refill();
    AddVisibleRows(firstRow);
  } else {
    RefillList();
    // The row marked while the user types stays marked through the library's refill.
    if (popup && model.IsFilterActive() && marked >= 0 && marked < model.GetCount())
      popup->MarkRow(model.FullToVisible(marked));
  }
  return at + static_cast<int>(items.GetCount()) - 1;
}

void VowxFilteredComboBox::DoClear() {
  VowxFilteredComboPopup* popup = GetFilteredPopup();
  keptMark = popup ? model.VisibleToFull(popup->GetCurrentRow()) : -1;
  model.Clear();
  VowxComboBox::DoClear();
}

void VowxFilteredComboBox::DoDeleteOneItem(unsigned int index) {
  if (static_cast<int>(index) >= model.GetCount()) return;
  model.RemoveAt(static_cast<int>(index));
  if (static_cast<int>(index) < separatorFlags.GetCount()) separatorFlags.RemoveAt(index);
  RefillList();
}

void VowxFilteredComboBox::DeleteFrom(unsigned int first) {
  const int count = model.GetCount();
  if (static_cast<int>(first) >= count) return;
  for (int index = count - 1; index >= static_cast<int>(first); --index) {
    model.RemoveAt(index);
    if (index < separatorFlags.GetCount()) separatorFlags.RemoveAt(index);
  }
  RefillList();
}

void VowxFilteredComboBox::DoSetItemClientData(unsigned int index, void* clientData) {
  if (static_cast<int>(index) < GetVisibleCount())
    GetVListBoxComboPopup()->SetItemClientData(index, clientData, wxClientData_Object);
  else
    delete static_cast<wxClientData*>(clientData);
}

void* VowxFilteredComboBox::DoGetItemClientData(unsigned int index) const {
  if (static_cast<int>(index) >= GetVisibleCount()) return nullptr;
  return GetVListBoxComboPopup()->GetItemClientData(index);
}
