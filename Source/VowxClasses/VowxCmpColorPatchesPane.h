// VowxCmpColorPatchesPane: a patch grid showing two colour sets patch by patch, each cell split
// along its diagonal into the main colour (upper left) and the comparison colour (lower right).
// It can mirror the current patch in large in a colour swatch found by window id.
#pragma once

#include "VowxColorPatchesExPane.h"

#include <vector>

class VowxColorPane;

class VowxCmpColorPatchesPane : public VowxColorPatchesExPane {
public:
  VO_DECLARE_CLASS(VowxCmpColorPatchesPane, VowxColorPatchesExPane)

  VowxCmpColorPatchesPane(wxWindow* parent, wxWindowID id, const wxSize& size, VoCommId commId = 0);
  ~VowxCmpColorPatchesPane() override;

  // Window id of the VowxColorPane that mirrors the current patch; 0 none.
  virtual void SetSwatchId(int id) { swatchId = id; }
  // A solid set replaces the two triangles; taken only when its count equals the patch count.
  virtual void SetSolidPatchData(std::string_view hex);
  void SetSolidPatchData(const VoString& hex) { SetSolidPatchData(View(hex)); }
  void SetSolidPatchData(const char* hex) { SetSolidPatchData(std::string_view(hex ? hex : "")); }
  virtual void GetSolidColour(int index, wxColour& colour) const;
  virtual void GetSolidFrameColour(int index, wxColour& colour) const;
  virtual void ClearSolidPatchData();
  virtual void SetComparePatchData(std::string_view hex);
  void SetComparePatchData(const VoString& hex) { SetComparePatchData(View(hex)); }
  void SetComparePatchData(const char* hex) { SetComparePatchData(std::string_view(hex ? hex : "")); }
  virtual void GetCompareColour(int index, wxColour& colour) const;
  virtual void GetCompareFrameColour(int index, wxColour& colour) const;
  virtual void ClearComparePatchData();
  virtual int GetCompareCount() const { return compareCount; }
  // Stores the flag only; the caller redraws.
  virtual void SetCompareShown(bool shown) { compareShown = shown; }
  virtual bool IsCompareShown() const { return compareShown; }

  // The names the task pages use for the same operations.
  void SetCompareData(const VoString& hex) { SetComparePatchData(View(hex)); }
  void SetCmpData(const VoString& hex) { SetComparePatchData(View(hex)); }
  void ShowCompare(bool shown) { SetCompareShown(shown); }
  void SetCmpFlag(bool shown) { SetCompareShown(shown); }

  int GetShownCount() const override;
  void SetCurrentPatch(int index) override;

protected:
  void DrawPatch(wxDC& dc, int index, const wxRect& cell) override;
  virtual void DrawFirstTriangle(wxDC& dc, const wxRect& cell, const wxColour& fill, const wxColour& frame);
  virtual void DrawSecondTriangle(wxDC& dc, const wxRect& cell, const wxColour& fill, const wxColour& frame);
  VowxColorPane* FindSwatch() const;

private:
  std::vector<uint8_t> compareColours;
  int compareCount = 0;
  bool compareShown = true;
  std::vector<uint8_t> solidColours;
  int solidCount = 0;
  int swatchId = 0;

  wxDECLARE_EVENT_TABLE();
};
