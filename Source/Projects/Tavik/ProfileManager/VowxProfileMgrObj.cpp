// Binding, localisation, persistence and layout of the profile-manager page, and the operations
// the message and event handlers share.
#include "VowxProfileMgrObj.h"

#include <wx/filename.h>
#include <wx/splitter.h>

#include <algorithm>

#include "VoError.h"
#include "VoLanguage.h"
#include "VoProfileMgrMessageIds.h"
#include "Vowx3DColorPane.h"
#include "VowxControlAccess.h"
#include "VowxFileDropTarget.h"
#include "VowxGraphPane.h"
#include "VowxKeyboardKeeper.h"
#include "VowxLayoutTools.h"
#include "VowxPrefs.h"
#include "VowxProfileMgr_wdr.h"
#include "VowxUIHelpers.h"
#include "VowxVirtualListCtrl.h"

namespace {

const wxColour kLabelGrey(50, 50, 50);

// The labels LocalizePanel replaces with the key's translation (the builder's text stays, and
// becomes the key's default, where there is none).
const struct {
  int id;
  const char* key;
} kLocalizedLabels[] = {
    {10022, "dClassCaption"},
    {10025, "dDCSCaption"},
    {10028, "dPCSCaption"},
    {10031, "dOtherCaption"},
    {10024, "dInverseChkBx"},
    {10027, "dInverseChkBx"},
    {10030, "dInverseChkBx"},
    {10033, "dInverseChkBx"},
    {10038, "dDeleteButton"},
    {10039, "Set as reference"},
    {10044, "dPathLabel"},
    {10046, "dReferenceCheckBox"},
    {10003, "dDescriptionLabel"},
    {10005, "dCopyrightLabel"},
    {10007, "dHeaderLabel"},
    {10069, "dGamutViewRenderingLabel"},
    {10073, "dSampleDataCheckBox"},
    {10075, "dSampleDataLoadBtn"},
    {10080, "dGamutProjectionChkBx"},
    {10077, "d3DGamutInfoText"},
    {10133, "dCreateColorantTableButton"},
    {10134, "dLoadColorantTableButton"},
    {10145, "dCreateOutColorantTableButton"},
    {10146, "dLoadOutColorantTableButton"},
    {10123, "dColorantTableNameLabel"},
    {10124, "dColorantTableValuesLabel"},
    {10135, "dOutColorantTableNameLabel"},
    {10136, "dOutColorantTableValuesLabel"},
    {10049, "dSrcProfileLabel"},
    {10051, "dSrcProfileButton"},
    {10052, "dDstProfileLabel"},
    {10054, "dDstProfileButton"},
    {10055, "dPDFXOutputConditionIdentifierLabel"},
    {10057, "dPDFXOutputConditionLabel"},
    {10059, "dPDFXInfoLabel"},
    {10061, "dPDFXRegistryNameLabel"},
    {10063, "dPDFXImport"},
    {10064, "dWorkflowInfoText"},
};

// The group boxes, reached through the sizers their builders publish.
const struct {
  wxSizer** sizer;
  const char* key;
} kLocalizedGroups[] = {
    {&g_ProfileFilterSizer, "dProfileFilterSizer"},
    {&g_ColorantTableSizer, "dColorantTableSizer"},
    {&g_OutputColorantTableSizer, "dOutputColorantTableSizer"},
    {&g_SrcDstProfileSizer, "dSrcDstProfileSizer"},
    {&g_PDFXInformationSizer, "dPDFXInformationSizer"},
};

const struct {
  const char* caption;
  const char* key;
} kTabs[] = {{"General", "GeneralTab"},
             {"Curves", "CurvesTab"},
             {"Gamut", "GamutTab"},
             {"Colorants", "ColorantsTab"},
             {"Workflow", "WorkflowTab"}};

// Where a dropped file goes, by the window it was dropped on (0: the page panel, -1: the profile
// list).
const struct {
  int window;
  int message;
  int64_t param;
  int64_t value;
} kDropTargets[] = {
    {0, MsgOpenFile, 0, 0},
    {-1, MsgProfileSelect, -2, 0},
    {10073, MsgGamutSample, 1, -2},
    {10074, MsgGamutSample, 1, -2},
    {10075, MsgGamutSample, 1, -2},
    {10046, MsgReferenceProfile, -1, 0},
    {10047, MsgReferenceProfile, -1, 0},
    {10134, MsgColorantFromFile, -1, kTagColorantIn},
    {10146, MsgColorantFromFile, -1, kTagColorantOut},
};

VoString Translate(const char* key, const char* defaultText) {
  return VoLanguage::Instance()->GetString(key, defaultText);
}

// A system metric the toolkit may not know (-1) counts as 0.
int Metric(wxSystemMetric metric) { return std::max(0, wxSystemSettings::GetMetric(metric)); }

// What a list's borders and vertical scroll bar take of its client width.
int ListEdges() { return 2 * Metric(wxSYS_EDGE_X) + Metric(wxSYS_VSCROLL_X); }

// The sizer that holds the control directly; null without one.
wxSizer* HoldingSizer(wxWindow* panel, int id) {
  wxWindow* control = panel->FindWindow(id);
  return control ? control->GetContainingSizer() : nullptr;
}

}  // namespace

