// The device-link optimiser's object on its page: the view preferences, the user's commands with
// the file dialogs answered through their seam, drops, and what the library's messages show.
#include "VoFakeLibrary.h"
#include "VoGuiTest.h"
#include "VoLanguage.h"
#include "VoPatchHex.h"
#include "VoTaskPageHost.h"
#include "VowxApp.h"
#include "VowxCmpColorPatchesPane.h"
#include "VowxControlAccess.h"
#include "VowxFileDropTarget.h"
#include "VowxOptDeviceLinkObj.h"

namespace {

constexpr VoCommId kOptimiser = 300003;
const char* const kFitWidth = "PrefsViewOptions/DLOptFitWidthCheck";
const char* const kShowReference = "PrefsViewOptions/DLOptShowReferenceCheck";

// Build and Bind are separate steps, so a test can look at the page before its context is known
// and again afterwards. Send plays the library, host.Fire the user, and Sent returns what reached
// the library.
class OptimiserPage : public ::testing::Test {
protected:
  void SetUp() override { host.ForwardCommands([this](wxCommandEvent& event) { optimiser->OnCommand(event); }); }
  void TearDown() override {
    // Released without a check, so a test must leave the object to TearDown. The page and the
    // library still exist at this point.
    optimiser->Release();
    VoLanguage::DeleteInstance();
  }
  // Builds the page as the main window does, before the context is known.
  void Build() {
    optimiser->InitPage(panel, 2);
    host.Show();
    grid = dynamic_cast<VowxCmpColorPatchesPane*>(panel->FindWindow(10075));
    ASSERT_NE(grid, nullptr);
  }
  void Bind() { optimiser->SetContext(kOptimiser); }
  void Send(int id, int64_t param, const std::string& text, VoCommId target = kOptimiser) {
    library.Send(id, target, param, text, 0);
  }
  VowxControlAccess Control(int id) const { return VowxControlAccess(panel, id); }
  std::string Text(int id) const { return Control(id).GetString().GetCString(); }
  // The calls since the last Clear as "id:text", each checked to go to the context.
  std::vector<std::string> Sent() const {
    std::vector<std::string> sent;
    for (const VoFakeCall& call : library.calls) {
      if (call.id == 1013) continue;
      EXPECT_EQ(call.target, optimiser->GetCommId()) << call.id;
      EXPECT_EQ(call.value, 0) << call.id;
      sent.push_back(std::to_string(call.id) + ":" + call.text);
    }
    return sent;
  }
  // Answers the next file dialogs with these paths (empty: cancelled), recording their setup.
  void AnswerFileDialogs(std::vector<std::string> answers) {
    // The lambda is mutable because it uses up its own copy of the answers, one per dialog; once
    // they run out, further dialogs are cancelled. The casts give its returns one common type,
    // which the deduced return type requires.
    SetFileDialogRunner([this, answers](wxFileDialog& dialog, wxArrayString& paths) mutable {
      dialogs.push_back(VoUtf8(dialog.GetMessage()) + "|" + VoUtf8(dialog.GetFilename()) + "|" +
                        VoUtf8(dialog.GetWildcard()) + "|" + std::to_string(dialog.GetWindowStyle()));
      EXPECT_EQ(dialog.GetParent(), host.frame) << "parented to the page's window";
      const std::string answer = answers.empty() ? "" : answers.front();
      if (!answers.empty()) answers.erase(answers.begin());
      if (answer.empty()) return static_cast<int>(wxID_CANCEL);
      paths.push_back(wxString::FromUTF8(answer));
      return static_cast<int>(wxID_OK);
    });
  }

  VoFakeLibrary library;
  VoTaskPageHost host{wxSize(900, 700)};
  wxPanel* panel = host.panel;
  VowxOptDeviceLinkObj* optimiser = new VowxOptDeviceLinkObj();
  VowxCmpColorPatchesPane* grid = nullptr;
  std::vector<std::string> dialogs;
};

} // namespace

