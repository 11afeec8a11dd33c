// The real program in each edition, walked gesture by gesture as a user works it: typing into
// fields and filter boxes, choosing with the mouse and the arrow keys, moving sliders and spin
// controls, toggling boxes, moving the pointer over grids, lists and 3D views, dropping real
// files and pressing buttons. The stand-in's journal must show, for each gesture, exactly the
// message the page makes of it, addressed to the task's handle, and nothing else.
#include <gtest/gtest.h>

#include <future>
#include <set>

#include "VoProgramRun.h"

namespace {

using namespace vo_e2e;

const fs::path kProfileFolder = "/usr/share/color/icc";
const fs::path kChart = "/usr/share/color/argyll/ref/ECI2002R.ti2";

// The task context each page belongs to; its answer carries the handle every message of the
// page's gestures goes to.
int ContextOfPage(int page) {
  if (page <= 3) return 4230;   // device link
  if (page <= 5) return 4040;   // edit link
  if (page <= 10) return 4120;  // printer profiling
  if (page <= 13) return 4280;  // ink saving
  if (page == 14) return 12300;
  if (page == 18) return 6100;  // batch
  if (page <= 17) return 4720;  // linearisation
  if (page == 19) return 5300;  // profile manager
  if (page == 20) return 9180;  // device-link updater
  return 4270;                  // device-link optimiser
}

// One gesture and what the page makes of it: messages separated by ";", each "id param value
// text" where "*" or a missing field takes anything and "@" stands for the dropped file's path;
// "!" before the id: a message without target (a patch grid of a task without a context has the
// window's comm id, which is none, as its own; the printer and edit-link grids tell their task's).
// An empty list: the gesture sends nothing (it shows a page, changes a view, or is typing into
// a filter box). `page` is shown first when it is not the page the walk is on. A row on a
// profile box names the box and what it shows once the library has answered.
struct Row {
  Row(int page, std::string gesture, std::string messages, int box = 0, std::string shows = std::string())
      : page(page), gesture(std::move(gesture)), messages(std::move(messages)), box(box), shows(std::move(shows)) {}
  int page;
  std::string gesture;
  std::string messages;
  int box;
  std::string shows;
};

// Rows that share a rule stand together. Values marked "*" depend on what the library filled in.
const std::vector<Row> kRows = {
    // Device-link profiles: a profile chosen with the mouse or the arrow keys sends its index in
    // the whole list and the box shows it; typing only filters; a dropped profile goes by its path.
    {1, "select 10238 1", "4231 1 0", 10238, "ITULab"},
    {1, "select 10241 2", "4233 2 0", 10241, "sRGB"},
    {1, "type 10238 IT", "", 10238, "IT"},
    {1, "select 10238 0", "4231 1 0", 10238, "ITULab"},  // the one entry the filter shows
    {1, "type 10241 sR", "", 10241, "sR"},
    {1, "select 10241 0", "4233 2 0", 10241, "sRGB"},
    // "a" shows Gray and ITULab: Down drops them down and marks them, Return takes the one marked.
    {1, "type 10241 a", "", 10241, "a"},
    {1, "key 10241 Down", "", 10241, "a"},
    {1, "key 10241 Down", "", 10241, "a"},
    {1, "key 10241 Return", "4233 1 0", 10241, "ITULab"},
    {1, "key 10241 Up", "4233 0 0", 10241, "Gray"},
    // Typing slowly: the list drops down after a pause and takes the keys that follow.
    {1, "type 10238 s", "", 10238, "s"},
    {1, "wait 4", ""},
    {1, "key 10238 R", "", 10238, "sR"},
    {1, "key 10238 Back", "", 10238, "s"},
    {1, "key 10238 R", "", 10238, "sR"},
    {1, "select 10238 0", "4231 2 0", 10238, "sRGB"},
    // The lists refreshed between typing and choosing keep the typed filter.
    {1, "type 10238 IT", "", 10238, "IT"},
    {1, "activate", "", 10238, "IT"},
    {1, "select 10238 0", "4231 1 0", 10238, "ITULab"},
    {1, "type 10241 a", "", 10241, "a"},
    {1, "activate", "", 10241, "a"},
    {1, "key 10241 Down", "", 10241, "a"},
    {1, "key 10241 Escape", "", 10241, "Gray"},
    {1, "select 10244 1", "4249 * 0"},
    {1, "drop 10238 " + (kProfileFolder / "LStar-RGB.icc").string(), "4231 -1 0 @", 10238, "Lstar-RGB.icc"},
    {1, "drop 10241 " + (kProfileFolder / "Gray.icc").string(), "4233 -1 0 @", 10241, "Gray"},
    // Device-link mode, rendering tab: lists send their codes, a slider and its field the same
    // setting, a separator nothing.
    {2, "select 10252 1", "4241 1 0"},
    {2, "select 10252 4", "4241 14 0"},  // the separator passes the choice on to the entry after it
    {2, "select 10252 6", "4241 10 0"},
    {2, "set 10255 50", "4242 * 0 50"},
    {2, "type 10256 30", "4242 * 0 30"},
    {2, "set 10262 3", "4263 3 0"},
    {2, "type 10265 -2", "4263 -2 0"},
    {2, "select 10266 0", "4234 0 0", 10266, "None"},
    {2, "type 10266 G", "", 10266, "G"},
    {2, "key 10266 Escape", "", 10266, "None"},
    // A profile that is no correction is not taken: the box keeps showing what the library holds.
    {2, "drop 10266 " + (kProfileFolder / "sRGB.icc").string(), "4234 -1 0 @", 10266, "None"},
    // Exceptions tab: every box sends the whole mask; the highlights list and its spin control
    // send the spin's value with the list's index, from arrows and typed numbers alike.
    {2, "set 10347 1", ""},
    {2, "set 10291 1", "4243 * 0"},
    {2, "set 10280 1", "4243 * 0"},
    {2, "set 10295 20", "4253 20 0"},
    {2, "type 10296 15", "4253 15 0"},
    {2, "select 10297 1", "4262 * 1"},
    {2, "set 10298 5", "4262 5 1"},
    {2, "type 10298 7", "4262 7 1"},
    // Black-generation tab.
    {2, "set 10347 2", ""},
    {2, "select 10304 3", "4125 0 0 *;4236 6 0"},
    {2, "set 10306 50", "4125 0 0 -1.500000"},
    {2, "set 10309 30", "4126 30 0"},
    {2, "type 10310 40", "4126 40 0"},
    {2, "set 10312 30", "4127 30 0"},
    {2, "set 10315 20", "4245 20 0"},
    {2, "set 10318 1", "4255 1 0"},
    {2, "click 10233", ""},
    // Save pages: the name at every change, the format and size by their codes, "Embed".
    {3, "type 10349 Walk", "4254 0 0 Walk"},
    {3, "select 10354 1", "4252 4 0"},
    {3, "select 10356 3", "4235 -2 0"},
    {3, "set 10360 1", "4146 3 3"},
    {3, "set 10360 0", "4146 3 0"},
    // Edit link.
    {4, "select 10403 1", "4050 1 0", 10403, "Gray"},
    {4, "select 10405 2", "4051 2 0", 10405, "ITULab"},
    {4, "type 10405 sR", "", 10405, "sR"},
    {4, "key 10405 Down", "", 10405, "sR"},
    {4, "key 10405 Return", "4051 3 0", 10405, "sRGB"},
    // "100% Black" and "Gray" are checked at first; a box sends the mask of all eight.
    {4, "set 10423 0", "4046 1 0"},
    {4, "set 10422 0", "4046 0 0"},
    {4, "set 10429 1", "4046 4096 0"},
    {4, "set 10431 40", "4047 40 0"},
    {4, "type 10432 30", "4047 30 0"},
    {4, "set 10400 1", ""},
    {4, "hover 10406", ""},
    {4, "drop 10406 " + kChart.string(), "3023 0 0 @"},
    {4, "drop 10399 " + kChart.string(), "3023 0 0 @"},
    {4, "click 10233", ""},
    {5, "type 10434 Walk", "4049 0 0 Walk"},
    {5, "select 10436 1", "4045 4 0"},
    {5, "select 10438 3", "4044 -2 0"},
    {5, "set 10442 1", "4146 3 3"},
    // Printer profiling: the data page, whose settings open once there is data.
    {6, "drop 10458 " + kChart.string(), "4123 0 0 @"},
    {6, "drop 10443 " + kChart.string(), "4123 0 0 @"},
    {6, "select 10446 1", "4142 * 0"},
    {6, "set 10456 1", ""},
    {6, "set 10457 1", ""},
    {6, "hover 10458", "3013 * 0"},
    {6, "click 10448", "4121 0 0;4123 0 0"},
    // The CMYK settings, general tab: lists send their codes, sliders and fields their values,
    // the first printed tone its spin's value with the list's index.
    {7, "select 10495 1", "4145 10 0"},
    {7, "set 10498 5", "4149 5 *"},
    {7, "type 10499 -4", "4149 -4 *"},
    {7, "set 10501 3", "4158 3 0"},
    {7, "type 10504 -2", "4158 -2 0"},
    {7, "set 10505 1", "4147 0 0 0.5"},
    {7, "set 10506 1", "4150 3 0"},
    {7, "select 10510 1", "4156 * 1"},
    {7, "set 10511 5", "4156 5 1"},
    {7, "type 10511 6", "4156 6 1"},
    // The black-generation tab.
    {7, "set 10552 1", ""},
    {7, "select 10517 2", "4125 0 0 *"},
    {7, "set 10519 50", "4125 0 0 -1.500000"},
    // The RGB settings.
    {8, "select 10480 1", "4145 10 0"},
    {8, "set 10482 5", "4149 5 *"},
    {8, "type 10483 -4", "4149 -4 *"},
    {8, "set 10485 3", "4158 3 0"},
    {8, "type 10486 -2", "4158 -2 0"},
    {8, "set 10487 1", "4146 5 *"},
    {8, "set 10489 1", "4147 0 0 0.5"},
    {8, "set 10490 1", "4150 3 0"},
    // The reprofiling page: the automatic choice of the reference and a choice of one, which the
    // box shows with its match.
    {9, "click 10462", "5477 0 0;2005 0 0", 10461, " 96% | Coated FOGRA39 (ISO 12647-2:2004)"},
    {9, "select 10461 1", "2005 1 0", 10461, " 89% | ISO Coated v2 300% (ECI)"},
    {9, "type 10461 PSO", "", 10461, "PSO"},
    {9, "key 10461 Down", "", 10461, "PSO"},
    {9, "key 10461 Return", "2005 2 0", 10461, " 82% | PSO Uncoated ISO12647 (ECI)"},
    {10, "type 10554 Walk", "4148 0 0 Walk"},
    {10, "select 10556 1", "4144 4 0"},
    {10, "select 10558 3", "4143 -2 0"},
    {10, "set 10562 1", "4146 4 0 CMYK"},
    // Ink saving: the printer profile chosen sends both profiles; typing only filters.
    {11, "select 10605 1", "4231 1 0;4233 1 0", 10605, "ISO Coated v2 300% (ECI)"},
    {11, "type 10605 PSO", "", 10605, "PSO"},
    {11, "select 10605 0", "4231 2 0;4233 2 0", 10605, "PSO Uncoated ISO12647 (ECI)"},
    {11, "type 10605 x", "", 10605, "x"},
    {11, "select 10607 1", "4249 * 0"},
    {11, "click 10608", ""},
    {12, "select 10575 1", "4281 1 0"},
    {12, "select 10575 0", "4281 0 0"},
    {12, "set 10583 30", "4245 30 0"},
    {12, "type 10584 20", "4245 20 0"},
    {12, "set 10586 30", "4126 30 0"},
    {12, "set 10589 30", "4127 30 0"},
    {12, "set 10592 7", "4283 0 0 3.5"},
    {12, "type 10595 2.5", "4283 0 0 2.5"},
    {12, "set 10596 1", "4282 1 0"},
    {12, "set 10598 1", "4282 3 0"},
    {13, "type 10610 Walk", "4254 0 0 Walk"},
    {13, "select 10612 1", "4252 4 0"},
    {13, "select 10614 1", "4235 -1 0"},
    {13, "set 10616 1", "4146 3 3"},
    // Colour match: the same profile boxes; the second sends its first entry, "None", as -1.
    {14, "select 10635 1", "12304 1 0", 10635, "ITULab"},
    {14, "type 10635 IT", "", 10635, "IT"},
    {14, "select 10635 0", "12304 1 0", 10635, "ITULab"},
    {14, "type 10638 sR", "", 10638, "sR"},
    {14, "key 10638 Down", "", 10638, "sR"},
    {14, "key 10638 Return", "12305 3 0", 10638, "sRGB"},
    {14, "select 10638 0", "12305 -1 0", 10638, "None"},
    {14, "type 10635 G", "", 10635, "G"},
    {14, "wait 4", ""},
    {14, "key 10635 r", "", 10635, "Gr"},
    {14, "select 10635 0", "12304 0 0", 10635, "Gray"},
    {14, "type 10638 IT", "", 10638, "IT"},
    {14, "activate", "", 10638, "IT"},
    {14, "select 10638 0", "12305 2 0", 10638, "ITULab"},
    {14, "select 10636 1", "12306 * 0"},
    // Linearisation: the data page's settings open once there is data.
    {15, "drop 10376 " + kChart.string(), "4721 0 0 @"},
    {15, "drop 10361 " + kChart.string(), "4721 0 0 @"},
    {15, "select 10364 1", "4249 * 0"},
    {15, "set 10374 1", ""},
    {15, "set 10375 1", ""},
    {15, "hover 10376", "!3013 * 0"},
    {15, "click 10366", "4721 0 0"},
    {16, "select 10382 1", "4725 1 1"},
    {16, "set 10384 10", "4725 2 10"},
    {16, "type 10385 5", "4725 2 5"},
    {16, "set 10387 1", ""},
    {17, "type 10393 Walk", "4254 0 0 Walk"},
    {17, "select 10395 1", "4252 4 0"},
    {17, "select 10397 3", "4235 -2 0"},
    // Batch: the rows chosen in the job list go by their job numbers.
    {18, "select 10103 1", "6101 -1 0 102"},
    {18, "select 10103 0", "6101 -1 0;6101 -1 0 101"},  // the row chosen before is let go first
    // Profile manager: a row chosen, the filters, a profile dropped on the list.
    {19, "select 10036 0", "5303 0 0"},
    {19, "hover 10036", ""},
    {19, "select 10023 1", "5307 1 *"},
    {19, "select 10026 1", "5308 1 *"},
    {19, "select 10029 1", "5309 1 *"},
    {19, "click 10035", "5312 0 0"},
    {19, "drop 10036 " + (kProfileFolder / "LStar-RGB.icc").string(), "5303 -2 0 @"},
    // Device-link updater: the pointer over the grid, the profile lists, the template.
    {20, "hover 10040", ""},
    {20, "select 10025 1", "9184 2 0 1"},
    {20, "select 10027 1", "9184 3 0 1;9184 5 0 *"},
    {20, "type 10033 x", "9184 6 0 x"},
    // Device-link optimiser: the link chosen asks for its two files and sends its index.
    {21, "select 10050 1", "4271 0 0;4273 0 0;4275 1 0"},
    {21, "select 10050 2", "4271 0 0;4273 0 0;4275 2 0"},
};

// Messages every page sends besides its gestures' own: preferences, the library's list
// requests on activation and the idle tick.
bool Background(const std::string& id) {
  return id == "0" || id == "3" || id == "1011" || id == "1012" || id == "1013" || id == "12151" || id == "12152";
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  if (text.empty()) return parts;
  size_t start = 0;
  for (size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1)
    parts.push_back(text.substr(start, at - start));
  parts.push_back(text.substr(start));
  return parts;
}

// The journal's Received lines as "id target param value text".
std::vector<std::vector<std::string>> ReceivedLines(const fs::path& journal) {
  std::vector<std::vector<std::string>> lines;
  for (const std::string& line : SplitLines(ReadFile(journal))) {
    std::vector<std::string> fields = SplitTabs(line);
    if (fields.size() >= 7 && fields[1] == "Received") lines.emplace_back(fields.begin() + 2, fields.end());
  }
  return lines;
}

std::string Show(const std::vector<std::string>& message) {
  std::string text;
  for (const std::string& field : message) text += (text.empty() ? "" : " ") + field;
  return text;
}

struct Edition {
  const char* name;
  bool oem;
};

class TavikGestureWalk : public ::testing::TestWithParam<Edition> {};

TEST_P(TavikGestureWalk, EveryGestureSendsItsMessageToTheTaskAndNothingElse) {
  const Edition edition = GetParam();
  fs::path folder = ScratchFolder(std::string("GestureWalk") + edition.name);
  fs::path program = VO_BIN_DIR;
  if (edition.oem) {
    program = CopyProgramFolder(folder / "program", {"ApplicationStrings-UTF8.txt"}, true);
    std::ofstream(program / "CustomStrings-UTF8.txt") << "AppNameInternal =\n{\n\teng = \"Forva Tavik\"\n}\n";
  }
  fs::path icc = folder / "icc";
  fs::create_directories(icc);
  for (const char* name : {"Gray.icc", "ITULab.icc", "sRGB.icc"}) fs::copy_file(kProfileFolder / name, icc / name);

  // The commands are written one row at a time, each followed by a command that does nothing:
  // once that is carried out, on a later tick, everything the row's gesture caused has reached
  // the journal.
  const fs::path commands = folder / "commands.txt", journal = folder / "journal.txt";
  std::ofstream(commands).flush();
  int written = 0;
  auto write = [&](const std::string& command) {
    std::ofstream(commands, std::ios::app) << command << "\n";
    return ++written;
  };
  const std::string scenario = ReadFile(fs::path(VO_BIN_DIR) / "Scenarios" / "Default.txt");
  // The bound only ends a hang: one edition's walk took 590 s beside a CPU hog, a compiler and
  // another test run, and both editions stay within the test's own time-out.
  std::future<ProgramRun> running = std::async(std::launch::async, [&] {
    return RunProgram(folder, program, scenario, {}, 720,
                      {{"TAVIK_COMMAND_FILE", commands.string()}, {"VO_APPLIB_PROFILE_FOLDERS", icc.string()}});
  });
  CommandLog log(folder / "commands.txt.log");
  // Until the command of that line is carried out; false when the program is gone.
  auto done = [&](int number) { return !log.Wait(number).empty(); };

  std::map<int, std::string> handles;  // context id: handle
  auto handleOf = [&](int context) {
    if (!handles.count(context)) {
      for (const std::string& line : SplitLines(ReadFile(journal))) {
        std::vector<std::string> f = SplitTabs(line);
        if (f.size() >= 5 && f[1] == "Sent" && f[2] == std::to_string(context) && f[3] == "0") handles[context] = f[4];
      }
    }
    return handles.count(context) ? handles[context] : std::string("(no handle)");
  };

  int page = -1;
  bool alive = true;
  for (const Row& row : kRows) {
    SCOPED_TRACE("page " + std::to_string(row.page) + ": " + row.gesture);
    if (row.page != page) {
      page = row.page;
      // The page and whatever its first showing asks for settle before the row.
      write("show " + std::to_string(page));
      alive = done(write("wait 2"));
      if (!alive) break;
    }
    const size_t before = ReceivedLines(journal).size();
    const int gesture = write(row.gesture);
    // A dropped file is sent by the tick after the drop.
    if (row.gesture.rfind("drop ", 0) == 0) write("wait 1");
    alive = done(write("wait 0"));
    if (!alive) break;
    const std::vector<std::string> result = log.Wait(gesture);
    EXPECT_EQ(result.size() > 1 ? result[1] : "", "ok") << Show(result);

    std::vector<std::vector<std::string>> sent;
    std::vector<std::vector<std::string>> lines = ReceivedLines(journal);
    for (size_t i = before; i < lines.size(); ++i)
      if (!Background(lines[i][0])) sent.push_back(lines[i]);
    const std::vector<std::string> expected = Split(row.messages, ';');
    const std::string dropped = row.gesture.rfind("drop ", 0) == 0 ? row.gesture.substr(row.gesture.find(' ', 5) + 1) : "";
    bool same = sent.size() == expected.size();
    for (size_t i = 0; same && i < expected.size(); ++i) {
      std::vector<std::string> want = Split(expected[i], ' ');
      const std::vector<std::string>& got = sent[i];  // id target param value text
      const bool untargeted = want[0][0] == '!';
      same = got[0] == want[0].substr(untargeted ? 1 : 0) &&
             got[1] == (untargeted ? std::string("0") : handleOf(ContextOfPage(row.page)));
      for (size_t field = 1; same && field < want.size(); ++field) {
        const std::string& w = want[field];
        const std::string& g = got[field + 1];
        same = w == "*" || (w == "@" ? g == dropped : g == w);
      }
    }
    std::string seen;
    for (const auto& message : sent) seen += "\n  " + Show(message);
    EXPECT_TRUE(same) << "expected \"" << row.messages << "\" to the handle " << handleOf(ContextOfPage(row.page))
                      << ", the journal shows:" << (seen.empty() ? " nothing" : seen);
    if (row.box) {
      // The report's fields: the line, whether the control exists, is enabled, is shown, its text.
      const std::vector<std::string> report = log.Wait(write("report " + std::to_string(row.box)));
      EXPECT_EQ(report.size() > 4 ? report[4] : "(no report)", row.shows) << "what " << row.box << " shows";
    }
  }
  if (alive) write("quit");
  ProgramRun run = running.get();
  ASSERT_TRUE(alive) << "the program stopped carrying out commands\n" << Describe(run);
  ASSERT_TRUE(run.exited) << Describe(run);
  EXPECT_EQ(run.exitCode, 0) << Describe(run);
  EXPECT_TRUE(run.dialogs.empty()) << Describe(run);
}

// The ids of the profile boxes: every row of the walk on one checks what it shows.
TEST(TavikGestureWalkRows, EveryRowOnAProfileBoxChecksWhatTheBoxShows) {
  const std::set<std::string> boxes = {"10238", "10241", "10266", "10403", "10405", "10461", "10605", "10635", "10638"};
  for (const Row& row : kRows) {
    const std::vector<std::string> words = Split(row.gesture, ' ');
    if (words.size() < 2 || !boxes.count(words[1])) continue;
    EXPECT_EQ(std::to_string(row.box), words[1]) << row.gesture;
    EXPECT_FALSE(row.shows.empty()) << row.gesture;
  }
}

INSTANTIATE_TEST_SUITE_P(Editions, TavikGestureWalk,
                         ::testing::Values(Edition{"Maker", false}, Edition{"OEM", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
