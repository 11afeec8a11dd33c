#include "VoAsUser.h"
#include "VoStandInPrefs.h"
#include "VoSpecialFiles.h"
#include "VoTemporaryFile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

class StandInPrefsTest : public ::testing::Test {
protected:
  void SetUp() override {
    folder = fs::temp_directory_path() /
             ("standin-prefs-" + std::to_string(getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    path = (folder / "sub" / "Prefs.txt").string();
  }
  void TearDown() override { fs::remove_all(folder); }

  static std::string ReadBytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  fs::path folder;
  std::string path;
};

TEST_F(StandInPrefsTest, FirstRunSwitchesTheUpdateCheckOffAndWritesNothing) {
  VoStandInPrefs prefs(path);
  prefs.Load();
  EXPECT_EQ(prefs.Get("UpdateCheck/UpdateIntervalEnabled"), "0");
  EXPECT_TRUE(prefs.Get("UpdateCheck/UpdateInterval").IsEmpty());
  EXPECT_TRUE(prefs.Save());
  EXPECT_FALSE(fs::exists(path));
}

TEST_F(StandInPrefsTest, ValuesSurviveARestart) {
  const char* const cases[][2] = {
      {"GUI/frame", " 10 20 1190 760"},
      {"PrefsViewOptions/DoShowPopups", "false"},
      {"Quoted", "a \"b\" c\\d"},
      {"Lines", "one\ntwo\r\nthree"},
      {"Equals", "x = y = z"},
      {"Key with blanks", "v"},
      {"Empty", ""},
      {"UpdateCheck/UpdateIntervalEnabled", "1"},
  };
  {
    VoStandInPrefs prefs(path);
    prefs.Load();
    for (const auto& c : cases) prefs.Set(c[0], c[1]);
    EXPECT_TRUE(prefs.IsDirty());
    ASSERT_TRUE(prefs.Save());
    EXPECT_FALSE(prefs.IsDirty());
  }
  VoStandInPrefs again(path);
  again.Load();
  for (const auto& c : cases) EXPECT_EQ(again.Get(c[0]), c[1]) << c[0];
  int files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(fs::path(path).parent_path()))
    ++files;
  EXPECT_EQ(files, 1) << "no temporary file is left behind";
}

TEST_F(StandInPrefsTest, WhatTheUserWroteInTheFileSurvivesASave) {
  // Comments, blank lines, a block comment, the order and layout of the keys and a key given
  // twice stay; a changed key changes where it stands (its first entry), a new one comes last.
  struct Case {
    const char* name;
    std::string before;
    std::vector<std::pair<const char*, const char*>> set;
    std::string after;
  };
  const std::vector<Case> cases = {
      {"comments and blank lines",
       "# My settings: keep the dark theme\r\n\r\nGUI/frame = 0 0 800 600\r\n"
       "  # the printer I use\r\nLastPrinter = \"Epson 1\"\r\n#{\r\nOld = 1\r\n#}\r\n# end\r\n",
       {{"LastPrinter", "Canon 2"}, {"NewKey", "v"}},
       "# My settings: keep the dark theme\r\n\r\nGUI/frame = 0 0 800 600\r\n"
       "  # the printer I use\r\nLastPrinter = \"Canon 2\"\r\n#{\r\nOld = 1\r\n#}\r\n# end\r\nNewKey = v\r\n"},
      {"line ends of the file, no end at its end",
       "A = 1\n# about B\nB = 2", {{"A", "one"}, {"C", "3"}}, "A = one\n# about B\nB = 2\nC = 3\n"},
      {"a key given twice", "K = 1\n# again\nK = 2\n", {{"K", "x"}}, "K = x\n# again\nK = 2\n"},
  };
  for (const Case& c : cases) {
    fs::remove_all(folder);
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << c.before;
    VoStandInPrefs prefs(path);
    prefs.Load();
    for (const auto& [key, value] : c.set) prefs.Set(key, value);
    ASSERT_TRUE(prefs.Save()) << c.name;
    EXPECT_EQ(ReadBytes(path), c.after) << c.name;
    for (const auto& [key, value] : c.set) EXPECT_EQ(prefs.Get(key), value) << c.name;
  }
}

TEST_F(StandInPrefsTest, ALongFileAnswersEveryKeyAsWritten) {
  fs::create_directories(fs::path(path).parent_path());
  std::string text = "Twice = first\n";
  for (int i = 0; i < 5000; ++i) text += "Key" + std::to_string(i) + " = " + std::to_string(i * 7) + "\n";
  std::ofstream(path, std::ios::binary) << text + "Twice = second\n";
  VoStandInPrefs prefs(path);
  prefs.Load();
  for (int i = 0; i < 5000; i += 499) EXPECT_EQ(prefs.Get(("Key" + std::to_string(i)).c_str()), std::to_string(i * 7).c_str());
  EXPECT_EQ(prefs.Get("Twice"), "first");
  EXPECT_TRUE(prefs.Get("Key5000").IsEmpty());
  prefs.Set("Key5000", "new");
  prefs.Set("Key17", "changed");
  EXPECT_EQ(prefs.Get("Key5000"), "new");
  ASSERT_TRUE(prefs.Save());
  VoStandInPrefs again(path);
  again.Load();
  EXPECT_EQ(again.Get("Key5000"), "new");
  EXPECT_EQ(again.Get("Key17"), "changed");
  EXPECT_EQ(again.Get("Key4999"), std::to_string(4999 * 7).c_str());
  EXPECT_EQ(again.Get("Twice"), "first");
}

TEST_F(StandInPrefsTest, ACrashWhileSavingLeavesThePreviousFileWhole) {
  {
    VoStandInPrefs prefs(path);
    prefs.Load();
    prefs.Set("Kept", "old value");
    ASSERT_TRUE(prefs.Save());
  }
  std::string before = ReadBytes(path);

  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The file-size limit kills the process (SIGXFSZ) in the middle of writing the new text.
    signal(SIGXFSZ, SIG_DFL);
    VoStandInPrefs prefs(path);
    prefs.Load();
    prefs.Set("Kept", "new value");
    prefs.Set("Big", std::string(64 * 1024, 'x').c_str());
    rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    rlimit limit{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    prefs.Save();
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the save was expected to be cut off";
  EXPECT_EQ(WTERMSIG(status), SIGXFSZ);

  EXPECT_EQ(ReadBytes(path), before);
  VoStandInPrefs prefs(path);
  prefs.Load();
  EXPECT_EQ(prefs.Get("Kept"), "old value");
  EXPECT_TRUE(prefs.Get("Big").IsEmpty());

  // The half-written temporary file does not stand in the way of the next save.
  prefs.Set("Kept", "newer value");
  ASSERT_TRUE(prefs.Save());
  VoStandInPrefs again(path);
  again.Load();
  EXPECT_EQ(again.Get("Kept"), "newer value");
}

TEST_F(StandInPrefsTest, AMalformedFileIsKeptAsideWhenFirstOverwritten) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path) << "Good = 1\nBroken line without equals\nLater = 2\n";
  std::string before = ReadBytes(path);
  VoStandInPrefs prefs(path);
  prefs.Load();
  EXPECT_EQ(prefs.Get("Good"), "1");
  EXPECT_TRUE(prefs.Save());
  EXPECT_EQ(ReadBytes(path), before) << "nothing changed, nothing written";

