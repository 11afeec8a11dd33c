// The printer-profiling pages driven through the fake library: what the library's messages do to
// the controls (the measurement file, the charts, the first printed tone, element states, the busy
// cursor and list freezes), what each control sends, the save flags, the page steps and the
// gray-balance chart.
#include "VoMainWindowFixture.h"
#include "VoBlackPointBalance.h"
#include "VoPrinterMessageIds.h"
#include "VowxColorSelectControl.h"
#include "VowxCustomBlackPointControl.h"
#include "VowxCustomBlackPointInput.h"
#include "VowxBook.h"
#include "VowxGraphPane.h"
#include "VowxMessageIds.h"
#include "VowxSelectColorButton.h"
#include "VowxUIHelpers.h"

namespace {

// The window with its own printer handler.
class PrinterWindow : public VoRecordingMainWindow {
public:
  void HandlePrinterMessage(const VoCommMessage& m) override { VowxTavik3Dlg::HandlePrinterMessage(m); }
};

class PrinterPages : public VoMainWindowTest {
protected:
  void OpenPrinter(int page = 6, int flags = 0) { OpenTaskPage<PrinterWindow>(6, page, false, flags); }
  VoCommId Handle() const { return VoHandleOf(MsgPrinterTask); }
  void Send(int id, int64_t param, const std::string& text, int64_t value = 0) {
    library.Send(id, Handle(), param, text, value);
  }
  std::vector<std::string> Sent() const { return SentTo(Handle()); }
};

} // namespace

TEST_F(PrinterPages, LibraryMessagesSetThePageControls) {
  struct Row {
    int id;
    int64_t param;
    const char* text;
    int64_t value;
    int control;
    const char* expected;  // the control's text; for lists and check boxes its selection or state
    bool asInt;
  };
  const Row rows[] = {
      {MsgBlackGeneration, 0, "gcrsmooth", 1, 10517, "2", true},
      {MsgBlackGeneration, 0, "gcrsmooth", 1, 10519, "0", true},
      {MsgBlackGeneration, 0, "1.25", 1, 10519, "75", true},
      {MsgBlackGeneration, 0, "-1.5", 1, 10520, "50", false},
      {MsgBlackGeneration, 0, "3", 1, 10519, "0", true},
      {MsgBlackGeneration, 0, "maxk", 1, 10517, "4", true},
      {MsgPrinterBlackPoint, 0, "20 30 40 Lock", 0, 10532, "2", true},
      {MsgPrinterBlackPoint, 0, "20 30 40 Lock", 0, 10541, "40", false},
      {MsgPrinterBlackPoint, 0, "", 0, 10541, "100", false},
      {MsgPrinterBlackPoint, 0, "10 20 30 95 Fixed", 0, 10541, "95", false},
      {MsgPrinterBlackPoint, 1, "Custom note", 0, 10544, "Custom note", false},
      {MsgIlluminant, 0, "D65", 0, 10508, "1", true},
      {MsgIlluminant, 0, "D65", 0, 10509, "95.04 100.0 108.89", false},
      {MsgIlluminant, 0, "5000 Kelvin", 0, 10493, "5000", false},
      {MsgIlluminant, 0, "CCT 5000 Emission", 0, 10492, "7", true},
      {MsgIlluminant, 0, "CCT 5000 Emission", 0, 10509, "CCT 5000", false},
      {MsgPrinterProfileSize, -3, "", 0, 10558, "4", true},
      {MsgPrinterProfileSize, -1, "", 0, 10558, "1", true},
      {MsgPrinterProfileFormat, 4, "", 0, 10556, "1", true},
      {MsgPrinterRendering, 16, "", 0, 10495, "2", true},
      {MsgPrinterRendering, 28, "", 0, 10480, "3", true},
      {MsgOutputOption, 5, "", 5, 10527, "1", true},
      {MsgOutputOption, 5, "", 5, 10488, "1", true},
      {MsgOutputOption, 4, "", 1, 10562, "1", true},
      {MsgPrinterCheckOption, 0, "0.5", 0, 10489, "1", true},
      {MsgPrinterSaveName, 0, "My Press", 0, 10554, "My Press", false},
      {MsgPrinterRenderingOption, -7, "", 1, 10499, "-7", false},
      {MsgPrinterOption, 3, "", 0, 10490, "1", true},
      {MsgBlackStart, 40, "", 0, 10523, "40", false},
      {MsgBlackWidth, 25, "", 0, 10525, "25", true},
      {MsgPrinterGrayBalance, 3, "", 0, 10486, "3", false},
      {MsgPrinterMaxBlack, 90, "", 0, 10540, "90", true},
      {MsgPrinterMaxInk, 0, "310.7", 0, 10535, "310", false},
      {MsgPrinterMaxBlackInk, 0, "260", 0, 10472, "260", false},
      {MsgTaskInfoText, 0, "1485 / 1485", 0, 10451, "1485 / 1485", false},
      {MsgTaskInfoText, 2, "CMYK", 0, 10452, "CMYK:", false},
  };
  // Each row stands on its own message, so one window takes them all.
  OpenPrinter(7);
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.id) + " " + row.text);
    Send(row.id, row.param, row.text, row.value);
    if (row.asInt)
      EXPECT_EQ(std::to_string(Control(row.control).GetInt()), row.expected);
    else
      EXPECT_EQ(Text(row.control), row.expected);
    // A control set by the library is not echoed back.
    EXPECT_TRUE(Sent().empty());
  }
}

