// The main window that builds its task pages after it is shown: the pages it builds first, a page
// built when it is shown, when a library message or a command needs it and while the window is
// idle, and a window whose pages were built later that ends up as the one built at once.
#include <wx/listctrl.h>
#include <wx/tooltip.h>

#include <algorithm>
#include <sstream>

#include "VoBatchRules.h"
#include "VoMainWindowFixture.h"
#include "VowxMessageIds.h"

namespace {

class DeferringMainWindow : public VowxTavik3Dlg {
public:
  // The idle building waits for ElapseIdleDelay, however slow the machine: a real delay could run
  // out within any pump.
  DeferringMainWindow() : VowxTavik3Dlg(nullptr, 0, "Tavik", false) {
    idleBuildDelayMs = 24 * 60 * 60 * 1000;
    CreateContents(true);
  }
  void ElapseIdleDelay() {
    ASSERT_TRUE(idleBuildDelay.IsRunning());
    idleBuildDelay.Stop();
    idleBuildDelay.Notify();
  }
};

class DeferredPages : public VoMainWindowTest {
protected:
  DeferringMainWindow* OpenDeferring(bool oem = false) {
    VowxApp::Instance()->GetDataBase()->SetBool("RavensholtOEM", oem);
    deferring = new DeferringMainWindow();
    return deferring;
  }

  std::vector<int> WaitingPages() const {
    std::vector<int> pages;
    for (int page = 0; page < TavikPage::Count; ++page)
      if (!deferring->IsPageBuilt(page)) pages.push_back(page);
    return pages;
  }

  DeferringMainWindow* deferring = nullptr;
};

std::vector<int> Range(int first, int last) {
  std::vector<int> pages;
  for (int page = first; page <= last; ++page) pages.push_back(page);
  return pages;
}

std::string Colour(const wxColour& colour) { return colour.IsOk() ? VoUtf8(colour.GetAsString(wxC2S_HTML_SYNTAX)) : "-"; }

// What a user or a handler could tell apart of one window; its place only where it is laid out.
std::string Describe(wxWindow* window, bool withPlace) {
  std::ostringstream out;
  // Ids the toolkit hands out differ from window to window.
  out << VoUtf8(window->GetClassInfo()->GetClassName()) << " #" << std::max(window->GetId(), -1) << " '"
      << VoUtf8(window->GetLabel()) << "' shown " << window->IsShown() << " enabled " << window->IsThisEnabled()
      << " fg " << Colour(window->GetForegroundColour()) << " bg " << Colour(window->GetBackgroundColour())
      << " font " << VoUtf8(window->GetFont().GetNativeFontInfoDesc()) << " tip '"
      << VoUtf8(window->GetToolTipText()) << "'";
  if (const wxValidator* validator = window->GetValidator())
    out << " validator " << VoUtf8(validator->GetClassInfo()->GetClassName());
  if (window->GetDropTarget()) out << " takes drops";
  VowxControlAccess access(window);
  if (access.GetKind() != VowxControlAccess::KindNone) {
    out << " value '" << access.GetString().GetCString() << "' int " << access.GetInt() << " items";
    for (int i = 0; i < access.GetCount(); ++i) out << " '" << access.GetItemString(i).GetCString() << "'";
  }
  // A hidden window keeps wherever it was last laid out, which nobody sees.
  if (withPlace && window->IsShown()) {
    const wxRect rect = window->GetRect();
    out << " at " << rect.x << "," << rect.y << " " << rect.width << "x" << rect.height;
  }
  return out.str();
}

// Every window below the main window, in the order of the tree; places of the windows outside the
// book's pages and on the page shown.
void Describe(wxWindow* window, wxWindow* book, bool withPlace, std::vector<std::string>& out) {
  out.push_back(Describe(window, withPlace));
  for (wxWindow* child : window->GetChildren()) {
    if (child->IsTopLevel()) continue;
    const bool laidOut = withPlace && (window != book || child->IsShown());
    Describe(child, book, laidOut, out);
  }
}

std::vector<std::string> Snapshot(VowxTavik3Dlg* window) {
  std::vector<std::string> lines;
  Describe(window, window->GetBook(), true, lines);
  return lines;
}

// The library calls, in an order that does not depend on when they were made.
std::vector<std::string> SortedCalls(const VoFakeLibrary& library) {
  std::vector<std::string> calls;
  for (const VoFakeCall& call : library.calls)
    calls.push_back(std::to_string(call.id) + " " + std::to_string(call.param) + " " + std::to_string(call.value) +
                    " " + call.text);
  std::sort(calls.begin(), calls.end());
  return calls;
}

void ExpectSameLines(const std::vector<std::string>& want, const std::vector<std::string>& got) {
  for (size_t i = 0; i < std::min(want.size(), got.size()); ++i) ASSERT_EQ(want[i], got[i]) << "line " << i;
  ASSERT_EQ(want.size(), got.size());
}

} // namespace