TEST_F(OptimiserPage, BuildingTheViewChecksFollowsAndWritesBackTheirPreferences) {
  // One preference is set and the other left out, to show both paths: "false" unticks its box,
  // while a missing one counts as ticked and is written back as "true".
  library.preferences[kFitWidth] = "false";
  Build();
  EXPECT_FALSE(Control(10073).GetBool());
  EXPECT_TRUE(Control(10074).GetBool()) << "unset: checked";
  EXPECT_EQ(grid->GetDisplayMode(), 0);
  EXPECT_TRUE(grid->IsCompareShown());
  EXPECT_EQ(library.preferences[kFitWidth], "false");
  EXPECT_EQ(library.preferences[kShowReference], "true");
  EXPECT_EQ(Text(10073), "Fit to width");
  EXPECT_EQ(VoUtf8(panel->FindWindow(10074)->GetToolTipText()), "Switch between showing/hiding reference data");
  EXPECT_EQ(grid->GetBackgroundColour(), wxColour(242, 242, 242));

  // The box is changed first and the event fired after it, because the handler reads the box to
  // set the grid and the preference.
  Control(10073).SetBool(true);
  host.Fire(10073, wxEVT_CHECKBOX);
  EXPECT_EQ(grid->GetDisplayMode(), 1);
  EXPECT_EQ(library.preferences[kFitWidth], "true");
  Control(10074).SetBool(false);
  host.Fire(10074, wxEVT_CHECKBOX);
  EXPECT_FALSE(grid->IsCompareShown());
  EXPECT_EQ(library.preferences[kShowReference], "false");
}

TEST_F(OptimiserPage, CommandsGoToTheContextInTheirOrder) {
  Build();
  Bind();
  Send(4275, -5, "Link A\nLink B");
  Control(10050).Select(1);
  library.Clear();
  host.Fire(10050, wxEVT_CHOICE);
  // Choosing a link sends three messages in a fixed order, and the last one, 4275, carries the
  // index of the choice in its param.
  EXPECT_EQ(Sent(), (std::vector<std::string>{"4271:", "4273:", "4275:"}));
  EXPECT_EQ(library.calls.back().param, 1);

  library.Clear();
  host.Fire(10062, wxEVT_BUTTON);
  host.Fire(10065, wxEVT_BUTTON);
  // 4281 and 4283 go out with an empty text here; they are the same pair that carries the path
  // when a file is chosen below.
  EXPECT_EQ(Sent(), (std::vector<std::string>{"2008:", "4281:", "4283:"}));

  AnswerFileDialogs({"/data/measured.txt", "/data/measured.txt", ""});
  library.Clear();
  for (int i = 0; i < 3; ++i) host.Fire(10061, wxEVT_BUTTON);
  // Three presses give four messages: choosing the same file again sends the pair again, and the
  // cancelled third dialog sends nothing.
  EXPECT_EQ(Sent(), (std::vector<std::string>{"4281:/data/measured.txt", "4283:/data/measured.txt",
                                              "4281:/data/measured.txt", "4283:/data/measured.txt"}));
  ASSERT_EQ(dialogs.size(), 3u);
  EXPECT_EQ(dialogs[0], "Select a file||*.*|" + std::to_string(wxFD_OPEN));
}

TEST_F(OptimiserPage, SaveSendsTheFieldOrAChosenFile) {
  Build();
  Bind();
  library.Clear();
  host.Fire(10060, wxEVT_BUTTON);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"4279:Untitled.icc"})) << "the bare default name, without a dialog";

  // Only param 1 sets the destination; with param 0 the field keeps the default name.
  Send(4276, 0, "/ignored.icc");
  EXPECT_EQ(Text(10077), "Untitled.icc");
  // A destination proposed from a link's description holds what a typed path may: no control
  // characters, and the path's "/" and a name's ":" kept.
  Send(4276, 1, "/links/Link\nBreak\t\x7F\xC2\x85: (optimised).icc");
  EXPECT_EQ(Text(10077), "/links/LinkBreak: (optimised).icc");
  Send(4276, 1, "/links/optimised.icc");
  EXPECT_EQ(Text(10077), "/links/optimised.icc");
  library.Clear();
  host.Fire(10060, wxEVT_BUTTON);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"4279:/links/optimised.icc"}));

  // An empty field is what brings up the dialog; with a name in it, the button saves straight
  // away.
  Control(10077).ChangeString("");
  AnswerFileDialogs({"", "/out/chosen.icc"});
  library.Clear();
  host.Fire(10060, wxEVT_BUTTON);
  EXPECT_TRUE(Sent().empty()) << "cancelled";
  host.Fire(10060, wxEVT_BUTTON);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"4279:/out/chosen.icc"}));
  EXPECT_EQ(dialogs[0],
            "Select a destination file|Untitled.icc|*.icc|" + std::to_string(wxFD_SAVE | wxFD_OVERWRITE_PROMPT));
}

