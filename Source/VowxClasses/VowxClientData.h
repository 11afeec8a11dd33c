// VowxClientData: one number attached to an item of a toolkit item list (the list owns it).
#pragma once

#include <wx/clntdata.h>

#include <cstdint>

class VowxClientData : public wxClientData {
public:
  explicit VowxClientData(int32_t value = 0) : value(value) {}
  int32_t value;
};
