// Owner-drawn combo box whose group headings (separator items) are drawn in bold.
#pragma once

#include <wx/odcombo.h>

#include "VoArray.h"

class VowxComboBox : public wxOwnerDrawnComboBox {
public:
  VowxComboBox(wxWindow* parent, wxWindowID id, const wxString& value = wxString(),
               const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
               int count = 0, const wxString choices[] = nullptr, long style = 0,
               const wxValidator& validator = wxDefaultValidator,
               const wxString& name = wxASCII_STR(wxComboBoxNameStr));

  // The item font made bold (default family, normal style).
  virtual wxFont GetSeparatorFont(const wxFont& font) const;
  // Removes one item with its separator mark.
  virtual void Delete(int index);
  // Whether the item is a group heading; false past the end, ErrIndex for a negative index.
  virtual bool IsSeparator(int index) const;

  void Clear() override;
  // Asked of the theme once (see RememberedDefaultAttributes).
  wxVisualAttributes GetDefaultAttributes() const override;

protected:
  // For derived boxes that insert their initial items themselves, once they are set up.
  struct NoChoices {};
  VowxComboBox(NoChoices, wxWindow* parent, wxWindowID id, const wxString& value,
               const wxPoint& position, const wxSize& size, long style,
               const wxValidator& validator, const wxString& name);
  void AppendChoices(int count, const wxString choices[]);

  void OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const override;
  wxCoord OnMeasureItem(size_t item) const override;
  wxCoord OnMeasureItemWidth(size_t item) const override;
  void OnDrawBackground(wxDC& dc, const wxRect& rect, int item, int flags) const override;

  int DoInsertItems(const wxArrayStringsAdapter& items, unsigned int position, void** clientData,
                    wxClientDataType type) override;
  void DoClear() override;
  void DoDeleteOneItem(unsigned int index) override;

  // Marks of the items inserted at position (bit 0: separator).
  void InsertSeparatorFlags(const wxArrayStringsAdapter& items, unsigned int position);

  VoArray<int> separatorFlags;

  wxDECLARE_CLASS(VowxComboBox);
};
