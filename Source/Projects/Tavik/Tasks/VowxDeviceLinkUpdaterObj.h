// VowxDeviceLinkUpdaterObj: the device-link updater page's partner in the message exchange, a
// member of the main window. It builds the page, keeps the grid's table of device links (one
// row per link: check, current name, updated name) and reports every choice of the user at once;
// finding, naming and recalculating the links is the library's. Its comm id is the library's
// updater context once bound (9180).
#pragma once

#include <wx/grid.h>
#include <wx/weakref.h>
#include <wx/wx.h>

#include <memory>

#include "VoLinkUpdaterRules.h"
#include "VowxCommObject.h"

class VowxDeviceLinkUpdaterObj : public VowxCommObject {
public:
  VO_DECLARE_CLASS(VowxDeviceLinkUpdaterObj, VowxCommObject)

  VowxDeviceLinkUpdaterObj(wxWindow* panel, VoCommId commId);
  ~VowxDeviceLinkUpdaterObj() override;

  // Builds the page into the panel and prepares its grid, texts and naming options.
  void InitPanel(wxWindow* panel);
  void HandleMessage(const VoCommMessage& message) override;
  // The page's controls and the grid menu's "Show Full Paths" (5042).
  void OnCommand(wxCommandEvent& event);
  // A click in the check column checks or unchecks the row, or every selected row.
  void OnGridClick(wxGridEvent& event);
  void OnGridContextMenu(wxGridEvent& event);
  // The links All, None and Invert.
  void OnSelectLink(wxCommandEvent& event);
  // The tool tip of the cell under the mouse: its file name and the row's messages.
  void OnGridMouseMove(wxMouseEvent& event);
  // The name columns fit their cells, never their labels; the check column keeps its width.
  void OnColAutoSize(wxGridSizeEvent& event);
  // Fits the name columns to the grid's width in the current fit mode.
  void FitColumns();

  wxWindow* GetWindow() override { return panel; }
  wxWindow* GetPanel() const { return panel; }
  wxGrid* GetGrid() const { return grid; }
  bool IsRunning() const { return running; }
  uint32_t GetNamingFlags() const { return namingFlags; }
  int GetFitMode() const { return fitMode; }
  const VoString& GetTemplateTip() const { return templateTip; }
  VoString GetRowMessage(int row) const { return rowMessages.Get(row); }
  int GetRowCount() { return table.GetNumberRows(); }

private:
  void InitGrid();
  void ResetTable(bool withColumns);
  void SetGridRow(int row, const VoString& text);
  void ColourGridRow(int row, const wxGridCellAttr* invalid);
  void FitNameColumns(int mode);
  bool IsRowChecked(int row);
  void SetRowCheck(int row, bool on);
  bool CheckSelectedRows(bool on);
  void ApplyItem(int item, const VoString& text);
  void EnableStart(bool on);
  void SelectCreateNew(bool on);
  void SelectOverwrite(bool on, bool copy);
  void EnableOverwriteOptions(bool on);
  void SendNamingOptions();
  void SendItem(int item, const VoString& text);
  void SetInfoText(const VoString& text);
  std::unique_ptr<wxMenu> BuildGridMenu();
  void ShowGridToolTip(wxMouseEvent& event);
  void HandleTemplateMessage(const VoCommMessage& message);

  wxWindow* panel = nullptr;
  // The grid is its panel's child and may go before this object; its table lives here.
  wxWeakRef<wxGrid> grid;
  wxGridStringTable table;
  bool running = false;
  // The library's template is being put into the field: its change event is reported back.
  bool reportingTemplate = false;
  uint32_t namingFlags = UpdaterNamingCreateNew;
  int fitMode = 0;
  VoString templateTip;
  VoUpdaterRowMessages rowMessages;
  // Where the pointer was when the grid's menu opened: no tip shows until it moves from there.
  wxPoint tipHeldAt = wxDefaultPosition;
};
