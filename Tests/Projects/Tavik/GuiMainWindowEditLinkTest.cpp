// The edit-link pages driven through the fake library: what the library's messages do to the
// controls, what each control sends, the exceptions mask, the save flags and the page step.
#include <wx/tooltip.h>

#include "VoLinkTaskMessageIds.h"
#include "VoMainWindowFixture.h"
#include "VowxCmpColorPatchesPane.h"
#include "VowxMessageIds.h"

namespace {

class EditLinkWindow : public VoRecordingMainWindow {
public:
  // Passes edit-link messages to the dialog's own handler, so the tests see real changes in the
  // controls.
  void HandleEditLinkMessage(const VoCommMessage& m) override { VowxTavik3Dlg::HandleEditLinkMessage(m); }
};

class EditLinkPages : public VoMainWindowTest {
protected:
  // Page 4 holds the link's settings and page 5 the save controls. A test may call this again
  // after it has destroyed the previous window.
  void OpenEditLink(int page = 4, bool oem = false) { OpenTaskPage<EditLinkWindow>(4, page, oem); }
  // Looked up anew on each call, so it follows the window that is open now.
  VoCommId Handle() const { return VoHandleOf(MsgEditLinkTask); }
  void Send(int id, int64_t param, const std::string& text, int64_t value = 0) {
    library.Send(id, Handle(), param, text, value);
  }
  // Each entry reads "id param value text". With an empty text the entry ends in a space, as in
  // "4046 48 0 ".
  std::vector<std::string> Sent() const { return SentTo(Handle()); }
  // Null if control 10406 is missing or of another class, so a test asserts it once before using
  // it.
  VowxCmpColorPatchesPane* Pane() const { return dynamic_cast<VowxCmpColorPatchesPane*>(window->FindWindow(10406)); }
};

} // namespace

// The rows run in order in one window, and some depend on the row before. The stray text for param
// 3, for instance, must leave the "L 95" that param 5 put into 10417.
TEST_F(EditLinkPages, LibraryMessagesSetThePageControls) {
  struct Row {
    int id;
    int64_t param;
    const char* text;
    int control;
    const char* expected;  // the control's text; for lists and check boxes its selection or state
    // True compares the control's number, written as text, so that one expected column serves both
    // kinds of control.
    bool asInt;
  };
  const Row rows[] = {
      {MsgTaskInfoText, 0, "12 / 99", 10408, "12 / 99", false},
      {MsgTaskInfoText, 1, "Coated FOGRA39", 10415, "Coated FOGRA39", false},
      {MsgTaskInfoText, 2, "PSO Uncoated", 10416, "PSO Uncoated", false},
      {MsgTaskInfoText, 5, "L 95", 10417, "L 95", false},
      {MsgTaskInfoText, 7, "L 12", 10418, "L 12", false},
      {MsgTaskInfoText, 8, "None", 10419, "None", false},
      // Params without a text of their own change nothing.
      {MsgTaskInfoText, 3, "stray", 10417, "L 95", false},
      {MsgTaskInfoText, 6, "stray", 10418, "L 12", false},
      {MsgEditLinkProfileSize, -3, "", 10438, "4", true},
      {MsgEditLinkProfileSize, -1, "", 10438, "1", true},
      {MsgEditLinkProfileSize, 7, "", 10438, "1", true},
      {MsgEditLinkProfileSize, 2, "", 10438, "2", true},
      {MsgEditLinkProfileFormat, 4, "", 10436, "1", true},
      {MsgEditLinkProfileFormat, 2, "", 10436, "0", true},
      {MsgEditLinkProfileFormat, 3, "", 10436, "0", true},
      {MsgEditLinkExceptionRange, 37, "", 10431, "37", true},
      {MsgEditLinkExceptionRange, 37, "", 10432, "37", false},
      {MsgEditLinkSaveName, 0, "Link A.icc", 10434, "Link A.icc", false},
  };
  OpenEditLink();
  for (const Row& row : rows) {
    // Names the message and param in a failure, since all rows share the same checks.
    SCOPED_TRACE(std::to_string(row.id) + " " + std::to_string(row.param));
    Send(row.id, row.param, row.text);
    if (row.asInt)
      EXPECT_EQ(std::to_string(Control(row.control).GetInt()), row.expected);
    else
      EXPECT_EQ(Text(row.control), row.expected);
    // A control set by the library is not echoed back.
    EXPECT_TRUE(Sent().empty());
  }

  // The exceptions mask checks exactly the boxes of its bits.
  Send(MsgEditLinkExceptions, 0x1375, "");
  // 0x1375 has eight bits set, one for each of the eight boxes, so all of them must be checked.
  for (int id = 10422; id <= 10429; ++id) EXPECT_TRUE(Control(id).GetBool()) << id;
  Send(MsgEditLinkExceptions, 0x0104, "");
  // 0x0104 is 4 + 256, the bits of 10423 and 10424. The other six were checked by the message
  // before, so this also proves that a clear bit unchecks its box.
  for (int id = 10422; id <= 10429; ++id) EXPECT_EQ(Control(id).GetBool(), id == 10423 || id == 10424) << id;

  // The chart's name is fitted into its text; the tool tip holds it whole.
  const std::string path = "/home/user/Charts/" + std::string(200, 'c') + "/Edited chart.tif";
  // The 200 characters in the folder name make the path too long for the control, so fitting has
  // to shorten it.
  Send(MsgEditChart, 0, path);
  EXPECT_EQ(VoUtf8(window->FindWindow(10401)->GetToolTipText()), path);
  EXPECT_LT(Text(10401).size(), path.size());
  EXPECT_TRUE(Sent().empty());
}

