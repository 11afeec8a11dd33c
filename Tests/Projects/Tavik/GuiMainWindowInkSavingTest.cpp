// The ink-saving pages driven through the fake library: what the library's messages do to the
// controls, what each control sends, the ink limit, the tolerance, the custom exceptions and the
// save request.
#include <wx/filename.h>
#include <wx/textdlg.h>

#include "VoDeviceLinkMessageIds.h"
#include "VoMainWindowFixture.h"
#include "VowxGraphPane.h"
#include "VowxMessageIds.h"
#include "VowxTavik3CustomExceptionsDlg.h"

namespace {

// Plays both sides of the ink-saving task: Send delivers a library message to the open window,
// Command, Click and the dialog expectations act as the user, and Sent reads back what the window
// passed to the task's context. A sent message reads "id param value text", so "4283 0 0 3.5"
// carries its data in the text and "4245 33 0 " in the param. The window class calls the
// VowxTavik3Dlg handler by its qualified name, so the real handling runs whatever the recording
// base does with these messages. Calls pile up in the shared fake library, so a test clears it
// after its set-up and just before the action it checks.
class InkSavingWindow : public VoRecordingMainWindow {
public:
  void HandleInkSavingMessage(const VoCommMessage& m) override { VowxTavik3Dlg::HandleInkSavingMessage(m); }
};

class InkSavingPages : public VoMainWindowTest {
protected:
  void OpenInkSaving(int page = 11, bool oem = false) { OpenTaskPage<InkSavingWindow>(11, page, oem); }
  VoCommId Handle() const { return VoHandleOf(MsgInkSavingTask); }
  void Send(int id, int64_t param, const std::string& text, int64_t value = 0) {
    library.Send(id, Handle(), param, text, value);
  }
  std::vector<std::string> Sent() const { return SentTo(Handle()); }
};

} // namespace

