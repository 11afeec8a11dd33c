/*
 * Drives a real VowxBook inside a frame and checks which page is shown and which change events are
 * sent as pages are added, inserted, removed and selected. The fixture's event handlers append to
 * a shared list of notices, and the tests compare that list with the selection and with the count
 * of visible pages. Tests that look at one step's events clear the list just before that step,
 * because setting up pages sends events too. Setting the veto flag makes the first handler refuse
 * the next change.
 */
#include <vector>

#include "VoGuiTest.h"
#include "VowxBook.h"

namespace {

// A "changing" event is kept with changed = false and a "changed" event with true, so the order of
// the pair can be checked. An old value of -1 means no page was selected before.
struct Notice {
  bool changed;
  int selection;
  int old;
};

class Book : public testing::Test {
protected:
  void SetUp() override {
    frame = new wxFrame(nullptr, wxID_ANY, "book", wxDefaultPosition, wxSize(500, 400));
    book = new VowxBook(frame, 10500, wxDefaultPosition, wxSize(400, 300));
    frame->Show();
    // This handler runs before the switch, at a moment when the book has already hidden the old
    // page. A refused change therefore has to show the old page again, which the veto test checks.
    book->Bind(wxEVT_BOOKCTRL_PAGE_CHANGING, [this](wxBookCtrlEvent& event) {
      notices.push_back({false, event.GetSelection(), event.GetOldSelection()});
      EXPECT_EQ(event.GetEventObject(), book);
      EXPECT_EQ(event.GetId(), 10500);
      EXPECT_EQ(VisiblePages(), 0) << "no page is shown while the change is asked for";
      if (veto) event.Veto();
    });
    book->Bind(wxEVT_BOOKCTRL_PAGE_CHANGED, [this](wxBookCtrlEvent& event) {
      notices.push_back({true, event.GetSelection(), event.GetOldSelection()});
    });
  }
  void TearDown() override {
    // Destroying a frame is deferred, so events are pumped here to finish it while the fixture
    // captured by the handlers still exists.
    frame->Destroy();
    VoPumpEvents();
  }
  // The count must be at least 1, because page 0 is returned. Adding the first page selects it, so
  // tests start with page 0 shown and an empty list of notices.
  wxWindow* AddPages(int count) {
    for (int i = 0; i < count; ++i) book->AddPage(new wxPanel(book), wxString::Format("page %d", i));
    notices.clear();
    return book->GetPage(0);
  }
  int VisiblePages() const {
    int shown = 0;
    for (size_t i = 0; i < book->GetPageCount(); ++i) shown += book->GetPage(i)->IsShown() ? 1 : 0;
    return shown;
  }
  // Checks the selection against the real visibility of the windows; -1 stands for an empty book
  // with nothing visible.
  void ExpectShown(int index) {
    EXPECT_EQ(book->GetSelection(), index);
    EXPECT_EQ(VisiblePages(), index == -1 ? 0 : 1);
    if (index >= 0) {
      EXPECT_TRUE(book->GetPage(index)->IsShown());
    }
  }

  wxFrame* frame = nullptr;
  VowxBook* book = nullptr;
  std::vector<Notice> notices;
  bool veto = false;
};

}  // namespace

TEST_F(Book, TheFirstPageIsSelectedWithNotifications) {
  book->AddPage(new wxPanel(book), "first");
  ExpectShown(0);
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_FALSE(notices[0].changed);
  EXPECT_EQ(notices[0].selection, 0);
  EXPECT_EQ(notices[0].old, -1);
  EXPECT_TRUE(notices[1].changed);
  EXPECT_EQ(notices[1].old, -1);
  EXPECT_EQ(VoUtf8(book->GetPageText(0)), "first");
}

// The selection follows the window, not the index: with page 1 shown, an insertion at 0 moves it
// to index 2 without events. The last insertions are refused, one for an index past the five
// pages, one for a null page.
TEST_F(Book, InsertingBeforeTheShownPageKeepsItShownSilently) {
  AddPages(3);
  book->SetSelection(1);
  wxWindow* shown = book->GetPage(1);
  notices.clear();
  book->InsertPage(0, new wxPanel(book), "new");
  EXPECT_EQ(book->GetSelection(), 2);
  EXPECT_EQ(book->GetPage(2), shown);
  EXPECT_TRUE(notices.empty());
  EXPECT_EQ(VisiblePages(), 1);
  EXPECT_EQ(VoUtf8(book->GetPageText(0)), "new");
  EXPECT_EQ(VoUtf8(book->GetPageText(2)), "page 1");
  book->InsertPage(1, new wxPanel(book), "chosen", true);
  ExpectShown(1);
  EXPECT_FALSE(book->InsertPage(9, new wxPanel(book), "beyond"));
  EXPECT_FALSE(book->InsertPage(0, nullptr, "none"));
}

