// The linearisation pages driven through the fake library: what the library's messages do to the
// controls, what each control sends (one message goes to the printer-profiling context), the
// presets, the save flags and the page steps.
#include <wx/testing.h>

#include <filesystem>
#include <optional>

#include "VoLinkTaskMessageIds.h"
#include "VoMainWindowFixture.h"
#include "VoSystem.h"
#include "VowxBook.h"
#include "VowxCmpColorPatchesPane.h"
#include "VowxGraphPane.h"
#include "VowxMessageIds.h"
#include "VowxUIHelpers.h"

namespace {

// Exercises the three linearisation pages, 15 for the data, 16 for the settings and 17 for saving,
// from the library's side with Send and from the user's side with Command, Click and a replaced
// file dialog. What the window answers is read back with Sent as "id param value text", for this
// task's context only. The window class passes the messages on to the VowxTavik3Dlg handler by its
// qualified name, so that the real handling is what gets tested. The fake library, the file dialog
// runner and the environment are shared beyond a single window, so tests clear the first before
// each action and put the other two back when they end.
class LinearisationWindow : public VoRecordingMainWindow {
public:
  void HandleLinearizationMessage(const VoCommMessage& m) override { VowxTavik3Dlg::HandleLinearizationMessage(m); }
};

class LinearisationPages : public VoMainWindowTest {
protected:
  // The runners set by the tests capture local variables by reference. Removing the runner here,
  // even after a failed assertion has ended a test early, keeps a later dialog from calling into
  // variables that no longer exist.
  void TearDown() override {
    SetFileDialogRunner(nullptr);
    VoMainWindowTest::TearDown();
  }
  void OpenLinearisation(int page = 15, bool oem = false) { OpenTaskPage<LinearisationWindow>(15, page, oem); }
  VoCommId Handle() const { return VoHandleOf(MsgLinearisationTask); }
  void Send(int id, int64_t param, const std::string& text, int64_t value = 0) {
    library.Send(id, Handle(), param, text, value);
  }
  std::vector<std::string> Sent() const { return SentTo(Handle()); }
  // The message with value -2 comes first and adds no entry; each -1 then appends one. The params
  // 10, 11 and 12 become the entries' data, so choosing entry 2 sends 12 and not its position.
  void FillPresets() {
    Send(MsgSettingsPreset, 0, "", -2);
    Send(MsgSettingsPreset, 10, "Default", -1);
    Send(MsgSettingsPreset, 11, "Protect Lights", -1);
    Send(MsgSettingsPreset, 12, "Mine", -1);
  }
  // Null when the control is missing or of another class, so a test should assert it once before
  // using it.
  VowxCmpColorPatchesPane* Pane() const { return dynamic_cast<VowxCmpColorPatchesPane*>(window->FindWindow(10376)); }
  VowxGraphPane* Chart(int id) const { return dynamic_cast<VowxGraphPane*>(window->FindWindow(id)); }
};

// Points Documents at a folder of the test's own, and back where it pointed when it ends.
class ScopedDocumentsFolder {
public:
  explicit ScopedDocumentsFolder(const std::string& folder) {
    // Copied into a string at once, because the pointer from getenv may no longer be valid after
    // setenv changes the variable.
    if (const char* value = getenv("XDG_DOCUMENTS_DIR")) previous = value;
    setenv("XDG_DOCUMENTS_DIR", folder.c_str(), 1);
  }
  ~ScopedDocumentsFolder() {
    // A variable that was not set is removed again and not left empty, which would be a different
    // state for whatever reads it next.
    if (previous)
      setenv("XDG_DOCUMENTS_DIR", previous->c_str(), 1);
    else
      unsetenv("XDG_DOCUMENTS_DIR");
  }
  // A copy would restore the variable a second time, possibly while the first object still needs
  // its folder.
  ScopedDocumentsFolder(const ScopedDocumentsFolder&) = delete;
  ScopedDocumentsFolder& operator=(const ScopedDocumentsFolder&) = delete;

private:
  // Empty when the variable was not set at all; a variable set to an empty text is kept as such.
  std::optional<std::string> previous;
};

} // namespace

