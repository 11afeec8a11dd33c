/*
 * Shows a VoPatchGrid in a scrolled window: the grid holds the patch data and computes the
 * geometry, while this class converts between wx and grid types, supplies the current window and
 * virtual sizes, and draws. OnPaint shifts the context by the scroll offset and calls DrawAll,
 * which paints the background, the cells through the virtual DrawPatch and DrawPatchFrame, and
 * then the labels. Cell positions are therefore logical ones, and mouse positions must be
 * unscrolled before HitTest. UpdateScrolling matches the scroll bars and virtual size to the grid,
 * and the virtual size in turn feeds the cell size.
 */
#include "VowxColorPatchesPane.h"

#include <wx/dcbuffer.h>

#include "VowxUIHelpers.h"

namespace {

VoPatchGrid::Size ToSize(const wxSize& s) {
  return VoPatchGrid::Size{s.GetWidth(), s.GetHeight()};
}

} // namespace

wxBEGIN_EVENT_TABLE(VowxColorPatchesPane, wxScrolled<wxPanel>)
  EVT_PAINT(VowxColorPatchesPane::OnPaint)
  EVT_SIZE(VowxColorPatchesPane::OnSize)
wxEND_EVENT_TABLE()

VowxColorPatchesPane::VowxColorPatchesPane(wxWindow* parent, wxWindowID id, const wxSize& size, int style)
    : grid(style) {
  // The pane clears its own background, so the system never erases it (no flicker).
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Create(parent, id, wxDefaultPosition, size, wxHSCROLL | wxVSCROLL, "panel");
  // With physical scrolling off, a scroll repaints the window instead of moving its pixels.
  EnableScrolling(false, false);
  SetScrollbars(0, 0, 0, 0, 0, 0, true);
}

VowxColorPatchesPane::~VowxColorPatchesPane() = default;

VoPatchGrid::Window VowxColorPatchesPane::Win() const {
  return VoPatchGrid::Window{ToSize(GetSize()), ToSize(GetClientSize())};
}

VoPatchGrid::Size VowxColorPatchesPane::Virt() const {
  return ToSize(GetVirtualSize());
}

int VowxColorPatchesPane::GetShownCount() const {
  return grid.GetPatchCount();
}

void VowxColorPatchesPane::SetStyle(int flags) {
  const int old = grid.GetStyle();
  grid.SetStyle(flags);
  // An unchanged style skips the scroll bar work. No repaint is requested here; SetDisplayMode
  // adds its own.
  if (old != flags) {
    UpdateScrolling();
  }
}

void VowxColorPatchesPane::SetDisplayMode(int mode) {
  const int flags = grid.SetDisplayMode(mode); // throws before anything changes
  SetStyle(flags);
  Refresh(true);
}

int VowxColorPatchesPane::SetLayout(int n) {
  return grid.SetLayout(n);
}

void VowxColorPatchesPane::SetPatchData(std::string_view hex, int layout) {
  const VoPatchGrid::Change change = grid.SetPatchData(hex, layout);
  if (change.data || change.layout) {
    Refresh(change.layout);
  }
  // UpdateScrolling may alter the virtual size and with it the cell size, so the pane is
  // invalidated again afterwards.
  if (change.data) {
    UpdateScrolling();
    Refresh(true);
  }
}

void VowxColorPatchesPane::ClearPatchData() {
  // Empties only the grid; the scroll bars and the screen stay as they are until something updates
  // them.
  grid.ClearPatchData();
}

void VowxColorPatchesPane::GetPatchColour(int index, wxColour& colour) const {
  const VoPatchGrid::Rgb c = grid.GetPatchColour(index);
  colour.Set(c.red, c.green, c.blue, 255);
}

void VowxColorPatchesPane::GetPatchSize(int& width, int& height, const wxSize& size) const {
  const VoPatchGrid::Size cell = grid.GetPatchSize(ToSize(size), Win());
  width = cell.width;
  height = cell.height;
}

void VowxColorPatchesPane::GetMargins(int& left, int& top, wxSize& size) const {
  VoPatchGrid::Size s = ToSize(size);
  grid.GetMargins(left, top, s, Win());
  size.Set(s.width, s.height);
}

