// A filtered profile box driven by a user's real keys and pointer: typing slowly enough for the
// list to drop down, typing on into the dropped list, and clicking an entry in it. What the
// library is told and what the box shows afterwards must be the same profile, and what the
// dropped-down list paints must be the rows it holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <map>

#include "VoRealInput.h"

namespace {

using namespace vo_e2e;

constexpr int kSourceBox = 10238;  // device-link page: the source profile
const std::string kChosen = "CineonLog M Knee 20";

class TavikRealInputProfileBox : public ::testing::TestWithParam<RealInputEdition> {};

TEST_P(TavikRealInputProfileBox, TypingPastTheDropDownAndClickingAnEntryChoosesThatEntry) {
  RealInputSession session("RealInputProfileBox", GetParam());
  ASSERT_TRUE(session.Start());
  session.Command("show 1");
  session.Settle();
  const size_t before = session.Received().size();

  std::string why;
  const bool chosen = ChooseInFilteredBox(session, kSourceBox, "Knee", kChosen, &why);
  EXPECT_TRUE(chosen) << why;
  if (chosen) {
    EXPECT_TRUE(session.WaitFor([&] {
      const std::vector<Message> now = session.Received();
      for (size_t i = before; i < now.size(); ++i)
        if (now[i][0] == "4231") return true;
      return false;
    })) << "the click sent no choice";
    // The library's answer and whatever refresh follows are handled before the box is read.
    session.Settle();
    session.Settle();
    EXPECT_EQ(session.Text(kSourceBox), kChosen);
    const int shown = ShownEntryIndex(session, kSourceBox);
    std::vector<Message> choices;
    const std::vector<Message> all = session.Received();
    for (size_t i = before; i < all.size(); ++i)
      if (all[i][0] == "4231") choices.push_back(all[i]);
    // Typing only filters: the one choice is the click's.
    ASSERT_EQ(choices.size(), 1u) << Show(choices);
    EXPECT_EQ(choices[0][1], session.Handle(4230)) << Show(choices);
    EXPECT_EQ(choices[0][2], std::to_string(shown))
        << "the library holds entry " << choices[0][2] << " while the box shows entry " << shown;
  }
  session.Quit();
}

INSTANTIATE_TEST_SUITE_P(Editions, TavikRealInputProfileBox,
                         ::testing::Values(RealInputEdition{"Maker", false}, RealInputEdition{"OEM", true},
                                           RealInputEdition{"Maker", false, WindowManager::NoManager}),
                         EditionTestName);

// ---- What a dropped-down list paints while typing narrows and widens it ----

constexpr int kNextButton = 10233;

enum class IndexIn { Param, Text };

// A filtered box of a page, the message its choice sends and where that names the entry.
struct FilteredBox {
  const char* name;
  std::vector<std::string> show;  // commands that bring its page, filled
  int id;
  int message;
  const char* item;  // the message's param, where that names what is chosen and the text the entry
  IndexIn index;
  bool nextFollows;  // the page's Next waits for a chosen entry in it
};

const FilteredBox kFilteredBoxes[] = {
    {"device link source", {"show 1"}, 10238, 4231, nullptr, IndexIn::Param, true},
    {"ink saving printer", {"show 11"}, 10605, 4231, nullptr, IndexIn::Param, true},
    {"colour match source", {"show 14"}, 10635, 12304, nullptr, IndexIn::Param, false},
    {"reprofiling reference", {"show 6", "show 9 1"}, 10461, 2005, nullptr, IndexIn::Param, false},
    {"updater old profile", {"show 20"}, 10025, 9184, "2", IndexIn::Text, false},
    {"link editor source", {"show 4"}, 10403, 4050, nullptr, IndexIn::Param, false},
};

size_t Count(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The box's whole list from its report. Entries may hold the report's separator " | " themselves
// (a reference's match percentage): the entries of one list hold as many as the chosen one does.
std::vector<std::string> WholeList(const std::vector<std::string>& report) {
  std::vector<std::string> entries;
  if (report.size() < 6 || report[5].empty()) return entries;
  const size_t inner = Count(report[3], " | ");
  std::string entry;
  size_t pieces = 0;
  const std::string& items = report[5];
  for (size_t start = 0;;) {
    const size_t bar = items.find(" | ", start);
    entry += (pieces ? " | " : "") + items.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
    if (++pieces > inner) {
      entries.push_back(entry);
      entry.clear();
      pieces = 0;
    }
    if (bar == std::string::npos) break;
    start = bar + 3;
  }
  return entries;
}

size_t RowsPassing(const std::vector<std::string>& entries, const std::string& filter) {
  return static_cast<size_t>(std::count_if(entries.begin(), entries.end(), [&](const std::string& entry) {
    return Lower(entry).find(filter) != std::string::npos;
  }));
}

// A first letter that keeps several rows and a longer filter from it that keeps fewer, but some.
struct Narrowing {
  std::string first, rest;
};
std::optional<Narrowing> ChooseNarrowing(const std::vector<std::string>& entries) {
  std::string first;
  for (char c = 'a'; c <= 'z'; ++c)
    if (RowsPassing(entries, std::string(1, c)) > (first.empty() ? 1 : RowsPassing(entries, first))) first = std::string(1, c);
  if (first.empty()) return std::nullopt;
  const size_t wide = RowsPassing(entries, first);
  // Rather more than one letter typed into the open list.
  for (const int typed : {3, 4, 5, 6, 7, 8, 9, 10, 11, 2})
    for (const std::string& entry : entries) {
      const size_t length = static_cast<size_t>(typed);
      const std::string lower = Lower(entry);
      for (size_t at = lower.find(first); at != std::string::npos && at + length <= lower.size(); at = lower.find(first, at + 1)) {
        const std::string filter = lower.substr(at, length);
        const bool typeable = std::all_of(filter.begin(), filter.end(), [](char c) {
          return std::islower(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) || c == ' ';
        });
        // The rest ends in a letter: a trailing blank would be typed as the list's own key.
        if (typeable && filter.back() != ' ' && RowsPassing(entries, filter) < wide) return Narrowing{first, filter.substr(1)};
      }
    }
  return std::nullopt;
}

// Pixels of a rectangle, as the list painted them at some moment.
using Picture = ScreenPixels;

ScreenPixels Part(const ScreenPixels& whole, const ScreenRect& in, const ScreenRect& part) {
  ScreenPixels result;
  result.width = part.width;
  result.height = part.height;
  for (int y = part.y - in.y; y < part.y - in.y + part.height; ++y)
    for (int x = part.x - in.x; x < part.x - in.x + part.width; ++x)
      result.pixels.push_back(x >= 0 && y >= 0 && x < whole.width && y < whole.height ? whole.At(x, y) : 0);
  return result;
}

bool Near(uint32_t a, uint32_t b, int tolerance) {
  for (int shift : {0, 8, 16})
    if (std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff)) > tolerance) return false;
  return true;
}

