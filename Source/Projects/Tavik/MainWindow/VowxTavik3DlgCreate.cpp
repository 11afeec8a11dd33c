// Building the main window's contents once, in the maker's or the OEM presentation.
#include <algorithm>

#include <wx/settings.h>
#include <wx/weakref.h>

#include "VoDataBase.h"
#include "VoLanguage.h"
#include "VoTavikMessageIds.h"
#include "VoTavikSkin.h"
#include "Vowx3DColorPane.h"
#include "VowxApp.h"
#include "VowxBannerBottomPane.h"
#include "VowxBannerTopPane.h"
#include "VowxBitmapButton.h"
#include "VowxBook.h"
#include "VowxCmpColorPatchesPane.h"
#include "VowxColorMatchObj.h"
#include "VowxColorSelectControl.h"
#include "VowxControlAccess.h"
#include "VowxCustomBlackPointControl.h"
#include "VowxDeviceLinkUpdaterObj.h"
#include "VowxFilteredComboBox.h"
#include "VowxForvaBannerTopPane.h"
#include "VowxGraphPane.h"
#include "VowxHomePanel.h"
#include "VowxICCCreatorDlg_wdr.h"
#include "VowxKBXBatchObj.h"
#include "VowxLayoutTools.h"
#include "VowxOptDeviceLinkObj.h"
#include "VowxPrefs.h"
#include "VowxProfileMgrObj.h"
#include "VowxProfileMgr_wdr.h"
#include "VowxSliderHomeButton.h"
#include "VowxTavik3Dlg.h"
#include "VowxTavik3SlidePanel.h"
#include "VowxTavik_wdr.h"
#include "VowxUIHelpers.h"
#include "VowxVirtualListCtrl.h"
#include "VowxWindowIndex.h"

namespace {

struct TaskButtonImages {
  int id;
  const char* normal;
  const char* pressed;
};

const TaskButtonImages kOEMTaskButtons[] = {
    {10208, "DeviceLinkBtn.png", "DeviceLinkBtnOn.png"},
    {10212, "SaveInkBtn.png", "SaveInkBtnOn.png"},
    {10210, "EditLinkBtn.png", "EditLinkBtnOn.png"},
    {10203, "MultiColorBtn.png", "MultiColorBtnOn.png"},
    {10205, "ReprofilerBtn.png", "ReprofilerBtnOn.png"},
    {10219, "ColorMatchBtn.png", "ColorMatchBtnOn.png"},
    {10221, "ProfileInspectorBtn.png", "ProfileInspectorBtnOn.png"},
    {10223, "BatchListBtn.png", "BatchListBtnOn.png"},
    {10214, "RecalculateBtn.png", "RecalculateBtnOn.png"},
    {10217, "LinearizeDLBtn.png", "LinearizeDLBtnOn.png"},
};

const TaskButtonImages kOEMBatchButtons[] = {
    {10087, "BatchStartBtn.png", nullptr},
    {10088, "BatchStopBtn.png", nullptr},
    {10090, "BatchDeleteBtn.png", nullptr},
    {10091, "BatchCreatePDFReportBtn.png", nullptr},
    {10095, "BatchCreatePDFReportBtn.png", nullptr},
    {10092, "BatchCreateXMLReportBtn.png", nullptr},
    {10096, "BatchCreateXMLReportBtn.png", nullptr},
    {10093, "BatchOpenReportBtn.png", nullptr},
    {10097, "BatchOpenReportBtn.png", nullptr},
    {10099, "BatchCreatePreviewProfileBtn.png", nullptr},
    {10101, "BatchShowProfileBtn.png", nullptr},
    {10102, "BatchRevealProfileBtn.png", nullptr},
};

// Choices that start at their first entry, and controls that start disabled.
constexpr int kSelectFirst[] = {10556, 10558, 10354, 10356, 10436, 10438, 10612, 10614, 10395, 10397};
constexpr int kDisabledAtStart[] = {10447, 10468, 10245, 10608, 10364, 10232, 10233};

// The view check boxes that replay their stored state.
struct ViewPreference {
  const char* key;
  int checkBox;
};
const ViewPreference kViewPreferences[] = {
    {"PrefsViewOptions/ELFitWidthCheck", 10400},
    {"PrefsViewOptions/ICCFitWidthCheck", 10456},
    {"PrefsViewOptions/ICCShowReferenceCheck", 10457},
    {"PrefsViewOptions/LINFitWidthCheck", 10374},
    {"PrefsViewOptions/LINShowReferenceCheck", 10375},
};

// Counts a running step for as long as it runs.
struct DepthScope {
  int& depth;
  explicit DepthScope(int& d) : depth(d) { ++depth; }
  ~DepthScope() { --depth; }
  DepthScope(const DepthScope&) = delete;
  DepthScope& operator=(const DepthScope&) = delete;
};

wxColour MainBackColour() { return LookupColour("MainBackColor", "242 242 242"); }

wxBitmap LoadPicture(const char* file) {
  return wxFileExists(file) ? VoSkinBitmap(file) : wxNullBitmap;
}

void SetBackground(wxWindow* window, const wxColour& colour) {
  if (window) window->SetBackgroundColour(colour);
}

void SetBorderless(wxWindow* window) {
  if (window) window->SetWindowStyleFlag((window->GetWindowStyleFlag() & ~wxBORDER_MASK) | wxBORDER_NONE);
}

template <class T>
T* FindAs(wxWindow* parent, int id) {
  return dynamic_cast<T*>(parent->FindWindow(id));
}

} // namespace

