// The stand-in library as the program sees it: loaded from the program folder and driven
// through its exports only.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "VoFullDisk.h"
#include "VoSpecialFiles.h"
#include "VoAsUser.h"
#include "VoStandInTestFolder.h"

namespace fs = std::filesystem;

namespace {

using CallFunc = int32_t (*)(int32_t, int64_t, const char*, int64_t, intptr_t);
using InitFunc = int32_t (*)(const char*);
using DeInitFunc = void (*)();
using SetCommFunc = int32_t (*)(CallFunc);

struct Received {
  int32_t id;
  int64_t value;
  std::string text;
  int64_t param;
  intptr_t target;
};

std::vector<Received> received;
// A receiver that calls back into the library, as the program's windows do.
CallFunc libraryCallApp = nullptr;

int32_t Receiver(int32_t id, int64_t value, const char* text, int64_t param, intptr_t target) {
  received.push_back({id, value, text ? text : "", param, target});
  return 0;
}

constexpr int32_t kContextIds[] = {4040, 4120, 4230, 4270, 4280, 4720, 5300, 9180, 12300};

class StandInLibraryTest : public ::testing::Test {
protected:
  void SetUp() override {
    folder = StandInTestFolder("standin-lib");
    received.clear();
  }
  void TearDown() override {
    Unload();
    fs::remove_all(folder);
  }

  void Load(const char* name = "VoAppLib.so", const char* appName = "Tavik5") {
    handle = dlopen((std::string(VO_BIN_DIR) + "/" + name).c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr) << dlerror();
    appInit = reinterpret_cast<InitFunc>(dlsym(handle, "AppInit"));
    appDeInit = reinterpret_cast<DeInitFunc>(dlsym(handle, "AppDeInit"));
    setUICommFunc = reinterpret_cast<SetCommFunc>(dlsym(handle, "SetUICommFunc"));
    callApp = reinterpret_cast<CallFunc>(dlsym(handle, "CallApp"));
    ASSERT_TRUE(appInit && appDeInit && setUICommFunc && callApp);
    libraryCallApp = callApp;
    setUICommFunc(Receiver);
    appInit(appName);
  }
  void Unload() {
    if (!handle) return;
    setUICommFunc(nullptr);
    appDeInit();
    dlclose(handle);
    handle = nullptr;
  }
  void WriteScenario(const std::string& text) {
    std::ofstream((folder / "scenario.txt").string()) << text;
    setenv("VO_APPLIB_SCENARIO", (folder / "scenario.txt").c_str(), 1);
  }
  std::vector<std::string> JournalLines() { return StandInJournalLines(folder); }

  fs::path folder;
  void* handle = nullptr;
  InitFunc appInit = nullptr;
  DeInitFunc appDeInit = nullptr;
  SetCommFunc setUICommFunc = nullptr;
  CallFunc callApp = nullptr;
};

TEST_F(StandInLibraryTest, ExportsExactlyTheSixEntryPoints) {
  for (const char* lib : {"VoAppLib.so", "ForvaApp.so"}) {
    std::string command = "nm -D --defined-only " + std::string(VO_BIN_DIR) + "/" + lib;
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::set<std::string> names;
    char line[1024];
    while (fgets(line, sizeof line, pipe)) {
      std::istringstream fields(line);
      std::string address, kind, name;
      fields >> address >> kind >> name;
      if (kind == "T" || kind == "W" || kind == "D" || kind == "B" || kind == "V") names.insert(name);
    }
    ASSERT_EQ(pclose(pipe), 0);
    std::set<std::string> expected = {"AppInit",        "AppDeInit", "SetUICommFunc", "CallUI",
                                      "SetAppCommFunc", "CallApp"};
    std::set<std::string> ours;
    for (const std::string& name : names)
      if (name.rfind("__", 0) != 0) ours.insert(name);  // sanitizer bookkeeping aside
    EXPECT_EQ(ours, expected) << lib;
  }
}

TEST_F(StandInLibraryTest, PreferencesAreAnsweredInsideTheCallAndSurviveAReload) {
  Load();
  callApp(1013, 0, "PrefsViewOptions/DoShowPopups = false", 1, -1);
  callApp(1013, 0, "GUI/frame =  10 20 30 40", 1, -1);
  callApp(1013, 0, "Broken", 1, -1);
  received.clear();
  callApp(1013, 0, "GUI/frame", 0, -1);
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].id, 1013);
  EXPECT_EQ(received[0].target, -1);
  EXPECT_EQ(received[0].text, "GUI/frame =  10 20 30 40");
  callApp(1012, 0, "", 0, 0);
  EXPECT_TRUE(fs::exists(folder / "config" / "Tavik" / "VoAppLib-Preferences.txt"));
  Unload();

  Load();
  received.clear();
  for (const char* key : {"PrefsViewOptions/DoShowPopups", "UpdateCheck/UpdateIntervalEnabled",
                          "Unknown/Key", "Broken"})
    callApp(1013, 0, key, 0, -1);
  ASSERT_EQ(received.size(), 4u);
  EXPECT_EQ(received[0].text, "PrefsViewOptions/DoShowPopups = false");
  EXPECT_EQ(received[1].text, "UpdateCheck/UpdateIntervalEnabled = 0");
  EXPECT_EQ(received[2].text, "Unknown/Key = ");
  EXPECT_EQ(received[3].text, "Broken = ");
}