// Whether two paintings of a row are the same text: all but a few pixels alike.
bool SamePainting(const ScreenPixels& a, const ScreenPixels& b) {
  if (a.width != b.width || a.height != b.height || a.pixels.empty()) return false;
  size_t differing = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) differing += Near(a.pixels[i], b.pixels[i], 24) ? 0 : 1;
  return differing * 100 <= a.pixels.size();
}

struct Row {
  std::string text;
  ScreenRect rect;
};

// The dropped-down list of the box: its window and the rows it holds, each where it lies.
struct DroppedList {
  ScreenRect window;
  std::vector<Row> rows;
  std::string error;
};

DroppedList Dropped(RealInputSession& session, int box) {
  DroppedList list;
  const std::vector<std::string> where = session.Command("locate " + std::to_string(box) + " list");
  if (where.size() < 7 || where[1] != "ok") {
    list.error = "the list is not dropped down";
    return list;
  }
  list.window = {std::stoi(where[2]), std::stoi(where[3]), std::stoi(where[4]), std::stoi(where[5])};
  const int held = std::stoi(where[6]);
  for (int row = 0; row < held; ++row) {
    std::string text;
    const std::optional<ScreenRect> at = session.Locate(box, row, &text);
    if (!at) {
      list.error = "row " + std::to_string(row) + " of the " + std::to_string(held) + " rows held is not in view";
      return list;
    }
    list.rows.push_back({text, *at});
  }
  return list;
}

