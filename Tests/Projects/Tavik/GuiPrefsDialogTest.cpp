// The preferences dialog: every control read from the preferences (1013) and written back with
// the commit (1012) on OK, nothing written on Cancel, the folder and logo choosers, the report
// folder and the logo preview.
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/radiobut.h>
#include <wx/statbmp.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "VoDataBase.h"
#include "VoFakeLibrary.h"
#include "VoGuiTest.h"
#include "VoLanguage.h"
#include "VoSystem.h"
#include "VowxApp.h"
#include "VowxControlAccess.h"
#include "VowxImagePreview.h"
#include "VowxMessageIds.h"
#include "VowxTavik3PrefsDlg.h"
#include "VowxTavik_wdr.h"
#include "VowxUIHelpers.h"

namespace fs = std::filesystem;

namespace {

// A missing control yields "(missing)" instead of a crash, so a comparison fails with a readable
// value. Windows that are not text fields, such as buttons and static texts, answer with their
// label.
std::string Text(wxWindow* dialog, int id) {
  wxWindow* window = dialog->FindWindow(id);
  if (auto* text = dynamic_cast<wxTextCtrl*>(window)) return VoUtf8(text->GetValue());
  return window ? VoUtf8(window->GetLabel()) : std::string("(missing)");
}

// Tries the check box first, then the radio button. If the id is neither, the failure is recorded
// here, because the returned false would otherwise let an EXPECT_FALSE pass unnoticed.
bool Checked(wxWindow* dialog, int id) {
  if (auto* box = dynamic_cast<wxCheckBox*>(dialog->FindWindow(id))) return box->GetValue();
  if (auto* radio = dynamic_cast<wxRadioButton*>(dialog->FindWindow(id))) return radio->GetValue();
  ADD_FAILURE() << "no check box or radio button " << id;
  return false;
}

wxChoice* StartPages(wxWindow* dialog) { return dynamic_cast<wxChoice*>(dialog->FindWindow(10661)); }

// The page the selected start-page item stands for; -1 when none is selected.
int SelectedStartPage(wxWindow* dialog) {
  wxChoice* choice = StartPages(dialog);
  const int selected = choice->GetSelection();
  if (selected == wxNOT_FOUND) return -1;
  // The page number is the item's client data, not its index: in the list of 10 items the last
  // stands at index 9 but carries page 19. The preference stores this number, so tests compare it
  // and not the selection.
  return VowxControlAccess(choice).GetItemData(selected);
}

// Hands the event straight to the button, from which a command event travels up to the dialog, so
// the handler has run when this returns. Neither visibility nor the enabled state is checked. The
// ASSERT leaves only this helper; the calling test goes on.
void Click(wxWindow* dialog, int id) {
  wxWindow* button = dialog->FindWindow(id);
  ASSERT_NE(button, nullptr) << id;
  wxCommandEvent event(wxEVT_BUTTON, id);
  event.SetEventObject(button);
  button->GetEventHandler()->ProcessEvent(event);
}

// A command the dialog gets without a control of its own (the close request).
void Command(wxWindow* dialog, int id) {
  wxCommandEvent event(wxEVT_BUTTON, id);
  event.SetEventObject(dialog);
  dialog->GetEventHandler()->ProcessEvent(event);
}

// SetValue changes the box without sending an event, so the event a user's click would cause is
// sent by hand. The box is set first, so that a handler finds the new state whether it asks the
// box or the event.
void SetCheck(wxWindow* dialog, int id, bool on) {
  auto* box = dynamic_cast<wxCheckBox*>(dialog->FindWindow(id));
  ASSERT_NE(box, nullptr) << id;
  box->SetValue(on);
  wxCommandEvent event(wxEVT_CHECKBOX, id);
  event.SetEventObject(box);
  event.SetInt(on);
  box->GetEventHandler()->ProcessEvent(event);
}

void SetText(wxWindow* dialog, int id, const std::string& text) {
  auto* field = dynamic_cast<wxTextCtrl*>(dialog->FindWindow(id));
  ASSERT_NE(field, nullptr) << id;
  // ChangeValue sends no text event, unlike SetValue. The dialog therefore learns of the new text
  // only when it reads the field itself, for example while storing.
  field->ChangeValue(wxString::FromUTF8(text));
}

// IsShown reports the control's own state, not whether it is visible on screen, so it also answers
// for a dialog that was never shown. The control must exist.
bool Shown(wxWindow* dialog, int id) { return dialog->FindWindow(id)->IsShown(); }
bool Enabled(wxWindow* dialog, int id) { return dialog->FindWindow(id)->IsEnabled(); }

// Runs the dialog modally; what runs inside ends it. Returns the modal result.
int RunModal(wxDialog* dialog, std::function<void()> inside) {
  // Queued before ShowModal, because ShowModal blocks: the function runs once the modal loop
  // handles pending events. If it did not end the dialog, the loop would go on and the test would
  // hang.
  dialog->CallAfter(std::move(inside));
  return dialog->ShowModal();
}

// Each test gets a fresh fake library, which both records the dialog's messages and holds the
// preferences, and an empty documents folder of its own. The edition, the language data, the
// choosers and the environment variable belong to the whole process, so TearDown has to put them
// back.
class PrefsDialog : public ::testing::Test {
protected:
  void SetUp() override {
    // The process id keeps test programs running side by side out of each other's folder. Removing
    // the folder first clears what an earlier run with the same id may have left.
    documents = fs::path(testing::TempDir()) / ("prefs-docs-" + std::to_string(::getpid()));
    fs::remove_all(documents);
    fs::create_directories(documents);
    // Must be set before a dialog opens, since opening derives the default report folder from it
    // and creates that folder. The last argument replaces a value already in the environment.
    setenv("XDG_DOCUMENTS_DIR", documents.c_str(), 1);
    SetEdition(false);
    // Previews are answered inside the request, as the library does: a 2 x 2 picture.
    library.onCall = [this](const VoFakeCall& call) {
      if (call.id != MsgImagePreview) return;
      // Recorded before the answer is sent, so the list holds the request whether or not an answer
      // follows.
      previews.push_back(call);
      if (answerPreviews) library.Send(MsgImagePreview, call.target, 2, "ff000000ff000000ffffffff", 2);
    };
  }
  // Windows go first, while everything they might still call is in place. The choosers and the
  // shell opener must be replaced because tests install functions that capture their local
  // variables by reference, and those variables are gone by now.
  void TearDown() override {
    VoDestroyTopLevelWindows();
    SetDirDialogRunner(nullptr);
    SetFileDialogRunner(nullptr);
    SetShellOpener(nullptr);
    SetEdition(false);
    unsetenv("XDG_DOCUMENTS_DIR");
    fs::remove_all(documents);
    // Texts a test added must not reach the next one.
    VoLanguage::DeleteInstance();
  }

