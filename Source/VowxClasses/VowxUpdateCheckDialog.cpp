/*
 * Runs one update check from the due test to the result page, and keeps the check's settings in
 * the preferences. Settings go from the preferences into members and controls, and the destructor
 * brings them back. The flags member carries the caller's options and, once CheckVersion has run,
 * its result bit, from which BuildResultPage picks caption and text. CheckForUpdates gives the
 * order of calls: construct, set the application name, build the address, check, and show the
 * dialog only when the result calls for it.
 */
#include "VowxUpdateCheckDialog.h"

#include <wx/spinctrl.h>

#include <cstdlib>
#include <ctime>

#include "VoDate.h"
#include "VoError.h"
#include "VoSearchVersionThread.h"
#include "VoSystem.h"
#include "VowxOnlineTools.h"
#include "VowxPrefs.h"
#include "VowxUIHelpers.h"

namespace {

const char* const kKeyEnabled = "UpdateCheck/UpdateIntervalEnabled";
const char* const kKeyInterval = "UpdateCheck/UpdateInterval";
const char* const kKeyLastCheck = "UpdateCheck/LastUpdateCheck";
// Stands in for an empty last-check time: so long ago that the check is due for whatever interval
// the spin control allows (1 to 365 days).
const char* const kNeverChecked = "2013-01-01 00:00:00";
const char* const kDefaultHeader = "<body bgcolor='#f2f2f2' text='#002b47'>";
// The version server's base address, scrambled as the language files carry it.
const char* const kDefaultVersionBase = "bdV1gMB=}@P;zoMb%wuef5+=^sCVw#0>F.0:WVRU";

VoString Translate(const char* key, const char* defaultText) {
  return VoLanguage::Instance()->GetString(key, defaultText);
}

// The tm structure counts years from 1900 and months from 0, so a tm_year of 124 with tm_mon 0
// becomes January 2024.
VoDate LocalNow() {
  time_t now = time(nullptr);
  tm t{};
  localtime_r(&now, &t);
  return VoDate(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
}

// Error details may be any text the server sent: shown as text, never as markup.
VoString EscapeHtml(const VoString& text) {
  // The ampersand must go first: done last, it would turn the "&lt;" made from "<" into
  // "&amp;lt;".
  return text.Replace("&", "&amp;").Replace("<", "&lt;").Replace(">", "&gt;");
}

// Gives null for a null parent, an unknown id or a control of another type, so callers test the
// result before using it.
template <class T>
T* FindChild(wxWindow* parent, int id) {
  return parent ? wxDynamicCast(parent->FindWindow(id), T) : nullptr;
}

}  // namespace

wxBEGIN_EVENT_TABLE(VowxUpdateCheckDialog, wxDialog)
  EVT_SIZE(VowxUpdateCheckDialog::OnSize)
  EVT_CHAR_HOOK(VowxUpdateCheckDialog::OnCharHook)
  EVT_CHECKBOX(VowxUpdateCheckDialog::IdAutoCheck, VowxUpdateCheckDialog::OnCheckBox)
  EVT_HTML_LINK_CLICKED(VowxUpdateCheckDialog::IdHtml, VowxUpdateCheckDialog::OnLinkClicked)
wxEND_EVENT_TABLE()

VowxUpdateCheckDialog::VowxUpdateCheckDialog(wxWindow* parent, VowxPrefs* prefs_, int flags_,
                                             const wxSize& size, const wxPoint& position)
    : wxDialog(parent, wxID_ANY, ToWxString(Translate("UpdCheckDialogTitle", "Update check")),
               position, size, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, "dialog"),
      flags(flags_) {
  showAutoCheck = (flags & FlagShowAutoCheck) != 0;
  showInterval = (flags & FlagShowInterval) != 0;
  // One reference is held in either case, and the destructor gives it up with a single Release.
  if (prefs_) {
    prefs = prefs_;
    prefs->AddRef();
  } else {
    prefs = new VowxPrefs;
  }
  versionStrings.SetTextEncoding(VoLanguage::EncodingUTF8);
  // Must come before AskEnableOnce, which saves all three settings and would otherwise overwrite
  // the stored interval and last check with the members' initial values.
  LoadSettings();
  // A user who has just answered the question is not offered the same choice again in this dialog.
  // CreateControls reads both members, so this has to be settled before it runs.
  if (AskEnableOnce()) {
    showAutoCheck = false;
    showInterval = false;
  }
  panel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "panel");
  CreateControls(panel, true, true);
  sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(panel, 1, wxEXPAND);
  SetSizerAndFit(sizer);
  // The check box must have its value before EnableIntervalControls reads it to enable or grey the
  // interval row.
  WriteControls();
  panel->SetBackgroundColour(panelColour);
  EnableIntervalControls();
  BuildResultPage();
  Layout();
}