  prefs.Set("New", "3");
  ASSERT_TRUE(prefs.Save());
  EXPECT_EQ(ReadBytes(path + ".damaged"), before);
  VoStandInPrefs again(path);
  again.Load();
  EXPECT_EQ(again.Get("Good"), "1");
  EXPECT_EQ(again.Get("New"), "3");
}

TEST_F(StandInPrefsTest, NulBytesInTheFileLoseNoEntryAfterThem) {
  fs::create_directories(fs::path(path).parent_path());
  // Zeros as a crash leaves them, in a value that is written quoted, in a file that is malformed.
  const std::string before("Good = 1\nSpaced = a \0\0 b\nLater = 2\nBroken line without equals\n", 62);
  std::ofstream(path, std::ios::binary) << before;
  VoStandInPrefs prefs(path);
  prefs.Load();
  prefs.Set("New", "3");
  ASSERT_TRUE(prefs.Save());
  EXPECT_EQ(ReadBytes(path + ".damaged"), before);
  VoStandInPrefs again(path);
  again.Load();
  EXPECT_EQ(again.Get("Spaced"), "a  b");
  EXPECT_EQ(again.Get("Later"), "2");
  EXPECT_EQ(again.Get("New"), "3");
}

TEST_F(StandInPrefsTest, TwoProgramsOnOneFileKeepEachOthersChanges) {
  {
    VoStandInPrefs first(path);
    first.Load();
    first.Set("PrefsViewOptions/DoShowPopups", "true");
    first.Set("GUI/frame", "0 0 800 600");
    ASSERT_TRUE(first.Save());
  }
  VoStandInPrefs a(path), b(path);
  a.Load();
  b.Load();
  a.Set("PrefsViewOptions/DoShowPopups", "false");
  ASSERT_TRUE(a.Save());
  // B's preferences dialog stores every value it shows, as B read them at its start.
  b.Set("PrefsViewOptions/DoShowPopups", "true");
  b.Set("GUI/frame", "10 10 1190 850");
  ASSERT_TRUE(b.Save());
  EXPECT_EQ(b.Get("PrefsViewOptions/DoShowPopups"), "false") << "B takes in what A saved";

  // The same key changed by both: the later save wins.
  a.Set("GUI/frame", "5 5 900 700");
  ASSERT_TRUE(a.Save());

  VoStandInPrefs after(path);
  after.Load();
  EXPECT_EQ(after.Get("PrefsViewOptions/DoShowPopups"), "false");
  EXPECT_EQ(after.Get("GUI/frame"), "5 5 900 700");
}

