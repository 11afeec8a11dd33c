// The test command channel in a real wx application: it reads the lines added to its file, one
// command per tick, and acts on a small frame standing in for the main window.
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <wx/dnd.h>
#include <wx/grid.h>
#include <wx/image.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/radiobox.h>
#include <wx/spinctrl.h>
#include <wx/checkbox.h>
#include <wx/simplebook.h>
#include <wx/slider.h>
#include <wx/textctrl.h>

#include "VoGuiTest.h"
#include "VowxFilteredComboBox.h"
#include "VowxTestCommandChannel.h"

namespace fs = std::filesystem;

namespace {

// Runs a command channel over a real frame, with a command file and log of its own in a temporary
// folder. A test appends lines to the file, ticks the channel by hand and then compares three
// records: the events the frame heard, the page calls the window callback received, and the log
// the channel wrote. The frame, its book, a button and a choice are built anew for each test, and
// handlers on the frame note where an event came from. Ticks must be interleaved with event
// pumping, since a command's effect can arrive only through the event loop. Tests that let the
// channel close the frame set the pointer to null afterwards.
class TestCommandChannelTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's command
    // files; remove_all then clears what an earlier process with the same id may have left.
    folder = fs::temp_directory_path() / ("command-channel-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    commands = folder / "commands.txt";
    // Creates the file empty; the temporary stream closes it at the end of the statement, before
    // the channel is made.
    std::ofstream(commands).flush();

    frame = new wxFrame(nullptr, wxID_ANY, "Commands", wxPoint(20, 20), wxSize(320, 200));
    book = new wxSimplebook(frame);
    auto* panel = new wxPanel(book);
    book->AddPage(panel, "first");
    // Makes five pages in all, 0 to 4. The 5 in log records such as "ok\t4\t5" is this count.
    for (int i = 0; i < 4; ++i) book->AddPage(new wxPanel(book), "more");
    button = new wxButton(panel, 10233, "Next", wxPoint(10, 10));
    auto* choice = new wxChoice(panel, 10238, wxPoint(10, 60));
    choice->Append("sRGB");
    // The tab inside the label is deliberate: the log separates its fields with tabs, so a report
    // has to write this one as a backslash and a t.
    choice->Append("Coated\tPress");
    choice->SetSelection(1);
    // Command events travel up from a control to its frame, so one handler here hears the buttons
    // on the pages. The event object tells a click of the fixture's own button from one that
    // merely carries its id.
    frame->Bind(wxEVT_BUTTON, [this](wxCommandEvent& e) {
      clicks.push_back({e.GetId(), e.GetEventObject() == button ? "button" : "other"});
    });
    // A menu command counts as "menu" only when the frame itself is the event's object, as no
    // control stands behind it.
    frame->Bind(wxEVT_MENU, [this](wxCommandEvent& e) {
      clicks.push_back({e.GetId(), e.GetEventObject() == frame ? "menu" : "other"});
    });
    frame->Show();
    VoPumpEvents();

    channel = std::make_unique<VowxTestCommandChannel>(commands.c_str());
    channel->SetWindow(
        frame,
        [this](int page, int flags) {
          // Notes what was asked for, before the page is replaced below.
          pages.push_back({page, flags});
          // Page 0 is answered with page 1, so that a test can tell the page asked for from the
          // page shown: "show 0" is noted as {0, 0} but logged with page 1. ChangeSelection sends
          // no page events.
          book->ChangeSelection(page == 0 ? 1 : page);
        },
        [this] { return book; });
  }
  void TearDown() override {
    // The channel goes first, because its callbacks hold this fixture and its book, which the next
    // call takes away.
    channel.reset();
    VoDestroyTopLevelWindows();
    fs::remove_all(folder);
  }