TEST_F(InkSavingPages, LibraryMessagesSetThePageControls) {
  struct Row {
    int id;
    int64_t param;
    const char* text;
    int64_t value;
    int control;
    const char* expected;
    bool asInt;
  };
  // The rows run in order on one window, and some rely on an earlier one: the second
  // MsgInkLimitLock, with param 0, must leave the "Black point 96" of the first. A total limit is
  // held within 0 to 400, so "-5" shows 0 and "999" shows 400; the word after it picks the list
  // entry, and with no word entry 0 is chosen. The tolerance slider counts in halves: 2.5 is step
  // 5, and 0.74 gives 1.48 and lands on step 1. Preserve value 5 is 1 + 4, which checks 10596 and
  // 10597 and leaves 10598, bit 2, clear.
  const Row rows[] = {
      {MsgBlackStart, 40, "", 0, 10587, "40", false},
      {MsgBlackWidth, 25, "", 0, 10589, "25", true},
      {MsgInkSaving, 30, "", 0, 10584, "30", false},
      {MsgTotalInkLimit, 0, "250 Profile", 0, 10577, "2", true},
      {MsgTotalInkLimit, 0, "250 Profile", 0, 10580, "250", false},
      {MsgTotalInkLimit, 0, "-5", 0, 10577, "0", true},
      {MsgTotalInkLimit, 0, "-5", 0, 10580, "0", false},
      {MsgTotalInkLimit, 0, "999 BalanceCMY", 0, 10577, "1", true},
      {MsgTotalInkLimit, 0, "999 BalanceCMY", 0, 10579, "400", true},
      {MsgTolerance, 0, "2.5", 0, 10592, "5", true},
      {MsgTolerance, 0, "0.74", 0, 10592, "1", true},
      {MsgTolerance, 0, "0.74", 0, 10595, "0.7", false},
      {MsgProfileSize, -2, "", 0, 10614, "3", true},
      {MsgProfileFormat, 4, "", 0, 10612, "1", true},
      {MsgSaveName, 0, "Less Ink", 0, 10610, "Less Ink", false},
      {MsgSharedSetting, 1, "", 0, 10574, "1", true},
      {MsgInkSavingMethod, 2, "", 0, 10575, "1", true},
      {MsgInkSavingMethod, 0, "", 0, 10575, "0", true},
      {MsgInkLimitLock, 1, "Black point 96", 0, 10581, "Black point 96", false},
      {MsgInkLimitLock, 0, "other", 0, 10581, "Black point 96", false},
      {MsgPreserveOptions, 5, "", 0, 10596, "1", true},
      {MsgPreserveOptions, 5, "", 0, 10598, "0", true},
      {MsgPreserveOptions, 5, "", 0, 10597, "1", true},
      {MsgCustomExceptions, 1, "Spot\t1 2 3 4\t1", 1, 10599, "1", true},
      {MsgCustomExceptions, 2, "ignored", 0, 10599, "1", true},
  };
  OpenInkSaving(12);
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.id) + " " + row.text);
    Send(row.id, row.param, row.text, row.value);
    if (row.asInt)
      EXPECT_EQ(std::to_string(Control(row.control).GetInt()), row.expected);
    else
      EXPECT_EQ(Text(row.control), row.expected);
    // Nothing is cleared between the rows, so an echo caused by one row also fails every row after
    // it; the first row to fail is the one to look at.
    EXPECT_TRUE(Sent().empty()) << "a control set by the library is not echoed";
  }
  // The last row, with param 2, must not have replaced the stored text either.
  EXPECT_EQ(std::string(window->GetCustomExceptionsText().GetCString()), "Spot\t1 2 3 4\t1");
  // Preserve Secondaries only below a limit of 200.
  Send(MsgTotalInkLimit, 0, "250 Profile");
  EXPECT_FALSE(Control(10597).IsEnabled());
  Send(MsgTotalInkLimit, 0, "180");
  EXPECT_TRUE(Control(10597).IsEnabled());
  // The preview takes the grid off and is drawn again whether its picture is there or not.
  auto* preview = dynamic_cast<VowxGraphPane*>(window->FindWindow(10601));
  ASSERT_TRUE(preview);
  // Switched off by hand first, so that a grid seen afterwards can only come from the message.
  preview->ShowGrid(false);
  Send(MsgPreserveOptions, 1, "");
  EXPECT_TRUE(Control(10596).GetBool());
  EXPECT_FALSE(Control(10598).GetBool());
  EXPECT_TRUE(preview->GetState().IsGridShown()) << "no picture beside the tests: the grid stands in";
  EXPECT_FALSE(preview->GetState().HasImage());
  {
    // Saving a PNG needs its handler. The lookup avoids registering a second one when another test
    // in this process has already done so; wxImage owns the handler from here on.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);  // as at start-up
    const wxString before = wxGetCwd();
    const wxString folder = wxFileName::CreateTempFileName("vo-preview");
    // CreateTempFileName reserves the name by creating a file, which has to go before a folder can
    // take the same name.
    wxRemoveFile(folder);
    wxMkdir(folder);
    wxSetWorkingDirectory(folder);
    wxImage(8, 8).SaveFile("SampleSaveInk.png", wxBITMAP_TYPE_PNG);
    Send(MsgPreserveOptions, 2, "");
    // Moved back before the folder is removed, since some systems refuse to delete the current
    // directory, and before the checks, so that a failing one cannot leave later tests in the
    // wrong place.
    wxSetWorkingDirectory(before);
    wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
  }
  EXPECT_FALSE(Control(10596).GetBool());
  EXPECT_TRUE(Control(10598).GetBool());
  EXPECT_FALSE(preview->GetState().IsGridShown()) << "the picture of an even value, without the grid";
  EXPECT_TRUE(preview->GetState().HasImage());

  // One profile list for source and destination; presets fill both lists.
  OpenInkSaving(11);
  // The message with -1 adds no entry: after it and the two named profiles the list holds two,
  // although one of them came as a source profile.
  Send(MsgDestinationProfile, -1, "");
  Send(MsgDestinationProfile, 0, "Press A");
  Send(MsgSourceProfile, 1, "Press B");
  EXPECT_EQ(Control(10605).GetCount(), 2);
  Send(MsgSettingsPreset, 3, "Light Savings", -1);
  // Value -1 appended the preset and value 0 selects the one with this param, so the count must
  // stay at 1.
  Send(MsgSettingsPreset, 3, "", 0);
  EXPECT_EQ(Control(10607).GetCount(), 1);
  EXPECT_EQ(Control(10571).GetCount(), 1);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(InkSavingPages, ElementStatesEnableTheirControls) {
  struct Row {
    int element;
    int64_t value;
    std::initializer_list<int> ids;
  };
  // MsgSettingsPreset governs three buttons, and the value says which: 0 for 10608, 2 for 10573, 3
  // for 10572. The last two are the values those buttons send themselves when they delete or
  // rename a preset.
  const Row rows[] = {
      {MsgBlackStart, 0, {10586, 10587}},         {MsgBlackWidth, 0, {10589, 10590}},
      {MsgInkSaving, 0, {10583, 10584}},          {MsgTotalInkLimit, 0, {10579, 10580}},
      {MsgSharedSetting, 0, {10574}},             {MsgTolerance, 0, {10592, 10595, 10593, 10594}},
      {MsgSettingsPreset, 0, {10608}},            {MsgSettingsPreset, 2, {10573}},
      {MsgSettingsPreset, 3, {10572}},            {MsgCustomExceptions, 0, {10599, 10600}},
      {MsgDeviceLinkSave, 0, {10607, 10571, 10608}},
  };
  OpenInkSaving(12);
  for (const Row& row : rows) {
    // The state travels as text. Off comes before on, so both changes are seen whatever state the
    // page opened in.
    Send(MsgElementState, row.element, "0", row.value);
    for (int id : row.ids) EXPECT_FALSE(Control(id).IsEnabled()) << row.element << " " << id;
    Send(MsgElementState, row.element, "1", row.value);
    for (int id : row.ids) EXPECT_TRUE(Control(id).IsEnabled()) << row.element << " " << id;
  }
  // A disabled custom-exceptions switch is also cleared.
  Control(10599).SetBool(true);
  Send(MsgElementState, MsgCustomExceptions, "0");
  EXPECT_FALSE(Control(10599).GetBool());
  // The preserve options follow the value's bits, not the state.
  for (int id : {10596, 10597, 10598}) Control(id).SetBool(true);
  // The state "0" would disable everything if it counted. Value 2 has only the bit of 10598, so
  // that box stays enabled and checked, while the other two are disabled and lose the check set
  // above.
  Send(MsgElementState, MsgPreserveOptions, "0", 2);
  EXPECT_TRUE(Control(10598).IsEnabled());
  EXPECT_TRUE(Control(10598).GetBool());
  for (int id : {10596, 10597}) {
    EXPECT_FALSE(Control(id).IsEnabled()) << id;
    EXPECT_FALSE(Control(id).GetBool()) << id;
  }
  EXPECT_TRUE(Sent().empty());
}

