// VowxUpdateCheckDialog: fetches the version file from the version server, compares it with the
// running version and shows the result as a small HTML page, together with the settings of the
// automatic check (kept in the library's preferences under "UpdateCheck/").
#pragma once

#include <wx/html/htmlwin.h>
#include <wx/wx.h>

#include "VoLanguage.h"
#include "VoString.h"

class VowxPrefs;
class VoSearchVersionThread;

class VowxUpdateCheckDialog : public wxDialog {
public:
  // Flag bits; the result bits are OR-ed in by CheckVersion.
  enum Flags : int {
    FlagManual = 1,
    ResultNewer = 2,
    ResultUpToDate = 4,
    ResultNoFile = 8,
    ResultError = 16,
    FlagShowAutoCheck = 32,
    FlagShowInterval = 64,
  };
  enum Ids : int {
    IdHtml = 10000,
    IdIntervalText1 = 10001,
    IdIntervalText2 = 10002,
    IdInterval = 10003,
    IdAutoCheck = 10004,
    IdPanel = 10005,
  };

  // prefs: a proxy to share (a reference is added), or null for a new one. Asks once whether
  // the automatic check should run when that was never decided.
  VowxUpdateCheckDialog(wxWindow* parent, VowxPrefs* prefs, int flags,
                        const wxSize& size = wxDefaultSize, const wxPoint& position = wxDefaultPosition);
  // Stores the settings, with the time of the last check.
  ~VowxUpdateCheckDialog() override;

  virtual void SetShowAutoCheck(bool show);
  virtual void SetShowInterval(bool show);
  virtual bool IsCheckDue();
  virtual void EnableIntervalControls();
  virtual void SetAppName(const VoString& name);
  virtual void SetVersionText(const VoString& text);
  // The unscrambled base address + application name + ".vdb"; empty when no base unscrambles.
  virtual VoString GetVersionFileURL(const VoString& appName);
  virtual void ShowHtmlPage();
  virtual void LoadSettings();
  virtual void SaveSettings();
  virtual void ReadControls();
  virtual void WriteControls();
  virtual void BeginSearch();
  virtual void EndSearch();
  // Downloads and compares; returns 0 (automatic and not due) or one result bit.
  virtual int CheckVersion(const VoString& url, const VoString& version, const VoString& build);
  virtual bool AskEnableOnce();
  virtual void BuildResultPage();
  virtual void OnCheckBox(wxCommandEvent& event);
  virtual void OnSize(wxSizeEvent& event);
  // Escape closes the dialog as the title bar's close button does.
  virtual void OnCharHook(wxKeyEvent& event);
  virtual void OnLinkClicked(wxHtmlLinkEvent& event);
  virtual wxSizer* CreateControls(wxWindow* parent, bool callFit, bool setSizer);

  int GetFlags() const { return flags; }
  int GetInterval() const { return interval; }
  bool IsEnabled() const { return enabled; }
  const VoString& GetLastCheck() const { return lastCheck; }
  // The page last given to the HTML window.
  const VoString& GetPageSource() const { return pageSource; }
  bool IsSearching() const { return searchThread != nullptr; }

private:
  int flags = 0;
  int interval = 1;
  VoString header;
  VoString text;
  VoString footer;
  VowxPrefs* prefs = nullptr;
  VoLanguage versionStrings;
  VoString lastCheck;
  VoString appName;
  VoString versionText;
  VoString paraOpen{"<p><center><b>"};
  VoString paraClose{"</b></center></p>"};
  VoSearchVersionThread* searchThread = nullptr;
  wxColour panelColour{0, 43, 71};
  wxColour textColour{255, 255, 255};
  bool enabled = true;
  bool showAutoCheck = false;
  bool showInterval = false;
  wxPanel* panel = nullptr;
  wxBoxSizer* sizer = nullptr;
  VoString pageSource;

  wxDECLARE_EVENT_TABLE();
};

// Runs the update check: automatic (only when enabled and due; the dialog then shows only for a
// newer version or a missing version file) or manual (always, with the dialog). Returns the
// result bits.
int CheckForUpdates(const VoString& appName, const VoString& version, const VoString& build,
                    bool manual, wxWindow* parent);
