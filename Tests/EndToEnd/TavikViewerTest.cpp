// The program started with a profile's path: the stand-in reads the profile and opens the
// profile viewer; a damaged profile gets an error box and no viewer.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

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

TEST(TavikViewer, ADamagedProfileGetsAnErrorBoxAndNoViewer) {
  fs::path folder = ScratchFolder("ViewerDamaged");
  std::ifstream in(kSRGB, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
  ASSERT_EQ(bytes.size(), 6922u);
  bytes.resize(3000);
  const fs::path damaged = folder / "cut.icc";
  std::ofstream(damaged, std::ios::binary).write(bytes.data(), bytes.size());

  ProgramRun run = RunProgram(folder, VO_BIN_DIR, kQuitLater, {damaged.string()});
  ASSERT_TRUE(run.exited) << Describe(run);
  EXPECT_EQ(run.exitCode, 0) << Describe(run);
  EXPECT_TRUE(Lines(run, "Sent", "4985").empty()) << Describe(run);
  ASSERT_EQ(run.dialogs.size(), 1u) << Describe(run);
  EXPECT_NE(run.dialogs[0].find("\"cut.icc\" cannot be shown: it is damaged"), std::string::npos)
      << run.dialogs[0];
}

}  // namespace