TEST_F(OptimiserPage, DroppedFilesGoToTheContextOnceItIsKnown) {
  Build();
  // Both the button and the patch grid accept files. Their drop targets exist from the start but
  // have no receiver until the context is set, and setting it has to update both.
  for (int id : {10061, 10075}) {
    auto* target = dynamic_cast<VowxFileDropTarget*>(panel->FindWindow(id)->GetDropTarget());
    ASSERT_NE(target, nullptr) << id;
    EXPECT_EQ(target->GetMessageId(), 4283);
    EXPECT_EQ(target->GetTarget(), VoCommId());
  }
  Bind();
  for (int id : {10061, 10075}) {
    auto* target = dynamic_cast<VowxFileDropTarget*>(panel->FindWindow(id)->GetDropTarget());
    ASSERT_NE(target, nullptr) << id;
    EXPECT_EQ(target->GetTarget(), kOptimiser) << "not the ink saving's, which shares the id";
  }
  auto* target = dynamic_cast<VowxFileDropTarget*>(panel->FindWindow(10075)->GetDropTarget());
  wxArrayString files;
  files.push_back("/data/dropped.txt");
  // A drop is posted and not sent at once, so the queue grows by one and nothing reaches the
  // library until a tick. Counting from the current length allows for messages already waiting.
  const int queued = VowxApp::Instance()->GetPostQueueCount();
  target->OnDropFiles(5, 5, files);
  // A busy cursor left by the drop is ended here, so that it does not carry over into later tests.
  if (wxIsBusy()) wxEndBusyCursor();
  EXPECT_EQ(VowxApp::Instance()->GetPostQueueCount(), queued + 1);
  library.Clear();
  // Idle calls made during the tick stay out of the record, which leaves the dropped file as the
  // only entry.
  library.recordIdle = false;
  wxTimer timer;
  wxTimerEvent tick(timer);
  // The timer is never started; the tick is handed over directly, which empties the queue at a
  // known moment.
  VowxApp::Instance()->OnTick(tick);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"4283:/data/dropped.txt"})) << "only 4283, to the context";
}

TEST_F(OptimiserPage, InformationBeforeAndAfterTheContext) {
  Build();
  // Unaddressed, the application shows it in a box as well.
  wxTEST_DIALOG(Send(1000, 0, "Unaddressed before", VoCommId()), VoExpectMessageBox(wxID_OK));
  EXPECT_EQ(Text(10057), "Unaddressed before");
  Bind();
  wxTEST_DIALOG(Send(1000, 0, "Unaddressed after", VoCommId()), VoExpectMessageBox(wxID_OK));
  // Once the page has its context, it shows only information addressed to it; before that, it also
  // takes what has no address.
  EXPECT_EQ(Text(10057), "Unaddressed before");
  Send(1000, 0, "Addressed");
  EXPECT_EQ(Text(10057), "Addressed");
  EXPECT_EQ(grid->GetCommId(), kOptimiser) << "the grid takes the context's messages too";
}

TEST_F(OptimiserPage, TaskInformationFillsCounterCaptionsAndValues) {
  Build();
  Bind();
  const struct {
    int param;
    const char* text;
    int id;
    const char* shown;
  } steps[] = {
      {0, "", 10068, ""},
      {1, "90", 10068, ""},
      {0, "12", 10068, "12"},
      {1, "90", 10068, "12 / 90"},
      {2, "Average dE", 10069, "Average dE:"},
      {3, "", 10071, ":"},
      {4, "1.8", 10070, "1.8"},
      {5, "4.2", 10072, "4.2"},
      {5, "", 10072, ""},
      {6, "ignored", 10068, "12 / 90"},
  };
  for (const auto& step : steps) {
    Send(3012, step.param, step.text);
    EXPECT_EQ(Text(step.id), step.shown) << step.param << " " << step.text;
  }
  // A new count replaces the whole text, so "12 / 90" becomes "7", and the total that follows is
  // appended even when it is empty.
  Send(3012, 0, "7");
  Send(3012, 1, "");
  EXPECT_EQ(Text(10068), "7 / ") << "an empty total";
}

