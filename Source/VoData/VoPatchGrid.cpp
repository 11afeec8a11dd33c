/*
 * Turns hex patch records into display colours and a layout number into rows and columns, then
 * derives the grid's geometry from them. GetMargins feeds GetDrawArea, and GetPatchSize and
 * GetPatchPosition build on that; hit tests, visibility, scroll targets and labels combine these
 * two. They share count, rows, columns, style and aspectMode, so a change to one of these moves
 * what the geometry calls return. The second grid dimension is worked out from count, so SetLayout
 * has to run after count changes.
 */
#include "VoPatchGrid.h"

#include "VoError.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// Hex digit values; 0x80 marks a character that is no hex digit.
constexpr std::array<uint8_t, 256> MakeHexTable() {
  std::array<uint8_t, 256> table{};
  for (auto& v : table) {
    v = 0x80;
  }
  for (int c = '0'; c <= '9'; ++c) {
    table[c] = static_cast<uint8_t>(c - '0');
  }
  for (int c = 'a'; c <= 'f'; ++c) {
    table[c] = static_cast<uint8_t>(c - 'a' + 10);
    // The same pass fills the upper-case letter, so both cases decode alike.
    table[c - 'a' + 'A'] = static_cast<uint8_t>(c - 'a' + 10);
  }
  return table;
}
constexpr std::array<uint8_t, 256> HexTable = MakeHexTable();

// Both characters must already be known hex digits: the 0x80 marker, shifted left by four, would
// spill into bits above the byte.
inline uint32_t ReadByte(const unsigned char* p) {
  return static_cast<uint32_t>(HexTable[p[0]] << 4 | HexTable[p[1]]);
}

// Geometry runs in 64 bits; results that leave the int range are pinned to it.
inline int ClampInt(int64_t v) {
  return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX));
}

} // namespace

uint8_t VoPatchGrid::FloatToByte(float value) {
  if (!(value > 0.0f)) { // also NaN
    return 0;
  }
  if (value > 255.0f) {
    return 255;
  }
  // The value lies within 0 to 255 here, so the cast is well defined; 254.9 becomes 254.
  return static_cast<uint8_t>(value);
}

bool VoPatchGrid::DecodePatchData(std::string_view hex, std::vector<uint8_t>& out, int& count) {
  out.clear();
  count = 0;
  if (hex.empty() || hex.size() % 2 != 0) {
    return false;
  }
  const auto* text = reinterpret_cast<const unsigned char*>(hex.data());
  uint8_t bad = 0;
  for (size_t i = 0; i < hex.size(); ++i) {
    // Valid digits are at most 15, so bit 7 ends up set only if some character was no digit. One
    // test after the loop then covers the whole text.
    bad |= HexTable[text[i]];
  }
  if (bad & 0x80) {
    return false;
  }
  // A record takes 48 hex characters: 100 characters are 50 bytes, which give 2 records and leave
  // 2 bytes over. A valid text shorter than one record succeeds with count 0.
  const size_t records = hex.size() / 2 / RecordBytes;
  // Keeps three times the record count, the number of colour bytes, within an int.
  if (records > static_cast<size_t>(INT_MAX / 3)) {
    return false;
  }
  out.resize(records * 3);
  uint8_t* dst = out.data();
  for (size_t r = 0; r < records; ++r) {
    const unsigned char* rec = text + r * RecordBytes * 2;
    for (int k = 0; k < 3; ++k) {
      // Each float takes 8 hex characters; only the first three of the six are read, the rest of
      // the record is stepped over.
      const unsigned char* p = rec + k * 8;
      // The first byte is the lowest: "0000803F" builds 0x3F800000, which is the float 1.0 and is
      // stored as 1.
      const uint32_t bits = ReadByte(p) | ReadByte(p + 2) << 8 | ReadByte(p + 4) << 16 |
                            ReadByte(p + 6) << 24;
      float value;
      // Copying the bytes reinterprets them as a float without breaking the aliasing rules a
      // pointer cast would.
      std::memcpy(&value, &bits, sizeof value);
      *dst++ = FloatToByte(value);
    }
  }
  count = static_cast<int>(records);
  return true;
}