  // Adds no newline of its own: a test can leave a line unfinished and end it with a later call.
  // The stream closes with the statement, so the text is in the file before the next tick.
  void Append(const std::string& text) {
    std::ofstream(commands, std::ios::app) << text;
  }
  // Takes the place of the program's timer. Pumping after each tick delivers what the command
  // posted; without it the next tick would hold its command back.
  void Ticks(int count) {
    for (int i = 0; i < count; ++i) {
      channel->OnTick();
      VoPumpEvents();
    }
  }
  // Reads the whole log anew at each call. A record is one line of tab-separated fields: the
  // command's line number in the file, the command as written, then its outcome.
  std::vector<std::string> Log() {
    std::ifstream in(folder / "commands.txt.log");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  fs::path folder, commands;
  // Owned by wx, not by the fixture: after a quit the pointer dangles, so those tests clear it.
  wxFrame* frame = nullptr;
  wxSimplebook* book = nullptr;
  wxButton* button = nullptr;
  std::unique_ptr<VowxTestCommandChannel> channel;
  // The page asked for and the flags, in the order of the calls.
  std::vector<std::pair<int, int>> pages;
  // The event's id and the kind of sender noted by the handlers: "button", "menu" or "other".
  std::vector<std::pair<int, std::string>> clicks;
};

TEST_F(TestCommandChannelTest, CarriesOutOneCommandPerTickAndLogsIt) {
  // The book turns back to the first page so that its button can be clicked.
  Append("# a walk\n\nshow 4 1\nturn 0\nclick 10233\nclick 25008\nbogus 1\nreport 10238\nreport 777\n");
  Ticks(1);
  EXPECT_EQ(pages, (std::vector<std::pair<int, int>>{{4, 1}})) << "comments and blanks take no tick";
  EXPECT_TRUE(clicks.empty());
  // Carries out "turn 0" and the two clicks. The log gives page 0 for the turn, not page 1, so a
  // turn does not pass through the fixture's page callback.
  Ticks(3);
  EXPECT_EQ(clicks, (std::vector<std::pair<int, std::string>>{{10233, "button"}, {25008, "menu"}}))
      << "a control's click comes from it; an id without a window is a menu command";
  Ticks(3);
  std::vector<std::string> log = Log();
  ASSERT_FALSE(log.empty());
  const std::string shown = "3\tshow 4 1\tok\t4\t5\t";
  EXPECT_EQ(log[0].rfind(shown, 0), 0u) << log[0] << ": then the milliseconds it took";
  EXPECT_GE(atof(log[0].substr(shown.size()).c_str()), 0.0);
  // The time differs from run to run, so the two timed records are checked by their beginnings and
  // replaced by fixed words before the whole log is compared.
  log[0] = "timed";
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[1].rfind("4\tturn 0\tok\t0\t5\t", 0), 0u) << log[1];
  log[1] = "turned";
  // A report's fields after the command are three flags, the control's value, its number of items
  // and the items joined with " | ". An id no control has gives zeros and empty fields, not an
  // error.
  std::vector<std::string> expected = {
      "timed",
      "turned",
      "5\tclick 10233\tok",
      "6\tclick 25008\tok",
      "7\tbogus 1\terror\tunknown command",
      "8\treport 10238\t1\t1\t1\tCoated\\tPress\t2\tsRGB | Coated\\tPress",
      "9\treport 777\t0\t0\t0\t\t0\t",
  };
  EXPECT_EQ(log, expected);
}

TEST_F(TestCommandChannelTest, SelectsARowOrAnItemAsAUserDoesAndReportsAListsRows) {
  auto* list = new wxListCtrl(book->GetPage(0), 10036, wxPoint(10, 100), wxSize(200, 80), wxLC_REPORT);
  list->AppendColumn("Name");
  list->AppendColumn("Type");
  // InsertItem returns the new row's index, which SetItem uses to fill the second column of that
  // row.
  for (const char* name : {"sRGB", "Gray"}) list->SetItem(list->InsertItem(list->GetItemCount(), name), 1, "Display");
  std::vector<std::string> events;
  frame->Bind(wxEVT_LIST_ITEM_SELECTED, [&](wxListEvent& e) { events.push_back("row " + std::to_string(e.GetIndex())); });
  frame->Bind(wxEVT_CHOICE, [&](wxCommandEvent& e) {
    events.push_back("choice " + std::to_string(e.GetInt()) + " " + VoUtf8(e.GetString()));
  });
  Append("select 10036 1\nselect 10238 0\nselect 10036 9\nselect 10233 0\nreport 10036\n");
  Ticks(5);
  // Two events for four selections: the refused ones, row 9 of a list of two and an item of a
  // button, send nothing.
  EXPECT_EQ(events, (std::vector<std::string>{"row 1", "choice 0 sRGB"}));
  // The search starts before the first row, so it finds the first selected one: row 1, still
  // selected after the refused row 9.
  EXPECT_EQ(list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED), 1);
  std::vector<std::string> log = Log();
  ASSERT_EQ(log.size(), 5u);
  EXPECT_EQ(log[0], "1\tselect 10036 1\tok");
  EXPECT_EQ(log[1], "2\tselect 10238 0\tok");
  EXPECT_EQ(log[2], "3\tselect 10036 9\terror\tthe list has no row of that index") << "no such row";
  EXPECT_EQ(log[3], "4\tselect 10233 0\terror\tno control with items has that id") << "a button has no items";
  // The last real tab of the record stands before the rows, since tabs between a row's columns are
  // written as a backslash and a t. Cutting there leaves only the rows.
  const std::string rows = log[4].substr(log[4].rfind('\t') + 1);
  EXPECT_EQ(rows, "sRGB\\tDisplay | Gray\\tDisplay") << log[4];
}

TEST_F(TestCommandChannelTest, LocatesAControlAndARowOnTheScreen) {
  auto* list = new wxListCtrl(book->GetPage(0), 10036, wxPoint(10, 100), wxSize(200, 80), wxLC_REPORT);
  list->AppendColumn("Name");
  for (const char* name : {"sRGB", "Gray"}) list->InsertItem(list->GetItemCount(), name);
  // Row 1 is selected so that locating the list without an index has a value to report, the 1 at
  // the end of its record.
  list->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
  Append("locate 10036\nlocate 10036 1\nlocate 10036 5\nlocate 10233 0\nlocate 777\n");
  Ticks(5);
  // Builds the four fields a located rectangle takes in the log: left, top, width and height.
  auto rect = [](const wxPoint& at, const wxSize& size) {
    return std::to_string(at.x) + "\t" + std::to_string(at.y) + "\t" + std::to_string(size.x) + "\t" +
           std::to_string(size.y);
  };
  wxRect row;
  // The row's rectangle is in the list's client coordinates; the expected record turns its
  // position into screen coordinates.
  ASSERT_TRUE(list->GetItemRect(1, row));
  std::vector<std::string> log = Log();
  ASSERT_EQ(log.size(), 5u);
  EXPECT_EQ(log[0], "1\tlocate 10036\tok\t" + rect(list->ClientToScreen(wxPoint()), list->GetClientSize()) + "\t1")
      << "the client area on the screen and the list's value, its selected row";
  EXPECT_EQ(log[1], "2\tlocate 10036 1\tok\t" + rect(list->ClientToScreen(row.GetPosition()), row.GetSize()) + "\tGray");
  EXPECT_EQ(log[2], "3\tlocate 10036 5\terror\tthe control shows no item of that index");
  EXPECT_EQ(log[3], "4\tlocate 10233 0\terror\tthe control shows no item of that index") << "a button has no items";
  EXPECT_EQ(log[4], "5\tlocate 777\terror\tno control shown has that id");
}