// Empty when the list paints exactly the rows it holds: each as that text was painted when the
// list first dropped down (where it was), and nothing below the last one. Otherwise what differs.
std::string PaintingDiffers(RealInputSession& session, int box, const std::map<std::string, Picture>& painted,
                            size_t expectedRows) {
  const DroppedList list = Dropped(session, box);
  if (!list.error.empty()) return list.error;
  if (list.rows.size() != expectedRows)
    return "the list holds " + std::to_string(list.rows.size()) + " rows, not " + std::to_string(expectedRows);
  const ScreenPixels screen = session.Hands().Capture(list.window);
  if (screen.pixels.empty()) return "the list lies off the screen";
  std::map<uint32_t, int> colours;
  for (uint32_t pixel : screen.pixels) ++colours[pixel];
  const uint32_t background =
      std::max_element(colours.begin(), colours.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
  for (size_t i = 0; i < list.rows.size(); ++i) {
    const auto known = painted.find(list.rows[i].text);
    if (known != painted.end() && !SamePainting(Part(screen, list.window, list.rows[i].rect), known->second))
      return "row " + std::to_string(i) + " paints something other than \"" + list.rows[i].text + "\"";
  }
  // Below the last row, inside the window's frame.
  const ScreenRect& last = list.rows.back().rect;
  for (int y = last.Bottom() - list.window.y; y < list.window.height - 2; ++y)
    for (int x = 2; x < list.window.width - 2; ++x)
      if (!Near(screen.At(x, y), background, 48))
        return "the list paints below its last row (" + std::to_string(list.rows.size()) + " rows held) at y " +
               std::to_string(list.window.y + y);
  return {};
}

std::string Field(const Message& message, IndexIn index) {
  return message.size() > (index == IndexIn::Param ? 2u : 4u) ? message[index == IndexIn::Param ? 2 : 4] : "";
}

// The box's choices the library received since then.
std::vector<Message> ChoicesSince(RealInputSession& session, size_t before, const FilteredBox& box) {
  std::vector<Message> found;
  const std::vector<Message> all = session.Received();
  for (size_t i = before; i < all.size(); ++i)
    if (all[i][0] == std::to_string(box.message) && (!box.item || all[i][2] == box.item)) found.push_back(all[i]);
  return found;
}

bool NextEnabled(RealInputSession& session) {
  const std::vector<std::string> report = session.Report(kNextButton);
  return report.size() > 1 && report[1] == "1";
}

// A click into the box's text gives it the keyboard, and the letter is typed there. The maker's
// edition may still show its splash screen, which a first click only closes.
bool TypeFirstLetter(RealInputSession& session, int box, const std::string& letter) {
  const std::optional<ScreenRect> field = session.Locate(box);
  for (int attempt = 0; field && attempt < 3; ++attempt) {
    session.Hands().Click(field->x + std::min(40, field->width / 3), field->CenterY());
    session.Settle();
    session.Hands().Type(letter);
    session.Settle();
    if (session.Text(box) == letter) return true;
  }
  return false;
}

// Shows the box's page and reads its whole list into `entries`: a filter that narrows it, none
// where the list never came or nothing narrows it.
std::optional<Narrowing> ShowListAndNarrowing(RealInputSession& session, const FilteredBox& box,
                                              std::vector<std::string>& entries) {
  for (const std::string& command : box.show) session.Command(command);
  if (!session.WaitFor([&] { return !(entries = WholeList(session.Report(box.id))).empty(); })) return std::nullopt;
  return ChooseNarrowing(entries);
}

class TavikRealInputDroppedList : public ::testing::TestWithParam<RealInputEdition> {};

TEST_P(TavikRealInputDroppedList, PaintsTheRowsItHoldsAsTypingNarrowsAndWidensItAndAClickChoosesThePaintedRow) {
  RealInputSession session("RealInputDroppedList", GetParam());
  ASSERT_TRUE(session.Start());
  for (const FilteredBox& box : kFilteredBoxes) {
    SCOPED_TRACE(box.name);
    std::vector<std::string> entries;
    const std::optional<Narrowing> narrowing = ShowListAndNarrowing(session, box, entries);
    ASSERT_TRUE(narrowing) << "no filter narrows " << entries.size() << " entries";
    const size_t wide = RowsPassing(entries, narrowing->first);
    const size_t narrow = RowsPassing(entries, narrowing->first + narrowing->rest);
    const bool nextBefore = box.nextFollows && NextEnabled(session);

    // The first letter, and the pause after which the list drops down: how each row looks.
    ASSERT_TRUE(TypeFirstLetter(session, box.id, narrowing->first)) << "the box takes no keys";
    DroppedList first;
    ASSERT_TRUE(session.WaitFor([&] { return (first = Dropped(session, box.id)).rows.size() == wide; }))
        << first.error << " (" << first.rows.size() << " of " << wide << " rows after \"" << narrowing->first
        << "\", the box shows \"" << session.Text(box.id) << "\")";
    std::map<std::string, Picture> painted;
    session.Settle();
    for (const Row& row : first.rows) painted[row.text] = session.Hands().Capture(row.rect);

    // Typed on into the open list, and taken back with Backspace, and typed once more.
    std::string differs;
    session.Hands().Type(narrowing->rest, 150);
    EXPECT_TRUE(session.WaitFor([&] { return (differs = PaintingDiffers(session, box.id, painted, narrow)).empty(); }))
        << "narrowed to \"" << narrowing->first + narrowing->rest << "\": " << differs;
    if (box.nextFollows) {
      EXPECT_FALSE(NextEnabled(session)) << "Next while the box shows a filter, no profile";
    }
    for (size_t i = 0; i < narrowing->rest.size(); ++i) session.Hands().Key("BackSpace");
    EXPECT_TRUE(session.WaitFor([&] { return (differs = PaintingDiffers(session, box.id, painted, wide)).empty(); }))
        << "widened to \"" << narrowing->first << "\": " << differs;
    session.Hands().Type(narrowing->rest, 150);
    EXPECT_TRUE(session.WaitFor([&] { return (differs = PaintingDiffers(session, box.id, painted, narrow)).empty(); }))
        << "narrowed again: " << differs;

    // A click on the last painted row chooses that entry of the whole list, once.
    const DroppedList list = Dropped(session, box.id);
    ASSERT_FALSE(list.rows.empty()) << list.error;
    const Row& chosen = list.rows.back();
    const auto entry = std::find(entries.begin(), entries.end(), chosen.text);
    ASSERT_NE(entry, entries.end()) << chosen.text;
    const std::string index = std::to_string(entry - entries.begin());
    // Where the window holds no row a click chooses nothing (a list fitted to its rows has no
    // such place).
    const size_t before = session.Received().size();
    if (list.window.Bottom() - chosen.rect.Bottom() > 6) {
      session.Hands().Click(chosen.rect.CenterX(), chosen.rect.Bottom() + 3);
      session.Settle();
      EXPECT_TRUE(ChoicesSince(session, before, box).empty()) << "a click below the rows chose something";
    }
    session.Hands().Click(chosen.rect);
    EXPECT_TRUE(session.WaitFor([&] { return !ChoicesSince(session, before, box).empty(); }))
        << "the click on \"" << chosen.text << "\" sent nothing";
    session.Settle();
    session.Settle();
    const std::vector<Message> sent = ChoicesSince(session, before, box);
    ASSERT_EQ(sent.size(), 1u) << Show(sent);
    for (const Message& message : sent) EXPECT_EQ(Field(message, box.index), index) << Show(sent);
    EXPECT_EQ(session.Text(box.id), chosen.text);
    if (nextBefore) {
      EXPECT_TRUE(session.WaitFor([&] { return NextEnabled(session); })) << "Next after the choice";
    }
  }
  session.Quit();
}

INSTANTIATE_TEST_SUITE_P(Editions, TavikRealInputDroppedList,
                         ::testing::Values(RealInputEdition{"Maker", false}, RealInputEdition{"OEM", true}),
                         EditionTestName);

// ---- The keyboard alone ----

// Keys only, once the box has the keyboard: typing filters and drops the list down, Down marks
// rows without choosing, Return chooses the marked row and sends its whole-list index once; on
// the closed list Down chooses the next entry, once.
TEST_P(TavikRealInputDroppedList, KeysFilterMarkAndChooseEachChoiceSentOnce) {
  const FilteredBox& box = kFilteredBoxes[0];
  RealInputSession session("RealInputProfileKeys", GetParam());
  ASSERT_TRUE(session.Start());
  std::vector<std::string> entries;
  const std::optional<Narrowing> narrowing = ShowListAndNarrowing(session, box, entries);
  ASSERT_TRUE(narrowing) << "no filter narrows " << entries.size() << " entries";
  const size_t wide = RowsPassing(entries, narrowing->first);
  ASSERT_GE(wide, 3u);
  // The keyboard into the box; from here on only keys.
  const size_t before = session.Received().size();
  ASSERT_TRUE(TypeFirstLetter(session, box.id, narrowing->first)) << "the box takes no keys";
  DroppedList list;
  ASSERT_TRUE(session.WaitFor([&] { return (list = Dropped(session, box.id)).rows.size() == wide; })) << list.error;
  std::map<std::string, Picture> painted;
  session.Settle();
  for (const Row& row : list.rows) painted[row.text] = session.Hands().Capture(row.rect);

  // Two steps down mark the second row: it alone looks other than it did.
  session.Hands().Key("Down");
  session.Hands().Key("Down");
  auto marked = [&] {
    std::vector<size_t> rows;
    for (size_t i = 0; i < list.rows.size(); ++i)
      if (!SamePainting(session.Hands().Capture(list.rows[i].rect), painted[list.rows[i].text])) rows.push_back(i);
    return rows;
  };
  EXPECT_TRUE(session.WaitFor([&] { return marked() == std::vector<size_t>{1}; })) << marked().size() << " rows marked";
  session.Settle();
  EXPECT_TRUE(ChoicesSince(session, before, box).empty()) << "marking a row chose it: " << Show(ChoicesSince(session, before, box));
  EXPECT_EQ(session.Text(box.id), narrowing->first) << "the field keeps the filter while rows are marked";
  EXPECT_FALSE(NextEnabled(session)) << "Next while the box shows a filter";

  session.Hands().Key("Return");
  const std::string chosen = list.rows[1].text;
  const auto entry = std::find(entries.begin(), entries.end(), chosen);
  ASSERT_NE(entry, entries.end());
  EXPECT_TRUE(session.WaitFor([&] { return !ChoicesSince(session, before, box).empty(); })) << "Return chose nothing";
  session.Settle();
  session.Settle();
  std::vector<Message> sent = ChoicesSince(session, before, box);
  ASSERT_EQ(sent.size(), 1u) << Show(sent);
  EXPECT_EQ(Field(sent[0], box.index), std::to_string(entry - entries.begin())) << Show(sent);
  EXPECT_EQ(session.Text(box.id), chosen);
  EXPECT_FALSE(Dropped(session, box.id).error.empty()) << "the list stays open after the choice";
  EXPECT_TRUE(session.WaitFor([&] { return NextEnabled(session); })) << "Next after the choice";

  // The closed list: Down is the next entry's choice.
  if (entry + 1 != entries.end()) {
    session.Hands().Key("Down");
    EXPECT_TRUE(session.WaitFor([&] { return ChoicesSince(session, before, box).size() > 1; })) << "Down chose nothing";
    session.Settle();
    sent = ChoicesSince(session, before, box);
    ASSERT_EQ(sent.size(), 2u) << Show(sent);
    EXPECT_EQ(Field(sent[1], box.index), std::to_string(entry - entries.begin() + 1)) << Show(sent);
    EXPECT_EQ(session.Text(box.id), *(entry + 1));
  }
  session.Quit();
}

// Tab and Shift+Tab in a dropped-down list close it, choose nothing and take the keyboard on to
// the next or the previous control; the box shows its chosen entry again.
TEST_P(TavikRealInputDroppedList, TabClosesTheDroppedListChoosingNothingAndMovesOn) {
  const FilteredBox& box = kFilteredBoxes[0];
  RealInputSession session("RealInputProfileTab", GetParam());
  ASSERT_TRUE(session.Start());
  std::vector<std::string> entries;
  const std::optional<Narrowing> narrowing = ShowListAndNarrowing(session, box, entries);
  ASSERT_TRUE(narrowing) << "no filter narrows " << entries.size() << " entries";
  const std::string chosen = session.Text(box.id);
  for (const std::string key : {"Tab", "shift+Tab"}) {
    SCOPED_TRACE(key);
    const size_t before = session.Received().size();
    ASSERT_TRUE(TypeFirstLetter(session, box.id, narrowing->first)) << "the box takes no keys";
    DroppedList list;
    ASSERT_TRUE(session.WaitFor([&] { return !(list = Dropped(session, box.id)).rows.empty(); })) << list.error;
    session.Hands().Key("Down");
    session.Hands().Key(key);
    EXPECT_TRUE(session.WaitFor([&] { return !Dropped(session, box.id).error.empty(); })) << "the list stays open";
    std::vector<std::string> focus;
    EXPECT_TRUE(session.WaitFor([&] {
      focus = session.Command("focus");
      return focus.size() > 2 && focus[1] == "ok" && focus[2] != std::to_string(box.id);
    })) << "the keyboard stays in the box";
    session.Settle();
    EXPECT_TRUE(ChoicesSince(session, before, box).empty()) << Show(ChoicesSince(session, before, box));
    EXPECT_EQ(session.Text(box.id), chosen);
  }
  session.Quit();
}


// ---- Every filtered box: Return on no row, and keys with Ctrl or Alt ----

// The filtered boxes the walks above leave out.
const FilteredBox kOtherFilteredBoxes[] = {
    {"device link destination", {"show 1"}, 10241, 4233, nullptr, IndexIn::Param, true},
    {"colour match second profile", {"show 14"}, 10638, 12305, nullptr, IndexIn::Param, false},
    {"updater new profile", {"show 20"}, 10027, 9184, "3", IndexIn::Text, false},
    {"link editor target", {"show 4"}, 10405, 4051, nullptr, IndexIn::Param, false},
};

std::vector<FilteredBox> EveryFilteredBox() {
  std::vector<FilteredBox> boxes(std::begin(kFilteredBoxes), std::end(kFilteredBoxes));
  boxes.insert(boxes.end(), std::begin(kOtherFilteredBoxes), std::end(kOtherFilteredBoxes));
  return boxes;
}

// "device link source": "DeviceLinkSource".
std::string CamelName(const char* name) {
  std::string camel;
  bool upper = true;
  for (const char* c = name; *c; ++c) {
    if (*c == ' ') {
      upper = true;
      continue;
    }
    camel += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
    upper = false;
  }
  return camel;
}

std::string BoxTestName(const ::testing::TestParamInfo<EditionWalk<FilteredBox>>& info) {
  return CamelName(info.param.task.name) + info.param.edition.name;
}

bool IsHeading(const std::string& entry) {
  return entry.rfind("--[", 0) == 0 || entry.rfind("- ", 0) == 0 || entry.find("----") != std::string::npos;
}

// The entries (not headings) a filter lists, in the list's order.
std::vector<std::string> Listed(const std::vector<std::string>& entries, const std::string& filter) {
  std::vector<std::string> rows;
  for (const std::string& entry : entries)
    if (!IsHeading(entry) && Lower(entry).find(filter) != std::string::npos) rows.push_back(entry);
  return rows;
}

// A filter of letters and digits that lists some entries, none of those left out.
std::optional<std::string> FilterLeavingOut(const std::vector<std::string>& entries,
                                            const std::vector<std::string>& leftOut) {
  for (const size_t length : {3u, 4u, 5u, 2u, 6u})
    for (const std::string& entry : entries) {
      const std::string lower = Lower(entry);
      for (size_t at = 0; at + length <= lower.size(); ++at) {
        const std::string filter = lower.substr(at, length);
        if (!std::all_of(filter.begin(), filter.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }))
          continue;
        const std::vector<std::string> rows = Listed(entries, filter);
        if (!rows.empty() && std::none_of(rows.begin(), rows.end(), [&](const std::string& row) {
              return std::find(leftOut.begin(), leftOut.end(), row) != leftOut.end();
            }))
          return filter;
      }
    }
  return std::nullopt;
}

