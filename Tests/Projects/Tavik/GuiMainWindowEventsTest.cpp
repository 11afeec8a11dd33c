// The main window's events besides commands: the close protocol, size, splitter and filter
// changes running the one-shot layout timer, the bottom banner's batch link, the pointer over
// the pages' child windows and the helpers for button pictures and enabled states.
#include <wx/grid.h>
#include <wx/splitter.h>
#include <wx/weakref.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "VoMainWindowFixture.h"
#include "VoTavikCommands.h"
#include "Vowx3DColorPane.h"
#include "VowxBannerBottomPane.h"
#include "VowxDeviceLinkUpdaterObj.h"
#include "VowxMessageIds.h"
#include "VowxPopupMenu.h"
#include "VowxProfileMgrObj.h"
#include "VowxTavik3SlidePanel.h"

namespace fs = std::filesystem;

namespace {

class MainWindowEvents : public VoMainWindowTest {
protected:
  // Sends a size event with the present size straight to the window's handler, so the handler runs
  // although nothing is really resized.
  void Resize() {
    wxSizeEvent size(window->GetSize(), window->GetId());
    size.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(size);
  }
  // Lets the layout timer run out: a loaded machine may take many times its delay.
  void WaitForLayout() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    // Ends as soon as the timer stops; the deadline only keeps a timer that never fires from
    // hanging the test.
    while (window->GetLayoutTimer().IsRunning() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      // A timer's event is delivered by the event loop, so sleeping alone would never let it run
      // out.
      VoPumpEvents();
    }
  }
  // A pointer event as the toolkit sends it: to the window under the pointer, which does not hand
  // it on to its parent.
  static void Pointer(wxWindow* target, wxEventType type, const wxPoint& at, bool right = false, bool ctrl = false) {
    // The button and Ctrl flags describe the state during the event. A drag therefore passes right
    // as true for its motions, and a release passes false.
    wxMouseEvent mouse(type);
    mouse.SetPosition(at);
    mouse.SetRightDown(right);
    mouse.SetControlDown(ctrl);
    mouse.SetEventObject(target);
    target->GetEventHandler()->ProcessEvent(mouse);
  }
  // The updater page shown with two links, the second with messages; its grid.
  wxGrid* ShowUpdaterRows() {
    OpenTaskPage<VoRecordingMainWindow>(TavikPage::DLUpdater, TavikPage::DLUpdater);
    ShowOnScreen();
    const VoCommId updater = VoHandleOf(MsgUpdaterTask);
    // The param is the row. The text holds tab-separated fields: the check mark, the old link, the
    // new link and the messages, which may span several lines.
    library.Send(9181, updater, 0, "1\t/links/a.icc\t/links/a-new.icc\t", 1);
    library.Send(9181, updater, 1, "0\t/links/b.icc\t/links/b-new.icc\tNo new profile chosen.\nSkipped", 1);
    return window->GetLinkUpdater()->GetGrid();
  }
  // A point inside a cell, in the cells' window.
  static wxPoint OverCell(wxGrid* grid, int row, int column) {
    // CellToRect gives the place in the unscrolled grid, so it is converted to what the window
    // shows now. The 3 pixels keep the point off the cell's border.
    return grid->CalcScrolledPosition(grid->CellToRect(row, column).GetPosition()) + wxPoint(3, 3);
  }
  // Call this before any events are pumped; a one-shot timer that has run out is no longer
  // running.
  void ExpectTimer(int milliseconds) {
    EXPECT_TRUE(window->GetLayoutTimer().IsRunning());
    EXPECT_TRUE(window->GetLayoutTimer().IsOneShot());
    EXPECT_EQ(window->GetLayoutTimer().GetInterval(), milliseconds);
  }
};

}  // namespace