TEST_F(StandInPrefsTest, AFileThatCannotBeWrittenIsReportedAndTheOldOneKept) {
  {
    VoStandInPrefs prefs(path);
    prefs.Load();
    prefs.Set("Kept", "old value");
    ASSERT_TRUE(prefs.Save());
  }
  const std::string before = ReadBytes(path);
  VoStandInPrefs prefs(path);
  prefs.Load();
  prefs.Set("Kept", "new value");

  // A full disk: the write stops short (the file-size limit stands in for it).
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  auto* previous = signal(SIGXFSZ, SIG_IGN);
  prefs.Set("Big", std::string(64 * 1024, 'x').c_str());
  rlimit small{4096, old.rlim_max};
  setrlimit(RLIMIT_FSIZE, &small);
  const bool saved = prefs.Save();
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, previous);
  EXPECT_FALSE(saved);
  EXPECT_EQ(prefs.GetError(), std::strerror(EFBIG));
  EXPECT_EQ(ReadBytes(path), before);
  EXPECT_FALSE(fs::exists(path + ".tmp-" + std::to_string(getpid())));

  // A folder where the file was.
  fs::remove(path);
  fs::create_directory(path);
  EXPECT_FALSE(prefs.Save());
  EXPECT_EQ(prefs.GetError(), std::strerror(EISDIR));
  EXPECT_TRUE(fs::is_directory(path));

  // A folder that may not be written (root writes anywhere).
  fs::remove(path);
  std::ofstream(path) << before;
  fs::permissions(fs::path(path).parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
  if (geteuid() != 0) {
    EXPECT_FALSE(prefs.Save());
    EXPECT_EQ(prefs.GetError(), std::strerror(EACCES));
    EXPECT_EQ(ReadBytes(path), before);
  }
  fs::permissions(fs::path(path).parent_path(), fs::perms::owner_all);
  EXPECT_TRUE(prefs.IsDirty()) << "nothing is lost: a later save writes it";
  ASSERT_TRUE(prefs.Save());
  EXPECT_TRUE(prefs.GetError().empty());
  VoStandInPrefs again(path);
  again.Load();
  EXPECT_EQ(again.Get("Kept"), "new value");
}

