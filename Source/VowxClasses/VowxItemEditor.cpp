/*
 * Turns an index and a text into one operation on a VowxItemList. Apply sends the negative codes
 * to the bulk helpers and other indices to EditAt, which selects, replaces or appends. Nothing is
 * kept between calls: the list itself holds the items and the selection.
 */
#include "VowxItemEditor.h"

#include <algorithm>
#include <vector>

namespace {

void KeepFirstItems(VowxItemList& list, int32_t keep) {
  // At once rather than one by one: some lists refill themselves at each removal.
  if (keep <= 0) {
    list.RemoveAll();
    return;
  }
  list.RemoveFrom(keep);
}

// The first of several equal items wins; without a match item 0 is selected, and an empty list is
// left alone.
void SelectByText(VowxItemList& list, const VoString& text) {
  const int32_t n = list.GetCount();
  for (int32_t i = 0; i < n; ++i) {
    if (list.GetItem(i) == text) {
      list.Select(i);
      return;
    }
  }
  if (n > 0) list.Select(0);
}

int32_t MaxItems(const VowxItemList& list) { return std::min(kMaxListItems, list.GetMaxItems()); }

void ReplaceAllItems(VowxItemList& list, const VoString& text) {
  std::vector<VoString> lines;
  // Lines past the bound are not split off: a refill of a million lines reads as fast as one of
  // the bound.
  text.Split(lines, '\n', static_cast<size_t>(MaxItems(list)));
  for (VoString& line : lines)
    if (line.GetLength() > 0 && line[0] == '$') line = list.TranslateKey(line);
  list.BeginUpdate();
  list.ReplaceAll(lines);
  list.EndUpdate();
}

void EditAt(VowxItemList& list, int32_t index, const VoString& text) {
  const int32_t n = list.GetCount();
  // The limit only stops growth: an existing item beyond it can still be edited.
  if (index >= n && index >= MaxItems(list)) return;
  // With 3 items and index 5, two blanks become items 3 and 4, so the text appended below lands at
  // 5.
  if (index > n) list.AppendItems(std::vector<VoString>(static_cast<size_t>(index - n), VoString(" ")));
  if (text.IsEmpty()) {
    if (index < list.GetCount()) list.Select(index);
  } else if (index < n) {
    if (list.GetItem(index) != text) {
      const int32_t selected = list.GetSelection();
      list.SetItem(index, text);
      if (index == selected) {
        list.Select(selected);
        list.Redraw();
      }
    }
  } else {
    list.AppendItems({text});
  }
  // n is the count before the edit, so this applies only to a list that started empty.
  if (n == 0 && list.GetCount() > 0) list.Select(0);
}

}  // namespace

void VowxItemEditor::Apply(VowxItemList& list, int32_t index, const VoString& text) {
  switch (index) {
    case ClearAll:
      list.RemoveAll();
      return;
    case KeepFirst:
      KeepFirstItems(list, text.ToInt());
      return;
    case SelectText:
      SelectByText(list, text);
      return;
    case ReplaceAll:
      ReplaceAllItems(list, text);
      return;
    default:
      // Negative codes without a case, such as -4, change nothing.
      if (index >= 0) EditAt(list, index, text);
  }
}