TEST_F(MainWindowEvents, ClosingSendsTwelveOnceStopsTheTimerAndClosesTheWindow) {
  // Both editions must close in the same way.
  for (bool oem : {false, true}) {
    SCOPED_TRACE(oem ? "OEM edition" : "maker's edition");
    Open(oem);
    ShowOnScreen();
    // Turns null when the window is destroyed, whereas the plain pointer would be left dangling.
    wxWeakRef<wxWindow> frame(window);
    // Starts the layout timer, so that the check for a stopped timer below has something to prove.
    Resize();
    library.Clear();
    wxCloseEvent close(wxEVT_CLOSE_WINDOW, window->GetId());
    close.SetEventObject(window);
    // A close event that cannot be vetoed would give the handler no way to report that it has done
    // the closing itself.
    close.SetCanVeto(true);
    window->GetEventHandler()->ProcessEvent(close);
    EXPECT_TRUE(close.GetVeto()) << "closed already: the toolkit must not close it again";
    EXPECT_FALSE(window->GetLayoutTimer().IsRunning());
    EXPECT_EQ(window->GetSlidePanel(), nullptr);
    // The close message must go out once, to no particular task, with param 0 and no text.
    const auto closes = library.Calls(MsgClose);
    ASSERT_EQ(closes.size(), 1u);
    EXPECT_EQ(closes[0].target, VoCommId());
    EXPECT_EQ(closes[0].param, 0);
    EXPECT_EQ(closes[0].text, "");
    // A top-level window is deleted only when pending events are handled, so the checks on the
    // window have to come before this call.
    VoPumpEvents();
    EXPECT_FALSE(frame) << "the window is gone once the library has been told";
    // Counted again because the destruction itself must not send a second close message.
    EXPECT_EQ(library.Count(MsgClose), 1);
  }
}

TEST_F(MainWindowEvents, SizeChangesRunTheLayoutTimerAndTheSavePageTellsTheLinkName) {
  Open();
  window->ShowPage(1, 0);
  window->ShowPage(3, 0);
  Control(10351).ChangeString("My link.icc");
  library.Clear();
  Resize();
  // Two events in a row send the name twice but share the one timer, which is still waiting with
  // its 50 ms.
  Resize();
  ExpectTimer(50);
  // Read before the next page is shown, so that only messages from the two size events are
  // counted.
  const auto names = library.Calls(2015);
  ASSERT_EQ(names.size(), 2u) << "one per size event";
  EXPECT_EQ(names[0].target, VoHandleOf(MsgDeviceLinkTask));
  EXPECT_EQ(names[0].text, "My link.icc");

  // When the timer runs out the page is laid out: the edit-link chart name is fitted.
  window->ShowPage(4, 0);
  auto* chartName = wxDynamicCast(window->FindWindow(10401), wxStaticText);
  ASSERT_NE(chartName, nullptr);
  // Far too wide for the control. The label must end in "..." afterwards, so the ".txt" at its end
  // is cut off as well.
  chartName->SetLabel(wxString('c', 400) + ".txt");
  Resize();
  // The label is fitted when the timer runs out, not while the size event is handled.
  WaitForLayout();
  EXPECT_FALSE(window->GetLayoutTimer().IsRunning());
  EXPECT_TRUE(chartName->GetLabel().EndsWith("...")) << VoUtf8(chartName->GetLabel());
}

TEST_F(MainWindowEvents, TheSplitterAndTheFilterTextStartTheTimerWithTheirDelays) {
  Open();
  window->ShowPage(19, 0);
  for (wxEventType type : {wxEVT_SPLITTER_SASH_POS_CHANGING, wxEVT_SPLITTER_SASH_POS_CHANGED}) {
    // Stopped before each event, so a timer left running by the one before cannot satisfy the
    // check.
    window->GetLayoutTimer().Stop();
    wxSplitterEvent moved(type);
    // The handler goes by this id; 10002 below is another splitter and must leave the timer alone.
    moved.SetId(10001);
    moved.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(moved);
    ExpectTimer(200);
  }
  wxSplitterEvent other(wxEVT_SPLITTER_SASH_POS_CHANGED);
  other.SetId(10002);
  window->GetLayoutTimer().Stop();
  window->GetEventHandler()->ProcessEvent(other);
  EXPECT_FALSE(window->GetLayoutTimer().IsRunning()) << "only the profile manager's splitter";

  wxCommandEvent typed(wxEVT_TEXT, 10034);
  typed.SetEventObject(window);
  window->GetEventHandler()->ProcessEvent(typed);
  // Typing waits longer than a splitter move, 1000 ms against 200.
  ExpectTimer(1000);
}

TEST_F(MainWindowEvents, APressOnTheBatchStatusOfTheBottomBannerOpensTheBatchPage) {
  Open();
  ShowOnScreen();
  VowxBannerBottomPane* banner = window->GetBottomBanner();
  ASSERT_NE(banner, nullptr);
  // Fixes the status area at x 10 to 109 and y 2 to 16, whatever text the banner shows. Then (20,
  // 5) lies inside it and (200, 5) beside it.
  banner->SetCentreRect(wxRect(10, 2, 100, 15));
  auto press = [&](wxEventType type, const wxPoint& where, bool leftDown) {
    wxMouseEvent mouse(type);
    mouse.SetPosition(where);
    mouse.SetLeftDown(leftDown);
    mouse.SetEventObject(banner);
    // Handed to the main window with the banner as its source, because the main window is what
    // decides on the page change.
    window->GetEventHandler()->ProcessEvent(mouse);
  };
  press(wxEVT_LEFT_DOWN, wxPoint(200, 5), true);
  EXPECT_EQ(Page(), 0) << "beside the status text";
  // The right place but no button down: passing over the status text must not change the page.
  press(wxEVT_MOTION, wxPoint(20, 5), false);
  EXPECT_EQ(Page(), 0) << "the button is not down";
  press(wxEVT_LEFT_DOWN, wxPoint(20, 5), true);
  EXPECT_EQ(Page(), 18);
}

