/*
 * Shows the stored preferences in the dialog's controls and writes them back when OK is pressed.
 * CreateControls builds the layout, TranslateControls sets its texts and fills the start page
 * list, LoadPrefs and StorePrefs move values between prefs and the controls, and OnCommand handles
 * the buttons and check boxes. The four text fields go through ShowText and TextOf, whose holders
 * keep the stored text beside the field. The logo has extra state: while its field shows a notice,
 * missingLogoPath stands in for the text, so logo code has to use SetLogoPath and GetLogoPath.
 */
#include "VowxTavik3PrefsDlg.h"

#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/statbmp.h>

#include <algorithm>
#include <memory>

#include "VoDataBase.h"
#include "VoError.h"
#include "VoFileSpec.h"
#include "VoLanguage.h"
#include "VowxApp.h"
#include "VowxControlAccess.h"
#include "VowxImagePreview.h"
#include "VowxMessageIds.h"
#include "VowxOnlineTools.h"
#include "VowxTavik_wdr.h"
#include "VowxUIHelpers.h"

namespace {

// The controls are looked up by these numbers after the layout function has made them, so each
// value has to match the id in the layout.
enum PrefsControlId : int {
  kStartPageLabel = 10660,
  kStartPage = 10661,
  kHidePopups = 10662,
  kUseCustomFolder = 10663,
  kCustomFolder = 10664,
  kChooseCustomFolder = 10665,
  kCustomFolderIcon = 10666,
  kCustomFolderWarning = 10667,
  kCreateSubfolders = 10668,
  kOverwritePreviews = 10669,
  kReportFolderLabel = 10670,
  kReportFolder = 10671,
  kChooseReportFolder = 10672,
  kReportFormatLabel = 10673,
  kReportPDF = 10674,
  kReportXML = 10675,
  kOpenReports = 10676,
  kOverwriteReports = 10677,
  kSubTitleLabel = 10678,
  kSubTitle = 10679,
  kLogoLabel = 10680,
  kLogoPath = 10681,
  kSelectLogo = 10682,
  kResetLogo = 10683,
  kLogoPreview = 10684,
};

constexpr int kSubTitleMaxLength = 80;
constexpr int kLogoPreviewSize = 64;
// File kinds of the logo pictures the reports take (VoFileSpec::GetKind).
constexpr int kKindPhotoshop = 3;
constexpr int kKindJPEG = 7;
constexpr int kKindTIFF = 8;

// Language keys of the labels; each keeps the layout's English text as its default.
const struct {
  int id;
  const char* key;
} kLabelKeys[] = {
    {kStartPageLabel, "PrefsStartWithTaskLabel"},
    {kHidePopups, "PrefsHideSliderPopupsCheck"},
    {kUseCustomFolder, "PrefsCustomICCSavePath"},
    {kCustomFolderWarning, "PrefsCustomICCSavePathWarning"},
    {kCreateSubfolders, "PrefsCustomICCCreateSubfolders"},
    {kOverwritePreviews, "PrefsOverwritePreviewsCheck"},
    {kReportFolderLabel, "PrefsDefaultReportSavePathLabel"},
    {kReportFormatLabel, "PrefsDefaultReportFormatLabel"},
    {kReportPDF, "PrefsDefaultReportFormatPDFRadio"},
    {kReportXML, "PrefsDefaultReportFormatXMLRadio"},
    {kOpenReports, "PrefsOpenReportsCheck"},
    {kOverwriteReports, "PrefsOverwriteReportsCheck"},
    {kSubTitleLabel, "PrefsReportSubTitleLabel"},
    {kLogoLabel, "PrefsReportLogoLabel"},
    {kSelectLogo, "PrefsSelectReportLogo"},
    {kResetLogo, "PrefsResetReportLogo"},
};

// The page the main window shows first, by the language key of its name.
struct StartPage {
  // Serves both as the language key and as the text shown when the language has no entry for it.
  const char* key;
  int page;
};
// The rows stand in the order of the list, while the page number travels as item data and is what
// gets stored. Rows can therefore be reordered freely, but changing a number changes what stored
// preferences mean: a stored 6 selects the second row here and the first row of the OEM table.
const StartPage kMakerStartPages[] = {
    {"MenuHomepage", 0},    {"MenuPrinterProfiling", 6},       {"MenuPrinterReprofiling", 9},
    {"MenuDeviceLink", 1},  {"MenuDeviceLinkEdit", 4},         {"MenuSaveInk", 11},
    {"MenuDeviceLinkRecalculate", 20}, {"MenuLIN", 15},        {"MenuColorMatch", 14},
    {"MenuProfileManager", 19},
};
// This table has no page 0, which is why LoadPrefs falls back to page 1 for this edition.
const StartPage kOEMStartPages[] = {
    {"PrinterProfilingButtonCaption", 6}, {"PrinterReprofilingButtonCaption", 9},
    {"DLProfilingButtonCaption", 1},      {"DLEditingButtonCaption", 4},
    {"SIProfilingButtonCaption", 11},     {"MenuDeviceLinkRecalculate", 20},
    {"MenuLIN", 15},                      {"ColorMatch", 14},
    {"Profile Manager", 19},
};

// Stored as "show", while the check box says "hide": LoadPrefs and StorePrefs both invert the
// value, and have to do so together.
constexpr const char* kPopups = "PrefsViewOptions/DoShowPopups";
constexpr const char* kStartPageKey = "PrefsViewOptions/DoShowStartpage";
constexpr const char* kUseCustomFolderKey = "PrefsProfileOptions/UseCustomICCFolder";
constexpr const char* kCustomFolderKey = "PrefsProfileOptions/CustomICCFolder";
constexpr const char* kSubfoldersKey = "PrefsProfileOptions/CustomICCCreateSubfolders";
constexpr const char* kOverwritePreviewsKey = "PrefsProfileOptions/DoOverwritePreviews";
constexpr const char* kOverwriteReportsKey = "PrefsReportOptions/DoOverwriteReports";
constexpr const char* kOpenReportsKey = "PrefsReportOptions/DoOpenReports";
constexpr const char* kReportFolderKey = "PrefsReportOptions/DefaultReportSavePath";
constexpr const char* kReportFormatKey = "PrefsReportOptions/DefaultReportFormat";
constexpr const char* kSubTitleKey = "PrefsReportOptions/ReportSubTitle";
constexpr const char* kLogoKey = "PrefsReportOptions/ReportLogoPath";

VoString Translate(const VoString& key, const VoString& defaultText) {
  return VoLanguage::Instance()->GetString(key, defaultText);
}

// Takes the control out of the dialog for good: disabled, hidden, its row closed up.
void Withdraw(wxWindow* parent, int id) {
  VowxControlAccess control(parent, id);
  control.Enable(false);
  control.Show(false);
  control.Layout(0);
}

// The control's present label goes in as the default text, so a missing translation keeps it. An
// id without a control is passed over, since the label is read through the window pointer.
void TranslateLabel(wxWindow* parent, int id, const VoString& key) {
  VowxControlAccess control(parent, id);
  if (control.GetWindow()) control.SetString(FromWxString(control.GetWindow()->GetLabel()), key);
}

void TranslateGroup(wxSizer* sizer, const VoString& key) {
  VowxControlAccess group(sizer);
  if (group.GetControl()) group.SetString(FromWxString(group.GetControl()->GetLabel()), key);
}

}  // namespace