TEST_F(LinearisationPages, MeasurementDataChoosersOpenWhereTheLastDataCameFrom) {
  // With no folder remembered the chooser opens in Documents: the test makes its own before the
  // first chooser opens, whatever HOME holds.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("linearisation-" + std::to_string(getpid()));
  const std::string documents = (folder / "Documents").string();
  const std::string charts = (folder / "charts").string();
  std::filesystem::create_directories(documents);
  std::filesystem::create_directories(charts);
  ScopedDocumentsFolder documentsFolder(documents);
  std::vector<std::string> openedIn;
  SetFileDialogRunner([&](wxFileDialog& dialog, wxArrayString& paths) {
    openedIn.push_back(VoUtf8(dialog.GetDirectory()));
    // Every chooser answers with a file in the charts folder, so the next one shows by its start
    // folder whether that place was remembered.
    paths.push_back(wxString::FromUTF8(charts + "/Press run.txt"));
    return wxID_OK;
  });
  window = new LinearisationWindow();
  // An assertion in a lambda leaves only the lambda: a missing button is reported, and the
  // comparison of the folders below then fails as well.
  auto click = [this](int id) {
    wxWindow* button = window->FindWindow(id);
    ASSERT_NE(button, nullptr) << id;
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
  };
  // The printer's and the linearisation's Load... share the kind of file.
  window->ShowPage(6, 0);
  click(10443);
  window->ShowPage(15, 0);
  click(10361);
  click(10361);
  // The first chooser has nothing to go by and opens in Documents. The second belongs to another
  // page and still opens in the charts folder, which shows that the two buttons share the memory;
  // the third repeats it on the same page.
  EXPECT_EQ(openedIn, (std::vector<std::string>{documents, charts, charts}));
  std::filesystem::remove_all(folder);
}

