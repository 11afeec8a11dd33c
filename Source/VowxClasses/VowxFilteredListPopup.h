// Registered variant of the list popup; it has no behaviour of its own.
#pragma once

#include "VowxListPopup.h"

class VowxFilteredListPopup : public VowxListPopup {
public:
  using VowxListPopup::VowxListPopup;

  wxDECLARE_CLASS(VowxFilteredListPopup);
};
