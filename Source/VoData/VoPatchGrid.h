// VoPatchGrid: the colours of a patch grid and all of its arithmetic (layout by rows or columns,
// cell geometry in every aspect mode, hit-testing, scroll targets, labels), free of any toolkit so
// it can be tested without a display. The patch panes hold one and draw through it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class VoPatchGrid {
public:
  // Style flags.
  enum : int {
    RowLetters = 0x1,
    RowNumbers = 0x2,    // wins over RowLetters
    ColumnNumbers = 0x4,
    ColumnLetters = 0x8, // wins over ColumnNumbers
    ScrollRows = 0x10,
    ColumnMajor = 0x40,  // set and cleared by SetLayout
    Centred = 0x80,
    BlackFrames = 0x100,
  };

  // Bytes of one patch record: six little-endian floats (red, green, blue, x, y, z).
  static constexpr int RecordBytes = 24;
  // A layout of more rows or columns than this cannot be shown on any screen; refused like 0.
  static constexpr int MaxLayout = 100000;

  struct Size {
    int width = 0;
    int height = 0;
  };
  struct Point {
    int x = 0;
    int y = 0;
  };
  struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
  };
  struct Rgb {
    uint8_t red = 255;
    uint8_t green = 255;
    uint8_t blue = 255;
    bool operator==(const Rgb&) const = default;
  };
  // The window sizes every geometry call works against: outer (S) and client (C).
  struct Window {
    Size outer;
    Size client;
  };
  struct Label {
    std::string text;
    Point position;
  };
  // What UpdateScrolling hands to the toolkit.
  struct Scrolling {
    bool vertical = false;
    Size virtualSize;
    int pixelsPerUnitY = 0;
    int unitsY = 0;
  };
  struct Change {
    bool data = false;
    bool layout = false;
  };

  explicit VoPatchGrid(int style = 0) : style(style) {}

  // --- Decoding -------------------------------------------------------------------------------
  // Display colours (3 bytes a patch) of the records in a hex text; false, with no colours, when
  // the text is empty, of odd length or holds a character that is not a hex digit. Trailing bytes
  // short of a whole record are ignored.
  static bool DecodePatchData(std::string_view hex, std::vector<uint8_t>& colours, int& count);
  // Below 0 (and NaN) gives 0, above 255 gives 255, otherwise truncated toward zero.
  static uint8_t FloatToByte(float value);

  // --- Data -----------------------------------------------------------------------------------
  // Decodes and stores new colours and applies the layout. A refused layout throws VoError
  // ErrLayout before anything changes.
  Change SetPatchData(std::string_view hex, int layout);
  void ClearPatchData();
  int GetPatchCount() const { return count; }
  const std::vector<uint8_t>& GetColours() const { return colours; }
  // White outside the patches.
  Rgb GetPatchColour(int index) const { return ColourOf(colours, count, index); }
  static Rgb ColourOf(const std::vector<uint8_t>& colours, int count, int index);

  // --- Layout ---------------------------------------------------------------------------------
  // n > 0: n rows, column-major, returns the columns; n < 0: -n columns, row-major, returns the
  // rows. 0 and absurd values throw VoError ErrLayout and change nothing.
  int SetLayout(int n);
  int GetLayout() const { return layout; }
  int GetRowCount() const { return rows; }
  int GetColumnCount() const { return columns; }
  // Whether SetLayout would accept n.
  static bool IsLayoutValid(int n) { return n != 0 && n >= -MaxLayout && n <= MaxLayout; }

  int GetStyle() const { return style; }
  void SetStyle(int flags) { style = flags; }
  int GetAspectMode() const { return aspectMode; }
  void SetAspectMode(int mode) { aspectMode = mode; }
  int GetDisplayMode() const { return displayMode; }
  // 0, 1 or 2; any other mode throws VoError ErrBadArgument before anything changes.
  // Returns the new style flags (the mode's aspect mode is set here too).
  int SetDisplayMode(int mode);

  // --- Geometry (logical coordinates) ---------------------------------------------------------
  // Room for the labels; size is reduced to the drawing area.
  void GetMargins(int& left, int& top, Size& size, const Window& win) const;
  Rect GetDrawArea(Size size, const Window& win) const;
  // Cell size for a given (virtual, outer or client) size.
  Size GetPatchSize(Size size, const Window& win) const;
  Point GetPatchPosition(int index, Size cell, Size size, const Window& win) const;
  Point AddCentringOffset(Point p, const Window& win) const;
  // Cell of a patch for the virtual size V.
  Rect GetPatchRect(int index, Size virt, const Window& win) const;
  // Patch at a logical point, or -1; only the first 'shown' patches can be hit.
  int HitTest(Point p, Size size, const Window& win, int shown) const;

  // Visible when the cell (placed for S, moved by the scroll offset) lies inside the drawing area.
  bool IsPatchVisible(int index, Size virt, const Window& win, Point scroll, Point* pos = nullptr) const;
  // The scroll position (in units) that brings a patch into view with the row before it first;
  // false when scrolling by rows is off, the index is negative or the patch is visible.
  bool GetScrollTarget(int index, Size virt, const Window& win, Point scroll, Size pixelsPerUnit,
                       Point& unit) const;

  // Scroll bars for the virtual size V; may switch the aspect mode to 2 (a single row too high).
  Scrolling UpdateScrolling(Size virt, const Window& win);

  // Row and column labels with their positions, for the virtual size V.
  std::vector<Label> GetLabels(Size virt, const Window& win) const;
  static std::string Letters(int index);
  std::string RowLabel(int row) const;
  std::string ColumnLabel(int column) const;

private:
  std::vector<uint8_t> colours;
  int count = 0;
  int layout = 3;
  int rows = -1;
  int columns = -1;
  int aspectMode = 0;
  int style = 0;
  int displayMode = 0;
};
