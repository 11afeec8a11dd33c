// The update check against a version server of the test's own on 127.0.0.1.
#include <wx/html/htmlwin.h>
#include <wx/spinctrl.h>

#include <ctime>
#include <string>
#include <vector>

#include "VoFakeLibrary.h"
#include "VoGuiTest.h"
#include "VoLanguage.h"
#include "VoSystem.h"
#include "VoTestHttpServer.h"
#include "VowxMessageIds.h"
#include "VowxOnlineTools.h"
#include "VowxUpdateCheckDialog.h"

namespace {

using Dialog = VowxUpdateCheckDialog;

// Builds the text of a version file: one Version and one Build block, each with a single eng
// entry. `extra` is appended as it stands, so it has to bring complete blocks of its own, such as
// Release or Header.
std::string VersionFile(const std::string& version, const std::string& build,
                        const std::string& extra = "") {
  return "Version =\n{\n\teng = \"" + version + "\"\n}\nBuild =\n{\n\teng = \"" + build +
         "\"\n}\n" + extra;
}

// Local time `seconds` from now, in the date text of the preferences.
std::string DateFromNow(int64_t seconds) {
  // Negative seconds give a time in the past: -3600 is an hour ago.
  time_t when = time(nullptr) + seconds;
  tm t{};
  localtime_r(&when, &t);
  char text[64];
  // tm_year counts from 1900 and tm_mon from 0, hence the two additions. Month and day go
  // unpadded, while the time parts have two digits.
  snprintf(text, sizeof text, "%d-%d-%d %02d:%02d:%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
           t.tm_hour, t.tm_min, t.tm_sec);
  return text;
}

// What the dialogs of one or more runs showed. `count` adds up over every run that gets the same
// object; the other fields keep the values of the latest dialog.
struct Shown {
  int count = 0;
  std::string title;
  std::string page;
  std::string pageText;
  bool autoCheckShown = false;
  bool intervalShown = false;
};

// Gives each test its own server and preferences, and a language database whose version URL leads
// to that server. An application name passed to Run picks the file: "newer" fetches /newer.vdb.
class UpdateCheck : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(server.IsRunning());
    // Keeps the test with the silent server short. The setting outlives the fixture, so TearDown
    // sets it again.
    SetDownloadTimeout(1);
    VoString base(server.BaseUrl().c_str());
    // The dialog takes a translated base URL only in scrambled form; a plain one would make it
    // fall back to the built-in address. Quote comes after this, on the scrambled text.
    base.Scramble();
    // Starts from a fresh instance, so that no strings of an earlier test remain beside the URL
    // added next.
    VoLanguage::DeleteInstance();
    VoLanguage::Instance()->AddStringDB(
        VoString("VersionInfoURL =\n{\n\teng = ") + base.Quote() + "\n}\n", true);
    VoLanguage::Instance()->ChooseLanguage("eng");
    // Without this entry the dialog first asks whether to check at program start, a message box
    // that Run does not expect.
    library.preferences["UpdateCheck/UpdateIntervalEnabled"] = "1";
    server.Set("/newer.vdb", {200, VersionFile("5.2.0", "7", "Release =\n{\n\teng = Beta\n}\n"
                                                              "Text =\n{\n\teng = " +
                                                              std::string(VoString("Get it\nnow").Quote().GetCString()) + "\n}\n")});
    // Run passes 5.1 and build 300 as the running program. 5.1.0 with 300 counts as equal, so a
    // missing third part is the same as 0.
    server.Set("/same.vdb", {200, VersionFile("5.1.0", "300")});
    // The higher build 999 does not make this newer, since the version number 5.0.9 decides first.
    server.Set("/older.vdb", {200, VersionFile("5.0.9", "999")});
    server.Set("/malformed.vdb", {200, "Version 9.9\nBuild 3\n"});
    server.Set("/empty.vdb", {200, ""});
    // The third value makes the server hold back its answer, so the check runs into the timeout.
    server.Set("/silent.vdb", {200, "", true});
  }
  void TearDown() override {
    SetDownloadTimeout(5);
    VoLanguage::DeleteInstance();
    VoDestroyTopLevelWindows();
  }

  // Runs the check; a dialog it shows is recorded and closed.
  int Run(const char* app, bool manual, Shown* shown) {
    int result = -1;
    // Runs while the dialog is open, as its controls can't be asked once CheckForUpdates has
    // returned. The returned id closes the dialog.
    auto look = [shown](Dialog* dialog) {
      ++shown->count;
      shown->title = VoUtf8(dialog->GetTitle());
      shown->page = dialog->GetPageSource().GetCString();
      auto* html = wxDynamicCast(dialog->FindWindow(Dialog::IdHtml), wxHtmlWindow);
      if (html) shown->pageText = VoUtf8(html->ToText());
      shown->autoCheckShown = dialog->FindWindow(Dialog::IdAutoCheck)->IsShown();
      shown->intervalShown = dialog->FindWindow(Dialog::IdInterval)->IsShown();
      return wxID_CLOSE;
    };
    // Optional, because an automatic check may show nothing; the tests tell the cases apart by
    // `count`. The hook keeps only a pointer to the expectation, so it is a named object declared
    // ahead of the hook.
    const auto expectation = VoExpectDialog<Dialog>(look).Optional();
    wxTestingModalHook hook(__FILE__, __LINE__);
    hook.AddExpectation(expectation);
    result = CheckForUpdates(app, "5.1", "300", manual, nullptr);
    hook.CheckUnmetExpectations();
    return result;
  }

  VoTestHttpServer server;
  VoFakeLibrary library;
};