wxRect VowxColorPatchesPane::GetDrawArea(const wxSize& size) const {
  const VoPatchGrid::Rect r = grid.GetDrawArea(ToSize(size), Win());
  return wxRect(r.x, r.y, r.width, r.height);
}

void VowxColorPatchesPane::AddCentringOffset(int& x, int& y) const {
  const VoPatchGrid::Point p = grid.AddCentringOffset(VoPatchGrid::Point{x, y}, Win());
  x = p.x;
  y = p.y;
}

void VowxColorPatchesPane::GetPatchPosition(int index, int width, int height, int& x, int& y,
                                            const wxSize& size) const {
  const VoPatchGrid::Point p =
      grid.GetPatchPosition(index, VoPatchGrid::Size{width, height}, ToSize(size), Win());
  x = p.x;
  y = p.y;
}

void VowxColorPatchesPane::GetPatchOrigin(int index, int& x, int& y) const {
  // A logical position for the current virtual size: the scroll offset is not subtracted, so a
  // context needs DoPrepareDC before drawing there.
  const VoPatchGrid::Rect r = grid.GetPatchRect(index, Virt(), Win());
  x = r.x;
  y = r.y;
}

int VowxColorPatchesPane::HitTest(const wxPoint& point, const wxSize& size) const {
  // The limit is the virtual GetShownCount, the same count DrawAll uses, so hits match the painted
  // cells even when a derived pane shows a different number than the grid holds.
  return grid.HitTest(VoPatchGrid::Point{point.x, point.y}, ToSize(size), Win(), GetShownCount());
}

int VowxColorPatchesPane::HitTestMouse() const {
  const wxPoint client = wxGetMousePosition() - ClientToScreen(wxPoint(0, 0));
  // Hit-testing works on logical positions: take the scroll offset into account.
  return HitTest(CalcUnscrolledPosition(client), GetVirtualSize());
}

bool VowxColorPatchesPane::IsPatchVisible(int index, wxPoint* position) const {
  // Unscrolling the client origin yields the scroll offset in pixels.
  const wxPoint scroll = CalcUnscrolledPosition(wxPoint(0, 0));
  VoPatchGrid::Point p;
  const bool visible = grid.IsPatchVisible(index, Virt(), Win(), VoPatchGrid::Point{scroll.x, scroll.y}, &p);
  // The position is handed out whether or not the patch is visible; a null pointer is skipped.
  if (position) {
    *position = wxPoint(p.x, p.y);
  }
  return visible;
}

bool VowxColorPatchesPane::ScrollToPatch(int index) {
  int ux = 0;
  int uy = 0;
  // The offset is in pixels but Scroll takes scroll units, so the grid is given the unit size as
  // well to work out its target.
  GetScrollPixelsPerUnit(&ux, &uy);
  const wxPoint scroll = CalcUnscrolledPosition(wxPoint(0, 0));
  VoPatchGrid::Point unit;
  if (!grid.GetScrollTarget(index, Virt(), Win(), VoPatchGrid::Point{scroll.x, scroll.y},
                            VoPatchGrid::Size{ux, uy}, unit)) {
    return false;
  }
  Scroll(unit.x, unit.y);
  return true;
}

void VowxColorPatchesPane::UpdateScrolling() {
  // A scroll bar that appears or goes away changes the client width and so the cells: settle
  // that with a second pass (a third could only flip back, so stop there).
  for (int pass = 0; pass < 2; ++pass) {
    const wxSize client = GetClientSize();
    const VoPatchGrid::Scrolling s = grid.UpdateScrolling(Virt(), Win());
    EnableScrolling(false, s.vertical);
    SetVirtualSize(s.virtualSize.width, s.virtualSize.height);
    int x = 0;
    int y = 0;
    GetViewStart(&x, &y);
    // The view start is passed back so that the user's place is kept, or 0 when nothing is left to
    // scroll. The final true suppresses the refresh, which is left to the callers.
    SetScrollbars(0, s.pixelsPerUnitY, 0, s.unitsY, 0, s.unitsY > 0 ? y : 0, true);
    if (GetClientSize() == client) {
      break;
    }
  }
}

int VowxColorPatchesPane::GetOffset(int& x, int& y) {
  x = 0;
  y = 0;
  return 0;
}

void VowxColorPatchesPane::OnSize(wxSizeEvent&) {
  UpdateScrolling();
  Refresh(true);
}

