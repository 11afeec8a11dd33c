/*
 * Checks a list model that keeps a full list of texts and a visible list derived from it by a
 * filter and an optional sort. Inserted items are shown through Refill, while setting or clearing
 * the filter updates the visible rows by itself. The remembered selection is an index into the
 * full list, arrow keys work on visible rows, and two mapping calls translate between them, with
 * -1 for no counterpart. The model also works out caret moves for a text field, which passes in
 * its state and applies the answer.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "VoError.h"
#include "VowxFilterModel.h"

namespace {

VoArray<VoString> Texts(std::initializer_list<const char*> texts) {
  VoArray<VoString> out;
  for (const char* t : texts) out.Add(VoString(t));
  return out;
}

std::vector<std::string> Visible(const VowxFilterModel& model) {
  std::vector<std::string> out;
  for (int i = 0; i < model.GetVisibleCount(); ++i) out.push_back(model.GetVisibleText(i).GetCString());
  return out;
}

// Insert fills only the full list; Refill then builds the visible rows, so the model comes back
// ready to read.
VowxFilterModel Model(std::initializer_list<const char*> texts) {
  VowxFilterModel model;
  model.Insert(0, Texts(texts));
  model.Refill();
  return model;
}

}  // namespace

// The cases fit one rule: a text separates if it starts with "--[" or with "- ", or holds four
// dashes in a row anywhere. So "a----b" counts but "a---b" does not, and "-Generic" lacks the
// blank after its dash.
TEST(FilterModel, SeparatorTexts) {
  struct Case {
    const char* text;
    bool separator;
  } cases[] = {{"--[ Printers ]--", true}, {"- Generic", true}, {"a----b", true}, {"", false},
               {"-", false},  {"--", false}, {"-Generic", false}, {"--x", false},
               {"a---b", false}, {"Lab 50", false}, {"---[", false}, {"----", true}};
  for (const Case& c : cases)
    EXPECT_EQ(VowxFilterModel::IsSeparatorText(c.text), c.separator) << '"' << c.text << '"';
}

TEST(FilterModel, FilterIgnoresCaseAndKeepsSeparators) {
  VowxFilterModel model = Model({"--[ Printers ]--", "Lab 50", "Proof", "my LAB", "- Generic", "Labo", "a----b"});
  // "Proof" is the one row to go: three texts contain "lab" in some case, and the three separators
  // stay although they do not match.
  model.SetFilterText("lab");
  EXPECT_TRUE(model.IsFilterActive());
  EXPECT_EQ(Visible(model), (std::vector<std::string>{"--[ Printers ]--", "Lab 50", "my LAB", "- Generic",
                                                       "Labo", "a----b"}));
  EXPECT_EQ(model.GetCount(), 7) << "the full count stays while a filter is active";

  // An empty filter text means no filter, not a filter that matches nothing.
  model.SetFilterText("");
  EXPECT_FALSE(model.IsFilterActive());
  EXPECT_EQ(model.GetVisibleCount(), 7);

  // Without a match just the separators are left, so a filtered list can consist of headings
  // alone.
  model.SetFilterText("zzz");
  EXPECT_EQ(Visible(model), (std::vector<std::string>{"--[ Printers ]--", "- Generic", "a----b"}));
  model.ClearFilter();
  EXPECT_EQ(model.GetVisibleCount(), 7);
  EXPECT_TRUE(model.GetFilterText().IsEmpty());
}

TEST(FilterModel, MapsVisibleAndFullIndicesBothWays) {
  VowxFilterModel model = Model({"Alpha", "--[ Group ]--", "Beta", "alphabet", "Gamma"});
  model.SetFilterText("ALPHA");
  ASSERT_EQ(model.GetVisibleCount(), 3);
  // "Alpha" (0) and "alphabet" (3) match and the separator (1) stays, so visible row 2 stands for
  // full index 3. "Beta" (2) and "Gamma" (4) have no row.
  const int fullOfVisible[] = {0, 1, 3};
  for (int v = 0; v < 3; ++v) {
    EXPECT_EQ(model.VisibleToFull(v), fullOfVisible[v]);
    EXPECT_EQ(model.FullToVisible(fullOfVisible[v]), v);
  }
  EXPECT_EQ(model.FullToVisible(2), -1) << "filtered out";
  EXPECT_EQ(model.FullToVisible(4), -1);
  // Index 5 is one past the end. Out of range gives the same -1 as filtered out, so callers cannot
  // tell the two apart.
  EXPECT_EQ(model.FullToVisible(5), -1);
  EXPECT_EQ(model.FullToVisible(-1), -1);
  EXPECT_EQ(model.VisibleToFull(3), -1);
  EXPECT_EQ(model.VisibleToFull(-1), -1);
  // A row out of range reads as an empty text and does not throw, unlike RemoveAt with a bad
  // index.
  EXPECT_EQ(model.GetVisibleText(7).GetLength(), 0);
}

TEST(FilterModel, RememberedSelectionFollowsTheFullList) {
  VowxFilterModel model = Model({"A", "B", "C", "D"});
  model.SetSelection(2);
  model.SetFilterText("c");
  EXPECT_EQ(model.GetSelection(), 2) << "filtering does not move the remembered item";
  // "C" keeps full index 2 but is the only visible row, hence row 0.
  EXPECT_EQ(model.FullToVisible(model.GetSelection()), 0);

  // The index moves with its item: "X" goes in before "C" and makes it 3, removing "A" brings it
  // back to 2, and removing index 2 takes "C" itself.
  model.Insert(1, Texts({"X"}));
  EXPECT_EQ(model.GetSelection(), 3);
  model.RemoveAt(0);
  EXPECT_EQ(model.GetSelection(), 2);
  model.RemoveAt(2);
  EXPECT_EQ(model.GetSelection(), -1) << "the remembered item itself was removed";

  // Three items are left, so 9 is out of range and leaves nothing remembered.
  model.SetSelection(9);
  EXPECT_EQ(model.GetSelection(), -1);
  EXPECT_THROW(model.RemoveAt(10), VoError);
}

TEST(FilterModel, ValidSelectionNeverFallsOnASeparator) {
  VowxFilterModel model = Model({"--[ Head ]--", "One", "Two"});
  // With nothing remembered the first item is the fallback, but a separator there gives -1 instead
  // of a search for the next real item.
  EXPECT_EQ(model.GetValidSelection(), -1) << "nothing remembered and the first item is a separator";
  model.SetSelection(2);
  EXPECT_EQ(model.GetValidSelection(), 2);

  VowxFilterModel plain = Model({"One", "Two"});
  EXPECT_EQ(plain.GetValidSelection(), 0);
  VowxFilterModel empty;
  EXPECT_EQ(empty.GetValidSelection(), -1);
}

TEST(FilterModel, ArrowKeysSkipSeparatorsAndLeaveAtTheEnds) {
  VowxFilterModel model = Model({"One", "--[ Group ]--", "Two", "- Sub", "a----b"});
  // Navigate has three kinds of answer: a row to go to, -1 to clear the selection, and no value to
  // leave things as they are. Leaving at an end depends on the current row alone: row 4 is the
  // last, so Down clears, while from row 2 only the separators 3 and 4 follow and nothing happens.
  struct Case {
    int current;
    bool down;
    std::optional<int> expected;
  } cases[] = {
      {0, true, 2},              // over the heading
      {2, false, 0},             // back over it
      {-1, true, 0},             // nothing selected: the first row
      {0, false, -1},            // Up on the first row clears
      {2, true, std::nullopt},   // only headings below: nothing happens
      {4, true, -1},             // Down on the last row clears
  };
  for (const Case& c : cases)
    EXPECT_EQ(model.Navigate(c.current, c.down), c.expected) << c.current << (c.down ? " down" : " up");

  VowxFilterModel headed = Model({"--[ Head ]--", "One"});
  // Row 1 is not the first row, so Up does not clear; it finds just the heading and gives no
  // value.
  EXPECT_EQ(headed.Navigate(1, false), std::nullopt);
  EXPECT_EQ(headed.Navigate(-1, true), 1);
  VowxFilterModel empty;
  EXPECT_EQ(empty.Navigate(-1, true), -1);
}

TEST(FilterModel, ArrowKeysWalkTheFilteredList) {
  VowxFilterModel model = Model({"Lab 1", "Proof", "Lab 2", "Lab 3"});
  model.SetFilterText("lab");
  // The arguments and results are visible rows: the step from 0 to 1 goes from "Lab 1" to "Lab 2",
  // full index 2, past the hidden "Proof".
  EXPECT_EQ(model.Navigate(0, true), 1);
  EXPECT_EQ(model.VisibleToFull(1), 2);
  EXPECT_EQ(model.GetVisibleText(1), "Lab 2");
}

TEST(FilterModel, CaretKeys) {
  using Key = VowxFilterModel::CaretKey;
  VowxFilterModel model;
  // "abcdef", caret after "abc".
  VowxFilterModel::Caret caret{3, 6, 3, 3};
  // Plays the text field: it applies each answer to the caret, so the next key starts from the
  // state the last one left. The point is set to the selection's right end even after a move to
  // the left, so the model has to remember by itself which end moves.
  auto apply = [&](Key key, bool shift) {
    VowxFilterModel::CaretResult r = model.MoveCaret(key, shift, caret);
    if (r.select) {
      caret.from = r.from;
      caret.to = r.to;
      caret.point = r.to;
    } else {
      caret.point = r.point;
      caret.from = caret.to = r.point;
    }
    return r;
  };

  apply(Key::Left, true);
  EXPECT_EQ(std::make_pair(caret.from, caret.to), std::make_pair(2, 3));
  apply(Key::Left, true);
  EXPECT_EQ(std::make_pair(caret.from, caret.to), std::make_pair(1, 3));
  // The left end is the one that moves here, so Shift+Right takes 1..3 to 2..3 instead of widening
  // it to 1..4.
  apply(Key::Right, true);
  EXPECT_EQ(std::make_pair(caret.from, caret.to), std::make_pair(2, 3)) << "Shift+Right shrinks from the anchor";
  apply(Key::Left, false);
  EXPECT_EQ(caret.point, 2) << "Left without Shift goes to the start of the selection";
  EXPECT_EQ(model.GetAnchor(), 0);

  apply(Key::Right, true);
  apply(Key::Right, true);
  EXPECT_EQ(std::make_pair(caret.from, caret.to), std::make_pair(2, 4));
  // With 2..4 selected, Right goes to the end of the selection, 4, and not one further to 5.
  apply(Key::Right, false);
  EXPECT_EQ(caret.point, 4);

  apply(Key::Home, true);
  EXPECT_EQ(std::make_pair(caret.from, caret.to), std::make_pair(0, 4));
  apply(Key::End, false);
  EXPECT_EQ(caret.point, 6);
  apply(Key::Right, false);
  EXPECT_EQ(caret.point, 6) << "never beyond the end";
  apply(Key::Right, true);
  EXPECT_EQ(caret.from, caret.to) << "nothing to select beyond the end";
  apply(Key::Home, false);
  apply(Key::Left, false);
  EXPECT_EQ(caret.point, 0) << "never before the start";

  // Each text field keeps its own anchor.
  VowxFilterModel other;
  VowxFilterModel::Caret otherCaret{5, 6, 5, 5};
  model.MoveCaret(Key::Left, true, VowxFilterModel::Caret{3, 6, 3, 3});
  // The anchor is the end that moves: Shift+Left from 3 selects 2..3 and stores 2. An unshifted
  // Left above had set it back to 0.
  EXPECT_EQ(model.GetAnchor(), 2);
  EXPECT_EQ(other.GetAnchor(), 0);
  other.MoveCaret(Key::Left, true, otherCaret);
  EXPECT_EQ(other.GetAnchor(), 4);
  EXPECT_EQ(model.GetAnchor(), 2);
}

TEST(FilterModel, SortedListShowsRowsAlphabeticallyAndStillMaps) {
  VowxFilterModel model;
  // Sorting is switched on before the items go in, and Refill then orders the visible rows.
  model.SetSorted(true);
  model.Insert(0, Texts({"pear", "Apple", "fig", "apricot"}));
  model.Refill();
  EXPECT_EQ(Visible(model), (std::vector<std::string>{"Apple", "apricot", "fig", "pear"}));
  // The full list is pear 0, Apple 1, fig 2, apricot 3, so the first row maps to 1 and "pear" is
  // the last row, 3.
  EXPECT_EQ(model.VisibleToFull(0), 1);
  EXPECT_EQ(model.FullToVisible(0), 3);
  model.SetFilterText("ap");
  // "pear" has no "ap" in it, so two rows are left, still in sorted order.
  EXPECT_EQ(Visible(model), (std::vector<std::string>{"Apple", "apricot"}));
  EXPECT_EQ(model.FullToVisible(3), 1);
  EXPECT_EQ(model.FullToVisible(0), -1);
  EXPECT_EQ(model.GetItem(0), "pear") << "the full list keeps the insertion order";
}
