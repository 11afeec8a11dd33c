// The expert globals dialog: the globals text from the library rules the page controls, each of
// the 34 page controls rules its key in the text, the buttons hand the text back, a text that
// does not read changes nothing, and the dialog's window name and geometry.
#include <wx/notebook.h>

#include <functional>
#include <string>
#include <vector>

#include "VoDataBase.h"
#include "VoFakeLibrary.h"
#include "VoGlobalsOptions.h"
#include "VoGuiTest.h"
#include "VowxGlobalsDlg.h"

namespace {

std::string Str(const VoString& s) { return std::string(s.GetCString(), size_t(s.GetLength())); }

const VoCommId kHandle = VoTarget(4711);

class GlobalsDlg : public ::testing::Test {
protected:
  void SetUp() override {
    dialog = new VowxGlobalsDlg(nullptr, kHandle);
    dialog->Show();
  }
  void TearDown() override { VoDestroyTopLevelWindows(); }

  // The library's 4651, delivered as the receiver delivers it.
  void Receive(const char* globals) { library.Send(MsgGlobalsText, kHandle, 0, globals); }

  std::string Text() const { return VoUtf8(dialog->GetTextControl()->GetValue()); }
  // The key's value in the dialog's text; "(missing)" when the text lacks it.
  std::string Value(const char* key) const {
    VoDataBase db;
    db.SetText(VoString(Text().c_str()));
    return db.FindKey(key) < 0 ? "(missing)" : Str(db.GetString(key));
  }

  template <class T>
  T* Find(int id) const {
    T* window = dynamic_cast<T*>(dialog->FindWindow(id));
    EXPECT_NE(window, nullptr) << id;
    return window;
  }
  bool Checked(int id) const { return Find<wxCheckBox>(id)->GetValue(); }
  std::string Field(int id) const { return VoUtf8(Find<wxTextCtrl>(id)->GetValue()); }

  // What a user's actions raise.
  void Click(int id) {
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(dialog->FindWindow(id));
    dialog->FindWindow(id)->ProcessWindowEvent(event);
  }
  void Toggle(int id) {
    wxCheckBox* box = Find<wxCheckBox>(id);
    box->SetValue(!box->GetValue());
    wxCommandEvent event(wxEVT_CHECKBOX, id);
    event.SetInt(box->GetValue() ? 1 : 0);
    event.SetEventObject(box);
    box->ProcessWindowEvent(event);
  }
  void Type(int id, const char* typed) { Find<wxTextCtrl>(id)->SetValue(wxString::FromUTF8(typed)); }
  void ShowPage(int page) { Find<wxNotebook>(VowxGlobalsDlg::IdNotebook)->SetSelection(page); }

  // Messages of the globals the dialog sent (the window's geometry preferences aside).
  int GlobalsCalls() const {
    int n = 0;
    for (const VoFakeCall& call : library.calls) n += call.id >= MsgOpenGlobals && call.id <= MsgGlobalsSave;
    return n;
  }

  // Every page control's state, in table order.
  std::vector<std::string> Controls() const {
    std::vector<std::string> states;
    for (const auto& o : GlobalsDeviceOptions) states.push_back(Checked(o.id) ? "1" : "0");
    for (const auto& o : GlobalsSwitchOptions) states.push_back(Checked(o.id) ? "1" : "0");
    for (const auto& o : GlobalsTextOptions) states.push_back(Field(o.id));
    return states;
  }

  VoFakeLibrary library;
  VowxGlobalsDlg* dialog = nullptr;
};

}  // namespace