VowxProfileMgrObj::VowxProfileMgrObj() : VoCommObject(0) {}

VowxProfileMgrObj::~VowxProfileMgrObj() {
  if (colorantPage) colorantPage->Unbind(wxEVT_SIZE, &VowxProfileMgrObj::OnColorantPageSize, this);
}

// In place of the scrolled window's own sizing, which would lay the tables out at their minimal
// width.
void VowxProfileMgrObj::OnColorantPageSize(wxSizeEvent&) { FitColorantPage(); }

void VowxProfileMgrObj::InitPanel(wxWindow* page) {
  panel = page;
  profileList = nullptr;
  headerList = nullptr;
  pendingRightClick.reset();
  selectionChanged = false;
  reportedRow = -1;
  notebook = nullptr;
  gamutGraph = nullptr;
  gamut3D = nullptr;
  if (!panel) return;

  notebook = panel->FindWindow(10043);
  if (auto* colorants = dynamic_cast<wxScrolledWindow*>(panel->FindWindow(10148))) {
    wxSizer* tables = ColorantTableDialog(colorants, true, true);
    // The tables take the window's width and scroll vertically only, also once the tab, hidden
    // when the page was built, shows at its real size. Only their width bounds the window; their
    // height is what it scrolls.
    colorants->SetMinSize(wxSize(tables->CalcMin().x, -1));
    colorants->GetParent()->Layout();
    // Narrower than its minimum, the tab has not had its real size yet: until it has, the window
    // shows the tables whole, for at the few pixels it has now its scroll bar would have no room.
    if (colorants->GetSize().x < colorants->GetMinSize().x) colorants->SetSize(tables->CalcMin());
    colorants->ShowScrollbars(wxSHOW_SB_NEVER, wxSHOW_SB_DEFAULT);
    colorants->SetScrollRate(0, 10);
    colorantPage = colorants;
    colorants->Bind(wxEVT_SIZE, &VowxProfileMgrObj::OnColorantPageSize, this);
  }
  profileList = dynamic_cast<VowxVirtualListCtrl*>(panel->FindWindow(10036));
  // The buttons act on the list's rows: one disabled under the keyboard (Delete, Save) leaves it
  // there, where the user goes on.
  VowxKeyboardKeeper::SetHome(panel, profileList);
  if (profileList) {
    const struct {
      const char* heading;
      int width;
    } kColumns[] = {{"Name", 200}, {"Type", 80}, {"DCS", 80}, {"PCS", 80}};
    for (const auto& column : kColumns)
      profileList->AppendColumn(ToWxString(Translate(column.heading, column.heading)), wxLIST_FORMAT_LEFT, column.width);
    for (auto& fitted : fittedCells) fitted.clear();
  }
  headerList = dynamic_cast<wxListCtrl*>(panel->FindWindow(10008));
  if (headerList) {
    headerList->AppendColumn(ToWxString(Translate("Entry", "Entry")), wxLIST_FORMAT_LEFT, 200);
    headerList->AppendColumn(ToWxString(Translate("Value", "Value")), wxLIST_FORMAT_LEFT, 200);
  }
  const wxColour back = LookupColour("MainBackColor", "242 242 242");
  gamutGraph = dynamic_cast<VowxGraphPane*>(panel->FindWindow(10078));
  if (gamutGraph) gamutGraph->AddBackgroundColour(back.Red(), back.Green(), back.Blue(), 255);
  gamut3D = dynamic_cast<Vowx3DColorPane*>(panel->FindWindow(10065));

  VowxControlAccess(panel, 10009).Select(0);
  VowxControlAccess compare(panel, 10048);
  compare.Enable(false);
  compare.SetToolTip(Translate("Calculates the gamut size and compares it to the reference profile.",
                               "Calculates the gamut size and compares it to the reference profile."));

  activeFilterColour = wxColour(0, 128, 0);
  inactiveFilterColour = wxColour(128, 128, 128);
  for (int id : {10022, 10025, 10028, 10031})
    VowxControlAccess(panel, id).SetForegroundColour(inactiveFilterColour, 0, 0, wxFONTWEIGHT_NORMAL);
  // The free filter starts empty: its placeholder is the field's hint (LocalizePanel).
  VowxControlAccess(panel, 10034).ChangeString(VoString());
  for (int id : {10045, 10044}) VowxControlAccess(panel, id).SetForegroundColour(kLabelGrey, 0, 0, wxFONTWEIGHT_NORMAL);
  for (int id : {10147, 10064, 10077}) VowxControlAccess(panel, id).SetForegroundColour(kLabelGrey, 8, 0, 0);
  VowxControlAccess(panel, 10037).SetForegroundColour(inactiveFilterColour, 8, 0, wxFONTWEIGHT_NORMAL);
  for (int id : {10024, 10027, 10030, 10033})
    VowxControlAccess(panel, id).SetToolTip(Translate("Invert the selection", "Invert the selection"));
  UpdateControlStates();

  if (auto* splitter = dynamic_cast<wxSplitterWindow*>(panel->FindWindow(10001))) {
    for (wxWindow* pane : {splitter->GetWindow1(), splitter->GetWindow2()})
      if (pane) pane->SetBackgroundColour(splitter->GetBackgroundColour());
  }
  LocalizePanel();

  if (gamutGraph && wxFileName::FileExists("ab256x256.jpg")) {
    gamutGraph->SetRange(-120, -120, 120, 120);
    try {
      gamutGraph->SetBackgroundImage("ab256x256.jpg");
    } catch (const VoError&) {
      // Gone since the check: the chart shows no picture.
    }
  }
  if (gamut3D) {
    gamut3D->SetPointSize(1.0f);
    gamut3D->SetDrawFlags(4, 20.0f);
    gamut3D->SetZoomLimited(true);
  }

  VowxControlAccess(panel, 10040).Show(false);
  VowxControlAccess(panel, 10041).Show(true);
  if (wxSizer* buttons = HoldingSizer(panel, 10038)) buttons->Layout();

  PersistLayout(false);
  InstallDropTargets();
  SendToApp(VoCommMessage(MsgProfileSelect));
  panel->Layout();
}