// Only a temporary of our own form whose writer is surely gone goes (VoTemporaryFileTest holds
// the table of names): beside the file, and beside a link's target in the user's own folder,
// whatever else lies there stays.
TEST_F(StandInPrefsTest, TemporaryFilesOfSavesWhoseProgramIsGoneAreRemovedAtLoad) {
  const fs::path sub = fs::path(path).parent_path(), dotfiles = folder / "dotfiles";
  fs::create_directories(sub);
  fs::create_directories(dotfiles);
  std::ofstream(dotfiles / "prefs") << "A = 1\n";
  fs::create_symlink(dotfiles / "prefs", path);
  // A save killed midway, beside the link's target and beside the link: its temporaries, named
  // as saves name them, last written two hours ago.
  pid_t gone = fork();
  ASSERT_GE(gone, 0);
  if (gone == 0) {
    std::string name;
    bool made = true;
    for (const fs::path& target : {dotfiles / "prefs", fs::path(path)}) {
      const int fd = VoCreateTemporaryBeside(target.string(), &name);
      made = made && fd >= 0 && write(fd, "A = 1\n", 6) == 6;
    }
    _exit(made ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(gone, &status, 0), gone);
  ASSERT_EQ(status, 0);
  std::set<std::string> left;
  for (const fs::path& in : {sub, dotfiles})
    for (const auto& entry : fs::directory_iterator(in))
      if (entry.path().filename().string().rfind(".tavik-tmp-", 0) == 0) {
        left.insert(entry.path().string());
        const timespec old[2] = {{time(nullptr) - 7200, 0}, {time(nullptr) - 7200, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, entry.path().c_str(), old, 0), 0);
      }
  ASSERT_EQ(left.size(), 2u);
  // The user's files of similar names, in the form earlier saves used too.
  const std::string dead = std::to_string(gone);
  const std::vector<fs::path> kept = {sub / ("Prefs.txt.tmp-" + dead), sub / ("Prefs.txt.tmp-" + std::to_string(getppid())),
                                      dotfiles / "thesis.tex", dotfiles / "thesis.tex.tmp-31000",
                                      dotfiles / ("prefs.tmp-" + dead), dotfiles / ("Other.txt.tmp-" + dead)};
  for (const fs::path& file : kept) {
    std::ofstream(file) << "mine\n";
    const timespec old[2] = {{time(nullptr) - 7200, 0}, {time(nullptr) - 7200, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), old, 0), 0);
  }

  VoStandInPrefs prefs(path);
  prefs.Load();
  for (const std::string& file : left) EXPECT_FALSE(fs::exists(file)) << file;
  for (const fs::path& file : kept) EXPECT_EQ(ReadBytes(file.string()), "mine\n") << file;
}

}  // namespace

namespace {

// Dotfiles kept in a folder of their own, the preferences file a link to one of them: a save
// writes the link's target, and the link stays.
TEST_F(StandInPrefsTest, ASaveThroughALinkWritesItsTargetAndKeepsTheLink) {
  const fs::path sub = fs::path(path).parent_path(), dotfiles = folder / "dotfiles";
  const struct {
    const char* name;
    std::vector<std::pair<std::string, std::string>> links;  // link (below folder) -> what it holds
    std::string target;                                      // the file written, below folder
    std::set<std::string> after;                             // what the dotfiles folder holds then
  } cases[] = {
      {"absolute", {{"sub/Prefs.txt", (dotfiles / "prefs").string()}}, "dotfiles/prefs", {"prefs"}},
      {"relative", {{"sub/Prefs.txt", "../dotfiles/prefs"}}, "dotfiles/prefs", {"prefs"}},
      {"chain",
       {{"sub/Prefs.txt", "../dotfiles/latest"}, {"dotfiles/latest", "prefs"}},
       "dotfiles/prefs",
       {"latest", "prefs"}},
      {"dangling", {{"sub/Prefs.txt", "../dotfiles/new"}}, "dotfiles/new", {"new", "prefs"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(folder);
    fs::create_directories(sub);
    fs::create_directories(dotfiles);
    std::ofstream(dotfiles / "prefs") << "# mine\nKept = 1\n";
    for (const auto& [link, to] : c.links) fs::create_symlink(to, folder / link);
    VoStandInPrefs prefs(path);
    prefs.Load();
    prefs.Set("GUI/frame", "1 2 3 4");
    ASSERT_TRUE(prefs.Save()) << prefs.GetError();
    for (const auto& [link, to] : c.links) {
      EXPECT_TRUE(fs::is_symlink(folder / link)) << link;
      EXPECT_EQ(fs::read_symlink(folder / link), to) << link;
    }
    VoStandInPrefs again((folder / c.target).string());
    again.Load();
    EXPECT_EQ(again.Get("GUI/frame"), "1 2 3 4");
    if (c.target == "dotfiles/prefs") {
      EXPECT_EQ(ReadBytes((folder / c.target).string()).rfind("# mine\n", 0), 0u) << "what the user wrote stays";
    }
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dotfiles)) names.insert(entry.path().filename().string());
    EXPECT_EQ(names, c.after) << "no temporary left";
  }

  // A damaged target is kept aside beside itself, and the link still leads to the new file.
  fs::remove_all(folder);
  fs::create_directories(sub);
  fs::create_directories(dotfiles);
  std::ofstream(dotfiles / "prefs") << "Kept = 1\n[broken\n";
  fs::create_symlink("../dotfiles/prefs", path);
  {
    VoStandInPrefs prefs(path);
    prefs.Load();
    prefs.Set("GUI/frame", "5 6 7 8");
    ASSERT_TRUE(prefs.Save()) << prefs.GetError();
  }
  EXPECT_TRUE(fs::is_symlink(path));
  EXPECT_EQ(ReadBytes((dotfiles / "prefs.damaged").string()), "Kept = 1\n[broken\n");
  EXPECT_NE(ReadBytes(path).find("5 6 7 8"), std::string::npos);

  // Links that lead nowhere a file can be written: refused, the link left as it was.
  const struct {
    const char* name;
    const char* to;
    int error;
  } refused[] = {{"folder missing", "../nowhere/prefs", ENOENT}, {"loop", "Prefs.txt", ELOOP}};
  for (const auto& c : refused) {
    SCOPED_TRACE(c.name);
    fs::remove(path);
    fs::create_symlink(c.to, path);
    VoStandInPrefs prefs(path);
    prefs.Load();
    prefs.Set("GUI/frame", "1 2 3 4");
    EXPECT_FALSE(prefs.Save());
    EXPECT_EQ(prefs.GetError(), std::strerror(c.error));
    EXPECT_EQ(fs::read_symlink(path), c.to);
  }
}

}  // namespace