TEST_F(TestCommandChannelTest, ChoosesInAFilteredBoxByClickAndKeysAndReportsATablesRows) {
  wxWindow* page = book->GetPage(0);
  auto* box = new VowxFilteredComboBox(page, 10241, "", wxPoint(10, 100), wxSize(200, -1));
  for (const char* name : {"Gray", "ITULab", "sRGB", "sRGB v4"}) box->Append(name);
  auto* table = new wxGrid(page, 10040, wxPoint(10, 140), wxSize(280, 60));
  table->CreateGrid(2, 2);
  table->SetCellValue(0, 0, "1");
  table->SetCellValue(0, 1, "sRGB to ISO.icc");
  table->SetCellValue(1, 0, "0");
  table->SetCellValue(1, 1, "Gray to ISO.icc");
  std::vector<std::string> chosen;
  // The index in the event counts the whole list, not the rows the filter leaves.
  frame->Bind(wxEVT_COMBOBOX, [&](wxCommandEvent& e) { chosen.push_back(std::to_string(e.GetInt()) + " " + VoUtf8(e.GetString())); });
  // The rows "sRGB" shows are entries 2 and 3; the keys only mark them until Return chooses the
  // marked one, and the row of a click is one of them.
  Append("type 10241 sRGB\nkey 10241 Down\nkey 10241 Down\nkey 10241 Up\nkey 10241 Return\ntype 10241 v4\nselect 10241 0\n"
         "report 10241\nreport 10040\n");
  // Nine commands are in the file; the tenth tick finds nothing and must log nothing. Down, Down,
  // Up marks entry 2, then 3, then 2 again, and Return chooses "2 sRGB". The filter "v4" leaves
  // one row, so row 0 there is entry 3.
  Ticks(10);
  EXPECT_EQ(chosen, (std::vector<std::string>{"2 sRGB", "3 sRGB v4"}));
  EXPECT_FALSE(box->GetModel().IsFilterActive()) << "a click clears the filter";
  std::vector<std::string> log = Log();
  ASSERT_EQ(log.size(), 9u);
  // All four entries are listed again, not just the one that matched "v4", because the choice
  // ended the filter.
  EXPECT_EQ(log[7], "8\treport 10241\t1\t1\t1\tsRGB v4\t4\tGray | ITULab | sRGB | sRGB v4");
  EXPECT_EQ(log[8], "9\treport 10040\t1\t1\t1\t\t2\t1\\tsRGB to ISO.icc | 0\\tGray to ISO.icc");
}

TEST_F(TestCommandChannelTest, ReadsLinesAddedLaterWaitsAndRefusesRunawayLines) {
  Append("wait 2\nshow 0");
  Ticks(3);
  EXPECT_TRUE(pages.empty()) << "a line runs only once it has ended";
  Append("\n" + std::string(5000, 'x') + "\nshow 2\n");
  Ticks(1);
  // A show without a second number passes 0 as the flags.
  EXPECT_EQ(pages, (std::vector<std::pair<int, int>>{{0, 0}}));
  // One tick is spent on refusing the long line, the next runs "show 2": a refused line does not
  // take the one after it along.
  Ticks(2);
  EXPECT_EQ(pages, (std::vector<std::pair<int, int>>{{0, 0}, {2, 0}}));
  std::vector<std::string> log = Log();
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[1].rfind("2\tshow 0\tok\t1\t5\t", 0), 0u)
      << log[1] << ": the page the window showed in its place";
  // 26 is the length of the expected ending, six characters for "error" and its tab and twenty for
  // the message.
  EXPECT_EQ(log[2].substr(log[2].size() - 26), "error\tthe line is too long");
  // The line had 5000 characters, so a record below 4200 proves that it was cut.
  EXPECT_LT(log[2].size(), 4200u) << "only the kept part is logged";
}