TEST_F(StandInLibraryTest, WritesWithoutACommitAreKeptAtShutDown) {
  Load();
  callApp(1013, 0, "Late = 1", 1, -1);
  Unload();
  Load();
  received.clear();
  callApp(1013, 0, "Late", 0, -1);
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].text, "Late = 1");
}

// A preference written without a commit (the window's place) that cannot be saved at shut-down
// is told to whoever still listens, once, whether the program committed it just before or not.
// The preferences lie on a full tmpfs where the test may mount one, else no file may grow.
TEST_F(StandInLibraryTest, PreferencesThatCannotBeSavedAtShutDownAreToldOnce) {
  const fs::path file = folder / "config" / "Tavik" / "VoAppLib-Preferences.txt";
  VoFullDisk disk(folder / "config", 200 * 1024);
  const std::string reason = disk.IsMounted() ? "No space left on device" : "File too large";
  for (const bool committed : {false, true}) {
    SCOPED_TRACE(committed ? "committed before shut-down" : "left to shut-down");
    Load();
    callApp(1013, 0, "GUI/frame =  10 20 30 40", 1, -1);
    received.clear();
    {
      std::unique_ptr<VoFileSizeLimit> limit;
      if (disk.IsMounted())
        disk.Fill();
      else
        limit = std::make_unique<VoFileSizeLimit>(16);
      if (committed) callApp(1012, 0, "", 0, 0);
      appDeInit();
    }
    std::vector<std::string> told;
    for (const Received& message : received)
      if (message.id == 1002 && message.target == 0) told.push_back(message.text);
    EXPECT_EQ(told, std::vector<std::string>{"The preferences could not be saved to \"" + file.string() + "\": " + reason +
                                             ". They stay in effect until the program ends."});
    EXPECT_FALSE(fs::exists(file));
    EXPECT_TRUE(fs::is_empty(file.parent_path())) << "no temporary file left";
    Unload();
    fs::remove(folder / "config" / ".filler");
  }
}

