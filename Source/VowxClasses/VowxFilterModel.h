// The list behind a filtered combo box, without any toolkit: every item in insertion order, the
// type-ahead filter, the mapping between the visible (filtered) list and the full list, the
// arrow-key walk over the visible list and the caret keys of the text field.
#pragma once

#include <optional>

#include "VoArray.h"
#include "VoString.h"

class VowxFilterModel {
public:
  // A group heading: not empty and beginning with "--[" or "- ", or containing "----".
  static bool IsSeparatorText(const VoString& text);

  // ---- full list ----
  int GetCount() const { return items.GetCount(); }
  const VoString& GetItem(int index) const { return items.GetAt(index); }
  // Inserts before position (clamped to the list); a remembered selection behind it moves along.
  void Insert(int position, const VoArray<VoString>& texts);
  void SetItem(int index, const VoString& text) { items[index] = text; }
  // Removes one entry; a remembered selection on it is forgotten, one behind it moves down.
  void RemoveAt(int index);
  void Clear();

  // ---- filter ----
  const VoString& GetFilterText() const { return filterText; }
  bool IsFilterActive() const { return filterActive; }
  void SetFilterActive(bool active) { filterActive = active; }
  // Takes a new filter text; the filter is active while the text is not empty. Refills.
  void SetFilterText(const VoString& text);
  // Back to the whole list. Refills.
  void ClearFilter();
  // Whether full entry index passes the current filter (separators always do).
  bool Passes(int index) const;
  // Rebuilds the visible list from the full list.
  void Refill();
  // A sorted list shows its rows in alphabetical order (ASCII case ignored); the full list keeps
  // the insertion order.
  void SetSorted(bool on) { sorted = on; }
  bool IsSorted() const { return sorted; }

  // ---- visible list and mapping ----
  int GetVisibleCount() const { return visible.GetCount(); }
  // Full index of a visible row, -1 outside the visible list.
  int VisibleToFull(int visibleIndex) const;
  // Visible row of a full index, -1 when it is filtered out or outside the list.
  int FullToVisible(int fullIndex) const;
  VoString GetVisibleText(int visibleIndex) const;
  bool IsVisibleSeparator(int visibleIndex) const;

  // ---- remembered selection (a full index, -1 for none) ----
  int GetSelection() const { return selection; }
  void SetSelection(int fullIndex) { selection = (fullIndex >= 0 && fullIndex < GetCount()) ? fullIndex : -1; }
  // The remembered item when it can be chosen; else the first item when there are items and it
  // is no separator; else -1. Remembers the result.
  int GetValidSelection();

  // ---- keys ----
  // One Up or Down step from visible row current over the visible list, skipping separators.
  // Empty: nothing is to happen (a separator was skipped up to an end of the list). Otherwise the
  // visible row to select, -1 when the walk left the list (the selection is cleared).
  std::optional<int> Navigate(int current, bool down) const;

  // The caret keys of the text field (End, Home, Left, Right, with or without Shift).
  struct Caret {
    int point = 0;  // insertion point
    int last = 0;   // last position (text length)
    int from = 0;   // selection, from == to when nothing is selected
    int to = 0;
  };
  enum class CaretKey { End, Home, Left, Right };
  struct CaretResult {
    bool select = false;  // select (from, to); otherwise move the insertion point to point
    int from = 0;
    int to = 0;
    int point = 0;
  };
  // The anchor of a Shift selection belongs to this list's text field alone.
  CaretResult MoveCaret(CaretKey key, bool shift, const Caret& caret);
  int GetAnchor() const { return anchor; }

private:
  VoArray<VoString> items;
  VoArray<int> visible;  // visible row -> full index
  VoString filterText;
  bool filterActive = false;
  bool sorted = false;
  int selection = -1;
  int anchor = 0;
};
