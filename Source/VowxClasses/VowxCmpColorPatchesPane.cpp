/*
 * Draws patch cells that set each patch's own colour against a compare colour, as two triangles,
 * or that show a single solid colour. Compare and solid colours arrive as hex text, are decoded by
 * VoPatchGrid and are kept beside the grid with their own counts. DrawPatch chooses the form from
 * those counts and flags, while SetCurrentPatch copies the current pair of colours to a swatch
 * found in the parent window.
 */
#include "VowxCmpColorPatchesPane.h"

#include "VowxColorPane.h"

#include <algorithm>

wxBEGIN_EVENT_TABLE(VowxCmpColorPatchesPane, VowxColorPatchesExPane)
wxEND_EVENT_TABLE()

VowxCmpColorPatchesPane::VowxCmpColorPatchesPane(wxWindow* parent, wxWindowID id, const wxSize& size,
                                                 VoCommId commId)
    : VowxColorPatchesExPane(parent, id, size, commId, 0) {}

VowxCmpColorPatchesPane::~VowxCmpColorPatchesPane() = default;

// Only patches with a partner count: 24 patches and 20 compare colours give 20, and no compare
// data gives 0.
int VowxCmpColorPatchesPane::GetShownCount() const {
  return std::min(grid.GetPatchCount(), compareCount);
}

// The swatch is looked up by id at each use, so no pointer to it can go stale. The result is null
// without an id or a parent, or when the window found is of another class.
VowxColorPane* VowxCmpColorPatchesPane::FindSwatch() const {
  if (swatchId == 0 || !GetParent()) {
    return nullptr;
  }
  return dynamic_cast<VowxColorPane*>(GetParent()->FindWindow(swatchId));
}

void VowxCmpColorPatchesPane::SetComparePatchData(std::string_view hex) {
  std::vector<uint8_t> fresh;
  int freshCount = 0;
  VoPatchGrid::DecodePatchData(hex, fresh, freshCount);
  bool changed = false;
  // The colours are compared only when there are some, so replacing empty data with empty data is
  // no change and causes no repaint.
  if (freshCount != compareCount || (freshCount > 0 && fresh != compareColours)) {
    compareColours = std::move(fresh);
    compareCount = freshCount;
    changed = true;
  }
  if (compareCount > 0) {
    // Redraw the current cell and the swatch with the new colours.
    if (currentPatch >= 0 && swatchId != 0) {
      const int old = currentPatch;
      // SetCurrentPatch ignores an unchanged index while comparing, so the current patch is reset
      // first to make it send the new colours to the swatch.
      currentPatch = -1;
      SetCurrentPatch(old);
    }
  } else if (VowxColorPane* swatch = FindSwatch()) {
    // Without compare data both halves of the swatch turn a neutral grey, so no outdated pair
    // stays visible.
    const wxColour grey(128, 128, 128);
    swatch->SetColours(grey, grey, 10);
  }
  if (changed) {
    UpdateScrolling();
    Refresh(true);
  }
}

// Drops the data without repainting; the caller has to refresh.
void VowxCmpColorPatchesPane::ClearComparePatchData() {
  compareColours.clear();
  compareCount = 0;
}

void VowxCmpColorPatchesPane::SetSolidPatchData(std::string_view hex) {
  std::vector<uint8_t> fresh;
  int freshCount = 0;
  VoPatchGrid::DecodePatchData(hex, fresh, freshCount);
  ClearSolidPatchData();
  // Solid colours count only as a full set: a grid of 24 patches takes 24 and rejects 23. The old
  // set is already gone by then, so rejected data ends the solid display.
  if (freshCount == grid.GetPatchCount() && freshCount > 0) {
    solidColours = std::move(fresh);
    solidCount = freshCount;
  }
  Refresh(true);
  // Paints at once instead of waiting for the next paint event.
  Update();
}

void VowxCmpColorPatchesPane::ClearSolidPatchData() {
  solidColours.clear();
  solidCount = 0;
}

void VowxCmpColorPatchesPane::GetCompareColour(int index, wxColour& colour) const {
  // An index without a compare partner gives white, so the caller always receives a usable colour.
  if (index < 0 || index >= GetShownCount()) {
    colour.Set(255, 255, 255, 255);
    return;
  }
  colour = ToColour(VoPatchGrid::ColourOf(compareColours, compareCount, index));
}

void VowxCmpColorPatchesPane::GetSolidColour(int index, wxColour& colour) const {
  if (solidCount <= 0 || index < 0 || index >= GetShownCount()) {
    colour.Set(0, 0, 0, 255);
    return;
  }
  colour = ToColour(VoPatchGrid::ColourOf(solidColours, solidCount, index));
}

void VowxCmpColorPatchesPane::GetCompareFrameColour(int index, wxColour& colour) const {
  const VoPatchGrid::Rgb base = VoPatchGrid::ColourOf(compareColours, compareCount, index);
  // The frame is worked out from the compare colour, so the two triangles of one cell can have
  // different frames.
  colour = ToColour(VoPatchMarks::FrameColour(base, index == currentPatch, marks.Find(index)));
}

