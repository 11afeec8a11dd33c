/*
 * Exercises the file and folder operations of VoFileSpec on real files in a scratch folder that
 * the fixture makes before each test and removes afterwards. Failures are checked by error code
 * and often by message text, which ErrorCodeOf extracts from the thrown VoError. Cases that need
 * root or file system support collect their reasons and end in a skip after the remaining cases
 * have run. The copy tests also look for leftovers, so they compare the whole content of a folder.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "VoAsUser.h"
#include "VoError.h"
#include "VoSpecialFiles.h"
#include "VoSystem.h"

namespace fs = std::filesystem;

namespace {

// Returns 0 when the action throws nothing. The message is written just on a VoError, so a string
// reused after a success still holds the earlier text; other exceptions pass through to the test.
int ErrorCodeOf(const std::function<void()>& action, std::string* message = nullptr) {
  try {
    action();
  } catch (const VoError& e) {
    if (message) *message = e.GetMessage();
    return e.code;
  }
  return 0;
}

class FileOps : public ::testing::Test {
protected:
  void SetUp() override {
    // The process id keeps test programs running side by side apart. Tests within one process
    // share the name, which is why the folder is cleared first.
    root = fs::temp_directory_path() / ("VoFileOps" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
  }
  void TearDown() override {
    // A test that ends early may leave the folder without write permission, and its entries could
    // then not be removed.
    fs::permissions(root, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(root);
    // The opener installed by a test refers to that test's local variables, so it must not stay in
    // place for the next one.
    SetShellOpener(nullptr);
  }
  VoFileSpec Spec(const std::string& relative) { return VoFileSpec((root / relative).c_str()); }
  void Write(const std::string& relative, const std::string& content) {
    // The stream is a temporary, closed at the end of the statement, so the content is written out
    // before a caller reads or copies the file. Existing content is replaced.
    std::ofstream((root / relative).string(), std::ios::binary) << content;
  }
  std::string Read(const std::string& relative) {
    // A file that cannot be opened reads as an empty string, so a missing file shows up as a
    // content mismatch.
    std::ifstream in((root / relative).string(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  fs::path root;
};

}  // namespace

TEST_F(FileOps, CreateDirectoryAndItsParents) {
  VoFileSpec one = Spec("one");
  EXPECT_FALSE(one.DirExists());
  one.CreateDirectory();
  EXPECT_TRUE(one.DirExists());
  one.CreateDirectory();  // an existing folder is no error

  Write("file", "x");
  std::string message;
  // A file already holds the name, so the tolerance for an existing folder must not apply here.
  EXPECT_EQ(ErrorCodeOf([&] { Spec("file").CreateDirectory(); }, &message), ErrSystem);
  EXPECT_NE(message.find("CreateDirectory \"" + (root / "file").string() + "\""), std::string::npos) << message;
  EXPECT_FALSE(Spec("file").DirExists());
  EXPECT_FALSE(Spec("missing").DirExists());

  // Missing parents are no error: nothing is logged for them.
  testing::internal::CaptureStderr();
  Spec("a/b/c/d").CreateDirectoryRecursive();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(Spec("a/b/c/d").DirExists());
  Spec("x/y/").CreateDirectoryRecursive();
  EXPECT_TRUE(Spec("x/y").DirExists());
  Spec("a/b/c/d").CreateDirectoryRecursive();  // nothing to do

  // A path the system cannot take fails before any of its parents are made.
  std::string deep;
  // The 3000 repetitions make 6000 bytes, beyond the 4096 that Linux accepts for a path. Creating
  // parents one by one would leave "d" behind before the failure.
  for (int i = 0; i < 3000; ++i) deep += "d/";
  EXPECT_EQ(ErrorCodeOf([&] { Spec(deep + "leaf").CreateDirectoryRecursive(); }), ErrSystem);
  EXPECT_FALSE(Spec("d").DirExists());

  // Nothing above to create: a relative name without a folder, a bare drive, a network root.
  fs::permissions(root, fs::perms::owner_write, fs::perm_options::remove);
  // The check asks for the effect instead of the user id, so the case runs wherever the permission
  // really blocks writing.
  if (access(root.c_str(), W_OK) != 0) {  // root ignores permissions
    EXPECT_EQ(ErrorCodeOf([&] { Spec("locked/inner").CreateDirectoryRecursive(); }), ErrSystem);
  }
  fs::permissions(root, fs::perms::owner_write, fs::perm_options::add);
  // A drive or network root gives ErrCreateFolder, unlike the ErrSystem of a folder that the
  // system itself refuses.
  EXPECT_EQ(ErrorCodeOf([] { VoFileSpec("X:/folder").CreateDirectoryRecursive(); }), ErrCreateFolder);
  EXPECT_EQ(ErrorCodeOf([] { VoFileSpec("//server/share").CreateDirectoryRecursive(); }), ErrCreateFolder);
}

TEST_F(FileOps, CopyReplacesTheTargetOnlyWhenComplete) {
  Write("source.txt", std::string(200000, 's'));
  Write("target.txt", "old");
  // Mode 0640 differs from the 0644 a new file gets under the common umask of 022, so permissions
  // that were not carried over would show.
  chmod((root / "source.txt").c_str(), 0640);
  Spec("source.txt").CopyTo(Spec("target.txt"));
  EXPECT_EQ(Read("target.txt"), std::string(200000, 's'));
  struct stat info {};
  stat((root / "target.txt").c_str(), &info);
  EXPECT_EQ(info.st_mode & 0777, 0640u);

  std::string message;
  EXPECT_EQ(ErrorCodeOf([&] { Spec("missing.txt").CopyTo(Spec("target.txt")); }, &message), ErrSystem);
  EXPECT_NE(message.find("CopyFile \"" + (root / "missing.txt").string() + "\" \"" + (root / "target.txt").string() + "\""),
            std::string::npos)
      << message;
  EXPECT_EQ(Read("target.txt").size(), 200000u) << "a failed copy leaves the target alone";

  // Opening the target for writing first would empty the source here, hence the check of the size
  // after the refusal.
  EXPECT_EQ(ErrorCodeOf([&] { Spec("source.txt").CopyTo(Spec("source.txt")); }), ErrSystem);
  EXPECT_EQ(Read("source.txt").size(), 200000u) << "copying a file onto itself keeps it";
  EXPECT_EQ(ErrorCodeOf([&] { Spec("source.txt").CopyTo(Spec("nofolder/target.txt")); }), ErrSystem);
  for (auto& entry : fs::directory_iterator(root))
    EXPECT_EQ(entry.path().filename().string().find(".copy-"), std::string::npos) << "no temporary left behind";
  // The full set of names also catches a temporary whose name lacks ".copy-", and files created by
  // the failed copies.
  std::set<std::string> names;
  for (auto& entry : fs::directory_iterator(root)) names.insert(entry.path().filename().string());
  EXPECT_EQ(names, (std::set<std::string>{"source.txt", "target.txt"})) << "no temporary left behind";

  // A target of 255 bytes, the longest name the file system takes, and one that is a link to a
  // file elsewhere: the link stays, its target gets the copy.
  const std::string longest(255, 'L');
  // Any suffix added to this name would exceed the limit, so a temporary cannot be named by
  // extending the target's name.
  Spec("source.txt").CopyTo(Spec(longest));
  EXPECT_EQ(Read(longest).size(), 200000u);
  fs::create_directory(root / "kept");
  Write("kept/target.txt", "old");
  // The relative link text is resolved from the link's own folder, so it leads to kept/target.txt
  // under the scratch folder.
  fs::create_symlink("kept/target.txt", root / "linked.txt");
  Spec("source.txt").CopyTo(Spec("linked.txt"));
  EXPECT_TRUE(fs::is_symlink(root / "linked.txt"));
  EXPECT_EQ(Read("kept/target.txt").size(), 200000u);
  names.clear();
  for (auto& entry : fs::directory_iterator(root / "kept")) names.insert(entry.path().filename().string());
  EXPECT_EQ(names, (std::set<std::string>{"target.txt"})) << "no temporary left beside the link's target";
}

// A copy onto a link that ends at something that is no file leaves it as it was: a character
// device takes nothing, anything else refuses the copy.
TEST_F(FileOps, CopyReplacesOnlyARegularFile) {
  Write("source.txt", "copied");
  std::string unmade;
  for (const VoSpecialFile& file : VoSpecialFiles()) {
    SCOPED_TRACE(file.kind);
    // The node may be of any kind, a folder included, so it goes with remove_all. Removing
    // linked.txt takes away the link itself, not what it points to.
    fs::remove_all(root / "node");
    fs::remove(root / "linked.txt");
    if (!VoMakeSpecialFile(file, (root / "node").string())) {
      // Failing to make a node is accepted for an ordinary user; as root it is an error of the
      // test.
      ASSERT_NE(geteuid(), 0u);
      unmade += std::string(" ") + file.kind;
      continue;
    }
    const auto before = VoNodeOf((root / "node").string());
    fs::create_symlink("node", root / "linked.txt");
    // An empty told marks a kind that accepts the copy, so code 0 is expected; for the others the
    // copy must fail with ErrSystem.
    EXPECT_EQ(ErrorCodeOf([&] { Spec("source.txt").CopyTo(Spec("linked.txt")); }), *file.told ? ErrSystem : 0);
    EXPECT_EQ(VoNodeOf((root / "node").string()), before);
    std::set<std::string> names;
    for (auto& entry : fs::directory_iterator(root)) names.insert(entry.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"linked.txt", "node", "source.txt"})) << "no temporary left";
  }
  // The skip comes after the loop so that the kinds that could be made have been checked already.
  if (!unmade.empty()) GTEST_SKIP() << "made only by root:" << unmade;
}

// A copy is the copier's own file with the source's permissions, attributes and ACL (never wider
// than the source), as cp makes it; a set-id bit stays only where the copy's owner or group is
// the source's: root's copy of a user's set-uid file never runs as root. As root and as a user.
TEST_F(FileOps, ACopyRunsAsNoOneItDoesNotBelongTo) {
  enum Copier { Root, User };
  enum Owner { Own, OtherUser, RootUser };
  const struct {
    const char* kind;
    Copier copier;
    Owner owner;
    mode_t mode;
    bool attributes;  // user.origin and an ACL naming a user (mode 0640 then reads 0660)
    mode_t copied;
  } rows[] = {
      {"root copies a user's set-uid file", Root, OtherUser, 04755, false, 0755},
      {"root copies a user's set-gid file", Root, OtherUser, 02755, false, 0755},
      {"root copies its own set-uid file", Root, Own, 04755, false, 04755},
      {"root copies a user's file with an attribute and an ACL", Root, OtherUser, 0640, true, 0660},
      {"a user copies root's set-uid file", User, RootUser, 04755, false, 0755},
      {"a user copies their own file with an attribute and an ACL", User, Own, 0640, true, 0660},
  };
  // The ordinary user must be able to pass through the scratch folder to reach the row folders,
  // which needs the execute bit for others.
  fs::permissions(root, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                            fs::perms::others_read | fs::perms::others_exec);
  std::string skipped;
  for (size_t i = 0; i < std::size(rows); ++i) {
    const auto& row = rows[i];
    SCOPED_TRACE(row.kind);
    // Acting as root and giving a file to someone else both need root. A user copying their own
    // file can also be tested without it.
    if ((row.copier == Root || row.owner != Own) && geteuid() != 0) {
      skipped += std::string("\n  ") + row.kind + ": needs root";
      continue;
    }
    const std::string folder = "row" + std::to_string(i), source = (root / folder / "source.icc").string(),
                      copy = (root / folder / "copy.icc").string();
    fs::create_directory(root / folder);
    const uid_t copierId = row.copier == Root ? 0 : VoUserId();
    const gid_t copierGroup = row.copier == Root ? 0 : VoUserGroup();
    // The copier owns the row folder and can therefore create the copy in it, even where the
    // source belongs to someone else.
    ASSERT_EQ(chown((root / folder).c_str(), copierId, copierGroup), 0);
    Write(folder + "/source.icc", "profile");
    if (row.attributes) {
      // The mode is set before the ACL: afterwards the group bits show the ACL's mask, and a later
      // chmod to 0640 would cut that mask down to read.
      ASSERT_EQ(chmod(source.c_str(), 0640), 0);
      if (const std::string why = VoGiveAttributes(source); !why.empty()) {
        skipped += std::string("\n  ") + row.kind + ": " + why;
        continue;
      }
    }
    const bool other = row.owner == OtherUser;
    ASSERT_EQ(chown(source.c_str(), other ? kVoOtherUser : row.owner == RootUser ? 0 : copierId,
                    other ? kVoOtherGroup : row.owner == RootUser ? 0 : copierGroup),
              0);
    // The mode is set after chown because Linux clears set-id bits of an executable when its owner
    // changes. Rows with an ACL are left out, since chmod would alter the mask.
    if (!row.attributes) {
      ASSERT_EQ(chmod(source.c_str(), row.mode), 0);
    }

    // The outcome is returned as text, so a failed copy shows its own error message in the
    // assertion below.
    auto copyIt = [&] {
      try {
        VoFileSpec(source.c_str()).CopyTo(VoFileSpec(copy.c_str()));
        return std::string("copied");
      } catch (const VoError& error) {
        return std::string(error.GetMessage());
      }
    };
    ASSERT_EQ(row.copier == Root ? copyIt() : VoAsUser(copyIt), "copied");
    struct stat made {};
    ASSERT_EQ(stat(copy.c_str(), &made), 0);
    EXPECT_EQ(made.st_uid, copierId) << "the copier's own";
    EXPECT_EQ(made.st_gid, copierGroup);
    // The mask 07777 takes in the set-id bits. Root copying a user's 04755 file must get 0755,
    // while its own 04755 file keeps the bit.
    EXPECT_EQ(made.st_mode & 07777, row.copied) << std::oct << (made.st_mode & 07777);
    EXPECT_EQ(VoAttributeOf(copy, "user.origin"), VoAttributeOf(source, "user.origin"));
    EXPECT_EQ(VoAttributeOf(copy, "system.posix_acl_access"), VoAttributeOf(source, "system.posix_acl_access"));
    EXPECT_EQ(Read(folder + "/copy.icc"), "profile");
  }
  if (!skipped.empty()) GTEST_SKIP() << "rows not run:" << skipped;
}

TEST_F(FileOps, ReadOnlyDeleteAndWritableProbe) {
  Write("ro.txt", "keep");
  chmod((root / "ro.txt").c_str(), 0444);
  EXPECT_TRUE(Spec("ro.txt").IsReadOnly());
  Spec("ro.txt").ClearReadOnly();
  EXPECT_FALSE(Spec("ro.txt").IsReadOnly());
  chmod((root / "ro.txt").c_str(), 0444);
  // Removing a name needs write permission on the folder, not on the file, so the read-only file
  // can go.
  Spec("ro.txt").DeleteFile();
  EXPECT_FALSE(fs::exists(root / "ro.txt"));

  std::string message;
  // The file is gone by now, so each of the next three calls fails. Their messages carry the
  // operation names IsFileLocked and UnLockFile, which differ from the method names.
  EXPECT_EQ(ErrorCodeOf([&] { Spec("ro.txt").DeleteFile(); }, &message), ErrSystem);
  EXPECT_NE(message.find("DeleteFile \""), std::string::npos);
  EXPECT_EQ(ErrorCodeOf([&] { Spec("ro.txt").IsReadOnly(); }, &message), ErrSystem);
  EXPECT_NE(message.find("IsFileLocked \""), std::string::npos);
  EXPECT_EQ(ErrorCodeOf([&] { Spec("ro.txt").ClearReadOnly(); }, &message), ErrSystem);
  EXPECT_NE(message.find("UnLockFile \""), std::string::npos);

  // Probing a missing file has to create it, so the probe must clean up after itself; for an
  // existing file it must leave the content alone.
  EXPECT_TRUE(Spec("probe.txt").IsWritable());
  EXPECT_FALSE(fs::exists(root / "probe.txt")) << "the probe removes the file it created";
  Write("kept.txt", "data");
  EXPECT_TRUE(Spec("kept.txt").IsWritable());
  EXPECT_EQ(Read("kept.txt"), "data");
  EXPECT_FALSE(Spec("nofolder/x.txt").IsWritable());
  EXPECT_FALSE(VoFileSpec().IsWritable());
}

TEST_F(FileOps, ShellOpenChecksTheFileAndUsesTheOpener) {
  std::vector<std::string> opened;
  bool answer = true;
  // The variable answer is captured by reference, so changing it further down makes the same
  // opener refuse.
  SetShellOpener([&](const char* target, VoOpenKind kind) {
    EXPECT_EQ(kind, VoOpenKind::Document);
    opened.emplace_back(target);
    return answer;
  });
  Write("doc.pdf", "%PDF");
  Spec("doc.pdf").ShellOpen();
  Spec("").ShellOpen();  // the folder itself
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0], (root / "doc.pdf").string());

  std::string message;
  // A missing file and a missing folder share one error code; the text alone tells them apart.
  EXPECT_EQ(ErrorCodeOf([&] { Spec("missing.pdf").ShellOpen(); }, &message), ErrFileNotOpen);
  EXPECT_EQ(message, "The specified file was not found.");
  EXPECT_EQ(ErrorCodeOf([&] { Spec("nofolder/missing.pdf").ShellOpen(); }, &message), ErrFileNotOpen);
  EXPECT_EQ(message, "The specified path was not found.");
  answer = false;
  EXPECT_EQ(ErrorCodeOf([&] { Spec("doc.pdf").ShellOpen(); }, &message), ErrSystem);
  EXPECT_EQ(message, "There is no application associated with the given file name extension.");
  // Two successful calls and the refused one make three: the missing files must fail before the
  // opener is asked.
  EXPECT_EQ(opened.size(), 3u);
}

TEST_F(FileOps, ProgramFolderCurrentDirectoryAndDates) {
  // The expected name is that of the test program itself, so renaming the program breaks this
  // line.
  EXPECT_EQ(GetExecutablePath().GetFileName(), "VoSystemTests");
  fs::path previous = fs::current_path();
  fs::current_path(root);
  // The system reports the current directory with links resolved, while the temporary folder may
  // be reached through one, so the expected path is made canonical.
  EXPECT_EQ(std::string(GetCurrentDirectoryPath().GetPath().GetCString()), fs::canonical(root).string());
  fs::current_path(previous);

  Write("dated.txt", "x");
  struct tm when {};
  // Years count from 1900 and months from 0, so 113 and 0 stand for January 2013. With tm_isdst at
  // -1, mktime works out itself whether summer time applies.
  when.tm_year = 2013 - 1900;
  when.tm_mon = 0;
  when.tm_mday = 2;
  when.tm_hour = 9;
  when.tm_min = 5;
  when.tm_isdst = -1;
  time_t stamp = mktime(&when);
  // The first entry is the access time and the second the modification time.
  struct timespec times[2] = {{stamp, 0}, {stamp, 0}};
  utimensat(AT_FDCWD, (root / "dated.txt").c_str(), times, 0);
  EXPECT_EQ(GetFileModifiedTime(Spec("dated.txt")), VoDate(2013, 1, 2, 9, 5, 0));
  // A missing file gives ErrNotFound here, not the ErrSystem of the delete and read-only calls.
  EXPECT_EQ(ErrorCodeOf([&] { GetFileModifiedTime(Spec("missing.txt")); }), ErrNotFound);

  VoDate before = GetCurrentDateTime();
  time_t now = time(nullptr);
  struct tm local {};
  localtime_r(&now, &local);
  VoDate expected(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
  // The clock may tick between the two readings, so a difference of 1 is accepted.
  EXPECT_LE(std::llabs(expected - before), 1);
}