wxBEGIN_EVENT_TABLE(VowxTavik3PrefsDlg, VowxPrefsBaseDlg)
  EVT_BUTTON(wxID_ANY, VowxTavik3PrefsDlg::OnCommand)
  EVT_CHECKBOX(wxID_ANY, VowxTavik3PrefsDlg::OnCommand)
wxEND_EVENT_TABLE()

VowxTavik3PrefsDlg::VowxTavik3PrefsDlg(wxWindow* parent)
    : VowxPrefsBaseDlg(VoCommId(-1), parent, VoString(),
                       wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER),
      owner(parent) {
  AssignCommId(this, "VowxTavikPrefsDlg");
  Init();
  // Return presses OK wherever the focus is but on a button, which takes it as its own click:
  // the toolkit's choice would drop down its list and its fields ignore it. Space or the arrows
  // work the choice.
  Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
    // The key is swallowed when the OK click was carried out. In the other cases, such as Return
    // with a modifier or without a usable OK button, it is skipped and goes on to the focused
    // control.
    const int key = event.GetKeyCode();
    wxWindow* focus = wxWindow::FindFocus();
    if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && !event.HasAnyModifiers() &&
        !dynamic_cast<wxButton*>(focus) && EmulateButtonClickIfPresent(wxID_OK))
      return;
    event.Skip();
  });
  // The hidden box is still loaded and stored, so the subfolder preference passes through the
  // dialog unchanged.
  VowxControlAccess(this, kCreateSubfolders).Show(false);
  UpdateLogoPreview();
  // Measured after UpdateLogoPreview, which reserves the room for the picture. The same size
  // becomes the minimum, and the wrapped warning is fitted last because its height depends on the
  // width the text has by then.
  const wxSize best = GetBestSize();
  SetInitialSize(best);
  SetMinSize(best);
  FitWrappedText(FindWindow(kCustomFolderWarning));
  LayOutCustomFolder();
}