TEST_F(EditLinkPages, ProfileListsTakeTheirEntriesFromTheLibrary) {
  OpenEditLink();
  for (int list : {10403, 10405}) {
    // Both lists follow the same rules and differ only in the message that fills them.
    const int id = list == 10403 ? MsgEditLinkSource : MsgEditLinkDestination;
    SCOPED_TRACE(list);
    // Param -1 names no entry and leaves the list without any, which disables it.
    Send(id, -1, "");
    EXPECT_FALSE(Control(list).IsEnabled()) << "an empty list";
    // A name for entry 0 stands for a profile the link does not name.
    Send(id, 0, "Link A");
    // A text that is not empty names the entry at the param's index. Entry 2 therefore keeps "Link
    // A", while the same name sent for entry 0 shows as "Unknown".
    Send(id, 1, "sRGB");
    Send(id, 2, "Link A");
    EXPECT_EQ(std::string(Control(list).GetItemString(0).GetCString()), "Unknown");
    EXPECT_EQ(std::string(Control(list).GetItemString(2).GetCString()), "Link A");
    Send(id, 1, "");
    EXPECT_EQ(Control(list).GetInt(), 1) << "an empty text selects";
    EXPECT_TRUE(Control(list).IsEnabled());
  }
  EXPECT_TRUE(Sent().empty());
}

TEST_F(EditLinkPages, ElementStatesEnableAndShowTheirControls) {
  OpenEditLink();
  // The param is the id of the message whose controls are meant, and the text is their state.
  Send(MsgElementState, MsgEditLinkSave, "0");
  EXPECT_FALSE(Control(10233).IsEnabled());
  Send(MsgElementState, MsgEditLinkSave, "1");
  EXPECT_TRUE(Control(10233).IsEnabled());
  // The text is the mask of the boxes that may be used.
  Send(MsgElementState, MsgEditLinkExceptions, "4");
  // The mask is read as a decimal number: "4" leaves only 10423 enabled, and "4981" below, which
  // is 0x1375, enables all eight.
  for (int id = 10422; id <= 10429; ++id) EXPECT_EQ(Control(id).IsEnabled(), id == 10423) << id;
  Send(MsgElementState, MsgEditLinkExceptions, "4981");
  for (int id = 10422; id <= 10429; ++id) EXPECT_TRUE(Control(id).IsEnabled()) << id;
  Send(MsgElementState, MsgEditLinkExceptionRange, "0");
  // The slider 10431 and the field 10432 are switched together with 10430, as they edit one value.
  for (int id : {10430, 10431, 10432}) EXPECT_FALSE(Control(id).IsEnabled()) << id;
  // An element of no edit-link control changes nothing.
  Send(MsgElementState, 9999, "0");
  EXPECT_TRUE(Control(10233).IsEnabled());

  EXPECT_TRUE(Sent().empty());
  window->ShowPage(5, 0);
  // Drops whatever was sent up to now, so the last check of the test covers the option states
  // alone.
  library.Clear();
  // For output options the value picks the control, 3 for 10442 and 6 for 10440, and the state
  // shows or hides it instead of enabling it.
  for (auto [value, id] : {std::pair{3, 10442}, {6, 10440}}) {
    Send(MsgElementState, MsgOutputOption, "0", value);
    EXPECT_FALSE(Control(id).IsShown()) << id;
    Send(MsgElementState, MsgOutputOption, "1", value);
    EXPECT_TRUE(Control(id).IsShown()) << id;
  }
  EXPECT_TRUE(Sent().empty());
}