TEST_F(InkSavingPages, ControlsSendTheirSettings) {
  struct Row {
    int id;
    wxEventType type;
    // Puts the control into its new state before the event is sent. It takes the window as an
    // argument because the table is built before any window is open.
    std::function<void(wxWindow*)> set;
    std::vector<std::string> sent;
  };
  auto check = [](int id, bool on) { return [id, on](wxWindow* w) { VowxControlAccess(w, id).SetBool(on); }; };
  auto select = [](int id, int index) { return [id, index](wxWindow* w) { VowxControlAccess(w, id).SetInt(index); }; };
  auto type = [](int id, const char* text) { return [id, text](wxWindow* w) { VowxControlAccess(w, id).ChangeString(text); }; };
  auto slide = [](int id, int value) { return [id, value](wxWindow* w) { VowxControlAccess(w, id).SetInt(value); }; };
  // Several controls send something other than their own position: slider step 7 goes out as 3.5,
  // entry 1 of 10614 as -1 and entry 1 of 10612 as 4. 10597 sends the sum of all the preserve
  // boxes, 1 + 4 = 5, and the mode list 10577 sends the slider's limit along with its word, "280
  // Auto".
  const Row rows[] = {
      {10574, wxEVT_CHECKBOX, check(10574, true), {"4261 1 0 "}},
      {10575, wxEVT_RADIOBOX, select(10575, 1), {"4281 1 0 "}},
      {10584, wxEVT_TEXT, type(10584, "33"), {"4245 33 0 "}},
      {10586, wxEVT_SLIDER, slide(10586, 40), {"4126 40 0 "}},
      {10590, wxEVT_TEXT, type(10590, "12"), {"4127 12 0 "}},
      {10592, wxEVT_SLIDER, slide(10592, 7), {"4283 0 0 3.5"}},
      {10595, wxEVT_TEXT, type(10595, "2.5"), {"4283 0 0 2.5"}},
      {10597, wxEVT_CHECKBOX, [](wxWindow* w) { VowxControlAccess(w, 10596).SetBool(true); VowxControlAccess(w, 10597).SetBool(true); },
       {"4282 5 0 "}},
      {10599, wxEVT_CHECKBOX, check(10599, true), {"4257 1 1 "}},
      {10610, wxEVT_TEXT, type(10610, "Less Ink"), {"4254 0 0 Less Ink"}},
      {10612, wxEVT_CHOICE, select(10612, 1), {"4252 4 0 "}},
      {10614, wxEVT_CHOICE, select(10614, 1), {"4235 -1 0 "}},
      {10616, wxEVT_CHECKBOX, check(10616, true), {"4146 3 3 "}},
      {10577, wxEVT_CHOICE, [](wxWindow* w) { VowxControlAccess(w, 10579).SetInt(280); VowxControlAccess(w, 10577).SetInt(0); },
       {"4250 0 0 280 Auto"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.id);
    OpenInkSaving(12);
    row.set(window);
    // Cleared after the control is set, so only the answer to the event below is compared.
    library.Clear();
    Command(row.id, row.type);
    EXPECT_EQ(Sent(), row.sent);
    VoDestroyTopLevelWindows();
  }

  OpenInkSaving(12);
  // The tolerance slider and its field show the same value.
  Control(10595).ChangeString("2.5");
  Command(10595, wxEVT_TEXT);
  EXPECT_EQ(Control(10592).GetInt(), 5);
  // Max-Ink moved with "Profile" chosen switches to Custom; the same value again sends nothing.
  Send(MsgTotalInkLimit, 0, "250 Profile");
  library.Clear();
  Control(10579).SetInt(300);
  Command(10579, wxEVT_SLIDER);
  EXPECT_EQ(Control(10577).GetInt(), 1);
  EXPECT_EQ(Text(10580), "300");
  Command(10579, wxEVT_SLIDER);
  Control(10580).ChangeString("300");
  Command(10580, wxEVT_TEXT);
  // Three events but one message: the second slider event and the typed 300 repeat a limit that
  // has already been sent.
  EXPECT_EQ(Sent(), (std::vector<std::string>{"4250 0 0 300 BalanceCMY"}));

  // One printer profile for both ends of the link.
  OpenInkSaving(11);
  Send(MsgDestinationProfile, 0, "Press A");
  Send(MsgDestinationProfile, 1, "Press B");
  library.Clear();
  Control(10605).SetInt(1);
  Command(10605, wxEVT_COMBOBOX);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"4231 1 0 ", "4233 1 0 "}));
}

