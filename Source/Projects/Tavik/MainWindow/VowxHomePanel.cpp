#include "VowxHomePanel.h"

VowxHomePanel::VowxHomePanel(wxWindow* parent, wxWindowID id) : wxWindow(parent, id) {}

void VowxHomePanel::SetBitmap(const wxBitmap& bitmap) {
  if (bitmap.IsOk()) picture = bitmap;
  Refresh(true);
}