// The user's preferences file is there but they may not read it: their own of mode 0200, or one
// a run as root left root's own. Neither the start, nor a change that saves, nor the quit writes
// over it: it keeps its bytes, its mode and its owner. The user is told once why their settings
// could not be read, and the session runs on the defaults. One that becomes unreadable after the
// start is not written over either, nor one the user makes readable during the session: this
// session never read their settings. A root test runs each row as an unprivileged user; not root,
// it cannot make a file of another owner and skips that kind.
TEST_F(StandInLibraryTest, PreferencesThatCannotBeReadAreToldOnceAndNeverWrittenOver) {
  const fs::path config = folder / "config" / "Tavik", file = config / "VoAppLib-Preferences.txt";
  const std::string mine = "# my notes\nUser/Note = keep me\n";
  const bool root = geteuid() == 0;
  const uid_t user = VoUserId();
  const gid_t userGroup = VoUserGroup();
  const struct {
    const char* name;
    uid_t owner;
    mode_t mode;
    mode_t afterStart;  // the mode the user gives it after the start; 0: left as it is
  } kinds[] = {{"the user's own of mode 0200", user, 0200, 0},
               {"root's own of mode 0600", 0, 0600, 0},
               {"the user's own, made mode 0200 after the start", user, 0600, 0200},
               {"the user's own of mode 0200, made 0600 after the start", user, 0200, 0600}};
  enum class Moment { Start, Save, Quit };
  const struct {
    const char* name;
    Moment moment;
  } moments[] = {{"start", Moment::Start}, {"a change that saves", Moment::Save}, {"the quit", Moment::Quit}};
  const std::string told = "The preferences could not be read from \"" + file.string() + "\": Permission denied. ";
  const std::string atStart = "The program runs on its default settings and leaves the file as it is: changes made "
                              "now are not saved.";
  const std::string later = "The file is left as it is: changes made now stay in effect until the program ends.";
  std::string skipped;
  for (const auto& kind : kinds) {
    if (kind.owner != user && !root) {
      skipped += std::string(" ") + kind.name;
      continue;
    }
    for (const auto& moment : moments) {
      SCOPED_TRACE(std::string(kind.name) + ", " + moment.name);
      fs::remove_all(folder / "config");
      fs::remove(folder / "journal.txt");
      fs::create_directories(config);
      std::ofstream(file, std::ios::binary) << mine;
      for (const fs::path& users : {folder, folder / "config", config})
        ASSERT_EQ(chown(users.c_str(), user, userGroup), 0);
      ASSERT_EQ(chown(file.c_str(), kind.owner, kind.owner == user ? userGroup : 0), 0);
      ASSERT_EQ(chmod(file.c_str(), kind.mode), 0);
      struct stat before {};
      ASSERT_EQ(stat(file.c_str(), &before), 0);

      const std::string said = VoAsUser([&] {
        Load();
        if (!callApp) return std::string("not loaded");
        callApp(1013, 0, "User/Note", 0, -1);
        callApp(1013, 0, "UpdateCheck/UpdateIntervalEnabled", 0, -1);
        if (kind.afterStart && chmod(file.c_str(), kind.afterStart) != 0) return std::string("chmod failed");
        // The program's first ticks, its window's place written and committed, more ticks; at
        // the quit, what it wrote last is left to the shut-down.
        for (int tick = 0; tick < 3; ++tick) callApp(0, 0, "", 0, 0);
        if (moment.moment != Moment::Start) callApp(1013, 0, "GUI/frame =  10 20 30 40", 1, -1);
        if (moment.moment == Moment::Save) {
          callApp(1012, 0, "", 0, 0);
          callApp(0, 0, "", 0, 0);
          callApp(1013, 0, "GUI/frame =  50 60 70 80", 1, -1);
          callApp(1012, 0, "", 0, 0);
        }
        if (moment.moment == Moment::Quit) appDeInit();
        std::string seen;
        for (const Received& message : received)
          if ((message.id == 1002 && message.target == 0) || message.id == 1013) seen += message.text + "\n";
        return seen;
      });
      std::vector<std::string> lines;
      std::istringstream text(said);
      for (std::string line; std::getline(text, line);) lines.push_back(line);
      std::vector<std::string> expected = {"User/Note = ", "UpdateCheck/UpdateIntervalEnabled = 0", told + atStart};
      // Only the user's own file of mode 0600 is read at the start.
      if (kind.owner == user && kind.mode == 0600) {
        expected = {"User/Note = keep me", "UpdateCheck/UpdateIntervalEnabled = "};
        if (moment.moment != Moment::Start) expected.push_back(told + later);
      }
      EXPECT_EQ(lines, expected);

      struct stat after {};
      ASSERT_EQ(stat(file.c_str(), &after), 0);
      EXPECT_EQ(after.st_ino, before.st_ino) << "the same file";
      EXPECT_EQ(after.st_mode, kind.afterStart ? (before.st_mode & ~07777) | kind.afterStart : before.st_mode);
      EXPECT_EQ(after.st_uid, before.st_uid);
      EXPECT_EQ(after.st_gid, before.st_gid);
      // Not root, the test reads its own file once it may.
      if (!root) {
        ASSERT_EQ(chmod(file.c_str(), 0600), 0);
      }
      std::ifstream in(file, std::ios::binary);
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), mine);
      std::set<std::string> names;
      for (const auto& entry : fs::directory_iterator(config)) names.insert(entry.path().filename().string());
      EXPECT_EQ(names, std::set<std::string>{file.filename().string()}) << "no temporary, no copy set aside";
    }
  }
  if (!skipped.empty()) GTEST_SKIP() << "only root makes a file of another owner:" << skipped;
}

TEST_F(StandInLibraryTest, TaskContextsGetDistinctHandlesAndTheBatchHandleComesUnasked) {
  WriteScenario("");
  Load();
  std::set<int64_t> handles;
  for (int32_t id : kContextIds) {
    received.clear();
    callApp(id, 0, "", 0, 0);
    ASSERT_EQ(received.size(), 1u) << id;
    EXPECT_EQ(received[0].id, id);
    EXPECT_EQ(received[0].target, 0);
    handles.insert(received[0].param);
  }
  received.clear();
  callApp(0, 0, "", 0, 0);
  callApp(0, 0, "", 0, 0);
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].id, 6100);
  handles.insert(received[0].param);

  EXPECT_EQ(handles.size(), 10u);
  for (int64_t handle : handles) {
    EXPECT_GT(handle, 0);
    EXPECT_LE(handle, INT32_MAX);
    EXPECT_FALSE(handle >= 1000 && handle <= 100999) << handle;
  }
  // A context id sent to a task is a task message, not a request for a context.
  received.clear();
  callApp(4230, 0, "", 0, *handles.begin());
  EXPECT_TRUE(received.empty());
}