void VowxProfileMgrObj::SetContext(VoCommId handle) {
  SetCommId(handle);
  if (panel) InstallDropTargets();
}

// A drop target keeps the target it was made with.
void VowxProfileMgrObj::InstallDropTargets() {
  for (const auto& drop : kDropTargets) {
    wxWindow* window = drop.window == 0 ? panel : drop.window < 0 ? profileList : panel->FindWindow(drop.window);
    InstallFileDropTarget(window, drop.message, GetCommId(), drop.param, drop.value);
  }
}

void VowxProfileMgrObj::LocalizePanel() {
  if (!panel) return;
  for (int tab = 0; tab < static_cast<int>(std::size(kTabs)); ++tab)
    VowxControlAccess(panel, 10043).SetItemString(tab, kTabs[tab].caption, kTabs[tab].key);
  for (const auto& label : kLocalizedLabels) VowxControlAccess(panel, label.id).SetString(VoString(), label.key);
  for (const auto& group : kLocalizedGroups)
    if (*group.sizer) VowxControlAccess(*group.sizer).SetString(VoString(), group.key);

  // The toolkit's hint: shown only while the field is empty and without the keyboard, never part
  // of its text, and typed text keeps the field's own colour.
  if (auto* field = wxDynamicCast(panel->FindWindow(10034), wxTextCtrl))
    field->SetHint(ToWxString(Translate("dOtherFilterValue", "dOtherFilterValue")));
  VowxControlAccess(panel, 10035).SetToolTip(VoString(), "Reset Filter");
  // "Show File..." replaces the builder's "Reveal...".
  const struct {
    int id;
    const char* label;
  } kButtons[] = {{10040, "Open..."}, {10041, "Show File..."}, {10042, "Save..."}};
  for (const auto& button : kButtons) VowxControlAccess(panel, button.id).SetString(button.label, button.label);
  VowxControlAccess intent(panel, 10070);
  const char* const kIntents[] = {"Perceptual", "Relative Colorimetric", "Saturation", "Absolute Colorimetric"};
  for (int i = 0; i < 4; ++i) intent.SetItemString(i, VoString(), kIntents[i]);
  intent.SetItemString(4, "-----------------");
  intent.SetItemString(5, VoString(), "Blackpoint Compensation");
  intent.Select(0);
  if (g_Gamut3DZoomSizer) VowxControlAccess(g_Gamut3DZoomSizer).SetString("Zoom", "3DZoomLabel");
  VowxControlAccess(panel, 10066).SetToolTip("Zoom In/Zoom Out", "3DZoomToolTip");
  VowxControlAccess(panel, 10147)
      .SetString(Translate("dColorantTableInfoText", "dColorantTableInfoText") + " " +
                 Translate("dColorantTableInfoText2", "dColorantTableInfoText2"));

  // The texts of another language need other sizes. The rows holding them are laid out again at
  // once, before GTK lays the page out at the old sizes (a check box narrower than its text has
  // no room for its mark).
  std::vector<wxWindow*> rows;
  for (const auto& label : kLocalizedLabels)
    if (wxWindow* control = panel->FindWindow(label.id)) {
      control->InvalidateBestSize();
      if (std::find(rows.begin(), rows.end(), control->GetParent()) == rows.end()) rows.push_back(control->GetParent());
    }
  panel->Layout();
  for (wxWindow* row : rows) row->Layout();
}

