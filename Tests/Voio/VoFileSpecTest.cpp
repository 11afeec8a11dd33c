/*
 * Checks how VoFileSpec cleans a path, derives type, creator and kind from its extension, and
 * places a file in a numbered folder kind; VoFileLink and FileExists are tested on top of it. Most
 * path tests work on text alone and touch no file. The folder kinds depend on environment
 * variables, so their fixture points these into a scratch folder and puts them back afterwards.
 * The link and existence tests write real files into such a folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "VoError.h"
#include "VoFileLink.h"
#include "VoFileSpec.h"
#include "VoTestLocale.h"
#include "VoioTestSupport.h"

namespace {

// Unpacks the highest byte first, with shifts of 24, 16, 8 and 0, so a failed check prints
// readable letters instead of a number.
std::string FourCC(uint32_t code) {
  std::string s(4, ' ');
  for (int i = 0; i < 4; ++i) s[i] = char((code >> (24 - 8 * i)) & 0xFF);
  return s;
}

}  // namespace

TEST(VoFileSpec, WindowsFormPathsTakeSingleSlashesAndTheirType) {
  VoFileSpec spec;
  // A drive letter or a leading pair of backslashes marks the Windows form, in which backslashes
  // become slashes. Doubled ones shrink to one except at the very start, where they introduce a
  // server name.
  spec.SetPath("C:\\Profiles\\\\Print\\Paper.ICM");
  EXPECT_STREQ(spec.GetPath().GetCString(), "C:/Profiles/Print/Paper.ICM");
  EXPECT_EQ(FourCC(spec.GetType()), "prof");
  EXPECT_EQ(FourCC(spec.GetCreator()), "sync");
  EXPECT_EQ(spec.GetKind(), 2);

  spec.SetPath("\\\\server\\share\\\\x.txt");
  EXPECT_STREQ(spec.GetPath().GetCString(), "//server/share/x.txt");
}

// In "a///b" the first two slashes become one and the search goes on behind it, so the third finds
// no partner and stays. "a////b" holds two pairs and ends up the same.
TEST(VoFileSpec, PosixPathsKeepBackslashesAndCollapseDoubledSlashes) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"/home/u/a\\b.txt", "/home/u/a\\b.txt"},  // a backslash is part of a POSIX name
      {"//net//share/x", "//net/share/x"},       // a leading "//" stays
      {"a//b", "a/b"},
      {"a///b", "a//b"},  // replacement resumes after the inserted "/"
      {"a////b", "a//b"},
      {"", ""},
  };
  for (const Case& c : cases) {
    VoFileSpec spec;
    spec.SetPath(c.in);
    EXPECT_STREQ(spec.GetPath().GetCString(), c.out) << c.in;
    EXPECT_STREQ(spec.GetOSPath().GetCString(), c.out) << c.in;
  }
}

// The extension alone decides, whatever its case. The kind is a number of its own beside the type:
// both "a.txt" and "a.IT8" give 1.
TEST(VoFileSpec, TypeAndCreatorFollowTheTable) {
  struct Case {
    const char* path;
    const char* type;
    const char* creator;
    int kind;
  } cases[] = {
      {"a.txt", "TEXT", "ttxt", 1}, {"a.IT8", "TEXT", "ttxt", 1}, {"b.jpeg", "JPEG", "8BIM", 7},
      {"c.Tiff", "TIFF", "8BIM", 8}, {"d.psb", "8BPS", "8BIM", 3}, {"e.dylib", "DYLB", "****", 20},
      {"f.acv", "ACV ", "8BIM", 36}, {"g.link", "LINK", "****", 19}, {"h.j2k", "j2k ", "8BIM", 21},
  };
  for (const Case& c : cases) {
    VoFileSpec spec(c.path);
    EXPECT_EQ(FourCC(spec.GetType()), c.type) << c.path;
    EXPECT_EQ(FourCC(spec.GetCreator()), c.creator) << c.path;
    EXPECT_EQ(spec.GetKind(), c.kind) << c.path;
  }
}

// Extensions are told by their ASCII letters alone: under a Turkish locale, where the C library's
// case-blind compare takes "TIF" for no "tif", every type and name part is as under "C".
TEST(VoFileSpec, ExtensionsOfAnyCaseGiveTheSameTypeInEveryLocale) {
  const struct Case {
    const char* path;
    const char* type;
    int kind;
    const char* stem;
  } cases[] = {
      {"a.TIF", "TIFF", 8, "a"},   {"b.Tiff", "TIFF", 8, "b"}, {"c.ICC", "prof", 2, "c"}, {"d.ICM", "prof", 2, "d"},
      {"e.IT8", "TEXT", 1, "e"},   {"f.PICT", "PICT", 6, "f"}, {"g.TI3", "TEXT", 1, "g"}, {"h.LINK", "LINK", 19, "h"},
      {"i.icc", "prof", 2, "i"},   {"j.DYLIB", "DYLB", 20, "j"},
      // A dotless or dotted capital i outside ASCII is no letter of any extension.
      {"k.\xC4\xB1" "cc", "****", 0, "k.\xC4\xB1" "cc"}, {"l.\xC4\xB0" "CC", "****", 0, "l.\xC4\xB0" "CC"},
  };
  // Shared by both locales, with the locale's name in the message to tell which run failed.
  const auto check = [&](const char* locale) {
    for (const Case& c : cases) {
      const VoFileSpec spec(c.path);
      EXPECT_EQ(FourCC(spec.GetType()), c.type) << c.path << " under " << locale;
      EXPECT_EQ(spec.GetKind(), c.kind) << c.path << " under " << locale;
      EXPECT_STREQ(spec.GetNameWithoutExtension().GetCString(), c.stem) << c.path << " under " << locale;
    }
  };
  // Runs before the locale changes, so this half is checked even where the Turkish locale is
  // missing and the rest is skipped.
  check("C");
  // Has to be a named object that lives until the second check is done, since the locale is held
  // for as long as the object exists.
  const vo_test::TurkishThreadLocale turkish;
  if (!turkish.Taken()) GTEST_SKIP() << turkish.Reason();
  check(vo_test::kTurkish);
}

TEST(VoFileSpec, CreatorIsKeptWhenTheNewTypeListsIt) {
  VoFileSpec spec;
  // Set before the path, because SetPath decides whether to keep the creator that is already
  // there.
  spec.SetCreator(VoFourCC("VoTl"));
  spec.SetPath("x.cie");
  EXPECT_EQ(FourCC(spec.GetCreator()), "VoTl");
  // A type that does not change leaves the creator alone.
  spec.SetPath("y.ref");
  EXPECT_EQ(FourCC(spec.GetCreator()), "VoTl");
  // A new type whose rows do not list the creator takes its first row's.
  spec.SetPath("y.icc");
  EXPECT_EQ(FourCC(spec.GetCreator()), "sync");
}

TEST(VoFileSpec, UnknownExtensionAndPathWithoutDot) {
  VoFileSpec spec("a.icc");
  // An unknown extension clears what "a.icc" had set: the type becomes "****", while creator and
  // kind become 0. A path without a dot, as below, leaves the earlier type alone.
  spec.SetPath("b.unknownext");
  EXPECT_EQ(FourCC(spec.GetType()), "****");
  EXPECT_EQ(spec.GetCreator(), 0u);
  EXPECT_EQ(spec.GetKind(), 0);
  VoFileSpec kept("c.tif");
  kept.SetPath("folder/noextension");
  EXPECT_EQ(FourCC(kept.GetType()), "TIFF");
}

TEST(VoFileSpec, NamePartsAndExtensions) {
  VoFileSpec spec("/data/prints/Proof.TIFF");
  // The folder keeps its trailing slash, so folder and file name joined give the path again.
  EXPECT_STREQ(spec.GetFolder().GetCString(), "/data/prints/");
  EXPECT_STREQ(spec.GetFileName().GetCString(), "Proof.TIFF");
  EXPECT_STREQ(spec.GetNameWithoutExtension().GetCString(), "Proof");
  EXPECT_TRUE(spec.HasFileName());
  spec.SetFileName("Other.tif");
  EXPECT_STREQ(spec.GetPath().GetCString(), "/data/prints/Other.tif");

  EXPECT_STREQ(VoFileSpec(".profile").GetNameWithoutExtension().GetCString(), ".profile");
  // Only an extension found in the table is cut off; any other ending counts as part of the name.
  EXPECT_STREQ(VoFileSpec("a.b.notinthetable").GetNameWithoutExtension().GetCString(), "a.b.notinthetable");
  EXPECT_STREQ(VoFileSpec("plain").GetFolder().GetCString(), "");
  EXPECT_STREQ(VoFileSpec("plain").GetFileName().GetCString(), "plain");
  EXPECT_FALSE(VoFileSpec("/data/").HasFileName());
}

TEST(VoFileSpec, LongPathsStayAsTheyAre) {
  std::string name(255, 'n');
  // 557 characters in all, with a folder name of 300, longer than common file systems allow.
  // Nothing is created on disk; the text just has to come back uncut.
  std::string path = "/" + std::string(300, 'f') + "/" + name;
  VoFileSpec spec(path.c_str());
  EXPECT_EQ(std::string(spec.GetOSPath().GetCString()), path);
}

TEST(VoFileSpec, AbsoluteAndRelativePaths) {
  for (const char* p : {"/x", "\\x", ":x", "C:/x", "c:\\x"}) EXPECT_TRUE(VoFileSpec::IsAbsolutePath(p)) << p;
  // "C:" lacks the slash after the colon, and "ab:/" has two letters where a drive has one.
  for (const char* p : {"", "x", "C:", "ab:/", "./x"}) EXPECT_FALSE(VoFileSpec::IsAbsolutePath(p)) << p;
  VoFileSpec spec;
  // A slash is put between base and path. An absolute path ignores the base, and an empty base
  // adds no slash that would turn "rel.txt" into an absolute path.
  spec.SetRelativePath("/base", "sub/f.txt");
  EXPECT_STREQ(spec.GetPath().GetCString(), "/base/sub/f.txt");
  spec.SetRelativePath("/base", "/abs/f.txt");
  EXPECT_STREQ(spec.GetPath().GetCString(), "/abs/f.txt");
  spec.SetRelativePath("", "rel.txt");
  EXPECT_STREQ(spec.GetPath().GetCString(), "rel.txt");
}

// Folder kinds resolve under a home of the test's own, never the user's.
class VoFolderKindTest : public ScratchTest {
protected:
  // The base class goes first because HOME and TMPDIR are built on its folder. The environment
  // belongs to the whole process, so the old values are saved before any is changed.
  void SetUp() override {
    ScratchTest::SetUp();
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_DOCUMENTS_DIR", "TMPDIR"}) {
      const char* v = getenv(name);
      saved.push_back({name, v ? std::string(v) : std::string(), v != nullptr});
    }
    setenv("HOME", dir.c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_DATA_HOME");
    unsetenv("XDG_DOCUMENTS_DIR");
    // The trailing slash is deliberate input: the temporary kind must still give "/tmp/file.txt"
    // with a single slash.
    setenv("TMPDIR", (dir + "/tmp/").c_str(), 1);
  }
  void TearDown() override {
    for (const Saved& s : saved) {
      if (s.set)
        setenv(s.name, s.value.c_str(), 1);
      else
        unsetenv(s.name);
    }
    ScratchTest::TearDown();
  }
  // The flag tells an unset variable from an empty one, so TearDown can unset it again instead of
  // leaving it empty. The name may be a bare pointer because it points to a string literal.
  struct Saved {
    const char* name;
    std::string value;
    bool set;
  };
  std::vector<Saved> saved;
};

TEST_F(VoFolderKindTest, KindsResolveToTheXdgFolders) {
  struct Case {
    int kind;
    std::string folder;
  } cases[] = {
      {1, dir + "/.local/share/icc"}, {5, dir + "/.local/share"},  {6, dir + "/Documents"},
      {7, dir + "/tmp"},              {11, dir + "/.local/share"}, {17, dir + "/.local/share/Harvenwold"},
  };
  for (const Case& c : cases) {
    VoFileSpec spec("file.txt", c.kind);
    EXPECT_EQ(std::string(spec.GetPath().GetCString()), c.folder + "/file.txt") << c.kind;
  }
  // Kind 4 adds no folder and leaves the name as given.
  EXPECT_STREQ(VoFileSpec("file.txt", 4).GetPath().GetCString(), "file.txt");
}

TEST_F(VoFolderKindTest, XdgVariablesWinOverTheHomeDefaults) {
  setenv("XDG_DATA_HOME", (dir + "/data/").c_str(), 1);
  setenv("XDG_DOCUMENTS_DIR", (dir + "/docs").c_str(), 1);
  // The variables are read whenever a spec is built, not once per process, so the changes made by
  // this test take effect at once.
  EXPECT_EQ(std::string(VoFileSpec("a", 5).GetPath().GetCString()), dir + "/data/a");
  EXPECT_EQ(std::string(VoFileSpec("a.icc", 2).GetPath().GetCString()), dir + "/data/icc/a.icc");
  EXPECT_EQ(std::string(VoFileSpec("a", 6).GetPath().GetCString()), dir + "/docs/a");
  // A relative XDG value is invalid and ignored.
  setenv("XDG_DATA_HOME", "relative", 1);
  EXPECT_EQ(std::string(VoFileSpec("a", 5).GetPath().GetCString()), dir + "/.local/share/a");
}

TEST_F(VoFolderKindTest, OnlyTheMakerKindCreatesItsFolder) {
  namespace fs = std::filesystem;
  VoFileSpec docs("x", 6);
  VoFileSpec data("x", 5);
  EXPECT_FALSE(fs::exists(dir + "/Documents"));
  // Naming a file in kinds 5 and 6 leaves the disk alone. As ".local" does not exist yet, kind 17
  // has to create the parent folders as well.
  EXPECT_FALSE(fs::exists(dir + "/.local"));
  VoFileSpec maker("x", 17);
  EXPECT_TRUE(fs::is_directory(dir + "/.local/share/Harvenwold"));
}

TEST_F(VoFolderKindTest, ProgramCurrentAndBadKinds) {
  char exe[4096];
  // readlink writes no terminating zero, so one byte is held back for it and set by hand below.
  ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  ASSERT_GT(n, 0);
  exe[n] = 0;
  std::string programFolder = std::filesystem::path(exe).parent_path().string();
  EXPECT_EQ(std::string(VoFileSpec("lib.so", 13).GetPath().GetCString()), programFolder + "/lib.so");
  EXPECT_EQ(std::string(VoFileSpec("r.txt", 12).GetPath().GetCString()), programFolder + "/Resources/r.txt");
  EXPECT_EQ(std::string(VoFileSpec("c.txt", 19).GetPath().GetCString()),
            std::filesystem::current_path().string() + "/c.txt");

  VoFileSpec spec("/somewhere/name.txt");
  // SetFolder swaps the folder and keeps the file name. Kind 0 removes the folder altogether, and
  // numbers outside the known kinds are refused.
  spec.SetFolder(5);
  EXPECT_EQ(std::string(spec.GetPath().GetCString()), dir + "/.local/share/name.txt");
  spec.SetFolder(0);
  EXPECT_STREQ(spec.GetPath().GetCString(), "name.txt");
  EXPECT_VO_ERROR(spec.SetFolder(23), ErrBadArgument);
  EXPECT_VO_ERROR(spec.SetFolder(-1), ErrBadArgument);
}

class VoFileLinkTest : public ScratchTest {};

// The link file is the path with ".link" added, so "App.so" is looked up in "App.so.link". Leading
// line breaks are skipped, then the text counts up to the next line break, or up to the closing
// quote if it starts with one.
TEST_F(VoFileLinkTest, TargetIsTheFirstLineOfTheLinkFile) {
  struct Case {
    const char* content;
    const char* target;
  } cases[] = {
      {"/opt/lib/Real.so\n", "/opt/lib/Real.so"},
      {"\r\n\n\r\n/opt/lib/Real.so\r\nignored\r\n", "/opt/lib/Real.so"},  // leading line breaks
      {"\"/opt/my lib/Real.so\" trailing\nx", "/opt/my lib/Real.so"},      // quoted up to its end
      {"relative/Real.so", "relative/Real.so"},
      {"", ""},  // an empty link file gives an empty spec
  };
  for (const Case& c : cases) {
    WriteBytes(Path("App.so.link"), c.content);
    // A new link object for each case, because one that has been asked keeps its first target.
    VoFileLink link(Path("App.so").c_str());
    EXPECT_STREQ(link.GetTarget().GetPath().GetCString(), c.target) << c.content;
  }
}

TEST_F(VoFileLinkTest, WithoutLinkFileTheSpecItself) {
  VoFileLink link(Path("App.so").c_str());
  EXPECT_EQ(std::string(link.GetTarget().GetPath().GetCString()), Path("App.so"));
  // A folder named like the link file is no link.
  std::filesystem::create_directory(Path("App.so.link"));
  EXPECT_EQ(std::string(link.GetTarget().GetPath().GetCString()), Path("App.so"));
}

// A path that already ends in ".link" is opened as it is, without adding a second ending. The
// rewritten file goes unnoticed because the object answers from its first reading.
TEST_F(VoFileLinkTest, ALinkFileIsReadItselfAndTheTargetIsRemembered) {
  WriteBytes(Path("direct.link"), "/first\n");
  VoFileLink link(Path("direct.link").c_str());
  EXPECT_STREQ(link.GetTarget().GetPath().GetCString(), "/first");
  WriteBytes(Path("direct.link"), "/second\n");
  EXPECT_STREQ(link.GetTarget().GetPath().GetCString(), "/first");
}

class VoFileExistsTest : public ScratchTest {};

// A folder gives false with or without a trailing slash, and so does an empty spec.
TEST_F(VoFileExistsTest, FilesOnlyNeverFolders) {
  WriteBytes(Path("f.txt"), "x");
  EXPECT_TRUE(FileExists(VoFileSpec(Path("f.txt").c_str())));
  EXPECT_FALSE(FileExists(VoFileSpec(Path("missing.txt").c_str())));
  EXPECT_FALSE(FileExists(VoFileSpec(dir.c_str())));
  EXPECT_FALSE(FileExists(VoFileSpec((dir + "/").c_str())));
  EXPECT_FALSE(FileExists(VoFileSpec()));
}
