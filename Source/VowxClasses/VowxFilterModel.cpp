/*
 * Keeps a list of texts in insertion order and derives from it the visible rows, stored as indexes
 * into that list. Filter changes rebuild the rows at once, while inserting, removing or switching
 * sorting leaves them stale until Refill runs, so row lookups are valid only after it. The
 * remembered selection is a full index and survives filtering. Key handling only computes results
 * for the caller to apply.
 */
#include "VowxFilterModel.h"

#include <algorithm>
#include <vector>

bool VowxFilterModel::IsSeparatorText(const VoString& text) {
  if (text.IsEmpty()) return false;
  const char* s = text.GetCString();
  // The tests stop at the first mismatch, so a lone "-" is read no further than its terminator.
  if (s[0] == '-' && s[1] == '-' && s[2] == '[') return true;
  if (s[0] == '-' && s[1] == ' ') return true;
  return text.Find("----") >= 0;
}

void VowxFilterModel::Insert(int position, const VoArray<VoString>& texts) {
  position = std::clamp(position, 0, GetCount());
  const int n = texts.GetCount();
  if (n == 0) return;
  if (position == GetCount()) {
    for (const VoString& text : texts) items.Add(text);
  } else {
    for (int i = 0; i < n; ++i) items.InsertAt(position + i, texts.GetAt(i));
  }
  // With entry 2 remembered, inserting three texts at 1 makes it 5; -1 is below every clamped
  // position and stays.
  if (selection >= position) selection += n;
}

void VowxFilterModel::RemoveAt(int index) {
  items.RemoveAt(index);
  if (selection == index)
    selection = -1;
  else if (selection > index)
    --selection;
}

void VowxFilterModel::Clear() {
  items.RemoveAll();
  visible.RemoveAll();
  selection = -1;
}

void VowxFilterModel::SetFilterText(const VoString& text) {
  filterText = text;
  filterActive = !filterText.IsEmpty();
  Refill();
}

void VowxFilterModel::ClearFilter() {
  filterActive = false;
  filterText = VoString();
  Refill();
}

bool VowxFilterModel::Passes(int index) const {
  if (!filterActive || filterText.IsEmpty()) return true;
  const VoString& text = items.GetAt(index);
  // Headings pass even when no entry under them matches.
  return text.Find(filterText, 0, true) >= 0 || IsSeparatorText(text);
}

void VowxFilterModel::Refill() {
  visible.RemoveAll();
  const int n = GetCount();
  for (int i = 0; i < n; ++i)
    if (Passes(i)) visible.Add(i);
  if (sorted && visible.GetCount() > 1) {
    std::vector<int> rows(visible.begin(), visible.end());
    // Sorts indexes, not texts: "b", "A", "a" give rows 1, 2, 0, equal names keeping insertion
    // order.
    std::stable_sort(rows.begin(), rows.end(),
                     [this](int a, int b) { return items.GetAt(a).CompareNoCase(items.GetAt(b)) < 0; });
    visible = VoArray<int>(rows.data(), static_cast<int32_t>(rows.size()));
  }
}

int VowxFilterModel::VisibleToFull(int visibleIndex) const {
  if (visibleIndex < 0 || visibleIndex >= visible.GetCount()) return -1;
  return visible.GetAt(visibleIndex);
}

int VowxFilterModel::FullToVisible(int fullIndex) const {
  if (fullIndex < 0 || fullIndex >= GetCount()) return -1;
  // Sorted rows hold full indexes out of order, which rules out the binary search below.
  if (sorted) {
    for (int row = 0; row < visible.GetCount(); ++row)
      if (visible.GetAt(row) == fullIndex) return row;
    return -1;
  }
  // The visible list is in full-list order, so a binary search finds the row.
  const int* begin = visible.GetData();
  const int* end = begin ? begin + visible.GetCount() : begin;
  const int* found = std::lower_bound(begin, end, fullIndex);
  return (found != end && *found == fullIndex) ? static_cast<int>(found - begin) : -1;
}

VoString VowxFilterModel::GetVisibleText(int visibleIndex) const {
  const int full = VisibleToFull(visibleIndex);
  return full < 0 ? VoString() : items.GetAt(full);
}

bool VowxFilterModel::IsVisibleSeparator(int visibleIndex) const {
  return IsSeparatorText(GetVisibleText(visibleIndex));
}

int VowxFilterModel::GetValidSelection() {
  if (selection < 0 || selection >= GetCount()) selection = GetCount() > 0 ? 0 : -1;
  // Runs after the fallback to entry 0, so a heading in first place also gives -1.
  if (selection >= 0 && IsSeparatorText(items.GetAt(selection))) selection = -1;
  return selection;
}

std::optional<int> VowxFilterModel::Navigate(int current, bool down) const {
  const int count = GetVisibleCount();
  // A row beyond the end counts as one past the last, so Up from there lands on the last row.
  int n = (current > 0 && count > 0) ? std::min(current, count) : 0;
  // Without a selection Down starts on the first row, not the second.
  if (current < 0 && down) n = -1;
  // Holds the last row read and is kept when the walk leaves the list. Up from row 1 under a
  // heading in row 0 ends with the heading still here, hence no result; Up from row 0 ends with it
  // empty, hence -1.
  VoString candidate;
  for (;;) {
    n += down ? 1 : -1;
    const bool left = n < 0 || n >= count;
    if (left)
      n = -1;
    else
      candidate = GetVisibleText(n);
    if (!IsSeparatorText(candidate)) return n;
    if (left) return std::nullopt;
  }
}

// For Shift+Left and Shift+Right, anchor records the end that moved last, which tells growing from
// shrinking. From caret 3, Shift+Right selects 3 to 4 with anchor 4; Shift+Left then finds 3 below
// 4 and pulls the right end back to 3.
VowxFilterModel::CaretResult VowxFilterModel::MoveCaret(CaretKey key, bool shift, const Caret& caret) {
  const int p = caret.point;
  const int last = caret.last;
  const int f = std::min(caret.from, caret.to);
  const int t = std::max(caret.from, caret.to);
  const bool hasSelection = f != t;
  if (!hasSelection) anchor = 0;

  CaretResult result;
  auto select = [&](int a, int b) {
    result.select = true;
    result.from = std::min(a, b);
    result.to = std::max(a, b);
  };
  switch (key) {
    case CaretKey::End:
      result.point = last;
      if (shift && p < last) select(p, last);
      break;
    case CaretKey::Home:
      result.point = 0;
      if (shift && p >= 1) select(0, p);
      break;
    case CaretKey::Left:
      if (!shift) {
        result.point = hasSelection ? f : std::max(p - 1, 0);
      } else if (f < anchor) {
        const int x = last < t ? last : t - 1;
        anchor = x;
        select(f, x);
      } else {
        const int x = f < 1 ? 0 : f - 1;
        anchor = x;
        select(x, t);
      }
      break;
    case CaretKey::Right:
      if (!shift) {
        result.point = hasSelection ? t : std::min(p + 1, last);
      } else if (anchor < t) {
        const int x = f < 0 ? 0 : f + 1;
        anchor = x;
        select(x, t);
      } else {
        const int x = t < last ? t + 1 : last;
        anchor = x;
        select(f, x);
      }
      break;
  }
  if (result.select) {
    result.from = std::clamp(result.from, 0, std::max(last, 0));
    result.to = std::clamp(result.to, 0, std::max(last, 0));
    result.point = result.to;
  }
  // An empty selection has no moving end, so the next Shift+arrow starts afresh in either
  // direction.
  if (!result.select || result.from == result.to) anchor = 0;
  return result;
}