wxWindow* VowxTavik3Dlg::NewPagePanel() {
  return new wxPanel(book, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE, "panel");
}

void VowxTavik3Dlg::CreateContents(bool deferPages) {
  ReadTaskLineColours();
  if (VowxApp::Instance()->GetDataBase()->GetBool("RavensholtOEM", false)) edition = kEditionOEM;
  // The home page and the device-link profiles, the first page of either edition, are built now.
  const size_t firstEmpty = deferPages ? TavikPage::DLMode : TavikPage::Count;
  if (IsOEM())
    CreateOEMContents(firstEmpty);
  else
    CreateMakerContents(firstEmpty);

  FindPageControls();
  // The channel selections hand their clicks on as their own command, which reaches the generic
  // command handler like any other control's.
  BindCommitHandlers();
  Bind(VOWX_EVT_FILTER_STATE, &VowxTavik3Dlg::OnProfileFilter, this);

  PrepareHomePage();
  SetPageBackgrounds();
  AppendTaskPages(!deferPages);
  SetBorderless(book);
  SetUpPageControls();

  CreateMenus();
  LocalizeMainWindow();
  AttachValidators();

  if (topSizer) {
    SetSizer(topSizer, true);
    topSizer->SetSizeHints(this);
  }
  ApplyColours();
  Refresh(true);
  Update();
  SetGamutChartBackgrounds();

  if (deferPages && book) {
    for (int page = static_cast<int>(firstEmpty); page < static_cast<int>(book->GetPageCount()); ++page)
      waitingPages.push_back(page);
    // The window's first paints and the task slider's opening go first.
    idleBuildDelay.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Bind(wxEVT_IDLE, &VowxTavik3Dlg::OnIdleBuildPage, this); });
    idleBuildDelay.StartOnce(idleBuildDelayMs);
  }
  pagesMayBuild = true;

  // The library says whether its Tools entries are offered.
  for (int entry : {MsgOptimiserTask, MsgOpenGlobals}) SendToApp(VoCommMessage(MsgElementState, 0, entry));

  const int startPage = GetStartPage();
  ShowPage(startPage, pageFlags);
  if (IsOEM()) RefreshCurrentTaskLists();
  ApplyViewPreferences();
  HideUnusedControls();
  // The language's texts replaced the layouts' own after they were laid out. The task pages
  // behind the layout's lay themselves out.
  if (book)
    for (size_t page = 0; page < std::min(book->GetPageCount(), size_t(TavikPage::Batch)); ++page)
      VoLayOutNested(book->GetPage(page));
  creationDone = true;

  MakeUniqueName(IsOEM() ? "ForvaDlg" : "TavikDlg");
  FitToScreen(true);
  SetSize(GetMinSize());
  RestoreGeometry(VoString());
}

void VowxTavik3Dlg::FindPageControls() {
  // A page built later keeps what an earlier one found.
  auto find = [this](auto*& slot, int id) {
    auto* found = dynamic_cast<std::remove_reference_t<decltype(*slot)>*>(FindForSetup(id));
    if (found || !IsSettingUpPage()) slot = found;
  };
  find(panel10543, 10543);
  find(panel10336, 10336);
  find(panel10320, 10320);
  find(panel10530, 10530);
}