TEST_F(GlobalsDlg, OpensOnTheTextPageUnderItsOwnWindowName) {
  EXPECT_EQ(VoUtf8(dialog->GetTitle()), "Globals");
  EXPECT_EQ(VoUtf8(dialog->GetName()), "GlobalsDlg");
  EXPECT_EQ(dialog->GetCommId(), kHandle);
  EXPECT_EQ(Find<wxNotebook>(VowxGlobalsDlg::IdNotebook)->GetSelection(), 0);
  EXPECT_TRUE(dialog->GetTextControl()->IsMultiLine());
  EXPECT_TRUE(dialog->GetTextControl()->GetFont().IsFixedWidth());
  EXPECT_TRUE(dialog->HasFlag(wxRESIZE_BORDER));
  EXPECT_EQ(Text(), "");
  for (const std::string& state : Controls()) EXPECT_TRUE(state == "0" || state.empty());

  // No page is squeezed below what it needs.
  auto* notebook = Find<wxNotebook>(VowxGlobalsDlg::IdNotebook);
  for (size_t i = 0; i < notebook->GetPageCount(); ++i) {
    const wxSize need = notebook->GetPage(i)->GetBestSize();
    const wxSize have = notebook->GetPage(i)->GetSize();
    EXPECT_GE(have.x, need.x) << i;
    EXPECT_GE(have.y, need.y) << i;
  }

  // A second one takes the next free name and the geometry stored under it.
  library.preferences["GUI/GlobalsDlg-2"] = " 40 50 700 560";
  auto* second = new VowxGlobalsDlg(nullptr, VoTarget(4712));
  EXPECT_EQ(VoUtf8(second->GetName()), "GlobalsDlg-2");
  EXPECT_EQ(second->GetPosition(), wxPoint(40, 50));
  EXPECT_EQ(second->GetSize(), wxSize(700, 560));
}

TEST_F(GlobalsDlg, TextRulesEveryPageControl) {
  const char* globals =
      "# from the library\r\n"
      "DivaDeviceName = VoDivaSimulatorDevice\r\nDDCDeviceName = VoDDCDevice\r\n"
      "NECDeviceName = VoNECSimulatorDevice\r\nEizoDeviceName = VoEizoSimulatorDevice\r\n"
      "NCEDeviceName = Other\r\nAppleDeviceName = VoAppleSimulatorDevice\r\n"
      "DisableNCECalibration = 1\r\nSingleMonitorCalibrationWindow = TRUE\r\nLoadModules = yes\r\n"
      "OpenPDFTool = true\r\nDisableDebugReport = 0\r\nFastTest = True\r\nMCTestVersion = 2\r\n"
      "MonitorSimulation = 1\r\nSpotColorOptimizerSaveInfo = 1\r\nKeepTempFiles = false\r\n"
      "SkipReportRegression = 1\r\nBackgroundHotFolderScanning = 1\r\n"
      "BreakCondition = 12\r\ngMixInkDefaultReflection = 0.5\r\ngInvColorFlags = 3\r\n"
      "gInvColorDefaultRho = 0.25\r\ngInvColorDefaultErrLimit = 1e-4\r\nzcmd = \"run all\"\r\n"
      "SpotColorOptimizerColorDifference = 8\r\nSpotColorOptimizerColorDifferenceSingleChannel = 6\r\n"
      "SpotColorOptimizerClipLo = 5.0\r\nSpotColorOptimizerClipHi = 95.0\r\n"
      "SpotColorOptimizerBlackChannelClipLo = 10.0\r\nSpotColorOptimizerSingleChannelClipLo = 50.0\r\n"
      "SpotColorOptimizerSingleChannelClipHi = 90\r\nSpotColorOptimizerDeltaFactor = 0.1\r\n";
  Receive(globals);
  EXPECT_EQ(Text(), globals) << "the text stays as it came, comments and layout included";
  EXPECT_EQ(Controls(), (std::vector<std::string>{
                            "1", "0", "1", "1", "0", "1",                                     // devices
                            "1", "1", "0", "1", "0", "1", "0", "1", "1", "0", "1", "0", "1",  // switches
                            "12", "0.5", "3", "0.25", "1e-4", "run all", "8", "6", "5.0", "95.0", "10.0",
                            "50.0", "90", "0.1", ""}));
  EXPECT_EQ(GlobalsCalls(), 0) << "controls set by a library message send nothing back";

  // A text for another dialog is not this one's.
  library.Send(MsgGlobalsText, VoTarget(999), 0, "FastTest = 0\r\n");
  EXPECT_TRUE(Checked(10024));
}