void VowxProfileMgrObj::PersistLayout(bool save) {
  if (!panel) return;
  VowxPrefs prefs;
  if (auto* splitter = dynamic_cast<wxSplitterWindow*>(panel->FindWindow(10001))) {
    const char* key = "ProfileMgr/MainSlashPos";
    if (save) {
      prefs.SetString(key, VoString().Format("%d", splitter->GetSashPosition()));
    } else if (const int position = prefs.GetString(key, "0").ToInt(); position > 0) {
      splitter->SetSashPosition(position);
    }
  }
  const struct {
    wxListCtrl* list;
    const char* group;
  } kLists[] = {{profileList, "ProfileMgr/ProfileList"}, {headerList, "ProfileMgr/HeaderList"}};
  for (const auto& entry : kLists) {
    if (!entry.list) continue;
    for (int column = 0; column < entry.list->GetColumnCount(); ++column) {
      const VoString key = VoString().Format("%s/Width%d", entry.group, column);
      if (save) {
        prefs.SetString(key, VoString().Format("%d", entry.list->GetColumnWidth(column)));
      } else if (const int width = prefs.GetString(key, "0").ToInt(); width > 0) {
        entry.list->SetColumnWidth(column, width);
      }
    }
  }
}

void VowxProfileMgrObj::ApplyLayout() {
  if (panel && layoutPending) {
    auto* splitter = dynamic_cast<wxSplitterWindow*>(panel->FindWindow(10001));
    if (splitter && splitter->GetWindow2()) {
      if (wxSizer* buttons = HoldingSizer(panel, 10038)) {
        const int minimum = buttons->CalcMin().x;
        if (minimum != splitter->GetMinimumPaneSize()) splitter->SetMinimumPaneSize(minimum);
      }
      wxWindow* details = splitter->GetWindow2();
      int needed = splitter->GetMinimumPaneSize();
      // The detail tabs show side by side where the profiles' side has room to spare.
      if (wxWindow* tabs = panel->FindWindow(10043))
        needed = std::max(needed, VoNotebookTabsWidth(tabs) + details->GetClientSize().x - tabs->GetSize().x);
      const int lack = needed - details->GetClientSize().x;
      if (lack > 0) {
        splitter->SetSashPosition(splitter->GetSashPosition() - lack);
        splitter->UpdateSize();
      }
    }

    VowxControlAccess path(panel, 10045);
    path.SetStringFit(GetProfilePath(), 2);
    path.Layout(0);

    const int edges = ListEdges();
    FitNameColumn();
    if (headerList && headerList->GetColumnCount() >= 2) {
      const int available = headerList->GetClientSize().x - edges;
      const int first = headerList->GetColumnWidth(0);
      if (available != first + headerList->GetColumnWidth(1))
        headerList->SetColumnWidth(1, std::max(available - first, available / 4));
    }
    FitInfoTexts();
    layoutPending = false;
  }
  CommitFilterText();
}

void VowxProfileMgrObj::FitNameColumn() {
  if (!profileList || profileList->GetColumnCount() < kProfileColumns || !autoFitNameColumn) return;
  const int edges = ListEdges();
  int used = 0;
  for (int column = 0; column < kProfileColumns; ++column) used += profileList->GetColumnWidth(column);
  const int spare = profileList->GetClientSize().x - edges - used;
  if (spare != 0) profileList->SetColumnWidth(0, std::max(50, profileList->GetColumnWidth(0) + spare));
}