void VowxTavik3Dlg::GivePatchGridsTheirTasks() {
  // A grid tells its task where the pointer is; until the task has a context, the window.
  const std::pair<int, Task> grids[] = {{10406, EditLinkTask}, {10458, PrinterTask}};
  for (const auto& [id, task] : grids) {
    if (auto* grid = dynamic_cast<VowxCmpColorPatchesPane*>(FindForSetup(id)))
      grid->SetCommId(taskHandles[task] ? taskHandles[task] : GetCommId());
  }
}

void VowxTavik3Dlg::SetUpPageControls() {
  GivePatchGridsTheirTasks();
  if (auto* grid = dynamic_cast<VowxCmpColorPatchesPane*>(FindForSetup(10406))) grid->SetSwatchId(10409);
  if (auto* chart = dynamic_cast<VowxGraphPane*>(FindForSetup(10459))) {
    chart->SetRange(-120, -120, 120, 120);
    if (wxFileExists("ab256x256.jpg")) chart->SetBackgroundImage("ab256x256.jpg");
  }

  for (int id : kSelectFirst) VowxControlAccess(FindForSetup(id)).Select(0);
  for (int id : kDisabledAtStart) VowxControlAccess(FindForSetup(id)).Enable(false);
}

void VowxTavik3Dlg::SetGamutChartBackgrounds() {
  if (wxFileExists("GamutCompression.png")) {
    if (auto* chart = dynamic_cast<VowxGraphPane*>(FindForSetup(10267))) {
      chart->ShowGrid(false);
      chart->SetBackgroundImage("GamutCompression.png");
    }
  }
  if (wxFileExists("GamutCompressionPrtr.png")) {
    for (int id : {10513, 10494}) {
      if (auto* chart = dynamic_cast<VowxGraphPane*>(FindForSetup(id))) {
        chart->ShowGrid(false);
        chart->SetBackgroundImage("GamutCompressionPrtr.png");
      }
    }
  }
}

void VowxTavik3Dlg::HideUnusedControls() {
  VowxControlAccess(FindForSetup(10350)).Show(false);
  for (wxSizer* sizer : {gDLSaveSecondNameLabelSizer, gDLSaveSecondNameRowSizer})
    if (sizer && IsInSetupScope(sizer)) sizer->ShowItems(false);
}

void VowxTavik3Dlg::ReadTaskLineColours() {
  for (size_t i = 0; i < std::size(kTaskLineKeys); ++i) TaskLineColours[i] = LookupColour(kTaskLineKeys[i], "0 0 0");
}

void VowxTavik3Dlg::CreateMakerContents(size_t firstEmpty) {
  new VowxBannerTopPane(this, 10200);
  bottomBanner = new VowxBannerBottomPane(this, 10234);
  topSizer = TavikMainDialogFuncPartly(this, firstEmpty);
  book = FindAs<VowxBook>(this, 10236);

  slidePanel = new VowxTavik3SlidePanel(this, wxID_ANY);
  slidePanel->SetName("TaskSlider");
  if (auto* homeButton = FindAs<VowxSliderHomeButton>(this, 10235)) {
    slidePanel->SetOwner(homeButton);
    homeButton->SetAttachedPanel(slidePanel);
  }
  slidePanel->Init();
  const int bookHeight = book ? book->GetSize().y : slidePanel->GetFullSize().y;
  slidePanel->SetMaxSize(wxSize(slidePanel->GetFullSize().x, bookHeight));
  VowxPrefs prefs;
  slidePanel->SetShowPopups(prefs.GetBool("PrefsViewOptions/DoShowPopups", true));

  ReplaceProfilesPage();
}

void VowxTavik3Dlg::ReplaceProfilesPage() {
  if (!book) return;
  wxWindow* panel = NewPagePanel();
  TavikDLProfilesDialogFunc(panel, false, true);
  // The layout's own page 1 is only a placeholder; it stays behind as a hidden child.
  if (book->GetPageCount() > TavikPage::DLProfiles && book->RemovePage(TavikPage::DLProfiles))
    book->InsertPage(TavikPage::DLProfiles, panel, "DLProfiles", false);
  else
    panel->Hide();
}

