#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "VoSystem.h"

TEST(Clock, MeasuresWallTimeNotProcessorTime) {
  int64_t start = GetMilliseconds();
  EXPECT_GE(start, 0);
  // A sleeping process uses no processor time: a processor clock would barely move.
  EXPECT_EQ(SleepMilliseconds(60), 60);
  EXPECT_GE(GetElapsedMilliseconds(start), 60);
  EXPECT_GE(GetMilliseconds(), start + 60);
  EXPECT_EQ(SleepMilliseconds(0), 0);
  EXPECT_EQ(SleepMilliseconds(-5), 0);
}

TEST(Clock, ElapsedHandlesARestartedClock) {
  struct {
    int64_t start, now, elapsed;
  } cases[] = {{1000, 600, 0}, {1000, 400, 400}, {1000, 1500, 500}, {1000, 1000, 0}, {1000, 501, 0}, {1000, 500, 500}};
  for (auto& c : cases) EXPECT_EQ(GetElapsedMilliseconds(c.start, c.now), c.elapsed) << c.start << " " << c.now;
}

TEST(Bits, GetAndSetTakeTheBitModulo32) {
  EXPECT_TRUE(GetBit(0x80000000u, 31));
  EXPECT_TRUE(GetBit(0x2u, 33));
  EXPECT_FALSE(GetBit(0x2u, 0));
  EXPECT_EQ(SetBit(0, 4, true), 0x10u);
  EXPECT_EQ(SetBit(0xFFu, 36, false), 0xEFu);
  EXPECT_EQ(SetBit(0x1u, 32, true), 0x1u);
}

class KeyState : public ::testing::Test {
protected:
  void SetUp() override {
    SetKeyStateFunc([this](VoModifierKey key) {
      return (key == VoModifierKey::Shift && shift) || (key == VoModifierKey::Alt && alt) ||
             (key == VoModifierKey::Control && ctrl);
    });
  }
  void TearDown() override { SetKeyStateFunc(nullptr); }
  bool shift = false, alt = false, ctrl = false;
};

TEST_F(KeyState, SecondKeyMustBeHeldToo) {
  shift = true;
  EXPECT_TRUE(IsKeyDown(kKeyLeftShift));
  EXPECT_FALSE(IsKeyDown(kKeyLeftShift, kKeyAlt));
  alt = true;
  EXPECT_TRUE(IsKeyDown(kKeyLeftShift, kKeyAlt));
  shift = false;
  EXPECT_FALSE(IsKeyDown(kKeyLeftShift, kKeyAlt));
}

TEST_F(KeyState, CodesMapToModifiersAndOthersAreNeverDown) {
  shift = alt = ctrl = true;
  for (int code : {3, 4, 6, 9, 10}) EXPECT_TRUE(IsKeyDown(code)) << code;
  for (int code : {0, 1, 2, 5, 7, 8, 11, -1}) EXPECT_FALSE(IsKeyDown(code)) << code;
  SetKeyStateFunc(nullptr);
  EXPECT_FALSE(IsKeyDown(kKeyCtrl)) << "without a key-state source nothing is down";
}

TEST(ShellOpener, GoesThroughTheReplaceableOpener) {
  std::vector<std::pair<std::string, VoOpenKind>> opened;
  SetShellOpener([&](const char* target, VoOpenKind kind) {
    opened.emplace_back(target, kind);
    return true;
  });
  EXPECT_TRUE(CallShellOpener("https://example.org/x", VoOpenKind::Url));
  EXPECT_FALSE(CallShellOpener("", VoOpenKind::Document)) << "nothing to open";
  EXPECT_FALSE(CallShellOpener(nullptr, VoOpenKind::Document));
  SetShellOpener(nullptr);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].first, "https://example.org/x");
  EXPECT_EQ(opened[0].second, VoOpenKind::Url);
}