TEST_F(TestCommandChannelTest, TakesAScreenshotOfTheWindowAndQuitClosesIt) {
  fs::path picture = folder / "shots" / "frame.png";
  fs::create_directories(picture.parent_path());
  Append("screenshot " + picture.string() + "\nscreenshot /no/such/folder/x.png\nquit\nshow 3\n");
  Ticks(2);
  wxImage image;
  ASSERT_TRUE(image.LoadFile(picture.string(), wxBITMAP_TYPE_PNG));
  // The main window's picture has the size of the whole window, not just of its client area.
  EXPECT_EQ(image.GetSize(), frame->GetScreenRect().GetSize());
  Ticks(1);
  // wx deletes a closed frame later, from its event loop, so the loop gets another turn before
  // "show 3" is tried without a window.
  VoPumpEvents();
  Ticks(1);
  std::vector<std::string> log = Log();
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[0], "1\tscreenshot " + picture.string() + "\tok");
  EXPECT_EQ(log[1], "2\tscreenshot /no/such/folder/x.png\terror\tnot carried out");
  EXPECT_EQ(log[2], "3\tquit\tok");
  EXPECT_EQ(log[3], "4\tshow 3\terror\tthere is no main window") << "the window is gone";
  EXPECT_TRUE(pages.empty());
  // The quit has destroyed the frame; the pointer must not be used again.
  frame = nullptr;
}

TEST_F(TestCommandChannelTest, QuitCancelsAnOpenModalDialogBeforeTheWindowCloses) {
  // Turns null by itself when the frame is destroyed, so the test can ask about the window after
  // the quit without touching a dead pointer.
  wxWeakRef<wxFrame> window(frame);
  Append("quit\n");
  {
    // On the stack, as the program's modal dialogs are: the window must outlive it.
    wxDialog dialog(frame, wxID_ANY, "Choose", wxDefaultPosition, wxSize(200, 120));
    bool keptWhileOpen = false;
    // ShowModal does not return while the dialog is open, so the tick has to run inside its loop:
    // the call queued here is handled once that loop runs.
    dialog.CallAfter([&] {
      Ticks(1);
      VoPumpEvents();
      keptWhileOpen = window && window->IsShown();
    });
    // The quit ends the dialog with the result a user's Cancel gives, so code waiting on it takes
    // its usual way out.
    EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
    EXPECT_TRUE(keptWhileOpen) << "the window stays while the dialog is open";
  }
  EXPECT_EQ(Log(), (std::vector<std::string>{"1\tquit\tok\tthe open dialog was cancelled first"}));
  // The quit is a single command in two steps: the first tick only cancelled the dialog, and this
  // one closes the window without a second line in the log.
  Ticks(1);
  VoPumpEvents();
  EXPECT_FALSE(window) << "closed on the tick after the dialog ended";
  frame = nullptr;
}

TEST_F(TestCommandChannelTest, SelectsAnItemAndDropsAFileAsAUserDoes) {
  std::vector<std::string> chosen;
  frame->Bind(wxEVT_CHOICE, [&](wxCommandEvent& e) {
    // The suffix is added only when the choice itself is the event's object, which tells a
    // faithful event from one that only carries the right id.
    chosen.push_back(std::to_string(e.GetId()) + " " + std::to_string(e.GetInt()) + " " +
                     VoUtf8(e.GetString()) + (e.GetEventObject() == frame->FindWindow(10238) ? " from the choice" : ""));
  });
  struct Recorder : wxFileDropTarget {
    std::vector<std::string>* dropped;
    explicit Recorder(std::vector<std::string>* dropped) : dropped(dropped) {}
    bool OnDropFiles(wxCoord, wxCoord, const wxArrayString& names) override {
      for (const wxString& name : names) dropped->push_back(VoUtf8(name));
      return true;
    }
  };
  std::vector<std::string> dropped;
  // The button takes ownership of the target, which writes into a vector of this test.
  button->SetDropTarget(new Recorder(&dropped));

  // The drop's path is the rest of the line after the id, so the blanks in "my pictures/a b.tif"
  // need no quoting.
  Append("select 10238 0\nselect 10238 2\nselect 10233 0\ndrop 10233 /tmp/my pictures/a b.tif\ndrop 10238 /tmp/x.tif\n");
  Ticks(5);
  // Item 2 does not exist in a choice of two; its refusal leaves the earlier selection of item 0
  // in place.
  EXPECT_EQ(wxDynamicCast(frame->FindWindow(10238), wxChoice)->GetSelection(), 0);
  EXPECT_EQ(chosen, (std::vector<std::string>{"10238 0 sRGB from the choice"}));
  EXPECT_EQ(dropped, (std::vector<std::string>{"/tmp/my pictures/a b.tif"}));
  EXPECT_EQ(Log(), (std::vector<std::string>{
                       "1\tselect 10238 0\tok",
                       "2\tselect 10238 2\terror\tthe control has no item of that index",
                       "3\tselect 10233 0\terror\tno control with items has that id",
                       "4\tdrop 10233 /tmp/my pictures/a b.tif\tok",
                       "5\tdrop 10238 /tmp/x.tif\terror\tno control that takes dropped files has that id",
                   }));
}

