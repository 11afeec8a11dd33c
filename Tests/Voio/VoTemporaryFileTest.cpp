#include "VoTemporaryFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "VoioTestSupport.h"

namespace fs = std::filesystem;

namespace {

using TemporaryFileTest = ScratchTest;

// The id of a process that has ended.
pid_t EndedProcess() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  int status = 0;
  waitpid(child, &status, 0);
  return child;
}

// Sets the time the entry was last written (a link's own) back by the seconds given.
void Age(const std::string& path, time_t seconds) {
  const timespec times[2] = {{time(nullptr) - seconds, 0}, {time(nullptr) - seconds, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

// Only a temporary of our own form whose writer is surely gone goes: its process is not running
// here and it has not been written for an hour. Whatever else lies beside the user's files stays.
TEST_F(TemporaryFileTest, TheCleanUpRemovesOnlyOurTemporariesWhoseWriterIsSurelyGone) {
  const std::string dead = std::to_string(EndedProcess()), live = std::to_string(getppid());
  long largest = 0;
  std::ifstream("/proc/sys/kernel/pid_max") >> largest;
  ASSERT_GT(largest, 0);
  enum Kind { File, Folder, Link };
  const struct {
    std::string name;
    Kind kind;
    bool old;
    bool goes;
  } rows[] = {
      {"Gray.icc.tmp-" + dead, File, true, false},
      {"Gray.icc.tmp-123456", File, true, false},
      {"thesis.tex.tmp-31000", File, true, false},
      {".tavik-tmp-" + dead + "-a1B2c3", File, true, true},
      {".tavik-tmp-" + dead + "-recent", File, false, false},
      {".tavik-tmp-" + live + "-abcdef", File, true, false},
      {".tavik-tmp-" + std::to_string(getpid()) + "-abcdef", File, true, false},
      {".tavik-tmp-" + std::to_string(largest + 1) + "-abcdef", File, true, false},
      {".tavik-tmp-" + dead + "-folder", Folder, true, false},
      {".tavik-tmp-" + dead + "-linked", Link, true, false},
      {"x.tavik-tmp-" + dead + "-abcdef", File, true, false},
      {".tavik-tmp-" + dead + "-abcde", File, true, false},
      {".tavik-tmp-" + dead + "-abc.ef", File, true, false},
      {".tavik-tmp-" + dead + "-abcdefg", File, true, false},
      {".tavik-tmp--abcdef", File, true, false},
      {".tavik-tmp-0-abcdef", File, true, false},
      {".tavik-tmp-x" + dead + "-abcdef", File, true, false},
      {"tavik-tmp-" + dead + "-abcdef", File, true, false},
  };
  WriteBytes(Path("Gray.icc"), "profile");
  WriteBytes(Path("thesis.tex"), "mine");
  fs::create_directory(Path("sub"));
  const std::set<std::string> below = {"my.icc", "my.icc.tmp-4000000", ".tavik-tmp-" + dead + "-abcdef"};
  for (const std::string& name : below) {
    WriteBytes(Path("sub/" + name), "mine");
    Age(Path("sub/" + name), 2 * 60 * 60);
  }
  for (const auto& row : rows) {
    const std::string path = Path(row.name);
    if (row.kind == Folder) fs::create_directory(path);
    if (row.kind == Link) fs::create_symlink("Gray.icc", path);
    if (row.kind == File) WriteBytes(path, "written");
    Age(path, row.old ? 2 * 60 * 60 : 60);
  }

  EXPECT_EQ(VoRemoveStaleTemporaries(dir), 1);
  for (const auto& row : rows) EXPECT_EQ(fs::exists(fs::symlink_status(Path(row.name))), !row.goes) << row.name;
  EXPECT_EQ(ReadBytes(Path("Gray.icc")), "profile");
  EXPECT_EQ(ReadBytes(Path("thesis.tex")), "mine");
  std::set<std::string> stayed;
  for (const auto& entry : fs::directory_iterator(Path("sub"))) stayed.insert(entry.path().filename().string());
  EXPECT_EQ(stayed, below) << "nothing below the folder is touched";
}

// As many links as the system follows in one path: 40 lead to the file, a 41st is one too many.
TEST_F(TemporaryFileTest, LinksAreFollowedAsFarAsTheSystemFollowsThem) {
  WriteBytes(Path("file"), "end");
  for (const int count : {40, 41}) {
    SCOPED_TRACE(count);
    std::string next = "file";
    for (int i = 1; i <= count; ++i) {
      const std::string link = std::to_string(count) + "-" + std::to_string(i);
      fs::create_symlink(next, Path(link));
      next = link;
    }
    const int fd = open(Path(next).c_str(), O_RDONLY | O_CLOEXEC);
    const int opened = fd >= 0 ? 0 : errno;
    if (fd >= 0) close(fd);
    errno = 0;
    const std::string followed = VoFollowLinks(Path(next));
    if (count == 40) {
      EXPECT_EQ(opened, 0) << "the system opens it";
      EXPECT_EQ(followed, Path("file"));
    } else {
      EXPECT_EQ(opened, ELOOP);
      EXPECT_EQ(followed, "");
      EXPECT_EQ(errno, ELOOP);
    }
  }
}

}  // namespace
