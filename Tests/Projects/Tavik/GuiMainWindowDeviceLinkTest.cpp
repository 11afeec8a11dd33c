// The device-link pages driven through the fake library: what the library's messages do to the
// controls, what each control sends, the black strategy, the exceptions, the save flags, the page
// steps, the preset delete and the window's menu and settings-choice helpers.
#include <wx/bookctrl.h>
#include <wx/scrolwin.h>

#include <wx/textdlg.h>

#include "VoDeviceLinkMessageIds.h"
#include "VoMainWindowFixture.h"
#include "VowxColorPatchesExPane.h"
#include "VowxColorSelectControl.h"
#include "VowxCustomBlackPointControl.h"
#include "VowxCustomBlackPointInput.h"
#include "VowxSelectColorButton.h"
#include "VowxGraphPane.h"
#include "VowxMessageIds.h"

namespace {

// The qualified call runs the handler of VowxTavik3Dlg itself, past whatever the recording base
// class defines for it. The tests below check what messages do to real controls, so the dialog's
// own handling has to take place here.
class DeviceLinkWindow : public VoRecordingMainWindow {
public:
  void HandleDeviceLinkMessage(const VoCommMessage& m) override { VowxTavik3Dlg::HandleDeviceLinkMessage(m); }
};

// Ties the fake library to one device-link task: Send addresses messages to the task's handle and
// Sent reads back the calls made to that same handle. A test opens its page first, since the
// helpers work on the window OpenDeviceLink creates.
class DeviceLinkPages : public VoMainWindowTest {
protected:
  void OpenDeviceLink(int page = 1, bool oem = false) { OpenTaskPage<DeviceLinkWindow>(1, page, oem); }
  VoCommId Handle() const { return VoHandleOf(MsgDeviceLinkTask); }
  // The value comes last and defaults to 0, because many messages carry just a param and a text.
  // In the messages for lists it is often the value that tells adding from selecting.
  void Send(int id, int64_t param, const std::string& text, int64_t value = 0) {
    library.Send(id, Handle(), param, text, value);
  }
  // One string per call, as id, param, value and text separated by spaces. A call without a text
  // therefore ends in a space: "4236 10 0 " is id 4236, param 10, value 0. Calls pile up until
  // library.Clear(), so a test clears after its set-up and before the action it measures.
  std::vector<std::string> Sent() const { return SentTo(Handle()); }
  // Setting a selection from code raises no wxEVT_CHOICE, so the event is sent by hand. The
  // control must hold the new index first, as the handler reads it from there.
  void Select(int id, int index) {
    Control(id).SetInt(index);
    Command(id, wxEVT_CHOICE);
  }
  void Check(int id, bool on) {
    Control(id).SetBool(on);
    Command(id, wxEVT_CHECKBOX);
  }
};

// The code each black strategy's text stands for, as a user reads the list.
int CodeOfText(const std::string& text) {
  // UCR and GCR share code 6, so the code alone cannot tell them apart; the text of the black
  // generation message does. A text not listed here, such as a separator line, gives -1, which the
  // calling test treats as a failure.
  static const std::map<std::string, int> codes = {
      {"Destination Profile", 0}, {"UCR", 6}, {"GCR", 6}, {"MinK", 3}, {"MaxK", 2},
      {"Preserve Separation", 1}, {"Preserve Black", 10}, {"Save Ink", 13}};
  const auto found = codes.find(text);
  return found == codes.end() ? -1 : found->second;
}

} // namespace