TEST_F(EditLinkPages, PatchPaneShowsDataComparisonAndMarks) {
  OpenEditLink();
  ASSERT_TRUE(Pane());
  // Checked before the data arrives, because the display mode is examined once the data has been
  // handled. Bit 1 of the mode stands for fit to width.
  Control(10400).SetBool(true);
  Send(MsgViewData, 1, VoTwoPatches().GetCString());
  EXPECT_EQ(Pane()->GetPatchCount(), 2);
  EXPECT_EQ(Pane()->GetDisplayMode() & 1, 1) << "fit to width";
  Send(MsgViewCompareData, 1, VoTwoPatches().GetCString());
  EXPECT_TRUE(Pane()->IsCompareShown());
  EXPECT_EQ(Pane()->GetCompareCount(), 2);
  // Param 0 with an empty text ends the comparison.
  Send(MsgViewCompareData, 0, "");
  EXPECT_FALSE(Pane()->IsCompareShown());
  // No click is sent here; the pane's mode has to follow the box by the time the next view message
  // is handled.
  Control(10400).SetBool(false);
  Send(MsgViewData3, 0, "");
  EXPECT_EQ(Pane()->GetDisplayMode() & 1, 0);
  // A layout the grid refuses changes nothing and is not fatal.
  EXPECT_NO_FATAL_FAILURE(Send(MsgViewData, 0, VoTwoPatches().GetCString()));
  EXPECT_EQ(Pane()->GetPatchCount(), 2);
}