VowxTavik3PrefsDlg::~VowxTavik3PrefsDlg() = default;

bool VowxTavik3PrefsDlg::IsOEM() const {
  VowxApp* app = VowxApp::Instance();
  // Without an application object the dialog behaves as the maker's edition.
  return app && app->GetDataBase()->GetBool("RavensholtOEM", false);
}

VoString VowxTavik3PrefsDlg::GetDefaultReportFolder() {
  // LoadPrefs compares this text with the stored folder to tell whether the default is shown, so a
  // change in its form makes an older stored default count as a folder of the user's own.
  return VoFileSpec(Translate("AppNameInternal", "Tavik5") + "/Reports/", VoFolderDocuments).GetOSPath();
}

void VowxTavik3PrefsDlg::CreateControls() {
  // With both flags false the function just builds the controls and returns their sizer. It is
  // attached at the end, so that the withdrawn controls and widened buttons below are counted in
  // the size hints.
  wxSizer* top = TavikPrefsDialogFunc(this, false, false);
  // Hidden, so that "DoOverwriteReports" keeps whatever value it has.
  Withdraw(this, kOverwriteReports);
  // Set through the holder and not on the field itself, as the holder is what hands the stored
  // sub-title back to StorePrefs.
  subTitleText.SetMaxLength(dynamic_cast<wxTextCtrl*>(FindWindow(kSubTitle)), kSubTitleMaxLength);
  // The layout's narrow "..." buttons grow as far as the theme's padding needs for the label.
  for (int id : {kChooseCustomFolder, kChooseReportFolder}) {
    if (wxWindow* button = FindWindow(id)) {
      button->SetWindowStyleFlag(button->GetWindowStyleFlag() | wxBU_EXACTFIT);
      // The best size is cached, so without this the next lines would measure the button as it was
      // before the style changed.
      button->InvalidateBestSize();
      const wxSize size = button->GetMinSize();
      // Widens but does not narrow: a minimum of 20 with a best width of 34 becomes 34, and a
      // minimum of 40 stays 40. The height stays as laid out.
      button->SetMinSize(wxSize(std::max(size.x, button->GetBestSize().x), size.y));
    }
  }
  // The pop-up box is withdrawn from view but still loaded and stored, so its preference survives
  // an OK in this edition.
  if (IsOEM()) {
    Withdraw(this, kHidePopups);
    Withdraw(this, wxID_HELP);
  }
  SetSizer(top, true);
  top->SetSizeHints(this);
}

void VowxTavik3PrefsDlg::TranslateControls() {
  for (const auto& label : kLabelKeys) TranslateLabel(this, label.id, label.key);
  TranslateGroup(PrefsViewOptionsBoxSizer, "PrefsViewOptionsSizer");
  TranslateGroup(PrefsProfileOptionsBoxSizer, "PrefsProfileOptionsSizer");
  TranslateGroup(PrefsReportOptionsBoxSizer, "PrefsReportOptionsSizer");
  TranslateGroup(PrefsCustomReportBoxSizer, "PrefsReportCustomOptionsSizer");

  if (auto* choice = dynamic_cast<wxChoice*>(FindWindow(kStartPage))) {
    // Drops the entries already in the list, so that index 0 below is the first row and a second
    // run does not double the pages.
    choice->Clear();
    VowxControlAccess pages(choice);
    int index = 0;
    auto fill = [&](const auto& table) {
      for (const StartPage& page : table) {
        pages.InsertItem(index, Translate(page.key, page.key));
        pages.SetItemData(index++, page.page);
      }
    };
    if (IsOEM())
      fill(kOEMStartPages);
    else
      fill(kMakerStartPages);
  }
  VowxControlAccess(this, wxID_OK).SetString("OK", "OK");
  VowxControlAccess(this, wxID_CANCEL).SetString("Cancel", "Cancel");
}