TEST_F(DeferredPages, OnlyTheHomeAndProfilesPagesAreBuiltBeforeTheWindowIsShown) {
  // The OEM edition starts on the device-link profiles: the task's context, when it comes, builds
  // every page.
  answerContexts = false;
  for (bool oem : {false, true}) {
    SCOPED_TRACE(oem ? "OEM edition" : "maker's edition");
    OpenDeferring(oem);
    EXPECT_EQ(WaitingPages(), Range(TavikPage::DLMode, TavikPage::DLOptimizer));
    ASSERT_EQ(deferring->GetBook()->GetPageCount(), static_cast<size_t>(TavikPage::Count));
    EXPECT_TRUE(deferring->GetBook()->GetPage(TavikPage::ICCCMYKMode)->GetChildren().empty());
    EXPECT_NE(deferring->FindWindow(10238), nullptr);  // the source profiles of page 1
    VoDestroyTopLevelWindows();
  }
}

TEST_F(DeferredPages, APageIsBuiltWhenItIsShownAndTheOthersKeepWaiting) {
  answerContexts = false;
  OpenDeferring();
  ASSERT_EQ(deferring->FindWindow(10565), nullptr);  // the chart status of the printer's mode page
  deferring->ShowPage(TavikPage::ICCCMYKMode, 0);
  EXPECT_EQ(deferring->GetCurrentPage(), TavikPage::ICCCMYKMode);
  EXPECT_NE(deferring->FindWindow(10565), nullptr);
  std::vector<int> waiting = Range(TavikPage::DLMode, TavikPage::DLOptimizer);
  waiting.erase(std::find(waiting.begin(), waiting.end(), TavikPage::ICCCMYKMode));
  EXPECT_EQ(WaitingPages(), waiting);
  // The page is laid out in the book like any other.
  const wxWindow* page = deferring->GetBook()->GetPage(TavikPage::ICCCMYKMode);
  EXPECT_EQ(page->GetSize().x, deferring->GetBook()->GetClientSize().x);
}

TEST_F(DeferredPages, ALibraryMessageFindsTheControlsOfPagesNotYetBuilt) {
  OpenDeferring();
  // A task context installs drop targets on every page of its task, the save page among them.
  library.Send(MsgDeviceLinkTask, 0, 200001);
  EXPECT_TRUE(WaitingPages().empty());
  wxWindow* saveFolder = deferring->FindWindow(10243);
  ASSERT_NE(saveFolder, nullptr);
  EXPECT_NE(saveFolder->GetDropTarget(), nullptr);
}

TEST_F(DeferredPages, TheBatchMessagesBuildOnlyTheBatchPageAndFillItsList) {
  OpenDeferring();
  constexpr VoCommId kBatch = 300001;
  library.Send(MsgBatchTask, 0, kBatch);
  library.Send(VoBatchMsg::kJob, kBatch, 7, "Job one", 0);
  std::vector<int> waiting = Range(TavikPage::DLMode, TavikPage::LINSave);
  for (int page : {TavikPage::ProfileMgr, TavikPage::DLUpdater, TavikPage::DLOptimizer}) waiting.push_back(page);
  EXPECT_EQ(WaitingPages(), waiting);
  auto* jobs = dynamic_cast<wxListCtrl*>(deferring->FindWindow(10103));
  ASSERT_NE(jobs, nullptr);
  ASSERT_EQ(jobs->GetItemCount(), 1);
  std::string row;
  for (int column = 0; column < jobs->GetColumnCount(); ++column) row += VoUtf8(jobs->GetItemText(0, column)) + "|";
  EXPECT_NE(row.find("Job one"), std::string::npos) << row;
}

