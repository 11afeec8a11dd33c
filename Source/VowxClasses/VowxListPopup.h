// Borderless popup list of a choice control: one column of results, opened below the control.
#pragma once

#include <wx/listctrl.h>
#include <wx/popupwin.h>

class VowxChoiceCtrl;

class VowxListPopup : public wxPopupTransientWindow {
public:
  explicit VowxListPopup(VowxChoiceCtrl* owner);

  bool Show(bool show = true) override;

  void BuildList();
  void SizeToOwner();
  void PlaceBelowOwner();

  wxListCtrl* GetListCtrl() const { return listCtrl; }
  int GetChosenIndex() const { return chosenIndex; }

protected:
  // The size the list takes below its control.
  wxSize ListSize() const;
  void OnKey(wxKeyEvent& event);
  void OnItemActivated(wxListEvent& event);

  VowxChoiceCtrl* owner;
  wxListCtrl* listCtrl = nullptr;
  int32_t chosenIndex = -1;

  wxDECLARE_CLASS(VowxListPopup);
};
