// VowxItemEditor: the item-editing codes with which the library fills lists by messages (index
// in param, text in text): -1 empties the list, -2 keeps the first n items (n = the text as a
// number), -3 selects the item equal to the text (else item 0), -5 replaces all items by the
// lines of the text ("$" starts a language key); an index at or past the end appends (padding
// with one-blank items), an index inside replaces that item's text, an empty text selects.
// A list never grows beyond kMaxListItems by these codes: lines of a refill past it are dropped,
// larger indices past the end are ignored.
#pragma once

#include <cstdint>

#include "VoString.h"
#include "VowxItemList.h"
#include "VowxUIHelpers.h"

class VowxItemEditor {
public:
  enum : int32_t {
    ClearAll = -1,
    KeepFirst = -2,
    SelectText = -3,
    ReplaceAll = -5,
  };

  static void Apply(VowxItemList& list, int32_t index, const VoString& text);
};
