/*
 * Shows a combo box list in which heading items are drawn bold. Whether an item is a heading is
 * decided from its text when it is inserted and kept in separatorFlags, an array parallel to the
 * list. Inserting, deleting and clearing each update both list and flags, and drawing only reads
 * the flags. Code that changes the number of items must therefore go through these methods, or the
 * bold face lands on the wrong rows.
 */
#include "VowxComboBox.h"

#include "VowxFilterModel.h"
#include "VowxUIHelpers.h"

wxIMPLEMENT_CLASS(VowxComboBox, wxOwnerDrawnComboBox);

VowxComboBox::VowxComboBox(wxWindow* parent, wxWindowID id, const wxString& value,
                           const wxPoint& position, const wxSize& size, int count,
                           const wxString choices[], long style, const wxValidator& validator,
                           const wxString& name)
    : VowxComboBox(NoChoices(), parent, id, value, position, size, style, validator, name) {
  AppendChoices(count, choices);
}

// Passes no choices to the base. A derived constructor can call AppendChoices from its own body,
// where virtual calls already reach its own overrides.
VowxComboBox::VowxComboBox(NoChoices, wxWindow* parent, wxWindowID id, const wxString& value,
                           const wxPoint& position, const wxSize& size, long style,
                           const wxValidator& validator, const wxString& name)
    : wxOwnerDrawnComboBox(parent, id, value, position, size, 0, nullptr, style, validator, name) {}

// The toolkit keeps constructor choices aside and fills the list later without passing through
// the insertion below, so they are appended here, where the separator marks are kept.
void VowxComboBox::AppendChoices(int count, const wxString choices[]) {
  if (count <= 0 || !choices) return;
  // The text is put back if appending changed it; ChangeValue does so without sending a text
  // event.
  const wxString value = GetValue();
  Append(static_cast<unsigned int>(count), choices);
  if (GetValue() != value) ChangeValue(value);
}

wxFont VowxComboBox::GetSeparatorFont(const wxFont& font) const {
  return DeriveFont(font, 100, 0, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD,
                    false, wxString());
}

void VowxComboBox::Delete(int index) {
  if (index < 0 || !IsValid(static_cast<unsigned int>(index))) return;
  // The base version is named because this class's Delete hides it. It ends in DoDeleteOneItem,
  // which drops the flag as well.
  wxItemContainer::Delete(static_cast<unsigned int>(index));
}

bool VowxComboBox::IsSeparator(int index) const {
  if (index >= separatorFlags.GetCount()) return false;
  return (separatorFlags.GetAt(index) & 1) != 0;
}

void VowxComboBox::Clear() { DoClear(); }

void VowxComboBox::OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const {
  // A negative item means no selection and must not reach IsSeparator, which rejects negative
  // indices.
  if (item >= 0 && IsSeparator(item)) {
    const wxFont font = dc.GetFont();
    dc.SetFont(GetSeparatorFont(font.IsOk() ? font : GetFont()));
    wxOwnerDrawnComboBox::OnDrawItem(dc, rect, item, flags);
    // The same dc may go on to draw other items, so the bold font must not stay in it.
    dc.SetFont(font);
    return;
  }
  wxOwnerDrawnComboBox::OnDrawItem(dc, rect, item, flags);
}

// -1 leaves the height to the toolkit's default.
wxCoord VowxComboBox::OnMeasureItem(size_t) const { return -1; }

wxCoord VowxComboBox::OnMeasureItemWidth(size_t) const { return -1; }

void VowxComboBox::OnDrawBackground(wxDC& dc, const wxRect& rect, int item, int flags) const {
  wxOwnerDrawnComboBox::OnDrawBackground(dc, rect, item, flags);
}

void VowxComboBox::InsertSeparatorFlags(const wxArrayStringsAdapter& items, unsigned int position) {
  // Counting at upwards keeps the new marks in item order: flags 0 0 0 with a heading and a plain
  // item inserted at 1 become 0 1 0 0 0.
  int at = std::min(static_cast<int>(position), separatorFlags.GetCount());
  for (size_t i = 0; i < items.GetCount(); ++i)
    separatorFlags.InsertAt(at++, VowxFilterModel::IsSeparatorText(FromWxString(items[i])) ? 1 : 0);
}

int VowxComboBox::DoInsertItems(const wxArrayStringsAdapter& items, unsigned int position,
                                void** clientData, wxClientDataType type) {
  // A sorted box places its items itself: the marks are then rebuilt from the list.
  const int result = wxOwnerDrawnComboBox::DoInsertItems(items, position, clientData, type);
  // In a sorted box position does not tell where the items went, so each text is read again after
  // the insertion.
  if (IsSorted()) {
    separatorFlags.RemoveAll();
    const unsigned int count = GetCount();
    for (unsigned int i = 0; i < count; ++i)
      separatorFlags.Add(VowxFilterModel::IsSeparatorText(FromWxString(GetString(i))) ? 1 : 0);
  } else {
    InsertSeparatorFlags(items, position);
  }
  return result;
}

void VowxComboBox::DoClear() {
  separatorFlags.RemoveAll();
  // The popup is created only on demand, so it is made sure of before it is asked for.
  EnsurePopupControl();
  if (GetVListBoxComboPopup()) GetVListBoxComboPopup()->Clear();
}

void VowxComboBox::DoDeleteOneItem(unsigned int index) {
  // The flag goes with its item, so the marks of the rows behind it move up together with them.
  if (static_cast<int>(index) < separatorFlags.GetCount()) separatorFlags.RemoveAt(index);
  wxOwnerDrawnComboBox::DoDeleteOneItem(index);
}

wxVisualAttributes VowxComboBox::GetDefaultAttributes() const { return RememberedDefaultAttributes<wxOwnerDrawnComboBox>(this); }