// A click into the box's text, until it has the keyboard: the maker's splash screen may take the
// first click, and a letter typed then would go to another box.
bool ClickIntoBox(RealInputSession& session, int box) {
  const std::optional<ScreenRect> field = session.Locate(box);
  for (int attempt = 0; field && attempt < 3; ++attempt) {
    session.Hands().Click(field->x + std::min(40, field->width / 3), field->CenterY());
    session.Settle();
    if (Focus(session).control.id == box) return true;
  }
  return false;
}

// The filter typed into the box as a user does: a click into it, the first letter, and once the
// list has dropped down the rest into the list. False (with the reason) when a step fails.
bool TypeIntoBox(RealInputSession& session, int box, const std::string& filter, std::string* why) {
  if (!ClickIntoBox(session, box)) {
    *why = "the box never has the keyboard";
    return false;
  }
  session.Hands().Type(filter.substr(0, 1));
  if (!session.WaitFor([&] { return session.Text(box) == filter.substr(0, 1); })) {
    *why = "the box shows \"" + session.Text(box) + "\" after \"" + filter.substr(0, 1) + "\"";
    return false;
  }
  if (!session.WaitFor([&] { return session.Locate(box, 0).has_value(); })) {
    *why = "the list never dropped down";
    return false;
  }
  session.Hands().Type(filter.substr(1), 150);
  if (!session.WaitFor([&] { return session.Text(box) == filter; })) {
    *why = "the box shows \"" + session.Text(box) + "\" after typing \"" + filter + "\"";
    return false;
  }
  return true;
}

