/*
 * Checks the geometry of a grid of colour patches, and the marks and frame colours put on them,
 * without opening a window. Hex text is decoded to colours, a signed layout number becomes rows
 * and columns, and cell size, position, hit test, scrolling and label places are then worked out
 * from the window size passed in. Style flags, aspect mode and display mode stay in the grid
 * between calls, so the order of the setters matters within a test. Window sizes are chosen so
 * that the expected pixels can be worked out by hand.
 */
#include "VoError.h"
#include "VoPatchGrid.h"
#include "VoPatchMarks.h"
#include "VoPatchHex.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

using Size = VoPatchGrid::Size;
using Point = VoPatchGrid::Point;
using Rgb = VoPatchGrid::Rgb;

// Six floats of four bytes each give 48 hex digits. Only the first three end up in the decoded
// colour; the others fill the record.
std::string Record(float r, float g, float b) { return PatchRecordHex(r, g, b, 0.5f, 0.25f, 1.0f); }

// Patch i gets red i and green 2 * i modulo 256, so a colour tells which patch it came from: patch
// 3 is 3, 6, 7.
std::string Patches(int n) {
  std::string hex;
  for (int i = 0; i < n; ++i) {
    hex += Record(float(i), float(2 * i % 256), 7.0f);
  }
  return hex;
}

// Gives both sizes of the window the same value, so the tests need not tell them apart.
VoPatchGrid::Window Win(int w, int h) {
  return VoPatchGrid::Window{Size{w, h}, Size{w, h}};
}

} // namespace

// Fractions are cut off, not rounded: 254.9 gives 254. The limits must be applied before the
// conversion, because converting a float outside the target's range, or a NaN, to an integer is
// undefined in C++.
TEST(VoPatchGrid, DecodeConvertsAndClampsColours) {
  struct Case {
    float in;
    uint8_t out;
  } cases[] = {{-3.0f, 0},   {12.7f, 12}, {300.0f, 255}, {254.9f, 254}, {0.0f, 0},
               {255.0f, 255}, {-0.5f, 0},  {std::numeric_limits<float>::quiet_NaN(), 0},
               {std::numeric_limits<float>::infinity(), 255},
               {-std::numeric_limits<float>::infinity(), 0}};
  for (const Case& c : cases) {
    std::vector<uint8_t> colours;
    int count = -1;
    ASSERT_TRUE(VoPatchGrid::DecodePatchData(Record(c.in, 1.0f, 2.0f), colours, count));
    ASSERT_EQ(count, 1);
    EXPECT_EQ(colours[0], c.out) << c.in;
    EXPECT_EQ(colours[1], 1);
    EXPECT_EQ(colours[2], 2);
  }
}