TEST_F(GlobalsDlg, EachPageControlRulesItsKey) {
  Receive("# kept through every change\r\nNCEDeviceName = Other\r\nFastTest = yes\r\nzcmd = x\r\n");
  for (const auto& o : GlobalsDeviceOptions) {
    const bool was = Checked(o.id);
    Toggle(o.id);
    EXPECT_EQ(Value(o.key), was ? o.device : o.simulator) << o.key;
    Toggle(o.id);
    EXPECT_EQ(Value(o.key), was ? o.simulator : o.device) << o.key;
  }
  EXPECT_EQ(Text().rfind("# kept through every change\r\n", 0), 0u);
  for (const auto& o : GlobalsSwitchOptions) {
    Toggle(o.id);
    EXPECT_EQ(Value(o.key), "1") << o.key;
    Toggle(o.id);
    EXPECT_EQ(Value(o.key), "0") << o.key;
  }
  for (const auto& o : GlobalsTextOptions) {
    Type(o.id, " 1.5 ");
    EXPECT_EQ(Value(o.key), " 1.5 ") << "kept as typed: " << o.key;
    Type(o.id, "  ");
    EXPECT_EQ(Value(o.key), "(missing)") << o.key;
    EXPECT_EQ(Field(o.id), "  ");
  }
  // Every key went through the text and back: the text now rules the controls as they are, the
  // fields of removed keys empty.
  std::vector<std::string> before = Controls();
  for (std::string& state : before)
    if (state == "  ") state.clear();
  ShowPage(2);
  EXPECT_EQ(Controls(), before);
  EXPECT_EQ(GlobalsCalls(), 0) << "page controls only rewrite the text";
}

// The user's comment lines, blank lines and unknown keys survive the page controls and go back
// with Apply; only the changed keys' lines differ.
TEST_F(GlobalsDlg, PageControlsKeepTheUsersLines) {
  Receive("# from the library\r\nFastTest = 0\r\n\r\nHandMade = yes\r\nzcmd = x\r\n");
  wxTextCtrl* field = dialog->GetTextControl();
  field->SetInsertionPoint(0);
  field->WriteText("# my note\r\n");
  ShowPage(4);
  Toggle(10024);
  ShowPage(1);
  Type(10018, "run");
  Type(10012, "7");
  library.Clear();
  Click(2);
  ASSERT_EQ(library.calls.size(), 1u);
  EXPECT_EQ(library.calls[0].id, MsgGlobalsApply);
  EXPECT_EQ(library.calls[0].text,
            "# my note\r\n# from the library\r\nFastTest = 1\r\n\r\nHandMade = yes\r\nzcmd = run\r\nBreakCondition = 7\r\n");
}

TEST_F(GlobalsDlg, PageChangeReadsTheHandEditedText) {
  Receive("FastTest = 0\r\n");
  dialog->GetTextControl()->SetValue("FastTest = 1\r\nSpotColorOptimizerClipLo = 4\r\n");
  EXPECT_FALSE(Checked(10024)) << "typing on the text page alone changes no control";
  ShowPage(4);
  EXPECT_TRUE(Checked(10024));
  EXPECT_EQ(Field(10029), "4");
}

TEST_F(GlobalsDlg, ButtonsHandTheTextToTheLibrary) {
  Receive("FastTest = 1\r\n");
  dialog->GetTextControl()->SetValue("FastTest = 1\r\nHandMade = yes\r\n");
  const struct {
    int button;
    int message;
    const char* text;
  } cases[] = {{2, MsgGlobalsApply, "FastTest = 1\r\nHandMade = yes\r\n"},
               {3, MsgGlobalsRefresh, ""},
               {4, MsgGlobalsReload, ""},
               {5, MsgGlobalsReset, ""},
               {6, MsgGlobalsSave, "FastTest = 1\r\nHandMade = yes\r\n"}};
  for (const auto& c : cases) {
    library.Clear();
    Click(c.button);
    ASSERT_EQ(library.calls.size(), 1u) << c.button;
    EXPECT_EQ(library.calls[0].id, c.message);
    EXPECT_EQ(library.calls[0].target, kHandle);
    EXPECT_EQ(library.calls[0].param, 0);
    EXPECT_EQ(library.calls[0].value, 0);
    EXPECT_EQ(library.calls[0].text, c.text);
  }
  EXPECT_EQ(Text(), "FastTest = 1\r\nHandMade = yes\r\n") << "the buttons change nothing themselves";
}