// An entry chosen by keys, neither the first of the list nor those left out: a filter typed, Down
// and Return. The entry, once the library got its choice and the box shows it; none (with the
// reason) when a step fails.
std::optional<std::string> ChooseByKeys(RealInputSession& session, const FilteredBox& box,
                                        const std::vector<std::string>& entries, std::vector<std::string> leftOut,
                                        std::string* why) {
  const std::vector<std::string> all = Listed(entries, "");
  if (!all.empty()) leftOut.push_back(all.front());
  const std::optional<std::string> filter = FilterLeavingOut(entries, leftOut);
  if (!filter) {
    *why = "no filter leaves out the first and the shown entry of " + std::to_string(entries.size());
    return std::nullopt;
  }
  const std::string chosen = Listed(entries, *filter).front();
  const size_t before = session.Received().size();
  if (!TypeIntoBox(session, box.id, *filter, why)) return std::nullopt;
  session.Hands().Key("Down");
  session.Hands().Key("Return");
  if (!session.WaitFor([&] { return !ChoicesSince(session, before, box).empty(); })) {
    *why = "Return chose nothing";
    return std::nullopt;
  }
  session.Settle();
  session.Settle();
  const std::vector<Message> sent = ChoicesSince(session, before, box);
  const std::string index = std::to_string(std::find(entries.begin(), entries.end(), chosen) - entries.begin());
  if (sent.size() != 1 || Field(sent[0], box.index) != index || session.Text(box.id) != chosen) {
    *why = "\"" + chosen + "\" (entry " + index + ") chosen, the box shows \"" + session.Text(box.id) + "\", sent:" + Show(sent);
    return std::nullopt;
  }
  return chosen;
}

// Next's state: whether it is shown and enabled.
std::string NextState(RealInputSession& session) {
  const std::vector<std::string> report = session.Report(kNextButton);
  return report.size() > 2 ? "shown " + report[2] + ", enabled " + report[1] : "missing";
}

// The box's page shown, and its whole list once the library has filled it: the same over a tick.
std::vector<std::string> ShowFilledList(RealInputSession& session, const FilteredBox& box) {
  for (const std::string& command : box.show) session.Command(command);
  std::vector<std::string> entries, before;
  session.WaitFor([&] {
    before = entries;
    session.Settle();
    entries = WholeList(session.Report(box.id));
    return !entries.empty() && entries == before;
  });
  return entries;
}

// Once the user has left the box: it shows the entry the library holds, Next is as that entry
// allows, and nothing was chosen since the mark.
void ExpectHeldEntryShown(RealInputSession& session, const FilteredBox& box, const std::string& held,
                          const std::string& next, size_t mark) {
  EXPECT_TRUE(session.WaitFor([&] { return session.Text(box.id) == held; }))
      << "the box shows \"" << session.Text(box.id) << "\" while the library holds \"" << held << "\"";
  EXPECT_TRUE(session.WaitFor([&] { return NextState(session) == next; }))
      << "Next " << NextState(session) << ", with the profile chosen " << next;
  session.Settle();
  EXPECT_TRUE(ChoicesSince(session, mark, box).empty()) << Show(ChoicesSince(session, mark, box));
}

class TavikRealInputEveryFilteredBox : public ::testing::TestWithParam<EditionWalk<FilteredBox>> {};

// Typed "Knee", Down and Return choose a profile; a filter that hides it and Return on the list
// with no row marked choose nothing and leave the filter shown; Tab or Escape out of the box then
// show the profile the library holds, and Next as that profile allows.
TEST_P(TavikRealInputEveryFilteredBox, ReturnWithNoRowMarkedChoosesNothingAndLeavingShowsTheEntryTheLibraryHolds) {
  const FilteredBox& box = GetParam().task;
  RealInputSession session("RealInputProfileReturn" + CamelName(box.name), GetParam().edition);
  ASSERT_TRUE(session.Start());
  const std::vector<std::string> entries = ShowFilledList(session, box);
  ASSERT_FALSE(entries.empty());
  // The profile chosen by keys is neither the one shown nor the first of the list.
  std::string why;
  const std::optional<std::string> chosen = ChooseByKeys(session, box, entries, {session.Text(box.id)}, &why);
  ASSERT_TRUE(chosen) << why;
  const std::optional<std::string> hide = FilterLeavingOut(entries, {*chosen});
  ASSERT_TRUE(hide) << "no filter hides \"" << *chosen << "\"";
  const std::string next = NextState(session);

  for (const std::string leave : {"Tab", "Escape"}) {
    SCOPED_TRACE(leave);
    const size_t mark = session.Received().size();
    ASSERT_TRUE(TypeIntoBox(session, box.id, *hide, &why)) << why;
    session.Hands().Key("Return");
    session.Settle();
    session.Settle();
    EXPECT_EQ(session.Text(box.id), *hide) << "Return on no row: the field no longer shows the filter";
    EXPECT_TRUE(ChoicesSince(session, mark, box).empty()) << Show(ChoicesSince(session, mark, box));
    session.Hands().Key(leave);
    ExpectHeldEntryShown(session, box, *chosen, next, mark);
  }
  session.Quit();
}