TEST_F(StandInLibraryTest, ScenarioRepliesTicksAndShutDownMessages) {
  WriteScenario(
      "# replies go to the task's handle\n"
      "On = 4231\n{\n"
      "\tSend = 4232\n\t{\n\t\tTask = 4230\n\t\tParam = -1\n\t\tValue = 5000000000\n"
      "\t\tText = \"two words\"\n\t}\n"
      "\tSend = 3\n\t{\n\t\tTarget = 77\n\t}\n"
      "\tSend = 44\n\t{\n\t\tTarget = Request\n\t}\n"
      "}\n"
      "On = 12152\n{\n\tSend = 12152\n\tSend = 1000\n}\n"
      "On = 5\n{\n\tSend = 1\n\t{\n\t\tTask = 1234\n\t}\n\tSend = notanumber\n\tSend = 2\n}\n"
      "Tick = 2\n{\n\tSend = 12\n}\n"
      "DeInit =\n{\n\tSend = 1000\n\t{\n\t\tText = bye\n\t}\n}\n"
      "Unknown = entry\n");
  Load();
  callApp(4230, 0, "", 0, 0);
  int64_t deviceLink = received.back().param;
  received.clear();

  callApp(4231, 0, "/tmp/a.icc", -1, deviceLink);
  ASSERT_EQ(received.size(), 3u);
  EXPECT_EQ(received[0].id, 4232);
  EXPECT_EQ(received[0].target, deviceLink);
  EXPECT_EQ(received[0].param, -1);
  EXPECT_EQ(received[0].value, 5000000000);
  EXPECT_EQ(received[0].text, "two words");
  EXPECT_EQ(received[1].id, 3);
  EXPECT_EQ(received[1].target, 77);
  EXPECT_EQ(received[2].target, deviceLink) << "a reply to the request's own target";

  // 12152 is never echoed; the other reply still goes out. A bad entry is skipped.
  received.clear();
  callApp(12152, 0, "", 0, deviceLink);
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].id, 1000);
  received.clear();
  callApp(5, 0, "", 0, 0);
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].id, 2);

  received.clear();
  for (int tick = 0; tick < 4; ++tick) callApp(0, 0, "", 0, 0);
  std::vector<int32_t> ids;
  for (const Received& r : received) ids.push_back(r.id);
  EXPECT_EQ(ids, (std::vector<int32_t>{6100, 12}));

  received.clear();
  appDeInit();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].text, "bye");
  appInit("Tavik5");  // Unload de-initialises once more
}

// The task logic answers only the task's own handle, and only when the scenario runs it.
TEST_F(StandInLibraryTest, TaskLogicAnswersListUpdatesToTheTaskHandle) {
  fs::create_directories(folder / "icc");
  fs::copy_file("/usr/share/color/icc/sRGB.icc", folder / "icc" / "sRGB.icc");
  setenv("VO_APPLIB_PROFILE_FOLDERS", (folder / "icc").c_str(), 1);
  for (const char* scenario : {"Tasks = On\n", "Tasks = Off\n", "Tasks = maybe\n"}) {
    WriteScenario(scenario);
    Load();
    callApp(4230, 0, "", 0, 0);
    int64_t deviceLink = received.back().param;
    received.clear();
    callApp(4040, 0, "", 0, 0);
    // The context answer comes first; the task may send its settings after it.
    int64_t editLink = received.front().param;
    received.clear();
    callApp(12152, 0, "", 0, deviceLink);
    std::vector<int32_t> ids;
    for (const Received& r : received) ids.push_back(r.id);
    if (std::string(scenario) == "Tasks = On\n") {
      // The device link's correction list follows: emptied, "None" and selected.
      EXPECT_EQ(ids, (std::vector<int32_t>{4231, 4231, 4231, 4233, 4233, 4233, 1017, 4234, 4234, 4234}));
      EXPECT_EQ(received[1].text, "sRGB") << "the description of Debian's sRGB profile";
      for (const Received& r : received) EXPECT_EQ(r.target, deviceLink);
      received.clear();
      callApp(12152, 0, "", 0, editLink);
      EXPECT_EQ(received.front().id, 4050);
      received.clear();
      callApp(12152, 0, "", 0, 0);
      callApp(4231, 0, "", 0, editLink);
      EXPECT_TRUE(received.empty()) << "no handle, or not the task's message";
    } else {
      EXPECT_TRUE(ids.empty()) << scenario;
    }
    Unload();
  }
  unsetenv("VO_APPLIB_PROFILE_FOLDERS");
}

TEST_F(StandInLibraryTest, DefaultScenarioSendsPresetsWithTheContexts) {
  Load();
  for (auto [context, preset] : {std::pair{4230, 4249}, {4280, 4249}, {4720, 4249}, {4120, 4142}}) {
    received.clear();
    callApp(context, 0, "", 0, 0);
    const int64_t handle = received.at(0).param;
    // The device-link and ink-saving tasks fill their pages when the first one is shown.
    if (context == 4230 || context == 4280) callApp(12151, 0, "", 0, handle);
    std::vector<Received> presets;
    for (const Received& r : received)
      if (r.id == preset) presets.push_back(r);
    ASSERT_GE(presets.size(), 3u) << context;
    EXPECT_EQ(presets[0].value, -2) << "emptied first";
    EXPECT_EQ(presets[1].value, -1);
    EXPECT_EQ(presets[1].text, "Default");
    EXPECT_EQ(presets.back().value, 0) << "then one selected";
    for (const Received& r : presets) EXPECT_EQ(r.target, handle);
  }
}

