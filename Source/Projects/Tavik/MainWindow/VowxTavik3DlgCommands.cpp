// The generic command handler: the commands of the window as a whole (page jumps from the menus,
// help, support data, About, preferences, configurations), then the page's own handler; and the
// menu commands with handlers of their own (folders, readme, update check) and hyperlinks.
#include <wx/bookctrl.h>
#include <wx/filedlg.h>
#include <wx/hyperlink.h>
#include <wx/scopeguard.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include "VoDebug.h"
#include "VoError.h"
#include "VoFileSpec.h"
#include "VoLanguage.h"
#include "VoModuleMgr.h"
#include "VoTavikCommands.h"
#include "VoTavikMessageIds.h"
#include "VowxBook.h"
#include "VowxColorMatchObj.h"
#include "VowxDeviceLinkUpdaterObj.h"
#include "VowxKBXBatchObj.h"
#include "VowxMessageIds.h"
#include "VowxOnlineTools.h"
#include "VowxOptDeviceLinkObj.h"
#include "VowxPrefs.h"
#include "VowxProfileMgrObj.h"
#include "VowxTavik3Dlg.h"
#include "VowxTavik3PrefsDlg.h"
#include "VowxTavik3SlidePanel.h"
#include "VowxUIHelpers.h"


namespace {

// Commands of the menus and the pages that the window carries out itself.
enum : int {
  kSaveSupportDataId = 34,
  kHelpId = 5009,
  kAboutId = 5014,
  kPreferencesId = 5022,
  kImportConfigurationId = 5051,
  kExportConfigurationId = 5052,
  kFilterTextId = 10034,
  kBackId = 10232,
  kSliderButtonId = 10235,
  kCleanupConfigurationsId = 25004,
  kSupportId = 25006,
  kPreferencesMenuId = 25009,
};

constexpr int kFilterDelay = 1000;
constexpr int kAboutMessage = 9000;
constexpr int kCleanupConfigurations = 2010;
constexpr int kColorMatchOpened = 12311;
constexpr const char* kPartnerModule = "RVHLFrameworkPlugin";
constexpr const char* kSupportDataKind = "support data";

// Commands that switch to a page. Bit 0 of the page flags is the printer task's reprofiling.
enum class Reprofiling { Keep, Clear, Set };
struct PageJump {
  std::initializer_list<int> ids;
  int page;
  Reprofiling reprofiling;
  bool stop;  // the command ends with the switch; otherwise the page's handler sees it too
};
const PageJump kPageJumps[] = {
    {{4270}, TavikPage::DLOptimizer, Reprofiling::Keep, true},
    {{4720, 10217}, TavikPage::LINSelect, Reprofiling::Keep, true},
    {{9180, 10214}, TavikPage::DLUpdater, Reprofiling::Keep, true},
    {{10203}, TavikPage::ICCData, Reprofiling::Clear, false},
    {{10205}, TavikPage::ICCData, Reprofiling::Set, false},
    {{10208}, TavikPage::DLProfiles, Reprofiling::Keep, true},
    {{10210}, TavikPage::ELSelect, Reprofiling::Keep, true},
    {{10212}, TavikPage::SIProfiles, Reprofiling::Keep, true},
    {{10219, 12300}, TavikPage::ColorMatch, Reprofiling::Keep, false},
    {{10221}, TavikPage::ProfileMgr, Reprofiling::Keep, false},
    {{10223}, TavikPage::Batch, Reprofiling::Keep, false},
    {{25008}, TavikPage::Home, Reprofiling::Keep, false},
};

// The tasks whose pages a page object of their own serves.
bool HasPageObject(VoTavikTask task) {
  switch (task) {
  case VoTavikTask::ColorMatch:
  case VoTavikTask::Batch:
  case VoTavikTask::ProfileMgr:
  case VoTavikTask::Updater:
  case VoTavikTask::Optimiser: return true;
  default: return false;
  }
}

// Commands that open a fixed help topic.
struct HelpCommand {
  int id;
  const char* topic;
};
const HelpCommand kHelpCommands[] = {{5015, "WhatsNewHelp"}, {25005, "HelpQuickStartLink"}};

// The hyperlinks that run the command of their id.
constexpr int kCommandLinks[] = {10219, 10221, 10223, 25008, 25009};

template <class T>
bool Contains(const T& ids, int id) {
  return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

VoString Translate(const char* key, const char* defaultText) {
  return VoLanguage::Instance()->GetString(key, defaultText);
}

// Keeps the task slider out of the way while a modal step runs.
class SlidePanelAside {
public:
  explicit SlidePanelAside(VowxTavik3SlidePanel* panel) : panel(panel), showAgain(panel) {
    if (!panel) return;
    panel->Enable(false);
    panel->Hide();
  }
  ~SlidePanelAside() {
    if (panel) panel->Enable(true);
  }

private:
  VowxTavik3SlidePanel* panel;
  ShowSlidePanelAgain showAgain;
};

// The selected tab of a page's settings notebook; -1 without one.
int SelectedTab(wxWindow* window, int id) {
  auto* notebook = dynamic_cast<wxBookCtrlBase*>(window->FindWindow(id));
  return notebook ? notebook->GetSelection() : -1;
}

// The notebook whose tabs Back steps through before it leaves the page.
wxBookCtrlBase* FindBackNotebook(wxWindow* window, int page) {
  wxWindow* found = nullptr;
  if (page == TavikPage::DLMode) found = window->FindWindow(10347);
  if (page == TavikPage::ICCCMYKMode || (page == TavikPage::DLMode && !found)) found = window->FindWindow(10552);
  return dynamic_cast<wxBookCtrlBase*>(found);
}

// The value a value control tells the library; none for other controls. A multi-line field is no
// value control: its text may be long.
std::optional<wxString> ValueOf(wxWindow* control) {
  if (auto* slider = dynamic_cast<wxSlider*>(control)) return wxString::Format("%d", slider->GetValue());
  if (auto* spin = dynamic_cast<wxSpinCtrl*>(control)) return wxString::Format("%d", spin->GetValue());
  if (auto* spin = dynamic_cast<wxSpinCtrlDouble*>(control)) return wxString::FromDouble(spin->GetValue());
  if (auto* text = dynamic_cast<wxTextCtrl*>(control); text && !text->IsMultiLine()) return text->GetValue();
  return std::nullopt;
}

// Opens a file or folder in the shell; a missing one or a refusal is no concern of the user.
void OpenInShell(const VoFileSpec& spec) {
  try {
    spec.ShellOpen();
  } catch (const VoError&) {
    // The error record has logged itself.
  }
}

}  // namespace

void VowxTavik3Dlg::OnCommand(wxCommandEvent& event) {
  if (!book) return;
  // Fields filled while the window or a page is built announce their first values: no user gave
  // a command, and on the home page each would reach the library as one.
  if (!creationDone || pageBuildDepth) return;
  // A command may reach into any page.
  BuildAllPages();
  const int page = GetCurrentPage();
  const int id = event.GetId();
  recordHistory = id != kBackId;
  if (IsRepeatedValue(event)) return;
  const CommandRoute route = RunWindowCommand(id, page);
  if (route == CommandRoute::Done) return;
  SkipSeparator(event);
  DispatchToPage(page, event, route);
}

VowxTavik3Dlg::CommandRoute VowxTavik3Dlg::RunWindowCommand(int id, int page) {
  for (const PageJump& jump : kPageJumps) {
    if (!Contains(jump.ids, id)) continue;
    int flags = pageFlags;
    if (jump.reprofiling == Reprofiling::Clear) flags &= ~1;
    if (jump.reprofiling == Reprofiling::Set) flags |= 1;
    ShowPage(jump.page, flags);
    if (jump.page == TavikPage::ColorMatch)
      SendToApp(VoCommMessage(kColorMatchOpened, colorMatch->GetCommId()));
    return jump.stop ? CommandRoute::Done : CommandRoute::Window;
  }
  for (const HelpCommand& help : kHelpCommands) {
    if (help.id != id) continue;
    ShowHelp(help.topic, VoString(), false);
    return CommandRoute::Window;
  }
  switch (id) {
  case kSaveSupportDataId: SaveSupportData(); return CommandRoute::Done;
  case MsgOpenGlobals: SendToApp(VoCommMessage(MsgOpenGlobals)); return CommandRoute::Window;
  case kHelpId: ShowPageHelp(page); return CommandRoute::Window;
  case kAboutId: ShowAbout(); return CommandRoute::Done;
  case kPreferencesId:
  case kPreferencesMenuId: OpenPreferences(); return CommandRoute::Window;
  // The library asks for the file: import is value 5, export value 4.
  case kImportConfigurationId: SendConfigurationMessage(page, id, 5); return CommandRoute::Window;
  case kExportConfigurationId: SendConfigurationMessage(page, id, 4); return CommandRoute::Window;
  case kCleanupConfigurationsId: SendConfigurationMessage(page, id, 0); return CommandRoute::Window;
  case kFilterTextId:
    // The profile manager applies its free filter once the typing pauses.
    layoutTimer.StartOnce(kFilterDelay);
    return CommandRoute::Page;
  case kBackId: GoBack(page); return CommandRoute::Done;
  case kSliderButtonId:
    if (slidePanel) slidePanel->Slide(true);
    return CommandRoute::Window;
  case kSupportId:
    if (IsOEM()) CallPartnerPlugin("6");
    return CommandRoute::Done;
  default: return CommandRoute::Page;
  }
}

bool VowxTavik3Dlg::IsRepeatedValue(const wxCommandEvent& event) {
  auto* control = dynamic_cast<wxWindow*>(event.GetEventObject());
  const std::optional<wxString> value = ValueOf(control);
  if (!value) return false;
  for (SentValue& sent : sentValues) {
    if (sent.control.get() != control) continue;
    if (sent.value == *value) return true;
    sent.value = *value;
    return false;
  }
  sentValues.push_back({control, *value});
  return false;
}

void VowxTavik3Dlg::ForgetChangedValues() {
  std::erase_if(sentValues, [](const SentValue& sent) { return ValueOf(sent.control.get()) != sent.value; });
}

void VowxTavik3Dlg::SkipSeparator(wxCommandEvent& event) {
  if (event.GetEventType() != wxEVT_CHOICE && event.GetEventType() != wxEVT_COMBOBOX) return;
  auto* items = dynamic_cast<wxItemContainer*>(event.GetEventObject());
  if (!items) return;
  const int selected = items->GetSelection();
  if (selected == wxNOT_FOUND || !IsHeadingEntry(FromWxString(items->GetString(selected)))) return;
  const int entry = GetEntryAfterHeading(selected, static_cast<int>(items->GetCount()));
  if (entry < 0) return;
  items->SetSelection(entry);
  event.SetInt(entry);
  event.SetString(items->GetString(entry));
}

void VowxTavik3Dlg::DispatchToPage(int page, wxCommandEvent& event, CommandRoute route) {
  const VoTavikTask task = GetPageTask(page);
  // A page object sends on what it does not know with its own handle: the profile manager sent
  // Globals... a second time, addressed to itself, and the library opened its chooser twice.
  if (route == CommandRoute::Window && HasPageObject(task)) return;
  switch (task) {
  case VoTavikTask::DeviceLink: OnDeviceLinkCommand(event); return;
  case VoTavikTask::EditLink: OnEditLinkCommand(event); return;
  case VoTavikTask::Printer: OnPrinterCommand(event); return;
  case VoTavikTask::InkSaving: OnInkSavingCommand(event); return;
  case VoTavikTask::ColorMatch: colorMatch->OnCommand(event); return;
  case VoTavikTask::Linearisation: OnLinearisationCommand(event); return;
  case VoTavikTask::Batch: batch->OnCommand(event); return;
  case VoTavikTask::ProfileMgr: profileMgr->OnCommand(event); return;
  case VoTavikTask::Updater: linkUpdater->OnCommand(event); return;
  case VoTavikTask::Optimiser: linkOptimiser->OnCommand(event); return;
  case VoTavikTask::Home: break;
  case VoTavikTask::None:
    if (page < TavikPage::Count) return;
    break;
  }
  // The home page's buttons and the library's own Tools entries reach the library by their id;
  // the globals entry has been sent already.
  const int id = event.GetId();
  SendToApp(VoCommMessage(id == MsgOpenGlobals ? 0 : id));
}

void VowxTavik3Dlg::GoBack(int page) {
  wxBookCtrlBase* notebook = FindBackNotebook(this, page);
  if (notebook && notebook->GetSelection() >= 1) {
    notebook->SetSelection(notebook->GetSelection() - 1);
    return;
  }
  const int previous = PopPageHistory();
  ShowPage(previous, pageFlags);
}

void VowxTavik3Dlg::ShowPageHelp(int page) {
  int tab = -1;
  if (page == TavikPage::DLMode) tab = SelectedTab(this, 10347);
  if (page == TavikPage::ICCCMYKMode) tab = SelectedTab(this, 10552);
  ShowHelp(GetPageHelpTopic(page, IsReprofiling(), tab), VoString(), false);
}

void VowxTavik3Dlg::SendConfigurationMessage(int page, int id, int64_t value) {
  const VoConfigurationTarget target = GetConfigurationTarget(page);
  Task task;
  switch (target.task) {
  case VoTavikTask::DeviceLink: task = DeviceLinkTask; break;
  case VoTavikTask::Printer: task = PrinterTask; break;
  case VoTavikTask::InkSaving: task = InkSavingTask; break;
  case VoTavikTask::Linearisation: task = LinearisationTask; break;
  default: return;
  }
  if (id == kCleanupConfigurationsId)
    SendToTask(task, kCleanupConfigurations);
  else
    SendToTask(task, target.presetMessage, -1, value);
}

void VowxTavik3Dlg::SaveSupportData() {
  const wxString title = ToWxString(Translate("Save support data", "Save support data"));
  // Opens where the user saved the last one, as every chooser does: the program folder may not be
  // theirs to write. Without the prompt of the file chooser: the question below is the same in
  // every chooser.
  wxFileDialog dialog(this, title, GetChooserFolder(kSupportDataKind),
                      ToWxString(Translate("SaveSupportData.txt", "SaveSupportData.txt")),
                      ToWxString(Translate("Text files (*.txt)|*.txt", "Text files (*.txt)|*.txt")), wxFD_SAVE,
                      wxDefaultPosition, wxDefaultSize, "filedlg");
  // The chooser of this toolkit does not take the name from its constructor.
  dialog.SetName("filedlg");
  VoString path;
  {
    SlidePanelAside aside(slidePanel);
    wxArrayString paths;
    if (RunFileDialog(dialog, paths) == wxID_OK && !paths.empty()) path = ToVoPath(paths[0]);
    RememberChooserFolder(kSupportDataKind, path);
    if (!path.IsEmpty() && FileExists(VoFileSpec(path))) {
      const VoString question =
          Translate("ReplaceSupportDataFile", "The file \"%1\" already exists. Do you want to replace it?")
              .Replace("%1", path);
      if (ShowMessageDialog(this, question, FromWxString(title), wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION) != wxID_YES)
        path = VoString();
    }
  }
  if (!path.IsEmpty()) SendToApp(VoCommMessage(kSaveSupportDataId, GetCommId(), 0, path));
}

void VowxTavik3Dlg::OpenPreferences() {
  SlidePanelAside aside(slidePanel);
  auto* dialog = new VowxTavik3PrefsDlg(this);
  // OK, Cancel and the close box all end with the close code.
  if (dialog->ShowModal() == wxID_CLOSE) {
    for (int page : {TavikPage::ICCSave, TavikPage::DLSave, TavikPage::ELSave, TavikPage::SISave, TavikPage::LINSave})
      LocalizeFollowupOptions(page);
    SendToApp(VoCommMessage(MsgElementState, 0, MsgUpdateProfileLists));
    SendToApp(VoCommMessage(MsgUpdateProfileLists));
    SendToApp(VoCommMessage(MsgTaskPageShown));
  }
  dialog->Destroy();
  if (!IsOEM() && slidePanel) {
    VowxPrefs prefs;
    slidePanel->SetShowPopups(prefs.GetBool("PrefsViewOptions/DoShowPopups", true));
  }
}

void VowxTavik3Dlg::ShowAbout() {
  if (IsOEM())
    CallPartnerPlugin("5");
  else {
    // The library answers inside the call with an information the application shows as a box.
    answeringAbout = true;
    wxON_BLOCK_EXIT_SET(answeringAbout, false);
    SendToApp(VoCommMessage(kAboutMessage, GetCommId()));
  }
}

void VowxTavik3Dlg::CallPartnerPlugin(const char* command) {
  try {
    VoModuleMgr::CallGenericModule(kPartnerModule, command, "");
    Raise();
    return;
  } catch (const VoError& error) {
    DebugPrint(0, "%s command %s: error %d %s", kPartnerModule, command, error.code, error.GetMessage());
  } catch (...) {
    DebugPrint(0, "%s command %s failed", kPartnerModule, command);
  }
  // Without the partner's plug-in the function is simply not there; the program goes on.
  ShowMessageDialog(this, Translate("PartnerFunctionUnavailable", "This function is not available."),
                    Translate("Information", "Information"), wxOK | wxICON_INFORMATION);
}

void VowxTavik3Dlg::OnHyperlink(wxHyperlinkEvent& event) {
  if (Contains(kCommandLinks, event.GetId())) {
    OnCommand(event);
    return;
  }
  if (GetCurrentPage() == TavikPage::DLUpdater) {
    linkUpdater->OnSelectLink(event);
    return;
  }
  event.Skip();
}

void VowxTavik3Dlg::OnOpenEditTargets(wxCommandEvent&) {
  OpenInShell(VoFileSpec(VoFileSpec::GetFolderPath(14) + "/EditTargets/"));
}

void VowxTavik3Dlg::OnOpenTestcharts(wxCommandEvent&) {
  OpenInShell(VoFileSpec(VoFileSpec::GetFolderPath(14) + "/Testcharts/"));
}

void VowxTavik3Dlg::OnOpenReadme(wxCommandEvent&) { OpenInShell(VoFileSpec("readme.txt", VoFolderProgram)); }

void VowxTavik3Dlg::OnCheckForUpdate(wxCommandEvent&) {
  if (IsOEM())
    CallPartnerPlugin("8");
  else
    StartupUpdateCheck(true);
}