void VowxTavik3Dlg::CreateOEMContents(size_t firstEmpty) {
  pageHistory.SetFirstPage(TavikPage::DLProfiles);
  new VowxForvaBannerTopPane(this, 10200);
  bottomBanner = new VowxBannerBottomPane(this, 10234);
  topSizer = ForvaMainDialogFuncPartly(this, firstEmpty);
  book = FindAs<VowxBook>(this, 10228);

  for (const TaskButtonImages& images : kOEMTaskButtons) {
    auto* button = FindAs<VowxBitmapButton>(this, images.id);
    if (!button) continue;
    button->SetHighQualityScaling(true);
    if (wxBitmap normal = LoadPicture(images.normal); normal.IsOk()) button->SetBitmap(normal);
    if (wxBitmap pressed = LoadPicture(images.pressed); pressed.IsOk()) button->SetBitmapPressed(pressed);
    // Empty pictures: the button derives its hover and disabled looks from the normal one.
    button->SetBitmapCurrent(wxNullBitmap);
    button->SetBitmapDisabled(wxNullBitmap);
  }
  if (wxWindow* title = FindWindow(10226)) SetWindowFont(title, 100, 0, 0, 0, wxFONTWEIGHT_BOLD, false, wxString());
  if (wxWindow* detail = FindWindow(10227)) SetWindowFont(detail, 90, 0, 0, 0, wxFONTWEIGHT_NORMAL, false, wxString());

  VoLanguage* language = VoLanguage::Instance();
  SetTitle(ToWxString(language->GetString("AppNameFull", "Ravensholt Forva") + " " +
                      language->GetString("AppVersion", "4")));
}

void VowxTavik3Dlg::PrepareHomePage() {
  auto* homeBook = FindAs<VowxBook>(this, 10659);
  if (!homeBook) return;
  if (wxWindow* holder = FindWindow(10658)) {
    const int width = slidePanel ? slidePanel->GetFullSize().x - 45 : 325;
    const int frame = wxSystemSettings::GetMetric(wxSYS_BORDER_Y, this) +
                      wxSystemSettings::GetMetric(wxSYS_EDGE_X, this) + homeBook->GetInternalBorder();
    holder->SetMinSize(wxSize(width - 2 * frame, wxDefaultCoord));
    // Only room for the slide panel: no keyboard stop that shows nothing.
    holder->SetCanFocus(false);
    holder->Layout();
  }
  auto* homePanel = new VowxHomePanel(homeBook, wxID_ANY);
  homePanel->SetBackgroundColour(MainBackColour());
  if (wxBitmap picture = LoadPicture("BackgroundImg.png"); picture.IsOk()) homePanel->SetBitmap(picture);
  homeBook->AddPage(homePanel, "HomePanel", true);
  SetBorderless(homeBook);
  homeBook->SetBackgroundColour(MainBackColour());
  homeBook->Layout();
  homeBook->Refresh();
}

void VowxTavik3Dlg::SetPageBackgrounds() {
  const wxColour back = MainBackColour();
  for (int id : {10547, 10388}) {
    auto* pageBook = dynamic_cast<VowxBook*>(FindForSetup(id));
    SetBorderless(pageBook);
    SetBackground(pageBook, back);
  }
  for (int id : {10390, 10391}) {
    if (auto* chart = dynamic_cast<VowxGraphPane*>(FindForSetup(id))) {
      chart->SetBackgroundColour(back);
      chart->AddBackgroundColour(back.Red(), back.Green(), back.Blue(), 255);
    }
  }
}

void VowxTavik3Dlg::AppendTaskPages(bool fill) {
  if (!book) return;
  static const struct {
    int page;
    const char* text;
  } kAppended[] = {{TavikPage::Batch, "Batch"},
                   {TavikPage::ProfileMgr, "ProfileMgr"},
                   {TavikPage::DLUpdater, "DLUpdater"},
                   {TavikPage::DLOptimizer, "DLOptimizer"}};
  // Each page only behind its predecessors: a layout that did not build them all gets none.
  for (const auto& appended : kAppended) {
    if (static_cast<int>(book->GetPageCount()) != appended.page) continue;
    wxWindow* panel = NewPagePanel();
    if (fill) FillAppendedPage(appended.page, panel);
    book->AddPage(panel, appended.text, false);
  }
}