TEST_F(StandInLibraryTest, OffersBothToolsEntriesOpensTheGlobalsAndAnswersAbout) {
  Load();
  // Asked at start, each entry is offered.
  for (int32_t entry : {4270, 4650}) {
    received.clear();
    callApp(3, 0, "", entry, 0);
    ASSERT_EQ(received.size(), 1u) << entry;
    EXPECT_EQ(received[0].id, 3);
    EXPECT_EQ(received[0].param, entry);
    EXPECT_EQ(received[0].target, 0);
    EXPECT_EQ(received[0].text, "1");
  }
  // "Globals...": the answer opens the dialog, whose text follows to its handle.
  received.clear();
  callApp(4650, 0, "", 0, 0);
  ASSERT_EQ(received.size(), 2u);
  EXPECT_EQ(received[0].id, 4650);
  const int64_t globals = received[0].param;
  EXPECT_GT(globals, 100999);
  EXPECT_EQ(received[1].id, 4651);
  EXPECT_EQ(received[1].target, globals);
  EXPECT_NE(received[1].text.find("\nLoadModules = 1\n"), std::string::npos) << received[1].text;
  // Apply takes the dialog's text; Reload goes back to the saved one, Save keeps the new one,
  // Reset gives the defaults (answer null).
  const struct {
    int32_t button;
    const char* text;
    const char* answer;
  } buttons[] = {{4652, "LoadModules = 0\n", "LoadModules = 0\n"},
                 {4653, "", "LoadModules = 0\n"},
                 {4654, "", nullptr},
                 {4656, "KeepTempFiles = 1\n", "KeepTempFiles = 1\n"},
                 {4654, "", "KeepTempFiles = 1\n"},
                 {4655, "", nullptr}};
  for (const auto& b : buttons) {
    received.clear();
    callApp(b.button, 0, b.text, 0, globals);
    ASSERT_EQ(received.size(), 1u) << b.button;
    EXPECT_EQ(received[0].id, 4651);
    EXPECT_EQ(received[0].target, globals);
    if (b.answer)
      EXPECT_EQ(received[0].text, b.answer) << b.button;
    else
      EXPECT_NE(received[0].text.find("\nLoadModules = 1\n"), std::string::npos) << b.button << " the defaults";
  }
  // About: the program's name, version and rights from its strings, as a message box.
  received.clear();
  callApp(9000, 0, "", 0, 0);
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].id, 1000);
  EXPECT_EQ(received[0].target, 0);
  EXPECT_EQ(received[0].text, "Tavik 5\nVersion 5.0 (build 32004)\n\u00a9 2026 Harvenwold");
}

// Help > "Save support data...": the library writes the file the user chose, over an older
// one, and says where in the window's information line; or why not.
TEST_F(StandInLibraryTest, SupportDataGoToTheChosenFileWithANote) {
  Load();
  constexpr intptr_t kWindow = 1001;
  const fs::path file = folder / "Support data.txt";
  std::ofstream(file) << "older";
  received.clear();
  callApp(34, 0, file.c_str(), 0, kWindow);
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].id, 1017);
  EXPECT_EQ(received[0].param, 1000);
  EXPECT_EQ(received[0].target, kWindow);
  EXPECT_EQ(received[0].text, "Support data saved to " + file.string());
  std::ifstream in(file);
  const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(data.rfind("Tavik 5 support data\nProgram version: 5.0 (build 32004)\n", 0), 0u) << data;
  EXPECT_NE(data.find("\nPreferences file: "), std::string::npos) << data;

  received.clear();
  const std::string nowhere = (file / "support.txt").string();
  callApp(34, 0, nowhere.c_str(), 0, kWindow);
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].param, 1002);
  EXPECT_EQ(received[0].text, "Support data not saved to " + nowhere + ": Not a directory");

  // Any name the file system takes, and a file that is a link to one kept elsewhere (the link stays).
  const fs::path kept = folder / "kept" / "support.txt";
  fs::create_directories(kept.parent_path());
  std::ofstream(kept) << "older";
  fs::create_symlink("kept/support.txt", folder / "linked.txt");
  const struct {
    std::string chosen;
    fs::path written;
  } cases[] = {{(folder / (std::string(246, 'S') + ".txt")).string(), folder / (std::string(246, 'S') + ".txt")},
               {(folder / "linked.txt").string(), kept}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chosen);
    received.clear();
    callApp(34, 0, c.chosen.c_str(), 0, kWindow);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].text, "Support data saved to " + c.chosen);
    std::ifstream written(c.written);
    const std::string text((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.rfind("Tavik 5 support data\n", 0), 0u) << text;
  }
  EXPECT_TRUE(fs::is_symlink(folder / "linked.txt"));
  EXPECT_EQ(fs::read_symlink(folder / "linked.txt"), "kept/support.txt");
}

