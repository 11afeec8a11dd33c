// The main window's creation in both editions and its page flow: pages, Back and Next, the page
// history, task contexts asked on a task's first page, page-entry messages and busy pages.
#include <wx/statbmp.h>

#include "VoLanguage.h"

#include "VoMainWindowFixture.h"
#include "VowxBannerBottomPane.h"
#include "VowxColorMatchObj.h"
#include "VowxDeviceLinkUpdaterObj.h"
#include "VowxKBXBatchObj.h"
#include "VowxMessageIds.h"
#include "VowxOptDeviceLinkObj.h"
#include "VowxProfileMgrObj.h"
#include "VowxTavik3SlidePanel.h"

namespace {

constexpr int kBack = 10232;
constexpr int kNext = 10233;

class MainWindowPages : public VoMainWindowTest {};

std::vector<std::string> PageNames(VowxBook* book) {
  std::vector<std::string> names;
  for (size_t i = 0; i < book->GetPageCount(); ++i) names.push_back(VoUtf8(book->GetPageText(i)));
  return names;
}

// Comparing whole states in one EXPECT_EQ needs the defaulted equality. It checks all three
// fields, so a button with the right label but the wrong enabled state still fails.
struct ButtonState {
  bool shown;
  bool enabled;
  std::string label;
  bool operator==(const ButtonState&) const = default;
};

// The test framework finds this by the argument's namespace, so it has to stay beside ButtonState.
// A failed comparison then prints, for example, shown/disabled/Next instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const ButtonState& s) {
  return out << (s.shown ? "shown" : "hidden") << "/" << (s.enabled ? "enabled" : "disabled") << "/" << s.label;
}

} // namespace

TEST_F(MainWindowPages, BothEditionsBuildTwentyTwoPagesAndStartOnTheirFirstPage) {
  struct Case {
    bool oem;
    int bookId;
    int startPage;
    const char* name;
    const char* page9;
    const char* page15;
  } cases[] = {
      {false, 10236, 0, "TavikDlg", "ICCReprofiler", "DLLinearizationSelect"},
      {true, 10228, 1, "ForvaDlg", "Reprofiler", "Title"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.oem ? "OEM edition" : "maker's edition");
    // Calls recorded in the previous round must go before the window is built, because the check
    // on the Tools entries expects exactly two requests. Without this the OEM round would also
    // count those of the maker's edition.
    library.Clear();
    Open(c.oem);
    VowxBook* book = window->GetBook();
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->GetId(), c.bookId);
    const std::vector<std::string> names = PageNames(book);
    // An ASSERT rather than an EXPECT: the lines below index up to name 15 and start a range at
    // 18, which would run past the end of a shorter list.
    ASSERT_EQ(names.size(), 22u);
    EXPECT_EQ(names[1], "DLProfiles");
    EXPECT_EQ(names[9], c.page9);
    EXPECT_EQ(names[15], c.page15);
    EXPECT_EQ(std::vector<std::string>(names.begin() + 18, names.end()),
              (std::vector<std::string>{"Batch", "ProfileMgr", "DLUpdater", "DLOptimizer"}));
    EXPECT_EQ(Page(), c.startPage);
    EXPECT_EQ(window->GetFirstPage(), c.startPage);
    EXPECT_EQ(window->GetEdition(), c.oem ? kEditionOEM : kEditionMaker);
    EXPECT_EQ(window->GetSlidePanel() != nullptr, !c.oem) << "only the maker's edition has the task slider";
    EXPECT_EQ(VoUtf8(window->GetName()), c.name);
    EXPECT_EQ(window->GetMinSize(), wxSize(c.oem ? 1390 : 1190, 850));
    ASSERT_NE(window->GetBottomBanner(), nullptr);
    EXPECT_NE(window->FindWindow(10200), nullptr);

    // The member objects hold their pages.
    EXPECT_EQ(window->GetBatch()->GetPanel(), book->GetPage(18));
    EXPECT_EQ(window->GetProfileMgr()->GetPanel(), book->GetPage(19));
    EXPECT_EQ(window->GetLinkUpdater()->GetPanel(), book->GetPage(20));
    EXPECT_EQ(window->GetLinkOptimiser()->GetPanel(), book->GetPage(21));

    // The library is asked which Tools entries it offers.
    std::vector<int64_t> asked;
    for (const VoFakeCall& call : library.Calls(MsgElementState)) asked.push_back(call.param);
    // The comparison covers order as well as content, so 4270 must be asked before 4650 and
    // neither may be asked twice.
    EXPECT_EQ(asked, (std::vector<int64_t>{4270, 4650}));
    VoDestroyTopLevelWindows();
  }
}

