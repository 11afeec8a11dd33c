// The start-up update check of the real program against a local version server: the maker's
// edition asks it when the check is due, the OEM edition never does, and a server that does not
// answer delays start-up by the download time-out at most.
#include <gtest/gtest.h>

#include <ctime>

#include "../VowxClasses/VoTestHttpServer.h"
#include "VoProgramRun.h"
#include "VoString.h"

namespace {

using namespace vo_e2e;

// The download time-out of the update check, in seconds.
constexpr int64_t kDownloadTimeout = 5;

class TavikUpdateCheck : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(server.IsRunning()); }

  // A scratch folder whose language file (found in the current directory first) names the
  // server, and whose preferences have the automatic check on and due.
  fs::path Prepare(const std::string& name, const std::string& baseUrl) {
    fs::path folder = ScratchFolder(name);
    VoString base(baseUrl.c_str());
    base.Scramble();
    std::ofstream(folder / "ApplicationStrings-UTF8.txt")
        << ReadFile(fs::path(VO_BIN_DIR) / "ApplicationStrings-UTF8.txt")
        << "\nVersionInfoURL =\n{\n\teng = " << base.Quote().GetCString() << "\n}\n";
    for (const char* library : {"VoAppLib", "ForvaApp"}) {
      fs::create_directories(folder / "config" / "Tavik");
      std::ofstream(folder / "config" / "Tavik" / (std::string(library) + "-Preferences.txt"))
          << "\"UpdateCheck/UpdateIntervalEnabled\" = 1\n"
          << "\"UpdateCheck/UpdateInterval\" = 1\n"
          << "\"UpdateCheck/LastUpdateCheck\" = \"2020-01-01 00:00:00\"\n";
    }
    return folder;
  }

  // Skipped until the program runs the check at start-up: it then reads the check's setting.
  static bool AskedForTheCheck(const ProgramRun& run) {
    for (const auto& line : run.journal)
      if (line.fields.size() > 5 && line.fields[1] == "1013" &&
          line.fields[5].rfind("UpdateCheck/UpdateIntervalEnabled", 0) == 0)
        return true;
    return false;
  }

  // Whether the program wrote a preference whose "key = value" text begins with the text.
  static bool Wrote(const ProgramRun& run, const std::string& begin) {
    for (const auto& line : run.journal)
      if (line.fields.size() > 5 && line.fields[0] == "Received" && line.fields[1] == "1013" &&
          line.fields[3] == "1" && line.fields[5].rfind(begin, 0) == 0)
        return true;
    return false;
  }
  static int Year() {
    time_t now = time(nullptr);
    tm local{};
    localtime_r(&now, &local);
    return local.tm_year + 1900;
  }

  // Milliseconds from the library's start to the first tick.
  static int64_t StartUpTime(const ProgramRun& run) {
    int init = Find(run, {"AppInit"}), tick = Find(run, {"Received", "0"});
    return init < 0 || tick < 0 ? -1 : run.journal[tick].ms - run.journal[init].ms;
  }

  VoTestHttpServer server;
  const std::string quit = "Tick = 1\n{\n\tSend = 12\n}\n";
};

TEST_F(TavikUpdateCheck, TheMakersEditionAsksTheServerAtStartUp) {
  server.Set("/Tavik5.vdb", {200, "Version =\n{\n\teng = 0.1\n}\nBuild =\n{\n\teng = 1\n}\n"});
  fs::path folder = Prepare("UpdateCheckAsked", server.BaseUrl());
  ProgramRun run = RunProgram(folder, VO_BIN_DIR, quit, {});
  ASSERT_TRUE(run.exited) << Describe(run);
  EXPECT_EQ(run.exitCode, 0) << Describe(run);
  ASSERT_TRUE(AskedForTheCheck(run)) << Describe(run);
  EXPECT_EQ(server.Requests(), 1) << Describe(run);
  EXPECT_TRUE(run.dialogs.empty()) << "an older version shows nothing\n" << Describe(run);
  EXPECT_TRUE(Wrote(run, "UpdateCheck/LastUpdateCheck = " + std::to_string(Year()) + "-"))
      << "the time of the check is stored\n" << Describe(run);
}

TEST_F(TavikUpdateCheck, AServerThatDoesNotAnswerDelaysStartUpOnlyByTheTimeOut) {
  server.Set("/Tavik5.vdb", {200, "", true});
  fs::path folder = Prepare("UpdateCheckSilent", server.BaseUrl());
  ProgramRun run = RunProgram(folder, VO_BIN_DIR, quit, {});
  ASSERT_TRUE(run.exited) << Describe(run);
  EXPECT_EQ(run.exitCode, 0) << Describe(run);
  ASSERT_TRUE(AskedForTheCheck(run)) << Describe(run);
  EXPECT_EQ(server.Requests(), 1);
  int64_t startUp = StartUpTime(run);
  EXPECT_GE(startUp, 0) << Describe(run);
  EXPECT_LT(startUp, (kDownloadTimeout + 10) * 1000) << Describe(run);
  EXPECT_TRUE(run.dialogs.empty()) << "a failed automatic check shows nothing\n" << Describe(run);
  EXPECT_TRUE(Wrote(run, "UpdateCheck/LastUpdateCheck = " + std::to_string(Year()) + "-"));

  // Nobody listening at all: refused at once.
  fs::path closed = Prepare("UpdateCheckClosed", "http://127.0.0.1:1/");
  run = RunProgram(closed, VO_BIN_DIR, quit, {});
  ASSERT_TRUE(run.exited) << Describe(run);
  EXPECT_EQ(run.exitCode, 0) << Describe(run);
  EXPECT_LT(StartUpTime(run), (kDownloadTimeout + 10) * 1000) << Describe(run);
}

TEST_F(TavikUpdateCheck, TheOEMEditionNeverAsks) {
  server.Set("/Forva Tavik.vdb", {200, "Version =\n{\n\teng = 9.9\n}\n"});
  fs::path folder = Prepare("UpdateCheckOEM", server.BaseUrl());
  fs::path program = CopyProgramFolder(folder / "program", {"ApplicationStrings-UTF8.txt"}, true);
  std::ofstream(folder / "ApplicationStrings-UTF8.txt", std::ios::app)
      << "AppNameInternal =\n{\n\teng = \"Forva Tavik\"\n}\n";
  ProgramRun run = RunProgram(folder, program, quit, {});
  ASSERT_TRUE(run.exited) << Describe(run);
  EXPECT_EQ(run.exitCode, 0) << Describe(run);
  EXPECT_GE(Find(run, {"AppInit", "Forva Tavik", "ForvaApp"}), 0) << Describe(run);
  EXPECT_EQ(server.Requests(), 0) << Describe(run);
  EXPECT_TRUE(run.dialogs.empty()) << Describe(run);
}

}  // namespace