TEST_F(MainWindowEvents, AButtonTakesAPictureFromAFileAndKeepsItsOwnWithoutOne) {
  Open();
  auto* button = wxDynamicCast(window->FindWindow(10245), wxButton);
  ASSERT_NE(button, nullptr);
  // A file that cannot be loaded leaves the button without a picture.
  window->SetButtonBitmapFromFile(10245, "/nonexistent/picture.png");
  EXPECT_FALSE(button->GetBitmap().IsOk());

  // The program registers the PNG handler at start-up.
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  // The process id keeps test runs at the same time from writing to each other's file.
  const fs::path file = fs::temp_directory_path() / ("vo-button-" + std::to_string(getpid()) + ".png");
  wxImage picture(12, 10);
  picture.SetRGB(wxRect(0, 0, 12, 10), 200, 30, 30);
  ASSERT_TRUE(picture.SaveFile(file.string(), wxBITMAP_TYPE_PNG));
  window->SetButtonBitmapFromFile(10245, file.string().c_str());
  ASSERT_TRUE(button->GetBitmap().IsOk());
  // The picture is taken over at its own size, not scaled to the button.
  EXPECT_EQ(button->GetBitmap().GetSize(), wxSize(12, 10));
  window->SetButtonBitmapFromFile(10237, file.string().c_str());  // a static text: nothing happens
  fs::remove(file);
}

TEST_F(MainWindowEvents, TheEnabledRecordNotesEachControlOnce) {
  Open();
  VoEnabledRecord record;
  Control(10245).Enable(true);
  window->RecordControlEnabled(record, 10245);
  window->RecordControlEnabled(record, 10447);
  Control(10245).Enable(false);
  // The second note for 10245 replaces the first. The record still has two entries, and this one
  // now says disabled although it was enabled when first noted.
  window->RecordControlEnabled(record, 10245);
  ASSERT_EQ(record.GetCount(), 2);
  EXPECT_FALSE(record.IsEnabled(record.Find(10245)));
  EXPECT_FALSE(record.IsEnabled(record.Find(10447))) << "disabled at start";
}

TEST_F(MainWindowEvents, ThePointerOverTheUpdaterCellsShowsTheFileAndTheRowsMessages) {
  wxGrid* grid = ShowUpdaterRows();
  ASSERT_NE(grid, nullptr);
  // The cells are drawn in a child window of the grid. The pointer events go there, and the tip is
  // set there too.
  wxWindow* cells = grid->GetGridWindow();
  const auto over = [grid](int row, int column) { return OverCell(grid, row, column); };
  // The tip is the file's name without its folder, then each message on a line of its own after
  // "\r\n". Column 0 has no file, so its tip starts with the line break; a row without messages
  // has the name alone.
  const struct {
    const char* what;
    wxEventType type;
    wxPoint at;
    const char* tip;
  } steps[] = {
      {"the red row's new link", wxEVT_MOTION, over(1, 2), "b-new.icc\r\nNo new profile chosen.\r\nSkipped"},
      {"a row without messages", wxEVT_MOTION, over(0, 1), "a.icc"},
      {"the red row's check cell", wxEVT_MOTION, over(1, 0), "\r\nNo new profile chosen.\r\nSkipped"},
      {"leaving the cells", wxEVT_LEAVE_WINDOW, wxPoint(-1, -1), ""},
  };
  // The order matters: leaving comes last, when there is a tip to be cleared.
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    Pointer(cells, step.type, step.at);
    EXPECT_EQ(VoUtf8(cells->GetToolTipText()), step.tip);
  }
}