TEST_F(EditLinkPages, ControlsSendTheirSettings) {
  struct Row {
    int id;
    wxEventType type;
    // Runs before the event, to put the controls into the state that the handler will read.
    std::function<void(wxWindow*)> set;
    // The complete list of messages expected in order; an empty list means that nothing may be
    // sent.
    std::vector<std::string> sent;
  };
  auto check = [](std::initializer_list<int> ids, bool on) {
    // The ids are copied into a vector because the array behind an initializer_list is gone by the
    // time the returned function runs.
    return [ids = std::vector<int>(ids), on](wxWindow* w) {
      for (int id : ids) VowxControlAccess(w, id).SetBool(on);
    };
  };
  auto select = [](int id, int index) { return [id, index](wxWindow* w) { VowxControlAccess(w, id).SetInt(index); }; };
  auto none = [](wxWindow*) {};
  // Gives the list four entries and selects index 2, which is the param expected in "4050 2 0 "
  // and "4051 2 0 ".
  auto fill = [](int id) {
    return [id](wxWindow* w) {
      for (int i = 0; i < 4; ++i) VowxControlAccess(w, id).SetItemString(i, ("Profile " + std::to_string(i)).c_str());
      VowxControlAccess(w, id).SetInt(2);
    };
  };
  // The params are codes, not always list indexes: size entry 3 sends -2 and entry 2 sends 0,
  // while format entry 1 sends 4. An exceptions click sends the mask of all checked boxes, so
  // 10426 and 10428 together give 16 + 32 = 48.
  const Row rows[] = {
      {10399, wxEVT_BUTTON, none, {"3023 0 0 "}},
      {10429, wxEVT_CHECKBOX, check({10422, 10423, 10424, 10425, 10426, 10427, 10428, 10429}, true), {"4046 4981 0 "}},
      {10422, wxEVT_CHECKBOX, check({10422, 10423, 10424, 10425, 10426, 10427, 10428, 10429}, false), {"4046 0 0 "}},
      {10426, wxEVT_CHECKBOX, check({10426, 10428}, true), {"4046 48 0 "}},
      {10431, wxEVT_SLIDER, [](wxWindow* w) { VowxControlAccess(w, 10431).SetInt(40); }, {"4047 40 0 "}},
      {10432, wxEVT_TEXT, [](wxWindow* w) { VowxControlAccess(w, 10432).ChangeString("55"); }, {"4047 55 0 "}},
      {10434, wxEVT_TEXT, [](wxWindow* w) { VowxControlAccess(w, 10434).ChangeString("Name"); }, {"4049 0 0 Name"}},
      {10436, wxEVT_CHOICE, select(10436, 1), {"4045 4 0 "}},
      {10436, wxEVT_CHOICE, select(10436, 0), {"4045 0 0 "}},
      {10438, wxEVT_CHOICE, select(10438, 3), {"4044 -2 0 "}},
      {10438, wxEVT_CHOICE, select(10438, 2), {"4044 0 0 "}},
      {10442, wxEVT_CHECKBOX, check({10442}, true), {"4146 3 3 "}},
      {10442, wxEVT_CHECKBOX, check({10442}, false), {"4146 3 0 "}},
      {10403, wxEVT_COMBOBOX, fill(10403), {"4050 2 0 "}},
      {10405, wxEVT_COMBOBOX, fill(10405), {"4051 2 0 "}},
      // Typing into a profile list's filter chooses nothing.
      {10403, wxEVT_TEXT, fill(10403), {}},
      {10400, wxEVT_CHECKBOX, check({10400}, true), {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.id);
    // Ids 10434 to 10442 belong to the save page; the others in the table are on page 4.
    OpenEditLink(row.id >= 10434 && row.id <= 10442 ? 5 : 4);
    row.set(window);
    // Cleared after the set-up, so that only messages caused by the event itself are counted.
    library.Clear();
    Command(row.id, row.type);
    EXPECT_EQ(Sent(), row.sent);
    // Each row starts with a new window, so no state left by one row can reach the next. The
    // window must be opened again before it is used.
    VoDestroyTopLevelWindows();
  }
  // The slider and its field show the same value.
  OpenEditLink();
  Control(10431).SetInt(12);
  // Setting the slider alone is not enough; its event carries the value over to the field. The
  // reverse holds for the text event below.
  Command(10431, wxEVT_SLIDER);
  EXPECT_EQ(Text(10432), "12");
  Control(10432).ChangeString("66");
  Command(10432, wxEVT_TEXT);
  EXPECT_EQ(Control(10431).GetInt(), 66);
  // Fit to width sets the pane and is remembered.
  Control(10400).SetBool(false);
  Command(10400, wxEVT_CHECKBOX);
  EXPECT_EQ(Pane()->GetDisplayMode() & 1, 0);
  // The choice is stored as the text "true" or "false" under the view options.
  EXPECT_EQ(library.preferences["PrefsViewOptions/ELFitWidthCheck"], "false");
}

TEST_F(EditLinkPages, NextStepsToTheSavePageWhichSendsTheNameAndFlags) {
  OpenEditLink();
  // The same button steps on from page 4 and saves on page 5, so the first click must not be taken
  // for a save.
  Click(10233);
  EXPECT_EQ(Page(), 5);
  struct Row {
    std::initializer_list<int> shown, checked;
    int flags;
  };
  // Box 10439 shown but unchecked gives 2, and 10441 shown and checked gives 1 + 4 = 5. All three
  // shown and checked give 63. In the last row 10439 is checked but hidden, so it adds nothing.
  const Row rows[] = {
      {{10439}, {}, 2},
      {{10439, 10440, 10441}, {10439, 10440, 10441}, 1 + 4 + 2 + 8 + 16 + 32},
      {{10441}, {10441}, 5},
      {{}, {10439}, 0},
  };
  for (const Row& row : rows) {
    auto in = [](std::initializer_list<int> ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
    for (int id : {10439, 10440, 10441}) {
      Control(id).Show(in(row.shown, id));
      // Enabled in every row, so that the flags depend only on what is shown and checked.
      Control(id).Enable(true);
      Control(id).SetBool(in(row.checked, id));
    }
    Control(10434).ChangeString("Link B.icc");
    library.Clear();
    // Saving leaves page 5 open, so each round can click the same button again.
    Click(10233);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"4041 0 " + std::to_string(row.flags) + " Link B.icc"}));
  }
  // A report box that is shown but disabled is not offered.
  Control(10439).Show(true);
  // The last row left 10439 checked and the other two hidden. Disabling it is therefore what
  // brings the flags to 0.
  Control(10439).Enable(false);
  library.Clear();
  Click(10233);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"4041 0 0 Link B.icc"}));
}

TEST_F(EditLinkPages, OemEditionSignsBeforeTheSave) {
  OpenEditLink(5, true);
  // With no report box shown the flags are 0, which keeps the expected save message simple.
  for (int id : {10439, 10440, 10441}) Control(id).Show(false);
  Control(10434).ChangeString("Link C.icc");
  library.Clear();
  Click(10233);
  const std::vector<std::string> sent = Sent();
  // Stops the test here if the count is wrong, since the lines below index the list.
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0], "4146 1 0 rVHL");
  // Only the id, param and value are compared, nine characters in all; the text that follows is
  // left open.
  EXPECT_EQ(sent[1].substr(0, 9), "4146 2 0 ");
  // The save has to come last, after both 4146 messages.
  EXPECT_EQ(sent[2], "4041 0 0 Link C.icc");
}
