/*
 * Walks a small scratch tree and checks which entries reach the OnFile hook, in what order and
 * with which facts. Recorder copies each reported entry into a vector, and can ask for a stop or
 * raise an error from inside the hook. The fixture rebuilds the same tree for each test, so
 * expected counts follow from it. The tests cover the depth limit, both ways of reporting a
 * missing folder, stopping and restarting, and walking without a named folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "VoError.h"
#include "VoIterateDir.h"
#include "VoioTestSupport.h"

namespace {

struct Seen {
  std::string path;
  int isFile;
  int64_t size;
  VoDate modified;
};

class Recorder : public VoIterateDir {
public:
  void OnFile(const VoFileInfo& info) override {
    seen.push_back({info.GetPath().GetCString(), info.isFile, info.size, info.modified});
    // The entry is stored before either check, so the one that triggers the stop or the error is
    // counted in seen as well.
    if (stopAfter > 0 && int(seen.size()) == stopAfter) Stop();
    if (throwAt == int(seen.size())) VO_THROW(ErrGeneral);
  }
  // Sorted because a directory lists its entries in no fixed order; tests that care about order
  // read seen directly.
  std::vector<std::string> Paths() const {
    std::vector<std::string> p;
    for (const Seen& s : seen) p.push_back(s.path);
    std::sort(p.begin(), p.end());
    return p;
  }
  std::vector<Seen> seen;
  int stopAfter = 0;
  // No size equals -1, so by default the hook does not throw.
  int throwAt = -1;
};

}  // namespace

class VoIterateDirTest : public ScratchTest {
protected:
  // Five entries on three levels: a.txt and sub, then b.icc and deeper, then c.txt.
  void SetUp() override {
    ScratchTest::SetUp();
    WriteBytes(Path("a.txt"), "12345");
    std::filesystem::create_directories(Path("sub/deeper"));
    WriteBytes(Path("sub/b.icc"), "xy");
    WriteBytes(Path("sub/deeper/c.txt"), "");
  }
};

TEST_F(VoIterateDirTest, DepthLimitsTheWalk) {
  Recorder one;
  one.Iterate(VoFileSpec(dir.c_str()), 1, true);
  EXPECT_EQ(one.Paths(), (std::vector<std::string>{Path("a.txt"), Path("sub")}));
  EXPECT_EQ(one.GetError(), 0);

  Recorder two;
  // The trailing slash must not show up doubled in the reported paths.
  two.Iterate(VoFileSpec((dir + "/").c_str()), 2, true);
  EXPECT_EQ(two.Paths(),
            (std::vector<std::string>{Path("a.txt"), Path("sub"), Path("sub/b.icc"), Path("sub/deeper")}));

  Recorder none;
  none.Iterate(VoFileSpec(dir.c_str()), 0, true);
  EXPECT_TRUE(none.seen.empty());
}

TEST_F(VoIterateDirTest, EntriesCarryKindSizeAndTimes) {
  Recorder r;
  r.Iterate(VoFileSpec(dir.c_str()), 3);
  ASSERT_EQ(r.seen.size(), 5u);
  for (const Seen& s : r.seen) {
    bool folder = s.path == Path("sub") || s.path == Path("sub/deeper");
    EXPECT_EQ(s.isFile, folder ? 0 : 1) << s.path;
    if (s.path == Path("a.txt")) {
      EXPECT_EQ(s.size, 5);
    }
    if (s.path == Path("sub/b.icc")) {
      EXPECT_EQ(s.size, 2);
    }
    EXPECT_GE(s.modified.year, 2000) << s.path;
  }
  // A sub-folder's entries follow its own entry.
  auto at = [&](const std::string& p) {
    for (size_t i = 0; i < r.seen.size(); ++i)
      if (r.seen[i].path == p) return int(i);
    return -1;
  };
  EXPECT_LT(at(Path("sub")), at(Path("sub/b.icc")));
  EXPECT_LT(at(Path("sub/deeper")), at(Path("sub/deeper/c.txt")));
}

TEST_F(VoIterateDirTest, MissingFolder) {
  Recorder quiet;
  quiet.Iterate(VoFileSpec(Path("missing").c_str()), 2, false);
  EXPECT_EQ(quiet.GetError(), ENOENT);
  Recorder loud;
  EXPECT_VO_ERROR(loud.Iterate(VoFileSpec(Path("missing").c_str()), 2, true), ErrNotFound);
}

TEST_F(VoIterateDirTest, StopFromTheHookEndsTheWalk) {
  Recorder r;
  r.stopAfter = 1;
  r.Iterate(VoFileSpec(dir.c_str()), 5, true);
  EXPECT_EQ(r.seen.size(), 1u);
  EXPECT_TRUE(r.IsStopped());
  EXPECT_EQ(r.GetError(), 0);
  // A new walk starts afresh.
  r.stopAfter = 0;
  r.seen.clear();
  r.Iterate(VoFileSpec(dir.c_str()), 5, true);
  EXPECT_EQ(r.seen.size(), 5u);
}

TEST_F(VoIterateDirTest, HookErrorsPassOut) {
  Recorder r;
  r.throwAt = 2;
  // The last argument is false, yet the hook's own error must still come out; in MissingFolder the
  // same value leaves the failure in GetError instead.
  EXPECT_VO_ERROR(r.Iterate(VoFileSpec(dir.c_str()), 5, false), ErrGeneral);
  EXPECT_EQ(r.seen.size(), 2u);
}

TEST_F(VoIterateDirTest, EmptySpecWalksTheCurrentFolder) {
  std::string old = std::filesystem::current_path().string();
  ASSERT_EQ(chdir(Path("sub").c_str()), 0);
  Recorder r;
  r.Iterate(VoFileSpec(), 1, true);
  // The current folder belongs to the whole process, so it is put back before the paths are
  // checked.
  ASSERT_EQ(chdir(old.c_str()), 0);
  EXPECT_EQ(r.Paths(), (std::vector<std::string>{"./b.icc", "./deeper"}));
}