void VowxTavik3PrefsDlg::LoadPrefs() {
  VowxControlAccess(this, kHidePopups).SetBool(!prefs.GetBool(kPopups, true));

  // The fallback has to be a page of the edition's own table.
  const int startPage = prefs.GetInt(kStartPageKey, IsOEM() ? 1 : 0);
  VowxControlAccess pages(this, kStartPage);
  // Searches by page number, not by row. A number absent from the table, such as 0 in the OEM
  // edition, matches no row and the selection is left as it was.
  for (int i = 0; i < pages.GetCount(); ++i) {
    if (pages.GetItemData(i) == startPage) {
      pages.Select(i);
      break;
    }
  }

  const bool useCustomFolder = prefs.GetBool(kUseCustomFolderKey, false);
  VowxControlAccess(this, kUseCustomFolder).SetBool(useCustomFolder);
  // Called directly, so the row's state follows the stored value without waiting for a click to
  // reach OnCommand.
  EnableCustomFolder(useCustomFolder);
  // The folder is loaded and stored even while the option is off, so it is still there when the
  // user turns the option on again.
  ShowText(kCustomFolder, prefs.GetString(kCustomFolderKey, VoString()));
  VowxControlAccess(this, kCreateSubfolders).SetBool(prefs.GetBool(kSubfoldersKey, false));
  VowxControlAccess(this, kOverwritePreviews).SetBool(prefs.GetBool(kOverwritePreviewsKey, false));
  VowxControlAccess(this, kOverwriteReports).SetBool(prefs.GetBool(kOverwriteReportsKey, false));
  VowxControlAccess(this, kOpenReports).SetBool(prefs.GetBool(kOpenReportsKey, true));

  // The default folder is created whichever folder is stored. The comparison just decides whether
  // a failure is reported to the user.
  const VoString defaultFolder = GetDefaultReportFolder();
  const VoString reportFolder = prefs.GetString(kReportFolderKey, defaultFolder);
  ShowText(kReportFolder, reportFolder);
  CreateDefaultReportFolder(defaultFolder, reportFolder == defaultFolder);

  // Any number other than 1 shows as PDF; a stored 2, for instance, is written back as 0 when OK
  // is pressed.
  const bool xml = prefs.GetInt(kReportFormatKey, 0) == 1;
  VowxControlAccess(this, xml ? kReportXML : kReportPDF).SetBool(true);
  ShowText(kSubTitle, prefs.GetString(kSubTitleKey, VoString()));
  // Sets the path alone. The picture follows from UpdateLogoPreview, which the constructor calls
  // after Init.
  SetLogoPath(prefs.GetString(kLogoKey, VoString()));
}

void VowxTavik3PrefsDlg::StorePrefs() {
  prefs.SetBool(kPopups, !VowxControlAccess(this, kHidePopups).GetBool());
  VowxControlAccess pages(this, kStartPage);
  prefs.SetInt(kStartPageKey, pages.GetSelectionData());  // 0 when none is selected
  prefs.SetBool(kOverwritePreviewsKey, VowxControlAccess(this, kOverwritePreviews).GetBool());
  prefs.SetBool(kUseCustomFolderKey, VowxControlAccess(this, kUseCustomFolder).GetBool());
  prefs.SetString(kCustomFolderKey, TextOf(kCustomFolder));
  prefs.SetBool(kSubfoldersKey, VowxControlAccess(this, kCreateSubfolders).GetBool());
  prefs.SetBool(kOverwriteReportsKey, VowxControlAccess(this, kOverwriteReports).GetBool());
  prefs.SetBool(kOpenReportsKey, VowxControlAccess(this, kOpenReports).GetBool());
  // An empty field stores the folder it stood for when the dialog showed it.
  VoString reportFolder = TextOf(kReportFolder);
  if (reportFolder.IsEmpty()) reportFolder = GetDefaultReportFolder();
  prefs.SetString(kReportFolderKey, reportFolder);
  prefs.SetInt(kReportFormatKey, VowxControlAccess(this, kReportXML).GetBool() ? 1 : 0);
  prefs.SetString(kSubTitleKey, TextOf(kSubTitle));
  // Taken from GetLogoPath, since the field itself may hold the "File not found!" notice.
  prefs.SetString(kLogoKey, GetLogoPath());
  prefs.Flush();
}