void VowxColorPatchesPane::OnPaint(wxPaintEvent&) {
  // Drawn into a bitmap of our own and shown at once: the cells are hundreds of small shapes,
  // each one a request to the display server when drawn on the window directly.
  wxBufferedPaintDC dc(this);
  DoPrepareDC(dc);
  DrawAll(dc);
}

void VowxColorPatchesPane::PaintBackground(wxDC& dc, const wxColour& colour) {
  // An invalid colour, such as the wxNullColour from DrawAll, stands for the window's own
  // background.
  background = colour.IsOk() ? colour : GetBackgroundColour();
  dc.SetBackground(wxBrush(background, wxBRUSHSTYLE_SOLID));
  dc.Clear();
}

void VowxColorPatchesPane::DrawAll(wxDC& dc) {
  PaintBackground(dc, wxNullColour);
  const int shown = GetShownCount();
  if (shown <= 0) {
    DrawEmpty(dc);
    return;
  }
  // Read once before the loop, so all cells of one paint share the same geometry.
  const VoPatchGrid::Size virt = Virt();
  const VoPatchGrid::Window win = Win();
  const VoPatchGrid::Size cell = grid.GetPatchSize(virt, win);
  // With a cell size of zero in either direction the patches are left out, but the labels are
  // still drawn.
  if (cell.width > 0 && cell.height > 0) {
    for (int i = 0; i < shown; ++i) {
      const VoPatchGrid::Point p = grid.GetPatchPosition(i, cell, virt, win);
      const wxRect r(p.x, p.y, cell.width, cell.height);
      DrawPatch(dc, i, r);
      DrawPatchFrame(dc, i, r);
    }
  }
  DrawLabels(dc);
}

void VowxColorPatchesPane::DrawEmpty(wxDC& dc) {
  const wxSize v = GetVirtualSize();
  const int w = v.GetWidth();
  const int h = v.GetHeight();
  // Without patches the virtual area shows a grey frame with both diagonals.
  dc.SetPen(wxPen(wxColour(128, 128, 128), 1, wxPENSTYLE_SOLID));
  dc.DrawLine(0, 0, w - 1, 0);
  dc.DrawLine(0, 0, 0, h - 1);
  dc.DrawLine(w - 1, h - 1, w - 1, 0);
  dc.DrawLine(w - 1, h - 1, 0, h - 1);
  dc.DrawLine(0, 0, w - 1, h - 1);
  dc.DrawLine(0, h - 1, w, 0);
}

void VowxColorPatchesPane::FillCell(wxDC& dc, const wxColour& colour, const wxRect& cell) {
  // A cell one pixel wide or high is drawn with the pen as a line; larger ones use the brush
  // alone, so no outline is added.
  if (cell.width == 1 || cell.height == 1) {
    dc.SetPen(wxPen(colour, 1, wxPENSTYLE_SOLID));
    dc.DrawLine(cell.x, cell.y, cell.x + cell.width, cell.y + cell.height);
    return;
  }
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(wxBrush(colour, wxBRUSHSTYLE_SOLID));
  dc.DrawRectangle(cell);
}

void VowxColorPatchesPane::DrawPatch(wxDC& dc, int index, const wxRect& cell) {
  wxColour colour;
  GetPatchColour(index, colour);
  FillCell(dc, colour, cell);
}

void VowxColorPatchesPane::DrawPatchFrame(wxDC& dc, int, const wxRect& cell) {
  // Black frames are drawn only when the style asks for them; the transparent brush keeps the
  // patch colour beneath visible.
  if (!(grid.GetStyle() & VoPatchGrid::BlackFrames)) {
    return;
  }
  dc.SetBrush(*wxTRANSPARENT_BRUSH);
  dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_SOLID));
  if (cell.width == 1 || cell.height == 1) {
    dc.DrawLine(cell.x, cell.y, cell.x + cell.width, cell.y + cell.height);
  } else {
    dc.DrawRectangle(cell);
  }
}

void VowxColorPatchesPane::DrawLabels(wxDC& dc) {
  // Label positions are logical too, computed from the same sizes as the cells.
  for (const VoPatchGrid::Label& label : grid.GetLabels(Virt(), Win())) {
    dc.DrawText(ToWxString(label.text), label.position.x, label.position.y);
  }
}