// With the box's keyboard, Ctrl+A selects the field's text and Ctrl+C copies it, Alt+T goes to
// the menu bar: the field goes on showing the profile the library holds, nothing is sent, Next
// stays as it was. Ctrl+V then pastes the copied name as the filter.
TEST_P(TavikRealInputEveryFilteredBox, KeysWithCtrlOrAltLeaveTheEntryTheLibraryHoldsShown) {
  const FilteredBox& box = GetParam().task;
  RealInputSession session("RealInputProfileCtrl" + CamelName(box.name), GetParam().edition);
  ASSERT_TRUE(session.Start());
  const std::vector<std::string> entries = ShowFilledList(session, box);
  ASSERT_FALSE(entries.empty());
  std::string held = session.Text(box.id);
  // A box the library leaves without a profile gets one first.
  if (held.empty()) {
    std::string why;
    const std::optional<std::string> chosen = ChooseByKeys(session, box, entries, {}, &why);
    ASSERT_TRUE(chosen) << why;
    held = *chosen;
  }
  const std::string next = NextState(session);
  const size_t before = session.Received().size();
  ASSERT_TRUE(ClickIntoBox(session, box.id)) << "the box never has the keyboard";
  for (const std::string chord : {"ctrl+a", "ctrl+c", "alt+t"}) {
    SCOPED_TRACE(chord);
    session.Hands().Key(chord);
    session.Settle();
    EXPECT_EQ(session.Text(box.id), held);
    // The menu the key may have opened closes.
    if (chord == "alt+t") session.Hands().Key("Escape");
    session.Settle();
    EXPECT_EQ(session.Text(box.id), held);
    EXPECT_EQ(NextState(session), next);
  }
  EXPECT_TRUE(ChoicesSince(session, before, box).empty()) << Show(ChoicesSince(session, before, box));
  // What Ctrl+A and Ctrl+C took is the profile's name: pasted, it is the filter that lists it.
  session.Hands().Key("ctrl+v");
  std::string text;
  EXPECT_TRUE(session.WaitFor([&] { return (text = session.Text(box.id)) == held && session.Locate(box.id, 0); }))
      << "after Ctrl+V the box shows \"" << text << "\"" << (session.Locate(box.id, 0) ? "" : " and no list");
  session.Hands().Key("Escape");
  EXPECT_TRUE(session.WaitFor([&] { return session.Text(box.id) == held && NextState(session) == next; }));
  EXPECT_TRUE(ChoicesSince(session, before, box).empty()) << Show(ChoicesSince(session, before, box));
  session.Quit();
}

INSTANTIATE_TEST_SUITE_P(Boxes, TavikRealInputEveryFilteredBox, ::testing::ValuesIn(InBothEditions(EveryFilteredBox())),
                         BoxTestName);

// ---- Leaving a box whose filter lists nothing, and editing the filter in the dropped list ----

// The box's page shown and filled; the entry the library holds, chosen by keys where it holds none.
std::optional<std::string> HeldEntry(RealInputSession& session, const FilteredBox& box,
                                     std::vector<std::string>& entries, std::string* why) {
  entries = ShowFilledList(session, box);
  if (entries.empty()) {
    *why = "the list never came";
    return std::nullopt;
  }
  const std::string held = session.Text(box.id);
  if (!held.empty()) return held;
  return ChooseByKeys(session, box, entries, {}, why);
}

class TavikRealInputLeavingAFilter : public ::testing::TestWithParam<RealInputEdition> {};

// A filter that lists nothing drops no list: Tab or Shift+Tab out of the box, or a click into
// another control of the page (another box, a drop-down choice), then shows the profile the
// library holds, sends nothing and leaves Next as it was.
TEST_P(TavikRealInputLeavingAFilter, LeavingAFilterThatListsNothingShowsTheEntryTheLibraryHolds) {
  const struct {
    const FilteredBox& box;
    std::string leave;  // the key pressed, or "click"
    int to;             // the control clicked or the key leads to; 0 where any other may have it
    std::vector<std::string> first = {};  // commands that make that control one to click
  } kLeft[] = {
      {kFilteredBoxes[0], "Tab", 0},
      {kFilteredBoxes[0], "click", kOtherFilteredBoxes[0].id},
      {kFilteredBoxes[4], "Tab", 0},
      {kFilteredBoxes[4], "click", kOtherFilteredBoxes[2].id},
      // A drop-down choice gives the keyboard to a part the toolkit made inside it.
      {kOtherFilteredBoxes[0], "Tab", 10244},
      {kFilteredBoxes[0], "click", 10244},
      {kFilteredBoxes[1], "Tab", 10607},
      {kFilteredBoxes[2], "Tab", 10636},
      {kOtherFilteredBoxes[1], "shift+Tab", 10636},
      // The reprofiling setting waits for measurement data.
      {kFilteredBoxes[3], "click", 10467, {"show 6", "drop 10458 /usr/share/color/argyll/ref/ECI2002R.ti2"}},
  };
  RealInputSession session("RealInputProfileLeave", GetParam());
  ASSERT_TRUE(session.Start());
  for (const auto& left : kLeft) {
    const FilteredBox& box = left.box;
    SCOPED_TRACE(std::string(box.name) + ", " + left.leave + " to " + std::to_string(left.to));
    for (const std::string& command : left.first) session.Command(command);
    std::vector<std::string> entries;
    std::string why;
    const std::optional<std::string> held = HeldEntry(session, box, entries, &why);
    ASSERT_TRUE(held) << why;
    if (left.leave == "click") {
      ASSERT_TRUE(session.WaitFor([&] { return session.Enabled(left.to); })) << "control " << left.to << " stays disabled";
    }
    const std::string filter = "zqx";
    ASSERT_EQ(RowsPassing(entries, filter), 0u);
    const std::string next = NextState(session);
    const size_t before = session.Received().size();
    ASSERT_TRUE(ClickIntoBox(session, box.id)) << "the box never has the keyboard";
    session.Hands().Type(filter);
    ASSERT_TRUE(session.WaitFor([&] { return session.Text(box.id) == filter; }))
        << "the box shows \"" << session.Text(box.id) << "\"";
    EXPECT_FALSE(session.Locate(box.id, 0)) << "a list dropped down for a filter that lists nothing";
    if (left.leave == "click") {
      const std::optional<ScreenRect> other = session.Locate(left.to);
      ASSERT_TRUE(other);
      session.Hands().Click(other->x + std::min(40, other->width / 3), other->CenterY());
    } else {
      session.Hands().Key(left.leave);
    }
    ExpectHeldEntryShown(session, box, *held, next, before);
    // A click on a choice drops its own list down, which has the keyboard until Escape.
    const std::vector<FilteredBox> boxes = EveryFilteredBox();
    if (left.leave == "click" && std::none_of(boxes.begin(), boxes.end(), [&](const FilteredBox& b) { return b.id == left.to; }))
      session.Hands().Key("Escape");
    EXPECT_TRUE(session.WaitFor([&] {
      const int id = Focus(session).control.id;
      return left.to ? id == left.to : id != box.id;
    })) << "the keyboard is with " << Focus(session).Name();
  }
  session.Quit();
}