VoPatchGrid::Rgb VoPatchGrid::ColourOf(const std::vector<uint8_t>& colours, int count, int index) {
  // The size test also protects callers who pass their own vector with a count larger than it
  // holds.
  if (index < 0 || index >= count || colours.size() < static_cast<size_t>(count) * 3) {
    return Rgb{};
  }
  const uint8_t* p = colours.data() + static_cast<size_t>(index) * 3;
  return Rgb{p[0], p[1], p[2]};
}

VoPatchGrid::Change VoPatchGrid::SetPatchData(std::string_view hex, int n) {
  // Refuse a bad layout before touching the data, so rows and columns never go stale.
  if (!IsLayoutValid(n)) {
    VO_THROW(ErrLayout);
  }
  std::vector<uint8_t> fresh;
  int freshCount = 0;
  // The result is not needed: a text that fails to decode leaves no colours and count 0, so it
  // empties the grid as an empty text does.
  DecodePatchData(hex, fresh, freshCount);

  Change change;
  // Compared before count and layout are overwritten. A new count alone is a layout change too,
  // since the other dimension depends on it.
  change.layout = freshCount != count || n != layout;
  if (freshCount != count || (freshCount > 0 && fresh != colours)) {
    colours = std::move(fresh);
    count = freshCount;
    change.data = true;
  }
  // Runs even when the data is the same, and only after count is updated, because it divides count
  // into rows or columns.
  SetLayout(n);
  return change;
}

void VoPatchGrid::ClearPatchData() {
  colours.clear();
  // Clearing alone would keep the vector's capacity; this asks for the memory back.
  colours.shrink_to_fit();
  count = 0;
}

int VoPatchGrid::SetLayout(int n) {
  if (!IsLayoutValid(n)) {
    VO_THROW(ErrLayout);
  }
  layout = n;
  const int64_t size = n > 0 ? n : -static_cast<int64_t>(n);
  // Rounds up so a partly filled last line still gets its place: 10 patches in 3 rows need 4
  // columns. Count 0 gives 0, which GetPatchSize handles on its own.
  const int64_t other = (static_cast<int64_t>(count) + size - 1) / size;
  if (n > 0) {
    rows = static_cast<int>(size);
    columns = static_cast<int>(other);
    style |= ColumnMajor;
    return columns;
  }
  columns = static_cast<int>(size);
  rows = static_cast<int>(other);
  style &= ~ColumnMajor;
  return rows;
}

// Stores the display and aspect modes but not the flags: style changes only when the caller passes
// the result to SetStyle.
int VoPatchGrid::SetDisplayMode(int mode) {
  int flags = style;
  switch (mode) {
  case 0:
    aspectMode = 0;
    flags = (flags & ~ScrollRows) | Centred;
    break;
  case 1:
    aspectMode = 4;
    flags = (flags | ScrollRows) & ~Centred;
    break;
  // Centred is left as the current style has it.
  case 2:
    aspectMode = 0;
    flags &= ~ScrollRows;
    break;
  default:
    VO_THROW_MSG(ErrBadArgument, "Undefined display mode!");
  }
  displayMode = mode;
  return flags;
}

