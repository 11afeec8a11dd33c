// VowxProfileMgrObj: the profile-manager page's partner in the message exchange, a member of the
// main window. It binds to the page that ProfileMgrSplitterDialogFunc builds, shows what the
// library sends (the profile list, its filters and counts, the header, colorant tables, curves,
// gamut views and workflow fields of the selected profile) and turns the user's actions, which
// the main window forwards, into messages to the profile-manager context. Its comm id is that
// context's handle once the library has named it (5300).
//
// The class is split by concern, one file each:
//   VowxProfileMgrObj.cpp          binding, localisation, persistence, layout, counts
//   VowxProfileMgrObjMessages.cpp  the library's messages
//   VowxProfileMgrObjCommands.cpp  commands and popup menus
//   VowxProfileMgrObjEvents.cpp    list events, the idle step, the context menu, size and timer
// The rules that need no toolkit live in VoProfileMgrRules and VoGamutComparison.
#pragma once

#include <wx/listctrl.h>
#include <wx/weakref.h>
#include <wx/wx.h>

#include <array>
#include <memory>
#include <set>
#include <vector>

#include "VoCommObject.h"
#include "VoProfileMgrMessageIds.h"
#include "VoProfileMgrRules.h"
#include "VowxUIHelpers.h"
#include "VowxVirtualListCtrl.h"

class VowxGraphPane;
class Vowx3DColorPane;

class wxListEvent;

class VowxProfileMgrObj : public VoCommObject {
public:
  VO_DECLARE_CLASS(VowxProfileMgrObj, VoCommObject)

  VowxProfileMgrObj();
  ~VowxProfileMgrObj() override;

  // Binds the page panel (null leaves the object unbound), localises the page, restores its
  // layout and asks the library for its selection.
  void InitPanel(wxWindow* page);
  // The task handle from the library: what the object sends from now on, dropped files too, is
  // addressed to it.
  void SetContext(VoCommId handle);
  void HandleMessage(const VoCommMessage& message) override;

  // Page operations; each does nothing while the object is unbound.
  void LocalizePanel();
  // Writes (true) or reads (false) the sash position and the two lists' column widths.
  void PersistLayout(bool save);
  // Applies a pending layout (splitter, path text, columns, info texts), then commits a pending
  // free filter text.
  void ApplyLayout();
  void FitInfoTexts();
  // The name column takes the list's width the other columns leave, unless the user sized one.
  void FitNameColumn();
  void FitColorantPage();
  void UpdateControlStates();
  void CommitFilterText();
  // Reports a single selected row to the library, or that the user's selection became empty,
  // unless the library holds that already (not while a right click waits).
  void SendSingleSelection();
  // " 3 7" for the selected rows whose numbers are 3 and 7; the count of selected rows in count.
  VoString GetSelectedRows(int& count) const;
  void UpdateCountText();
  void ResetFreeFilter();
  VoString GetProfilePath() const { return profilePath; }
  void SetHeaderRow(int row, const VoString& caption, const VoString& value);

  // The user's actions, forwarded by the main window.
  void OnCommand(wxCommandEvent& event);
  // Keeps a change of the profile list's selection or a right click for the idle step.
  void OnListEvent(wxListEvent& event);
  void OnIdle();
  // Motion with the right button or Ctrl over the gamut view zooms it; the slider shows the zoom.
  void SyncZoomSlider(wxMouseEvent& event);
  void OnSize(wxSizeEvent& event);
  void InvalidateLayout();
  void OnLayoutTimer();

  // State the main window and tests read.
  wxWindow* GetPanel() const { return panel; }
  VowxVirtualListCtrl* GetProfileList() const { return profileList; }
  wxListCtrl* GetHeaderList() const { return headerList; }
  VowxGraphPane* GetGamutGraph() const { return gamutGraph; }
  Vowx3DColorPane* GetGamut3D() const { return gamut3D; }
  const VoProfileMenuFlags& GetMenuFlags() const { return menuFlags; }
  bool IsLayoutPending() const { return layoutPending; }
  bool IsFilterTextPending() const { return filterTextPending; }
  bool IsNameColumnAutoFit() const { return autoFitNameColumn; }
  bool HasPendingSelection() const { return selectionChanged; }
  bool HasPendingRightClick() const { return pendingRightClick != nullptr; }
  int GetFoundCount() const { return foundCount; }
  int GetListedCount() const { return listedCount; }
  int GetChosenPopupItem() const { return chosenPopupItem; }

private:
  void ShowZoomOnSlider();
  void InstallDropTargets();

