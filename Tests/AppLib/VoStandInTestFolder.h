// A scratch folder for one test of the stand-in library, with the library's environment pointed
// into it: preferences under "config", the journal in "journal.txt", the default scenario, and
// nothing launched (what the library would open is only journalled).
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

inline std::filesystem::path StandInTestFolder(const std::string& prefix) {
  namespace fs = std::filesystem;
  fs::path folder = fs::temp_directory_path() /
                    (prefix + "-" + std::to_string(getpid()) + "-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::remove_all(folder);
  fs::create_directories(folder);
  setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
  setenv("VO_APPLIB_JOURNAL", (folder / "journal.txt").c_str(), 1);
  unsetenv("VO_APPLIB_SCENARIO");
  setenv("VO_APPLIB_NO_LAUNCH", "1", 1);
  return folder;
}

// The journal's lines without their time stamps.
inline std::vector<std::string> StandInJournalLines(const std::filesystem::path& folder) {
  std::ifstream in((folder / "journal.txt").string());
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line.substr(line.find('\t') + 1));
  return lines;
}
