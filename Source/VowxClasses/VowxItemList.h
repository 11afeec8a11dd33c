// VowxItemList: the list of texts with a selection that the item-editing codes work on; the
// control accessor adapts the toolkit's item lists to it, tests use a plain one.
#pragma once

#include <cstdint>
#include <climits>
#include <vector>

#include "VoString.h"

class VowxItemList {
public:
  virtual ~VowxItemList() = default;

  virtual int32_t GetCount() const = 0;
  virtual VoString GetItem(int32_t index) const = 0;
  virtual void SetItem(int32_t index, const VoString& text) = 0;
  virtual void AppendItems(const std::vector<VoString>& texts) = 0;
  virtual void RemoveItem(int32_t index) = 0;
  virtual void RemoveAll() = 0;
  // The items from first to the end, the last first.
  virtual void RemoveFrom(int32_t first) {
    for (int32_t i = GetCount() - 1; i >= first && i >= 0; --i) RemoveItem(i);
  }
  // All items at once; a toolkit list does it in one step rather than item by item.
  virtual void ReplaceAll(const std::vector<VoString>& texts) {
    RemoveAll();
    AppendItems(texts);
  }
  // -1 when nothing is selected.
  virtual int32_t GetSelection() const = 0;
  virtual void Select(int32_t index) = 0;
  // A language key (a line starting with "$") in the text the list shows.
  virtual VoString TranslateKey(const VoString& key) { return key; }
  // Bracket a refill, so that the list is drawn once.
  virtual void BeginUpdate() {}
  virtual void EndUpdate() {}
  virtual void Redraw() {}
  // The most items the list takes by the item-editing codes, beside the editor's own limit: a
  // toolkit list whose appends grow slower with its length takes fewer.
  virtual int32_t GetMaxItems() const { return INT32_MAX; }
};
