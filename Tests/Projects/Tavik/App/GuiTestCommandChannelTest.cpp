// The test command channel in a real wx application: it reads the lines added to its file, one
// command per tick, and acts on a small frame standing in for the main window.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <wx/image.h>
#include <wx/simplebook.h>

#include <wx/listctrl.h>

#include "VoAppLibrary.h"
#include "VoGuiTest.h"
#include "VowxApp.h"
#include "VowxFileDropTarget.h"
#include "VowxTestCommandChannel.h"

namespace fs = std::filesystem;

namespace {

class TestCommandChannelTest : public ::testing::Test {
protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("command-channel-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    commands = folder / "commands.txt";
    std::ofstream(commands).flush();

    frame = new wxFrame(nullptr, wxID_ANY, "Commands", wxPoint(20, 20), wxSize(320, 200));
    book = new wxSimplebook(frame);
    auto* panel = new wxPanel(book);
    book->AddPage(panel, "first");
    for (int i = 0; i < 4; ++i) book->AddPage(new wxPanel(book), "more");
    button = new wxButton(panel, 10233, "Next", wxPoint(10, 10));
    auto* choice = new wxChoice(panel, 10238, wxPoint(10, 60));
    choice->Append("sRGB");
    choice->Append("Coated\tPress");
    choice->SetSelection(1);
    frame->Bind(wxEVT_BUTTON, [this](wxCommandEvent& e) {
      clicks.push_back({e.GetId(), e.GetEventObject() == button ? "button" : "other"});
    });
    frame->Bind(wxEVT_MENU, [this](wxCommandEvent& e) {
      clicks.push_back({e.GetId(), e.GetEventObject() == frame ? "menu" : "other"});
    });
    frame->Show();
    VoPumpEvents();

    channel = std::make_unique<VowxTestCommandChannel>(commands.c_str());
    channel->SetWindow(
        frame,
        [this](int page, int flags) {
          pages.push_back({page, flags});
          book->ChangeSelection(page == 0 ? 1 : page);
        },
        [this] { return book; });
  }
  void TearDown() override {
    channel.reset();
    VoDestroyTopLevelWindows();
    fs::remove_all(folder);
  }

  void Append(const std::string& text) {
    std::ofstream(commands, std::ios::app) << text;
  }
  void Ticks(int count) {
    for (int i = 0; i < count; ++i) {
      channel->OnTick();
      VoPumpEvents();
    }
  }
  std::vector<std::string> Log() {
    std::ifstream in(folder / "commands.txt.log");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  fs::path folder, commands;
  wxFrame* frame = nullptr;
  wxSimplebook* book = nullptr;
  wxButton* button = nullptr;
  std::unique_ptr<VowxTestCommandChannel> channel;
  std::vector<std::pair<int, int>> pages;
  std::vector<std::pair<int, std::string>> clicks;
};

TEST_F(TestCommandChannelTest, CarriesOutOneCommandPerTickAndLogsIt) {
  Append("# a walk\n\nshow 4 1\nclick 10233\nclick 25008\nbogus 1\nreport 10238\nreport 777\n");
  Ticks(1);
  EXPECT_EQ(pages, (std::vector<std::pair<int, int>>{{4, 1}})) << "comments and blanks take no tick";
  EXPECT_TRUE(clicks.empty());
  Ticks(2);
  EXPECT_EQ(clicks, (std::vector<std::pair<int, std::string>>{{10233, "button"}, {25008, "menu"}}))
      << "a control's click comes from it; an id without a window is a menu command";
  Ticks(3);
  std::vector<std::string> log = Log();
  ASSERT_FALSE(log.empty());
  const std::string shown = "3\tshow 4 1\tok\t4\t5\t";
  EXPECT_EQ(log[0].rfind(shown, 0), 0u) << log[0] << ": then the milliseconds it took";
  EXPECT_GE(atof(log[0].substr(shown.size()).c_str()), 0.0);
  log[0] = "timed";
  std::vector<std::string> expected = {
      "timed",
      "4\tclick 10233\tok",
      "5\tclick 25008\tok",
      "6\tbogus 1\terror\tunknown command",
      "7\treport 10238\t1\t1\t1\tCoated\\tPress\t2\tsRGB | Coated\\tPress",
      "8\treport 777\t0\t0\t0\t\t0\t",
  };
  EXPECT_EQ(log, expected);
}

TEST_F(TestCommandChannelTest, ReadsLinesAddedLaterWaitsAndRefusesRunawayLines) {
  Append("wait 2\nshow 0");
  Ticks(3);
  EXPECT_TRUE(pages.empty()) << "a line runs only once it has ended";
  Append("\n" + std::string(5000, 'x') + "\nshow 2\n");
  Ticks(1);
  EXPECT_EQ(pages, (std::vector<std::pair<int, int>>{{0, 0}}));
  Ticks(2);
  EXPECT_EQ(pages, (std::vector<std::pair<int, int>>{{0, 0}, {2, 0}}));
  std::vector<std::string> log = Log();
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[1].rfind("2\tshow 0\tok\t1\t5\t", 0), 0u)
      << log[1] << ": the page the window showed in its place";
  EXPECT_EQ(log[2].substr(log[2].size() - 26), "error\tthe line is too long");
  EXPECT_LT(log[2].size(), 4200u) << "only the kept part is logged";
}

TEST_F(TestCommandChannelTest, TakesAScreenshotOfTheWindowAndQuitClosesIt) {
  fs::path picture = folder / "shots" / "frame.png";
  fs::create_directories(picture.parent_path());
  Append("screenshot " + picture.string() + "\nscreenshot /no/such/folder/x.png\nquit\nshow 3\n");
  Ticks(2);
  wxImage image;
  ASSERT_TRUE(image.LoadFile(picture.string(), wxBITMAP_TYPE_PNG));
  EXPECT_EQ(image.GetSize(), frame->GetScreenRect().GetSize());
  Ticks(1);
  VoPumpEvents();
  Ticks(1);
  std::vector<std::string> log = Log();
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[0], "1\tscreenshot " + picture.string() + "\tok");
  EXPECT_EQ(log[1], "2\tscreenshot /no/such/folder/x.png\terror\tnot carried out");
  EXPECT_EQ(log[2], "3\tquit\tok");
  EXPECT_EQ(log[3], "4\tshow 3\terror\tthere is no main window") << "the window is gone";
  EXPECT_TRUE(pages.empty());
  frame = nullptr;
}