namespace {

// Preferences kept as a link to something that is no file: a save never renames over it, never
// opens it, and leaves it as it was. A character device (the user throwing the preferences away
// into /dev/null) takes nothing and the save counts as done; anything else is refused with its
// reason. A profile's save, which gives the mode its file has, goes the same way.
TEST_F(StandInPrefsTest, ASaveReplacesOnlyARegularFile) {
  const fs::path sub = fs::path(path).parent_path(), nodes = folder / "nodes";
  std::string unmade;
  for (const VoSpecialFile& file : VoSpecialFiles()) {
    SCOPED_TRACE(file.kind);
    fs::remove_all(folder);
    fs::create_directories(sub);
    fs::create_directories(nodes);
    const std::string node = (nodes / "node").string();
    if (!VoMakeSpecialFile(file, node)) {
      ASSERT_NE(geteuid(), 0u) << node;
      unmade += std::string(" ") + file.kind;
      continue;
    }
    fs::create_symlink(node, path);
    const auto before = VoNodeOf(node);
    VoStandInPrefs prefs(path);
    prefs.Load();
    for (int save = 0; save < 2; ++save) {
      prefs.Set("GUI/frame", save ? "5 6 7 8" : "1 2 3 4");
      EXPECT_EQ(prefs.Save(), !*file.told);
      EXPECT_EQ(prefs.GetError(), file.told);
    }
    const std::string profile = (sub / "Profile.icc").string();
    fs::create_symlink(node, profile);
    errno = 0;
    EXPECT_EQ(VoStandInPrefs::WriteReplacing(profile, "acsp", 4, std::string(), 0644), !*file.told);
    EXPECT_EQ(VoNodeOf(node), before) << "the same node, unwritten";
    EXPECT_TRUE(fs::is_symlink(path));
    std::set<std::string> names;
    for (const fs::path& in : {sub, nodes})
      for (const auto& entry : fs::directory_iterator(in)) names.insert(entry.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"Prefs.txt", "Profile.icc", "node"})) << "no temporary left";
  }
  if (!unmade.empty()) GTEST_SKIP() << "made only by root:" << unmade;
}

// A file replaced keeps its permissions and its group (where the process may give it); a new one
// is made as before, the preferences for their owner alone, a profile with the mode given.
TEST_F(StandInPrefsTest, AReplacedFileKeepsItsModeAndGroup) {
  const fs::path sub = fs::path(path).parent_path();
  // A group the test's user may give where it is not root: its own.
  const gid_t group = geteuid() == 0 ? 4242 : getegid();
  const struct {
    const char* name;
    mode_t before;  // 0: no file yet
    bool linked;
    mode_t given;   // 0: the preferences' save
    mode_t after;
  } rows[] = {
      {"preferences over 0644", 0644, false, 0, 0644},
      {"preferences through a link over 0640", 0640, true, 0, 0640},
      {"new preferences", 0, false, 0, 0600},
      {"profile over 0604", 0604, false, 0600, 0604},
      {"new profile", 0, false, 0644, 0644},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    fs::remove_all(folder);
    fs::create_directories(sub);
    const std::string file = row.linked ? (folder / "target").string() : path;
    if (row.linked) fs::create_symlink(file, path);
    if (row.before) {
      std::ofstream(file) << "A = 1\n";
      ASSERT_EQ(chmod(file.c_str(), row.before), 0);
      ASSERT_EQ(chown(file.c_str(), static_cast<uid_t>(-1), group), 0);
    }
    if (row.given) {
      ASSERT_TRUE(VoStandInPrefs::WriteReplacing(path, "acsp", 4, std::string(), row.given));
    } else {
      VoStandInPrefs prefs(path);
      prefs.Load();
      prefs.Set("B", "2");
      ASSERT_TRUE(prefs.Save()) << prefs.GetError();
    }
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, row.after);
    if (row.before) {
      EXPECT_EQ(info.st_gid, group);
    }
  }
}