  // The flag lives in the application's data base and so outlasts a dialog and a test. Tests set
  // it before Open, because the dialog's defaults and its visible controls depend on it.
  static void SetEdition(bool oem) { VowxApp::Instance()->GetDataBase()->SetBool("RavensholtOEM", oem); }

  // Forgets the recorded calls first, so that Reads, Writes and previews afterwards tell of this
  // opening alone. The stored preferences survive the Clear, which is how a second Open can show
  // what the first dialog wrote. TearDown destroys a dialog the test leaves open.
  VowxTavik3PrefsDlg* Open() {
    library.Clear();
    previews.clear();
    return new VowxTavik3PrefsDlg(nullptr);
  }

  // The preference writes in order ("key = value"), then "commit" for each 1012.
  std::vector<std::string> Writes() const {
    std::vector<std::string> writes;
    for (const VoFakeCall& call : library.calls) {
      // One message serves both directions: param 1 writes and carries "key = value", param 0
      // reads and carries the key alone. Reads picks the other half of the same calls.
      if (call.id == MsgPreference && call.param == 1) writes.push_back(call.text);
      if (call.id == MsgPrefsCommitted) writes.push_back("commit");
    }
    return writes;
  }
  std::vector<std::string> Reads() const {
    std::vector<std::string> reads;
    for (const VoFakeCall& call : library.Calls(MsgPreference))
      if (call.param == 0) reads.push_back(call.text);
    return reads;
  }

  // The name "Tavik5" gives <documents>/Tavik5/Reports/. The closing slash belongs to the text the
  // dialog shows and stores, so comparisons need it.
  std::string DocumentsFolder(const std::string& name) const { return (documents / name).string() + "/Reports/"; }

  // A file of that name (its content does not matter: the library reads it for the preview).
  std::string MakeFile(const std::string& name) const {
    // The path depends on the name alone, so a second call with the same name rewrites the file
    // and returns the same string. Tests use this to name the expected path again.
    const fs::path path = documents / name;
    FILE* file = fopen(path.c_str(), "w");
    fputs("picture", file);
    fclose(file);
    return path.string();
  }

