// VoEditLinkRules: the edit-link pages' rules that need no toolkit: the exception check boxes
// and their bits in the exceptions mask, and the save page's output flags.
#pragma once

#include <functional>
#include <span>

#include "VoPrinterRules.h"

// An exception check box of the edit-link page and its bit in the exceptions mask.
struct VoExceptionBit {
  int id;
  int bit;
};
std::span<const VoExceptionBit> GetEditLinkExceptionBits();
// The mask of the checked boxes; nothing more (no linked boxes, no extra bits).
int GetEditLinkExceptionMask(const std::function<bool(int id)>& checked);
bool IsEditLinkExceptionBox(int id);
// Whether the box's bit is set in the mask; false for an id that is no exception box.
bool IsEditLinkExceptionSet(int mask, int id);

// The output check boxes of the edit-link save page and what each adds to the save flags.
std::span<const VoSaveFlag> GetEditLinkSaveFlags();