TEST_F(DeferredPages, OnlyTheWindowsOwnMessagesAndClosingLeaveThePagesWaiting) {
  OpenDeferring();
  wxTEST_DIALOG(library.Send(MsgInfo, 0, 0, "Ready"), VoExpectMessageBox(wxID_OK));
  library.Send(MsgElementState, 0, MsgOpenGlobals, "1");
  EXPECT_EQ(WaitingPages(), Range(TavikPage::DLMode, TavikPage::DLOptimizer));
  EXPECT_EQ(InfoText(deferring), "Ready");
  // Any other element may be on a page: the colour match's start button, say.
  library.Send(MsgElementState, 0, 10643, "0");
  EXPECT_TRUE(WaitingPages().empty());
}

TEST_F(DeferredPages, ACommandBuildsEveryPageFirst) {
  OpenDeferring();
  wxCommandEvent event(wxEVT_MENU, wxID_ANY);
  deferring->GetEventHandler()->ProcessEvent(event);
  EXPECT_TRUE(WaitingPages().empty());
}

TEST_F(DeferredPages, TheShownWindowBuildsTheWaitingPagesWhileIdle) {
  OpenDeferring();
  deferring->Show();
  // Only once the delay is over, then one page at a time.
  VoPumpEvents();
  VoPumpEvents();
  EXPECT_EQ(WaitingPages(), Range(TavikPage::DLMode, TavikPage::DLOptimizer));
  deferring->ElapseIdleDelay();
  const wxLongLong end = wxGetLocalTimeMillis() + 20000;
  while (!WaitingPages().empty() && wxGetLocalTimeMillis() < end) {
    wxMilliSleep(20);
    VoPumpEvents();
  }
  EXPECT_TRUE(WaitingPages().empty());
}

TEST_F(DeferredPages, PagesBuiltLaterInAnyOrderEndAsPagesBuiltAtOnce) {
  // With the program's language files, as the program builds its pages: several rows of the
  // window's texts share keys, and without a file the text of such a key is the first one offered.
  const auto loadLanguage = [](const char* code) {
    VoLanguage::DeleteInstance();
    VoLanguage* language = VoLanguage::Instance();
    for (const char* file : {"VoStrings-UTF8.txt", "ProfileMgr-UTF8.txt", "ApplicationStrings-UTF8.txt"})
      language->LoadStringDB(VoString(VO_SOURCE_DIR "/Resources/Languages/") + file, true);
    language->ChooseLanguage(code);
  };
  for (const char* code : {"eng", "ger"}) {
    for (bool oem : {false, true}) {
      SCOPED_TRACE(std::string(code) + (oem ? " OEM edition" : " maker's edition"));
      VowxApp::Instance()->GetDataBase()->SetBool("RavensholtOEM", oem);
      loadLanguage(code);
      library.Clear();
      auto* atOnce = new VowxTavik3Dlg(nullptr, 0, "Tavik", true);
      // What the window sent while it was built; showing it sends list updates as it is activated.
      const std::vector<std::string> wantCalls = SortedCalls(library);
      atOnce->Show();
      VoPumpEvents();
      const std::vector<std::string> wantWindows = Snapshot(atOnce);
      VoDestroyTopLevelWindows();

      loadLanguage(code);
      library.Clear();
      OpenDeferring(oem);
      // The appended pages first, then the rest from the back: no page relies on another's set-up.
      for (int page : {TavikPage::DLUpdater, TavikPage::Batch, TavikPage::DLOptimizer, TavikPage::ProfileMgr})
        deferring->BuildPage(page);
      for (int page = TavikPage::LINSave; page >= TavikPage::DLMode; --page) deferring->BuildPage(page);
      ASSERT_TRUE(WaitingPages().empty());
      ExpectSameLines(wantCalls, SortedCalls(library));
      deferring->Show();
      VoPumpEvents();
      ExpectSameLines(wantWindows, Snapshot(deferring));
      VoDestroyTopLevelWindows();
    }
  }
}