// Support data and preferences through a link to something that is no file: it stays as it was.
// A character device (/dev/null) takes nothing and nothing is said against it; anything else is
// refused with its reason, the preferences' refusal told once however often the program saves.
TEST_F(StandInLibraryTest, SavesThroughALinkToSomethingThatIsNoFileLeaveItAsItWas) {
  constexpr intptr_t kWindow = 1001;
  const fs::path prefs = folder / "config" / "Tavik" / "VoAppLib-Preferences.txt";
  std::string unmade;
  for (const VoSpecialFile& file : VoSpecialFiles()) {
    SCOPED_TRACE(file.kind);
    const fs::path node = folder / "node";
    fs::remove_all(node);
    fs::remove_all(prefs.parent_path());
    fs::create_directories(prefs.parent_path());
    if (!VoMakeSpecialFile(file, node.string())) {
      ASSERT_NE(geteuid(), 0u);
      unmade += std::string(" ") + file.kind;
      continue;
    }
    const auto before = VoNodeOf(node.string());
    const fs::path support = folder / "support.txt";
    fs::remove(support);
    fs::create_symlink(node, support);
    fs::create_symlink(node, prefs);
    Load();
    received.clear();
    callApp(34, 0, support.c_str(), 0, kWindow);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].text, *file.told ? "Support data not saved to " + support.string() + ": " + file.told
                                           : "Support data saved to " + support.string());
    received.clear();
    for (const char* frame : {"GUI/frame = 1 2 3 4", "GUI/frame = 5 6 7 8"}) {
      callApp(1013, 0, frame, 1, -1);
      callApp(1012, 0, "", 0, 0);
    }
    Unload();
    std::vector<std::string> told;
    for (const Received& message : received)
      if (message.id == 1002 && message.target == 0) told.push_back(message.text);
    std::vector<std::string> expected;
    if (*file.told)
      expected.push_back("The preferences could not be saved to \"" + prefs.string() + "\": " + file.told +
                         ". They stay in effect until the program ends.");
    EXPECT_EQ(told, expected);
    EXPECT_EQ(VoNodeOf(node.string()), before) << "the same node, unwritten";
    EXPECT_TRUE(fs::is_symlink(prefs));
    EXPECT_TRUE(fs::is_symlink(support));
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.path().filename().string().rfind(".tavik-tmp-", 0) == 0) names.insert(entry.path().string());
    EXPECT_TRUE(names.empty()) << "no temporary left";
  }
  if (!unmade.empty()) GTEST_SKIP() << "made only by root:" << unmade;
}

// The OEM edition's library names the partner's product, also where the maker's strings lie
// beside the program (the OEM edition started with its own strings in the working directory);
// strings of the OEM edition beside it name it themselves.
TEST_F(StandInLibraryTest, TheOEMEditionsSupportDataAndAboutNameThePartnersProduct) {
  struct Case {
    const char* library;
    const char* internalName;
    const char* firstLine;
    const char* about;
  } cases[] = {
      {"ForvaApp.so", "Forva Tavik", "Ravensholt Forva support data", "Ravensholt Forva\nVersion 5.0 (build 32004)"},
      {"ForvaApp.so", "", "Ravensholt Forva support data", "Ravensholt Forva\nVersion 5.0 (build 32004)"},
      {"VoAppLib.so", "Tavik5", "Tavik 5 support data", "Tavik 5\nVersion 5.0 (build 32004)\n\u00a9 2026 Harvenwold"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.library) + " " + c.internalName);
    Load(c.library, c.internalName);
    const fs::path file = folder / "support.txt";
    received.clear();
    callApp(34, 0, file.c_str(), 0, 1001);
    std::ifstream in(file);
    std::string firstLine;
    std::getline(in, firstLine);
    EXPECT_EQ(firstLine, c.firstLine);
    received.clear();
    callApp(9000, 0, "", 0, 0);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].text, c.about) << "the maker's rights are not the partner's";
    Unload();
  }
}

TEST_F(StandInLibraryTest, JournalRecordsEveryEventInOrder) {
  Load();
  callApp(6, 7, "line\tone\ntwo\\", 8, 9);
  Unload();
  std::vector<std::string> lines = JournalLines();
  std::vector<std::string> expected = {
      "SetUICommFunc\t1",
      "AppInit\tTavik5\tVoAppLib",
      "Received\t6\t9\t8\t7\tline\\tone\\ntwo\\\\",
      "SetUICommFunc\t0",
      "AppDeInit",
  };
  EXPECT_EQ(lines, expected);
}

TEST_F(StandInLibraryTest, AnswersThatLeadToNewRequestsStopAtALimit) {
  WriteScenario("On = 50\n{\n\tSend = 50\n}\n");
  Load();
  // The receiver sends every 50 straight back, as a careless window might.
  static int bounces = 0;
  bounces = 0;
  setUICommFunc([](int32_t id, int64_t value, const char* text, int64_t param,
                   intptr_t target) -> int32_t {
    ++bounces;
    return libraryCallApp(id, value, text, param, target);
  });
  callApp(50, 0, "", 0, 0);
  EXPECT_GT(bounces, 0);
  EXPECT_LT(bounces, 100);
  setUICommFunc(Receiver);
}

}  // namespace