TEST_F(InkSavingPages, PagesPresetsAndSave) {
  OpenInkSaving(11);
  Click(10608);
  EXPECT_EQ(Page(), 12);
  // The same button steps on from page 12 but saves on page 13, as the loop below relies on.
  Click(10233);
  EXPECT_EQ(Page(), 13);

  for (bool oem : {false, true}) {
    for (bool report : {false, true}) {
      OpenInkSaving(13, oem);
      Control(10615).Show(true);
      Control(10615).SetBool(report);
      Control(10610).ChangeString("Less Ink");
      library.Clear();
      Click(10233);
      const std::vector<std::string> sent = Sent();
      ASSERT_EQ(sent.size(), oem ? 3u : 1u);
      // The flags are a sum: 2 while the report box is shown and 8 while it is checked, so shown
      // and checked gives 10. The save comes last, after the two messages that the OEM edition
      // sends ahead of it.
      EXPECT_EQ(sent.back(), "4238 0 " + std::to_string(report ? 10 : 2) + " Less Ink");
      if (oem) {
        EXPECT_EQ(sent[0], "4146 1 0 rVHL");
      }
      VoDestroyTopLevelWindows();
    }
  }
  // Hidden but checked: the report is still asked for.
  OpenInkSaving(13);
  Control(10615).Show(false);
  Control(10615).SetBool(true);
  library.Clear();
  Click(10233);
  EXPECT_EQ(Sent().back().substr(0, 9), "4238 0 8 ");

  // Presets: select, delete (selecting an earlier one that exists), rename.
  OpenInkSaving(12);
  // The first entry has the data -1, the others 21 and 22; the value -1 appends each of them.
  for (int i = 0; i < 3; ++i) Send(MsgSettingsPreset, i == 0 ? -1 : 20 + i, "Set " + std::to_string(i), -1);
  Control(10571).SetInt(2);
  library.Clear();
  Command(10571, wxEVT_CHOICE);
  Click(10573);
  Control(10571).SetInt(1);
  Click(10573);
  wxTEST_DIALOG(Click(10572), VoExpectDialog<wxTextEntryDialog>([](wxTextEntryDialog* d) {
                  d->SetValue("Strong");
                  return wxID_OK;
                }));
  // Deleting 22 selects 21 after it. Deleting 21 is followed by no selection, because the one
  // entry before it has the data -1.
  EXPECT_EQ(Sent(), (std::vector<std::string>{"4249 22 0 ", "4249 22 2 ", "4249 21 0 ", "4249 21 2 ",
                                              "4249 0 3 Strong"}));
}