  VoFakeLibrary library;
  fs::path documents;
  std::vector<VoFakeCall> previews;
  bool answerPreviews = true;
};

// Compared as a whole with Reads, so a key that is left out, read twice or moved makes the test
// fail. The order of writing is a different one: DoOverwritePreviews is read sixth but written
// third.
const std::vector<std::string> kKeysInReadOrder = {
    "PrefsViewOptions/DoShowPopups",
    "PrefsViewOptions/DoShowStartpage",
    "PrefsProfileOptions/UseCustomICCFolder",
    "PrefsProfileOptions/CustomICCFolder",
    "PrefsProfileOptions/CustomICCCreateSubfolders",
    "PrefsProfileOptions/DoOverwritePreviews",
    "PrefsReportOptions/DoOverwriteReports",
    "PrefsReportOptions/DoOpenReports",
    "PrefsReportOptions/DefaultReportSavePath",
    "PrefsReportOptions/DefaultReportFormat",
    "PrefsReportOptions/ReportSubTitle",
    "PrefsReportOptions/ReportLogoPath",
};

// The library holds no preferences here, so every value checked is the dialog's own default. The
// edition changes the list of start pages, the page selected at first and which controls are
// withdrawn.
TEST_F(PrefsDialog, FirstOpeningShowsTheDefaultsOfEachEdition) {
  const struct {
    bool oem;
    int items;
    int startPage;
    std::string startText;
    std::string reportFolderName;
  } cases[] = {
      {false, 10, 0, "MenuHomepage", "Tavik5"},
      // Without language data the internal name is its default in both editions.
      {true, 9, 1, "DLProfilingButtonCaption", "Tavik5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.oem ? "OEM edition" : "maker's edition");
    SetEdition(c.oem);
    VowxTavik3PrefsDlg* dialog = Open();
    EXPECT_EQ(Reads(), kKeysInReadOrder);
    EXPECT_TRUE(Writes().empty()) << "opening writes nothing";
    EXPECT_GE(dialog->GetCommId(), 1000);
    EXPECT_LE(dialog->GetCommId(), 100999);

    EXPECT_FALSE(Checked(dialog, 10662));
    EXPECT_EQ(static_cast<int>(StartPages(dialog)->GetCount()), c.items);
    EXPECT_EQ(SelectedStartPage(dialog), c.startPage);
    EXPECT_EQ(VoUtf8(StartPages(dialog)->GetStringSelection()), c.startText) << "untranslated keys show themselves";
    EXPECT_EQ(VowxControlAccess(StartPages(dialog)).GetItemData(c.items - 1), 19) << "profile manager last";
    EXPECT_TRUE(Checked(dialog, 10674));
    EXPECT_FALSE(Checked(dialog, 10675));
    EXPECT_TRUE(Checked(dialog, 10676));
    EXPECT_EQ(Text(dialog, 10671), DocumentsFolder(c.reportFolderName));
    EXPECT_TRUE(fs::is_directory(DocumentsFolder(c.reportFolderName))) << "the default folder is made";
    EXPECT_EQ(Text(dialog, 10664), "");
    EXPECT_EQ(Text(dialog, 10679), "");
    EXPECT_FALSE(Enabled(dialog, 10664)) << "no custom folder: its block is off";
    EXPECT_FALSE(Shown(dialog, 10666));

    // Withdrawn controls: the overwrite-reports box always, pop-ups and help in the OEM edition.
    EXPECT_FALSE(Shown(dialog, 10677));
    EXPECT_FALSE(Enabled(dialog, 10677));
    EXPECT_FALSE(Shown(dialog, 10668));
    EXPECT_EQ(Shown(dialog, 10662), !c.oem);
    EXPECT_EQ(Shown(dialog, wxID_HELP), !c.oem);
    EXPECT_EQ(Enabled(dialog, wxID_HELP), !c.oem);
    EXPECT_EQ(dialog->GetMinSize(), dialog->GetSize()) << "opens at its best size, its smallest";
    dialog->Destroy();
  }
}

TEST_F(PrefsDialog, EveryControlMakesTheRoundTripThroughTheLibrary) {
  // The space in the name shows that the path reaches the preview request and returns to the
  // preferences unchanged, without quoting.
  const std::string logo = MakeFile("logo one.jpg");
  library.preferences = {
      {"PrefsViewOptions/DoShowPopups", "false"},
      {"PrefsViewOptions/DoShowStartpage", "14"},
      {"PrefsProfileOptions/UseCustomICCFolder", "true"},
      {"PrefsProfileOptions/CustomICCFolder", "/data/profiles"},
      {"PrefsProfileOptions/CustomICCCreateSubfolders", "true"},
      {"PrefsProfileOptions/DoOverwritePreviews", "true"},
      {"PrefsReportOptions/DoOverwriteReports", "true"},
      {"PrefsReportOptions/DoOpenReports", "false"},
      {"PrefsReportOptions/DefaultReportSavePath", "/data/reports"},
      {"PrefsReportOptions/DefaultReportFormat", "1"},
      {"PrefsReportOptions/ReportSubTitle", "Press room"},
      {"PrefsReportOptions/ReportLogoPath", logo},
  };
  VowxTavik3PrefsDlg* dialog = Open();
  // This box is the reverse of its preference: a stored "false" shows it checked, and unchecking
  // it below writes "true".
  EXPECT_TRUE(Checked(dialog, 10662));
  EXPECT_EQ(SelectedStartPage(dialog), 14);
  EXPECT_TRUE(Checked(dialog, 10663));
  EXPECT_TRUE(Enabled(dialog, 10664));
  EXPECT_TRUE(Enabled(dialog, 10665));
  EXPECT_TRUE(Shown(dialog, 10666));
  EXPECT_EQ(Text(dialog, 10664), "/data/profiles");
  EXPECT_TRUE(Checked(dialog, 10668));
  EXPECT_TRUE(Checked(dialog, 10669));
  // Hidden, like 10668, but still filled from the preferences. Nobody can change these two, so OK
  // must write back the "true" that was read.
  EXPECT_TRUE(Checked(dialog, 10677));
  EXPECT_FALSE(Checked(dialog, 10676));
  EXPECT_EQ(Text(dialog, 10671), "/data/reports");
  // The report format is stored as a number and shown by two radio buttons: "1" selects 10675 and
  // "0" selects 10674.
  EXPECT_TRUE(Checked(dialog, 10675));
  EXPECT_FALSE(Checked(dialog, 10674));
  EXPECT_EQ(Text(dialog, 10679), "Press room");
  EXPECT_EQ(Text(dialog, 10681), logo);
  ASSERT_EQ(previews.size(), 1u) << "the logo's preview is asked for";
  EXPECT_EQ(previews[0].text, logo);
  EXPECT_EQ(previews[0].param, 64);
  auto* preview = dynamic_cast<wxStaticBitmap*>(dialog->FindWindow(10684));
  EXPECT_EQ(preview->GetBitmap().GetSize(), wxSize(2, 2));
  EXPECT_TRUE(fs::is_directory(DocumentsFolder("Tavik5"))) << "the default folder is made even when another is stored";

  // The user changes every control that shows.
  SetCheck(dialog, 10662, false);
  // Without language data an item's text is its key, so the page is found by that. SetSelection
  // sends no event; the dialog has to read the choice when it stores, and finds page 15 in the
  // item's data.
  StartPages(dialog)->SetSelection(StartPages(dialog)->FindString("MenuLIN"));
  SetCheck(dialog, 10663, false);
  SetText(dialog, 10664, "/data/other profiles");
  SetCheck(dialog, 10669, false);
  SetCheck(dialog, 10676, true);
  SetText(dialog, 10671, "/data/other reports");
  dynamic_cast<wxRadioButton*>(dialog->FindWindow(10674))->SetValue(true);
  SetText(dialog, 10679, "Proofs");
  // Drops the calls made while opening, so that Writes below lists only what OK causes. The
  // preferences themselves stay.
  library.Clear();
  // OK ends the dialog with wxID_CLOSE, just as Cancel does, so the modal result does not tell
  // whether anything was stored. Only the recorded writes do.
  EXPECT_EQ(RunModal(dialog, [dialog] { Click(dialog, wxID_OK); }), wxID_CLOSE);
  const std::vector<std::string> expected = {
      "PrefsViewOptions/DoShowPopups = true",
      "PrefsViewOptions/DoShowStartpage = 15",
      "PrefsProfileOptions/DoOverwritePreviews = false",
      "PrefsProfileOptions/UseCustomICCFolder = false",
      "PrefsProfileOptions/CustomICCFolder = /data/other profiles",
      "PrefsProfileOptions/CustomICCCreateSubfolders = true",
      "PrefsReportOptions/DoOverwriteReports = true",
      "PrefsReportOptions/DoOpenReports = true",
      "PrefsReportOptions/DefaultReportSavePath = /data/other reports",
      "PrefsReportOptions/DefaultReportFormat = 0",
      "PrefsReportOptions/ReportSubTitle = Proofs",
      "PrefsReportOptions/ReportLogoPath = " + logo,
      "commit",
  };
  // Comparing the whole list checks that each key is written once, in this order, and that the
  // commit follows the last write. The custom folder is written although its box is now off, so
  // switching it on later brings the path back.
  EXPECT_EQ(Writes(), expected);
  dialog->Destroy();
  // Destroy on a top-level window only schedules its deletion. Handling the pending events lets
  // the old dialog go before the next one opens.
  VoPumpEvents();

  // The next opening shows what was stored.
  dialog = Open();
  EXPECT_FALSE(Checked(dialog, 10662));
  EXPECT_EQ(SelectedStartPage(dialog), 15);
  EXPECT_FALSE(Checked(dialog, 10663));
  EXPECT_FALSE(Enabled(dialog, 10664));
  EXPECT_EQ(Text(dialog, 10664), "/data/other profiles");
  EXPECT_TRUE(Checked(dialog, 10676));
  EXPECT_EQ(Text(dialog, 10671), "/data/other reports");
  EXPECT_TRUE(Checked(dialog, 10674));
  EXPECT_EQ(Text(dialog, 10679), "Proofs");
}

TEST_F(PrefsDialog, CancelAndTheCloseRequestsEndWithoutWriting) {
  library.preferences = {{"PrefsReportOptions/ReportSubTitle", "Kept"}, {"PrefsViewOptions/DoShowStartpage", "9"}};
  // A full copy, so that the comparison after each way of closing also notices a key that was
  // added, not only a changed value.
  const std::map<std::string, std::string> before = library.preferences;
  const struct {
    const char* how;
    std::function<void(VowxTavik3PrefsDlg*, VoFakeLibrary&)> close;
  } cases[] = {
      {"Cancel", [](VowxTavik3PrefsDlg* d, VoFakeLibrary&) { Click(d, wxID_CANCEL); }},
      {"close command", [](VowxTavik3PrefsDlg* d, VoFakeLibrary&) { Command(d, MsgCloseRequest); }},
      {"close box", [](VowxTavik3PrefsDlg* d, VoFakeLibrary&) { d->wxDialog::Close(); }},
      {"the library's 1101",
       [](VowxTavik3PrefsDlg* d, VoFakeLibrary& l) { l.Send(MsgCloseRequest, d->GetCommId()); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    VowxTavik3PrefsDlg* dialog = Open();
    EXPECT_EQ(Text(dialog, 10679), "Kept");
    // A text, a box and the choice are changed before closing, so that a control storing its value
    // at once, and not on OK, would show up in the writes or the preferences.
    SetText(dialog, 10679, "Changed");
    SetCheck(dialog, 10663, true);
    StartPages(dialog)->SetSelection(0);
    library.Clear();
    EXPECT_EQ(RunModal(dialog, [&] { c.close(dialog, library); }), wxID_CLOSE);
    EXPECT_TRUE(Writes().empty());
    EXPECT_EQ(library.preferences, before);
    dialog->Destroy();
    VoPumpEvents();
  }
}

// No item of the list carries page 7, so nothing is selected. Storing then writes 0: neither the
// -1 of this file's helper nor the unknown number gets back into the preferences.
TEST_F(PrefsDialog, StartPageWithoutAnItemStoresZero) {
  library.preferences["PrefsViewOptions/DoShowStartpage"] = "7";
  VowxTavik3PrefsDlg* dialog = Open();
  EXPECT_EQ(SelectedStartPage(dialog), -1);
  dialog->StorePrefs();
  EXPECT_EQ(library.preferences["PrefsViewOptions/DoShowStartpage"], "0");
}

TEST_F(PrefsDialog, AnEmptyReportFolderStoresTheFolderShownForIt) {
  // Each edition's names as its language data give them: the folder has the internal one.
  const struct {
    bool oem;
    const char* names;
    const char* folder;
  } editions[] = {
      {false, "AppNameFull =\n{\n\teng = \"Tavik 5\"\n}\n", "Tavik5"},
      {true,
       "AppNameInternal =\n{\n\teng = \"Forva Tavik\"\n}\nAppNameFull =\n{\n\teng = \"Ravensholt Forva\"\n}\n",
       "Forva Tavik"},
  };
  for (const auto& edition : editions) {
    SCOPED_TRACE(edition.folder);
    SetEdition(edition.oem);
    // Starts from empty language data, so that the names of the previous edition cannot stand in
    // for one this edition leaves out. The first edition has no internal name in its data and
    // falls back to "Tavik5".
    VoLanguage::DeleteInstance();
    VoLanguage::Instance()->AddStringDB(edition.names, true);
    VowxTavik3PrefsDlg* dialog = Open();
    // Kept before the field is emptied: the folder shown at opening is the one that storing an
    // empty field must produce.
    const std::string shown = Text(dialog, 10671);
    SetText(dialog, 10671, "");
    dialog->StorePrefs();
    EXPECT_EQ(library.preferences["PrefsReportOptions/DefaultReportSavePath"], shown);
    EXPECT_EQ(shown, DocumentsFolder(edition.folder));
    // Without this the folder stored in this round would be read as the user's own in the next,
    // and the other edition's default would never show.
    library.preferences.clear();
    dialog->Destroy();
  }
}

TEST_F(PrefsDialog, AReportFolderThatCannotBeMadeIsReportedWhenItIsTheOneShown) {
  // Below a plain file no folder can be made.
  const std::string file = MakeFile("not a folder");
  setenv("XDG_DOCUMENTS_DIR", file.c_str(), 1);
  const std::string folder = file + "/Tavik5/Reports/";
  VoSeenMessageBox seen;
  VowxTavik3PrefsDlg* dialog = nullptr;
  // The warning comes up while the dialog is being constructed, so the opening itself runs inside
  // the macro. The expected box is answered with OK and its text and style are kept in seen; the
  // dialog is assigned within the same expression.
  wxTEST_DIALOG(dialog = Open(), VoExpectMessageBox(wxID_OK, &seen));
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(seen.shown, 1);
  EXPECT_NE(seen.message.find(folder), std::string::npos) << seen.message;
  EXPECT_TRUE(seen.style & wxICON_WARNING);
  EXPECT_EQ(Text(dialog, 10671), folder) << "the dialog opens all the same";
  dialog->Destroy();

  // A folder of the user's own is shown: the default one does not concern them.
  library.preferences["PrefsReportOptions/DefaultReportSavePath"] = documents.string();
  // The documents folder still points at the plain file, so the default folder still cannot be
  // made. Only the stored folder differs, and that alone must keep the warning away.
  VO_EXPECT_NO_DIALOG(dialog = Open());
  EXPECT_EQ(Text(dialog, 10671), documents.string());
}

TEST_F(PrefsDialog, TheCustomFolderBoxSwitchesItsBlock) {
  VowxTavik3PrefsDlg* dialog = Open();
  // The box is off at first, so each of the three steps is a real change, and the last one shows
  // that the block comes back after having been switched off.
  for (bool on : {true, false, true}) {
    SetCheck(dialog, 10663, on);
    for (int id : {10664, 10665, 10666, 10667}) EXPECT_EQ(Enabled(dialog, id), on) << id;
    EXPECT_EQ(Shown(dialog, 10666), on);
  }
  EXPECT_TRUE(Writes().empty()) << "stored only on OK";
}

TEST_F(PrefsDialog, FolderChoosersStartAtTheFieldAndFillItOnOK) {
  const struct {
    int button;
    int field;
    const char* title;
  } cases[] = {{10665, 10664, "PrefsCustomICCFolderDlg"}, {10672, 10671, "PrefsDefaultReportSavePathDlg"}};
  VowxTavik3PrefsDlg* dialog = Open();
  const std::string start = documents.string();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    SetText(dialog, c.field, start);
    std::string title;
    int answer = wxID_CANCEL;
    // The variables are captured by reference, so this one runner cancels first and accepts after
    // answer is changed. It fills in the path both times: a cancelled chooser's path must be
    // ignored. The doubled slash shows that the dialog tidies the path before showing it.
    SetDirDialogRunner([&](wxDirDialog& chooser, wxString& path) {
      title = VoUtf8(chooser.GetMessage());
      path = "/chosen//folder";
      return answer;
    });
    Click(dialog, c.button);
    EXPECT_EQ(title, c.title) << "untranslated, the key is the title";
    EXPECT_EQ(Text(dialog, c.field), start) << "cancelled";
    answer = wxID_OK;
    Click(dialog, c.button);
    EXPECT_EQ(Text(dialog, c.field), "/chosen/folder");
  }
}

TEST_F(PrefsDialog, TheLogoChooserTakesTIFFJPEGAndPhotoshopPictures) {
  VowxTavik3PrefsDlg* dialog = Open();
  std::string wildcard, message;
  std::string answer;
  int result = wxID_OK;
  // The runner returns whatever file the case names, as if the chooser's filter had let it
  // through. The dialog must therefore check the ending itself.
  SetFileDialogRunner([&](wxFileDialog& chooser, wxArrayString& paths) {
    wildcard = VoUtf8(chooser.GetWildcard());
    message = VoUtf8(chooser.GetMessage());
    EXPECT_FALSE(chooser.HasFlag(wxFD_SAVE));
    paths.push_back(wxString::FromUTF8(answer));
    return result;
  });
  const struct {
    std::string file;
    // The ending decides, in upper or lower case: "b.TIFF" is taken, while "e.png" and "f", which
    // has no ending, leave the old logo in place and ask for no preview.
    bool taken;
  } cases[] = {{"a.jpg", true}, {"b.TIFF", true}, {"c.psd", true}, {"d.jpeg", true}, {"e.png", false}, {"f", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string before = Text(dialog, 10681);
    answer = MakeFile(c.file);
    previews.clear();
    Click(dialog, 10682);
    EXPECT_EQ(Text(dialog, 10681), c.taken ? answer : before);
    EXPECT_EQ(previews.size(), c.taken ? 1u : 0u) << "the preview follows the logo";
  }
  EXPECT_EQ(message, "Select a file");
  EXPECT_EQ(wildcard, "TIFF, JPEG and PSD files(*.tif;*.tiff;*.jpg;*.jpeg;*.psd)|*.tif;*.tiff;*.jpg;*.jpeg;*.psd");

  result = wxID_CANCEL;
  answer = MakeFile("g.jpg");
  const std::string before = Text(dialog, 10681);
  // The runner has still put a valid picture into the paths, so only the cancelled result keeps
  // the logo from changing.
  Click(dialog, 10682);
  EXPECT_EQ(Text(dialog, 10681), before);
}

TEST_F(PrefsDialog, AMissingLogoShowsTheNoticeButKeepsItsPath) {
  library.preferences["PrefsReportOptions/ReportLogoPath"] = "/gone/logo.tif";
  VowxTavik3PrefsDlg* dialog = Open();
  EXPECT_EQ(Text(dialog, 10681), "File not found!");
  EXPECT_TRUE(previews.empty()) << "nothing to preview (no logo.jpg beside the program either)";
  EXPECT_FALSE(dynamic_cast<wxStaticBitmap*>(dialog->FindWindow(10684))->GetBitmap().IsOk());
  // The control now shows the notice in place of the path. Updating again must work from the
  // remembered path and not take the notice for a file name.
  dialog->UpdateLogoPreview();
  EXPECT_EQ(Text(dialog, 10681), "File not found!");
  dialog->StorePrefs();
  EXPECT_EQ(library.preferences["PrefsReportOptions/ReportLogoPath"], "/gone/logo.tif") << "the notice is no path";

  // Reset: no logo of the user's, and the program has none either.
  Click(dialog, 10683);
  EXPECT_EQ(Text(dialog, 10681), "File not found!");
  dialog->StorePrefs();
  // After the reset the remembered path is empty, and that is what gets stored, although the
  // control still shows the notice.
  EXPECT_EQ(library.preferences["PrefsReportOptions/ReportLogoPath"], "");

  // A logo that is found replaces the notice.
  SetFileDialogRunner([&](wxFileDialog&, wxArrayString& paths) {
    paths.push_back(wxString::FromUTF8(MakeFile("found.jpg")));
    return wxID_OK;
  });
  Click(dialog, 10682);
  EXPECT_EQ(Text(dialog, 10681), MakeFile("found.jpg"));
  EXPECT_TRUE(dynamic_cast<wxStaticBitmap*>(dialog->FindWindow(10684))->GetBitmap().IsOk());
}

TEST_F(PrefsDialog, HelpOpensTheTopic) {
  VoLanguage::Instance()->AddStringDB("PreferencesHelp =\n{\n\teng = \"https://help.example.org/prefs\"\n}\n", true);
  std::vector<std::string> opened;
  // Records the target and reports success, so that no browser starts. The target is itself a
  // language text, found under the key PreferencesHelp.
  SetShellOpener([&](const char* target, VoOpenKind) {
    opened.push_back(target);
    return true;
  });
  VowxTavik3PrefsDlg* dialog = Open();
  Click(dialog, wxID_HELP);
  EXPECT_EQ(opened, std::vector<std::string>{"https://help.example.org/prefs"});
}

TEST_F(PrefsDialog, LabelsGroupsAndStartPagesAreTranslated) {
  VoLanguage::Instance()->AddStringDB(
      "PrefsCustomICCSavePath =\n{\n\teng = \"Own folder\"\n}\n"
      "PrefsReportOptionsSizer =\n{\n\teng = Reports\n}\n"
      "MenuHomepage =\n{\n\teng = Start\n}\n"
      "OK =\n{\n\teng = Fine\n}\n",
      true);
  VowxTavik3PrefsDlg* dialog = Open();
  EXPECT_EQ(Text(dialog, 10663), "Own folder");
  EXPECT_EQ(Text(dialog, 10669), "Overwrite existing preview profiles automatically") << "no translation: the layout's text";
  // A sizer is not a window and has no id to find it by, so the group's label is read from the
  // static box of the layout's own sizer.
  EXPECT_EQ(VoUtf8(dynamic_cast<wxStaticBoxSizer*>(PrefsReportOptionsBoxSizer)->GetStaticBox()->GetLabel()), "Reports");
  EXPECT_EQ(VoUtf8(StartPages(dialog)->GetString(0)), "Start");
  EXPECT_EQ(Text(dialog, wxID_OK), "Fine");
  EXPECT_EQ(Text(dialog, wxID_CANCEL), "Cancel");
}

TEST_F(PrefsDialog, WrappedTextGetsTheHeightOfItsLines) {
  VowxTavik3PrefsDlg* dialog = Open();
  auto* text = new wxStaticText(dialog, wxID_ANY, "A warning long enough to need some lines at this width",
                                wxDefaultPosition, wxDefaultSize, wxST_NO_AUTORESIZE);
  const wxSize extent = text->GetTextExtent(text->GetLabel());
  for (int width : {extent.x / 3, extent.x * 2, 0}) {
    SCOPED_TRACE(width);
    text->SetSize(width, 10);
    dialog->FitWrappedText(text);
    // The whole-number division always adds a line, even when the text fits exactly. For a text
    // 300 wide, a width of 100 gives 300 / 100 + 1 = 4 lines and a width of 600 gives 1. Width 0
    // counts as 1, which avoids dividing by zero, and gives 301.
    const int lines = extent.x / std::max(width, 1) + 1;
    EXPECT_EQ(text->GetMinSize(), wxSize(width, lines * extent.y));
  }
  // Resizing the dialog fits the custom folder's warning to its width again.
  auto* warning = dynamic_cast<wxStaticText*>(dialog->FindWindow(10667));
  // A minimum size that fitting would never produce, so the result below can only come from the
  // size event. The event is sent by hand because the dialog is not on screen.
  warning->SetMinSize(wxSize(7, 3));
  warning->SetSize(120, 10);
  wxSizeEvent resized(dialog->GetSize(), dialog->GetId());
  resized.SetEventObject(dialog);
  dialog->GetEventHandler()->ProcessEvent(resized);
  const wxSize label = warning->GetTextExtent(warning->GetLabel());
  EXPECT_EQ(warning->GetMinSize(), wxSize(120, (label.x / 120 + 1) * label.y));

  wxWindow* field = dialog->FindWindow(10679);
  const wxSize before = field->GetMinSize();
  dialog->FitWrappedText(field);
  dialog->FitWrappedText(nullptr);
  EXPECT_EQ(field->GetMinSize(), before) << "only static texts";
}

}  // namespace

namespace {

// The text of `count` copies of the character.
std::string Repeated(const std::string& character, int count) {
  // The argument may be several bytes long: 80 copies of a two-byte UTF-8 character make 160
  // bytes, but still count as 80 characters.
  std::string text;
  for (int i = 0; i < count; ++i) text += character;
  return text;
}

}  // namespace

// A stored text longer than its field takes shows as far as the field takes it, and an OK that
// did not touch the field stores it as it was; what the user types there is stored as typed.
TEST_F(PrefsDialog, AStoredTextLongerThanItsFieldComesBackWhole) {
  const struct {
    const char* character;
    // The counts lie at the field's limit of 80, one above it and far above it. The two-byte
    // character shows that the limit counts characters: a limit in bytes would cut its 80 copies
    // to 40.
    int count;
  } kSubTitles[] = {{"a", 80}, {"a", 81}, {"a", 200}, {"\xC3\xBC", 80}, {"\xC3\xBC", 81}, {"\xC3\xBC", 200}};
  for (const auto& c : kSubTitles) {
    const std::string stored = Repeated(c.character, c.count);
    SCOPED_TRACE(std::to_string(c.count) + " x " + c.character);
    library.preferences = {{"PrefsReportOptions/ReportSubTitle", stored}};
    VowxTavik3PrefsDlg* dialog = Open();
    EXPECT_EQ(Text(dialog, 10679), Repeated(c.character, std::min(c.count, 80))) << "the start the field takes";
    EXPECT_TRUE(dynamic_cast<wxTextCtrl*>(dialog->FindWindow(10679))->IsEditable());
    // Changes another preference, so that OK has something new to store while the subtitle field
    // stays untouched.
    SetCheck(dialog, 10676, false);
    EXPECT_EQ(RunModal(dialog, [dialog] { Click(dialog, wxID_OK); }), wxID_CLOSE);
    EXPECT_EQ(library.preferences["PrefsReportOptions/ReportSubTitle"], stored);
    dialog->Destroy();
    VoPumpEvents();
  }

  // Typed over, the field stores what the user left in it.
  library.preferences = {{"PrefsReportOptions/ReportSubTitle", Repeated("a", 81)}};
  VowxTavik3PrefsDlg* dialog = Open();
  // SetText sends no text event, so the dialog can notice the edit only by looking at the field's
  // content when OK stores it.
  SetText(dialog, 10679, "Proofs");
  EXPECT_EQ(RunModal(dialog, [dialog] { Click(dialog, wxID_OK); }), wxID_CLOSE);
  EXPECT_EQ(library.preferences["PrefsReportOptions/ReportSubTitle"], "Proofs");
  dialog->Destroy();
  VoPumpEvents();
}

// The dialog's other text fields keep to the same rule: a stored folder or logo path the field
// shows cut (longer than a line shows, or with more TABs than one lays out) comes back whole.
TEST_F(PrefsDialog, StoredPathsTheFieldsShowCutComeBackWhole) {
  const std::string longPath = "/data/" + Repeated("long folder name/", 300);
  // Only 6 + 70 * 2 + 3 = 149 characters, but 70 of them are TABs, so it is the TABs that get it
  // cut. The other path has 6 + 300 * 17 = 5106 characters and is cut for its length.
  const std::string tabbedPath = "/data/" + Repeated("a\t", 70) + "end";
  for (const std::string& stored : {longPath, tabbedPath}) {
    SCOPED_TRACE(stored.size());
    library.preferences = {{"PrefsProfileOptions/CustomICCFolder", stored},
                           {"PrefsReportOptions/DefaultReportSavePath", stored},
                           {"PrefsReportOptions/ReportLogoPath", stored}};
    VowxTavik3PrefsDlg* dialog = Open();
    EXPECT_NE(Text(dialog, 10664), stored) << "shown cut";
    SetCheck(dialog, 10676, false);
    EXPECT_EQ(RunModal(dialog, [dialog] { Click(dialog, wxID_OK); }), wxID_CLOSE);
    // The logo path goes through the same round trip although no such file exists and the control
    // shows the notice: what is stored must be the path as it was read.
    for (const char* key : {"PrefsProfileOptions/CustomICCFolder", "PrefsReportOptions/DefaultReportSavePath",
                            "PrefsReportOptions/ReportLogoPath"})
      EXPECT_EQ(library.preferences[key], stored) << key;
    dialog->Destroy();
    VoPumpEvents();
  }
}