// All rows run on one window in the order listed, so a row may rest on the one before it.
// Rendering mode 30 expects index 10 because mode 27 has just selected it; moved elsewhere in the
// table, that row would fail.
TEST_F(DeviceLinkPages, LibraryMessagesSetThePageControls) {
  struct Row {
    int id;
    int64_t param;
    const char* text;
    int64_t value;
    int control;
    const char* expected;  // the control's text; for lists, sliders and check boxes its int
    bool asInt;
  };
  // Some settings are not copied straight through. Profile size -3 is list index 4 and -1 is index
  // 1, while 2 is index 2. The ink limits travel in the text, and "310.7" loses its fraction. For
  // the ink limit lock, param 1 puts the text into 10337, while param 0 reads channel numbers and
  // a closing word: "10 10 10 90 Profile" selects index 3 and puts 90 into 10334. Black control -1
  // ticks 10321 and empties the field, where 70 unticks it and fills the field.
  const Row rows[] = {
      {MsgBlackStart, 40, "", 0, 10310, "40", false},
      {MsgBlackWidth, 25, "", 0, 10312, "25", true},
      {MsgInkSaving, 30, "", 0, 10316, "30", false},
      {MsgExceptionRange, 12, "", 0, 10295, "12", true},
      {MsgGrayBalance, -4, "", 0, 10265, "-4", false},
      {MsgCompensateTAC, 1, "", 0, 10318, "1", true},
      {MsgSharedSetting, 1, "", 0, 10345, "1", true},
      {MsgAdvancedPerceptual, -7, "", 2, 10258, "2", true},
      {MsgAdvancedPerceptual, -7, "", 2, 10260, "-7", false},
      {MsgTotalInkLimit, 0, "310.7", 0, 10328, "310", false},
      {MsgBlackInkLimit, 0, "260", 0, 10330, "260", true},
      {MsgProfileSize, -3, "", 0, 10356, "4", true},
      {MsgProfileSize, -1, "", 0, 10356, "1", true},
      {MsgProfileSize, 2, "", 0, 10356, "2", true},
      {MsgProfileSize, 9, "", 0, 10356, "2", true},
      {MsgProfileFormat, 4, "", 0, 10354, "1", true},
      {MsgProfileFormat, 2, "", 0, 10354, "0", true},
      {MsgRenderingMode, 13, "", 0, 10252, "7", true},
      {MsgRenderingMode, 27, "", 0, 10252, "10", true},
      {MsgRenderingMode, 30, "", 0, 10252, "10", true},  // no twelfth entry: unchanged
      {MsgAdvancedRendering, 28, "35", 0, 10253, "4", true},
      {MsgAdvancedRendering, 28, "35", 0, 10255, "35", true},
      {MsgAdvancedRendering, 28, "35", 0, 10256, "35", false},
      {MsgBlackControl, 70, "", 0, 10323, "70", false},
      {MsgBlackControl, 70, "", 0, 10321, "0", true},
      {MsgBlackControl, -1, "", 0, 10321, "1", true},
      {MsgBlackControl, -1, "", 0, 10323, "", false},
      {MsgSaveName, 0, "Press to Web", 0, 10349, "Press to Web", false},
      {MsgInkLimitLock, 1, "Custom note", 0, 10337, "Custom note", false},
      {MsgInkLimitLock, 0, "10 10 10 90 Profile", 0, 10325, "3", true},
      {MsgInkLimitLock, 0, "10 10 10 90 Profile", 0, 10334, "90", false},
      {MsgInkLimitLock, 0, "20 30 40 Lock", 0, 10325, "2", true},
      {MsgInkLimitLock, 0, "20 30 40 95 Fixed", 0, 10325, "2", true},
      {MsgHighlights, 7, "", 2, 10297, "2", true},
      {MsgHighlights, 7, "", 2, 10298, "7", true},
      {MsgExceptions, 1 << 5, "", 0, 10282, "1", true},
      {MsgExceptions, 1 << 5, "", 0, 10280, "1", true},
      {MsgExceptions, 1 << 21, "", 0, 10281, "0", true},
      {MsgExceptions, 1 << 21, "", 0, 10280, "1", true},
      {MsgExceptions, 1 << 28, "", 0, 10269, "1", true},
      {MsgExceptions, 0, "", 0, 10270, "1", true},
  };
  OpenDeviceLink(2);
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.id) + " " + std::to_string(row.param) + " " + row.text);
    Send(row.id, row.param, row.text, row.value);
    // Numbers are compared as text so that both kinds of row can share one expected column. The
    // std::string on the left makes this a comparison of contents, not of pointers.
    if (row.asInt)
      EXPECT_EQ(std::to_string(Control(row.control).GetInt()), row.expected);
    else
      EXPECT_EQ(Text(row.control), row.expected);
    // A control set by the library is not echoed back.
    EXPECT_TRUE(Sent().empty());
  }
  // The profile black point leaves the black limits to the profile.
  Send(MsgInkLimitLock, 0, "10 10 10 90 Profile");
  // The two messages carry the same four numbers and differ in the closing word alone, so it is
  // the word that decides whether 10334 can be edited.
  EXPECT_FALSE(Control(10333).IsEnabled());
  EXPECT_FALSE(Control(10334).IsEnabled());
  Send(MsgInkLimitLock, 0, "10 10 10 90 Auto");
  EXPECT_TRUE(Control(10334).IsEnabled());
  // The spin control shows only for a highlight mode past the default.
  Send(MsgHighlights, 3, "", 0);
  EXPECT_FALSE(Control(10298).IsShown());
}

// A profile message with a text adds an entry and one with an empty text selects, which is why the
// second message for "Press" leaves the count at 2 and moves the selection to index 1.
TEST_F(DeviceLinkPages, ProfilesListsAndTheirColourSpaces) {
  OpenDeviceLink(1);
  Send(MsgSourceProfile, -1, "");
  Send(MsgSourceProfile, 0, "sRGB", 0x52474220);
  Send(MsgSourceProfile, 1, "Press", 0x434D594B);
  Send(MsgSourceProfile, 1, "", 0x434D594B);
  EXPECT_EQ(Control(10238).GetCount(), 2);
  EXPECT_EQ(Control(10238).GetInt(), 1);
  // The value is an ICC colour space signature, four ASCII characters packed into an integer: 0x43
  // 0x4D 0x59 0x4B reads C, M, Y, K. The field follows the selected profile, so it no longer
  // reflects the RGB entry added first.
  EXPECT_EQ(Text(10239), "CMYK");
  // A value that is no colour space empties the text.
  Send(MsgDestinationProfile, 0, "Gray", 0x12345678);
  EXPECT_EQ(Text(10242), "");
  Send(MsgDestinationProfile, 0, "Gray", 0x47524159);
  EXPECT_EQ(Text(10242), "GRAY");
  // The correction list's "None" comes through its key; another text as it stands.
  Send(MsgCorrectionProfile, 0, "None");
  EXPECT_EQ(std::string(Control(10266).GetItemString(0).GetCString()), "None");
  Send(MsgCorrectionProfile, 0, "none");
  // This message repeats param 0, and entry 0 now reads the new text: a repeated index does not
  // leave the old entry in front of it.
  EXPECT_EQ(std::string(Control(10266).GetItemString(0).GetCString()), "none");
  // Presets fill both lists; a select picks by data.
  for (int i = 0; i < 3; ++i) Send(MsgSettingsPreset, 10 + i, "Set " + std::to_string(i), -1);
  // The value says what a preset message does: -1 adds an entry with the param as its data, 0
  // selects the entry carrying that data, and -2 empties the list. The entries hold 10, 11 and 12,
  // so param 11 lands on index 1, not on an index 11.
  Send(MsgSettingsPreset, 11, "", 0);
  for (int id : {10244, 10342}) {
    EXPECT_EQ(Control(id).GetCount(), 3) << id;
    EXPECT_EQ(Control(id).GetInt(), 1) << id;
  }
  Send(MsgSettingsPreset, 99, "", 0);
  EXPECT_EQ(Control(10244).GetInt(), 0) << "a preset no entry carries selects the first";
  Send(MsgSettingsPreset, 0, "", -2);
  EXPECT_EQ(Control(10342).GetCount(), 0);
  EXPECT_TRUE(Sent().empty());
}