TEST_F(StandInLibraryTest, DefaultScenarioAnswersSearchesAndPreviewsToTheAsker) {
  unsetenv("VO_APPLIB_SCENARIO");
  Load();
  received.clear();
  callApp(43, 0, "fogra", 0, 4242);
  ASSERT_EQ(received.size(), 4u);
  EXPECT_EQ(received[0].param, -1) << "the list is emptied first";
  for (const Received& r : received) {
    EXPECT_EQ(r.id, 44);
    EXPECT_EQ(r.target, 4242);
  }
  EXPECT_EQ(received[2].text, "Coated FOGRA39 (ISO 12647-2:2004)");

  received.clear();
  callApp(2014, 0, "/tmp/picture.tif", 64, 4343);
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].target, 4343);
  EXPECT_EQ(received[0].text.size(), size_t(received[0].param * received[0].value * 3 * 2))
      << "width x height RGB pixels as hex";
}

TEST_F(StandInLibraryTest, DefaultScenarioAnswersStartUpAndCloseRequests) {
  unsetenv("VO_APPLIB_SCENARIO");
  Load();
  std::set<int64_t> taskHandles;
  for (int32_t id : kContextIds) {
    callApp(id, 0, "", 0, 0);
    taskHandles.insert(received.back().param);
  }

  received.clear();
  callApp(1011, 0, "", 0, 0);
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].id, 1011);
  EXPECT_EQ(received[0].target, 0) << "to the application object";
  const int64_t splash = received[0].param;
  EXPECT_GT(splash, 0);
  EXPECT_LE(splash, INT32_MAX);
  EXPECT_FALSE(splash >= 1000 && splash <= 100999) << "outside the program's comm ids";
  EXPECT_EQ(taskHandles.count(splash), 0u);

  // The window that asks may close; the answer goes to it alone.
  for (intptr_t window : {intptr_t(4711), intptr_t(splash)}) {
    received.clear();
    callApp(1101, 0, "", 0, window);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].id, 1101);
    EXPECT_EQ(received[0].target, window);
  }
  received.clear();
  callApp(1101, 0, "", 0, 0);
  EXPECT_TRUE(received.empty()) << "without a target it would close every window";
}

// The program's side of the exchange: showing the answered size, it announces that size with a
// 4962 of its own and then hands over the buffer (4963), both inside the library's answer.
namespace {
std::vector<unsigned char> shownPixels;
int32_t ShowingReceiver(int32_t id, int64_t value, const char* text, int64_t param,
                        intptr_t target) {
  Receiver(id, value, text, param, target);
  int w = 0, h = 0;
  if (id != 4962 || sscanf(text, "%d %d", &w, &h) != 2) return 0;
  libraryCallApp(4962, 0, text, 0, target);
  shownPixels.assign(static_cast<size_t>(w) * h * 3, 0);
  std::string region = "0 0 " + std::to_string(w) + " " + std::to_string(h);
  libraryCallApp(4963, 0, region.c_str(), reinterpret_cast<intptr_t>(shownPixels.data()), target);
  return 0;
}
}  // namespace

TEST_F(StandInLibraryTest, DefaultScenarioRendersImagesIntoTheCallersBuffer) {
  unsetenv("VO_APPLIB_SCENARIO");
  Load();
  setUICommFunc(ShowingReceiver);
  shownPixels.clear();
  callApp(4962, 0, "500 300", 0, 4343);
  setUICommFunc(Receiver);
  ASSERT_EQ(received.size(), 1u) << "the announcement of the fetch is not answered again";
  EXPECT_EQ(received[0].id, 4962);
  EXPECT_EQ(received[0].target, 4343);
  EXPECT_EQ(received[0].param, 0);
  EXPECT_EQ(received[0].text, "400 300") << "the largest 4:3 size inside the asked one";
  ASSERT_EQ(shownPixels.size(), 400u * 300 * 3);
  EXPECT_EQ(shownPixels[0], 255) << "the mark";
  const unsigned char* last = &shownPixels[shownPixels.size() - 3];
  EXPECT_EQ(std::vector<int>(last, last + 3), (std::vector<int>{255, 255, 96}));

  // Sizes are checked: nothing lands outside the region's bytes, a bad request fills nothing.
  std::vector<unsigned char> buffer(40 * 30 * 3 + 64, 0);
  auto address = reinterpret_cast<intptr_t>(buffer.data());
  callApp(4963, 0, "0 0 40 30", address, 4343);
  EXPECT_EQ(buffer[0], 255);
  EXPECT_EQ(buffer[40 * 30 * 3 - 1], 96);
  for (size_t i = 40 * 30 * 3; i < buffer.size(); ++i) ASSERT_EQ(buffer[i], 0) << i;
  std::fill(buffer.begin(), buffer.end(), 0);
  for (const char* bad : {"", "0 0 40", "40 0 40 30", "-5 0 40 30", "0 0 9000 1", "0 0 40 30 x"})
    callApp(4963, 0, bad, address, 4343);
  callApp(4963, 0, "0 0 40 30", 0, 4343);
  EXPECT_EQ(std::count(buffer.begin(), buffer.end(), 0), static_cast<long>(buffer.size()));

  received.clear();
  for (const char* bad : {"", "500", "0 300", "500 300 1", "big small"}) callApp(4962, 0, bad, 0, 4343);
  callApp(4962, 0, "500 300", 0, 0);
  EXPECT_TRUE(received.empty()) << "no answer without a proper size and an image id";
}