// On entry size is the whole area, on return what remains beside the margins. It can go negative
// when the area is smaller than they are.
void VoPatchGrid::GetMargins(int& left, int& top, Size& size, const Window& win) const {
  left = (style & (RowLetters | RowNumbers)) ? 25 : 0;
  top = (style & (ColumnNumbers | ColumnLetters)) ? 20 : 0;
  if (aspectMode == 2) {
    // A square area, centred in what is left.
    const int e = std::min(size.width, win.outer.width);
    const int f = std::min(size.height, win.outer.height);
    const int m = std::min(e, f);
    // With no labels and both size and window 400 by 300, m is 300: the area becomes 300 by 300
    // and left moves to 50. Where size exceeds the window, the excess is kept.
    size.width = ClampInt(int64_t{size.width} + m - left - e);
    size.height = ClampInt(int64_t{size.height} + m - top - f);
    left += ClampInt((int64_t{e} - m) / 2);
    top += ClampInt((int64_t{f} - m) / 2);
    return;
  }
  if (aspectMode == 4) {
    left += 20;
  }
  size.width = ClampInt(int64_t{size.width} - left);
  size.height = ClampInt(int64_t{size.height} - top);
}

VoPatchGrid::Rect VoPatchGrid::GetDrawArea(Size size, const Window& win) const {
  int left = 0;
  int top = 0;
  GetMargins(left, top, size, win);
  return Rect{left, top, size.width, size.height};
}

VoPatchGrid::Size VoPatchGrid::GetPatchSize(Size size, const Window& win) const {
  // An empty grid has a zero dimension; answering here keeps the divisions below from dividing by
  // zero.
  if (rows == 0 || columns == 0) {
    return Size{1, 1};
  }
  if (rows < 0 || columns < 0) { // no layout yet
    return Size{0, 0};
  }
  const Rect area = GetDrawArea(size, win);
  // Whole pixels only; the remainder of the division stays unused at the far edge.
  int64_t w = area.width / columns;
  int64_t h = area.height / rows;
  switch (aspectMode) {
  case 1:
    // The larger side wins, so the grid can run past the area in one direction.
    w = h = std::max(w, h);
    break;
  case 3: // a 4:3 cell inside the grid cell
    // Cross-multiplied to stay in integers: a 100 by 60 cell shrinks to 80 by 60, a 100 by 90 one
    // to 100 by 75.
    if (4 * h < 3 * w) {
      w = 4 * h / 3;
    } else {
      h = 3 * w / 4;
    }
    break;
  case 4:
    // The width alone decides, so the rows may extend below the area; display mode 1 pairs this
    // with ScrollRows.
    h = w;
    break;
  case 5:
    break;
  default:
    // Modes 0 and 2 come here: the largest square that fits both ways.
    w = h = std::min(w, h);
    break;
  }
  // A negative drawing area ends as size 0, which HitTest and GetLabels check before dividing or
  // stepping.
  return Size{ClampInt(std::max<int64_t>(w, 0)), ClampInt(std::max<int64_t>(h, 0))};
}

VoPatchGrid::Point VoPatchGrid::GetPatchPosition(int index, Size cell, Size size, const Window& win) const {
  const Rect area = GetDrawArea(size, win);
  int64_t x = area.x;
  int64_t y = area.y;
  if (rows > 0 && columns > 0) {
    // With 3 rows, index 7 falls in column 2, row 1, counted from 0.
    if (style & ColumnMajor) {
      x += int64_t{cell.width} * (index / rows);
      y += int64_t{cell.height} * (index % rows);
    } else {
      x += int64_t{cell.width} * (index % columns);
      y += int64_t{cell.height} * (index / columns);
    }
  }
  Point p{ClampInt(x), ClampInt(y)};
  if (style & Centred) {
    p = AddCentringOffset(p, win);
  }
  return p;
}

VoPatchGrid::Point VoPatchGrid::AddCentringOffset(Point p, const Window& win) const {
  // Measured for the outer window whatever size the caller works with: 10 columns of 30 in a
  // window 400 wide give a shift of 50.
  const Size cell = GetPatchSize(win.outer, win);
  const int64_t dx = std::abs(int64_t{columns} * cell.width - win.outer.width) / 2;
  const int64_t dy = std::abs(int64_t{rows} * cell.height - win.outer.height) / 2;
  return Point{ClampInt(p.x + dx), ClampInt(p.y + dy)};
}