TEST_F(LinearisationPages, LibraryMessagesSetThePageControls) {
  struct Row {
    int id;
    int64_t param;
    const char* text;
    int64_t value;
    int control;
    const char* expected;  // the control's text; for lists its selection
    bool asInt;
  };
  // The order of the rows matters, as they all act on one window. The total 99 is dropped while
  // the count is empty and gives "7 / 99" once the count is 7. Mode index 3 is refused while the
  // list has two entries and accepted after "Delta E" and "Chroma" have made it four. An unknown
  // profile size, 9, leaves the entry that -2 chose.
  const Row rows[] = {
      // An appended total needs a count first.
      {MsgTaskInfoText, 1, "99", 0, 10369, "0 / 0 / 99", false},
      {MsgTaskInfoText, 0, "", 0, 10369, "", false},
      {MsgTaskInfoText, 1, "99", 0, 10369, "", false},
      {MsgTaskInfoText, 0, "7", 0, 10369, "7", false},
      {MsgTaskInfoText, 1, "99", 0, 10369, "7 / 99", false},
      {MsgTaskInfoText, 2, "Colour space", 0, 10370, "Colour space:", false},
      {MsgTaskInfoText, 3, "Tone steps", 0, 10372, "Tone steps:", false},
      {MsgTaskInfoText, 4, "CMYK", 0, 10371, "CMYK", false},
      {MsgTaskInfoText, 5, "C 11, M 11", 0, 10373, "C 11, M 11", false},
      {MsgTaskFilePath, 0, "/data/Press.txt", 0, 10367, "/data/Press.txt", false},
      {MsgProfileSize, -2, "", 0, 10397, "3", true},
      {MsgProfileSize, 9, "", 0, 10397, "3", true},
      {MsgProfileFormat, 4, "", 0, 10395, "1", true},
      {MsgSaveName, 0, "Lin.icc", 0, 10393, "Lin.icc", false},
      {MsgLinearisationData, 1, "Other.icc", 0, 10393, "Other.icc", false},
      {MsgLinearisationData, 0, "/data/x.txt", 0, 10393, "Other.icc", false},
      {MsgLinearisationOptions, 1, "Lightness", 0, 10382, "0", true},
      {MsgLinearisationOptions, 1, "Density", 1, 10382, "0", true},
      {MsgLinearisationOptions, 2, "1", 0, 10382, "1", true},
      // An index beyond the list is ignored.
      {MsgLinearisationOptions, 2, "3", 0, 10382, "1", true},
      {MsgLinearisationOptions, 1, "Delta E", 2, 10382, "1", true},
      {MsgLinearisationOptions, 1, "Chroma", 3, 10382, "1", true},
      {MsgLinearisationOptions, 2, "3", 0, 10382, "3", true},
      {MsgLinearisationOptions, 2, "12", 1, 10384, "12", true},
      {MsgLinearisationOptions, 2, "12", 1, 10385, "12", false},
      {MsgLinearisationOptions, 3, "5", 1, 10385, "12", false},
  };
  OpenLinearisation();
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.id) + " " + std::to_string(row.param) + " " + row.text);
    Send(row.id, row.param, row.text, row.value);
    if (row.asInt)
      EXPECT_EQ(std::to_string(Control(row.control).GetInt()), row.expected);
    else
      EXPECT_EQ(Text(row.control), row.expected);
    // A control set by the library is not echoed back.
    EXPECT_TRUE(Sent().empty());
  }
  EXPECT_EQ(std::string(Control(10382).GetItemString(1).GetCString()), "Density");
  EXPECT_TRUE(Control(10366).IsEnabled());
  Send(MsgTaskFilePath, 0, "");
  EXPECT_FALSE(Control(10366).IsEnabled()) << "nothing to clear";

  // Presets fill both lists; a select picks the item by its data.
  FillPresets();
  // Value 0 selects by data: 11 is the second entry, so both lists, on different pages, must show
  // index 1.
  Send(MsgSettingsPreset, 11, "", 0);
  for (int id : {10364, 10378}) {
    EXPECT_EQ(Control(id).GetCount(), 3) << id;
    EXPECT_EQ(Control(id).GetInt(), 1) << id;
  }
  EXPECT_TRUE(Sent().empty());
}

TEST_F(LinearisationPages, ChartsPatchesAndFreezeFollowTheLibrary) {
  OpenLinearisation();
  ASSERT_TRUE(Chart(10390) && Chart(10391) && Pane());
  // Param 1 draws on chart 10391, while 0 and 2 both draw on 10390.
  Send(MsgLinearisationGraphScript, 1, "lw 2 c 0 0 0 m 0 0 l 100 100");
  EXPECT_NE(Chart(10391)->GetScript().find("l 100 100"), std::string::npos);
  EXPECT_EQ(Chart(10390)->GetScript().find("l 100 100"), std::string::npos);
  for (int64_t param : {0, 2}) {
    // Without this the second round would add to the first one's drawing, and the check after the
    // loop would still find "l 50 0".
    Send(MsgLinearisationGraphScript, param, "clear");
    Send(MsgLinearisationGraphScript, param, "m 0 0 l 50 " + std::to_string(param));
    EXPECT_NE(Chart(10390)->GetScript().find("l 50 " + std::to_string(param)), std::string::npos) << param;
  }
  EXPECT_EQ(Chart(10390)->GetScript().find("l 50 0"), std::string::npos) << "cleared first";

  // The comparison shows only while the reference is wanted.
  Control(10374).SetBool(true);
  Control(10375).SetBool(false);
  Send(MsgLinearisationPatchData, 1, VoTwoPatches().GetCString());
  EXPECT_EQ(Pane()->GetPatchCount(), 2);
  EXPECT_EQ(Pane()->GetDisplayMode() & 1, 1);
  Send(MsgLinearisationCompareData, 1, VoTwoPatches().GetCString());
  EXPECT_FALSE(Pane()->IsCompareShown());
  // The data is kept even while the comparison is hidden.
  EXPECT_EQ(Pane()->GetCompareCount(), 2);
  Control(10375).SetBool(true);
  Send(MsgLinearisationCompareData, 1, VoTwoPatches().GetCString());
  EXPECT_TRUE(Pane()->IsCompareShown());
  // Param 0 hides the comparison although the box is still checked.
  Send(MsgLinearisationCompareData, 0, VoTwoPatches().GetCString());
  EXPECT_FALSE(Pane()->IsCompareShown());

  // Freeze and thaw the shown page's preset list; a thaw without a freeze of ours does nothing.
  wxWindow* presets = window->FindWindow(10364);
  Send(MsgTextCommand, 0, "Freeze");
  EXPECT_TRUE(presets->IsFrozen());
  Send(MsgTextCommand, 0, "Thaw");
  EXPECT_FALSE(presets->IsFrozen());
  // Frozen by the test itself, so the library's "Thaw" must leave it alone.
  presets->Freeze();
  Send(MsgTextCommand, 0, "Thaw");
  EXPECT_TRUE(presets->IsFrozen());
  // wxWidgets counts freezes, so the test's own one is taken back; otherwise the list would still
  // be frozen at the check on page 16.
  presets->Thaw();
  window->ShowPage(16, 0);
  Send(MsgTextCommand, 0, "Freeze");
  EXPECT_TRUE(window->FindWindow(10378)->IsFrozen());
  EXPECT_FALSE(presets->IsFrozen());
  Send(MsgTextCommand, 0, "Thaw");
  EXPECT_FALSE(window->FindWindow(10378)->IsFrozen());
}