// In a state message the param names the setting by its own message id, the text is "0" or "1",
// and the value picks a part of that setting where it has several.
TEST_F(DeviceLinkPages, ElementStatesEnableTheirControls) {
  struct Row {
    int element;
    int64_t value;
    std::initializer_list<int> ids;
  };
  // For the presets, values 2 and 3 address the buttons 10344 and 10343, the same numbers those
  // buttons send when they delete and rename. Value -1 means both lists. The black strategy is
  // addressed with value 1, which also extends its list, as the next test shows.
  const Row rows[] = {
      {MsgBlackStart, 0, {10309, 10310}},      {MsgBlackWidth, 0, {10312, 10313}},
      {MsgRenderingMode, 0, {10252}},          {MsgAdvancedRendering, 0, {10253, 10255, 10256}},
      {MsgInkSaving, 0, {10315, 10316}},       {MsgBlackControl, 0, {10321, 10322, 10323}},
      {MsgTotalInkLimit, 0, {10327, 10328}},   {MsgBlackInkLimit, 0, {10330, 10331}},
      {MsgExceptionRange, 0, {10295, 10296}},  {MsgCompensateTAC, 0, {10318}},
      {MsgAdvancedPerceptual, 0, {10258, 10259, 10260}}, {MsgMultiColorMode, 0, {10302}},
      {MsgSharedSetting, 0, {10345}},          {MsgGrayBalance, 0, {10262, 10265}},
      {MsgSettingsPreset, 0, {10245}},         {MsgSettingsPreset, 2, {10344}},
      {MsgSettingsPreset, 3, {10343}},         {MsgSettingsPreset, -1, {10244, 10342}},
      {MsgBlackStrategy, 1, {10304}},
  };
  OpenDeviceLink(2);
  // Disabling comes first so that the second check proves a change. A control that was enabled
  // from the start would otherwise pass even if the message did nothing.
  for (const Row& row : rows) {
    Send(MsgElementState, row.element, "0", row.value);
    for (int id : row.ids) EXPECT_FALSE(Control(id).IsEnabled()) << row.element << " " << id;
    Send(MsgElementState, row.element, "1", row.value);
    for (int id : row.ids) EXPECT_TRUE(Control(id).IsEnabled()) << row.element << " " << id;
  }
  // Output options show or hide their check box.
  const std::pair<int, int> outputs[] = {{3, 10360}, {4, 10359}, {6, 10358}};
  for (const auto& [value, id] : outputs) {
    Send(MsgElementState, MsgOutputOption, "0", value);
    EXPECT_FALSE(Control(id).IsShown()) << id;
    Send(MsgElementState, MsgOutputOption, "1", value);
    EXPECT_TRUE(Control(id).IsShown()) << id;
  }
  // The exceptions' state is a mask of the switches offered.
  Send(MsgElementState, MsgExceptions, std::to_string(1 << 20));
  // The mask arrives as decimal text, here "1048576" for bit 20. That single bit enables both
  // 10281 and 10280, while 10282 and 10275 go grey because their bits are absent.
  EXPECT_TRUE(Control(10280).IsEnabled());
  EXPECT_TRUE(Control(10281).IsEnabled());
  EXPECT_FALSE(Control(10282).IsEnabled());
  EXPECT_FALSE(Control(10275).IsEnabled());
  // With an empty mask even 10280 has to go grey, which the single bit above had enabled. The call
  // goes straight to the window, without a library message.
  window->EnableExceptionOptions(0);
  for (int id : {10275, 10289, 10276, 10277, 10274, 10291, 10293, 10273, 10272, 10290, 10280, 10285, 10284, 10281,
                 10282, 10283, 10286, 10287, 10288, 10278, 10279, 10317, 10292})
    EXPECT_FALSE(Control(id).IsEnabled()) << id;
  // Black point: "Profile" leaves the channels and the black limits to the profile.
  Send(MsgInkLimitLock, 0, "10 10 10 90 Profile");
  // A state of "1" is not enough to enable these controls: the handler also has to respect the
  // choice the library set before. The same state message is sent again after "Auto" and then does
  // enable them.
  Send(MsgElementState, MsgInkLimitLock, "1");
  EXPECT_FALSE(Control(10319).IsEnabled());
  EXPECT_FALSE(Control(10333).IsEnabled());
  Send(MsgInkLimitLock, 0, "10 10 10 90 Auto");
  Send(MsgElementState, MsgInkLimitLock, "1");
  EXPECT_TRUE(Control(10319).IsEnabled());
  EXPECT_TRUE(Control(10333).IsEnabled());
  // The GCR amount only while a strategy with one is shown.
  Send(MsgBlackStrategy, 6, "");
  // Strategy code 6 appears as UCR or GCR depending on this text. UCR has no amount, so the state
  // "1" that follows must leave the slider disabled.
  Send(MsgBlackGeneration, 0, "UCR", 1);
  Send(MsgElementState, MsgBlackGeneration, "1");
  EXPECT_FALSE(Control(10306).IsEnabled());
  EXPECT_TRUE(Sent().empty());
}