TEST_F(OptimiserPage, FilePathSaveStateAndLinkListComeFromTheLibrary) {
  Build();
  Bind();
  const std::string longPath = "/very/long/folder/names/that/do/not/fit/into/the/row/of/the/page/at/all/even/when/the/"
                               "window/is/wide/enough/for/most/of/them/measurements.txt";
  Send(3015, 0, longPath);
  const std::string shown = Text(10066);
  // The path is shortened in the middle: its beginning and the end of the file name remain, with
  // dots between them. The exact length depends on fonts and width, so only the two ends are
  // checked.
  EXPECT_LT(shown.size(), longPath.size());
  EXPECT_EQ(shown.substr(0, 5), "/very");
  EXPECT_NE(shown.find("..."), std::string::npos);
  EXPECT_EQ(shown.substr(shown.size() - 8), "ents.txt");
  EXPECT_TRUE(Control(10065).IsEnabled());
  Send(3015, 0, "");
  EXPECT_EQ(Text(10066), "");
  EXPECT_FALSE(Control(10065).IsEnabled());

  const struct {
    int param;
    const char* text;
    bool enabled;
  } states[] = {{4279, "2", true}, {4279, "0", false}, {4279, "1", true}, {4279, "", false},
                {4279, "yes", false}, {4280, "1", false}};
  for (const auto& state : states) {
    Send(3, state.param, state.text);
    EXPECT_EQ(Control(10060).IsEnabled(), state.enabled) << state.param << " " << state.text;
  }

  // Filled entry by entry, the list shows no link until the library selects the one it holds;
  // refilled, it shows none again until the library says which.
  for (int refill = 0; refill < 2; ++refill) {
    SCOPED_TRACE(refill);
    Send(4275, -1, "");
    for (int i = 0; i < 2; ++i) Send(4275, i, i ? "B.icc" : "A.icc");
    EXPECT_EQ(Control(10050).GetInt(), -1);
    // An index with an empty text selects that entry, where an index with a name puts an entry
    // into the list.
    Send(4275, 1, "");
    EXPECT_EQ(Text(10050), "B.icc");
  }
  Send(4275, 4, "E.icc");
  EXPECT_EQ(Text(10050), "B.icc") << "entries added to a list keep its link";

  Send(4275, -5, "A.icc\nB.icc\nC.icc");
  EXPECT_EQ(Control(10050).GetCount(), 3);
  // Param -3 selects by name, so the caller does not need to know the index.
  Send(4275, -3, "B.icc");
  EXPECT_EQ(Control(10050).GetInt(), 1);
  Send(4275, -1, "");
  EXPECT_EQ(Control(10050).GetCount(), 0);
}

TEST_F(OptimiserPage, PatchesAndReferenceReachTheGridInTheViewsModes) {
  Build();
  Bind();
  const std::string patches = PatchRecordHex(255, 0, 0) + PatchRecordHex(0, 255, 0) + PatchRecordHex(0, 0, 255) +
                              PatchRecordHex(128, 128, 128);
  Send(4284, 2, patches);
  EXPECT_EQ(grid->GetPatchCount(), 4);
  // Both view boxes are ticked on this fresh page, and the patches arrive in display mode 1, which
  // belongs to the ticked fit box. Further down, with the box unticked, new patches bring mode 0.
  EXPECT_EQ(grid->GetDisplayMode(), 1);
  Send(4282, 0, patches);
  EXPECT_EQ(grid->GetCompareCount(), 4);
  EXPECT_FALSE(grid->IsCompareShown()) << "param 0 keeps the reference hidden although the box is ticked";
  // The reference shows only when the message allows it with param 1 and the box is ticked. Here
  // the message allows it and the box does not, so it appears only after the box is ticked and its
  // event fired.
  Control(10074).SetBool(false);
  Send(4282, 1, patches);
  EXPECT_FALSE(grid->IsCompareShown());
  Control(10074).SetBool(true);
  host.Fire(10074, wxEVT_CHECKBOX);
  EXPECT_TRUE(grid->IsCompareShown());
  Control(10073).SetBool(false);
  Send(4284, -2, patches);
  EXPECT_EQ(grid->GetDisplayMode(), 0);

  // A layout of 0 is refused by the grid; the error ends at the receiver and the grid is not left frozen.
  Send(4284, 0, patches);
  EXPECT_FALSE(grid->IsFrozen());
  EXPECT_EQ(grid->GetPatchCount(), 4);
}

TEST_F(OptimiserPage, WithoutAPageNothingHappens) {
  optimiser->InitPage(nullptr, 2);
  optimiser->SetContext(kOptimiser);
  // Goes through the messages the page listens to. Without a panel there are no controls to fill,
  // and each message must simply pass.
  for (int id : {3012, 3015, 4275, 4276, 4282, 4284, 3}) Send(id, 1, "x");
  library.Clear();
  // The event type is the same for all three, as the commands are told apart by their id. Only the
  // link list, 10050, still sends its three messages; the two view boxes have no state to read or
  // store.
  for (int id : {10073, 10074, 10050}) {
    wxCommandEvent event(wxEVT_CHECKBOX, id);
    optimiser->OnCommand(event);
  }
  EXPECT_EQ(library.Count(1013), 0);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"4271:", "4273:", "4275:"}));
  EXPECT_EQ(library.calls.back().param, -1) << "no choice: no selection";
}