TEST_F(MainWindowPages, TheOEMTitleIsTheProductNameAndVersion) {
  Open(true);
  EXPECT_EQ(VoUtf8(window->GetTitle()), "Ravensholt Forva 4");
}

TEST_F(MainWindowPages, TheWindowIsCompleteOnceShownWithAllItsPages) {
  Open();
  ShowOnScreen();
  EXPECT_TRUE(window->IsWindowComplete());
}

// Each row gets a window of its own, so no context obtained for an earlier page can hide a
// request. An empty list means that entering the page directly, without passing its task's first
// page, asks for nothing.
TEST_F(MainWindowPages, ContextsAreAskedOnATasksFirstPageOnlyUntilTheyArrive) {
  struct Case {
    int page;
    std::vector<int> requests;
  } cases[] = {
      {1, {4230}}, {2, {}}, {3, {}}, {4, {4040}}, {5, {}}, {6, {4120}}, {7, {}}, {9, {}}, {10, {}},
      {11, {4280}}, {13, {}}, {14, {12300}}, {15, {4720}}, {17, {}}, {18, {}},
      // The profile manager also wants the device-link context.
      {19, {5300, 4230}}, {20, {9180}}, {21, {4270}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    Open();
    // Drops whatever was sent while the window was built, so that only the requests caused by
    // entering the page are compared.
    library.Clear();
    window->ShowPage(c.page, 0);
    EXPECT_EQ(Page(), c.page);
    EXPECT_EQ(ContextRequests(), c.requests);
    library.Clear();
    // The detour over page 0 makes the next call a real second entry to the page. Its requests
    // stay in the same record, so the check below covers both moves.
    window->ShowPage(0, 0);
    window->ShowPage(c.page, 0);
    EXPECT_EQ(ContextRequests(), std::vector<int>()) << "a context that arrived is not asked again";
    VoDestroyTopLevelWindows();
  }
}

TEST_F(MainWindowPages, AnUnansweredContextIsAskedAgainOnTheNextEntry) {
  // Has to be set before the window opens, so that no request of this window gets an answer, the
  // first one for page 1 included.
  answerContexts = false;
  Open();
  window->ShowPage(1, 0);
  window->ShowPage(0, 0);
  // Forgets the first entry's request. The single 4230 found below can then only come from the
  // second entry, which shows that an unanswered request does not count as done.
  library.Clear();
  window->ShowPage(1, 0);
  EXPECT_EQ(ContextRequests(), std::vector<int>{4230});
  EXPECT_EQ(library.Count(MsgTaskPageShown), 0) << "no page message without a context to address";
}

TEST_F(MainWindowPages, BackAndNextThroughEachTasksPages) {
  // The labels compared below come from these entries, so they must be loaded before either window
  // opens. Pages 3, 13 and 17 share one save text, while pages 5 and 10 each have their own.
  VoLanguage::Instance()->AddStringDB("BackButton =\n{\n\teng = Back\n}\nNextButton =\n{\n\teng = Next\n}\n"
                                      "DLSaveButton =\n{\n\teng = \"Save link\"\n}\n"
                                      "ELSaveButton =\n{\n\teng = \"Save edited\"\n}\n"
                                      "ICCSaveButton =\n{\n\teng = \"Save profile\"\n}\n",
                                      true);
  VoLanguage::Instance()->ChooseLanguage("eng");
  for (bool oem : {false, true}) {
    SCOPED_TRACE(oem ? "OEM edition" : "maker's edition");
    Open(oem);
    // Only the two flags matter here: the label is compared just for steps whose Next is shown, so
    // the text in this value is never checked.
    const ButtonState hidden{false, false, "Next"};
    struct Step {
      int page;
      ButtonState back;
      ButtonState next;
    } steps[] = {
        // Ready again after their list update, the device-link profile and mode pages keep Back
        // and Next off until two profiles are chosen; the mode page's Next steps through its tabs
        // first.
        {1, {true, false, "Back"}, {true, false, "Next"}},
        {2, {true, false, "Back"}, {true, true, "Next"}},
        {3, {true, true, "Back"}, {true, false, "Save link"}},
        {4, {true, true, "Back"}, {true, false, "Next"}},
        {5, {true, true, "Back"}, {true, false, "Save edited"}},
        // The printer pages want measured patches and an active ink.
        {6, {true, false, "Back"}, {true, false, "Next"}},
        {7, {true, false, "Back"}, {true, true, "Next"}},
        {8, {true, false, "Back"}, {true, false, "Next"}},
        {9, {true, false, "Back"}, {true, false, "Next"}},
        {10, {true, true, "Back"}, {true, false, "Save profile"}},
        // Ink saving: ready pages free both buttons; the save page wants a printer profile.
        {11, {true, true, "Back"}, {true, true, "Next"}},
        {12, {true, true, "Back"}, {true, true, "Next"}},
        {13, {true, true, "Back"}, {true, false, "Save link"}},
        // Linearisation: Next once the library has enabled the settings.
        {15, {true, true, "Back"}, {true, false, "Next"}},
        {16, {true, true, "Back"}, {true, false, "Next"}},
        {17, {true, true, "Back"}, {true, false, "Save link"}},
        {14, {true, true, "Back"}, hidden},
        {18, {true, true, "Back"}, hidden},
        {19, {true, true, "Back"}, hidden},
        {20, {true, true, "Back"}, hidden},
        {21, {true, true, "Back"}, hidden},
    };
    // The order of the steps matters beyond the loop, since each page left goes into the history
    // that Back walks afterwards. That is why 14 turns up between 18 and 17 in the list of
    // expected pages.
    for (const Step& step : steps) {
      SCOPED_TRACE(step.page);
      window->ShowPage(step.page, 0);
      ButtonState back{Control(kBack).IsShown(), Control(kBack).IsEnabled(), Control(kBack).GetString().GetCString()};
      ButtonState next{Control(kNext).IsShown(), Control(kNext).IsEnabled(), Control(kNext).GetString().GetCString()};
      // Back is shown in every step, so its state can be compared whole. Next is taken field by
      // field, because its label has no meaning while it is hidden.
      EXPECT_EQ(back, step.back);
      EXPECT_EQ(next.shown, step.next.shown);
      EXPECT_EQ(next.enabled, step.next.enabled);
      if (step.next.shown) {
        EXPECT_EQ(next.label, step.next.label);
      }
    }
    // Back walks the history back to the task's first page and then to the start.
    const int firstPage = window->GetFirstPage();
    for (int expected : {20, 19, 18, 14, 17, 16, 15, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}) {
      Click(kBack);
      EXPECT_EQ(Page(), expected);
    }
    // The history is used up by now. In the maker's edition the 21 steps leave 21 pages, 0 to 20,
    // but only 20 are kept, so page 0 has dropped out. After the 20 clicks above the window is on
    // page 1, and Back must still reach the first page without an entry for it.
    Click(kBack);
    EXPECT_EQ(Page(), firstPage);
    EXPECT_TRUE(window->GetPageHistory().IsEmpty());
    if (oem) {
      EXPECT_FALSE(Control(kBack).IsEnabled()) << "the OEM start page has nowhere to go back to";
      window->ShowPage(0, 0);
      EXPECT_EQ(Page(), 1) << "the OEM edition has no home page";
    } else {
      EXPECT_FALSE(Control(kBack).IsShown()) << "the home page shows neither Back nor Next";
      EXPECT_FALSE(Control(kNext).IsShown());
    }
    VoDestroyTopLevelWindows();
  }
  // The texts live in a shared instance, so they would otherwise still be there for tests that run
  // later.
  VoLanguage::DeleteInstance();
}

TEST_F(MainWindowPages, BackSkipsTheHistoryWhileANotebookHasATabBefore) {
  Open();
  window->ShowPage(1, 0);
  window->ShowPage(2, 0);
  // Casting to the common base class of the wx book controls keeps the test independent of which
  // kind of notebook the page uses.
  auto* notebook = dynamic_cast<wxBookCtrlBase*>(window->FindWindow(10347));
  ASSERT_NE(notebook, nullptr);
  // From tab 2, Back is spent on the step to tab 1 and the page stays 2. From tab 0 there is no
  // tab before, so the same button takes page 1 from the history.
  notebook->SetSelection(2);
  Click(kBack);
  EXPECT_EQ(Page(), 2);
  EXPECT_EQ(notebook->GetSelection(), 1);
  notebook->SetSelection(0);
  Click(kBack);
  EXPECT_EQ(Page(), 1);
}

TEST_F(MainWindowPages, TheHistoryKeepsTwentyPagesRecordsARepeatOnceAndRestoresTheMode) {
  Open();
  // Even rounds show page 3 and odd ones page 2, so every call changes the page and records the
  // one left. That makes 25 records, of which 20 remain, and it ends on page 3 with 2 as the
  // newest entry.
  for (int i = 0; i < 25; ++i) window->ShowPage(i % 2 ? 2 : 3, 0);
  EXPECT_EQ(window->GetPageHistory().GetCount(), 20);
  // The first call leaves page 3 and records it at index 19, the newest place, which moves 2 to
  // index 18. The second call leaves 3 again and must add nothing, or index 18 would hold 3 too.
  window->ShowPage(3, 0);
  window->ShowPage(3, 0);
  EXPECT_EQ(window->GetPageHistory().GetAt(19), 3) << "leaving the same page twice records it once";
  EXPECT_EQ(window->GetPageHistory().GetAt(18), 2);

  // A reprofiling page left for a profiling one: Back returns in reprofiling mode.
  window->ShowPage(9, 1);
  window->ShowPage(6, 0);
  EXPECT_FALSE(window->IsReprofiling());
  Click(kBack);
  EXPECT_EQ(Page(), 9);
  EXPECT_TRUE(window->IsReprofiling());
}

TEST_F(MainWindowPages, EnteringATaskPageTellsTheLibrary) {
  Open();
  // Entering the task's first page obtains the printer context. Its handle is read before the
  // record is cleared, as the messages for page 7 have to be addressed to it.
  window->ShowPage(6, 0);
  const VoCommId printer = VoHandleOf(MsgPrinterTask);
  library.Clear();
  window->ShowPage(7, 0);
  auto shown = library.Calls(MsgTaskPageShown);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].target, printer);
  auto select = library.Calls(MsgRefMatchSelect);
  ASSERT_EQ(select.size(), 1u);
  EXPECT_EQ(select[0].target, printer);
  EXPECT_EQ(select[0].param, -1) << "profiling";
  EXPECT_EQ(select[0].value, 0);

  // Reprofiling without a reference asks the library to find one on the reprofiler page.
  library.Clear();
  window->ShowPage(9, 1);
  select = library.Calls(MsgRefMatchSelect);
  ASSERT_EQ(select.size(), 1u);
  EXPECT_EQ(select[0].param, window->GetReferenceMatchIndex());
  EXPECT_EQ(select[0].value, 1);
  EXPECT_EQ(library.Count(MsgRefMatch), 1);
  library.Clear();
  // Same page, other mode: the search for a reference depends on reprofiling, not on page 9
  // itself.
  window->ShowPage(9, 0);
  EXPECT_EQ(library.Count(MsgRefMatch), 0);

  // The single pages send no page message.
  for (int page : {14, 18, 19, 20, 21}) {
    library.Clear();
    window->ShowPage(page, 0);
    EXPECT_EQ(library.Count(MsgTaskPageShown), 0) << page;
  }
}

