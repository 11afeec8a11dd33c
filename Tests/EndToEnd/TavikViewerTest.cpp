// The program started with a profile's path: the stand-in reads the profile and opens the
// profile viewer, whose tags the test command channel chooses as a user does; a damaged profile
// gets an error box and no viewer.
#include <gtest/gtest.h>

#include <wx/image.h>
#include <wx/init.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>

#include "VoProgramRun.h"

namespace {

using namespace vo_e2e;

const fs::path kSRGB = "/usr/share/color/icc/sRGB.icc";
// Quits once the start-up and the path have been handled.
const char* const kQuitLater = "Tick = 8\n{\n\tSend = 12\n}\n";

std::vector<const JournalLine*> Lines(const ProgramRun& run, const std::string& kind,
                                      const std::string& id) {
  std::vector<const JournalLine*> lines;
  for (const JournalLine& line : run.journal)
    if (line.fields.size() >= 2 && line.fields[0] == kind && line.fields[1] == id)
      lines.push_back(&line);
  return lines;
}

TEST(TavikViewer, TheSRGBProfileOnTheCommandLineOpensTheViewer) {
  fs::path folder = ScratchFolder("Viewer");
  ProgramRun run = RunProgram(folder, VO_BIN_DIR, kQuitLater, {kSRGB.string()});
  ASSERT_TRUE(run.exited) << Describe(run);
  EXPECT_EQ(run.exitCode, 0) << Describe(run);
  EXPECT_TRUE(run.dialogs.empty()) << Describe(run);

  ASSERT_EQ(Lines(run, "Received", "6").size(), 1u) << Describe(run);
  const auto opened = Lines(run, "Sent", "4985");
  ASSERT_EQ(opened.size(), 1u) << Describe(run);
  const std::string viewer = opened[0]->fields[3];  // kind, id, target, param
  std::vector<std::string> rows;
  for (const JournalLine* line : Lines(run, "Sent", "4986"))
    if (line->fields[2] == viewer && line->fields.size() > 5) rows.push_back(line->fields[5]);
  ASSERT_EQ(rows.size(), 13u) << "the list emptied, then the 12 tags";

  // The viewer, once opened, restores its geometry and so asks for its preference.
  bool viewerAsked = false;
  for (const JournalLine* line : Lines(run, "Received", "1013"))
    viewerAsked = viewerAsked || line->fields.back() == "GUI/ViewICCDlg";
  EXPECT_TRUE(viewerAsked) << Describe(run);
}

// A profile is known by its contents: one named without .icc or .icm opens as well.
TEST(TavikViewer, AProfileNamedWithoutItsExtensionOpensTheViewer) {
  fs::path folder = ScratchFolder("ViewerNoExtension");
  const fs::path profile = folder / "sRGB profile";
  fs::copy_file(kSRGB, profile);
  ProgramRun run = RunProgram(folder, VO_BIN_DIR, kQuitLater, {profile.string()});
  ASSERT_TRUE(run.exited) << Describe(run);
  EXPECT_EQ(run.exitCode, 0) << Describe(run);
  EXPECT_TRUE(run.dialogs.empty()) << Describe(run);
  EXPECT_EQ(Lines(run, "Sent", "4985").size(), 1u) << Describe(run);
}

// Pixels of the screenshot in the red of a red curve.
int RedPixels(const fs::path& picture) {
  wxInitializer toolkit;
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  wxImage image;
  if (!image.LoadFile(picture.string(), wxBITMAP_TYPE_PNG)) return -1;
  int red = 0;
  for (int y = 0; y < image.GetHeight(); ++y)
    for (int x = 0; x < image.GetWidth(); ++x)
      red += image.GetRed(x, y) > 150 && image.GetGreen(x, y) < 80 && image.GetBlue(x, y) < 80;
  return red;
}

TEST(TavikViewer, ChoosingTheDescriptionShowsItsTextAndTheRedCurveACurve) {
  fs::path folder = ScratchFolder("ViewerTags");
  const fs::path commands = folder / "commands.txt", text = folder / "text.png",
                 curve = folder / "curve.png";
  // The viewer opens at start-up; the later commands act on it.
  std::ofstream(commands) << "wait 4\nwindow ViewICCDlg\nreport 10004\n";
  auto append = [&](const std::string& lines) { std::ofstream(commands, std::ios::app) << lines; };

  ProgramRun run;
  // The main window's close (12) is answered with 12, which ends the program.
  std::thread program([&] {
    run = RunProgram(folder, VO_BIN_DIR, "On = 12\n{\n\tSend = 12\n}\n", {kSRGB.string()}, 120,
                     {{"TAVIK_COMMAND_FILE", commands.string()}});
  });
  CommandLog log(commands.string() + ".log");
  const std::vector<std::vector<std::string>> rows = Rows(log.Wait(3));
  const int description = RowNamed(rows, "desc", 1), red = RowNamed(rows, "rTRC", 1);
  append("select 10004 " + std::to_string(std::max(description, 0)) + "\nwait 2\nreport 10002\n" +
         "screenshot " + text.string() + "\nselect 10004 " + std::to_string(std::max(red, 0)) +
         "\nwait 2\nscreenshot " + curve.string() + "\nwindow\nquit\n");
  program.join();
  ASSERT_TRUE(run.exited) << Describe(run);
  EXPECT_EQ(run.exitCode, 0) << Describe(run);

  ASSERT_EQ(rows.size(), 13u) << ReadFile(commands.string() + ".log");
  EXPECT_EQ(rows[0], (std::vector<std::string>{"", "header", "", "", "", ""}));
  EXPECT_EQ(rows[description], (std::vector<std::string>{" 2", "desc", "desc", "104", "384", "sRGB"}));
  EXPECT_EQ(rows[red], (std::vector<std::string>{" 8", "rTRC", "curv", "2060", "672", "1024 points"}));

  // Each choice reaches the library as the tag's index under the viewer's handle.
  const int opened = Find(run, {"Sent", "4985"});
  ASSERT_GE(opened, 0) << Describe(run);
  const std::string viewer = run.journal[opened].fields[3];
  EXPECT_GE(Find(run, {"Received", "4987", viewer, std::to_string(description - 1)}), 0) << Describe(run);
  EXPECT_GE(Find(run, {"Received", "4987", viewer, std::to_string(red - 1)}), 0) << Describe(run);

  // The description's text on the panel shown, then the curve where it was.
  const std::vector<std::string> shown = log.Wait(6);
  ASSERT_GE(shown.size(), 5u);
  EXPECT_EQ(shown[4], "sRGB") << "the text dump panel shows the description";
  EXPECT_EQ(log.Wait(7), (std::vector<std::string>{"screenshot " + text.string(), "ok"}));
  EXPECT_EQ(log.Wait(10), (std::vector<std::string>{"screenshot " + curve.string(), "ok"}));
  EXPECT_EQ(RedPixels(text), 0) << "nothing red before the curve";
  EXPECT_GT(RedPixels(curve), 200) << "the red curve drawn across the chart";
}

// Copies of the sRGB profile damaged as a broken download or a faulty writer leaves them.
TEST(TavikViewer, DamagedProfilesGetAnErrorBoxAndNoViewer) {
  std::ifstream in(kSRGB, std::ios::binary);
  const std::vector<char> good((std::istreambuf_iterator<char>(in)), {});
  ASSERT_EQ(good.size(), 6922u);
  auto patched = [&](size_t offset, const char (&value)[5]) {
    std::vector<char> bytes = good;
    std::memcpy(&bytes[offset], value, 4);
    return bytes;
  };
  const struct {
    const char* name;
    std::vector<char> bytes;
    const char* reason;
  } kCases[] = {
      {"cut.icc", std::vector<char>(good.begin(), good.begin() + 3000),
       "its header gives 6922 bytes, the file holds 3000"},
      {"tags.icc", patched(128, "\x00\x01\x00\x00"), "its table of 65536 tags runs past its end"},
      {"offset.icc", patched(132 + 7 * 12 + 4, "\x00\x00\x1A\x00"), "its tag \"rTRC\" lies past its end"},
      {"pcs.icc", patched(20, "\\YZ "), "its header's connection space \"\\YZ \" is unknown"},
      {"curve.icc", patched(672 + 8, "\xFF\xFF\xFF\xFF"), "its tag \"rTRC\" is too short for its contents"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    fs::path folder = ScratchFolder(std::string("ViewerDamaged-") + c.name);
    const fs::path damaged = folder / c.name;
    std::ofstream(damaged, std::ios::binary).write(c.bytes.data(), c.bytes.size());

    ProgramRun run = RunProgram(folder, VO_BIN_DIR, kQuitLater, {damaged.string()});
    ASSERT_TRUE(run.exited) << Describe(run);
    EXPECT_EQ(run.exitCode, 0) << Describe(run);
    EXPECT_TRUE(Lines(run, "Sent", "4985").empty()) << Describe(run);
    ASSERT_EQ(run.dialogs.size(), 1u) << Describe(run);
    const std::string expected = "\"" + std::string(c.name) + "\" cannot be shown: it is damaged: " + c.reason;
    EXPECT_NE(run.dialogs[0].find(expected), std::string::npos) << run.dialogs[0];
  }
}

}  // namespace