TEST_F(StandInLibraryTest, ImagesAndCloseAnswersOnlyAsTheScenarioSays) {
  WriteScenario(
      "Images = 0 480\n"
      "On = 7\n{\n\tSend = 1101\n\tSend = 1101\n\t{\n\t\tTarget = 5\n\t}\n}\n");
  Load();
  std::vector<unsigned char> buffer(4 * 4 * 3, 0);
  callApp(4962, 0, "4 4", 0, 4343);
  callApp(4963, 0, "0 0 4 4", reinterpret_cast<intptr_t>(buffer.data()), 4343);
  callApp(7, 0, "", 0, 0);
  ASSERT_EQ(received.size(), 1u) << "a close answer needs a target; a bad Images renders nothing";
  EXPECT_EQ(received[0].id, 1101);
  EXPECT_EQ(received[0].target, 5);
  EXPECT_EQ(std::count(buffer.begin(), buffer.end(), 0), 48);
}

TEST_F(StandInLibraryTest, TheColourMatchRendersItsImagesShapeAndPlaysOnTheTicks) {
  unsetenv("VO_APPLIB_SCENARIO");
  Load();
  callApp(12300, 0, "", 0, 0);
  const intptr_t colorMatch = static_cast<intptr_t>(received.back().param);
  received.clear();
  // The scenario's pictures are for others: without an image the colour match shows none.
  callApp(4962, 0, "256 256", 0, colorMatch);
  EXPECT_TRUE(received.empty());

  const std::string image = std::string(VO_SOURCE_DIR) + "/Tests/AppLib/Data/Sunset.jpg";
  callApp(12301, 0, image.c_str(), 0, colorMatch);
  std::vector<std::string> texts;
  for (const Received& r : received) {
    EXPECT_EQ(r.target, colorMatch);
    if (r.id == 12301 || r.id == 12303) texts.push_back(r.text);
  }
  EXPECT_EQ(texts, (std::vector<std::string>{image, "sRGB"}));
  received.clear();
  setUICommFunc(ShowingReceiver);
  callApp(4962, 0, "20 20", 0, colorMatch);
  callApp(4962, 0, "256 256", 0, colorMatch);
  setUICommFunc(Receiver);
  ASSERT_EQ(received.size(), 2u);
  EXPECT_EQ(received[0].text, "20 15") << "the image's 4:3 inside the preview";
  EXPECT_EQ(received[1].text, "40 30") << "a small image at its own size";
  EXPECT_EQ(shownPixels.size(), 40u * 30 * 3);

  // Start returns at once; each tick moves the progress on.
  callApp(12152, 0, "", 0, colorMatch);
  callApp(12305, 0, "", 1, colorMatch);
  received.clear();
  callApp(12302, 0, "", 0, colorMatch);
  int64_t last = -1;
  for (int tick = 0; tick < 25; ++tick) {
    received.clear();
    callApp(0, 0, "", 0, 0);
    for (const Received& r : received)
      if (r.id == 12310 && r.target == colorMatch) last = r.param;
    if (tick == 0) {
      EXPECT_EQ(last, 50);
    }
  }
  EXPECT_EQ(last, 1000);
}

// The storm named by the environment: bursts from its first tick on, then the quit at every tick;
// a malformed value leaves the library as it was.
TEST_F(StandInLibraryTest, AStormSendsItsBurstsOnTheTicksAndThenAsksToQuit) {
  WriteScenario("");
  setenv("VO_APPLIB_STORM", "3:6:2", 1);
  Load();
  std::vector<size_t> perTick;
  for (int tick = 0; tick < 8; ++tick) {
    received.clear();
    callApp(0, 0, "", 0, 0);
    perTick.push_back(received.size());
    if (tick >= 6) {
      ASSERT_EQ(received.size(), 1u);
      EXPECT_EQ(received[0].id, 12);
      EXPECT_EQ(received[0].target, 0);
    }
  }
  EXPECT_EQ(perTick, (std::vector<size_t>{1, 0, 0, 0, 6, 6, 1, 1})) << "tick 0 announces the batch context";
  Unload();

  setenv("VO_APPLIB_STORM", "3:six", 1);
  Load();
  received.clear();
  for (int tick = 0; tick < 8; ++tick) callApp(0, 0, "", 0, 0);
  unsetenv("VO_APPLIB_STORM");
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].id, 6100);
}
