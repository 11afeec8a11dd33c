// VowxColorPatchesPane: a scrolled grid of colour patches from the library's patch records, with
// optional row and column labels. The arithmetic lives in VoPatchGrid; this class feeds it the
// window's sizes and draws.
#pragma once

#include "Drawer.h"
#include "VoPatchGrid.h"
#include "VoString.h"

#include <wx/panel.h>
#include <wx/scrolwin.h>

#include <string_view>

class VowxColorPatchesPane : public wxScrolled<wxPanel>, public Drawer {
public:
  // A picture of the patches that takes no keys: Tab passes it by (a click still focuses it, for
  // the wheel).
  bool AcceptsFocusFromKeyboard() const override { return false; }
  // Style flags are those of VoPatchGrid (labels, scrolling, centring, black frames).
  VowxColorPatchesPane(wxWindow* parent, wxWindowID id, const wxSize& size, int style);
  ~VowxColorPatchesPane() override;

  // Patches drawn and hit-tested.
  virtual int GetShownCount() const;
  virtual void SetStyle(int flags);
  virtual int GetStyle() const { return grid.GetStyle(); }
  // 0 square cells fitted and centred, 1 cells fitted to the width with row scrolling, 2 square
  // cells; others throw VoError ErrBadArgument.
  virtual void SetDisplayMode(int mode);
  virtual int GetDisplayMode() const { return grid.GetDisplayMode(); }
  // n > 0: n rows filled column by column; n < 0: -n columns filled row by row.
  virtual int SetLayout(int n);
  // Hex patch records and a layout value; bad hex shows no patches, a refused layout throws
  // VoError ErrLayout and changes nothing. Redraws only what changed.
  virtual void SetPatchData(std::string_view hex, int layout);
  void SetPatchData(const VoString& hex, int layout) { SetPatchData(View(hex), layout); }
  void SetPatchData(const char* hex, int layout) { SetPatchData(std::string_view(hex ? hex : ""), layout); }
  virtual void ClearPatchData();
  virtual void GetPatchColour(int index, wxColour& colour) const;
  virtual int GetPatchCount() const { return grid.GetPatchCount(); }
  virtual void GetPatchSize(int& width, int& height, const wxSize& size) const;
  virtual int GetAspectMode() const { return grid.GetAspectMode(); }
  virtual void SetAspectMode(int mode) { grid.SetAspectMode(mode); }
  virtual int GetColumnCount() const { return grid.GetColumnCount(); }
  virtual int GetRowCount() const { return grid.GetRowCount(); }
  virtual void UpdateScrolling();
  virtual void DrawAll(wxDC& dc);
  // Patch at a logical point for a size, or -1.
  virtual int HitTest(const wxPoint& point, const wxSize& size) const;
  // Patch under the mouse pointer, or -1.
  virtual int HitTestMouse() const;
  // With row scrolling, brings a patch that is not wholly visible into view.
  virtual bool ScrollToPatch(int index);
  virtual void GetMargins(int& left, int& top, wxSize& size) const;
  virtual void AddCentringOffset(int& x, int& y) const;
  virtual bool IsPatchVisible(int index, wxPoint* position) const;
  virtual wxRect GetDrawArea(const wxSize& size) const;
  virtual void GetPatchPosition(int index, int width, int height, int& x, int& y, const wxSize& size) const;
  virtual void GetPatchOrigin(int index, int& x, int& y) const;

  static bool DecodePatchData(std::string_view hex, std::vector<uint8_t>& colours, int& count) {
    return VoPatchGrid::DecodePatchData(hex, colours, count);
  }

  // Drawer
  void Draw(wxDC& dc) override { DrawAll(dc); }
  int GetOffset(int& x, int& y) override;
  bool CanDraw() override { return true; }

  // The last patch clicked or scrolled to; -1 none.
  int GetTargetPatch() const { return targetPatch; }
  const wxColour& GetPaneBackground() const { return background; }
  const VoPatchGrid& GetGrid() const { return grid; }

protected:
  virtual void DrawPatch(wxDC& dc, int index, const wxRect& cell);
  virtual void DrawPatchFrame(wxDC& dc, int index, const wxRect& cell);
  virtual void DrawLabels(wxDC& dc);
  virtual void DrawEmpty(wxDC& dc);
  virtual void PaintBackground(wxDC& dc, const wxColour& colour);
  virtual void OnPaint(wxPaintEvent& event);
  virtual void OnSize(wxSizeEvent& event);

  static std::string_view View(const VoString& text) {
    return std::string_view(text.GetCString(), static_cast<size_t>(text.GetLength()));
  }
  VoPatchGrid::Window Win() const;
  VoPatchGrid::Size Virt() const;
  // Fills a cell; the pen is left transparent, which covers the same pixels as an outline of the
  // fill colour at a fraction of the cost.
  void FillCell(wxDC& dc, const wxColour& colour, const wxRect& cell);

  VoPatchGrid grid;
  wxColour background;
  int targetPatch = -1;

private:
  wxDECLARE_EVENT_TABLE();
};