VoPatchGrid::Rect VoPatchGrid::GetPatchRect(int index, Size virt, const Window& win) const {
  const Size cell = GetPatchSize(virt, win);
  const Point p = GetPatchPosition(index, cell, virt, win);
  return Rect{p.x, p.y, cell.width, cell.height};
}

// Inverts GetPatchPosition: takes the position of patch 0 as origin and counts whole cells from
// there.
int VoPatchGrid::HitTest(Point p, Size size, const Window& win, int shown) const {
  if (shown <= 0) {
    return -1;
  }
  const Size cell = GetPatchSize(size, win);
  if (cell.width <= 0 || cell.height <= 0 || rows <= 0 || columns <= 0) {
    return -1;
  }
  const Point origin = GetPatchPosition(0, cell, size, win);
  // Must come before the division, which truncates toward zero: a point 5 left of the origin would
  // otherwise land in column 0.
  if (p.x < origin.x || p.y < origin.y) {
    return -1;
  }
  const int64_t column = (int64_t{p.x} - origin.x) / cell.width;
  const int64_t row = (int64_t{p.y} - origin.y) / cell.height;
  int64_t index;
  if (style & ColumnMajor) {
    // Without this a point below the grid would hit the next column: with 3 rows, column 1 and row
    // 3 give index 6, the top of column 2.
    if (row >= rows) {
      return -1;
    }
    index = column * rows + row;
  } else {
    if (column >= columns) {
      return -1;
    }
    index = row * columns + column;
  }
  // The other direction needs no test of its own, as the index grows along it until it reaches
  // shown.
  return index < shown ? static_cast<int>(index) : -1;
}

bool VoPatchGrid::IsPatchVisible(int index, Size virt, const Window& win, Point scroll, Point* pos) const {
  const Size cell = GetPatchSize(virt, win);
  const Point p = GetPatchPosition(index, cell, win.outer, win);
  // Written whatever the answer, and before scrolling is applied; GetScrollTarget relies on it for
  // a patch that is out of view.
  if (pos) {
    *pos = p;
  }
  const Rect area = GetDrawArea(win.outer, win);
  const int64_t x = int64_t{p.x} - scroll.x;
  const int64_t y = int64_t{p.y} - scroll.y;
  return x >= area.x && y >= area.y && x + cell.width <= int64_t{area.x} + area.width &&
         y + cell.height <= int64_t{area.y} + area.height;
}

bool VoPatchGrid::GetScrollTarget(int index, Size virt, const Window& win, Point scroll,
                                  Size pixelsPerUnit, Point& unit) const {
  if (!(style & ScrollRows) || index < 0) {
    return false;
  }
  const Size cell = GetPatchSize(win.outer, win);
  Point p;
  if (IsPatchVisible(index, virt, win, scroll, &p)) {
    return false;
  }
  // At least 1, since UpdateScrolling reports 0 pixels per unit when vertical scrolling is off.
  const double ux = std::max(pixelsPerUnit.width, 1);
  const double uy = std::max(pixelsPerUnit.height, 1);
  // Clamp before converting: a double outside the int range must not reach the cast.
  auto toUnit = [](double v) {
    v = std::trunc(v + 0.5);
    return static_cast<int>(std::clamp(v, 0.0, static_cast<double>(INT_MAX)));
  };
  unit.x = toUnit((double(p.x) - cell.width) / ux);
  // For a patch at 300 with cells and units of 50 this gives (300 - 50) / 50 = 5, so the view
  // starts at the row above. The first row would give a negative unit, which is pinned to 0.
  unit.y = toUnit((double(p.y) - cell.height) / uy);
  return true;
}

