// Registered search field; it behaves as the toolkit's.
#pragma once

#include <wx/srchctrl.h>

class VowxSearchCtrl : public wxSearchCtrl {
public:
  using wxSearchCtrl::wxSearchCtrl;

  wxDECLARE_CLASS(VowxSearchCtrl);
};