TEST_F(Book, RemovingPagesShowsANeighbour) {
  AddPages(5);
  book->SetSelection(3);
  notices.clear();
  book->DeletePage(3);
  ExpectShown(2);
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_EQ(notices[1].selection, 2);
  // The shown page is already gone when its neighbour is selected, so the old index is reported as
  // -1, not 3.
  EXPECT_EQ(notices[1].old, -1);
  EXPECT_EQ(VoUtf8(book->GetPageText(3)), "page 4");

  book->SetSelection(0);
  // There is no page before index 0, so the following one moves up and is shown. Pages 1, 2 and 4
  // are left.
  book->DeletePage(0);
  ExpectShown(0);
  EXPECT_EQ(VoUtf8(book->GetPageText(0)), "page 1");

  book->SetSelection(2);
  book->DeletePage(0);
  EXPECT_EQ(book->GetSelection(), 1) << "removing before the shown page only shifts";

  wxWindow* removed = book->GetPage(0);
  // RemovePage detaches the window without destroying it, so the caller has to do that. DeletePage
  // does both.
  EXPECT_TRUE(book->RemovePage(0));
  removed->Destroy();
  book->DeletePage(0);
  ExpectShown(-1);
  EXPECT_EQ(book->GetPageCount(), 0u);
}

TEST_F(Book, SelectionNotifiesUnlessAlreadyShownOrSwitchedOff) {
  AddPages(3);
  // The return value is the previous selection, here 0, which is also the page asked for, so
  // nothing is sent.
  EXPECT_EQ(book->SetSelection(0), 0);
  EXPECT_TRUE(notices.empty());
  EXPECT_EQ(book->SetSelection(2), 0);
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_EQ(notices[0].old, 0);
  EXPECT_EQ(notices[1].selection, 2);
  ExpectShown(2);
  notices.clear();
  book->EnablePageEvents(false);
  EXPECT_EQ(book->SetSelection(1), 2);
  ExpectShown(1);
  EXPECT_TRUE(notices.empty());
  book->EnablePageEvents(true);
  // ChangeSelection stays silent even with page events switched back on.
  EXPECT_EQ(book->ChangeSelection(0), 1);
  ExpectShown(0);
  EXPECT_TRUE(notices.empty());
}

TEST_F(Book, AVetoKeepsTheOldPage) {
  AddPages(3);
  veto = true;
  EXPECT_EQ(book->SetSelection(1), 0);
  ExpectShown(0);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_FALSE(notices[0].changed);
}

TEST_F(Book, BadIndicesAreReportedAndChangeNothing) {
  AddPages(2);
  // A lambda converts to the plain function pointer the handler needs only if it captures nothing,
  // hence the static counter. It is reset so that a repeated run starts from zero.
  static int asserts = 0;
  asserts = 0;
  wxAssertHandler_t previous = wxSetAssertHandler(
      [](const wxString&, int, const wxString&, const wxString&, const wxString&) { ++asserts; });
  EXPECT_EQ(book->SetSelection(5), -1);
  EXPECT_EQ(book->ChangeSelection(2), -1);
  EXPECT_EQ(book->GetPageImage(0), -1);
  // The handler is global to the process, so the previous one is put back before the remaining
  // checks.
  wxSetAssertHandler(previous);
  EXPECT_EQ(asserts, 3);
  ExpectShown(0);
  EXPECT_TRUE(book->SetPageImage(0, 3));
}

TEST_F(Book, PagesCoverTheClientAreaFiveBelowTheTop) {
  book->SetClientSize(400, 300);
  AddPages(2);
  book->SetSelection(1);
  EXPECT_EQ(book->GetPage(1)->GetPosition(), wxPoint(0, 5));
  // The page keeps the full client height although it starts at y = 5, so its last five rows reach
  // below the client area: 5 + 300 = 305.
  EXPECT_EQ(book->GetPage(1)->GetSize(), wxSize(400, 300));
  book->SetSize(300, 200);
  // The size event is sent by hand so that the layout does not depend on when the platform
  // delivers its own.
  wxSizeEvent size(book->GetSize(), book->GetId());
  book->GetEventHandler()->ProcessEvent(size);
  EXPECT_EQ(book->GetPage(1)->GetSize(), book->GetClientSize());
}

TEST_F(Book, DeleteAllPagesClearsTheSelection) {
  AddPages(3);
  EXPECT_TRUE(book->DeleteAllPages());
  EXPECT_EQ(book->GetSelection(), -1);
  EXPECT_EQ(book->GetPageCount(), 0u);
  book->AddPage(new wxPanel(book), "again");
  ExpectShown(0);
  EXPECT_EQ(VoUtf8(book->GetPageText(0)), "again");
}

TEST_F(Book, CanBeCreatedByClassName) {
  // Two-step creation: the default constructor must leave a usable empty state, with selection -1,
  // before Create makes the window as a child of the frame.
  wxObject* object = wxCreateDynamicObject("VowxBook");
  VowxBook* named = wxDynamicCast(object, VowxBook);
  ASSERT_NE(named, nullptr);
  EXPECT_EQ(named->GetSelection(), -1);
  EXPECT_TRUE(named->Create(frame, wxID_ANY));
  EXPECT_TRUE(named->IsKindOf(wxCLASSINFO(wxBookCtrlBase)));
}