void VowxTavik3Dlg::FillAppendedPage(int page, wxWindow* panel) {
  switch (page) {
  case TavikPage::Batch: FillBatchPage(panel); return;
  case TavikPage::ProfileMgr: {
    ProfileMgrSplitterDialogFunc(panel, false, true);
    const wxColour back = MainBackColour();
    std::vector<wxWindow*> backed{panel->FindWindow(10001)};
    if (auto* notebook = dynamic_cast<wxBookCtrlBase*>(panel->FindWindow(10043))) {
      backed.push_back(notebook);
      for (size_t i = 0; i < notebook->GetPageCount(); ++i) backed.push_back(notebook->GetPage(i));
    }
    for (wxWindow* window : backed)
      if (window && window->GetBackgroundColour() != back) window->SetBackgroundColour(back);
    profileMgr->InitPanel(panel);
    if (VowxVirtualListCtrl* list = profileMgr->GetProfileList()) ConnectPointerEvents(list->GetListWindow(), {wxEVT_MOTION});
    ConnectPointerEvents(profileMgr->GetGamut3D(), {wxEVT_MOTION});
    return;
  }
  case TavikPage::DLUpdater:
    linkUpdater->InitPanel(panel);
    if (wxGrid* grid = linkUpdater->GetGrid()) ConnectPointerEvents(grid->GetGridWindow(), {wxEVT_MOTION, wxEVT_LEAVE_WINDOW});
    return;
  case TavikPage::DLOptimizer: linkOptimiser->InitPage(panel, 2); return;
  default: return;
  }
}

void VowxTavik3Dlg::ConnectPointerEvents(wxWindow* source,
                                         std::initializer_list<wxEventTypeTag<wxMouseEvent>> types) {
  if (!source) return;
  for (const auto& type : types) {
    source->Bind(type, &VowxTavik3Dlg::OnMouse, this);
    pointerSources.push_back({source, type});
  }
}

void VowxTavik3Dlg::FillBatchPage(wxWindow* panel) {
  VowxKBXBatchDialogFunc(panel, false, true);
  if (IsOEM()) {
    for (const TaskButtonImages& images : kOEMBatchButtons) {
      auto* button = FindAs<wxBitmapButton>(panel, images.id);
      if (wxBitmap picture = LoadPicture(images.normal); button && picture.IsOk()) button->SetBitmap(picture);
    }
  }
  batch->SetJobList(FindAs<wxListCtrl>(this, 10103));
  batch->SetJobButtons(FindAs<wxButton>(this, 10087), FindAs<wxButton>(this, 10088), FindAs<wxButton>(this, 10090));
  batch->SetProfileReportPDFButton(FindAs<wxBitmapButton>(this, 10091));
  batch->SetProfileReportXMLButton(FindAs<wxBitmapButton>(this, 10092));
  batch->SetOpenProfileReportButton(FindAs<wxBitmapButton>(this, 10093));
  batch->SetReprofileReportPDFButton(FindAs<wxBitmapButton>(this, 10095));
  batch->SetReprofileReportXMLButton(FindAs<wxBitmapButton>(this, 10096));
  batch->SetOpenReprofileReportButton(FindAs<wxBitmapButton>(this, 10097));
  batch->SetPreviewProfileButton(FindAs<wxBitmapButton>(this, 10099));
  batch->SetRevealProfileButton(FindAs<wxBitmapButton>(this, 10102));
  batch->SetShowProfileButton(FindAs<wxBitmapButton>(this, 10101));
  batch->InitPanel(panel, true);
}

void VowxTavik3Dlg::ApplyColours() {
  const wxColour back = MainBackColour();
  const bool wholeWindow = !IsSettingUpPage();
  if (wholeWindow) SetBackgroundColour(back);
  for (int id : {10406, 10458, 10552, 10347, 10300, 10376}) SetBackground(FindForSetup(id), back);
  if (IsOEM()) {
    SetBackground(FindForSetup(10659), back);
  } else {
    for (int id : {10209, 10211, 10204, 10206, 10213}) VowxControlAccess(FindForSetup(id)).MakeStaticTextTransparent();
  }
  if (book && wholeWindow) {
    book->SetBackgroundColour(back);
    // The home page shows the book's background. A transparent window would do that where the
    // system composes windows; here it would keep showing the page that was there before.
    if (book->GetPageCount() > 0) book->GetPage(0)->SetBackgroundColour(back);
  }
  for (int id : {10448, 10366}) {
    if (wxWindow* button = FindForSetup(id)) SetBackground(button->GetParent(), back);
  }
}

void VowxTavik3Dlg::ApplyViewPreferences() {
  VowxPrefs prefs;
  for (const ViewPreference& view : kViewPreferences) {
    wxWindow* checkBox = FindForSetup(view.checkBox);
    if (!checkBox) continue;
    VowxControlAccess(checkBox).SetBool(prefs.GetBool(view.key, false));
    // Handing the click to the page's handler comes with the page handlers.
  }
}