TEST_F(MainWindowPages, TheUpdaterPageRefreshesItsContextAndTheOEMEditionSignsIt) {
  for (bool oem : {false, true}) {
    SCOPED_TRACE(oem ? "OEM edition" : "maker's edition");
    // Both values are stored in both rounds. The maker's edition therefore sends no signature
    // because of its edition, not because there was nothing to send.
    VowxApp::Instance()->GetDataBase()->SetString("ProfileCreator", "rVHL");
    VowxApp::Instance()->GetDataBase()->SetString("ProfileCopyright", "(c) Partner");
    Open(oem);
    library.Clear();
    window->ShowPage(20, 0);
    const VoCommId updater = VoHandleOf(MsgUpdaterTask);
    EXPECT_EQ(window->GetLinkUpdater()->GetCommId(), updater);
    const auto refresh = library.Calls(MsgUpdaterRefresh);
    ASSERT_EQ(refresh.size(), 1u);
    EXPECT_EQ(refresh[0].target, updater);
    const auto signature = library.Calls(MsgOutputOption);
    if (!oem) {
      EXPECT_TRUE(signature.empty());
    } else {
      ASSERT_EQ(signature.size(), 2u);
      EXPECT_EQ(signature[0].param, 1);
      EXPECT_EQ(signature[0].text, "rVHL");
      EXPECT_EQ(signature[1].param, 2);
      EXPECT_EQ(signature[1].text, "(c) Partner");
      EXPECT_EQ(signature[1].target, updater);
    }
    VoDestroyTopLevelWindows();
  }
}