// The system follows 40 links in a path: a save follows as many, and refuses a 41st as the
// system does.
TEST_F(StandInPrefsTest, ASaveFollowsAsManyLinksAsTheSystem) {
  for (const int count : {40, 41}) {
    SCOPED_TRACE(count);
    fs::remove_all(folder);
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(folder / "prefs") << "A = 1\n";
    std::string next = (folder / "prefs").string();
    for (int i = 1; i < count; ++i) {
      const std::string link = (folder / ("link" + std::to_string(i))).string();
      fs::create_symlink(next, link);
      next = link;
    }
    fs::create_symlink(next, path);
    VoStandInPrefs prefs(path);
    prefs.Load();
    EXPECT_EQ(prefs.Get("A"), count == 40 ? "1" : "") << "read at start as the system opens it";
    prefs.Set("B", "2");
    EXPECT_EQ(prefs.Save(), count == 40);
    EXPECT_EQ(prefs.GetError(), count == 40 ? "" : std::strerror(ELOOP));
    EXPECT_EQ(ReadBytes((folder / "prefs").string()), count == 40 ? "A = 1\nB = 2\n" : "A = 1\n");
  }
}

// A damaged file behind a link to a name of 250 bytes is kept aside under a name that fits,
// recognisably its damaged copy, and never over a file the user has of that name.
TEST_F(StandInPrefsTest, ADamagedFileOfALongNameIsKeptAsideUnderANameThatFits) {
  const fs::path sub = fs::path(path).parent_path(), dotfiles = folder / "dotfiles";
  fs::create_directories(sub);
  fs::create_directories(dotfiles);
  const std::string name(250, 'p');
  std::ofstream(dotfiles / name) << "Kept = 1\n[broken\n";
  fs::create_symlink(dotfiles / name, path);
  const std::string cut = name.substr(0, 255 - strlen(".damaged")) + ".damaged";
  std::ofstream(dotfiles / cut) << "the user's own";
  VoStandInPrefs prefs(path);
  prefs.Load();
  prefs.Set("GUI/frame", "5 6 7 8");
  ASSERT_TRUE(prefs.Save()) << prefs.GetError();
  EXPECT_EQ(ReadBytes((dotfiles / cut).string()), "the user's own");
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dotfiles)) names.insert(entry.path().filename().string());
  const std::string copy = name.substr(0, 255 - strlen(".damaged-2")) + ".damaged-2";
  EXPECT_EQ(names, (std::set<std::string>{name, cut, copy}));
  EXPECT_EQ(ReadBytes((dotfiles / copy).string()), "Kept = 1\n[broken\n");
  EXPECT_NE(ReadBytes(path).find("5 6 7 8"), std::string::npos);
  EXPECT_TRUE(fs::is_symlink(path));
}

}  // namespace

