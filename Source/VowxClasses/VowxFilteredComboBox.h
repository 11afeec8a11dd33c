// Owner-drawn combo box that narrows its list to the items containing the typed text and drops
// the list down 750 ms after the last change. Group headings are never filtered out and never
// chosen. The list logic lives in VowxFilterModel; this class keeps the toolkit in step with it.
#pragma once

#include <wx/clipbrd.h>
#include <wx/timer.h>
#include <wx/toplevel.h>

#include <optional>

#include "VowxComboBox.h"
#include "VowxFilterModel.h"

class VowxFilteredComboPopup;

// Sent (queued, a command event) when a filtered box begins or ends showing a typed filter in
// place of its chosen entry; the int is 1 while it filters.
wxDECLARE_EVENT(VOWX_EVT_FILTER_STATE, wxCommandEvent);

class VowxFilteredComboBox : public VowxComboBox {
public:
  VowxFilteredComboBox(wxWindow* parent, wxWindowID id, const wxString& value = wxString(),
                       const wxPoint& position = wxDefaultPosition,
                       const wxSize& size = wxDefaultSize, int count = 0,
                       const wxString choices[] = nullptr, long style = 0,
                       const wxValidator& validator = wxDefaultValidator,
                       const wxString& name = wxASCII_STR(wxComboBoxNameStr));
  ~VowxFilteredComboBox() override;

  // Items of the visible (filtered) list.
  virtual int GetVisibleCount() const;

  // The full list, whatever the filter.
  unsigned int GetCount() const override;
  void SetString(unsigned int index, const wxString& text) override;
  wxString GetString(unsigned int index) const override;
  void SetSelection(int index) override;
  void SetSelection(long from, long to) override { VowxComboBox::SetSelection(from, to); }
  int GetSelection() const override;
  void GetSelection(long* from, long* to) const override { VowxComboBox::GetSelection(from, to); }

  wxFont GetSeparatorFont(const wxFont& font) const override;
  // Removes the item (index in the full list) and returns to the unfiltered list.
  void Delete(int index) override;
  // Removes the items from first on (indices in the full list), refilling the list once.
  void DeleteFrom(unsigned int first);
  // Whether the visible row is a group heading.
  bool IsSeparator(int index) const override;

  void Popup() override;
  void HidePopup(bool generateEvent = false) override;
  void SetFocus() override;
  void OnButtonClick() override;

  // The combo box's own selection of a visible row (-1 clears); remembers the item.
  void SelectVisible(int index);

  // ---- The whole list, as the library and the choice events speak of it ----
  // The entry the box shows as chosen, -1 for none.
  int GetChosenEntry() const { return model.GetSelection(); }
  // The library's choice of an entry (-1 for none). The box shows its name, unless the user is
  // typing a filter: the typed text stays and the entry is remembered.
  void SelectEntry(int entry);
  // The user's choice of a visible row: the filter clears, the list closes, the box shows the
  // entry and reports its whole-list index. A heading or a row outside the list chooses nothing.
  void ChooseRow(int row);
  // The entry (-1 for none) a filtered box's choice event names, from the box that sent it; empty
  // for other events, other windows and entries outside the list. Typing tells no choice.
  static std::optional<int> ChosenEntry(const wxCommandEvent& event);
  // The library's refill. The same entries again change nothing; other entries keep the typed
  // filter, the open list and the chosen entry where its name is still listed.
  void ReplaceEntries(const VoArray<VoString>& texts);
  // A key typed while the list is dropped down goes on into the filter text; Ctrl+A, Ctrl+C and
  // Ctrl+V act on the field. True when taken.
  bool TypeWhileDropped(wxKeyEvent& event);
  void ResetFilter();
  // The user taken elsewhere without the keyboard leaving the box first, such as to another
  // page: a typed filter and a dropped-down list go, as on Escape. A box showing its entry stays.
  void Leave();
  void ClearFilter();
  void RefillList();
  void FilterChanged();
  void BeginTyping();
  bool HandleKeyDown(wxKeyEvent& event);

  // Pasting replaces the filter with the clipboard text; not bound by default.
  void OnTextPaste(wxClipboardTextEvent& event);

  const VowxFilterModel& GetModel() const { return model; }
  wxTimer& GetFilterTimer() { return filterTimer; }

  // For tests of what happens within a pause in typing, whatever their pace: a pause begun from
  // now on lasts until EndHeldPauses, which ends the running ones as their time had come; the
  // pauses after that last as long as ever.
  static void HoldPauses();
  static void EndHeldPauses();
  VowxFilteredComboPopup* GetFilteredPopup() const;

  virtual void OnKey(wxKeyEvent& event);
  virtual void OnText(wxCommandEvent& event);
  virtual void OnSetFocus(wxFocusEvent& event);
  virtual void OnKillFocus(wxFocusEvent& event);
  virtual void OnTimer(wxTimerEvent& event);

protected:
  wxCoord OnMeasureItemWidth(size_t item) const override;
  int DoInsertItems(const wxArrayStringsAdapter& items, unsigned int position, void** clientData,
                    wxClientDataType type) override;
  void DoClear() override;
  void DoDeleteOneItem(unsigned int index) override;
  void DoSetItemClientData(unsigned int index, void* clientData) override;
  void* DoGetItemClientData(unsigned int index) const override;
  // Every visible row carries its full index, so the client data are always objects.
  wxClientDataType GetClientDataType() const override { return wxClientData_Object; }
  void SetClientDataType(wxClientDataType) override {}

private:
  void AddVisibleRows(int firstRow);
  // Shows the remembered entry as chosen; while the user types a filter the text stays.
  void ShowChosen();
  // Closes the list without putting its value into the text field.
  void HideQuietly();
  // The box, its field and its dropped-down list.
  bool IsOwnWindow(const wxWindow* window) const;
  // Where text typed into the dropped-down list goes: in place of the field's text when no filter
  // is typed yet, else in place of its selection or at its end.
  void StartTypingWhileDropped();
  // Ctrl with the key, pressed in the dropped-down list. True when taken.
  bool EditWhileDropped(int key);
  // The keyboard gone from the box (to nowhere known: null): the pause in typing ends wherever it
  // went, and the typed filter goes too where it went to another control of the window, as on
  // Escape.
  void LeaveUnlessKeyboardStays(wxWindow* to);
  // The filter's state, told to whoever follows the box when it changes.
  void SetFiltering(bool on);
  // Sizes a dropped-down list to the rows it now holds.
  void FitShownList();
  // The pause after which the list drops down by itself.
  void StartPause();
  // The keyboard gone from the box's window: the pause ends, and a list dropped down meanwhile
  // (the toolkit may tell of the move late, after the pause's end) closes choosing nothing, the
  // typed filter kept and the keyboard left where it went.
  void KeyboardLeftWindow();
  void OnWindowActivate(wxActivateEvent& event);

  VowxFilterModel model;
  wxTimer filterTimer;
  // The window whose activation the box follows.
  wxTopLevelWindow* topWindow = nullptr;
  // The list closes behind the window the keyboard went to: the box does not take it back.
  bool closingBehind = false;
  bool refilling = false;
  // The keyboard left the box: no pause runs until it is back, so no list drops down over the
  // window it went to.
  bool keyboardAway = false;
  bool toldFiltering = false;
  // The entry the list marked before the library emptied it, marked again when it comes back.
  int keptMark = -1;

  wxDECLARE_CLASS(VowxFilteredComboBox);
};
