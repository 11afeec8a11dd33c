// Text field with a drop button that opens a borderless popup list of the control's items.
#pragma once

#include <wx/wx.h>

#include "VoArray.h"
#include "VoString.h"

class VowxListPopup;

class VowxChoiceCtrl : public wxControl {
public:
  // The event table routes these child ids to OnCommand, so the children must be created with
  // them.
  enum { TextId = 0, ButtonId = 1 };

  VowxChoiceCtrl(wxWindow* parent, wxWindowID id, const VoArray<VoString>& items = VoArray<VoString>(),
                 const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                 long style = wxBORDER_NONE);

  // A popup already open keeps its old rows until FillPopup runs again.
  void SetItems(const VoArray<VoString>& newItems) { items = newItems; }
  const VoArray<VoString>& GetItems() const { return items; }
  VowxListPopup* GetPopup() const { return popup; }
  wxTextCtrl* GetTextCtrl() const { return text; }

  void OnCommand(wxCommandEvent& event);
  void CreatePopup();
  void FillPopup();

private:
  VoArray<VoString> items;
  // Null until the first typing or button press, so callers of GetPopup must check it.
  VowxListPopup* popup = nullptr;
  wxTextCtrl* text = nullptr;

  wxDECLARE_CLASS(VowxChoiceCtrl);
  wxDECLARE_EVENT_TABLE();
};