TEST_F(TestCommandChannelTest, ActsOnAnotherTopLevelWindowChosenByItsName) {
  // One of the same name closed, hidden until the toolkit destroys it, first in the toolkit's list.
  auto* closed = new wxFrame(nullptr, wxID_ANY, "Closed", wxDefaultPosition, wxDefaultSize, wxDEFAULT_FRAME_STYLE,
                             "ViewICCDlg");
  // This text must never turn up in the log: it would mean that the hidden window of the same name
  // had been chosen.
  new wxTextCtrl(closed, 10238, "closed text");
  // A viewer-like window that reuses the main window's ids: a book whose pages both hold 10238.
  auto* viewer = new wxFrame(nullptr, wxID_ANY, "Viewer", wxPoint(360, 20), wxSize(300, 240),
                             wxDEFAULT_FRAME_STYLE, "ViewICCDlg");
  auto* panels = new wxSimplebook(viewer, wxID_ANY, wxPoint(0, 0), wxSize(300, 100));
  for (const char* text : {"header text", "description text"}) {
    auto* page = new wxPanel(panels);
    new wxTextCtrl(page, 10238, text, wxPoint(10, 10), wxSize(200, -1));
    panels->AddPage(page, "page");
  }
  // Shows the second page, so the control to be reported is the one a plain search through the
  // children would find last.
  panels->ChangeSelection(1);
  // Shares its id with the fixture's own button, so a click sent to the wrong window would show up
  // in the main window's record.
  auto* commit = new wxButton(viewer, 10233, "Commit", wxPoint(10, 120));
  std::vector<std::string> viewerClicks;
  viewer->Bind(wxEVT_BUTTON, [&](wxCommandEvent& e) {
    viewerClicks.push_back(e.GetEventObject() == commit ? "commit" : "other");
  });
  viewer->Show();
  VoPumpEvents();
  const fs::path picture = folder / "viewer.png";

  Append("window NoSuch\nwindow ViewICCDlg\nreport 10238\nclick 10233\nscreenshot " +
         picture.string() + "\nshow 2\nwindow\nreport 10238\nwindow ViewICCDlg\n");
  Ticks(9);
  EXPECT_EQ(viewerClicks, (std::vector<std::string>{"commit"}));
  EXPECT_TRUE(clicks.empty()) << "the main window got no click";
  EXPECT_EQ(pages, (std::vector<std::pair<int, int>>{{2, 0}})) << "show is the main window's";
  wxImage image;
  ASSERT_TRUE(image.LoadFile(picture.string(), wxBITMAP_TYPE_PNG));
  // A chosen window's picture covers its client area, unlike the main window's, which covers the
  // whole window.
  EXPECT_EQ(image.GetSize(), viewer->GetClientSize());
  viewer->Destroy();
  VoPumpEvents();
  Append("report 10238\nwindow\nreport 10233\n");
  Ticks(3);

  std::vector<std::string> log = Log();
  ASSERT_EQ(log.size(), 12u);
  EXPECT_EQ(log[0], "1\twindow NoSuch\terror\tno window has that name");
  EXPECT_EQ(log[1], "2\twindow ViewICCDlg\tok");
  EXPECT_EQ(log[2], "3\treport 10238\t1\t1\t1\tdescription text\t0\t")
      << "of the controls with the id, the one shown";
  EXPECT_EQ(log[6], "7\twindow\tok");
  // "show 2" has turned the book away from the choice's page, yet it is reported in full: a report
  // also reaches a control on a page not shown.
  EXPECT_EQ(log[7], "8\treport 10238\t1\t1\t1\tCoated\\tPress\t2\tsRGB | Coated\\tPress");
  EXPECT_EQ(log[9], "10\treport 10238\terror\tthe window chosen is closed")
      << "never the main window in its place";
  EXPECT_EQ(log[11].rfind("12\treport 10233\t1\t", 0), 0u) << log[11];
  closed->Destroy();
  VoPumpEvents();
}
}  // namespace

TEST_F(TestCommandChannelTest, TypesATextAndSetsAControlWithTheEventsAUserCauses) {
  wxWindow* page = book->GetPage(0);
  new wxTextCtrl(page, 10349, "", wxPoint(10, 100), wxSize(120, -1));
  new wxCheckBox(page, 10359, "Preview", wxPoint(10, 130));
  new wxSlider(page, 10255, 0, 0, 100, wxPoint(140, 130), wxSize(100, -1));
  auto* tabs = new wxNotebook(page, 10347, wxPoint(10, 160), wxSize(200, 80));
  for (const char* name : {"Rendering", "Exceptions", "Black Generation"}) tabs->AddPage(new wxPanel(tabs), name);
  std::vector<std::string> events;
  // Bound after the tabs are added, so that only later changes are noted.
  tabs->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [&](wxBookCtrlEvent& e) { events.push_back("tab " + std::to_string(e.GetSelection())); });
  frame->Bind(wxEVT_TEXT, [&](wxCommandEvent& e) { events.push_back("text " + VoUtf8(e.GetString())); });
  frame->Bind(wxEVT_CHECKBOX, [&](wxCommandEvent& e) { events.push_back("check " + std::to_string(e.GetInt())); });
  frame->Bind(wxEVT_SLIDER, [&](wxCommandEvent& e) { events.push_back("slider " + std::to_string(e.GetInt())); });
  // The two blanks inside "My link  v2" must survive, and the text must arrive as one event, not
  // one per character. The slider's range ends at 100, so 500 becomes 100, while tab 3 of three is
  // refused.
  Append("type 10349 My link  v2\nset 10359 1\nset 10255 40\nset 10255 500\ntype 10359 x\nset 10349 1\n"
         "set 10347 2\nset 10347 3\n");
  // The ninth tick has no command left, so the log must still hold eight records.
  Ticks(9);
  EXPECT_EQ(events, (std::vector<std::string>{"text My link  v2", "check 1", "slider 40", "slider 100", "tab 2"}))
      << "a slider set beyond its range reports where it stops";
  EXPECT_EQ(tabs->GetSelection(), 2);
  std::vector<std::string> log = Log();
  ASSERT_EQ(log.size(), 8u);
  EXPECT_EQ(log[4], "5\ttype 10359 x\terror\tno text field or spin control has that id");
  EXPECT_EQ(log[5], "6\tset 10349 1\terror\tno check box, radio button, radio box, slider, spin control or notebook has that id");
  EXPECT_EQ(log[7], "8\tset 10347 3\terror\tthe notebook has no tab of that index");
}

