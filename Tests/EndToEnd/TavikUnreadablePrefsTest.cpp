// The real program started by a user whose preferences file they may not read: their own of mode
// 0200, or one a run as root left root's own. The start, the preferences dialog's OK and the quit
// leave the file as it was, also when the user makes it readable once the program runs; the user
// is told once why their settings could not be read. Run as root, the program runs as an
// unprivileged user (a file of another owner needs root to be made; not root, that row is skipped).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <thread>

#include "VoProgramRun.h"

namespace {

using namespace vo_e2e;

constexpr uid_t kUser = 65534;

TEST(TavikUnreadablePrefs, AreToldOnceAndLeftAsTheyWereFromStartToQuit) {
  const bool root = geteuid() == 0;
  const uid_t user = root ? kUser : geteuid();
  const gid_t userGroup = root ? kUser : getegid();
  const struct {
    const char* name;
    uid_t owner;
    mode_t mode;
    mode_t whileRunning;  // the mode it is given once the program runs; 0: left as it is
  } kinds[] = {{"the user's own of mode 0200", user, 0200, 0},
               {"root's own of mode 0600", 0, 0600, 0},
               {"the user's own of mode 0200, made 0600 while the program runs", user, 0200, 0600}};
  const std::string mine = "# my notes\nUser/Note = keep me\n";
  std::string skipped;
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.name);
    if (kind.owner != user && !root) {
      skipped += std::string(" ") + kind.name;
      continue;
    }
    const char* const label = kind.whileRunning ? "MadeReadable" : kind.owner ? "Own" : "Roots";
    const fs::path folder = ScratchFolder(std::string("UnreadablePrefs") + label);
    const fs::path commands = folder / "commands.txt", home = folder / "home";
    const fs::path file = folder / "config" / "Tavik" / "VoAppLib-Preferences.txt";
    fs::create_directories(file.parent_path());
    fs::create_directories(home);
    std::ofstream(file, std::ios::binary) << mine;
    // The rest follows once the program runs.
    std::ofstream(commands) << "wait 8\n";
    // The program's user owns the run's folder, its home and its configuration folders, as a
    // user does; the file is the row's.
    for (const fs::path& users : {folder, home, folder / "config", file.parent_path(), commands})
      ASSERT_EQ(chown(users.c_str(), user, userGroup), 0) << users;
    ASSERT_EQ(chown(file.c_str(), kind.owner, kind.owner == user ? userGroup : 0), 0);
    ASSERT_EQ(chmod(file.c_str(), kind.mode), 0);
    struct stat before {};
    ASSERT_EQ(stat(file.c_str(), &before), 0);

    const fs::path bin = UserProgramFolder(folder, VO_BIN_DIR, user, userGroup);

    const std::string scenario = ReadFile(fs::path(VO_BIN_DIR) / "Scenarios" / "Default.txt");
    ProgramRun run;
    std::atomic<bool> ended = false;
    std::thread program([&] {
      Environment environment = HomeIn(home);
      environment.emplace_back("TAVIK_COMMAND_FILE", commands.string());
      run = RunProgram(folder, bin, scenario, {}, 120, environment);
      ended = true;
    });
    // The program has started (and read, or failed to read, the file) when it carries out its
    // first command; then the user may change the file's mode in a terminal.
    const bool running = !CommandLog(commands.string() + ".log", &ended).Wait(1).empty();
    const int changed = kind.whileRunning ? chmod(file.c_str(), kind.whileRunning) : 0;
    // The dialog log answers the preferences dialog with OK at once: it commits the preferences.
    std::ofstream(commands, std::ios::app) << "click 25009\n"
                                              "wait 4\n"
                                              "quit\n";
    program.join();
    EXPECT_TRUE(running) << Describe(run);
    EXPECT_EQ(changed, 0) << "chmod";
    ASSERT_TRUE(run.exited) << Describe(run);
    EXPECT_EQ(run.signal, 0) << Describe(run);
    EXPECT_EQ(run.exitCode, 0) << Describe(run);
    EXPECT_GE(Find(run, {"Received", "1012"}), 0) << "the dialog committed the preferences\n" << Describe(run);
    EXPECT_EQ(DialogsTitled(run, "Error"),
              (std::vector<std::string>{"Error\tThe preferences could not be read from \"" + file.string() +
                                        "\": Permission denied. The program runs on its default settings and leaves "
                                        "the file as it is: changes made now are not saved."}))
        << Describe(run);

    struct stat after {};
    ASSERT_EQ(stat(file.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "the same file";
    EXPECT_EQ(after.st_mode,
              kind.whileRunning ? (before.st_mode & ~mode_t{07777}) | kind.whileRunning : before.st_mode);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    // Not root, the test reads its own file once it may.
    if (!root) {
      ASSERT_EQ(chmod(file.c_str(), 0600), 0);
    }
    EXPECT_EQ(ReadFile(file), mine);
    for (const auto& entry : fs::directory_iterator(file.parent_path()))
      EXPECT_EQ(entry.path().filename(), file.filename()) << "left behind";
  }
  if (!skipped.empty()) GTEST_SKIP() << "only root makes a file of another owner:" << skipped;
}

}  // namespace