TEST_F(TestCommandChannelTest, SelectsItemsAsAUserDoesAndDropsFilesOnDropAreas) {
  wxWindow* panel = button->GetParent();
  auto* list = new wxListCtrl(panel, 10103, wxPoint(10, 100), wxSize(200, 80), wxLC_REPORT);
  list->InsertColumn(0, "Name");
  for (const char* row : {"first", "second"}) list->InsertItem(list->GetItemCount(), row);
  auto* area = new wxPanel(panel, 10075, wxPoint(220, 10), wxSize(40, 40));
  InstallFileDropTarget(area, 4283, static_cast<VoCommId>(77), 0, 0);
  std::vector<std::string> events;
  frame->Bind(wxEVT_CHOICE, [&](wxCommandEvent& e) { events.push_back("choice " + std::to_string(e.GetInt())); });
  list->Bind(wxEVT_LIST_ITEM_SELECTED,
             [&](wxListEvent& e) { events.push_back("row " + std::to_string(e.GetIndex())); });
  const int queued = VowxApp::Instance()->GetPostQueueCount();

  Append("select 10238 0\nselect 10238 2\nselect 10103 1\nselect 10233 0\ndrop 10075 /data/my chart.ti2\n"
         "drop 10238 /data/x\n");
  Ticks(6);
  EXPECT_EQ(events, (std::vector<std::string>{"choice 0", "row 1"}));
  EXPECT_EQ(dynamic_cast<wxChoice*>(panel->FindWindow(10238))->GetSelection(), 0);
  EXPECT_EQ(list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED), 1);
  EXPECT_EQ(VowxApp::Instance()->GetPostQueueCount(), queued + 1) << "the dropped file waits for the tick";
  if (wxIsBusy()) wxEndBusyCursor();
  std::vector<std::string> log = Log();
  EXPECT_EQ(log, (std::vector<std::string>{"1\tselect 10238 0\tok", "2\tselect 10238 2\terror\tnot carried out",
                                           "3\tselect 10103 1\tok", "4\tselect 10233 0\terror\tnot carried out",
                                           "5\tdrop 10075 /data/my chart.ti2\tok",
                                           "6\tdrop 10238 /data/x\terror\tnot carried out"}));
}

}  // namespace