TEST_F(UpdateCheck, ManualCheckShowsEachOutcome) {
  struct Case {
    const char* app;
    int result;
    const char* title;
    const char* text;
  } cases[] = {
      {"newer", Dialog::ResultNewer, "Update available! New version: 5.2.0 7 Beta", "Get it"},
      {"same", Dialog::ResultUpToDate, "Info", "Your version is up-to-date."},
      {"older", Dialog::ResultUpToDate, "Info", "Your version is up-to-date."},
      {"empty", Dialog::ResultNoFile, "Connection error", "Could not connect to version server."},
      {"missing", Dialog::ResultError, "Warning",
       "The version information could not be read.\nThe server has no such file."},
      {"malformed", Dialog::ResultError, "Warning", "An error has occurred."},
  };
  // A manual check shows a dialog for every outcome. An empty file and a missing one differ: the
  // first gives ResultNoFile, the second ResultError with the server's reason.
  for (const Case& c : cases) {
    Shown shown;
    EXPECT_EQ(Run(c.app, true, &shown), c.result) << c.app;
    EXPECT_EQ(shown.count, 1) << c.app;
    EXPECT_EQ(shown.title, c.title) << c.app;
    EXPECT_NE(shown.pageText.find(c.text), std::string::npos) << c.app << ": " << shown.pageText;
    EXPECT_TRUE(shown.autoCheckShown) << c.app;
    EXPECT_FALSE(shown.intervalShown) << c.app;
    if (c.result == Dialog::ResultNewer) {
      // The line break in the file's Text has to become a tag, or the HTML window would show it as
      // a space.
      EXPECT_NE(shown.page.find("Get it<br>now"), std::string::npos) << shown.page;
    }
  }
}

TEST_F(UpdateCheck, ASilentServerEndsWithinTheTimeoutWithAClearMessage) {
  Shown shown;
  const int64_t start = GetMilliseconds();
  EXPECT_EQ(Run("silent", true, &shown), Dialog::ResultError);
  // Milliseconds: well above the one-second timeout, to leave room for a slow machine.
  EXPECT_LT(GetMilliseconds() - start, 8000);
  EXPECT_EQ(shown.title, "Warning");
  EXPECT_NE(shown.pageText.find("The server did not answer in time."), std::string::npos)
      << shown.pageText;
}

TEST_F(UpdateCheck, ErrorDetailsAreShownAsText) {
  // This text can't be read as a version file, and the error details quote it. Its markup must
  // arrive escaped, or the page would contain a working link.
  server.Set("/markup.vdb", {200, "<a href='file:///etc'>x</a> {"});
  Shown shown;
  EXPECT_EQ(Run("markup", true, &shown), Dialog::ResultError);
  EXPECT_EQ(shown.page.find("<a href"), std::string::npos) << shown.page;
  EXPECT_NE(shown.page.find("&lt;a href"), std::string::npos) << shown.page;
}

