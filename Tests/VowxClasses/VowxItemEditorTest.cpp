/*
 * Drives VowxItemEditor::Apply against an in-memory list and checks what each index does to the
 * items and the selection. An index from zero up replaces, appends or selects, while -1, -2, -3
 * and -5 clear, truncate, select by text and refill. The fake list keeps its state in public
 * fields, so a test can preset a selection or a limit, call Apply and compare the fields
 * afterwards. Successive calls on one list build on the state the earlier ones left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VowxItemEditor.h"

namespace {

// A list of texts with a selection, translating "$Key" to "<Key>".
class PlainList : public VowxItemList {
public:
  explicit PlainList(std::vector<std::string> items = {}) : items(std::move(items)) {}
  int32_t GetCount() const override { return static_cast<int32_t>(items.size()); }
  VoString GetItem(int32_t i) const override { return items.at(i).c_str(); }
  void SetItem(int32_t i, const VoString& text) override {
    items.at(i) = text.GetCString();
    // Because of this reset, the test that replaces item 1 and still expects selection 1 passes
    // only if the editor selects the item again.
    if (i == selection) selection = -1;  // as toolkit lists do when an item's text changes
  }
  void AppendItems(const std::vector<VoString>& texts) override {
    for (const VoString& t : texts) items.emplace_back(t.GetCString());
    // Counts batches, not items, so a refill of four lines must still show 1.
    ++appendCalls;
  }
  void RemoveItem(int32_t i) override {
    items.erase(items.begin() + i);
    // Only a selection past the new end is dropped; otherwise the number stays, even if another
    // item has moved to it.
    if (selection >= GetCount()) selection = -1;
  }
  void RemoveAll() override {
    items.clear();
    selection = -1;
  }
  int32_t GetSelection() const override { return selection; }
  void Select(int32_t i) override {
    // A failed ASSERT_TRUE returns from this method, so a bad index fails the test and leaves the
    // selection as it was. -1 is legal and means none.
    ASSERT_TRUE(i >= -1 && i < GetCount()) << "selecting " << i << " of " << GetCount();
    selection = i;
  }
  VoString TranslateKey(const VoString& key) override {
    // The key without its first character; an empty key stays empty.
    const std::string text = key.GetCString();
    // substr(1) throws on an empty string, hence the special case; an empty key gives "<>".
    return ("<" + (text.empty() ? text : text.substr(1)) + ">").c_str();
  }
  // Nesting depth: it is back at 0 only if every BeginUpdate had its EndUpdate.
  void BeginUpdate() override { ++updates; }
  void EndUpdate() override { --updates; }

  std::vector<std::string> items;
  int32_t GetMaxItems() const override { return maxItems; }

  int32_t selection = -1;
  // The default stands for a list without a limit of its own, which leaves kMaxListItems as the
  // bound.
  int32_t maxItems = INT32_MAX;
  int appendCalls = 0;
  int updates = 0;
};

}  // namespace

TEST(ItemEditor, AppendsPastTheEndWithBlankPaddingAndTruncates) {
  PlainList list({"A", "B"});
  // Index 4 on two items first fills 2 and 3 with a single blank, so that "E" really lands at 4.
  VowxItemEditor::Apply(list, 4, "E");
  EXPECT_EQ(list.items, (std::vector<std::string>{"A", "B", " ", " ", "E"}));
  // For -2 the text is the number of items to keep, counted from the front; a negative number
  // counts as 0.
  VowxItemEditor::Apply(list, -2, "1");
  EXPECT_EQ(list.items, (std::vector<std::string>{"A"}));
  VowxItemEditor::Apply(list, -2, "7");
  EXPECT_EQ(list.items.size(), 1u) << "keeping more than there are removes nothing";
  VowxItemEditor::Apply(list, -2, "-3");
  EXPECT_TRUE(list.items.empty());
  PlainList full({"a", "b", "c"});
  full.selection = 1;
  VowxItemEditor::Apply(full, -2, "0");
  EXPECT_TRUE(full.items.empty());
  EXPECT_EQ(full.selection, -1);
}

TEST(ItemEditor, SelectsByTextOrFallsBackToTheFirst) {
  PlainList list({"one", "two", "three"});
  VowxItemEditor::Apply(list, -3, "three");
  EXPECT_EQ(list.selection, 2);
  VowxItemEditor::Apply(list, -3, "Three");
  EXPECT_EQ(list.selection, 0) << "the comparison is case-sensitive";
  PlainList empty;
  VowxItemEditor::Apply(empty, -3, "x");
  EXPECT_EQ(empty.selection, -1) << "an empty list has no item 0 to select";
}

TEST(ItemEditor, ReplacesAllByLinesTranslatingKeys) {
  PlainList list({"old"});
  list.selection = 0;
  // The empty line in the middle becomes an empty item, but the final newline ends "three" and
  // starts no fifth item.
  VowxItemEditor::Apply(list, -5, "one\n$Key\n\nthree\n");
  EXPECT_EQ(list.items, (std::vector<std::string>{"one", "<Key>", "", "three"}));
  EXPECT_EQ(list.selection, -1) << "a refill sets no selection";
  EXPECT_EQ(list.updates, 0) << "the refill is bracketed";
  EXPECT_EQ(list.appendCalls, 1);
}

TEST(ItemEditor, ReplacesInsideAndKeepsTheSelection) {
  PlainList list({"a", "b", "c"});
  list.selection = 1;
  VowxItemEditor::Apply(list, 1, "B");
  EXPECT_EQ(list.items[1], "B");
  EXPECT_EQ(list.selection, 1);
  VowxItemEditor::Apply(list, 2, "");
  EXPECT_EQ(list.selection, 2) << "an empty text selects";
  VowxItemEditor::Apply(list, -1, "");
  EXPECT_TRUE(list.items.empty());
  VowxItemEditor::Apply(list, -4, "x");
  VowxItemEditor::Apply(list, -99, "x");
  EXPECT_TRUE(list.items.empty()) << "other negative codes do nothing";
}

TEST(ItemEditor, AnEmptyListSelectsTheFirstAppendedItem) {
  PlainList list;
  VowxItemEditor::Apply(list, 0, "first");
  EXPECT_EQ(list.items, (std::vector<std::string>{"first"}));
  EXPECT_EQ(list.selection, 0);
  PlainList other;
  VowxItemEditor::Apply(other, 0, "");
  EXPECT_TRUE(other.items.empty());
  // With an empty text only the padding below the index is added: items 0 to 2, none at 3. The
  // first of them is then selected because the list was empty.
  VowxItemEditor::Apply(other, 3, "");
  EXPECT_EQ(other.items.size(), 3u) << "padding up to the index";
  EXPECT_EQ(other.selection, 0);
}

TEST(ItemEditor, HugeIndicesFromTheLibraryAreIgnored) {
  PlainList list({"a"});
  VowxItemEditor::Apply(list, 2000000000, "x");
  VowxItemEditor::Apply(list, kMaxListItems, "x");
  EXPECT_EQ(list.items.size(), 1u);
  // The highest index allowed: it pads up to it and leaves exactly kMaxListItems items.
  VowxItemEditor::Apply(list, kMaxListItems - 1, "last");
  ASSERT_EQ(list.GetCount(), kMaxListItems);
  EXPECT_EQ(list.items.back(), "last");
  VowxItemEditor::Apply(list, 5, "inside");
  EXPECT_EQ(list.items[5], "inside") << "indices inside a long list still work";
}

TEST(ItemEditor, AListNeverGrowsPastItsOwnLimit) {
  PlainList list({"a"});
  list.maxItems = 3;
  // Index 3 would need four items where three are allowed, so the whole call is dropped, not just
  // the last item.
  VowxItemEditor::Apply(list, 3, "x");
  EXPECT_EQ(list.items.size(), 1u) << "an index at the limit pads nothing";
  VowxItemEditor::Apply(list, 2, "c");
  EXPECT_EQ(list.items, (std::vector<std::string>{"a", " ", "c"}));
  VowxItemEditor::Apply(list, -5, "1\n2\n3\n4\n5");
  EXPECT_EQ(list.items, (std::vector<std::string>{"1", "2", "3"})) << "a refill keeps its first lines";

  // Without a limit of its own the editor's applies to refills too.
  PlainList open;
  VowxItemEditor::Apply(open, -5, VoString(std::string(kMaxListItems + 10, '\n').c_str()));
  EXPECT_EQ(open.GetCount(), kMaxListItems);
}
