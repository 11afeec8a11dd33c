// VowxControlAccess: reaches a control by window id under a parent at each use and gets or sets
// its value as text, number or items whatever its kind. Pages keep no pointers to controls:
// they build an accessor on the spot, use it once and drop it. A missing control is no error:
// every operation then does nothing and answers a neutral value.
#pragma once

#include <wx/wx.h>

#include <cstdint>

#include "VoString.h"

class wxListCtrl;
class wxItemContainer;
class wxItemContainerImmutable;
class wxTextEntry;

class VowxFilterModel;

class VowxControlAccess {
public:
  // The kinds, in the order they are tested; the first that the window's class information
  // matches wins.
  enum Kind : int {
    KindNone,
    KindText,
    KindStaticText,
    KindButton,
    KindToggle,
    KindCheckBox,
    KindRadioButton,
    KindRadioBox,
    KindChoice,
    KindComboBox,
    KindSlider,
    KindGauge,
    KindSpin,
    KindSpinDouble,
    KindListBox,
    KindListCtrl,
    KindCustomButton,
    KindBook,
    KindSearch,
    KindHyperlink,
    KindStaticBitmap,
    KindFilteredComboBox,
    KindOwnComboBox,
  };

  VowxControlAccess(wxWindow* parent, int id);
  explicit VowxControlAccess(wxWindow* window);
  explicit VowxControlAccess(wxSizer* sizer);

  // The window with that id under the parent; a frame of ours answers from what it remembers.
  static wxWindow* Find(wxWindow* parent, int id);

  wxWindow* GetWindow() const { return window; }
  wxControl* GetControl() const { return control; }
  wxSizer* GetSizer() const { return sizer; }
  Kind GetKind() const { return kind; }

  // Text.
  VoString GetString() const;
  // fitFlags & 7 != 0 shortens the text to the control's width (1 keeps the end, 2 both ends,
  // else the start).
  void SetStringFit(const VoString& text, int fitFlags);
  // Shows the translation of key with text as its default; a key no data base knows is
  // recorded; an empty translation leaves the control as it is.
  void SetString(const VoString& text, const VoString& key = VoString());
  // As SetString, without a change event for text entries.
  void ChangeString(const VoString& text, const VoString& key = VoString());
  void Clear();
  VoString GetLabelText() const;
  void SetToolTip(const VoString& text, const VoString& key = VoString());
  VoString GetURL() const;
  void SetURL(const VoString& text, const VoString& key = VoString());

  // Numbers and items.
  int32_t GetInt() const;
  void SetInt(int32_t value);
  bool GetBool() const { return GetInt() != 0; }
  void SetBool(bool on) { SetInt(on ? 1 : 0); }
  int32_t GetCount() const;
  int32_t GetMax() const;
  void SetMax(int32_t value);
  bool IsEmpty() const;
  void Select(int32_t index);
  int32_t FindString(const VoString& text, bool caseSensitive = false) const;
  // An item's text as the library gave it (a list item shows a cut of a long one).
  VoString GetItemString(int32_t index) const;
  // The item-editing codes (VowxItemEditor) for item lists; indices >= 0 may carry a key.
  void SetItemString(int32_t index, const VoString& text, const VoString& key = VoString());
  void InsertItem(int32_t index, const VoString& text);
  void DeleteItem(int32_t index);
  int32_t GetItemData(int32_t index) const;
  void SetItemData(int32_t index, int32_t value);
  int32_t GetSelectionData() const;

  // State and layout.
  void Enable(bool on);
  void EnableIfNotEmpty() { Enable(GetCount() > 0); }
  bool IsEnabled() const;
  void Show(bool on);
  bool IsShown() const;
  int32_t GetHeight() const;
  void Layout(int level);
  void SetFocus();
  void SetValidator(const wxValidator& validator);
  void SetBackgroundColour(const wxColour& colour);
  void SetForegroundColour(const wxColour& colour, int pointSize = 0, int style = 0, int weight = 0);
  void MakeStaticTextTransparent();
  void SetTextSelection(long from, long to);
  void SetInsertionPoint(long position);

  // The colour-space icon a static bitmap shows for a text: 2 GRAY, 3 RGB, 4 CMYK, 5-12
  // 1CLR-8CLR, 13 Lab; 0 for none.
  static int GetColorSpaceIconIndex(const VoString& text);

private:
  VoString GetItemShown(int32_t index) const;
  void DetectKind();
  // The item list of choices, list boxes and combo boxes; null for other kinds.
  wxItemContainer* GetItems() const;
  // The item texts of the above and of radio boxes.
  const wxItemContainerImmutable* GetImmutableItems() const;
  wxTextEntry* GetTextEntry() const;
  wxListCtrl* GetListCtrl() const;
  // A filtered box shows the rows its filter lets through; the accessor speaks of the whole list.
  const VowxFilterModel* GetFilterModel() const;
  // The translation of key with the default; empty key: the text itself.
  static VoString Translate(const VoString& key, const VoString& defaultText);
  void ShowColorSpaceIcon(const VoString& text);

  wxWindow* window = nullptr;
  wxControl* control = nullptr;
  wxSizer* sizer = nullptr;
  Kind kind = KindNone;
};

// The item-editing codes on the item list of a choice, a list box or a combo box.
void EditChoiceItems(wxWindow* window, int32_t index, const VoString& text);
void EditContainerItems(wxItemContainer* items, wxWindow* window, int32_t index, const VoString& text);
void EditListCtrlItems(wxListCtrl* list, int32_t index, const VoString& text);
// Selects exactly the row (scrolled into view); -1 deselects everything.
void SelectListCtrlRow(wxListCtrl* list, int32_t row);