TEST_F(UpdateCheck, AutomaticCheckRunsWhenDueAndShowsOnlyNews) {
  Shown shown;
  library.preferences["UpdateCheck/LastUpdateCheck"] = DateFromNow(-3600);
  EXPECT_EQ(Run("newer", false, &shown), 0) << "checked an hour ago";
  // 0 means that no check took place, so the server must not have been contacted either.
  EXPECT_EQ(server.Requests(), 0);

  // A check stores its time, which would make the next run not due. The entry is therefore erased
  // before each further run.
  library.preferences.erase("UpdateCheck/LastUpdateCheck");
  EXPECT_EQ(Run("same", false, &shown), Dialog::ResultUpToDate) << "never checked: due";
  EXPECT_EQ(shown.count, 0);
  library.preferences.erase("UpdateCheck/LastUpdateCheck");
  EXPECT_EQ(Run("missing", false, &shown), Dialog::ResultError);
  EXPECT_EQ(shown.count, 0) << "errors stay quiet at start-up";

  library.preferences.erase("UpdateCheck/LastUpdateCheck");
  EXPECT_EQ(Run("newer", false, &shown), Dialog::ResultNewer);
  EXPECT_EQ(shown.count, 1);
  library.preferences.erase("UpdateCheck/LastUpdateCheck");
  // Unlike the missing file, an empty one brings up a dialog in an automatic check too. `shown` is
  // shared by all runs here, so the count goes from 1 to 2.
  EXPECT_EQ(Run("empty", false, &shown), Dialog::ResultNoFile);
  EXPECT_EQ(shown.count, 2);
  const std::string stored = library.preferences["UpdateCheck/LastUpdateCheck"];
  // Compares only the year, as the seconds may have moved on since the check.
  EXPECT_EQ(stored.substr(0, 4), DateFromNow(0).substr(0, 4)) << "the time of the check is stored";
  EXPECT_GE(library.Count(MsgPrefsCommitted), 1);
}

TEST_F(UpdateCheck, IntervalInWholeDaysByAbsoluteDistance) {
  library.preferences["UpdateCheck/UpdateInterval"] = "7";
  // With an interval of 7 days, 601200 seconds ago is 6 whole days and not due, while 604860
  // seconds ago is 7 and due. A date in the future counts by its distance: 8 days ahead is due, 3
  // days ahead is not.
  struct Case {
    int64_t offset;
    bool due;
  } cases[] = {{-(7 * 86400 - 3600), false}, {-(7 * 86400 + 60), true}, {8 * 86400, true},
               {3 * 86400, false}};
  for (const Case& c : cases) {
    library.preferences["UpdateCheck/LastUpdateCheck"] = DateFromNow(c.offset);
    Dialog dialog(nullptr, nullptr, 0);
    EXPECT_EQ(dialog.IsCheckDue(), c.due) << c.offset;
  }
  library.preferences["UpdateCheck/LastUpdateCheck"] = "not a date";
  Shown shown;
  EXPECT_EQ(Run("same", false, &shown), Dialog::ResultError) << "a bad date is an error";
}

TEST_F(UpdateCheck, FirstStartAsksOnce) {
  library.preferences.erase("UpdateCheck/UpdateIntervalEnabled");
  VoSeenMessageBox seen;
  int result = -1;
  // Here the message box is required, not optional: the macro reports a failure if it doesn't
  // appear. Answering No stores "0" and ends the call before any request.
  wxTEST_DIALOG(result = CheckForUpdates("same", "5.1", "300", false, nullptr),
                VoExpectMessageBox(wxID_NO, &seen));
  EXPECT_EQ(result, 0);
  EXPECT_EQ(seen.message, "Enable automatic update checks at program start?");
  EXPECT_EQ(seen.caption, "Update checks at program start?");
  EXPECT_EQ(library.preferences["UpdateCheck/UpdateIntervalEnabled"], "0");
  EXPECT_EQ(server.Requests(), 0);

  library.preferences.erase("UpdateCheck/UpdateIntervalEnabled");
  wxTEST_DIALOG(result = CheckForUpdates("same", "5.1", "300", false, nullptr),
                VoExpectMessageBox(wxID_YES));
  EXPECT_EQ(result, Dialog::ResultUpToDate) << "no last check: due at once";
  EXPECT_EQ(library.preferences["UpdateCheck/UpdateIntervalEnabled"], "1");

  // The question comes from the dialog's constructor, so building the dialog is enough to bring it
  // up. Its having been asked overrides both flags.
  library.preferences.erase("UpdateCheck/UpdateIntervalEnabled");
  wxTEST_DIALOG(
      {
        Dialog dialog(nullptr, nullptr, Dialog::FlagShowAutoCheck | Dialog::FlagShowInterval);
        EXPECT_FALSE(dialog.FindWindow(Dialog::IdAutoCheck)->IsShown())
            << "after the question neither the box nor the interval is shown";
        EXPECT_FALSE(dialog.FindWindow(Dialog::IdInterval)->IsShown());
      },
      VoExpectMessageBox(wxID_YES));
}