namespace {

// A preferences file that is there but cannot be read holds settings this program cannot see: no
// save writes over it, whether it could not be read at the start or only at the save; one the
// load could not read is not written until the next load, even once it can be read. The defaults
// stand in for it meanwhile, and the reason is the system's. A file of another owner
// needs root to be made; its row runs as an unprivileged user then, as the others do.
TEST_F(StandInPrefsTest, AFileThatCannotBeReadIsNeverWrittenOver) {
  const fs::path sub = fs::path(path).parent_path();
  const std::string mine = "# my notes\nUser/Note = keep me\n";
  const bool root = geteuid() == 0;
  const uid_t user = VoUserId();
  const gid_t userGroup = VoUserGroup();
  enum class Kind { OwnWriteOnly, Others, WriteOnlyAfterLoad, ReadableAfterLoad, ReadError };
  const struct {
    const char* name;
    Kind kind;
    const char* reason;    // why it could not be read
    const char* atLoad;    // the read error Load found
    const char* note;      // User/Note after Load
    const char* updates;   // UpdateCheck/UpdateIntervalEnabled after Load: "0" is the default's
  } rows[] = {
      {"the owner's, mode 0200", Kind::OwnWriteOnly, "Permission denied", "Permission denied", "", "0"},
      {"another's, mode 0600", Kind::Others, "Permission denied", "Permission denied", "", "0"},
      {"made mode 0200 after it was read", Kind::WriteOnlyAfterLoad, "Permission denied", "", "keep me", ""},
      {"the owner's, mode 0200, made 0600 after the load", Kind::ReadableAfterLoad, "Permission denied",
       "Permission denied", "", "0"},
      {"an input/output error on reading", Kind::ReadError, "Input/output error", "Input/output error", "", "0"},
  };
  std::string skipped;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    if (row.kind == Kind::Others && !root) {
      skipped += std::string(" ") + row.name;
      continue;
    }
    fs::remove_all(folder);
    fs::create_directories(sub);
    struct stat before {};
    if (row.kind == Kind::ReadError) {
      // Reading the process's own memory from address 0 fails as a bad disk does.
      fs::create_symlink("/proc/self/mem", path);
    } else {
      std::ofstream(path, std::ios::binary) << mine;
      const bool others = row.kind == Kind::Others;
      ASSERT_EQ(chown(path.c_str(), others ? 0 : user, others ? 0 : userGroup), 0);
      const bool writeOnly = row.kind == Kind::OwnWriteOnly || row.kind == Kind::ReadableAfterLoad;
      ASSERT_EQ(chmod(path.c_str(), writeOnly ? 0200 : 0600), 0);
      ASSERT_EQ(stat(path.c_str(), &before), 0);
    }
    for (const fs::path& mineToWrite : {folder, sub}) ASSERT_EQ(chown(mineToWrite.c_str(), user, userGroup), 0);
    // The child's process is no longer the test's: /proc/self is its own, read as that user.
    const bool asUser = row.kind != Kind::ReadError;
    const auto step = [&] {
      VoStandInPrefs prefs(path);
      prefs.Load();
      std::string seen = prefs.GetReadError() + "|" + prefs.Get("User/Note").GetCString() + "|" +
                         prefs.Get("UpdateCheck/UpdateIntervalEnabled").GetCString();
      if (row.kind == Kind::WriteOnlyAfterLoad && chmod(path.c_str(), 0200) != 0) return std::string("chmod failed");
      // The settings the load could not read are still unknown to this session.
      if (row.kind == Kind::ReadableAfterLoad && chmod(path.c_str(), 0600) != 0) return std::string("chmod failed");
      // A change saved, and a later one (the quit's).
      for (const char* frame : {"1 2 3 4", "5 6 7 8"}) {
        prefs.Set("GUI/frame", frame);
        seen += std::string("|") + (prefs.Save() ? "saved" : "not saved") + ": " + prefs.GetError() + " / " +
                prefs.GetReadError();
      }
      return seen;
    };
    const std::string said = asUser ? VoAsUser(step) : step();
    const std::string refused = std::string("|not saved: ") + row.reason + " / " + row.reason;
    EXPECT_EQ(said, std::string(row.atLoad) + "|" + row.note + "|" + row.updates + refused + refused);
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(sub)) names.insert(entry.path().filename().string());
    EXPECT_EQ(names, std::set<std::string>{"Prefs.txt"}) << "no temporary, no copy set aside";
    if (row.kind == Kind::ReadError) {
      EXPECT_EQ(fs::read_symlink(path), "/proc/self/mem");
      continue;
    }
    struct stat after {};
    ASSERT_EQ(stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "the same file";
    const mode_t made = row.kind == Kind::WriteOnlyAfterLoad ? 0200 : row.kind == Kind::ReadableAfterLoad ? 0600 : 0;
    EXPECT_EQ(after.st_mode & 07777, made ? made : before.st_mode & 07777);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    // Not root, the test reads its own file once it may.
    if (!root) {
      ASSERT_EQ(chmod(path.c_str(), 0600), 0);
    }
    EXPECT_EQ(ReadBytes(path), mine);
  }
  if (!skipped.empty()) GTEST_SKIP() << "only root makes a file of another owner:" << skipped;
}

}  // namespace