namespace {

// PATH holds only a folder of the test's own while it lives.
class OwnPath {
public:
  OwnPath() {
    char pattern[] = "/tmp/vo-opener-XXXXXX";
    folder = mkdtemp(pattern) ? pattern : "";
    const char* was = getenv("PATH");
    previous = was ? was : "";
    setenv("PATH", folder.c_str(), 1);
  }
  ~OwnPath() {
    setenv("PATH", previous.c_str(), 1);
    std::filesystem::remove_all(folder);
  }
  // An executable shell script of that name in the folder.
  void Add(const std::string& name, const std::string& script) const {
    const std::string path = folder + "/" + name;
    std::ofstream(path) << "#!/bin/sh\nPATH=/usr/bin:/bin\n" << script;
    chmod(path.c_str(), 0755);
  }
  std::string folder, previous;
};

std::string Contents(const std::string& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Whether the process is gone, not a zombie either: only then is its /proc entry removed.
bool Reaped(pid_t pid) { return !std::filesystem::exists("/proc/" + std::to_string(pid)); }

// Asked again until it holds, for up to two minutes (a loaded machine starts a shell slowly).
template <class Condition>
bool Eventually(Condition condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
  while (!condition() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  return condition();
}

}  // namespace

TEST(ShellOpener, TheBuiltInOpenerTellsAMissingXdgOpen) {
  OwnPath path;
  ASSERT_FALSE(path.folder.empty());
  int error = -1;
  EXPECT_FALSE(CallShellOpener("https://example.org/help", VoOpenKind::Url, &error));
  EXPECT_EQ(error, ENOENT);
}

// xdg-open may show the page in the foreground as long as the user reads: the caller goes on at
// once, and once the opener ends it is reaped, not left a zombie.
TEST(ShellOpener, TheBuiltInOpenerNeitherWaitsForXdgOpenNorLeavesAZombie) {
  OwnPath path;
  ASSERT_FALSE(path.folder.empty());
  const std::string pidFile = path.folder + "/pid", argFile = path.folder + "/argument", done = path.folder + "/done";
  path.Add("xdg-open", "printf %s \"$1\" > '" + argFile + "'\necho $$ > '" + pidFile + "'.new\nmv '" + pidFile +
                           "'.new '" + pidFile + "'\nwhile [ ! -e '" + done + "' ]; do sleep 0.05; done\n");
  int error = -1;
  ASSERT_TRUE(CallShellOpener("https://example.org/help?a=1&b=2", VoOpenKind::Url, &error));
  EXPECT_EQ(error, 0);
  ASSERT_TRUE(Eventually([&] { return std::filesystem::exists(pidFile); })) << "xdg-open never ran";
  const pid_t pid = std::stoi(Contents(pidFile));
  EXPECT_FALSE(Reaped(pid)) << "the opener still runs while the call has returned";
  EXPECT_EQ(Contents(argFile), "https://example.org/help?a=1&b=2") << "the address reaches it whole, no shell between";
  std::ofstream(done).flush();
  EXPECT_TRUE(Eventually([&] { return Reaped(pid); })) << "xdg-open " << pid << " was left a zombie";
}

// The program ignores SIGXFSZ and takes SIGTERM itself; the opener it starts gets every signal at
// its default and none blocked, whatever the program's thread had blocked, and the program keeps
// its own dispositions.
TEST(ShellOpener, TheOpenerStartsWithDefaultSignals) {
  OwnPath path;
  ASSERT_FALSE(path.folder.empty());
  const std::string status = path.folder + "/status";
  // The reader takes the opener's place and reads its own state: a shell blocks every signal
  // while it starts a command, so a command reading the shell's state would measure the shell.
  path.Add("xdg-open", "exec grep -E '^Sig(Blk|Ign):' /proc/self/status > '" + status + "'\n");
  struct sigaction ignore {}, was {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGXFSZ, &ignore, &was);
  sigset_t blocked, before;
  sigemptyset(&blocked);
  sigaddset(&blocked, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &blocked, &before);
  const bool opened = CallShellOpener("https://example.org/", VoOpenKind::Url);
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  struct sigaction after {};
  sigaction(SIGXFSZ, &was, &after);
  ASSERT_TRUE(opened);
  EXPECT_EQ(after.sa_handler, SIG_IGN) << "the program's own disposition stays";
  unsigned long long blockedBits = ~0ull, ignoredBits = ~0ull;
  ASSERT_TRUE(Eventually([&] {
    return sscanf(Contents(status).c_str(), "SigBlk: %llx SigIgn: %llx", &blockedBits, &ignoredBits) == 2;
  })) << "xdg-open never told its signals: \"" << Contents(status) << "\"";
  EXPECT_EQ(blockedBits, 0u);
  // A shell started in the background ignores SIGQUIT before the test runs: only the program's
  // own signals are checked.
  for (int signal : {SIGXFSZ, SIGPIPE, SIGTERM, SIGHUP, SIGINT})
    EXPECT_EQ(ignoredBits & (1ull << (signal - 1)), 0u) << "signal " << signal << " ignored";
}

TEST(UUID, Version4TextsAreWellFormedAndDistinct) {
  char a[37], b[37];
  CreateUUIDChars(a);
  CreateUUIDChars(b);
  EXPECT_STRNE(a, b);
  ASSERT_EQ(strlen(a), 36u);
  for (int i = 0; i < 36; ++i) {
    if (i == 8 || i == 13 || i == 18 || i == 23)
      EXPECT_EQ(a[i], '-');
    else
      EXPECT_TRUE(strchr("0123456789abcdef", a[i])) << a;
  }
  EXPECT_EQ(a[14], '4');
  EXPECT_TRUE(strchr("89ab", a[19])) << a;
}

TEST(ShellFolders, FollowTheXdgVariablesAndHome) {
  std::string home = getenv("HOME");
  std::string data = getenv("XDG_DATA_HOME") ? getenv("XDG_DATA_HOME") : "";
  setenv("XDG_DATA_HOME", "/tmp/vo-data", 1);
  EXPECT_EQ(GetShellFolderPathText(kShellFolderAppData), "/tmp/vo-data");
  EXPECT_EQ(GetShellFolderPathText(kShellFolderLocalAppData), "/tmp/vo-data");
  setenv("XDG_DATA_HOME", "relative/not/allowed", 1);
  EXPECT_EQ(GetShellFolderPathText(kShellFolderAppData), home + "/.local/share");
  unsetenv("XDG_DOCUMENTS_DIR");
  EXPECT_EQ(GetShellFolderPathText(kShellFolderDocuments), home + "/Documents");
  EXPECT_EQ(GetShellFolderPathText(12345), "");
  if (data.empty())
    unsetenv("XDG_DATA_HOME");
  else
    setenv("XDG_DATA_HOME", data.c_str(), 1);
}

TEST(ShellOpener, UrlsAndMailLinks) {
  std::vector<std::string> opened;
  SetShellOpener([&](const char* target, VoOpenKind kind) {
    EXPECT_EQ(kind, VoOpenKind::Url);
    opened.emplace_back(target);
    return false;  // a failing opener is ignored
  });
  OpenURL("https://example.org/help?a=1");
  OpenMailLink("support@example.org", "Profile & link", "Line 1\nLine 2");
  OpenURL("");
  SetShellOpener(nullptr);
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0], "https://example.org/help?a=1");
  EXPECT_EQ(opened[1].rfind("mailto:support@example.org?subject=Profile", 0), 0u) << opened[1];
  EXPECT_EQ(opened[1].find_first_of(" \n"), std::string::npos) << opened[1];
  EXPECT_NE(opened[1].find("&body=Line"), std::string::npos) << opened[1];
  EXPECT_EQ(std::string(CreateUUIDText().GetCString()).size(), 36u);
}