TEST_F(UpdateCheck, SettingsControlsAndLinks) {
  library.preferences["UpdateCheck/UpdateInterval"] = "3";
  library.preferences["UpdateCheck/UpdateIntervalEnabled"] = "0";
  {
    Dialog dialog(nullptr, nullptr, Dialog::FlagShowAutoCheck | Dialog::FlagShowInterval);
    auto* check = wxDynamicCast(dialog.FindWindow(Dialog::IdAutoCheck), wxCheckBox);
    auto* spin = wxDynamicCast(dialog.FindWindow(Dialog::IdInterval), wxSpinCtrl);
    ASSERT_TRUE(check && spin);
    EXPECT_FALSE(check->GetValue());
    EXPECT_EQ(spin->GetValue(), 3);
    EXPECT_FALSE(spin->IsEnabled());
    EXPECT_TRUE(spin->IsShown());

    // SetValue sends no event, so the click is built and processed by hand to reach the handler
    // that enables the interval controls.
    check->SetValue(true);
    wxCommandEvent click(wxEVT_CHECKBOX, Dialog::IdAutoCheck);
    click.SetEventObject(check);
    click.SetInt(1);
    check->GetEventHandler()->ProcessEvent(click);
    EXPECT_TRUE(spin->IsEnabled());
    EXPECT_TRUE(dialog.FindWindow(Dialog::IdIntervalText1)->IsEnabled());
    // This sends no event either, so the 14 found in the preferences below must have been read
    // from the control itself.
    spin->SetValue(14);

    std::vector<std::string> opened;
    // Takes the place of the real opener, so that no program is started. It refers to the local
    // `opened` and must be removed before that vector goes out of scope.
    SetShellOpener([&](const char* target, VoOpenKind) {
      opened.push_back(target);
      return true;
    });
    auto* html = wxDynamicCast(dialog.FindWindow(Dialog::IdHtml), wxHtmlWindow);
    // Of these targets only the web address may reach the opener; the file and script links and
    // the bare path have to be dropped.
    for (const char* href : {"https://download.example/setup", "file:///etc/passwd",
                             "javascript:alert(1)", "/usr/bin/xterm"}) {
      wxHtmlLinkInfo info(href);
      wxHtmlLinkEvent event(Dialog::IdHtml, info);
      event.SetEventObject(html);
      html->GetEventHandler()->ProcessEvent(event);
    }
    SetShellOpener({});
    EXPECT_EQ(opened, std::vector<std::string>{"https://download.example/setup"});
  }
  // Looked at once the dialog is destroyed, when both settings must have been stored.
  EXPECT_EQ(library.preferences["UpdateCheck/UpdateIntervalEnabled"], "1");
  EXPECT_EQ(library.preferences["UpdateCheck/UpdateInterval"], "14");
}

TEST_F(UpdateCheck, ResultPageUsesTheFilesHeaderAndFooter) {
  server.Set("/framed.vdb",
             {200, VersionFile("5.0", "1",
                               "Header =\n{\n\teng = \"<body bgcolor='#000000'><h1>Head</h1>\"\n}\n"
                               "Footer =\n{\n\teng = \"<i>Foot</i></body>\"\n}\n")});
  Shown shown;
  EXPECT_EQ(Run("framed", true, &shown), Dialog::ResultUpToDate);
  EXPECT_EQ(shown.page,
            "<body bgcolor='#000000'><h1>Head</h1><p><center><b>Your version is up-to-date."
            "</b></center></p><i>Foot</i></body>");
  // A file without Header and Footer gets the default body, also right after one that had its own.
  EXPECT_EQ(Run("same", true, &shown), Dialog::ResultUpToDate);
  EXPECT_EQ(shown.page,
            "<body bgcolor='#f2f2f2' text='#002b47'><p><center><b>Your version is up-to-date."
            "</b></center></p></body>");
}

}  // namespace

namespace {

// Does without the fixture, whose SetUp would add a scrambled base URL. The preference keeps the
// constructor from asking its question, and the inner block destroys the dialog before the
// language instance is deleted.
TEST(UpdateCheckUrl, ScrambledBaseOrTheBuiltInOne) {
  VoFakeLibrary library;
  library.preferences["UpdateCheck/UpdateIntervalEnabled"] = "1";
  VoLanguage::DeleteInstance();
  {
    VowxUpdateCheckDialog dialog(nullptr, nullptr, 0);
    EXPECT_STREQ(dialog.GetVersionFileURL("Tavik").GetCString(),
                 "http://version.tavik.invalid/update/Tavik.vdb")
        << "a plain or missing translation is not taken";
  }
  VoLanguage::DeleteInstance();
}

}  // namespace
