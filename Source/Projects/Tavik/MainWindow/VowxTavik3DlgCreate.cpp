// Building the main window's contents once, in the maker's or the OEM presentation.
#include <wx/settings.h>

#include "VoDataBase.h"
#include "VoLanguage.h"
#include "VoTavikMessageIds.h"
#include "VoTavikSkin.h"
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
#include "VowxForvaBannerTopPane.h"
#include "VowxGraphPane.h"
#include "VowxHomePanel.h"
#include "VowxICCCreatorDlg_wdr.h"
#include "VowxKBXBatchObj.h"
#include "VowxOptDeviceLinkObj.h"
#include "VowxPrefs.h"
#include "VowxProfileMgrObj.h"
#include "VowxProfileMgr_wdr.h"
#include "VowxSliderHomeButton.h"
#include "VowxTavik3Dlg.h"
#include "VowxTavik3SlidePanel.h"
#include "VowxTavik_wdr.h"
#include "VowxUIHelpers.h"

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

void VowxTavik3Dlg::CreateContents() {
  ReadTaskLineColours();
  if (VowxApp::Instance()->GetDataBase()->GetBool("RavensholtOEM", false)) edition = kEditionOEM;
  if (IsOEM())
    CreateOEMContents();
  else
    CreateMakerContents();

  panel10543 = FindAs<VowxCustomBlackPointControl>(this, 10543);
  panel10336 = FindAs<VowxCustomBlackPointControl>(this, 10336);
  panel10320 = FindAs<VowxColorSelectControl>(this, 10320);
  panel10530 = FindAs<VowxColorSelectControl>(this, 10530);
  // The channel selections hand their clicks on as their own command, which reaches the generic
  // command handler like any other control's.
  BindCommitHandlers();

  PrepareHomePage();
  SetPageBackgrounds();
  AppendTaskPages();
  SetBorderless(book);

  for (int id : {10406, 10458}) {
    if (auto* grid = FindAs<VowxCmpColorPatchesPane>(this, id)) grid->SetCommId(GetCommId());
  }
  if (auto* grid = FindAs<VowxCmpColorPatchesPane>(this, 10406)) grid->SetSwatchId(10409);
  if (auto* chart = FindAs<VowxGraphPane>(this, 10459)) {
    chart->SetRange(-120, -120, 120, 120);
    if (wxFileExists("ab256x256.jpg")) chart->SetBackgroundImage("ab256x256.jpg");
  }

  for (int id : kSelectFirst) VowxControlAccess(this, id).Select(0);
  for (int id : kDisabledAtStart) VowxControlAccess(this, id).Enable(false);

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

  if (wxFileExists("GamutCompression.png")) {
    if (auto* chart = FindAs<VowxGraphPane>(this, 10267)) {
      chart->ShowGrid(false);
      chart->SetBackgroundImage("GamutCompression.png");
    }
  }
  if (wxFileExists("GamutCompressionPrtr.png")) {
    for (int id : {10513, 10494}) {
      if (auto* chart = FindAs<VowxGraphPane>(this, id)) {
        chart->ShowGrid(false);
        chart->SetBackgroundImage("GamutCompressionPrtr.png");
      }
    }
  }

  // The library says whether its Tools entries are offered.
  for (int entry : {MsgOptimiserTask, MsgOpenGlobals}) SendToApp(VoCommMessage(MsgElementState, 0, entry));

  const int startPage = GetStartPage();
  ShowPage(startPage, pageFlags);
  if (IsOEM()) RefreshCurrentTaskLists();
  ApplyViewPreferences();

  VowxControlAccess(this, 10350).Show(false);
  for (wxSizer* sizer : {gDLSaveSecondNameLabelSizer, gDLSaveSecondNameRowSizer})
    if (sizer) sizer->ShowItems(false);

  MakeUniqueName(IsOEM() ? "ForvaDlg" : "TavikDlg");
  FitToScreen(true);
  SetSize(GetMinSize());
  RestoreGeometry(VoString());
}

void VowxTavik3Dlg::ReadTaskLineColours() {
  for (size_t i = 0; i < std::size(kTaskLineKeys); ++i) TaskLineColours[i] = LookupColour(kTaskLineKeys[i], "0 0 0");
}

void VowxTavik3Dlg::CreateMakerContents() {
  new VowxBannerTopPane(this, 10200);
  bottomBanner = new VowxBannerBottomPane(this, 10234);
  topSizer = TavikMainDialogFunc(this, false, false);
  book = FindAs<VowxBook>(this, 10236);

  slidePanel = new VowxTavik3SlidePanel(this, wxID_ANY);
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

void VowxTavik3Dlg::CreateOEMContents() {
  pageHistory.SetFirstPage(TavikPage::DLProfiles);
  new VowxForvaBannerTopPane(this, 10200);
  bottomBanner = new VowxBannerBottomPane(this, 10234);
  topSizer = ForvaMainDialogFunc(this, false, false);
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
    auto* pageBook = FindAs<VowxBook>(this, id);
    SetBorderless(pageBook);
    SetBackground(pageBook, back);
  }
  for (int id : {10390, 10391}) {
    if (auto* chart = FindAs<VowxGraphPane>(this, id)) {
      chart->SetBackgroundColour(back);
      chart->AddBackgroundColour(back.Red(), back.Green(), back.Blue(), 255);
    }
  }
}

void VowxTavik3Dlg::AppendTaskPages() {
  if (!book) return;
  // Each page only behind its predecessors: a layout that did not build them all gets none.
  if (book->GetPageCount() == TavikPage::Batch) AppendBatchPage();
  if (book->GetPageCount() == TavikPage::ProfileMgr) {
    wxWindow* panel = NewPagePanel();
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
    book->AddPage(panel, "ProfileMgr", false);
  }
  if (book->GetPageCount() == TavikPage::DLUpdater) {
    wxWindow* panel = NewPagePanel();
    linkUpdater->InitPanel(panel);
    book->AddPage(panel, "DLUpdater", false);
  }
  if (book->GetPageCount() == TavikPage::DLOptimizer) {
    wxWindow* panel = NewPagePanel();
    linkOptimiser->InitPage(panel, 2);
    book->AddPage(panel, "DLOptimizer", false);
  }
}

void VowxTavik3Dlg::AppendBatchPage() {
  wxWindow* panel = NewPagePanel();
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
  book->AddPage(panel, "Batch", false);
}

void VowxTavik3Dlg::ApplyColours() {
  const wxColour back = MainBackColour();
  SetBackgroundColour(back);
  for (int id : {10406, 10458, 10552, 10347, 10300, 10376}) SetBackground(FindWindow(id), back);
  if (IsOEM()) {
    SetBackground(FindWindow(10659), back);
  } else {
    for (int id : {10209, 10211, 10204, 10206, 10213}) VowxControlAccess(this, id).MakeStaticTextTransparent();
  }
  if (book) {
    book->SetBackgroundColour(back);
    // The home page shows the book's background. A transparent window would do that where the
    // system composes windows; here it would keep showing the page that was there before.
    if (book->GetPageCount() > 0) book->GetPage(0)->SetBackgroundColour(back);
  }
  for (int id : {10448, 10366}) {
    if (wxWindow* button = FindWindow(id)) SetBackground(button->GetParent(), back);
  }
}

void VowxTavik3Dlg::ApplyViewPreferences() {
  VowxPrefs prefs;
  for (const ViewPreference& view : kViewPreferences) {
    VowxControlAccess(this, view.checkBox).SetBool(prefs.GetBool(view.key, false));
    // Handing the click to the page's handler comes with the page handlers.
  }
}