TEST_F(LinearisationPages, ElementStatesEnableTheirControls) {
  OpenLinearisation();
  // The save element also governs 10233, the button that steps on, so tests that click it without
  // this message have to enable it themselves.
  Send(MsgElementState, MsgLinearisationSave, "1");
  for (int id : {10374, 10375, 10364, 10365, 10233}) EXPECT_TRUE(Control(id).IsEnabled()) << id;
  Send(MsgElementState, MsgLinearisationSave, "0");
  for (int id : {10374, 10375, 10364, 10365, 10233}) EXPECT_FALSE(Control(id).IsEnabled()) << id;
  struct Row {
    int64_t value;
    int id;
  } rows[] = {{0, 10365}, {2, 10380}, {3, 10379}};
  // The value tells which button is meant: 0 for the one on the data page, 2 and 3 for delete and
  // rename on the settings page, which is not the page shown here.
  for (const Row& row : rows) {
    Send(MsgElementState, MsgSettingsPreset, "1", row.value);
    EXPECT_TRUE(Control(row.id).IsEnabled()) << row.id;
    Send(MsgElementState, MsgSettingsPreset, "0", row.value);
    EXPECT_FALSE(Control(row.id).IsEnabled()) << row.id;
  }
  wxMenuBar* bar = window->GetMenuBar();
  ASSERT_TRUE(bar);
  for (auto [value, item] : {std::pair{4, 5052}, {5, 5051}}) {
    // An item that is not in the menu bar is passed over, so for such an item the loop proves
    // nothing.
    if (!bar->FindItem(item)) continue;
    Send(MsgElementState, MsgSettingsPreset, "0", value);
    EXPECT_FALSE(bar->FindItem(item)->IsEnabled()) << item;
    Send(MsgElementState, MsgSettingsPreset, "1", value);
    EXPECT_TRUE(bar->FindItem(item)->IsEnabled()) << item;
  }
  EXPECT_TRUE(Sent().empty());
}