void VowxCmpColorPatchesPane::GetSolidFrameColour(int index, wxColour& colour) const {
  wxColour solid;
  // Going through GetSolidColour makes black the base for an index out of range.
  GetSolidColour(index, solid);
  const VoPatchGrid::Rgb base{solid.Red(), solid.Green(), solid.Blue()};
  colour = ToColour(VoPatchMarks::FrameColour(base, index == currentPatch, marks.Find(index)));
}

void VowxCmpColorPatchesPane::DrawPatch(wxDC& dc, int index, const wxRect& cell) {
  // Solid data takes precedence over the triangles, whether or not comparing is on.
  if (solidCount > 0) {
    wxColour fill;
    wxColour frame;
    GetSolidColour(index, fill);
    GetSolidFrameColour(index, frame);
    dc.SetBrush(wxBrush(fill, wxBRUSHSTYLE_SOLID));
    dc.SetPen(wxPen(frame, 1, wxPENSTYLE_SOLID));
    dc.DrawRectangle(cell);
    return;
  }
  wxColour fill1;
  wxColour frame1;
  GetPatchColour(index, fill1);
  GetFrameColour(index, frame1);
  // While comparing is off, the second triangle repeats the first, so the cell shows one colour.
  wxColour fill2 = fill1;
  wxColour frame2 = frame1;
  if (compareShown) {
    GetCompareColour(index, fill2);
    GetCompareFrameColour(index, frame2);
  }
  // A cell without a frame of its own is filled whole in the first colour, with the second
  // triangle on top only where it differs: outlined polygons cost many times a filled rectangle,
  // and a chart has well over a thousand cells.
  if (frameShading != 1 && frame1 == fill1 && frame2 == fill2) {
    FillCell(dc, fill1, cell);
    if (fill2 != fill1) DrawSecondTriangle(dc, cell, fill2, frame2);
    return;
  }
  DrawFirstTriangle(dc, cell, fill1, frame1);
  DrawSecondTriangle(dc, cell, fill2, frame2);
}

void VowxCmpColorPatchesPane::DrawFirstTriangle(wxDC& dc, const wxRect& cell, const wxColour& fill,
                                                const wxColour& frame) {
  const int w = cell.width;
  const int h = cell.height;
  dc.SetBrush(wxBrush(fill, wxBRUSHSTYLE_SOLID));
  dc.SetPen(wxPen(frame, 1, wxPENSTYLE_SOLID));
  // The last pixel of a side is at w - 1. A 20 x 10 cell has its corners at (0, 0), (19, 0) and
  // (0, 9), moved into place by the cell's origin.
  const wxPoint outer[3] = {{0, 0}, {w - 1, 0}, {0, h - 1}};
  dc.DrawPolygon(3, outer, cell.x, cell.y, wxODDEVEN_RULE);
  if (frameShading == 1) {
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(ShadeFrameColour(fill, frame), 1, wxPENSTYLE_SOLID));
    // The inner outline is pulled in further at the diagonal: (1, 1), (17, 1) and (1, 7) in a 20 x
    // 10 cell. The transparent brush leaves the fill as it is.
    const wxPoint inner[3] = {{1, 1}, {w - 3, 1}, {1, h - 3}};
    dc.DrawPolygon(3, inner, cell.x, cell.y, wxODDEVEN_RULE);
  }
}

void VowxCmpColorPatchesPane::DrawSecondTriangle(wxDC& dc, const wxRect& cell, const wxColour& fill,
                                                 const wxColour& frame) {
  const int w = cell.width;
  const int h = cell.height;
  dc.SetBrush(wxBrush(fill, wxBRUSHSTYLE_SOLID));
  dc.SetPen(wxPen(frame, 1, wxPENSTYLE_SOLID));
  // This triangle shares the diagonal with the first one and is drawn later, so its frame is the
  // one seen there.
  const wxPoint outer[3] = {{w - 1, 0}, {0, h - 1}, {w - 1, h - 1}};
  dc.DrawPolygon(3, outer, cell.x, cell.y, wxODDEVEN_RULE);
  if (frameShading == 1) {
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(ShadeFrameColour(fill, frame), 1, wxPENSTYLE_SOLID));
    const wxPoint inner[3] = {{w - 2, 2}, {2, h - 2}, {w - 2, h - 2}};
    dc.DrawPolygon(3, inner, cell.x, cell.y, wxODDEVEN_RULE);
  }
}

// In the plain view the base class does all the work. In the compare or solid view, a call without
// compare data or with the index already current changes nothing.
void VowxCmpColorPatchesPane::SetCurrentPatch(int index) {
  if (solidCount <= 0 && !compareShown) {
    VowxColorPatchesExPane::SetCurrentPatch(index);
    return;
  }
  if (compareCount <= 0 || index == currentPatch) {
    return;
  }
  VowxColorPatchesExPane::SetCurrentPatch(index);
  // The base class has the last word on the current patch, so currentPatch is checked here and not
  // the index asked for. Patches without a compare partner leave the swatch as it was.
  if (currentPatch < 0 || currentPatch >= GetShownCount()) {
    return;
  }
  if (VowxColorPane* swatch = FindSwatch()) {
    wxColour main;
    wxColour compare;
    GetPatchColour(currentPatch, main);
    GetCompareColour(currentPatch, compare);
    swatch->SetDisplayType(1);
    swatch->SetColours(main, compare, 10);
  }
}