// Estimates the line count from the width of the unwrapped label: a label 450 wide in a text 200
// wide gives 450 / 200 + 1 = 3 lines, and at a line height of 15 a minimum height of 45. Word
// breaks are not considered, and an exact multiple such as 400 also gives 3 lines. This just sets
// the minimum size; the callers lay out the sizer afterwards.
void VowxTavik3PrefsDlg::FitWrappedText(wxWindow* window) {
  auto* text = dynamic_cast<wxStaticText*>(window);
  if (!text) return;
  const int width = text->GetSize().x;
  const wxSize label = text->GetTextExtent(text->GetLabel());
  // A text not laid out yet has no width: it counts as one pixel.
  const int lines = label.x / std::max(width, 1) + 1;
  text->SetMinSize(wxSize(width, lines * label.y));
}

void VowxTavik3PrefsDlg::OnSize(wxSizeEvent& event) {
  // The new width can change the number of lines, so the height is worked out again before the row
  // is laid out with it.
  FitWrappedText(FindWindow(kCustomFolderWarning));
  LayOutCustomFolder();
  VowxPrefsBaseDlg::OnSize(event);
}

// The event table sends every button and check box here, whatever its id. Ids without a case do
// nothing: those check boxes are read when StorePrefs runs.
void VowxTavik3PrefsDlg::OnCommand(wxCommandEvent& event) {
  switch (event.GetId()) {
    case wxID_HELP:
      ShowHelp("PreferencesHelp", VoString(), false);
      break;
    case wxID_OK:
      // Has to come before Close, as it reads the values out of the controls. Cancel and the close
      // request skip this step, which is all that sets them apart from OK.
      StorePrefs();
      Close();
      break;
    case wxID_CANCEL:
    case MsgCloseRequest:
      Close();
      break;
    case kUseCustomFolder:
      EnableCustomFolder(VowxControlAccess(this, kUseCustomFolder).GetBool());
      // EnableCustomFolder shows or hides the icon, so the row has to be laid out again.
      LayOutCustomFolder();
      break;
    case kChooseCustomFolder:
      ChooseFolder(kCustomFolder, "PrefsCustomICCFolderDlg");
      break;
    case kChooseReportFolder:
      ChooseFolder(kReportFolder, "PrefsDefaultReportSavePathDlg");
      break;
    case kSelectLogo:
      ChooseLogo();
      break;
    case kResetLogo:
      // An empty path makes UpdateLogoPreview turn to the program's own logo.
      SetLogoPath(VoString());
      UpdateLogoPreview();
      break;
    default:
      break;
  }
}

// The icon is handled apart from the rest of the row because it is hidden as well as disabled when
// the option is off.
void VowxTavik3PrefsDlg::EnableCustomFolder(bool on) {
  VowxControlAccess(PrefsCustomFolderSizer).Enable(on);
  VowxControlAccess icon(this, kCustomFolderIcon);
  icon.Enable(on);
  icon.Show(on);
}

void VowxTavik3PrefsDlg::LayOutCustomFolder() {
  if (PrefsCustomFolderSizer) PrefsCustomFolderSizer->Layout();
}

void VowxTavik3PrefsDlg::ChooseFolder(int fieldId, const char* titleKey) {
  // The dialog starts in the folder the field shows, and the title key doubles as the default
  // title. Any result but OK leaves the field as it was.
  VowxControlAccess field(this, fieldId);
  wxDirDialog dialog(this, ToWxString(Translate(titleKey, titleKey)), ToWxString(field.GetString()),
                     wxDD_DEFAULT_STYLE, wxDefaultPosition, wxDefaultSize, "wxDirCtrl");
  wxString folder;
  if (RunDirDialog(dialog, folder) == wxID_OK) ShowText(fieldId, ToVoPath(folder), true);
}

void VowxTavik3PrefsDlg::ChooseLogo() {
  // The patterns before the bar are part of the name the user reads and those after it do the
  // filtering. A new extension belongs in both, and its kind in the test below.
  const VoString request = Translate("SelectFile", "Select a file") + "\t\t" +
                           Translate("ImageFiles", "TIFF, JPEG and PSD files") +
                           "(*.tif;*.tiff;*.jpg;*.jpeg;*.psd)|*.tif;*.tiff;*.jpg;*.jpeg;*.psd";
  // A wxWidgets window is released with Destroy rather than delete; the deleter does this on each
  // of the returns below.
  std::unique_ptr<wxFileDialog, void (*)(wxFileDialog*)> dialog(
      ShowFileDialog(false, request, this), [](wxFileDialog* d) { d->Destroy(); });
  wxArrayString paths;
  if (RunFileDialog(*dialog, paths) != wxID_OK || paths.empty()) return;
  const VoString path = ToVoPath(paths[0]);
  const int kind = VoFileSpec(path).GetKind();
  // A file of another kind is dropped without a message, and the present logo and preview stay.
  if (kind != kKindJPEG && kind != kKindTIFF && kind != kKindPhotoshop) return;
  SetLogoPath(path);
  UpdateLogoPreview();
}