// A page chosen by its shortcut while a box's list is dropped down closes the list: the screen
// where it lay shows the new page, the keyboard is on a shown control of the new page, and the next
// click acts there. Back on the page the box shows the profile the library holds, none was sent.
TEST_P(TavikRealInputLeavingAFilter, APageChosenWhileTheListIsDroppedClosesItAndTheNextClickActsOnTheNewPage) {
  const FilteredBox& box = kFilteredBoxes[0];
  RealInputSession session("RealInputProfilePageChange", GetParam());
  ASSERT_TRUE(session.Start());
  for (const std::string shortcut : {"ctrl+5", "ctrl+b"}) {
    SCOPED_TRACE(shortcut);
    std::vector<std::string> entries;
    std::string why;
    const std::optional<std::string> held = HeldEntry(session, box, entries, &why);
    ASSERT_TRUE(held) << why;
    const size_t before = session.Received().size();
    ASSERT_TRUE(ClickIntoBox(session, box.id)) << "the box never has the keyboard";
    const std::string window = Focus(session).window;
    ASSERT_TRUE(TypeIntoBox(session, box.id, "knee", &why)) << why;
    const DroppedList list = Dropped(session, box.id);
    ASSERT_FALSE(list.rows.empty()) << list.error;
    session.Settle();
    const ScreenPixels dropped = session.Hands().Capture(list.window);

    session.Hands().Key(shortcut);
    ASSERT_TRUE(session.WaitFor([&] { return !session.Shown(box.id); })) << "the page stays";
    EXPECT_TRUE(session.WaitFor([&] { return !SamePainting(session.Hands().Capture(list.window), dropped); }))
        << "the list stays over the new page";
    Stop focus;
    EXPECT_TRUE(session.WaitFor([&] {
      focus = Focus(session);
      return focus.shown && focus.window == window && focus.control.id != box.id;
    })) << "the keyboard is with " << focus.Name() << (focus.shown ? "" : ", hidden");

    // A control of the new page, clicked, has the keyboard then: another than the one that has it
    // where the page holds one (a task's list may be all there is besides buttons).
    std::optional<Control> other;
    for (const Control& control : ShownControls(session))
      if (control.inPage && control.enabled && control.takesKeys && control.id > 0 &&
          control.kind.find("Button") == std::string::npos && control.kind.find("Notebook") == std::string::npos &&
          (!other || other->id == focus.control.id))
        other = control;
    ASSERT_TRUE(other) << "the new page holds no other control to click";
    const std::optional<ScreenRect> at = session.Locate(other->id);
    ASSERT_TRUE(at);
    session.Hands().Click(at->x + std::min(20, at->width / 3), at->CenterY());
    // A choice drops its own list down, which has the keyboard until Escape.
    if (other->kind == "wxChoice") session.Hands().Key("Escape");
    EXPECT_TRUE(session.WaitFor([&] { return Focus(session).control.id == other->id; }))
        << "after a click on " << other->Name() << " the keyboard is with " << Focus(session).Name();

    session.Command("show 1");
    EXPECT_TRUE(session.WaitFor([&] { return session.Text(box.id) == *held; }))
        << "back on its page the box shows \"" << session.Text(box.id) << "\" while the library holds \"" << *held << "\"";
    EXPECT_TRUE(ChoicesSince(session, before, box).empty()) << Show(ChoicesSince(session, before, box));
  }
  session.Quit();
}

// Right after the first letter the list has the keys: Ctrl+A selects the field's filter and what
// is typed then replaces it, Ctrl+C copies it and Ctrl+V pastes it back, all with the list open.
TEST_P(TavikRealInputLeavingAFilter, CtrlAAndCopyAndPasteInTheDroppedListActOnTheField) {
  const FilteredBox& box = kFilteredBoxes[0];
  RealInputSession session("RealInputProfileDroppedEdit", GetParam());
  ASSERT_TRUE(session.Start());
  std::vector<std::string> entries;
  std::string why;
  const std::optional<std::string> held = HeldEntry(session, box, entries, &why);
  ASSERT_TRUE(held) << why;
  const size_t before = session.Received().size();
  ASSERT_TRUE(TypeIntoBox(session, box.id, "Knee", &why)) << why;
  const size_t knees = RowsPassing(entries, "knee");
  ASSERT_GT(knees, 0u);
  auto dropped = [&](size_t rows) { return Dropped(session, box.id).rows.size() == rows; };

  session.Hands().Key("ctrl+a");
  session.Hands().Key("ctrl+c");
  session.Hands().Type("Cin");
  EXPECT_TRUE(session.WaitFor([&] { return session.Text(box.id) == "Cin"; }))
      << "after Ctrl+A and \"Cin\" the box shows \"" << session.Text(box.id) << "\"";
  EXPECT_TRUE(session.WaitFor([&] { return dropped(RowsPassing(entries, "cin")); })) << "the list of \"Cin\"";

  session.Hands().Key("ctrl+a");
  session.Hands().Key("ctrl+v");
  EXPECT_TRUE(session.WaitFor([&] { return session.Text(box.id) == "Knee"; }))
      << "after Ctrl+A and Ctrl+V the box shows \"" << session.Text(box.id) << "\"";
  EXPECT_TRUE(session.WaitFor([&] { return dropped(knees); })) << "the list of \"Knee\"";
  session.Settle();
  EXPECT_TRUE(ChoicesSince(session, before, box).empty()) << Show(ChoicesSince(session, before, box));
  session.Hands().Key("Escape");
  EXPECT_TRUE(session.WaitFor([&] { return session.Text(box.id) == *held; }));
  session.Quit();
}

