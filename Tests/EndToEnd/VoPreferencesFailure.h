// What the end-to-end tests of preferences that cannot be saved share: a preferences file whose
// start-up question is answered, so that nothing is committed before the program ends, and the
// checks of how the failure is told.
#pragma once

#include <string>
#include <vector>

#include "VoProgramRun.h"

namespace vo_e2e {

// The update check's settings as the start-up's question leaves them.
inline constexpr const char* kAnsweredUpdateCheck =
    "UpdateCheck/UpdateIntervalEnabled = 0\n"
    "UpdateCheck/UpdateInterval = 1\n"
    "UpdateCheck/LastUpdateCheck = \n";

// The one error box that tells the user the preferences file could not be written.
inline std::vector<std::string> PreferencesNotSaved(const fs::path& file, const std::string& reason) {
  return {"Error\tThe preferences could not be saved to \"" + file.string() + "\": " + reason +
          ". They stay in effect until the program ends."};
}

// The failure was told after the main window closed: the program committed what its windows
// wrote as they closed while it still listened, before the library was shut down.
inline void ExpectToldAtExit(const ProgramRun& run) {
  const int closed = Find(run, {"Received", "12"});
  const int committed = closed < 0 ? -1 : Find(run, {"Received", "1012"}, closed);
  ASSERT_GE(committed, 0) << Describe(run);
  EXPECT_GT(Find(run, {"Sent", "1002"}, committed), committed) << Describe(run);
  EXPECT_LT(committed, Find(run, {"AppDeInit"})) << Describe(run);
  EXPECT_EQ(Find(run, {"Sent", "1002"}), Find(run, {"Sent", "1002"}, committed)) << "told before\n" << Describe(run);
}

}  // namespace vo_e2e