  // Messages.
  void AppendProfileRow(const VoString& text);
  // Widens a type or space column to show the cell's text whole; true when it grew.
  bool FitColumnToCell(int column, const wxString& text);
  void SelectProfile(int row, const VoString& name);
  struct FilterControls {
    int message, choice, invert, label;
  };
  static constexpr FilterControls kFilters[] = {{MsgFilterDeviceClass, 10023, 10024, 10022},
                                                {MsgFilterDataColorSpace, 10026, 10027, 10025},
                                                {MsgFilterPCS, 10029, 10030, 10028}};
  void UpdateFilter(const VoCommMessage& message, const FilterControls& filter);
  void UpdateSearchFilter(const VoCommMessage& message);
  // The filter's "Invert" box and its label as the choice (item 0: all) makes them; the page
  // shows the user's choice at once, whether the library answers with it or not.
  void ShowFilterChoice(const FilterControls& filter, int choice);
  void ShowSearchChoice(int kind);
  void SetElementState(int param, int32_t value, bool enabled);
  void SetHeaderField(int param, const VoString& text);
  // The description's or the copyright's field with the library's whole text; null for others.
  VowxWholeFieldText* HeaderText(int id);
  void ShowColorantTable(int count, int32_t tag);
  void SetColorantSwatch(int row, int32_t tag, const VoString& text);
  void ShowComparison(const VoString& text);

  // Commands.
  void Send(int id, int64_t param = 0, const VoString& text = VoString(), int64_t value = 0) const;
  bool RunCommand(int id);
  std::vector<int> GetSelectedRowIndexes() const;
  VoString GetRowName(int row) const;
  // Sends after asking when more than one profile is selected.
  void AskAndSend(int message, int command);
  void SendSearchFilter();
  void SendColorantName(int id);
  void SendColorantValues(int id);
  std::vector<VoString> GetPopupItems(int button) const;
  void RunPopup(int button);
  void ChooseSampleFile();

  // Whether the list's selection differs from what the count shows or the library was told.
  bool IsSelectionUntold() const;

  // Context menu.
  void ShowContextMenu(const wxPoint& at);
  void OnColorantPageSize(wxSizeEvent& event);

  static constexpr int kProfileColumns = 4;
  // Room beside a cell's text that the list keeps free of it.
  static constexpr int kCellMargin = 16;

  wxWindow* panel = nullptr;
  VowxVirtualListCtrl* profileList = nullptr;
  // The texts of the current rows each column was fitted to.
  std::array<std::set<wxString>, kProfileColumns> fittedCells;
  wxListCtrl* headerList = nullptr;
  std::unique_ptr<wxListEvent> pendingRightClick;
  bool selectionChanged = false;
  // The row whose details the library shows (told by it or by the page); -1 for none.
  long reportedRow = -1;
  wxWindow* notebook = nullptr;
  VowxGraphPane* gamutGraph = nullptr;
  Vowx3DColorPane* gamut3D = nullptr;
  std::vector<VoString> sourceProfileItems;
  std::vector<VoString> destinationProfileItems;
  std::vector<VoString> outputIntentItems;
  std::vector<VoString> colorantTableItems;
  std::vector<VoString> outColorantTableItems;
  int chosenPopupItem = -1;
  VoProfileMenuFlags menuFlags = {};
  bool layoutPending = false;
  bool filterTextPending = false;
  bool autoFitNameColumn = true;
  wxColour activeFilterColour;
  wxColour inactiveFilterColour;
  int foundCount = 0;
  int listedCount = 0;
  int selectedCount = 0;
  VoString profilePath;
  // The description and the copyright as the library sent them: a field showing a cut of its
  // text is read-only, so that the cut never goes back as an edit.
  VowxWholeFieldText descriptionText, copyrightText;
  // The colorant tab's scrolled window while it lives, for its size events.
  wxWeakRef<wxScrolledWindow> colorantPage;
};