bool VowxProfileMgrObj::FitColumnToCell(int column, const wxString& text) {
  if (!profileList || column < 1 || column >= profileList->GetColumnCount()) return false;
  auto& fitted = fittedCells[static_cast<size_t>(column)];
  // The type and space columns hold few distinct texts: each is measured once per filling.
  if (!fitted.insert(text).second) return false;
  const int needed = profileList->GetTextExtent(text).x + kCellMargin;
  if (needed <= profileList->GetColumnWidth(column)) return false;
  profileList->SetColumnWidth(column, needed);
  return true;
}

void VowxProfileMgrObj::FitInfoTexts() {
  if (!panel) return;
  FitHeightToText(panel, 10077, VoString(), HoldingSizer(panel, 10077));
  FitColorantPage();
  wxWindow* workflowInfo = panel->FindWindow(10064);
  if (workflowInfo) FitHeightToText(panel, 10064, VoString(), workflowInfo->GetParent()->GetSizer());
}

void VowxProfileMgrObj::FitColorantPage() {
  if (!panel) return;
  auto* colorants = dynamic_cast<wxScrolledWindow*>(panel->FindWindow(10148));
  wxSizer* tables = colorants ? colorants->GetSizer() : nullptr;
  FitHeightToText(panel, 10147, VoString(), tables);
  if (!colorants) return;
  const wxSize client = colorants->GetClientSize();
  const int width = client.x - Metric(wxSYS_VSCROLL_X);
  const int height = tables ? tables->CalcMin().y : client.y;
  colorants->SetVirtualSize(width, height);
  if (tables) tables->SetDimension(wxPoint(0, 0), wxSize(width, height));
}

void VowxProfileMgrObj::UpdateControlStates() {
  if (!panel) return;
  if (profileList) {
    const bool selected = profileList->GetSelectedItemCount() > 0;
    const struct {
      int id;
      bool enabled;
    } kRowButtons[] = {{10038, selected},
                       {10040, selected},
                       {10041, selected},
                       // The library allows a reference; the button names the row that becomes it.
                       {10039, selected && menuFlags[MenuFlagReference]}};
    for (const auto& button : kRowButtons) VowxControlAccess(panel, button.id).Enable(button.enabled);
  }
  const int kind = VowxControlAccess(panel, 10032).GetInt();
  VowxControlAccess(panel, 10034).Enable((kind >= 1 && kind <= 4) || kind == 7);
}

void VowxProfileMgrObj::CommitFilterText() {
  if (!panel || !filterTextPending) return;
  filterTextPending = false;
  const VoString text = VowxControlAccess(panel, 10034).GetString();
  Send(MsgFilterSearch, VowxControlAccess(panel, 10032).GetInt(), text, VowxControlAccess(panel, 10033).GetInt());
}

void VowxProfileMgrObj::SendSingleSelection() {
  if (!panel || pendingRightClick || !profileList) return;
  const int count = profileList->GetSelectedItemCount();
  const long row = count == 1 ? profileList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED) : -1;
  // Several rows leave the details where they are; none takes them away.
  if (count <= 1 && row != reportedRow) {
    reportedRow = row;
    Send(MsgProfileSelect, row);
  }
  UpdateControlStates();
  UpdateCountText();
}

VoString VowxProfileMgrObj::GetSelectedRows(int& count) const {
  std::vector<long> numbers;
  for (int row : GetSelectedRowIndexes()) numbers.push_back(profileList->GetRowNumber(row));
  count = static_cast<int>(numbers.size());
  return MakeSelectionText(numbers);
}

void VowxProfileMgrObj::UpdateCountText() {
  if (!panel) return;
  GetSelectedRows(selectedCount);
  VowxControlAccess(panel, 10037).SetString(MakeCountText(foundCount, listedCount, selectedCount));
}

void VowxProfileMgrObj::ResetFreeFilter() {
  if (!panel) return;
  Send(MsgFilterReset);
  // What was typed before the reset is gone with it: the timer sends nothing of it.
  filterTextPending = false;
  VowxControlAccess(panel, 10031).SetForegroundColour(inactiveFilterColour, 0, 0, wxFONTWEIGHT_NORMAL);
  // Emptied, the field shows its hint again once the keyboard leaves it.
  VowxControlAccess(panel, 10034).ChangeString(VoString());
}

void VowxProfileMgrObj::Send(int id, int64_t param, const VoString& text, int64_t value) const {
  SendToApp(VoCommMessage(id, GetCommId(), param, text, value));
}

std::vector<int> VowxProfileMgrObj::GetSelectedRowIndexes() const {
  std::vector<int> rows;
  if (!profileList) return rows;
  for (long row = profileList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row >= 0;
       row = profileList->GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
    rows.push_back(static_cast<int>(row));
  return rows;
}