TEST_F(PrinterPages, ListsAndStatesFromTheLibrary) {
  OpenPrinter(9);
  Send(MsgRefMatchEntry, 0, "Paper 0", 50);
  Send(MsgRefMatchEntry, 1, "Paper 1", 60);
  Send(MsgRefMatchEntry, 2, "Paper A", 87);
  EXPECT_EQ(std::string(Control(10461).GetItemString(2).GetCString()), " 87% | Paper A");
  // A selection beyond the list is ignored; one inside selects.
  Send(MsgRefMatchSelect, 7, "");
  EXPECT_EQ(window->GetReferenceMatchIndex(), 7);
  Send(MsgRefMatch, 1, "", 60);
  EXPECT_EQ(Control(10461).GetInt(), 1);
  EXPECT_EQ(Text(10464), "60%");
  EXPECT_EQ(Sent(), (std::vector<std::string>{"2005 1 0 "}));
  library.Clear();
  // The rendering code 30 names an entry the list does not have: nothing changes.
  Send(MsgPrinterRendering, 16, "");
  Send(MsgPrinterRendering, 30, "");
  EXPECT_EQ(Control(10495).GetInt(), 2);

  // Task information: an appended line needs a first one.
  Send(MsgTaskInfoText, 0, "");
  Send(MsgTaskInfoText, 1, "more");
  EXPECT_EQ(Text(10451), "");
  // "Emission" alone changes nothing.
  Send(MsgIlluminant, 0, "D65");
  Send(MsgIlluminant, 0, "Emission");
  EXPECT_EQ(Control(10508).GetInt(), 1);
  EXPECT_FALSE(Control(10509).IsEnabled());

  // Presets fill all four lists; a select picks the item by its data.
  for (int i = 0; i < 3; ++i) Send(MsgPrinterPreset, 10 + i, "Set " + std::to_string(i), -1);
  Send(MsgPrinterPreset, 12, "", 0);
  for (int id : {10446, 10549, 10467, 10477}) {
    EXPECT_EQ(Control(id).GetCount(), 3) << id;
    EXPECT_EQ(Control(id).GetInt(), 2) << id;
  }
  Send(MsgPrinterPreset, 99, "", 0);
  EXPECT_EQ(Control(10446).GetInt(), 0);
  Send(MsgPrinterPreset, 0, "", -2);
  EXPECT_EQ(Control(10549).GetCount(), 0);

  // Separation modes: six items whatever the library set first.
  Send(MsgSeparationMode, 0, "Strong");
  EXPECT_EQ(Control(10515).GetCount(), 6);

  // Element states.
  struct StateRow {
    int element;
    int64_t value;
    std::initializer_list<int> ids;
  };
  const StateRow states[] = {
      {MsgBlackStart, 0, {10522, 10523}},  {MsgPrinterMaxInk, 0, {10534, 10535}}, {MsgPrinterMaxBlack, 0, {10540, 10541}},
      {MsgOutputOption, 5, {10527, 10487, 10528, 10488}}, {MsgPrinterPreset, 0, {10447, 10468}},
      {MsgPrinterPreset, 2, {10551, 10479}}, {MsgSeparationMode, 0, {10515}}, {MsgPrinterOption, 0, {10506}},
  };
  for (const StateRow& row : states) {
    Send(MsgElementState, row.element, "0", row.value);
    for (int id : row.ids) EXPECT_FALSE(Control(id).IsEnabled()) << row.element << " " << id;
    Send(MsgElementState, row.element, "1", row.value);
    for (int id : row.ids) EXPECT_TRUE(Control(id).IsEnabled()) << row.element << " " << id;
  }
  // GCR amount controls only while GCR is chosen.
  Send(MsgBlackGeneration, 0, "UCR", 1);
  Send(MsgElementState, MsgBlackGeneration, "1");
  EXPECT_TRUE(Control(10517).IsEnabled());
  EXPECT_FALSE(Control(10519).IsEnabled());
  // The RGB signature makes the RGB page the mode page.
  Send(MsgTextCommand, 0x52474220, "TavikPrinterColorSpace");
  EXPECT_EQ(window->GetPrinterModePage(), 8);
  // A thaw with no freeze of ours leaves the list alone.
  window->FindWindow(10549)->Freeze();
  Send(MsgTextCommand, 0, "Thaw");
  EXPECT_TRUE(window->FindWindow(10549)->IsFrozen());
  window->FindWindow(10549)->Thaw();
  EXPECT_TRUE(Sent().empty());
}