TEST_F(TestCommandChannelTest, PicturesShowWhatFloatsAboveTheWindowAsTheScreenShowsItThen) {
  book->GetPage(0)->SetBackgroundColour(*wxBLUE);
  book->GetPage(0)->Refresh();
  // A panel of its own floating over the window's top left, as the task slider does.
  auto* cover = new wxFrame(frame, wxID_ANY, "", frame->ClientToScreen(wxPoint(0, 0)), wxSize(60, 60),
                            wxBORDER_NONE | wxFRAME_FLOAT_ON_PARENT | wxFRAME_NO_TASKBAR);
  cover->SetBackgroundColour(*wxRED);
  // The label starts at x 40, which keeps the pixel tested at (30, 30) on the panel's plain
  // background.
  new wxStaticText(cover, 10224, "Batch", wxPoint(40, 44));
  cover->Show();
  VoPumpEvents();
  const fs::path first = folder / "first.png", second = folder / "second.png";
  Append("screenshot " + first.string() + "\nreport 10224\n");
  Ticks(2);
  EXPECT_EQ(Log().back(), "2\treport 10224\t1\t1\t1\tBatch\t0\t") << "controls of the floating panel are reached too";
  // A new colour between the two pictures shows that the second is taken afresh rather than
  // repeated from the first.
  cover->SetBackgroundColour(*wxGREEN);
  cover->Refresh();
  Append("screenshot " + second.string() + "\n");
  Ticks(1);

  wxImage before, after;
  ASSERT_TRUE(before.LoadFile(first.string(), wxBITMAP_TYPE_PNG));
  ASSERT_TRUE(after.LoadFile(second.string(), wxBITMAP_TYPE_PNG));
  // (30, 30) lies within the 60 by 60 panel and (250, 150) well outside it, so the two points tell
  // the panel's pixels from the window's.
  EXPECT_TRUE(VoPixelNear(before, 30, 30, *wxRED)) << "the panel above the window, not black";
  EXPECT_TRUE(VoPixelNear(before, 250, 150, *wxBLUE)) << "the window where nothing covers it";
  EXPECT_TRUE(VoPixelNear(after, 30, 30, *wxGREEN)) << "each picture is the screen of its own time";
}

TEST_F(TestCommandChannelTest, WhileAModalDialogIsOpenCommandsReachItAndItsPictureIsTaken) {
  auto* dialog = new wxDialog(frame, wxID_ANY, "Options", frame->ClientToScreen(wxPoint(40, 30)), wxSize(200, 120),
                              wxBORDER_NONE);
  auto* panel = new wxPanel(dialog, wxID_ANY, wxPoint(0, 0), wxSize(200, 120));
  panel->SetBackgroundColour(*wxYELLOW);
  // wxID_CANCEL is 5101, the id the commands below use.
  new wxButton(panel, wxID_CANCEL, "Cancel", wxPoint(100, 80));
  // The window has a control of the same id: the dialog's is the one a user can reach.
  new wxButton(book->GetPage(0), wxID_CANCEL, "Stop", wxPoint(10, 120));
  const fs::path picture = folder / "dialog.png";
  Append("screenshot-dialog " + picture.string() + "\nreport 5101\nclick 5101\n");
  std::vector<std::string> log;
  // Runs inside ShowModal's own loop, the only place where ticks can come while the dialog is
  // open.
  dialog->CallAfter([&] {
    // The dialog has painted itself, as the program waits for it before a picture.
    for (int i = 0; i < 10; ++i) {
      VoPumpEvents();
      wxMilliSleep(10);
    }
    // The third command's click ends the dialog, so the picture and the report have to come before
    // it.
    Ticks(3);
    log = Log();
  });
  EXPECT_EQ(dialog->ShowModal(), wxID_CANCEL) << "the click ended the dialog";
  // A dialog does not pass its command events on to its parent, so an entry here would mean that
  // the window's button of the same id had been clicked.
  EXPECT_TRUE(clicks.empty()) << "the window heard nothing";
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0], "1\tscreenshot-dialog " + picture.string() + "\tok");
  EXPECT_EQ(log[1], "2\treport 5101\t1\t1\t1\tCancel\t0\t");
  wxImage image;
  ASSERT_TRUE(image.LoadFile(picture.string(), wxBITMAP_TYPE_PNG));
  EXPECT_EQ(image.GetSize(), dialog->GetClientSize());
  EXPECT_TRUE(VoPixelNear(image, 20, 20, *wxYELLOW));
  dialog->Destroy();

  Append("screenshot-dialog " + picture.string() + "\nreport 5101\n");
  // With the dialog gone the same id leads to the window's own button, and a dialog picture is
  // refused instead of showing the window.
  Ticks(2);
  log = Log();
  ASSERT_EQ(log.size(), 5u);
  EXPECT_EQ(log[3], "4\tscreenshot-dialog " + picture.string() + "\terror\tnot carried out") << "no dialog is open";
  EXPECT_EQ(log[4], "5\treport 5101\t1\t1\t1\tStop\t0\t") << "the window's own control again";
}