VowxUpdateCheckDialog::~VowxUpdateCheckDialog() {
  // The child controls still exist here, as the base class destroys them later, so their last
  // values can reach the preferences. Saving has to precede the Release below.
  ReadControls();
  SaveSettings();
  EndSearch();
  prefs->Release();
}

wxSizer* VowxUpdateCheckDialog::CreateControls(wxWindow* parent, bool callFit, bool setSizer) {
  wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
  top->Add(new wxPanel(parent, IdPanel, wxDefaultPosition, wxSize(-1, 20), wxTAB_TRAVERSAL, "panel"),
           0, wxEXPAND);
  wxHtmlWindow* html = new wxHtmlWindow(parent, IdHtml, wxDefaultPosition, wxSize(500, 300),
                                        wxHW_SCROLLBAR_AUTO, "htmlWindow");
  top->Add(html, 1, wxEXPAND | wxLEFT | wxRIGHT, 10);

  wxBoxSizer* autoRow = new wxBoxSizer(wxHORIZONTAL);
  wxCheckBox* check = new wxCheckBox(parent, IdAutoCheck, wxString(), wxDefaultPosition,
                                     wxDefaultSize, 0, wxDefaultValidator, "check");
  wxStaticText* checkText = new wxStaticText(
      parent, wxID_ANY,
      ToWxString(Translate("UpdAutoCheckBoxText", "Enable automatic update check")),
      wxDefaultPosition, wxDefaultSize, 0, "staticText");
  checkText->SetForegroundColour(textColour);
  autoRow->Add(check, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
  autoRow->Add(checkText, 0, wxALIGN_CENTER_VERTICAL);
  // A hidden check box still holds its value: ReadControls and EnableIntervalControls use it
  // whether or not it is shown.
  check->Show(showAutoCheck);
  check->Enable(showAutoCheck);
  checkText->Show(showAutoCheck);
  top->Add(autoRow, 0, wxALL, 10);

  wxBoxSizer* intervalRow = new wxBoxSizer(wxHORIZONTAL);
  wxStaticText* text1 = new wxStaticText(
      parent, IdIntervalText1, ToWxString(Translate("UpdAutoIntervalText1", "Check for updates every")),
      wxDefaultPosition, wxDefaultSize, 0, "staticText");
  wxSpinCtrl* spin = new wxSpinCtrl(parent, IdInterval, wxString(), wxDefaultPosition,
                                    wxSize(60, -1), wxSP_ARROW_KEYS, 1, 365, interval, "wxSpinCtrl");
  wxStaticText* text2 = new wxStaticText(
      parent, IdIntervalText2, ToWxString(Translate("UpdAutoIntervalText2", "days.")),
      wxDefaultPosition, wxDefaultSize, 0, "staticText");
  for (wxWindow* window : {static_cast<wxWindow*>(text1), static_cast<wxWindow*>(spin),
                           static_cast<wxWindow*>(text2)}) {
    window->SetForegroundColour(textColour);
    window->Show(showInterval);
  }
  intervalRow->Add(text1, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
  intervalRow->Add(spin, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
  intervalRow->Add(text2, 0, wxALIGN_CENTER_VERTICAL);
  top->Add(intervalRow, 0, wxLEFT | wxRIGHT | wxBOTTOM, 10);

  // The button that closes the box: its default, where the keyboard starts.
  wxButton* ok = new wxButton(parent, wxID_OK);
  top->Add(ok, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 10);
  TranslateStockButtons(parent);
  ok->SetDefault();
  ok->SetFocus();

  // With setSizer false the caller has to install the returned sizer itself, and callFit has no
  // effect.
  if (setSizer) {
    parent->SetSizer(top);
    if (callFit) top->SetSizeHints(parent);
  }
  return top;
}

void VowxUpdateCheckDialog::SetShowAutoCheck(bool show) { showAutoCheck = show; }
void VowxUpdateCheckDialog::SetShowInterval(bool show) { showInterval = show; }
void VowxUpdateCheckDialog::SetAppName(const VoString& name) { appName = name; }
void VowxUpdateCheckDialog::SetVersionText(const VoString& text_) { versionText = text_; }

void VowxUpdateCheckDialog::LoadSettings() {
  enabled = prefs->GetBool(kKeyEnabled, true);
  // The current value serves as the default, so a missing key leaves the interval as it was.
  interval = prefs->GetInt(kKeyInterval, interval);
  lastCheck = prefs->GetString(kKeyLastCheck, VoString());
}

void VowxUpdateCheckDialog::SaveSettings() {
  prefs->SetInt(kKeyEnabled, enabled ? 1 : 0);
  prefs->SetInt(kKeyInterval, interval);
  prefs->SetString(kKeyLastCheck, lastCheck);
  prefs->Flush();
}

bool VowxUpdateCheckDialog::AskEnableOnce() {
  // SaveSettings writes only 0 or 1 under this key, so the default of -1 shows up only while no
  // choice is stored. Once saved, either answer stops the question from coming back.
  if (prefs->GetInt(kKeyEnabled, -1) >= 0) return false;
  wxWindow* owner = GetParent() ? GetParent() : this;
  const int answer = ShowMessageDialog(
      owner, Translate("UpdAskAutoUpdateMessage", "Enable automatic update checks at program start?"),
      Translate("UpdAskAutoUpdateCaption", "Update checks at program start?"),
      wxYES_NO | wxICON_QUESTION);
  // Closing the box in some other way than with Yes counts as No.
  enabled = answer == wxID_YES;
  // Finds no controls when called from the constructor and then does nothing; the constructor
  // writes them again once they exist.
  WriteControls();
  SaveSettings();
  return true;
}

bool VowxUpdateCheckDialog::IsCheckDue() {
  if (!enabled) return false;
  if (lastCheck.IsEmpty()) lastCheck = kNeverChecked;
  VoDate last;
  last.Parse(lastCheck);
  // The absolute difference keeps a clock that was set back from blocking checks: with an interval
  // of 7, a last check dated 10 days ahead gives 10 and is due, where -10 would not be.
  const int64_t days = VoDate::SecondsToDays(std::llabs(LocalNow() - last));
  return days >= interval;
}

VoString VowxUpdateCheckDialog::GetVersionFileURL(const VoString& name) {
  VoString base = VoLanguage::Instance()->GetString("VersionInfoURL", "VersionInfoURL");
  // The language file's address wins if it unscrambles; otherwise the built-in one is tried.
  if (!base.Unscramble()) {
    base = kDefaultVersionBase;
    if (!base.Unscramble()) return VoString();
  }
  // Nothing is inserted between the parts, so the base address has to end with its own separator.
  return base + name + ".vdb";
}

int VowxUpdateCheckDialog::CheckVersion(const VoString& url, const VoString& version,
                                        const VoString& build) {
  // Holds what the error page should say if the current step fails, so it changes as the check
  // moves on.
  VoString errorText = Translate("UpdNoVersionFileErrText", "The version information could not be read.");
  int result = 0;
  try {
    // An automatic check that is not due leaves here before the flags, the page or the search
    // thread are touched.
    if (!IsCheckDue() && !(flags & FlagManual)) return 0;
    BeginSearch();
    VoString answer;
    try {
      answer = DownloadURL(url);
    } catch (const VoError& error) {
      // Say why there is no file: a dead or slow server reads differently from a missing one.
      if (*error.GetMessage()) errorText += VoString("\n") + error.GetMessage();
      // Passed on to the outer handler, which records the text and sets the result.
      throw;
    }
    // From here on a failure is reported with the server's own answer, since that is what could
    // not be used.
    errorText = answer;
    if (answer.IsEmpty()) {
      result = ResultNoFile;
    } else {
      versionStrings.AddStringDB(answer, true);
      versionStrings.SelectLanguage();
      // Entries missing from the file compare as version 0, build 0.
      VoString remote = versionStrings.GetString("Version", "0", false);
      VoString remoteBuild = versionStrings.GetString("Build", "0", false);
      result = IsNewerVersion(version, build, remote, remoteBuild) ? ResultNewer : ResultUpToDate;
    }
  } catch (...) {
    // Failures from the due test to the comparison all end here, so the steps below run for them
    // as for a success.
    result = ResultError;
    SetUpdateErrorText(errorText);
  }
  // Bits are only added, so the flags name a single result as long as each dialog checks once. A
  // manual check that finds a newer version goes from 33 (1 + 32) to 35.
  flags |= result;
  // Set after a failed check too, so the next automatic one waits the full interval instead of
  // trying at every start.
  lastCheck = LocalNow().Format();
  BuildResultPage();
  EndSearch();
  return result;
}

void VowxUpdateCheckDialog::BeginSearch() {
  // The thread's address is built from appName, so SetAppName has to be called before the check.
  if (!searchThread) searchThread = new VoSearchVersionThread(GetVersionFileURL(appName));
  searchThread->Start();
}

// Stops, waits and only then releases, so the thread is not given up while it may still be
// running. The null pointer makes a further call harmless, as when the destructor follows
// CheckVersion.
void VowxUpdateCheckDialog::EndSearch() {
  if (!searchThread) return;
  searchThread->Stop();
  searchThread->Wait(-1);
  searchThread->Release();
  searchThread = nullptr;
}

// Starts from the server's strings, then replaces the text for every result except a newer
// version, whose page shows the server's text. Header and footer stay as loaded in all cases.
void VowxUpdateCheckDialog::BuildResultPage() {
  header = versionStrings.GetString("Header", kDefaultHeader, false);
  text = versionStrings.GetString("Text", VoString(), false);
  footer = versionStrings.GetString("Footer", VoString(), false);

  VoString caption;
  if (flags & ResultError) {
    caption = Translate("UpdUnexpectedErrCaption", "Warning");
    // Escaping comes before ShowHtmlPage turns line breaks into <br>; the other way round, those
    // tags would appear as plain text.
    text = paraOpen + Translate("UpdUnexpectedErrText", "An error has occurred.") + "\n" +
           EscapeHtml(GetUpdateErrorText()) + paraClose;
  } else if (flags & ResultNoFile) {
    caption = Translate("UpdConnErrCaption", "Connection error");
    text = paraOpen +
           Translate("UpdConnErrText", "Could not connect to version server. Please check your connection.") +
           paraClose;
  } else if (flags & ResultUpToDate) {
    caption = Translate("UpdLatestVersionCaption", "Info");
    text = paraOpen + Translate("UpdLatestVersionText", "Your version is up-to-date.") + paraClose;
  } else if (flags & ResultNewer) {
    caption = Translate("UpdNewVersionCaption", "Update available! New version: ") +
              versionStrings.GetString("Version", VoString(), false);
    VoString build = versionStrings.GetString("Build", VoString(), false);
    VoString release = versionStrings.GetString("Release", VoString(), false);
    // Empty parts are left out with their space: version 3.1, build 200 and no release end the
    // caption in "3.1 200".
    if (!build.IsEmpty()) caption += VoString(" ") + build;
    if (!release.IsEmpty()) caption += VoString(" ") + release;
  }
  // Before any check there is no result to name; the dialog keeps its title.
  if (!caption.IsEmpty()) SetTitle(ToWxLabel(caption));
  ShowHtmlPage();
}

void VowxUpdateCheckDialog::ShowHtmlPage() {
  // The pair is replaced first, so a "\r\n" gives one break and not two.
  VoString body = text.Replace("\r\n", "<br>").Replace("\r", "<br>").Replace("\n", "<br>");
  // The header may bring its own body tag, as the default one does with its colours; the tags are
  // added only where missing.
  VoString page = (header.Find("<body") >= 0 ? VoString() : VoString("<body>")) + header + body + footer;
  if (page.Find("</body>") < 0) page += "</body>";
  pageSource = page;
  if (wxHtmlWindow* html = FindChild<wxHtmlWindow>(this, IdHtml)) html->SetPage(ToWxString(page));
}

void VowxUpdateCheckDialog::OnLinkClicked(wxHtmlLinkEvent& event) {
  // The page comes from the network: only web links go to the shell, never files or programs.
  const VoString address = FromWxString(event.GetLinkInfo().GetHref());
  // The event is not skipped: wxHtmlWindow would then handle the click itself and load the address
  // into the page.
  if (IsWebLink(address)) OpenURL(address);
}

void VowxUpdateCheckDialog::OnCharHook(wxKeyEvent& event) {
  // Escape does what the title bar's close button does, wherever the keyboard is in the box.
  if (event.GetKeyCode() == WXK_ESCAPE && event.GetModifiers() == wxMOD_NONE) {
    Close();
    return;
  }
  // Other keys must be passed on, or the controls would never receive them.
  event.Skip();
}

void VowxUpdateCheckDialog::OnCheckBox(wxCommandEvent&) {
  // Works from the check box itself, not from the enabled member, so it may run before
  // ReadControls. The new values reach the preferences only in the destructor.
  EnableIntervalControls();
  ReadControls();
}

void VowxUpdateCheckDialog::EnableIntervalControls() {
  wxCheckBox* check = FindChild<wxCheckBox>(this, IdAutoCheck);
  const bool on = check && check->GetValue();
  for (int id : {IdIntervalText1, IdInterval, IdIntervalText2})
    if (wxWindow* window = FindWindow(id)) window->Enable(on);
}

void VowxUpdateCheckDialog::ReadControls() {
  // A control that is not found leaves its member unchanged.
  if (wxCheckBox* check = FindChild<wxCheckBox>(this, IdAutoCheck)) enabled = check->GetValue();
  if (wxSpinCtrl* spin = FindChild<wxSpinCtrl>(this, IdInterval)) interval = spin->GetValue();
}

void VowxUpdateCheckDialog::WriteControls() {
  if (wxCheckBox* check = FindChild<wxCheckBox>(this, IdAutoCheck)) check->SetValue(enabled);
  if (wxSpinCtrl* spin = FindChild<wxSpinCtrl>(this, IdInterval)) spin->SetValue(interval);
}

void VowxUpdateCheckDialog::OnSize(wxSizeEvent& event) {
  // Size events can arrive while the constructor is still at work and these pointers are null.
  if (sizer && panel) {
    Layout();
    panel->SetSize(GetClientSize());
  }
  event.Skip();
}

int CheckForUpdates(const VoString& appName, const VoString& version, const VoString& build,
                    bool manual, wxWindow* parent) {
  // Built even when no check is due, so the one-time question can appear at an automatic start and
  // the destructor saves the settings without the dialog ever being shown.
  VowxUpdateCheckDialog dialog(parent, nullptr,
                               VowxUpdateCheckDialog::FlagShowAutoCheck |
                                   (manual ? VowxUpdateCheckDialog::FlagManual : 0));
  dialog.SetAppName(appName);
  const VoString url = dialog.GetVersionFileURL(appName);
  const int result = dialog.CheckVersion(url, version, build);
  // An automatic check stays silent on errors and on an up-to-date version: the mask is 10 (2 +
  // 8), which shares no bit with 16 or 4.
  if (manual || (result & (VowxUpdateCheckDialog::ResultNewer | VowxUpdateCheckDialog::ResultNoFile))) {
    if (parent)
      dialog.CentreOnParent();
    else
      dialog.CentreOnScreen();
    dialog.ShowModal();
  }
  return result;
}