TEST(VoPatchGrid, DecodeLengthsAndBadHex) {
  const std::string one = Record(10, 20, 30);
  ASSERT_EQ(one.size(), 48u);
  std::string lower = one;
  for (char& c : lower) {
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  // A record is 48 digits. A shorter rest adds no patch, yet its digits must still be valid and
  // even in number: 46 good digits succeed with no patch, while "zz" after a full record fails the
  // whole text. A blank or a NUL is not a digit either; the last text is the four characters 0, 0,
  // NUL, 0.
  struct Case {
    std::string hex;
    bool ok;
    int count;
  } cases[] = {
      {"", false, 0},
      {one, true, 1},
      {lower, true, 1},
      {one + one.substr(0, 46), true, 1}, // 94 digits: the partial second record is ignored
      {one.substr(0, 46), true, 0},
      {one.substr(0, 47), false, 0},      // odd length
      {one + "0", false, 0},
      {"G" + one.substr(1), false, 0},    // bad digit inside a record
      {one + "zz", false, 0},             // bad digit in the trailing bytes
      {one + one.substr(0, 22) + " 0", false, 0},
      {std::string("00\0000", 4), false, 0},
  };
  for (const Case& c : cases) {
    // Starts with old contents and a count of -1, so a decoder that returns early without
    // resetting both outputs is caught, on failure as well.
    std::vector<uint8_t> colours{1, 2, 3};
    int count = -1;
    EXPECT_EQ(VoPatchGrid::DecodePatchData(c.hex, colours, count), c.ok) << c.hex;
    EXPECT_EQ(count, c.count) << c.hex;
    EXPECT_EQ(colours.size(), size_t(c.count) * 3) << c.hex;
  }
}

TEST(VoPatchGrid, SetPatchDataReportsChangesAndKeepsSameData) {
  VoPatchGrid grid;
  // The result tells separately whether the colours and whether the layout changed, so each can be
  // tested alone.
  auto change = grid.SetPatchData(Patches(12), 5);
  EXPECT_TRUE(change.data);
  EXPECT_TRUE(change.layout);
  EXPECT_EQ(grid.GetPatchCount(), 12);
  EXPECT_EQ(grid.GetPatchColour(3), (Rgb{3, 6, 7}));
  // An index outside the patches gives white instead of an error.
  EXPECT_EQ(grid.GetPatchColour(12), (Rgb{255, 255, 255}));
  EXPECT_EQ(grid.GetPatchColour(-1), (Rgb{255, 255, 255}));

  change = grid.SetPatchData(Patches(12), 5);
  EXPECT_FALSE(change.data);
  EXPECT_FALSE(change.layout);

  change = grid.SetPatchData(Patches(12), -4);
  EXPECT_FALSE(change.data);
  EXPECT_TRUE(change.layout);

  std::string other = Patches(12);
  // Replaces the first 48 digits, which is just the record of patch 0.
  other.replace(0, 48, Record(99, 0, 0));
  change = grid.SetPatchData(other, -4);
  EXPECT_TRUE(change.data);
  EXPECT_FALSE(change.layout);
  EXPECT_EQ(grid.GetPatchColour(0), (Rgb{99, 0, 0}));

  // Bad hex counts as no patches.
  change = grid.SetPatchData("12345", -4);
  EXPECT_TRUE(change.data);
  EXPECT_EQ(grid.GetPatchCount(), 0);
  EXPECT_EQ(grid.GetRowCount(), 0);
}

TEST(VoPatchGrid, RefusedLayoutLeavesEverythingAsItWas) {
  VoPatchGrid grid;
  grid.SetPatchData(Patches(12), 5);
  // The smallest int has no positive counterpart, so the range must be checked without negating it
  // first.
  for (int bad : {0, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                  VoPatchGrid::MaxLayout + 1, -VoPatchGrid::MaxLayout - 1}) {
    // A plain try block is used here because EXPECT_THROW would not let the error code be read.
    try {
      grid.SetPatchData(Patches(3), bad);
      ADD_FAILURE() << "no throw for " << bad;
    } catch (const VoError& e) {
      EXPECT_EQ(e.code, ErrLayout);
    }
    EXPECT_THROW(grid.SetLayout(bad), VoError);
    // The refused call also brought three new patches, so the layout has to be checked before any
    // of the data is stored.
    EXPECT_EQ(grid.GetPatchCount(), 12);
    EXPECT_EQ(grid.GetLayout(), 5);
    EXPECT_EQ(grid.GetRowCount(), 5);
    EXPECT_EQ(grid.GetColumnCount(), 3);
  }
  // SetLayout returns the size of the other direction: all twelve patches fit in one row here.
  EXPECT_EQ(grid.SetLayout(-VoPatchGrid::MaxLayout), 1);
  EXPECT_EQ(grid.GetColumnCount(), VoPatchGrid::MaxLayout);
}

// A positive layout fixes the rows and fills column by column; a negative one fixes the columns
// and fills row by row. The other direction is rounded up: 12 patches in 5 rows need 3 columns.
TEST(VoPatchGrid, LayoutByRowsAndByColumns) {
  VoPatchGrid grid;
  grid.SetPatchData(Patches(12), 3);
  EXPECT_EQ(grid.SetLayout(5), 3);
  EXPECT_EQ(grid.GetRowCount(), 5);
  EXPECT_EQ(grid.GetColumnCount(), 3);
  EXPECT_TRUE(grid.GetStyle() & VoPatchGrid::ColumnMajor);
  // Patch 7 sits in column 1, row 2.
  const auto win = Win(300, 500);
  auto cell = grid.GetPatchSize(win.outer, win);
  EXPECT_EQ(cell.width, 100);
  EXPECT_EQ(cell.height, 100);
  // Filled by columns of 5, patch 7 is in column 7 / 5 = 1 and row 7 % 5 = 2, so it starts at 100,
  // 200.
  auto p = grid.GetPatchPosition(7, cell, win.outer, win);
  EXPECT_EQ(p.x, 100);
  EXPECT_EQ(p.y, 200);

  EXPECT_EQ(grid.SetLayout(-5), 3);
  EXPECT_EQ(grid.GetColumnCount(), 5);
  EXPECT_EQ(grid.GetRowCount(), 3);
  EXPECT_FALSE(grid.GetStyle() & VoPatchGrid::ColumnMajor);
  cell = grid.GetPatchSize(win.outer, win);
  EXPECT_EQ(cell.width, 60);
  p = grid.GetPatchPosition(7, cell, win.outer, win);
  EXPECT_EQ(p.x, 120); // column 2
  EXPECT_EQ(p.y, 60);  // row 1
}

TEST(VoPatchGrid, CellSizePerAspectMode) {
  VoPatchGrid grid;
  grid.SetPatchData(Patches(6), -3); // 3 columns, 2 rows
  const auto win = Win(300, 120);    // grid cells 100 x 60
  // Modes 0 and 7 give a square with the shorter side of the 100 x 60 grid cell, mode 1 one with
  // the longer side. Mode 3 keeps 4:3, here 60 * 4 / 3 = 80 wide, mode 4 goes by the width alone,
  // and mode 5 takes the grid cell as it is.
  struct Case {
    int mode;
    int w, h;
  } cases[] = {{0, 60, 60}, {1, 100, 100}, {3, 80, 60}, {4, 93, 93}, {5, 100, 60}, {7, 60, 60}};
  // (mode 4 leaves a 20-pixel strip on the left: (300 - 20) / 3 = 93)
  for (const Case& c : cases) {
    grid.SetAspectMode(c.mode);
    const Size cell = grid.GetPatchSize(win.outer, win);
    EXPECT_EQ(cell.width, c.w) << c.mode;
    EXPECT_EQ(cell.height, c.h) << c.mode;
  }
  // 4:3 with a wide grid cell: the height decides.
  grid.SetAspectMode(3);
  const auto tall = Win(300, 400);
  // The grid cell is 100 x 200 here, so the width is kept and the height follows as 100 * 3 / 4 =
  // 75.
  EXPECT_EQ(grid.GetPatchSize(tall.outer, tall).width, 100);
  EXPECT_EQ(grid.GetPatchSize(tall.outer, tall).height, 75);

  // Aspect mode 2: a square area centred in the window.
  grid.SetAspectMode(2);
  const auto area = grid.GetDrawArea(win.outer, win);
  // The side is the window's height, 120, and the rest of the width is split evenly: (300 - 120) /
  // 2 = 90.
  EXPECT_EQ(area.x, 90);
  EXPECT_EQ(area.y, 0);
  EXPECT_EQ(area.width, 120);
  EXPECT_EQ(area.height, 120);

  // Before any layout, and with a window smaller than the margins, the cell is empty.
  VoPatchGrid fresh(VoPatchGrid::RowLetters | VoPatchGrid::ColumnNumbers);
  EXPECT_EQ(fresh.GetPatchSize(win.outer, win).width, 0);
  EXPECT_EQ(fresh.HitTest(Point{50, 50}, win.outer, win, 10), -1);
  grid.SetStyle(VoPatchGrid::RowLetters);
  grid.SetAspectMode(0);
  // The row label strip is 25 pixels wide, more than the whole window; the width left over must
  // become 0, not negative.
  const auto tiny = Win(10, 10);
  EXPECT_EQ(grid.GetPatchSize(tiny.outer, tiny).width, 0);
}

TEST(VoPatchGrid, DisplayModes) {
  VoPatchGrid grid(VoPatchGrid::RowNumbers);
  grid.SetPatchData(Patches(12), -4);
  // SetDisplayMode sets the aspect mode itself and returns style flags, which the tests then hand
  // to SetStyle.
  int flags = grid.SetDisplayMode(1);
  EXPECT_EQ(grid.GetAspectMode(), 4);
  EXPECT_TRUE(flags & VoPatchGrid::ScrollRows);
  EXPECT_FALSE(flags & VoPatchGrid::Centred);
  grid.SetStyle(flags);
  const auto win = Win(445, 300);
  // Display mode 1 starts 20 pixels further right than mode 2 without centring.
  EXPECT_EQ(grid.GetPatchRect(0, win.outer, win).x, 45);
  flags = grid.SetDisplayMode(2);
  grid.SetStyle(flags);
  EXPECT_EQ(grid.GetPatchRect(0, win.outer, win).x, 25);
  flags = grid.SetDisplayMode(0);
  EXPECT_TRUE(flags & VoPatchGrid::Centred);
  grid.SetStyle(flags);

  try {
    grid.SetDisplayMode(3);
    ADD_FAILURE();
  } catch (const VoError& e) {
    EXPECT_EQ(e.code, ErrBadArgument);
    EXPECT_STREQ(e.GetMessage(), "Undefined display mode!");
  }
  // The refused mode leaves both the display mode and the style as they were.
  EXPECT_EQ(grid.GetDisplayMode(), 0);
  EXPECT_EQ(grid.GetStyle(), flags);
}

TEST(VoPatchGrid, CentringOffset) {
  VoPatchGrid grid(VoPatchGrid::Centred);
  grid.SetPatchData(Patches(4), -2); // 2 x 2
  const auto win = Win(300, 100);    // cells 50 x 50, grid 100 x 100
  // The two columns take 100 of 300 pixels, so the grid starts at (300 - 100) / 2 = 100; patch 3
  // is one cell further right and one down.
  const auto r = grid.GetPatchRect(3, win.outer, win);
  EXPECT_EQ(r.x, 100 + 50);
  EXPECT_EQ(r.y, 50);
  // The hit test must use the same offset as the drawing, or clicks would land on the wrong patch.
  EXPECT_EQ(grid.HitTest(Point{100, 0}, win.outer, win, 4), 0);
  EXPECT_EQ(grid.HitTest(Point{99, 0}, win.outer, win, 4), -1);
}

TEST(VoPatchGrid, HitTestAtCellEdges) {
  VoPatchGrid grid(VoPatchGrid::RowLetters | VoPatchGrid::ColumnNumbers);
  grid.SetPatchData(Patches(10), -4); // 4 columns, 3 rows; last row holds 2
  const auto win = Win(25 + 4 * 20, 20 + 3 * 20);
  // A cell owns its left and top edge but not its right and bottom one. Point 64, 79 is in column
  // (64 - 25) / 20 = 1 and row (79 - 20) / 20 = 2, so its index is 2 * 4 + 1 = 9. The strips need
  // their own check, as (24 - 25) / 20 is also 0 in integer division. So does the right edge:
  // column 4 of row 0 would otherwise count as patch 4, which starts the next row.
  struct Case {
    int x, y, index;
  } cases[] = {
      {24, 20, -1},  // label strip
      {25, 19, -1},  // column label strip
      {25, 20, 0},   {44, 39, 0},  {45, 20, 1}, {25, 40, 4}, {104, 20, 3},
      {105, 20, -1}, // right of the last column
      {64, 79, 9},   {65, 60, -1}, // past the last patch
      {25, 80, -1},  // below the last row
  };
  for (const Case& c : cases) {
    EXPECT_EQ(grid.HitTest(Point{c.x, c.y}, win.outer, win, 10), c.index) << c.x << "," << c.y;
  }
  EXPECT_EQ(grid.HitTest(Point{64, 79}, win.outer, win, 9), -1); // limited to the shown patches
  EXPECT_EQ(grid.HitTest(Point{30, 30}, win.outer, win, 0), -1);

  grid.SetLayout(3); // column-major: patch at column 1, row 2 is 5
  const auto win2 = Win(25 + 4 * 20, 20 + 3 * 20);
  // Column 1 and row 2 with three rows to a column give 1 * 3 + 2 = 5.
  EXPECT_EQ(grid.HitTest(Point{45, 60}, win2.outer, win2, 10), 5);
}

TEST(VoPatchGrid, ScrollingByRows) {
  VoPatchGrid grid;
  grid.SetPatchData(Patches(100), -10); // 10 x 10
  grid.SetStyle(grid.SetDisplayMode(1));
  const auto win = Win(220, 100); // cells 20 x 20 (margin 20)
  const Size virt{220, 220};
  auto s = grid.UpdateScrolling(virt, win);
  EXPECT_TRUE(s.vertical);
  EXPECT_EQ(s.pixelsPerUnitY, 20);
  EXPECT_EQ(s.unitsY, 10) << "the rows' 200 pixels: the last view of five rows ends with the last";

  Point unit;
  EXPECT_FALSE(grid.GetScrollTarget(0, virt, win, Point{0, 0}, Size{0, 20}, unit));
  // Row 4 covers pixels 80 to 100 and just fits in the 100-pixel view, so no scrolling is needed.
  EXPECT_FALSE(grid.GetScrollTarget(40, virt, win, Point{0, 0}, Size{0, 20}, unit)); // last whole row
  EXPECT_TRUE(grid.GetScrollTarget(60, virt, win, Point{0, 0}, Size{0, 20}, unit));
  EXPECT_EQ(unit.x, 0);
  EXPECT_EQ(unit.y, 5); // the row before patch 60 comes first
  // With the view at 60 it shows pixels 60 to 160, and row 6 at 120 to 140 lies inside.
  EXPECT_FALSE(grid.GetScrollTarget(60, virt, win, Point{0, 60}, Size{0, 20}, unit));
  EXPECT_FALSE(grid.GetScrollTarget(-1, virt, win, Point{0, 0}, Size{0, 20}, unit));

  // Few rows of large cells: the last view the toolkit allows (units less the page's whole
  // units) shows the last row whole, not a page of nothing below it.
  {
    VoPatchGrid few;
    few.SetPatchData(Patches(12), -4);  // 4 x 3
    few.SetStyle(few.SetDisplayMode(1));
    for (const int height : {150, 100, 250, 400}) {
      const auto window = Win(400, height);
      const auto scrolling = few.UpdateScrolling(Size{400, height}, window);
      const int cell = scrolling.pixelsPerUnitY;
      // The cell height is a divisor below, so the test stops here if it is 0.
      ASSERT_GT(cell, 0);
      const int content = 3 * cell;  // no column labels
      // Cells are (400 - 20) / 4 = 95 high, so the content is 285. At height 150 a page holds one
      // whole unit, the last start is (3 - 1) * 95 = 190, and the view ends at 340: past 285, but
      // by less than one row.
      const int lastStart = std::max(scrolling.unitsY - height / cell, 0) * cell;
      if (content <= height) {
        EXPECT_EQ(lastStart, 0) << height << ": all in view";
        continue;
      }
      EXPECT_GE(lastStart + height, content) << height << ": the last row is reached";
      EXPECT_LT(lastStart + height, content + cell) << height << ": less than a row past it";
    }
  }

  // Without row scrolling nothing scrolls.
  grid.SetStyle(grid.SetDisplayMode(2));
  EXPECT_FALSE(grid.GetScrollTarget(90, virt, win, Point{0, 0}, Size{0, 20}, unit));
  s = grid.UpdateScrolling(virt, win);
  EXPECT_FALSE(s.vertical);
  EXPECT_EQ(s.unitsY, 0);
}

TEST(VoPatchGrid, ScrollingSingleRowTooHighTurnsSquare) {
  VoPatchGrid grid;
  grid.SetPatchData(Patches(3), 1);
  grid.SetAspectMode(1); // cell as big as its larger side: 200 high in a 100-high window
  const auto win = Win(600, 100);
  // UpdateScrolling can change the grid's own aspect mode, so a cell size fetched before this call
  // may no longer hold after it.
  grid.UpdateScrolling(Size{600, 100}, win);
  EXPECT_EQ(grid.GetAspectMode(), 2);
}

TEST(VoPatchGrid, ScrollTargetsAndHugeLayoutsStayInRange) {
  VoPatchGrid grid;
  grid.SetPatchData(Patches(5), VoPatchGrid::MaxLayout);
  grid.SetStyle(grid.SetDisplayMode(1));
  const auto win = Win(30000, 30000);
  const auto s = grid.UpdateScrolling(Size{30000, 30000}, win);
  // The product is taken in 64 bits, since a 32-bit one could overflow and seem small enough.
  EXPECT_LE(int64_t{s.pixelsPerUnitY} * s.unitsY, int64_t{INT32_MAX});
  Point unit;
  EXPECT_TRUE(grid.GetScrollTarget(4, Size{30000, 30000}, win, Point{0, 0}, Size{1, 1}, unit));
  EXPECT_GE(unit.y, 0);
}

// Letters count without a zero: A to Z are 0 to 25, AA follows at 26, and the two-letter labels
// end with ZZ at 26 + 676 - 1 = 701. Row numbers are padded to two digits, column numbers are not.
TEST(VoPatchGrid, LabelTexts) {
  struct Case {
    int index;
    const char* number;
    const char* letters;
  } rows[] = {{0, "01", "A"}, {8, "09", "I"}, {9, "10", "J"}, {25, "26", "Z"}, {26, "27", "AA"},
              {51, "52", "AZ"}, {52, "53", "BA"}, {701, "702", "ZZ"}, {702, "703", "AAA"}};
  VoPatchGrid numbers(VoPatchGrid::RowNumbers | VoPatchGrid::RowLetters); // numbers win
  VoPatchGrid letters(VoPatchGrid::RowLetters);
  for (const Case& c : rows) {
    EXPECT_EQ(numbers.RowLabel(c.index), c.number);
    EXPECT_EQ(letters.RowLabel(c.index), c.letters);
  }
  VoPatchGrid colNumbers(VoPatchGrid::ColumnNumbers);
  VoPatchGrid colLetters(VoPatchGrid::ColumnLetters | VoPatchGrid::ColumnNumbers); // letters win
  EXPECT_EQ(colNumbers.ColumnLabel(0), "1");
  EXPECT_EQ(colNumbers.ColumnLabel(10), "11");
  EXPECT_EQ(colLetters.ColumnLabel(10), "K");
  EXPECT_EQ(colLetters.ColumnLabel(20), "U");
}

TEST(VoPatchGrid, LabelPlacement) {
  // Joins text and position of the labels into one string, so a single comparison covers their
  // number, order and places.
  auto texts = [](const std::vector<VoPatchGrid::Label>& labels) {
    std::string all;
    for (const auto& l : labels) {
      all += l.text + "@" + std::to_string(l.position.x) + "," + std::to_string(l.position.y) + " ";
    }
    return all;
  };
  // 25 columns of 20-pixel cells: column labels at 0, 10 and 20 only; rows every row.
  VoPatchGrid grid(VoPatchGrid::RowNumbers | VoPatchGrid::ColumnNumbers);
  grid.SetPatchData(Patches(50), -25);
  auto win = Win(25 + 25 * 20, 20 + 2 * 20);
  // A label 16 pixels high is centred in its 20-pixel row: 20 + (20 - 16) / 2 = 22. Column 10
  // starts at 25 + 10 * 20 = 225.
  EXPECT_EQ(texts(grid.GetLabels(win.outer, win)), "01@0,22 02@0,42 1@25,0 11@225,0 21@425,0 ");

  // Cells 5 pixels high: rows 0, 3, 6, ...
  VoPatchGrid small(VoPatchGrid::RowLetters);
  small.SetPatchData(Patches(10), 10);
  win = Win(25 + 5, 50);
  auto labels = small.GetLabels(win.outer, win);
  ASSERT_EQ(labels.size(), 4u);
  EXPECT_EQ(labels[1].text, "D");
  // The label is taller than its cell, so it starts above it: integer division gives -11 / 2 = -5,
  // and the label sits at 10.
  EXPECT_EQ(labels[1].position.y, 15 + (5 - 16) / 2);

  // A grid of no size draws no labels, whatever its layout.
  VoPatchGrid huge(VoPatchGrid::RowLetters | VoPatchGrid::ColumnLetters);
  huge.SetPatchData(Patches(2), VoPatchGrid::MaxLayout);
  win = Win(200, 200);
  // A label for each row would mean MaxLayout strings for a window of 200 pixels.
  EXPECT_LE(huge.GetLabels(win.outer, win).size(), 1u);
}

// A text holds a colour's three numbers, then the patches to mark with it. Applying it replaces
// the earlier list of that same colour, so after the second call 3 and 5 are gone and only 7 is
// left.
TEST(VoPatchMarks, ApplyReplacesTheColoursList) {
  VoPatchMarks marks;
  marks.Apply("255 0 0 3 5");
  marks.Apply("255 0 0 7");
  EXPECT_EQ(marks.GetCount(), 1u);
  ASSERT_NE(marks.Find(7), nullptr);
  EXPECT_EQ(marks.Find(3), nullptr);

  marks.Apply("255 0 0 5");
  marks.Apply("0 0 255 5");
  ASSERT_NE(marks.Find(5), nullptr);
  // Find gives one colour for a patch, and the colour applied last wins.
  EXPECT_EQ(*marks.Find(5), (Rgb{0, 0, 255}));

  marks.Apply("300 0 0 1");
  // Colour numbers wrap here instead of being clamped as in DecodePatchData: 300 - 256 = 44, and
  // -1 below becomes 255.
  EXPECT_EQ(*marks.Find(1), (Rgb{44, 0, 0}));
  marks.Apply("-1\t0\r\n0 abc 12x 99999999999 -5");
  EXPECT_EQ(*marks.Find(0), (Rgb{255, 0, 0}));  // "abc" reads 0
  EXPECT_EQ(*marks.Find(12), (Rgb{255, 0, 0})); // leading digits count
  // An index too large for an int is held at the largest int.
  EXPECT_NE(marks.Find(INT32_MAX), nullptr);
  EXPECT_NE(marks.Find(-5), nullptr);

  const size_t before = marks.GetCount();
  // A text with fewer than three numbers, blanks included, changes nothing; only the wholly empty
  // text clears the marks.
  marks.Apply("1 2");
  marks.Apply("   ");
  EXPECT_EQ(marks.GetCount(), before);
  marks.Apply("");
  EXPECT_EQ(marks.GetCount(), 0u);
}

TEST(VoPatchMarks, GrowthIsBounded) {
  VoPatchMarks marks;
  std::string text = "1 2 3";
  for (int i = 0; i < 200000; ++i) {
    text += " " + std::to_string(i);
  }
  // The rounds offer 8 * 200000 = 1.6 million indices in all, and the limit has to hold across
  // calls, not just within one.
  for (int round = 0; round < 8; ++round) {
    text[0] = static_cast<char>('1' + round); // a new colour each round keeps the old marks
    marks.Apply(text);
  }
  EXPECT_LE(marks.GetCount(), VoPatchMarks::MaxMarks);
}

// The current patch gets black on a light colour and white on a dark one. A mark keeps its own
// colour unless it is close to the patch: red then goes halfway to white, (0 + 255) / 2 = 127, and
// white halfway to black, 255 / 2 = 127. With neither, the frame has the patch's colour and does
// not show.
TEST(VoPatchMarks, FrameColours) {
  const Rgb light{200, 200, 200};
  const Rgb dark{100, 100, 100};
  EXPECT_EQ(VoPatchMarks::FrameColour(light, true, nullptr), (Rgb{0, 0, 0}));
  EXPECT_EQ(VoPatchMarks::FrameColour(dark, true, nullptr), (Rgb{255, 255, 255}));
  const Rgb red{255, 0, 0};
  EXPECT_EQ(VoPatchMarks::FrameColour(Rgb{250, 0, 0}, false, &red), (Rgb{255, 127, 127}));
  EXPECT_EQ(VoPatchMarks::FrameColour(dark, false, &red), red);
  const Rgb white{255, 255, 255};
  EXPECT_EQ(VoPatchMarks::FrameColour(Rgb{250, 250, 250}, false, &white), (Rgb{127, 127, 127}));
  EXPECT_EQ(VoPatchMarks::FrameColour(dark, false, nullptr), dark);
  // The current patch wins over a mark.
  EXPECT_EQ(VoPatchMarks::FrameColour(dark, true, &red), (Rgb{255, 255, 255}));
}