void VowxTavik3PrefsDlg::SetLogoPath(const VoString& path) {
  // Ends the notice state first. If the flag stayed set, GetLogoPath would go on returning the old
  // missing path and the new one would be lost on OK.
  showsMissingLogo = false;
  missingLogoPath = VoString();
  ShowText(kLogoPath, path);
}

VoString VowxTavik3PrefsDlg::GetLogoPath() {
  if (showsMissingLogo) return missingLogoPath;
  return TextOf(kLogoPath);
}

// A new text field needs its case here. Without one ShowText does nothing and TextOf returns an
// empty text, which StorePrefs would then write over the stored value.
VowxWholeFieldText* VowxTavik3PrefsDlg::FieldText(int id) {
  switch (id) {
    case kCustomFolder: return &customFolderText;
    case kReportFolder: return &reportFolderText;
    case kSubTitle: return &subTitleText;
    case kLogoPath: return &logoPathText;
    default: return nullptr;
  }
}

void VowxTavik3PrefsDlg::ShowText(int id, const VoString& text, bool withEvent) {
  if (VowxWholeFieldText* holder = FieldText(id)) holder->Show(dynamic_cast<wxTextEntry*>(FindWindow(id)), text, withEvent);
}

VoString VowxTavik3PrefsDlg::TextOf(int id) {
  VowxWholeFieldText* holder = FieldText(id);
  return holder ? holder->Get(dynamic_cast<wxTextEntry*>(FindWindow(id))) : VoString();
}

void VowxTavik3PrefsDlg::UpdateLogoPreview() {
  auto* preview = dynamic_cast<wxStaticBitmap*>(FindWindow(kLogoPreview));
  if (!preview) return;
  const VoString path = GetLogoPath();
  // Trimmed for the search alone; path keeps its blanks and is the text remembered below.
  VoFileSpec file(path.Trim(" \t"));
  // Without a logo of their own the reports take the program's.
  if (!FileExists(file)) file = VoFileSpec("logo.jpg", VoFolderProgram);
  wxImage image;
  // The file here is the user's logo or, failing that, the program's. The notice therefore appears
  // when both are missing; a missing logo of the user's own just shows the program's picture and
  // leaves the path in the field.
  if (FileExists(file)) {
    auto* ownerObject = dynamic_cast<VoCommObject*>(owner);
    // The preview request runs under the owner's comm id if the owner is a comm object, otherwise
    // under the dialog's.
    VowxImagePreview request(ownerObject ? ownerObject->GetCommId() : GetCommId());
    image = request.GetPreviewImage(file.GetOSPath(), kLogoPreviewSize);
  } else {
    // The field shows the notice; the path it replaces is what the dialog stores.
    VowxControlAccess(this, kLogoPath).ChangeString(Translate("10012", "File not found!"));
    // The path came from GetLogoPath, so a second run while the notice is up saves the same path
    // again and not the notice.
    missingLogoPath = path;
    showsMissingLogo = true;
  }
  // A failed preview leaves an empty bitmap, and the fixed minimum size keeps its place in the
  // layout.
  preview->SetBitmap(image.IsOk() ? wxBitmap(image) : wxBitmap());
  preview->SetMinSize(wxSize(kLogoPreviewSize, kLogoPreviewSize));
  Layout();
}

void VowxTavik3PrefsDlg::CreateDefaultReportFolder(const VoString& folder, bool shown) {
  // The error ends here in both cases, so a folder that cannot be made does not stop the
  // preferences from loading.
  try {
    VoFileSpec(folder).CreateDirectoryRecursive();
  } catch (const VoError&) {
    // The error has logged itself. The user hears of it only when it is the folder shown.
    if (!shown) return;
    const VoString text = Translate("PrefsReportFolderError", "The report folder cannot be created:");
    ShowMessageDialog(owner, text + "\n" + folder, Translate("Alert", "Alert"), wxOK | wxICON_WARNING);
  }
}