TEST_F(LinearisationPages, ControlsSendTheirSettings) {
  struct Row {
    int id;
    wxEventType type;
    std::function<void(wxWindow*)> set;
    std::vector<std::string> sent;
  };
  auto select = [](int id, int index) { return [id, index](wxWindow* w) { VowxControlAccess(w, id).SetInt(index); }; };
  auto none = [](wxWindow*) {};
  // Lists send their entry's meaning and not its index: in 10397 entry 4 is -3 and entry 2 is 0,
  // and in 10364 entry 2 is preset 12. The last row expects no message at all.
  const Row rows[] = {
      {10366, wxEVT_BUTTON, none, {"4721 0 0 "}},
      {10364, wxEVT_CHOICE, select(10364, 2), {"4249 12 0 "}},
      {10378, wxEVT_CHOICE, select(10378, 1), {"4249 11 0 "}},
      {10382, wxEVT_CHOICE, select(10382, 1), {"4725 1 1 "}},
      // No mirroring: the library's answer brings the partner along.
      {10384, wxEVT_SLIDER, [](wxWindow* w) { VowxControlAccess(w, 10384).SetInt(7); }, {"4725 2 7 "}},
      {10385, wxEVT_TEXT, [](wxWindow* w) { VowxControlAccess(w, 10385).ChangeString("9"); }, {"4725 2 9 "}},
      {10393, wxEVT_TEXT, [](wxWindow* w) { VowxControlAccess(w, 10393).ChangeString("Lin A"); }, {"4254 0 0 Lin A"}},
      {10395, wxEVT_CHOICE, select(10395, 1), {"4252 4 0 "}},
      {10397, wxEVT_CHOICE, select(10397, 4), {"4235 -3 0 "}},
      {10397, wxEVT_CHOICE, select(10397, 2), {"4235 0 0 "}},
      {10387, wxEVT_RADIOBUTTON, none, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.id);
    // The page follows from the control's id: from 10393 on it is the save page, from 10378 on the
    // settings page, and below that the data page.
    OpenLinearisation(row.id >= 10393 ? 17 : row.id >= 10378 ? 16 : 15);
    FillPresets();
    // Gives 10382 two modes, so that its row has an entry 1 to choose.
    for (int i = 0; i < 2; ++i) Send(MsgLinearisationOptions, 1, "Mode " + std::to_string(i), i);
    row.set(window);
    library.Clear();
    Command(row.id, row.type);
    EXPECT_EQ(Sent(), row.sent);
    VoDestroyTopLevelWindows();
  }

  OpenLinearisation(16);
  Control(10384).SetInt(5);
  Command(10384, wxEVT_SLIDER);
  EXPECT_EQ(Text(10385), "0") << "the field waits for the library";
  // The curve switches pick the chart book's page and send nothing.
  auto* curves = dynamic_cast<VowxBook*>(window->FindWindow(10388));
  ASSERT_TRUE(curves);
  Command(10387, wxEVT_RADIOBUTTON);
  EXPECT_EQ(curves->GetSelection(), 1);
  Command(10386, wxEVT_RADIOBUTTON);
  EXPECT_EQ(curves->GetSelection(), 0);

  // The view boxes set the pane and are remembered.
  window->ShowPage(15, 0);
  Control(10375).SetBool(false);
  Command(10375, wxEVT_CHECKBOX);
  EXPECT_FALSE(Pane()->IsCompareShown());
  // The box's state is stored as the text "false" or "true" under its own key.
  EXPECT_EQ(library.preferences["PrefsViewOptions/LINShowReferenceCheck"], "false");
  Control(10374).SetBool(true);
  Command(10374, wxEVT_CHECKBOX);
  EXPECT_EQ(Pane()->GetDisplayMode() & 1, 1);
  EXPECT_EQ(library.preferences["PrefsViewOptions/LINFitWidthCheck"], "true");
}