TEST_F(PrinterPages, ControlsSendTheirSettings) {
  struct Row {
    int id;
    wxEventType type;
    std::function<void(wxWindow*)> set;
    std::vector<std::string> sent;
  };
  auto check = [](int id, bool on) { return [id, on](wxWindow* w) { VowxControlAccess(w, id).SetBool(on); }; };
  auto select = [](int id, int index) { return [id, index](wxWindow* w) { VowxControlAccess(w, id).SetInt(index); }; };
  auto none = [](wxWindow*) {};
  const Row rows[] = {
      {10444, wxEVT_BUTTON, none, {"2008 0 0 "}},
      {10448, wxEVT_BUTTON, none, {"4121 0 0 ", "4123 0 0 "}},
      {10489, wxEVT_CHECKBOX, check(10489, true), {"4147 0 0 0.5"}},
      {10505, wxEVT_CHECKBOX, check(10505, false), {"4147 0 0 0"}},
      {10506, wxEVT_CHECKBOX, check(10506, true), {"4150 3 0 "}},
      {10480, wxEVT_CHOICE, select(10480, 0), {"4145 14 0 "}},
      {10495, wxEVT_CHOICE, select(10495, 3), {"4145 28 0 "}},
      {10558, wxEVT_CHOICE, select(10558, 3), {"4143 -2 0 "}},
      {10558, wxEVT_CHOICE, select(10558, 0), {"4143 0 0 "}},
      {10556, wxEVT_CHOICE, select(10556, 1), {"4144 4 0 "}},
      {10515, wxEVT_CHOICE, select(10515, 2), {"4157 2 0 "}},
      {10528, wxEVT_CHECKBOX, [](wxWindow* w) { VowxControlAccess(w, 10527).SetBool(true); VowxControlAccess(w, 10528).SetBool(true); },
       {"4146 5 5 "}},
      {10517, wxEVT_CHOICE, select(10517, 1), {"4125 0 0 UCRSmooth"}},
      {10517, wxEVT_CHOICE, select(10517, 4), {"4125 0 0 MaxK"}},
      {10519, wxEVT_SLIDER, [](wxWindow* w) { VowxControlAccess(w, 10517).SetInt(2); VowxControlAccess(w, 10519).Enable(true); VowxControlAccess(w, 10519).SetInt(50); },
       {"4125 0 0 -1.500000"}},
      {10523, wxEVT_TEXT, [](wxWindow* w) { VowxControlAccess(w, 10523).ChangeString("35"); }, {"4126 35 0 "}},
      {10554, wxEVT_TEXT, [](wxWindow* w) { VowxControlAccess(w, 10554).ChangeString("Press"); }, {"4148 0 0 Press"}},
      {10562, wxEVT_CHECKBOX, check(10562, true), {"4146 4 0 CMYK"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.id);
    OpenPrinter(7);
    row.set(window);
    library.Clear();
    Command(row.id, row.type);
    EXPECT_EQ(Sent(), row.sent);
    VoDestroyTopLevelWindows();
  }
  // The slider and its field show the same value.
  OpenPrinter(7);
  Control(10522).Enable(true);
  Control(10522).SetInt(12);
  Command(10522, wxEVT_SLIDER);
  EXPECT_EQ(Text(10523), "12");
  // Calculate CMYK-Profile and Save Preview-Profile exclude each other.
  Control(10562).SetBool(true);
  Command(10562, wxEVT_CHECKBOX);
  EXPECT_FALSE(Control(10563).IsEnabled());
  Control(10562).SetBool(false);
  Command(10562, wxEVT_CHECKBOX);
  Control(10563).SetBool(true);
  Command(10563, wxEVT_CHECKBOX);
  EXPECT_FALSE(Control(10562).IsEnabled());
}

TEST_F(PrinterPages, SaveSendsTheNameAndFlags) {
  struct Row {
    std::initializer_list<int> shown, checked;
    int flags;
    const char* cmyk;
  };
  const Row rows[] = {
      {{10562}, {10562}, 16, "CMYK"},
      {{10561}, {10561}, 768, ""},
      {{10563, 10560}, {10560}, 1 + 64 + 128, ""},
      {{}, {}, 0, ""},
  };
  for (const Row& row : rows) {
    OpenPrinter(10);
    for (int id : {10559, 10560, 10561, 10562, 10563}) {
      Control(id).Show(std::find(row.shown.begin(), row.shown.end(), id) != row.shown.end());
      Control(id).Enable(true);
      Control(id).SetBool(std::find(row.checked.begin(), row.checked.end(), id) != row.checked.end());
    }
    Control(10554).ChangeString("Press A");
    library.Clear();
    Click(10233);
    EXPECT_EQ(Sent(), (std::vector<std::string>{std::string("4146 4 0 ") + row.cmyk,
                                                "4137 0 " + std::to_string(row.flags) + " Press A"}));
    VoDestroyTopLevelWindows();
  }
}

TEST_F(PrinterPages, NextAndEditStepThroughThePages) {
  OpenPrinter(6);
  Click(10233);
  EXPECT_EQ(Page(), 10);
  VoDestroyTopLevelWindows();
  OpenPrinter(6, 1);
  Click(10233);
  EXPECT_EQ(Page(), 9);
  Click(10468);
  EXPECT_EQ(Page(), 7);
  auto* notebook = dynamic_cast<wxBookCtrlBase*>(window->FindWindow(10552));
  ASSERT_TRUE(notebook);
  notebook->SetSelection(0);
  Click(10233);
  EXPECT_EQ(notebook->GetSelection(), 1);
  while (Page() == 7 && notebook->GetSelection() + 1 < static_cast<int>(notebook->GetPageCount())) Click(10233);
  Click(10233);
  EXPECT_EQ(Page(), 10);
}

TEST_F(PrinterPages, GrayBalanceChartDrawsBothPoints) {
  OpenPrinter(9);
  auto* chart = dynamic_cast<VowxGraphPane*>(window->FindWindow(10459));
  ASSERT_TRUE(chart);
  chart->AddScript("marker");
  Send(MsgGrayBalanceChart, 0, "");
  EXPECT_NE(chart->GetScript().find("marker"), std::string::npos);
  // A = (word 4, word 5) / 2 in red, B = (word 7, word 8) / 2 in green, each on a black rim.
  Send(MsgGrayBalanceChart, 0, "0 0 0 0 4 -6 0 3 1");
  std::string script = chart->GetScript();
  EXPECT_EQ(script.find("marker"), std::string::npos);
  EXPECT_NE(script.find("+10"), std::string::npos);
  EXPECT_NE(script.find(" c 0 0 0 f 1.830000 -3.170000 2.170000 -2.830000 f 1.330000 0.330000 1.670000 0.670000"
                        " c 255 0 0 f 1.875000 -3.125000 2.125000 -2.875000"
                        " c 0 255 0 f 1.375000 0.375000 1.625000 0.625000"),
            std::string::npos)
      << script;
  // Fewer than nine words: the missing coordinates are 0.
  Send(MsgGrayBalanceChart, 0, "0 0 0 0 4 -6");
  script = chart->GetScript();
  EXPECT_NE(script.find(" c 255 0 0 f 1.875000 -3.125000 2.125000 -2.875000"
                        " c 0 255 0 f -0.125000 -0.125000 0.125000 0.125000"),
            std::string::npos)
      << script;
}

TEST_F(PrinterPages, BlackGenerationPreviewsTakeTheirScriptsAndStates) {
  // 4154 reaches the printer pages' handler: the curves chart, the status and the 3D view.
  OpenPrinter(7);
  auto* curves = dynamic_cast<VowxGraphPane*>(window->FindWindow(10564));
  ASSERT_TRUE(curves);
  Send(MsgBlackGenerationView, 0, "r 0 0 100 100 m 0 0 l 100 95");
  EXPECT_NE(curves->GetScript().find("l 100 95"), std::string::npos);
  Send(MsgBlackGenerationView, 1, "The measured colours of 12 patches.", 999);
  EXPECT_EQ(Text(10569), "The measured colours of 12 patches.");
  Send(MsgBlackGenerationView, 2, "nowhere");
  EXPECT_EQ(curves->GetScript().find("nowhere"), std::string::npos);

  // States: value 0 the curves button, 3 the gamut button; the view follows the enabled one.
  // The chosen curves button turned off while the gamut one is still on: a switch whose chosen
  // button is off takes no keys, so the gamut view is shown at once.
  ASSERT_TRUE(Control(10545).GetBool());
  Send(MsgElementState, MsgBlackGenerationView, "0", 0);
  EXPECT_FALSE(Control(10545).IsEnabled());
  EXPECT_TRUE(Control(10546).GetBool());
  auto* views = dynamic_cast<VowxBook*>(window->FindWindow(10547));
  ASSERT_TRUE(views);
  EXPECT_EQ(views->GetSelection(), 1);
  Send(MsgElementState, MsgBlackGenerationView, "1", 3);
  EXPECT_TRUE(Control(10546).IsEnabled());
  EXPECT_TRUE(Control(10546).GetBool()) << "the gamut view follows while the curves are off";
  EXPECT_FALSE(Control(10545).GetBool());
  EXPECT_TRUE(Sent().empty());
}

TEST_F(PrinterPages, TheMeasurementFileShowsFittedAndResetsTheReferenceMatch) {
  OpenPrinter(6);
  ShowOnScreen();
  Send(MsgRefMatchSelect, 3, "");
  ASSERT_EQ(window->GetReferenceMatchIndex(), 3);
  const std::string path = "/home/user/measurements/" + std::string(300, 'm') + "/chart.txt";
  Send(MsgPrinterMeasurementFile, 0, path);
  const std::string shown = Text(10449);
  EXPECT_LT(shown.size(), path.size());
  EXPECT_TRUE(shown.starts_with("/home") && shown.ends_with("chart.txt")) << "both ends kept: " << shown;
  EXPECT_NE(shown.find("..."), std::string::npos) << shown;
  wxWindow* label = window->FindWindow(10449);
  EXPECT_LE(label->GetTextExtent(wxString::FromUTF8(shown)).x, label->GetClientSize().x);
  EXPECT_TRUE(Control(10448).IsEnabled()) << "a file can be taken off";
  EXPECT_EQ(window->GetReferenceMatchIndex(), -1);

  Send(MsgPrinterMeasurementFile, 0, "");
  EXPECT_EQ(Text(10449), "");
  EXPECT_FALSE(Control(10448).IsEnabled());
}

// Load...: the chosen file goes to the library under a busy cursor, which it reads inside the call.
TEST_F(PrinterPages, LoadSendsTheChosenFileUnderABusyCursor) {
  OpenPrinter(6);
  SetFileDialogRunner([](wxFileDialog&, wxArrayString& paths) {
    paths.push_back("/data/Press run.ti3");
    return wxID_OK;
  });
  std::vector<bool> busy;
  const auto answerContexts = library.onCall;
  library.onCall = [&](const VoFakeCall& call) {
    answerContexts(call);
    if (call.id == MsgPrinterMeasurementFile) busy.push_back(wxIsBusy());
  };
  library.Clear();
  wxWindow* button = window->FindWindow(10443);
  ASSERT_NE(button, nullptr);
  wxCommandEvent click(wxEVT_BUTTON, 10443);
  click.SetEventObject(button);
  button->GetEventHandler()->ProcessEvent(click);
  SetFileDialogRunner(nullptr);
  library.onCall = answerContexts;
  EXPECT_EQ(Sent(), (std::vector<std::string>{"4123 0 0 /data/Press run.ti3"}));
  EXPECT_EQ(busy, (std::vector<bool>{true}));
  EXPECT_FALSE(wxIsBusy());
}

TEST_F(PrinterPages, ChartScriptsAndTheFirstPrintedTone) {
  OpenPrinter(7);
  // 4155: the settings charts of both modes take the script.
  Send(MsgPrinterGraphScript, 0, "r 0 0 100 100 m 0 0 l 100 90");
  for (int id : {10513, 10494}) {
    auto* chart = dynamic_cast<VowxGraphPane*>(window->FindWindow(id));
    ASSERT_TRUE(chart) << id;
    EXPECT_NE(chart->GetScript().find("l 100 90"), std::string::npos) << id;
  }

  // 11143: -1 starts the gamut chart afresh at +-120, -2 adds to it, other params do nothing.
  auto* gamut = dynamic_cast<VowxGraphPane*>(window->FindWindow(10459));
  ASSERT_TRUE(gamut);
  gamut->AddScript("old");
  Send(MsgGamutScript, -1, "ignored");
  EXPECT_EQ(gamut->GetScript().find("old"), std::string::npos);
  EXPECT_EQ(gamut->GetState().GetRange().x0, -120);
  EXPECT_EQ(gamut->GetState().GetRange().y1, 120);
  Send(MsgGamutScript, -2, "m 0 0 l 50 50");
  Send(MsgGamutScript, 0, "m 9 9");
  EXPECT_NE(gamut->GetScript().find("l 50 50"), std::string::npos);
  EXPECT_EQ(gamut->GetScript().find("m 9 9"), std::string::npos);
  EXPECT_EQ(gamut->GetScript().find("ignored"), std::string::npos);

  // 4156 from the library: the amount, whether it shows, the mode and the note.
  VoLanguage::Instance()->AddStringDB("FirstPrintedToneInfo =\n{\n\teng = \"First tone: \"\n}\n", true);
  VoLanguage::Instance()->ChooseLanguage("eng");
  Send(MsgFirstPrintedTone, 3, "3%", 1);
  EXPECT_EQ(Control(10511).GetInt(), 3);
  EXPECT_TRUE(window->FindWindow(10511)->IsShown());
  EXPECT_EQ(Text(10512), "First tone: 3%");
  Send(MsgFirstPrintedTone, 0, "3%", 0);
  EXPECT_FALSE(window->FindWindow(10511)->IsShown());
  EXPECT_EQ(Control(10510).GetInt(), 0);
  EXPECT_EQ(Text(10512), "") << "no note for an amount of 0";
  EXPECT_TRUE(Sent().empty());
}

TEST_F(PrinterPages, BlackPointSaveAndOutputOptionStates) {
  OpenPrinter(7);
  auto* blackPoint = dynamic_cast<VowxCustomBlackPointControl*>(window->FindWindow(10543));
  ASSERT_TRUE(blackPoint);
  // 4128: the mode list, the channels and their caption; the inputs follow the chosen mode.
  Control(10532).SetInt(2);
  for (const char* state : {"0", "1"}) {
    Send(MsgElementState, MsgPrinterBlackPoint, state);
    for (int id : {10532, 10530, 10529}) EXPECT_EQ(Control(id).IsEnabled(), *state == '1') << id << " " << state;
  }
  EXPECT_EQ(blackPoint->GetMode(), VoBlackPointBalance::ModeLock);

  // 4137: the save page's lists and buttons and Next, once there are patches and an active ink.
  Send(MsgElementState, MsgPrinterSave, "1");
  EXPECT_FALSE(Control(10447).IsEnabled()) << "no patches yet";
  Send(MsgPrinterPatchData, 2, std::string(96, '0'), 0);
  Send(MsgPrinterBlackPoint, 0, "20 30 40 Lock");
  for (const char* state : {"0", "1"}) {
    Send(MsgElementState, MsgPrinterSave, state);
    for (int id : {10456, 10457, 10446, 10467, 10447, 10468, 10233})
      EXPECT_EQ(Control(id).IsEnabled(), *state == '1') << id << " " << state;
  }

  // 4146 values 4 and 6 show or hide their check boxes.
  const struct {
    int64_t value;
    std::vector<int> ids;
  } kOptions[] = {{4, {10562, 10563}}, {6, {10560, 10561}}};
  for (const auto& option : kOptions) {
    for (const char* state : {"0", "1"}) {
      Send(MsgElementState, MsgOutputOption, state, option.value);
      for (int id : option.ids)
        EXPECT_EQ(window->FindWindow(id)->IsShown(), *state == '1') << option.value << " " << id << " " << state;
    }
  }
  EXPECT_TRUE(Sent().empty());
}

TEST_F(PrinterPages, OutputChannelsReachBothInkWidgetsWhenTheirIndexFits) {
  OpenPrinter(7);
  ExpectOutputChannelReachesInkWidgets(Handle(), 10543, 10530);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(PrinterPages, BusyCursorAndFreezeCommandsPairUp) {
  OpenPrinter(7);
  ASSERT_FALSE(wxIsBusy());
  Send(MsgTextCommand, 0, "BeginBusyCursor");
  EXPECT_TRUE(wxIsBusy());
  Send(MsgTextCommand, 0, "BeginBusyCursor");
  Send(MsgTextCommand, 0, "EndBusyCursor");
  EXPECT_FALSE(wxIsBusy()) << "a second begin does not nest";
  Send(MsgTextCommand, 0, "EndBusyCursor");
  EXPECT_FALSE(wxIsBusy());

  // The RGB mode page freezes its own preset list.
  VoDestroyTopLevelWindows();
  OpenPrinter(8);
  Send(MsgTextCommand, 0, "Freeze");
  EXPECT_TRUE(window->FindWindow(10477)->IsFrozen());
  EXPECT_FALSE(window->FindWindow(10549)->IsFrozen());
  Send(MsgTextCommand, 0, "Freeze");
  Send(MsgTextCommand, 0, "Thaw");
  EXPECT_FALSE(window->FindWindow(10477)->IsFrozen()) << "one thaw undoes the freeze";
  Send(MsgTextCommand, 0, "Thaw");
  EXPECT_FALSE(window->FindWindow(10477)->IsFrozen());
}