TEST_F(TestCommandChannelTest, HoverMovesThePointerOverTheMiddleOfAControl) {
  // At 40 by 30 its middle is (20, 15), the position both events must carry.
  auto* target = new wxWindow(book->GetPage(0), 10203, wxPoint(150, 10), wxSize(40, 30));
  std::vector<std::string> events;
  auto record = [&events](wxMouseEvent& e) {
    events.push_back(std::string(e.GetEventType() == wxEVT_ENTER_WINDOW ? "enter " : "motion ") +
                     std::to_string(e.GetX()) + " " + std::to_string(e.GetY()));
  };
  target->Bind(wxEVT_ENTER_WINDOW, record);
  target->Bind(wxEVT_MOTION, record);
  Append("hover 10203\nhover 777\n");
  Ticks(2);
  EXPECT_EQ(events, (std::vector<std::string>{"enter 20 15", "motion 20 15"}));
  EXPECT_EQ(Log(), (std::vector<std::string>{"1\thover 10203\tok", "2\thover 777\terror\tno control shown has that id"}));

  // Over a control whose middle another window covers, as a grid's cells cover the grid, the
  // pointer's events reach that window in its own coordinates.
  auto* cells = new wxWindow(target, wxID_ANY, wxPoint(10, 5), wxSize(25, 20));
  cells->Bind(wxEVT_ENTER_WINDOW, record);
  cells->Bind(wxEVT_MOTION, record);
  events.clear();
  Append("hover 10203\n");
  Ticks(2);
  // The inner window starts at (10, 5), so the middle (20, 15) of the outer one is (10, 10) in its
  // own coordinates.
  EXPECT_EQ(events, (std::vector<std::string>{"enter 10 10", "motion 10 10"}));
}

TEST_F(TestCommandChannelTest, GesturesReachOnlyWhatAUserCanReach) {
  wxWindow* page = book->GetPage(0);
  struct Recorder : wxFileDropTarget {
    std::vector<std::string>* events;
    explicit Recorder(std::vector<std::string>* events) : events(events) {}
    bool OnDropFiles(wxCoord, wxCoord, const wxArrayString& names) override {
      events->push_back("drop " + VoUtf8(names[0]));
      return true;
    }
  };
  std::vector<std::string> events;
  // One control of each gesture, each once disabled and once hidden: nothing reaches any of them.
  struct Case {
    const char* name;
    // Builds a new control for a given id, since each kind is tried twice and the two must not
    // share an id.
    std::function<wxWindow*(int id)> make;
    std::string gesture;  // the command after its id
  };
  const std::vector<Case> cases = {
      {"button", [&](int id) { return new wxButton(page, id, "Go", wxPoint(200, 10)); }, "click"},
      {"choice", [&](int id) {
         auto* choice = new wxChoice(page, id, wxPoint(200, 40));
         choice->Append("a");
         choice->Append("b");
         return choice;
       }, "select 1"},
      {"text", [&](int id) { return new wxTextCtrl(page, id, "", wxPoint(200, 70)); }, "type abc"},
      {"check box", [&](int id) { return new wxCheckBox(page, id, "On", wxPoint(200, 100)); }, "set 1"},
      {"drop target", [&](int id) {
         auto* panel = new wxPanel(page, id, wxPoint(200, 130), wxSize(40, 20));
         panel->SetDropTarget(new Recorder(&events));
         return panel;
       }, "drop /tmp/x.icc"},
  };
  auto heard = [&](wxCommandEvent& e) { events.push_back("event " + std::to_string(e.GetId())); };
  frame->Bind(wxEVT_BUTTON, heard);
  frame->Bind(wxEVT_CHOICE, heard);
  frame->Bind(wxEVT_TEXT, heard);
  frame->Bind(wxEVT_CHECKBOX, heard);
  std::string script;
  std::vector<std::string> expected;
  int id = 11000, number = 0;
  for (const Case& c : cases) {
    for (bool disable : {true, false}) {
      wxWindow* control = c.make(id);
      if (disable)
        control->Disable();
      else
        control->Hide();
      // Puts the id after the gesture's first word: "select 1" becomes "select 11002 1". "click"
      // has no blank, so find returns npos; min then limits the start to the word's length, where
      // substr gives an empty string instead of throwing.
      const std::string command = c.gesture.substr(0, c.gesture.find(' ')) + " " + std::to_string(id) +
                                  c.gesture.substr(std::min(c.gesture.find(' '), c.gesture.size()));
      script += command + "\n";
      expected.push_back(std::to_string(++number) + "\t" + command + "\terror\tthe control is " +
                         (disable ? "disabled" : "hidden"));
      ++id;
    }
  }
  Append(script);
  Ticks(number);
  // The message is put together only when the check fails, so front is not called on an empty
  // vector.
  EXPECT_TRUE(events.empty()) << events.front();
  EXPECT_EQ(Log(), expected);
}