TEST_F(LinearisationPages, LoadMeasureAndPresetEditing) {
  // "Measure..." goes to the printer-profiling context, even with the linearisation one open.
  window = new LinearisationWindow();
  // Both pages are visited so that both contexts are open; a message sent to the wrong one would
  // then turn up in the second check.
  window->ShowPage(6, 0);
  window->ShowPage(15, 0);
  library.Clear();
  Command(10362, wxEVT_BUTTON);
  EXPECT_EQ(SentTo(VoHandleOf(MsgPrinterTask)), (std::vector<std::string>{"2008 0 0 "}));
  EXPECT_TRUE(Sent().empty());

  // Load: the chosen file, with "/" separators; a cancelled dialog sends nothing.
  std::string asked;
  SetFileDialogRunner([&](wxFileDialog& dialog, wxArrayString& paths) {
    asked = VoUtf8(dialog.GetMessage());
    paths.push_back("/data/Press run.txt");
    return wxID_OK;
  });
  library.Clear();
  Command(10361, wxEVT_BUTTON);
  EXPECT_EQ(asked, "Select a file");
  EXPECT_EQ(Sent(), (std::vector<std::string>{"4721 0 0 /data/Press run.txt"}));
  SetFileDialogRunner([](wxFileDialog&, wxArrayString&) { return wxID_CANCEL; });
  library.Clear();
  Command(10361, wxEVT_BUTTON);
  EXPECT_TRUE(Sent().empty());

  // Rename sends the new name; an empty answer sends nothing.
  window->ShowPage(16, 0);
  FillPresets();
  // Selects the last preset, which the rename and the delete below then work on.
  Send(MsgSettingsPreset, 12, "", 0);
  library.Clear();
  wxTEST_DIALOG(Command(10379, wxEVT_BUTTON), VoExpectDialog<wxTextEntryDialog>([](wxTextEntryDialog* dialog) {
                  dialog->SetValue("Newsprint");
                  return wxID_OK;
                }));
  wxTEST_DIALOG(Command(10379, wxEVT_BUTTON),
                VoExpectDialog<wxTextEntryDialog>([](wxTextEntryDialog*) { return wxID_CANCEL; }));
  // Two dialogs but one message, since the second dialog is cancelled.
  EXPECT_EQ(Sent(), (std::vector<std::string>{"4249 0 3 Newsprint"}));
  // Delete, then the nearest earlier preset is chosen.
  library.Clear();
  Command(10380, wxEVT_BUTTON);
  // The deletion goes out first and the new selection after it: 12 is removed, then 11, the entry
  // before it, is chosen.
  EXPECT_EQ(Sent(), (std::vector<std::string>{"4249 12 2 ", "4249 11 0 "}));
  // "Edit" on the data page opens the settings page.
  window->ShowPage(15, 0);
  // Enabled by hand, because the library's state messages decide whether this button can be used
  // and none has been sent here.
  Control(10365).Enable(true);
  Click(10365);
  EXPECT_EQ(Page(), 16);
}

TEST_F(LinearisationPages, NextStepsToTheSavePageWhichSendsTheNameAndFlags) {
  // The settings page is optional: from the data page the button goes straight to the save page.
  for (int from : {15, 16}) {
    OpenLinearisation(from);
    Control(10233).Enable(true);
    Click(10233);
    EXPECT_EQ(Page(), 17) << from;
    VoDestroyTopLevelWindows();
  }
  OpenLinearisation(17);
  Control(10393).ChangeString("Press.icc");
  struct Row {
    bool shown, checked;
    int flags;
  } rows[] = {{false, true, 0}, {true, false, 2}, {true, true, 10}};
  // One window serves all three saves. The box adds 2 when shown and 8 more when it is also
  // checked, 10 in all; hidden, it adds nothing even if checked, unlike the report box of the
  // ink-saving pages, which still gives 8.
  for (const Row& row : rows) {
    Control(10398).Show(row.shown);
    Control(10398).SetBool(row.checked);
    library.Clear();
    Click(10233);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"4728 0 " + std::to_string(row.flags) + " Press.icc"}));
  }
  VoDestroyTopLevelWindows();
  OpenLinearisation(17, true);
  Control(10398).Show(false);
  Control(10393).ChangeString("Press.icc");
  library.Clear();
  Click(10233);
  const std::vector<std::string> sent = Sent();
  // In the OEM edition two messages go ahead of the save; only the first of them and the save
  // itself are compared.
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0], "4146 1 0 rVHL");
  EXPECT_EQ(sent[2], "4728 0 0 Press.icc");
}