// The steps build on each other in one window: the list has to be extended before codes 1, 10 and
// 13 can be shown, since their entries are among the five added behind the first six.
TEST_F(DeviceLinkPages, BlackStrategyFromTheLibrary) {
  OpenDeviceLink(2);
  // More strategies offered: items 6 to 10 with their own texts; fewer: only the first six.
  Send(MsgElementState, MsgBlackStrategy, "1", 1);
  ASSERT_EQ(Control(10304).GetCount(), 11);
  const char* const more[] = {"-----------------", "Preserve Separation", "Preserve Black", "-----------------", "Save Ink"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(std::string(Control(10304).GetItemString(6 + i).GetCString()), more[i]);
  Send(MsgElementState, MsgBlackStrategy, "1", 1);
  EXPECT_EQ(Control(10304).GetCount(), 11) << "a full list stays as it is";

  // Each code selects the item that shows its strategy.
  const std::pair<int, const char*> codes[] = {{3, "MinK"}, {2, "MaxK"}, {1, "Preserve Separation"},
                                               {10, "Preserve Black"}, {13, "Save Ink"}, {0, "Destination Profile"}};
  for (const auto& [code, text] : codes) {
    Send(MsgBlackStrategy, code, "");
    EXPECT_EQ(std::string(Control(10304).GetString().GetCString()), text) << code;
    EXPECT_EQ(window->GetBlackStrategyCode(), code);
  }
  // UCR and GCR are shown only while the code is the black generation's own.
  Send(MsgBlackStrategy, 3, "");
  // The strategy is 3 at this point, so the generation text must not replace "MinK" in the list,
  // yet it still moves the amount to 50. Once the strategy is 6, the same message selects "GCR",
  // and with value 0 it disables the amount field.
  Send(MsgBlackGeneration, 0, "GCR2", 1);
  EXPECT_EQ(std::string(Control(10304).GetString().GetCString()), "MinK");
  EXPECT_EQ(Control(10306).GetInt(), 50);
  EXPECT_EQ(Text(10307), "50");
  Send(MsgBlackGeneration, 0, "MinK", 1);
  EXPECT_FALSE(Control(10306).IsEnabled());
  Send(MsgBlackStrategy, 6, "");
  Send(MsgBlackGeneration, 0, "GCR2", 1);
  EXPECT_EQ(std::string(Control(10304).GetString().GetCString()), "GCR");
  EXPECT_TRUE(Control(10307).IsEnabled());
  Send(MsgBlackGeneration, 0, "GCR2", 0);
  EXPECT_FALSE(Control(10307).IsEnabled());

  Send(MsgElementState, MsgBlackStrategy, "1", 0);
  EXPECT_EQ(Control(10304).GetCount(), 6);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(DeviceLinkPages, EveryBlackStrategyItemSendsTheCodeItShows) {
  // The list as the layout and the localisation leave it, then as the library extends it.
  for (bool extended : {false, true}) {
    // A new window for each pass, so that the first one sees the list as it was opened and no
    // extension carries over.
    OpenDeviceLink(2);
    if (extended) Send(MsgElementState, MsgBlackStrategy, "1", 1);
    Control(10321).SetBool(false);
    const int count = Control(10304).GetCount();
    for (int i = 0; i < count; ++i) {
      // Clearing for each item matters because neighbours can send the same code. In the extended
      // list, item 6 is a separator that passes on to "Preserve Separation" at item 7, so both
      // send code 1; without the clear, item 7 would pass on the call made by item 6.
      library.Clear();
      Select(10304, i);
      // A separator line passes the choice on to the entry after it.
      const std::string shown = Control(10304).GetString().GetCString();
      const int code = CodeOfText(shown);
      SCOPED_TRACE(std::to_string(i) + " " + shown);
      ASSERT_GE(code, 0);
      const std::vector<std::string> sent = Sent();
      const std::string strategy = "4236 " + std::to_string(code) + " 0 ";
      // The strategy's call is searched for, not compared with the whole list, because a choice
      // may also send the generation amount and a black preset. The next test pins down those
      // calls and their order.
      EXPECT_NE(std::find(sent.begin(), sent.end(), strategy), sent.end()) << ::testing::PrintToString(sent);
      const bool gcr = shown == "GCR" || shown == "Save Ink";
      EXPECT_EQ(Control(10306).IsEnabled(), gcr);
    }
    VoDestroyTopLevelWindows();
  }
}

TEST_F(DeviceLinkPages, BlackStrategyChoiceSendsGenerationCodeAndPreset) {
  struct Row {
    const char* item;
    bool autoBlack;
    std::vector<std::string> sent;
  };
  // The expected order is the generation amount (4125) where the strategy has one, then the
  // strategy code (4236), then a black preset (4248) unless 10321 is ticked. The -1.500000 comes
  // from the slider set to 50 below. GCR presets 100, the other two 80.
  const Row rows[] = {
      {"Preserve Black", false, {"4236 10 0 ", "4248 80 0 "}},
      {"Preserve Black", true, {"4236 10 0 "}},
      {"GCR", false, {"4125 0 0 -1.500000", "4236 6 0 ", "4248 100 0 "}},
      {"Save Ink", false, {"4125 0 0 -1.500000", "4236 13 0 ", "4248 80 0 "}},
      {"MaxK", true, {"4236 2 0 "}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.item) + (row.autoBlack ? " auto" : ""));
    OpenDeviceLink(2);
    Send(MsgElementState, MsgBlackStrategy, "1", 1);
    Send(MsgBlackStrategy, 6, "");
    Control(10306).SetInt(50);
    Control(10321).SetBool(row.autoBlack);
    const int item = Control(10304).FindString(row.item, true);
    ASSERT_GE(item, 0);
    library.Clear();
    Select(10304, item);
    EXPECT_EQ(Sent(), row.sent);
    const std::string& preset = row.sent.back();
    if (!row.autoBlack) {
      // The id takes four characters and a space, so the param starts at position 5. In "4248 80 0
      // " the next space is at 7, which gives the two characters "80"; in "4248 100 0 " it is at 8
      // and gives "100". With 10321 ticked the last call is the strategy's, hence the condition.
      EXPECT_EQ(Text(10323), preset.substr(5, preset.find(' ', 5) - 5));
    }
    VoDestroyTopLevelWindows();
  }
}

TEST_F(DeviceLinkPages, ControlsSendTheirSettings) {
  struct Row {
    int id;
    wxEventType type;
    std::function<void(wxWindow*)> set;
    std::vector<std::string> sent;
  };
  // These helpers return functions that run later, once a row has opened its window, so they take
  // the window as an argument. They capture by value because the helper's own parameters are gone
  // by then.
  auto check = [](int id, bool on) { return [id, on](wxWindow* w) { VowxControlAccess(w, id).SetBool(on); }; };
  auto select = [](int id, int index) { return [id, index](wxWindow* w) { VowxControlAccess(w, id).SetInt(index); }; };
  auto type = [](int id, const char* text) { return [id, text](wxWindow* w) { VowxControlAccess(w, id).ChangeString(text); }; };
  auto slide = [](int id, int value) { return [id, value](wxWindow* w) { VowxControlAccess(w, id).SetInt(value); }; };
  // Controls that belong together are sent in one call: 4256 has the amount as param and the
  // choice as value. The amount sliders shift their range, 50 becoming -1.500000 and 0 becoming
  // -2.000000, which fits value / 100 - 2. Ticking 10321 sends -1, and unticking it sends what the
  // slider holds. A disabled field sends nothing even when its text event arrives. The exception
  // switches send one combined mask, so 10280 alone already gives bits 5 and 19.
  const Row rows[] = {
      {10252, wxEVT_CHOICE, select(10252, 6), {"4241 10 0 "}},
      // The separator passes the choice on to the entry after it.
      {10252, wxEVT_CHOICE, select(10252, 4), {"4241 14 0 "}},
      {10253, wxEVT_CHOICE, [](wxWindow* w) { VowxControlAccess(w, 10253).SetInt(4); VowxControlAccess(w, 10256).ChangeString("20"); },
       {"4242 28 0 20"}},
      {10255, wxEVT_SLIDER, [](wxWindow* w) { VowxControlAccess(w, 10253).SetInt(0); VowxControlAccess(w, 10255).SetInt(33); },
       {"4242 14 0 33"}},
      {10259, wxEVT_SLIDER, [](wxWindow* w) { VowxControlAccess(w, 10258).SetInt(1); VowxControlAccess(w, 10259).SetInt(-5); },
       {"4256 -5 1 "}},
      {10260, wxEVT_TEXT, [](wxWindow* w) { VowxControlAccess(w, 10258).SetInt(0); VowxControlAccess(w, 10260).ChangeString("7"); },
       {"4256 7 0 "}},
      {10265, wxEVT_TEXT, type(10265, "-3"), {"4263 -3 0 "}},
      {10309, wxEVT_SLIDER, slide(10309, 45), {"4126 45 0 "}},
      {10313, wxEVT_TEXT, type(10313, "22"), {"4127 22 0 "}},
      {10316, wxEVT_TEXT, type(10316, "15"), {"4245 15 0 "}},
      {10295, wxEVT_SLIDER, slide(10295, 8), {"4253 8 0 "}},
      {10302, wxEVT_CHOICE, select(10302, 1), {"4260 1 0 "}},
      {10306, wxEVT_SLIDER, slide(10306, 50), {"4125 0 0 -1.500000"}},
      {10307, wxEVT_TEXT, type(10307, "0"), {"4125 0 0 -2.000000"}},
      {10318, wxEVT_CHECKBOX, check(10318, true), {"4255 1 0 "}},
      {10321, wxEVT_CHECKBOX, check(10321, true), {"4248 -1 0 "}},
      {10321, wxEVT_CHECKBOX, [](wxWindow* w) { VowxControlAccess(w, 10321).SetBool(false); VowxControlAccess(w, 10322).SetInt(60); },
       {"4248 60 0 "}},
      {10323, wxEVT_TEXT, [](wxWindow* w) { VowxControlAccess(w, 10323).Enable(false); VowxControlAccess(w, 10323).ChangeString("5"); }, {}},
      {10345, wxEVT_CHECKBOX, check(10345, true), {"4261 1 0 "}},
      {10349, wxEVT_TEXT, type(10349, "Link A"), {"4254 0 0 Link A"}},
      {10354, wxEVT_CHOICE, select(10354, 1), {"4252 4 0 "}},
      {10356, wxEVT_CHOICE, select(10356, 3), {"4235 -2 0 "}},
      {10356, wxEVT_CHOICE, select(10356, 4), {"4235 -3 0 "}},
      {10360, wxEVT_CHECKBOX, check(10360, true), {"4146 3 3 "}},
      {10360, wxEVT_CHECKBOX, check(10360, false), {"4146 3 0 "}},
      {10298, wxEVT_TEXT, [](wxWindow* w) { VowxControlAccess(w, 10297).SetInt(2); VowxControlAccess(w, 10298).SetInt(4); },
       {"4262 4 2 "}},
      {10280, wxEVT_CHECKBOX, check(10280, true), {"4243 " + std::to_string((1 << 5) | (1 << 19)) + " 0 "}},
      {10275, wxEVT_CHECKBOX, check(10275, false), {"4243 0 0 "}},
      {10269, wxEVT_RADIOBUTTON, check(10269, true), {"4243 " + std::to_string((1 << 28) | (1 << 29) | (1 << 19)) + " 0 "}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.id);
    OpenDeviceLink(2);
    // Brings the exception switches to a known state, with 10270 alone set, before the row makes
    // its change. The mask sent is gathered from all of them, so a switch left on would add its
    // bits to the expected number.
    for (int id = 10270; id <= 10293; ++id) Control(id).SetBool(id == 10270);
    row.set(window);
    // The clear comes after the row's set-up so that the calls compared are those of the one event
    // sent next.
    library.Clear();
    Command(row.id, row.type);
    EXPECT_EQ(Sent(), row.sent);
    VoDestroyTopLevelWindows();
  }

  // Profiles and presets of page 1.
  OpenDeviceLink(1);
  for (int i = 0; i < 3; ++i) {
    Send(MsgSourceProfile, i, "P" + std::to_string(i));
    Send(MsgDestinationProfile, i, "P" + std::to_string(i));
    // Entry 1 gets data -1, as a heading would, and entries 0 and 2 get 10 and 12. Choosing index
    // 2 must therefore send 12, the entry's data, whereas the profile boxes send the index itself.
    Send(MsgSettingsPreset, i == 1 ? -1 : 10 + i, "Set " + std::to_string(i), -1);
  }
  library.Clear();
  // The profile boxes are combo boxes.
  for (const auto& [box, entry] : {std::pair{10238, 2}, std::pair{10241, 1}}) {
    Control(box).SetInt(entry);
    Command(box, wxEVT_COMBOBOX);
  }
  Select(10244, 2);
  Select(10244, 1);  // an entry without a preset sends nothing
  EXPECT_EQ(Sent(), (std::vector<std::string>{"4231 2 0 ", "4233 1 0 ", "4249 12 0 "}));

  // The slider and its field show the same value; a library update is not echoed.
  Control(10309).SetInt(12);
  Command(10309, wxEVT_SLIDER);
  EXPECT_EQ(Text(10310), "12");
  // Linked boxes: Triplex sets both groups, Automatic clears Custom.
  Check(10272, true);
  for (int id : {10280, 10281, 10282, 10283, 10285, 10286, 10287, 10288}) EXPECT_TRUE(Control(id).GetBool()) << id;
  Check(10270, true);
  EXPECT_FALSE(Control(10269).GetBool());
}

TEST_F(DeviceLinkPages, SaveSendsTheNameAndFlags) {
  struct Row {
    std::initializer_list<int> shown, checked;
    bool reprofilerEnabled;
    int flags;
  };
  // The second box row adds up to 55 with 10359 and 10358 ticked and 10357 shown but not ticked.
  // The last row ticks 10358 while it is disabled and expects 0: a tick on a disabled box must not
  // reach the flags.
  const Row rows[] = {
      {{}, {}, true, 0},
      {{10357}, {10357}, true, 10},
      {{10359, 10357, 10358}, {10359, 10358}, true, 1 + 4 + 2 + 16 + 32},
      {{10358}, {10358}, false, 0},
  };
  for (bool oem : {false, true}) {
    for (const Row& row : rows) {
      OpenDeviceLink(3, oem);
      // All three boxes are set in every pass, whatever the edition and the page had made of them,
      // so the flags depend on the row alone.
      for (int id : {10357, 10358, 10359}) {
        Control(id).Show(std::find(row.shown.begin(), row.shown.end(), id) != row.shown.end());
        Control(id).Enable(id != 10358 || row.reprofilerEnabled);
        Control(id).SetBool(std::find(row.checked.begin(), row.checked.end(), id) != row.checked.end());
      }
      Control(10349).ChangeString("Link A");
      library.Clear();
      // The same button that steps forward on the earlier pages saves on page 3, which is why the
      // page is opened directly.
      Click(10233);
      const std::vector<std::string> sent = Sent();
      ASSERT_EQ(sent.size(), oem ? 3u : 1u);
      EXPECT_EQ(sent.back(), "4238 0 " + std::to_string(row.flags) + " Link A");
      // The OEM edition signs the link first.
      if (oem) {
        EXPECT_EQ(sent[0], "4146 1 0 rVHL");
        // Compares id, param and value, nine characters with the closing space, and leaves the
        // text that follows open.
        EXPECT_EQ(sent[1].substr(0, 9), "4146 2 0 ");
      }
      VoDestroyTopLevelWindows();
    }
  }
}

// The path depends on how page 2 is reached. Next on page 1 goes straight to page 3, while 10245
// opens page 2, where Next walks through the tabs before it leaves the page.
TEST_F(DeviceLinkPages, NextAndEditStepThroughThePages) {
  OpenDeviceLink(1);
  Click(10233);
  EXPECT_EQ(Page(), 3) << "Next skips the mode page";
  VoDestroyTopLevelWindows();
  OpenDeviceLink(1);
  Click(10245);
  EXPECT_EQ(Page(), 2);
  auto* notebook = dynamic_cast<wxBookCtrlBase*>(window->FindWindow(10347));
  ASSERT_TRUE(notebook);
  // Starts from the first tab explicitly, so the count of clicks does not depend on which tab the
  // page opens with.
  notebook->SetSelection(0);
  Click(10233);
  EXPECT_EQ(notebook->GetSelection(), 1);
  Click(10233);
  EXPECT_EQ(notebook->GetSelection(), 2);
  Click(10233);
  EXPECT_EQ(Page(), 3);
  EXPECT_EQ(library.Count(MsgDeviceLinkSave), 0);
}

TEST_F(DeviceLinkPages, PresetDeleteSelectsOnlyAPresetThatExists) {
  struct Row {
    std::vector<int> data;  // item data of the list; -1 for a heading
    int selected;
    std::vector<std::string> sent;
  };
  // Value 2 deletes and value 0 selects what is to follow. The selection looks backwards and
  // passes over headings: with 10, -1, 12 and the last entry deleted, it skips index 1 and selects
  // 10. With a heading itself selected, nothing is sent at all.
  const Row rows[] = {
      {{10, 11, 12}, 2, {"4249 12 2 ", "4249 11 0 "}},
      {{-1, 11, 12}, 1, {"4249 11 2 "}},  // nothing earlier to select: not the deleted one again
      {{10, -1, 12}, 2, {"4249 12 2 ", "4249 10 0 "}},
      {{10}, 0, {"4249 10 2 "}},
      {{-1, 11}, 0, {}},
  };
  for (const Row& row : rows) {
    OpenDeviceLink(2);
    for (size_t i = 0; i < row.data.size(); ++i)
      Send(MsgSettingsPreset, row.data[i], "Set " + std::to_string(i), -1);
    Control(10342).SetInt(row.selected);
    library.Clear();
    Click(10344);
    EXPECT_EQ(Sent(), row.sent) << row.selected;
    VoDestroyTopLevelWindows();
  }
}

TEST_F(DeviceLinkPages, RenameAsksForTheName) {
  OpenDeviceLink(2);
  Send(MsgSettingsPreset, 4, "Newspaper", -1);
  Send(MsgSettingsPreset, 4, "", 0);
  library.Clear();
  wxTEST_DIALOG(Click(10343), VoExpectDialog<wxTextEntryDialog>([](wxTextEntryDialog* d) {
                  d->SetValue("Night Press");
                  return wxID_OK;
                }));
  wxTEST_DIALOG(Click(10343), VoExpectDialog<wxTextEntryDialog>([](wxTextEntryDialog*) { return wxID_CANCEL; }));
  // One call for two clicks shows that the cancelled dialog sent nothing. The new name travels as
  // the text with value 3; the param is 0, not the preset's data 4.
  EXPECT_EQ(Sent(), (std::vector<std::string>{"4249 0 3 Night Press"}));
}

TEST_F(DeviceLinkPages, ChartsPatchesAndPreview) {
  OpenDeviceLink(2);
  Send(MsgDeviceLinkGraphScript, 0, "range 0 0 100 100");
  auto* chart = dynamic_cast<VowxGraphPane*>(window->FindWindow(10267));
  ASSERT_TRUE(chart);
  EXPECT_NE(chart->GetScript().find("range 0 0 100 100"), std::string::npos);

  auto* patches = dynamic_cast<VowxColorPatchesExPane*>(window->FindWindow(10300));
  ASSERT_TRUE(patches);
  // Two patches of six floats each, and a text for the info line.
  Send(MsgDeviceLinkPatchData, 2, std::string(96, '0'), 0);
  EXPECT_EQ(patches->GetPatchCount(), 2);
  EXPECT_EQ(patches->GetCommId(), Handle());
  Send(MsgDeviceLinkPatchData, 0, "2 patches", 2);
  EXPECT_EQ(Text(10299), "2 patches");
  // A bad hex text is ignored, not a crash.
  Send(MsgDeviceLinkPatchData, 2, "zz", 0);

  // The preview: a strategy's picture, or the grid where it has none or the picture is missing.
  auto* preview = dynamic_cast<VowxGraphPane*>(window->FindWindow(10338));
  ASSERT_TRUE(preview);
  // Code 13 has its entry in the extended list, so the list must grow before the strategy can be
  // selected.
  Send(MsgElementState, MsgBlackStrategy, "1", 1);
  Send(MsgBlackStrategy, 13, "");
  Send(MsgPreviewChoice, 0, "show");
  Send(MsgPreviewChoice, 0, "range 0 0 1 1");
  // Both texts are looked for after the second message, so a further preview message has to add to
  // the script and not replace it.
  EXPECT_NE(preview->GetScript().find("show"), std::string::npos);
  EXPECT_NE(preview->GetScript().find("range 0 0 1 1"), std::string::npos);

  // Multicolour modes: seven whatever the library set first.
  Send(MsgMultiColorMode, 0, "Strong");
  EXPECT_EQ(Control(10302).GetCount(), 7);
  EXPECT_TRUE(Sent().empty());
}

// The black-generation tab scrolls, and its chart's status row lies below what the window shows
// at its default size: a message there scrolls the row into view.
TEST_F(DeviceLinkPages, AChartMessageScrollsTheBlackGenerationTabToItsStatus) {
  OpenDeviceLink(2);
  ShowOnScreen();
  auto* tabs = dynamic_cast<wxBookCtrlBase*>(window->FindWindow(10347));
  ASSERT_TRUE(tabs);
  tabs->SetSelection(2);
  // Lets the tab change and the layout take effect before positions are measured.
  VoPumpEvents();
  auto* tab = dynamic_cast<wxScrolledWindow*>(tabs->GetPage(2));
  wxWindow* status = window->FindWindow(10340);
  ASSERT_TRUE(tab && status && status->GetParent() == tab);
  // Taken once, in screen coordinates, and used again after the message. Scrolling moves the
  // children and not the tab itself, so the rectangle stays valid. The check that follows makes
  // sure the row starts out of view, without which the final one would prove nothing.
  const wxRect shown(tab->ClientToScreen(wxPoint(0, 0)), tab->GetClientSize());
  ASSERT_FALSE(shown.Contains(status->GetScreenRect())) << "below what the tab shows before";

  // The value names the view the message is meant for, and so picks the status row 10340.
  Send(MsgMessageOfKind, 999, "Drawing the preview", MsgBlackGenerationView);
  VoPumpEvents();
  EXPECT_EQ(Text(10340), "Drawing the preview");
  EXPECT_TRUE(shown.Contains(status->GetScreenRect()));
  EXPECT_TRUE(window->FindWindow(10339)->IsShown());
}

TEST_F(DeviceLinkPages, FreezeThawAndChannels) {
  OpenDeviceLink(2);
  Send(MsgTextCommand, 0, "Freeze");
  EXPECT_TRUE(window->FindWindow(10342)->IsFrozen());
  Send(MsgTextCommand, 0, "Thaw");
  EXPECT_FALSE(window->FindWindow(10342)->IsFrozen());
  // A thaw with no freeze of ours leaves the list alone.
  window->FindWindow(10342)->Freeze();
  // wxWidgets counts freezes, so a message that thawed regardless would undo the test's own freeze
  // and the list would no longer be frozen. The test then releases its freeze itself to keep the
  // count balanced.
  Send(MsgTextCommand, 0, "Thaw");
  EXPECT_TRUE(window->FindWindow(10342)->IsFrozen());
  window->FindWindow(10342)->Thaw();
  // An output channel reaches both ink widgets; an index beyond 32 bits changes neither.
  ExpectOutputChannelReachesInkWidgets(Handle(), 10336, 10320);
  auto* blackPoint = dynamic_cast<VowxCustomBlackPointControl*>(window->FindWindow(10336));
  auto* inks = dynamic_cast<VowxColorSelectControl*>(window->FindWindow(10320));
  // The active channels reach both as well.
  Send(MsgTextCommand, 0x5, "ChannelsActive", 1);
  // The mask 0x5 has bits 0 and 2 set, and both widgets must hold it unchanged.
  EXPECT_EQ(blackPoint->GetActiveMask(), 0x5u);
  EXPECT_EQ(inks->GetActiveMask(), 0x5u);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(DeviceLinkPages, MenuItemsAndSettingsChoices) {
  OpenDeviceLink(2);
  wxMenuBar* bar = window->GetMenuBar();
  ASSERT_TRUE(bar);
  // The preset state also reaches the menu: value 4 belongs to item 5052 and value 5 to item 5051,
  // so the two run in opposite order.
  Send(MsgElementState, MsgSettingsPreset, "0", 4);
  EXPECT_FALSE(bar->IsEnabled(5052));
  Send(MsgElementState, MsgSettingsPreset, "1", 5);
  EXPECT_TRUE(bar->IsEnabled(5051));
  // An id the menu bar does not hold changes nothing.
  auto menuStates = [bar] {
    // Covers the items directly in each menu of the bar and does not descend into submenus.
    std::vector<bool> states;
    for (size_t m = 0; m < bar->GetMenuCount(); ++m)
      for (wxMenuItem* item : bar->GetMenu(m)->GetMenuItems()) states.push_back(item->IsEnabled());
    return states;
  };
  const std::vector<bool> before = menuStates();
  // The test is meaningful as long as the menu bar really lacks this id, so that is checked first.
  ASSERT_FALSE(bar->FindItem(424242));
  window->EnableMenuItem(424242, false);
  EXPECT_EQ(menuStates(), before);
  EXPECT_FALSE(bar->FindItem(424242));

  // A settings choice: a heading is translated, "Default" stays as it is without reprofiling.
  window->FillSettingsChoice(10244, VoCommMessage(MsgSettingsPreset, Handle(), -1, "--[Group]", -1));
  // The heading took index 0 with data -1, so this entry is index 1 with data 5. Selecting by data
  // 5 must then give index 1, and data 77, which no entry carries, falls back to index 0.
  window->FillSettingsChoice(10244, VoCommMessage(MsgSettingsPreset, Handle(), 5, "Default", -1));
  EXPECT_EQ(std::string(Control(10244).GetItemString(1).GetCString()), "Default");
  EXPECT_EQ(Control(10244).GetItemData(1), 5);
  window->FillSettingsChoice(10244, VoCommMessage(MsgSettingsPreset, Handle(), 5, "", 0));
  EXPECT_EQ(Control(10244).GetInt(), 1);
  window->FillSettingsChoice(10244, VoCommMessage(MsgSettingsPreset, Handle(), 77, "", 0));
  EXPECT_EQ(Control(10244).GetInt(), 0);
  window->FillSettingsChoice(10244, VoCommMessage(MsgSettingsPreset, Handle(), 0, "", 3));
  EXPECT_EQ(Control(10244).GetCount(), 2) << "other values change nothing";
}

