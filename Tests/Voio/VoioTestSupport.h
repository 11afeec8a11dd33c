// A scratch folder per test, removed afterwards, and small file helpers.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

inline std::string MakeScratchFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "vo-io-XXXXXX").string();
  // mkdtemp overwrites the six X characters in place, so after the call the pattern itself is the
  // name of the new folder and can be returned.
  char* made = mkdtemp(pattern.data());
  if (!made) ADD_FAILURE() << "mkdtemp failed";
  return pattern;
}

// Binary mode on both sides keeps line ends and zero bytes as given, so a test can compare whole
// files byte by byte.
inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class ScratchTest : public ::testing::Test {
protected:
  void SetUp() override { dir = MakeScratchFolder(); }
  void TearDown() override {
    // With an error code remove_all reports failure instead of throwing, so a leftover file does
    // not fail the test during teardown.
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }
  std::string Path(const std::string& name) const { return dir + "/" + name; }

  std::string dir;
};

// Passes only if the statement throws a VoError with the expected code; other exception types go
// through uncaught. The including file must have declared VoError.
#define EXPECT_VO_ERROR(statement, expectedCode)                   \
  do {                                                             \
    try {                                                          \
      statement;                                                   \
      ADD_FAILURE() << "no VoError from " #statement;              \
    } catch (const VoError& e) {                                   \
      EXPECT_EQ(e.code, (expectedCode)) << e.GetMessage();         \
    }                                                              \
  } while (0)