TEST_F(TestCommandChannelTest, TypesIntoASpinFieldAndChoosesARadioButtonAsAUserDoes) {
  wxWindow* page = book->GetPage(0);
  // At its own size: narrower, GTK finds no room for the arrows beside the text.
  auto* spin = new wxSpinCtrl(page, 10298, "", wxPoint(10, 100), wxDefaultSize, wxSP_ARROW_KEYS, 1, 20, 3);
  const wxString methods[] = {"Standard", "Advanced", "Extra"};
  auto* radio = new wxRadioBox(page, 10575, "Method", wxPoint(spin->GetRect().GetRight() + 10, 90), wxDefaultSize, 3,
                               methods);
  // The last button is disabled, so item 2 exists but cannot be chosen, and item 3 does not exist;
  // the two must fail with different messages.
  radio->Enable(2, false);
  std::vector<std::string> events;
  frame->Bind(wxEVT_SPINCTRL, [&](wxSpinEvent& e) { events.push_back("spin " + std::to_string(e.GetPosition())); });
  frame->Bind(wxEVT_RADIOBOX, [&](wxCommandEvent& e) {
    // What the handler reads when the event comes: the box itself must show the choice by then.
    events.push_back("radio " + std::to_string(e.GetInt()) + " shows " + std::to_string(radio->GetSelection()));
  });
  // The field starts at 3 within 1 to 20. Typing 12 twice sends one event, 99 becomes 20, and 4 is
  // set as it stands. Both select and set work on the radio box.
  Append("type 10298 12\ntype 10298 12\ntype 10298 99\nset 10298 4\n"
         "select 10575 1\nset 10575 0\nselect 10575 2\nset 10575 3\n");
  Ticks(8);
  EXPECT_EQ(events, (std::vector<std::string>{"spin 12", "spin 20", "spin 4", "radio 1 shows 1", "radio 0 shows 0"}))
      << "the same number again sends nothing; a number beyond the range stops at its end";
  std::vector<std::string> log = Log();
  ASSERT_EQ(log.size(), 8u);
  EXPECT_EQ(log[0], "1\ttype 10298 12\tok");
  EXPECT_EQ(log[4], "5\tselect 10575 1\tok");
  EXPECT_EQ(log[5], "6\tset 10575 0\tok");
  EXPECT_EQ(log[6], "7\tselect 10575 2\terror\tthat item is disabled");
  EXPECT_EQ(log[7], "8\tset 10575 3\terror\tthe control has no item of that index");
}

TEST_F(TestCommandChannelTest, ACommandWaitsUntilTheEventsOfTheLastAreHandled) {
  Append("click 10233\nshow 2\n");
  // Calls OnTick directly, because Ticks would pump the events in between and hide the case tested
  // here.
  channel->OnTick();
  // The tick comes again before the click reached the window, as on a loaded machine.
  channel->OnTick();
  EXPECT_TRUE(pages.empty()) << "the page was shown before the click was handled";
  EXPECT_TRUE(clicks.empty());
  // Delivers the click; only now may the next tick go on to "show 2".
  VoPumpEvents();
  channel->OnTick();
  EXPECT_EQ(clicks.size(), 1u);
  EXPECT_EQ(pages, (std::vector<std::pair<int, int>>{{2, 0}}));
}

TEST_F(TestCommandChannelTest, AClickOnAControlOutOfReachChoosesTheMenuEntryOfItsId) {
  // The home page's task buttons share their ids with the navigation menu's entries.
  auto* bar = new wxMenuBar;
  auto* menu = new wxMenu;
  menu->Append(10233, "Next");
  bar->Append(menu, "Go");
  frame->SetMenuBar(bar);
  // With the button out of reach the click falls to the menu entry. Without such an entry a hidden
  // button's click is refused, as the gestures test shows.
  button->Hide();
  Append("click 10233\n");
  Ticks(1);
  EXPECT_EQ(clicks, (std::vector<std::pair<int, std::string>>{{10233, "menu"}}));
  EXPECT_EQ(Log(), (std::vector<std::string>{"1\tclick 10233\tok"}));
}

TEST_F(TestCommandChannelTest, AGestureOnARepeatedIdReachesTheControlShown) {
  // A page not shown holds a control of the same id, found first in the window's tree.
  new wxButton(book->GetPage(2), 12000, "Hidden", wxPoint(10, 10));
  // A child of the frame, not of a page, so it is shown whichever page the book is on.
  auto* shown = new wxButton(frame, 12000, "Open...", wxPoint(200, 120));
  VoPumpEvents();
  std::vector<std::string> heard;
  // wx tries the handler bound last first, and this one does not skip the event, so the fixture's
  // own button handler does not hear this click.
  frame->Bind(wxEVT_BUTTON, [&](wxCommandEvent& e) {
    if (e.GetId() == 12000) heard.push_back(e.GetEventObject() == shown ? "shown" : "other");
  });
  Append("click 12000\nreport 12000\n");
  Ticks(2);
  const std::vector<std::string> log = Log();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0], "1\tclick 12000\tok");
  // Only the beginning is compared, up to the label that tells the two buttons apart.
  EXPECT_TRUE(log[1].starts_with("2\treport 12000\t1\t1\t1\tOpen...\t")) << log[1];
  EXPECT_EQ(heard, (std::vector<std::string>{"shown"}));
}