// ---- The keyboard leaving the box within the pause in typing ----

// "Knee" typed into the box, and within the pause after it (held by the test) the keyboard taken
// to another window: by F1, whose box says that no program opens the help; by the menu bar's key
// and its Preferences; by a click into another program's window. The pause ends with the box's
// window no longer the active one: no list drops down there, the other window keeps the keys
// (Return closes the Error box), and nothing is chosen for the box. Then the pause ends first and
// another program's window, or Preferences, comes up over the dropped-down list, as when the
// program hears that its window lost the keyboard only after the pause's end: the list closes,
// choosing nothing, and the window that came up keeps the keys. What was typed stays.
TEST(TavikRealInputLeavingInThePause, NoListDropsOverTheWindowTheKeyboardWentTo) {
  const FilteredBox& box = kFilteredBoxes[0];
  RealInputSession session("RealInputPauseLeft", {"Maker", false});
  // No xdg-open on the program's path: F1 tells why the help could not be opened.
  fs::create_directories(session.Folder() / "bin");
  session.SetVariable("PATH", (session.Folder() / "bin").string());
  session.LeaveDialogsToTheHands();
  ASSERT_TRUE(session.Start());
  XInput& hands = session.Hands();
  ASSERT_TRUE(WaitForMainWindowKeyboard(session, {"Maker", false}));
  const std::string mainTitle = hands.ActiveWindowTitle();
  const std::optional<ScreenRect> frame = hands.ActiveWindowFrame();
  ASSERT_TRUE(frame);
  // Another program's window beside the main window, not over it.
  const ScreenRect wanted = BesideFrame(hands, *frame);
  const std::string otherTitle = "Another program";
  const std::optional<ScreenRect> other = hands.OpenWindow(otherTitle, wanted);
  ASSERT_TRUE(other) << "the other program's window never showed";
  std::vector<std::string> entries;
  std::string why;
  const std::optional<std::string> held = HeldEntry(session, box, entries, &why);
  ASSERT_TRUE(held) << why;

  const std::string comingTitle = "A program coming up";
  const struct {
    const char* name;
    std::vector<std::string> keys;  // pressed to leave; none: a click into the other program's window
    std::function<bool()> opens;    // else the window coming up once the pause ended; false if it never does
    std::string window;             // the window that has the keyboard then
    std::string back;               // the key that closes it; none: a click into the box
  } kLeavings[] = {
      {"F1", {"F1"}, nullptr, "Error", "Return"},
      {"the menu bar's Preferences", {"F10", "Up", "Return"}, nullptr, "Preferences", "Escape"},
      {"a click into another program", {}, nullptr, otherTitle, ""},
      {"another program's window coming up over the dropped list", {},
       [&] { return hands.OpenWindow(comingTitle, {wanted.x + 30, wanted.y + 30, 150, 120}).has_value(); }, comingTitle, ""},
      {"Preferences opening over the dropped list", {},
       [&] {
         const std::vector<std::string> clicked = session.Command("click 25009");
         return clicked.size() > 1 && clicked[1] == "ok";
       },
       "Preferences", "Escape"},
  };
  for (const auto& leaving : kLeavings) {
    SCOPED_TRACE(leaving.name);
    const size_t mark = session.Received().size();
    session.Command("pause hold");
    ASSERT_TRUE(ClickIntoBox(session, box.id)) << "the box never has the keyboard";
    hands.Type("Knee");
    ASSERT_TRUE(session.WaitFor([&] { return session.Text(box.id) == "Knee"; }))
        << "the box shows \"" << session.Text(box.id) << "\"";
    ASSERT_FALSE(session.Locate(box.id, 0)) << "the list dropped down within the pause";
    if (leaving.opens) {
      session.Command("pause end");
      ASSERT_TRUE(session.WaitFor([&] { return Dropped(session, box.id).error.empty(); })) << "no list dropped down";
      ASSERT_TRUE(leaving.opens()) << leaving.window << " never came up";
    }
    for (const std::string& key : leaving.keys) hands.Key(key);
    if (leaving.keys.empty() && !leaving.opens) hands.Click(*other);
    ASSERT_TRUE(session.WaitFor([&] { return hands.ActiveWindowTitle() == leaving.window; }))
        << "the active window is \"" << hands.ActiveWindowTitle() << "\"";
    if (!leaving.opens) session.Command("pause end");
    session.Settle();
    session.Settle();
    // A list dropped down before the program heard where the keyboard went closes once it has.
    EXPECT_TRUE(session.WaitFor([&] { return !Dropped(session, box.id).error.empty(); }))
        << "the list dropped down over " << leaving.window;
    // Closing it took the keyboard from no one.
    ASSERT_TRUE(hands.SyncWithWindowManager()) << "the window manager does not answer";
    EXPECT_EQ(hands.ActiveWindowTitle(), leaving.window);
    EXPECT_EQ(session.Text(box.id), "Knee");

    if (leaving.back.empty()) {
      ASSERT_TRUE(ClickIntoBox(session, box.id)) << "the box never has the keyboard again";
    } else {
      hands.Key(leaving.back);
      EXPECT_TRUE(session.WaitFor([&] { return hands.ActiveWindowTitle() == mainTitle; }))
          << leaving.back << " left \"" << hands.ActiveWindowTitle() << "\" open";
    }
    session.Settle();
    EXPECT_TRUE(ChoicesSince(session, mark, box).empty()) << Show(ChoicesSince(session, mark, box));
    // Back in the box, Escape takes the filter back (a list the library's refill dropped closes first).
    ASSERT_TRUE(session.WaitFor([&] {
      if (session.Text(box.id) == *held) return true;
      hands.Key("Escape");
      session.Settle();
      return false;
    })) << "the box shows \"" << session.Text(box.id) << "\" while the library holds \"" << *held << "\"";
    EXPECT_TRUE(ChoicesSince(session, mark, box).empty()) << Show(ChoicesSince(session, mark, box));
  }
  session.Quit();
}

INSTANTIATE_TEST_SUITE_P(Editions, TavikRealInputLeavingAFilter,
                         ::testing::Values(RealInputEdition{"Maker", false}, RealInputEdition{"OEM", true}),
                         EditionTestName);

}  // namespace