VoPatchGrid::Scrolling VoPatchGrid::UpdateScrolling(Size virt, const Window& win) {
  Size cell = GetPatchSize(virt, win);
  int left = 0;
  int top = 0;
  Size reduced = virt;
  GetMargins(left, top, reduced, win);
  // A single row taller than the client area cannot be scrolled by rows, so it is fitted as a
  // square instead. The new aspect mode stays in force for later geometry calls.
  if (int64_t{win.client.height} < int64_t{rows} * cell.height + top && rows <= 1) {
    aspectMode = 2;
    cell = GetPatchSize(reduced, win);
  }
  Scrolling s;
  s.vertical = (style & ScrollRows) != 0;
  s.virtualSize = Size{std::max(reduced.width, 0), std::max(reduced.height, 0)};
  s.pixelsPerUnitY = s.vertical ? cell.height : 0;
  if (s.vertical && rows > 1) {
    // The toolkit lets a view start at most the units less a page of whole units: the units end
    // where a view first shows the last row whole, not a row and a page's rest below it.
    const int64_t unit = std::max(cell.height, 1);
    const int64_t content = int64_t{top} + int64_t{rows} * cell.height;
    const int64_t client = std::max(win.client.height, 0);
    // Rounds up to whole units: with content 1020, client 300 and unit 50 the last start is 15.
    // Adding the page of 6 units gives 21 below.
    const int64_t last = content > client ? (content - client + unit - 1) / unit : 0;
    // The toolkit multiplies units by pixels per unit in an int.
    const int64_t limit = (INT_MAX / 2) / unit;
    s.unitsY = static_cast<int>(std::min<int64_t>(last + client / unit, limit));
  }
  return s;
}

std::string VoPatchGrid::Letters(int index) {
  // Bijective base 26: A..Z, AA..ZZ, AAA.. (so row 702 reads "AAA", not a punctuation mark).
  std::string text;
  int64_t n = int64_t{std::max(index, 0)} + 1;
  while (n > 0) {
    // Stepping down first leaves no zero digit: index 26 starts as 27 and yields "AA". Letters
    // come out last one first, hence the insertion at the front.
    --n;
    text.insert(text.begin(), static_cast<char>('A' + n % 26));
    n /= 26;
  }
  return text;
}

std::string VoPatchGrid::RowLabel(int row) const {
  if (style & RowNumbers) {
    // Pads to two digits: row 0 reads "01", row 8 "09", row 9 "10".
    std::string label(row < 9 ? 1 : 0, '0');
    return label += std::to_string(int64_t{row} + 1);
  }
  return Letters(row);
}

std::string VoPatchGrid::ColumnLabel(int column) const {
  if (style & ColumnLetters) {
    return Letters(column);
  }
  return std::to_string(int64_t{column} + 1);
}

std::vector<VoPatchGrid::Label> VoPatchGrid::GetLabels(Size virt, const Window& win) const {
  std::vector<Label> labels;
  const Size cell = GetPatchSize(virt, win);
  // Taking the position of patch 0 makes the labels follow margins and centring.
  const Point origin = GetPatchPosition(0, cell, virt, win);
  // Labels below or right of the virtual area would never show: stop there.
  if ((style & (RowLetters | RowNumbers)) && cell.height > 0) {
    const int64_t y0 = origin.y + (cell.height - 16) / 2;
    // Low cells skip labels so they do not crowd: height 5 gives 12 / 6 + 1 = 3, every third row;
    // from height 12 up every row has one.
    const int step = 12 / (cell.height + 1) + 1;
    for (int64_t d = 0; d < rows; d += step) {
      const int64_t y = int64_t{cell.height} * d + y0;
      if (y > virt.height) {
        break;
      }
      labels.push_back(Label{RowLabel(static_cast<int>(d)), Point{0, ClampInt(y)}});
    }
  }
  if ((style & (ColumnNumbers | ColumnLetters)) && cell.width > 0) {
    // Only every tenth column is labelled: 1, 11, 21 when numbered.
    for (int64_t c = 0; c < columns; c += 10) {
      const int64_t x = int64_t{cell.width} * c + origin.x;
      if (x > virt.width) {
        break;
      }
      labels.push_back(Label{ColumnLabel(static_cast<int>(c)), Point{ClampInt(x), 0}});
    }
  }
  return labels;
}