TEST_F(MainWindowPages, TheBatchAndUpdaterPagesFitTheirColumnsAsTheyAreShown) {
  Open();
  ShowOnScreen();
  wxListCtrl* jobs = window->GetBatch()->GetJobList();
  wxGrid* links = window->GetLinkUpdater()->GetGrid();
  ASSERT_TRUE(jobs);
  ASSERT_TRUE(links);
  // Widths no fit gives. No event is handled from here on, so the layout timer, which fits them
  // again later, does not run.
  for (int column = 0; column < jobs->GetColumnCount(); ++column) jobs->SetColumnWidth(column, 7);
  for (int column : {1, 2}) links->SetColSize(column, 7);
  window->ShowPage(18, 0);
  // An empty job list: the state column gets its fixed width, the name column what is left.
  EXPECT_EQ(jobs->GetColumnWidth(3), 200);
  EXPECT_GT(jobs->GetColumnWidth(2), 7);
  window->ShowPage(20, 0);
  // An empty grid shares its width between the two names.
  EXPECT_GT(links->GetColSize(1), 7);
  EXPECT_EQ(links->GetColSize(1), links->GetColSize(2));
}

TEST_F(MainWindowPages, TheStartPageComesFromThePreferences) {
  // A stored 9 opens the printer task at its first page, 6, in reprofiling mode, not page 9
  // itself. Pages run from 0 to 21, so 22 is the first number too high; it falls back to page 0
  // just as -3 does.
  struct Case {
    const char* stored;
    int page;
    bool reprofiling;
  } cases[] = {{"9", 6, true}, {"14", 14, false}, {"0", 0, false}, {"22", 0, false}, {"-3", 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // Stored before the window opens, because the start page is chosen while it is being built.
    library.preferences["PrefsViewOptions/DoShowStartpage"] = c.stored;
    Open();
    EXPECT_EQ(Page(), c.page);
    EXPECT_EQ(window->IsReprofiling(), c.reprofiling);
    VoDestroyTopLevelWindows();
  }
}

TEST_F(MainWindowPages, TheLinearisationStartPageGoesOnOnlyWithData) {
  library.preferences["PrefsViewOptions/DoShowStartpage"] = "15";
  Open();
  ASSERT_EQ(Page(), 15);
  EXPECT_FALSE(Control(kNext).IsEnabled()) << "no data yet";
  // The library announces the batch at its first tick; its profile lists are updated then, with
  // the page shown busy meanwhile.
  library.Send(MsgBatchTask, 0, 500005);
  // A busy page holds Next off, so the button has to be settled again when the update ends. This
  // catches an ending that simply turns it on without looking at the data.
  EXPECT_FALSE(Control(kNext).IsEnabled()) << "still no data";
  EXPECT_TRUE(Control(10232).IsEnabled()) << "Back is not held by the data";
}

TEST_F(MainWindowPages, ConfigurationMenusFollowTheTasksThatHaveConfigurations) {
  Open();
  auto* bar = new wxMenuBar;
  auto* menu = new wxMenu;
  for (int id : {5051, 5052, 25004}) menu->Append(id, "entry");
  bar->Append(menu, "Tools");
  // The frame owns the menu bar from here on, and the bar owns its menu, so the test deletes
  // neither.
  window->SetMenuBar(bar);
  window->ShowPage(14, 0);
  for (int id : {5051, 5052, 25004}) EXPECT_FALSE(bar->IsEnabled(id)) << id;
  // Starts from the state page 14 left, with all three entries off. Only 25004 comes back on.
  window->ShowPage(16, 0);
  EXPECT_TRUE(bar->IsEnabled(25004));
  EXPECT_FALSE(bar->IsEnabled(5051)) << "import and export keep their state";
}

TEST_F(MainWindowPages, AProfileListUpdateMarksTheShownPageBusy) {
  Open();
  window->ShowPage(1, 0);
  window->SetInfoText("remembered", 1001, true);
  bool busyDuringCall = false;
  std::string textDuringCall;
  // Starts as the opposite of what is expected, like the busy flag above, so the checks fail if
  // the handler never runs.
  bool nextDuringCall = true;
  // The busy state exists only while the call is running, so it is noted from inside and checked
  // afterwards. Assigning the handler replaces any set before it.
  library.onCall = [&](const VoFakeCall& call) {
    if (call.id != MsgUpdateProfileLists) return;
    busyDuringCall = wxIsBusy();
    textDuringCall = InfoText(window);
    nextDuringCall = Control(kNext).IsEnabled();
  };
  library.Clear();
  window->UpdateProfileLists(VoHandleOf(MsgDeviceLinkTask));
  EXPECT_EQ(library.Count(MsgUpdateProfileLists), 1);
  EXPECT_TRUE(busyDuringCall);
  EXPECT_EQ(textDuringCall, "Updating Profile Lists...");
  EXPECT_FALSE(nextDuringCall);
  EXPECT_FALSE(wxIsBusy());
  EXPECT_EQ(InfoText(window), "remembered");
  // The kind comes back together with the text, so the temporary busy message leaves no trace in
  // either.
  EXPECT_EQ(window->GetLastStatusKind(), 1001);

  // Without a context nothing is sent; on the home page the page is left alone.
  library.Clear();
  window->UpdateProfileLists(0);
  EXPECT_EQ(library.Count(MsgUpdateProfileLists), 0);
  window->ShowPage(0, 0);
  window->SetInfoText("home", 1000, true);
  window->UpdateProfileLists(VoHandleOf(MsgDeviceLinkTask));
  // The variables still hold the busy text and true from the first update. Finding "home" and
  // false proves that this call was sent too, only without marking the page.
  EXPECT_EQ(textDuringCall, "home");
  EXPECT_FALSE(busyDuringCall);
}

TEST_F(MainWindowPages, TheUpdateCheckRunsInTheMakersEditionWithTheSliderHidden) {
  struct Run {
    std::string name, version, build;
    bool manual;
    wxWindow* parent;
    bool sliderShown;
  };
  std::vector<Run> runs;
  // The runner stands in for the real check and notes the slider's state at the moment it is
  // called. It tests the panel pointer first, since the OEM edition has none.
  VowxTavik3Dlg::SetUpdateCheckRunner([&](const VoString& name, const VoString& version, const VoString& build,
                                          bool manual, wxWindow* parent) {
    runs.push_back({name.GetCString(), version.GetCString(), build.GetCString(), manual, parent,
                    window->GetSlidePanel() && window->GetSlidePanel()->IsShown()});
  });
  Open();
  window->StartupUpdateCheck(false);
  window->StartupUpdateCheck(true);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].name, "Tavik");
  EXPECT_EQ(runs[0].version, "0.0.0");
  EXPECT_EQ(runs[0].build, "32004");
  EXPECT_FALSE(runs[0].manual);
  EXPECT_TRUE(runs[1].manual);
  EXPECT_EQ(runs[0].parent, window);
  EXPECT_FALSE(runs[0].sliderShown);
  EXPECT_TRUE(window->GetSlidePanel()->IsShown()) << "shown again afterwards";

  VoDestroyTopLevelWindows();
  Open(true);
  window->StartupUpdateCheck(false);
  EXPECT_EQ(runs.size(), 2u) << "the OEM edition has no update check of its own";
  // The runner is set on the class, not on one window, and it refers to the local list, so it must
  // be removed before the test returns.
  VowxTavik3Dlg::SetUpdateCheckRunner({});
}

TEST_F(MainWindowPages, ClosingTellsTheLibraryAndTakesTheSliderAlong) {
  Open();
  ShowOnScreen();
  // Weak references turn null when their window is destroyed, so both can be tested after the
  // close, when plain pointers would dangle.
  wxWeakRef<wxWindow> slider(window->GetSlidePanel());
  wxWeakRef<wxWindow> frame(window);
  library.Clear();
  window->wxFrame::Close();
  // wxWidgets puts off deleting a closed frame until events are handled, so without this the frame
  // reference would still be set.
  VoPumpEvents();
  const auto closes = library.Calls(MsgClose);
  ASSERT_EQ(closes.size(), 1u);
  EXPECT_EQ(closes[0].target, VoCommId());
  EXPECT_FALSE(slider);
  EXPECT_FALSE(frame);
}