// The pages built after the window is shown.

struct VowxTavik3Dlg::SetupScope {
  SetupScope(wxWindow* root, wxWindow* page) : index(root), page(page) {}
  bool Holds(wxWindow* window) const { return window && (window == page || page->IsDescendant(window)); }
  VowxWindowIndex index;
  wxWindow* page;
};

wxWindow* VowxTavik3Dlg::FindForSetup(int id) {
  if (!setupScope) return FindWindow(id);
  wxWindow* window = setupScope->index.Find(id);
  return setupScope->Holds(window) ? window : nullptr;
}

bool VowxTavik3Dlg::IsInSetupScope(wxSizer* sizer) const {
  if (!setupScope) return true;
  if (!sizer) return false;
  if (setupScope->Holds(sizer->GetContainingWindow())) return true;
  // A sizer's own containing window is set only once it is installed; its items tell where it is.
  for (wxSizerItem* item : sizer->GetChildren()) {
    if (wxWindow* window = item->GetWindow()) return setupScope->Holds(window);
    if (wxSizer* inner = item->GetSizer(); inner && IsInSetupScope(inner)) return true;
  }
  return false;
}

bool VowxTavik3Dlg::IsPageBuilt(int page) const {
  return std::find(waitingPages.begin(), waitingPages.end(), page) == waitingPages.end();
}

void VowxTavik3Dlg::BuildPage(int page) {
  const auto waiting = std::find(waitingPages.begin(), waitingPages.end(), page);
  if (waiting == waitingPages.end() || !pagesMayBuild || pageBuildDepth) return;
  waitingPages.erase(waiting);
  wxWindow* panel = book ? book->GetPage(page) : nullptr;
  if (!panel) return;
  const DepthScope building(pageBuildDepth);
  // Under GTK the keyboard focus can follow the new controls into the hidden page, where the keys
  // and the menu shortcuts get lost: it goes back to where it was, else to the shown page.
  const wxWeakRef<wxWindow> focus = FindFocus();
  if (page < TavikPage::Batch)
    FillMainBookPage(panel, page, IsOEM());
  else
    FillAppendedPage(page, panel);
  // A control remembered before may now have a twin earlier in the window.
  ForgetControls();
  SetUpBuiltPage(page);
  // The language's texts replaced the layout's own after it was laid out.
  if (page < TavikPage::Batch) VoLayOutNested(panel);
  // The toolkit may have put the window's own focus on a new control while another window had the
  // keyboard, out of sight of FindFocus: the window's next key would go to a control never realised.
  if (!KeepsRealizedFocus() && IsActive()) {
    FocusPage();
    return;
  }
  wxWindow* now = FindFocus();
  if (!now || now->IsShownOnScreen() || wxGetTopLevelParent(now) != this) return;
  if (focus && focus->IsShownOnScreen())
    focus->SetFocus();
  else
    SetFocus();
}

void VowxTavik3Dlg::BuildAllPages() {
  while (!waitingPages.empty() && pagesMayBuild && !pageBuildDepth) BuildPage(waitingPages.front());
}

void VowxTavik3Dlg::SetUpBuiltPage(int page) {
  const SetupScope scope(this, book->GetPage(page));
  setupScope = &scope;
  struct Ended {
    const SetupScope*& scope;
    ~Ended() { scope = nullptr; }
  } ended{setupScope};
  // The steps of the creation, in its order; the first three ran before the task pages behind the
  // layout's were added.
  if (page < TavikPage::Batch) {
    FindPageControls();
    BindCommitHandlers();
    SetPageBackgrounds();
  }
  SetUpPageControls();
  LocalizeMainWindow();
  AttachValidators();
  ApplyColours();
  SetGamutChartBackgrounds();
  // A page built while the creation shows its first page gets these with the whole window.
  if (!creationDone) return;
  ApplyViewPreferences();
  HideUnusedControls();
}

void VowxTavik3Dlg::OnIdleBuildPage(wxIdleEvent& event) {
  event.Skip();
  if (waitingPages.empty()) return;
  // Not inside a dialog of the library's or a yield: the building reads preferences from it.
  if (IsBeingDeleted() || !IsShownOnScreen() || VowxApp::IsRequestActive() || IsGuardedYieldRunning() ||
      VoCommObject::GetBroadcastDepth() != 0)
    return;
  BuildPage(waitingPages.front());
  if (!waitingPages.empty()) event.RequestMore();
}