TEST_F(InkSavingPages, CustomExceptionsDialogEditsTheTextSent) {
  using Dlg = VowxTavik3CustomExceptionsDlg;
  OpenInkSaving(12);
  Send(MsgCustomExceptions, 1, "A\t1 2 3 4\t1", 1);
  library.Clear();
  // Cancel keeps the text and sends nothing.
  wxTEST_DIALOG(Click(10600), VoExpectDialog<Dlg>([](Dlg*) { return wxID_CANCEL; }));
  EXPECT_TRUE(Sent().empty());
  // OK stores the edited text, checks Custom and sends it.
  wxTEST_DIALOG(Click(10600), VoExpectDialog<Dlg>([](Dlg* dlg) {
                  EXPECT_TRUE(dlg->FindWindow(wxID_HELP)->IsShown()) << "help in the maker's edition";
                  wxCommandEvent click(wxEVT_BUTTON, Dlg::IdDelete);
                  dlg->SelectRow(0);
                  dlg->ProcessWindowEvent(click);
                  // The test hook returns a result without running the dialog, so the OK button's
                  // handler, which stores the edited text, has to be triggered by hand.
                  wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
                  dlg->ProcessWindowEvent(ok);
                  return wxID_OK;
                }));
  // Deleting the only exception leaves an empty text, so the value is 0 and the box is cleared.
  // The new row made further down gives the value 1 and a checked box.
  EXPECT_EQ(Sent(), (std::vector<std::string>{"4257 1 0 "}));
  EXPECT_FALSE(Control(10599).GetBool());
  EXPECT_TRUE(window->GetCustomExceptionsText().IsEmpty());
  VoDestroyTopLevelWindows();

  OpenInkSaving(12, true);
  wxTEST_DIALOG(Click(10600), VoExpectDialog<Dlg>([](Dlg* dlg) {
                  EXPECT_FALSE(dlg->FindWindow(wxID_HELP)->IsShown()) << "no help in the OEM edition";
                  wxCommandEvent click(wxEVT_BUTTON, Dlg::IdNew);
                  dlg->ProcessWindowEvent(click);
                  wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
                  dlg->ProcessWindowEvent(ok);
                  return wxID_OK;
                }));
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0].substr(0, 9), "4257 1 1 ");
  EXPECT_TRUE(Control(10599).GetBool());
}
