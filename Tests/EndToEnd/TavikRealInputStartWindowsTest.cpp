// Every window the program opens while it starts (the error box of unreadable preferences or of a
// profile named on the command line that cannot be shown, the viewer of one that can) lies over the
// main window with the keyboard, in both editions and under both window managers: the user's first
// key reaches it (Return closes a box), and once it is closed the program goes on.
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "VoRealInput.h"

namespace {

using namespace vo_e2e;

constexpr uid_t kUser = 65534;

struct StartWindow {
  const char* name;
  // Prepares the run's folder before the start; the program's arguments.
  std::vector<std::string> (*prepare)(RealInputSession& session, const RealInputEdition& edition);
  const char* title;  // the window's title
  const char* closeKey;  // closes it; none: the window manager's close box does
};

const StartWindow kStartWindows[] = {
    {"UnreadablePreferences",
     [](RealInputSession& session, const RealInputEdition& edition) {
       // The user's own file of mode 0200; root reads any, so the program runs as a user then.
       const fs::path file = session.Folder() / "config" / "Tavik" /
                             (edition.oem ? "ForvaApp-Preferences.txt" : "VoAppLib-Preferences.txt");
       fs::create_directories(file.parent_path());
       std::ofstream(file) << "# my notes\n";
       chmod(file.c_str(), 0200);
       session.RunAsUser(geteuid() == 0 ? kUser : geteuid(), geteuid() == 0 ? kUser : getegid());
       return std::vector<std::string>{};
     },
     "Error", "Return"},
    {"MissingProfile",
     [](RealInputSession& session, const RealInputEdition&) {
       return std::vector<std::string>{(session.Folder() / "icc" / "Missing.icc").string()};
     },
     "Error", "Return"},
    {"DamagedProfile",
     [](RealInputSession& session, const RealInputEdition&) {
       // Bytes of no format, as a broken download leaves them.
       std::string bytes(5000, '\0');
       for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 7919 + 13) % 251);
       std::ofstream(session.Folder() / "Damaged.icc", std::ios::binary) << bytes;
       return std::vector<std::string>{(session.Folder() / "Damaged.icc").string()};
     },
     "Error", "Return"},
    {"GoodProfile",
     [](RealInputSession&, const RealInputEdition&) {
       return std::vector<std::string>{"/usr/share/color/icc/sRGB.icc"};
     },
     "sRGB.icc", nullptr},
};

struct StartCase {
  StartWindow window;
  RealInputEdition edition;
};

void PrintTo(const StartCase& c, std::ostream* out) { *out << c.window.name << " " << EditionName(c.edition); }

std::vector<StartCase> AllCases() {
  std::vector<StartCase> cases;
  for (const RealInputEdition& edition :
       {RealInputEdition{"Maker", false}, RealInputEdition{"OEM", true},
        RealInputEdition{"Maker", false, WindowManager::Matchbox}, RealInputEdition{"OEM", true, WindowManager::Matchbox}})
    for (const StartWindow& window : kStartWindows) cases.push_back({window, edition});
  return cases;
}

std::string Describe(const std::vector<std::string>& titles) {
  std::string text;
  for (const std::string& title : titles) text += " \"" + title + "\"";
  return text;
}

class TavikRealInputStartWindows : public ::testing::TestWithParam<StartCase> {};

TEST_P(TavikRealInputStartWindows, LieOverTheMainWindowWithTheKeyboard) {
  const StartWindow& window = GetParam().window;
  const RealInputEdition& edition = GetParam().edition;
  RealInputSession session(std::string("StartWindows") + window.name, edition);
  session.LeaveDialogsToTheHands();
  const std::vector<std::string> arguments = window.prepare(session, edition);
  // A box opened before the main loop runs holds the program's commands up: the screen is read
  // directly until it is closed.
  ASSERT_TRUE(session.Launch(arguments));
  XInput& screen = session.Hands();
  // The main window on the screen (its title starts with the product's name), the window over it
  // and active.
  const std::string product = edition.oem ? "Ravensholt Forva" : "Tavik 5";
  const auto inFront = [&] {
    const std::vector<std::string> titles = screen.StackedTitles();
    const bool mainShown = std::any_of(titles.begin(), titles.end(),
                                       [&](const std::string& title) { return title.rfind(product, 0) == 0; });
    return mainShown && titles.back() == window.title && screen.ActiveWindowTitle() == window.title;
  };
  WaitUntil(inFront, std::chrono::minutes(4), std::string("\"") + window.title + "\" over the main window and active");
  // Whatever the window manager still had to do with the program's windows is done (matchbox
  // answers no question that would tell).
  if (edition.windowManager == WindowManager::Openbox) screen.SyncWithWindowManager();
  if (!inFront()) {
    ADD_FAILURE() << "bottom to top:" << Describe(screen.StackedTitles()) << "; active: \""
                  << screen.ActiveWindowTitle() << "\"";
    // A box opened before the main loop would hold the quit command up: the program is ended as
    // a logout ends it, its box cancelled.
    session.Signal(SIGTERM);
    session.Ended();
    return;
  }
  if (window.closeKey)
    screen.Key(window.closeKey);
  else
    screen.CloseActiveWindow();
  // Closed, it gives the keyboard back: the maker's task slider comes, then the main window has it.
  EXPECT_TRUE(WaitForMainWindowKeyboard(session, edition))
      << "bottom to top:" << Describe(screen.StackedTitles()) << "; active: \"" << screen.ActiveWindowTitle() << "\"";
  const std::vector<std::string> titles = screen.StackedTitles();
  EXPECT_EQ(std::find(titles.begin(), titles.end(), window.title), titles.end())
      << "still open; bottom to top:" << Describe(titles);
  session.Quit();
}

INSTANTIATE_TEST_SUITE_P(AtStart, TavikRealInputStartWindows, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<StartCase>& info) {
                           return std::string(info.param.window.name) + EditionName(info.param.edition);
                         });

}  // namespace