TEST_F(MainWindowEvents, TheUpdaterGridsMenuOpensAtThePointerWithTheRowsTipHidden) {
  wxGrid* grid = ShowUpdaterRows();
  ASSERT_NE(grid, nullptr);
  // The column header sets the grid's origin apart from that of its cells, so a menu position
  // measured from the wrong window would be noticed.
  ASSERT_GT(grid->GetColLabelSize(), 0);
  wxWindow* cells = grid->GetGridWindow();
  const wxPoint at = OverCell(grid, 1, 1);
  const std::string tip = "b.icc\r\nNo new profile chosen.\r\nSkipped";
  Pointer(cells, wxEVT_MOTION, at);
  // The tip must be showing first, or finding it hidden later would prove nothing.
  ASSERT_EQ(VoUtf8(cells->GetToolTipText()), tip);

  wxPoint opened = wxDefaultPosition;
  // Differs from the expected empty tip, so the test fails if no menu was opened.
  std::string tipWhileOpen = "<no menu>";
  // Stands in for the real menu, which would wait for the user, and looks at the tip at the moment
  // the menu would be open.
  SetPopupMenuRunner([&](wxWindow* over, wxMenu&, const wxPoint& position) {
    // Compared in screen coordinates, since the menu may be opened over a window other than the
    // cells.
    opened = over->ClientToScreen(position);
    tipWhileOpen = VoUtf8(cells->GetToolTipText());
  });
  Pointer(cells, wxEVT_RIGHT_DOWN, at, true);
  Pointer(cells, wxEVT_RIGHT_UP, at);
  // The runner refers to local variables of this test, so it must be removed before they go out of
  // scope.
  SetPopupMenuRunner({});
  EXPECT_EQ(opened, cells->ClientToScreen(at)) << "the menu opens at the pointer";
  EXPECT_EQ(tipWhileOpen, "") << "the row's tip does not cover the menu";
  // Closing a menu can bring enter and motion events although the pointer has not moved. At the
  // same point they must not bring the tip back.
  Pointer(cells, wxEVT_ENTER_WINDOW, at);
  Pointer(cells, wxEVT_MOTION, at);
  EXPECT_EQ(VoUtf8(cells->GetToolTipText()), "") << "nor stays over the grid once the menu closed";
  // Two pixels on is still the same cell, so the same tip is expected.
  Pointer(cells, wxEVT_MOTION, at + wxPoint(2, 0));
  EXPECT_EQ(VoUtf8(cells->GetToolTipText()), tip) << "the pointer moved on";
}

TEST_F(MainWindowEvents, TheZoomSliderFollowsAZoomMadeWithThePointer) {
  OpenTaskPage<VoRecordingMainWindow>(TavikPage::ProfileMgr, TavikPage::ProfileMgr);
  ShowOnScreen();
  VowxProfileMgrObj* manager = window->GetProfileMgr();
  wxWindow* panel = manager->GetPanel();
  Vowx3DColorPane* view = manager->GetGamut3D();
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view, panel->FindWindow(10065));
  const VowxControlAccess slider(panel, 10066);
  // A tenth of the view's height, which makes the drag scale with the window. The two steps below
  // cover a fifth of it.
  const int step = view->GetClientSize().y / 10;
  // In a view without height the drag would not move at all.
  ASSERT_GT(step, 0);

  // A drag with the right button down the view zooms in; the slider shows where it ends.
  Pointer(view, wxEVT_MOTION, wxPoint(20, 5));
  Pointer(view, wxEVT_RIGHT_DOWN, wxPoint(20, 5), true);
  Pointer(view, wxEVT_MOTION, wxPoint(20, 5 + step), true);
  Pointer(view, wxEVT_MOTION, wxPoint(20, 5 + 2 * step), true);
  Pointer(view, wxEVT_RIGHT_UP, wxPoint(20, 5 + 2 * step));
  // Events queued during the drag are handled before the zoom and the slider are compared.
  VoPumpEvents();
  const float zoom = view->GetZoomPercent();
  ASSERT_GT(zoom, 30) << "the drag zoomed";
  // The slider holds whole percents with the fraction cut off.
  EXPECT_EQ(slider.GetInt(), static_cast<int>(zoom));

  // Over the profile list only Ctrl brings the slider in step.
  wxWindow* rows = manager->GetProfileList()->GetListWindow();
  // Changing the zoom directly does not move the slider, so the two now differ. The value 63.7
  // also tells cutting off from rounding, which would give 64.
  view->SetZoomPercent(63.7f);
  Pointer(rows, wxEVT_MOTION, wxPoint(10, 10));
  // A motion without Ctrl leaves the slider at the value from the drag.
  EXPECT_EQ(slider.GetInt(), static_cast<int>(zoom));
  Pointer(rows, wxEVT_MOTION, wxPoint(12, 10), false, true);
  EXPECT_EQ(slider.GetInt(), 63);
}