// A line of a megabyte would freeze the field: it shows cut, and the library gets its text whole,
// also after a page control rewrote a key of it.
TEST_F(GlobalsDlg, AHugeLineShowsCutAndGoesBackWhole) {
  const std::string huge = "FastTest = 0\nNote = " + std::string(1 << 20, 'n') + "\n";
  Receive(huge.c_str());
  EXPECT_LT(Text().size(), 5000u);
  EXPECT_EQ(dialog->GetText().GetCString(), huge);
  library.Clear();
  Click(2);
  ASSERT_EQ(library.calls.size(), 1u);
  EXPECT_EQ(library.calls[0].text, huge);

  Toggle(10024);
  EXPECT_EQ(Value("FastTest"), "1");
  const std::string rewritten = dialog->GetText().GetCString();
  EXPECT_GT(rewritten.size(), 1u << 20) << "the long line is kept";
  EXPECT_NE(rewritten.find("FastTest = 1"), std::string::npos);
  EXPECT_LT(Text().size(), 5000u);

  EXPECT_FALSE(dialog->GetTextControl()->IsEditable()) << "what the user typed into a cut could not go back";
  library.Clear();
  Click(6);
  ASSERT_EQ(library.calls.size(), 1u);
  EXPECT_EQ(library.calls[0].text, rewritten);
}

// Globals of many keys show whole in the field, and an edit goes back with all the rest.
TEST_F(GlobalsDlg, ALongTextShowsWholeAndAnEditGoesBackWithAllOfIt) {
  std::string globals = "FastTest = 0\r\n";
  for (int i = 0; globals.size() < 300000; ++i) globals += "Key" + std::to_string(i) + " = value " + std::to_string(i) + "\r\n";
  Receive(globals.c_str());
  VoPumpEvents();  // a long text goes in a part at a time
  wxTextCtrl* field = dialog->GetTextControl();
  EXPECT_TRUE(field->HasFlag(wxTE_DONTWRAP));
  EXPECT_TRUE(field->IsEditable());
  EXPECT_TRUE(VoUtf8(field->GetValue()) == globals) << field->GetLastPosition() << " of " << globals.size() << " bytes";
  field->SetInsertionPointEnd();
  field->WriteText("HandMade = yes\r\n");
  for (int button : {2, 6}) {
    library.Clear();
    Click(button);
    ASSERT_EQ(library.calls.size(), 1u) << button;
    EXPECT_TRUE(library.calls[0].text == globals + "HandMade = yes\r\n") << button << ": " << library.calls[0].text.size() << " bytes";
  }
}

TEST_F(GlobalsDlg, TextThatDoesNotReadChangesNothing) {
  Receive("FastTest = 1\r\nEizoDeviceName = VoEizoSimulatorDevice\r\nzcmd = go\r\n");
  const std::vector<std::string> good = Controls();
  const char* bad = "FastTest = 0\r\nzcmd=stop\r\n";
  Receive(bad);
  EXPECT_EQ(Text(), bad) << "shown for the user to mend";
  EXPECT_EQ(Controls(), good);

  ShowPage(1);
  EXPECT_EQ(Controls(), good);
  Toggle(10004);
  Type(10018, "halt");
  EXPECT_EQ(Text(), bad) << "a change cannot be written into a text that does not read";
  EXPECT_TRUE(dialog->IsShown());

  // Once mended, the text rules again.
  dialog->GetTextControl()->SetValue("FastTest = 0\r\nzcmd = stop\r\n");
  ShowPage(0);
  EXPECT_FALSE(Checked(10024));
  EXPECT_EQ(Field(10018), "stop");
}

TEST_F(GlobalsDlg, ControlEventsRaisedWhileALibraryMessageIsHandledAreNotEchoed) {
  Receive("FastTest = 0\r\n");
  // Another window that changes the dialog's controls while it handles a library message.
  struct Meddler : VoCommObject {
    explicit Meddler(std::function<void()> meddle) : VoCommObject(VoTarget(0), true), meddle(std::move(meddle)) {}
    void HandleMessage(const VoCommMessage& message) override {
      if (message.GetId() == 9999) meddle();
    }
    std::function<void()> meddle;
  } meddler([this] {
    Toggle(10024);
    Type(10018, "echo");
  });
  library.Send(9999);
  EXPECT_EQ(Text(), "FastTest = 0\r\n");
  EXPECT_EQ(GlobalsCalls(), 0);
  Toggle(10024);
  Type(10018, "calm");
  EXPECT_EQ(Text(), "FastTest = 0\r\nzcmd = calm\r\n") << "outside a message the same changes count";
}
