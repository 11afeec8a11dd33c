/*
 * Checks how files are replaced and how leftover temporaries are cleared, using real processes,
 * owners, attributes and small disks. The clean-up test lays out near misses around one removable
 * name. The replacement test runs a table of rows: each builds a file in its own folder, records
 * its facts, saves as root or as the test's user, then compares facts, content, names and links
 * with what they were. Rows the machine cannot support are collected and reported at the end. A
 * last test compares link following with the system's own limit.
 */
#include "VoTemporaryFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "VoAsUser.h"
#include "VoFullDisk.h"
#include "VoioTestSupport.h"

namespace fs = std::filesystem;

namespace {

using TemporaryFileTest = ScratchTest;

// The id of a process that has ended.
pid_t EndedProcess() {
  const pid_t child = fork();
  // _exit keeps the child from running the exit handlers and flushing the output buffers it shares
  // a copy of with the test program.
  if (child == 0) _exit(0);
  int status = 0;
  // Waiting is what frees the id: until it is reaped, an ended child still occupies its number and
  // would look like an existing process.
  waitpid(child, &status, 0);
  return child;
}

// Sets the time the entry was last written (a link's own) back by the seconds given.
void Age(const std::string& path, time_t seconds) {
  const timespec times[2] = {{time(nullptr) - seconds, 0}, {time(nullptr) - seconds, 0}};
  // Without the no-follow flag, ageing a link would change the time of Gray.icc, to which it
  // points.
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

// Only a temporary of our own form whose writer is surely gone goes: its process is not running
// here and it has not been written for an hour. Whatever else lies beside the user's files stays.
TEST_F(TemporaryFileTest, TheCleanUpRemovesOnlyOurTemporariesWhoseWriterIsSurelyGone) {
  // The parent serves as the running writer, since it is a live process other than the test
  // itself.
  const std::string dead = std::to_string(EndedProcess()), live = std::to_string(getppid());
  long largest = 0;
  // The kernel gives out no process number above this one, so largest + 1 stands for a writer that
  // cannot have existed on this system; its row expects the file to stay.
  std::ifstream("/proc/sys/kernel/pid_max") >> largest;
  ASSERT_GT(largest, 0);
  enum Kind { File, Folder, Link };
  // One row is removed: a dead writer's number, six letters or digits after it, a regular file,
  // two hours old. The others each break some part of that: a recent time, a live or impossible
  // number, a folder or link, a different start, or an ending of five, seven or invalid
  // characters. Endings such as "recent", "folder" and "linked" have six letters on purpose, so
  // that the name alone cannot be what saves those entries.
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
  // The last name would qualify in the folder itself and is aged as well, so it stays only if the
  // clean-up does not descend.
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
    // Two hours lies beyond the one-hour limit, a minute well within it.
    Age(path, row.old ? 2 * 60 * 60 : 60);
  }

  EXPECT_EQ(VoRemoveStaleTemporaries(dir), 1);
  // symlink_status looks at the entry itself, so a link counts as present whatever its target.
  for (const auto& row : rows) EXPECT_EQ(fs::exists(fs::symlink_status(Path(row.name))), !row.goes) << row.name;
  EXPECT_EQ(ReadBytes(Path("Gray.icc")), "profile");
  EXPECT_EQ(ReadBytes(Path("thesis.tex")), "mine");
  std::set<std::string> stayed;
  for (const auto& entry : fs::directory_iterator(Path("sub"))) stayed.insert(entry.path().filename().string());
  EXPECT_EQ(stayed, below) << "nothing below the folder is touched";
}

// What a replaced file was to its users: owner, group, permissions, attributes and ACL, name count.
struct FileFacts {
  uid_t owner = 0;
  gid_t group = 0;
  mode_t mode = 0;
  nlink_t names = 0;
  std::string origin, acl, capability;
  bool operator==(const FileFacts&) const = default;
};

FileFacts FactsOf(const std::string& path) {
  struct stat info {};
  // A missing file yields zeros and empty strings, which differ from the facts of a file that
  // exists, as that has at least one name.
  if (lstat(path.c_str(), &info) != 0) return FileFacts();
  // The mask drops the file type and keeps the permissions together with the set-id and sticky
  // bits.
  return {info.st_uid,
          info.st_gid,
          info.st_mode & 07777,
          info.st_nlink,
          VoAttributeOf(path, "user.origin"),
          VoAttributeOf(path, "system.posix_acl_access"),
          VoAttributeOf(path, "security.capability")};
}

// Used by the test messages. Attribute values are compared in full but the ACL and capability are
// printed only as present or absent, being binary. The switch back to decimal keeps the name count
// from being printed in octal.
std::ostream& operator<<(std::ostream& out, const FileFacts& facts) {
  return out << facts.owner << ":" << facts.group << " " << std::oct << facts.mode << std::dec << ", " << facts.names
             << " name(s), origin " << facts.origin << ", " << (facts.acl == "<none>" ? "no ACL" : "an ACL") << ", "
             << (facts.capability == "<none>" ? "no capability" : "a capability");
}

// A file capability as security.capability holds it (revision 2, effective): cap_net_raw+ep.
std::string NetRawCapability() {
  // Five 32-bit words, 20 bytes: the header, the low halves of the permitted and inheritable sets,
  // then their high halves.
  const uint32_t words[] = {0x02000001, 1u << 13, 0, 0, 0};
  return std::string(reinterpret_cast<const char*>(words), sizeof words);
}

// A save keeps the file what it was: renamed over only where the new file can be all of it, else
// written in place, else refused with the reason and the file untouched. As root and as a user.
TEST_F(TemporaryFileTest, AReplacedFileStaysWhatItWas) {
  enum Saver { Root, User };
  enum Owner { Own, OtherUser, RootWithUsersGroup };
  // Set up once the file is there: its folder gets a default ACL naming another user, or becomes
  // read-only; the file gets a capability; the disk (with room) is ext4 without fallocate.
  enum Setting { Plain, FolderDefaultAcl, FolderReadOnly, FileCapability, DiskWithoutFallocate };
  // A row's last field is "saved" or the system's text for the error. In the rows short of space,
  // the old 5000 bytes fill two blocks of 4096 and the new 16384 need four. Both give 20480 free
  // bytes, five blocks: enough for a complete second copy, four, but not also for the two blocks
  // by which the file itself must grow. Without fallocate that growth cannot be reserved ahead.
  const struct {
    const char* kind;
    Saver saver;
    Owner owner;
    mode_t mode;
    bool attributes;  // user.origin and an ACL naming a user
    bool secondName;
    size_t oldSize;
    size_t room;  // on a disk of its own (a tmpfs) with this much free after the file; 0: none
    Setting setting;
    const char* told;
  } rows[] = {
      {"a user's file saved by root", Root, OtherUser, 0600, false, false, 100, 0, Plain, "saved"},
      {"a user's set-uid and set-gid file saved by root", Root, OtherUser, 06755, false, false, 100, 0, Plain, "saved"},
      {"root's read-only file saved by root, who may write it", Root, Own, 0444, false, false, 100, 0, Plain, "saved"},
      {"a user's file with an attribute and an ACL saved by root", Root, OtherUser, 0640, true, false, 100, 0, Plain,
       "saved"},
      {"a user's file of two names saved by root", Root, OtherUser, 0644, false, true, 40000, 0, Plain, "saved"},
      {"a file of two names on a disk without room for it twice", Root, Own, 0644, false, true, 5000, 5 * 4096, Plain,
       "No space left on device"},
      {"a file of two names on a disk without fallocate, with room for the temporary but not the growth", Root, Own,
       0644, false, true, 5000, 20 * 1024, DiskWithoutFallocate, "No space left on device"},
      {"root's file without an ACL in a folder whose default ACL names the user", Root, Own, 0640, false, false, 100,
       0, FolderDefaultAcl, "saved"},
      {"root's file of two names with a file capability", Root, Own, 0755, false, true, 40000, 0, FileCapability,
       "saved"},
      {"the user's file with an attribute and an ACL", User, Own, 0640, true, false, 100, 0, Plain, "saved"},
      {"the user's file of two names", User, Own, 0644, false, true, 40000, 0, Plain, "saved"},
      {"the user's set-uid file of two names", User, Own, 04755, false, true, 40000, 0, Plain, "saved"},
      {"the user's file without an ACL in their folder whose default ACL names another user", User, Own, 0640, false,
       false, 100, 0, FolderDefaultAcl, "saved"},
      {"the user's writable file in a folder they may not write", User, Own, 0644, false, false, 100, 0,
       FolderReadOnly, "saved"},
      {"the user's read-only file", User, Own, 0444, false, false, 100, 0, Plain, "Permission denied"},
      {"the user's file they may not read", User, Own, 0200, false, false, 100, 0, Plain, "Permission denied"},
      {"root's file the user's group may write", User, RootWithUsersGroup, 0664, false, false, 100, 0, Plain, "saved"},
  };
  // Longer than the old content of 100 or 5000 bytes and shorter than 40000, so rows cover files
  // that grow and files that shrink; a shrunk file must not keep its old tail.
  const std::string written(16384, 'n');
  // Lets the test's user pass through the scratch folder, which belongs to whoever runs the test.
  ASSERT_EQ(chmod(dir.c_str(), 0755), 0);
  std::string skipped;
  for (size_t i = 0; i < std::size(rows); ++i) {
    const auto& row = rows[i];
    SCOPED_TRACE(row.kind);
    const bool root = geteuid() == 0;
    // Only root can save as root, give files to others or set up the ext4 disk. Other rows also
    // run for an ordinary user.
    if ((row.saver == Root || row.owner != Own || row.setting == DiskWithoutFallocate) && !root) {
      skipped += std::string("\n  ") + row.kind + ": needs root";
      continue;
    }
    const std::string folder = Path("row" + std::to_string(i)), file = folder + "/profile.icc",
                      second = folder + "/second name.icc";
    ASSERT_TRUE(fs::create_directory(folder));
    std::unique_ptr<VoFullDisk> disk;
    if (row.room) {
      disk = row.setting == DiskWithoutFallocate
                 ? std::make_unique<VoFullDisk>(folder, 2 << 20, VoDiskKind::Ext4WithoutFallocate)
                 : std::make_unique<VoFullDisk>(folder, 1 << 20);
      if (!disk->IsMounted()) {
        skipped += std::string("\n  ") + row.kind + ": " + disk->Why();
        continue;
      }
    }
    const uid_t saverId = row.saver == Root ? 0 : VoUserId();
    // The folder belongs to the saver, who can therefore create a temporary in it unless the row
    // takes that right away.
    ASSERT_EQ(chown(folder.c_str(), saverId, row.saver == Root ? 0 : VoUserGroup()), 0);
    const std::string old(row.oldSize, 'o');
    WriteBytes(file, old);
    if (row.secondName) {
      ASSERT_EQ(link(file.c_str(), second.c_str()), 0);
    }
    if (row.attributes) {
      // The mode is set before the ACL. Once an ACL names a user, the group bits hold its mask,
      // and a later chmod would change what the ACL grants; that is why the chmod further down
      // leaves these rows out.
      ASSERT_EQ(chmod(file.c_str(), 0640), 0);
      if (const std::string why = VoGiveAttributes(file); !why.empty()) {
        skipped += std::string("\n  ") + row.kind + ": " + why;
        continue;
      }
    }
    // Own means the saver, OtherUser a fixed other id, and the remaining case root. The group is
    // the test user's except for root's own files, so in the 0664 row the user may write through
    // the group alone.
    const uid_t owner = row.owner == Own ? saverId : row.owner == OtherUser ? kVoOtherUser : 0;
    const gid_t group = row.owner == Own && row.saver == Root ? 0 : VoUserGroup();
    // Owner and group first: a change of owner clears set-id bits.
    ASSERT_EQ(chown(file.c_str(), owner, group), 0);
    if (!row.attributes) {
      ASSERT_EQ(chmod(file.c_str(), row.mode), 0);
    }
    // The user named by the folder's default ACL: the test's user where root saves.
    const uid_t named = row.saver == Root ? kVoOtherUser : 4242;
    const std::string defaultAcl = VoDefaultAcl(named), capability = NetRawCapability();
    if (row.setting == FolderDefaultAcl &&
        lsetxattr(folder.c_str(), "system.posix_acl_default", defaultAcl.data(), defaultAcl.size(), 0) != 0) {
      skipped += std::string("\n  ") + row.kind + ": no default ACL here: " + strerror(errno);
      continue;
    }
    // Set after the chown, because Linux drops a file's capability when its owner changes.
    if (row.setting == FileCapability &&
        lsetxattr(file.c_str(), "security.capability", capability.data(), capability.size(), 0) != 0) {
      skipped += std::string("\n  ") + row.kind + ": no file capability here: " + strerror(errno);
      continue;
    }
    // Done once the files exist. From here the user cannot add an entry to the folder, so the save
    // has to write into the existing file.
    if (row.setting == FolderReadOnly) {
      ASSERT_EQ(chmod(folder.c_str(), 0555), 0);
    }
    // Filled last, so that the free room is measured with the old file already in place.
    if (disk) disk->Fill(row.room);
    // Taken after all the setup and directly before the save, since each step above may change one
    // of these facts.
    const FileFacts before = FactsOf(file);

    auto save = [&] {
      const bool saved = VoReplaceFile(
          file, [&](int fd) { return VoWriteAll(fd, written.data(), written.size()); }, VoReplaceOptions());
      // errno is turned into text at once, so the same result can be compared whether the save ran
      // directly or through VoAsUser.
      return saved ? std::string("saved") : std::string(strerror(errno));
    };
    EXPECT_EQ(row.saver == Root ? save() : VoAsUser(save), row.told);
    const bool saved = std::string(row.told) == "saved";
    // Holds for refused saves too: neither outcome may change the owner, mode, names or
    // attributes.
    EXPECT_EQ(FactsOf(file), before) << "was " << before;
    if (row.setting == FolderDefaultAcl && named == kVoOtherUser) {
      // A new file in this folder inherits the default ACL, which would let the named user in. The
      // original had no ACL and mode 0640, so this user must still be refused.
      EXPECT_EQ(VoAsUser([&] {
                  const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
                  if (fd < 0) return std::string(strerror(errno));
                  close(fd);
                  return std::string("read");
                }),
                "Permission denied")
          << "still closed to the user the folder's default ACL names";
    }
    // Read back by its owner too, where that is the test's user.
    if (!(before.mode & S_IRUSR)) {
      ASSERT_EQ(chmod(file.c_str(), before.mode | S_IRUSR), 0);
    }
    // Compares inside EXPECT_TRUE so that a failure reports the size instead of thousands of
    // bytes.
    EXPECT_TRUE(ReadBytes(file) == (saved ? written : old)) << "holds " << ReadBytes(file).size() << " bytes";
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    // The filler takes up the disk's space and lost+found comes with an ext4 file system; neither
    // is a leftover of the save.
    names.erase(".filler");
    names.erase("lost+found");
    // Without a second name both elements are equal and the set holds just one.
    const std::set<std::string> expected = {"profile.icc", row.secondName ? "second name.icc" : "profile.icc"};
    EXPECT_EQ(names, expected) << "no temporary left";
    if (row.secondName) {
      struct stat one {}, other {};
      ASSERT_EQ(stat(file.c_str(), &one), 0);
      ASSERT_EQ(stat(second.c_str(), &other), 0);
      // Renaming a new file over the first name would leave the second on the old inode with the
      // old content, so equal inodes show that the link between them survived.
      EXPECT_EQ(one.st_ino, other.st_ino) << "one file of two names";
      EXPECT_TRUE(ReadBytes(second) == ReadBytes(file)) << "the second name sees what the first holds";
    }
    // Gives the write permission back after the read-only row, without which an ordinary user
    // could not empty the folder afterwards.
    ASSERT_EQ(chmod(folder.c_str(), 0755), 0);
  }
  // Skipping waits until here so that every row that can run has been checked first.
  if (!skipped.empty()) GTEST_SKIP() << "rows not run:" << skipped;
}

// As many links as the system follows in one path: 40 lead to the file, a 41st is one too many.
TEST_F(TemporaryFileTest, LinksAreFollowedAsFarAsTheSystemFollowsThem) {
  WriteBytes(Path("file"), "end");
  for (const int count : {40, 41}) {
    SCOPED_TRACE(count);
    std::string next = "file";
    for (int i = 1; i <= count; ++i) {
      // The count is part of the name, so both chains fit in one folder. Each link points to the
      // one before it, and the path opened is the last, which makes exactly count links to follow.
      const std::string link = std::to_string(count) + "-" + std::to_string(i);
      fs::create_symlink(next, Path(link));
      next = link;
    }
    const int fd = open(Path(next).c_str(), O_RDONLY | O_CLOEXEC);
    // Saved at once, before later calls can overwrite errno.
    const int opened = fd >= 0 ? 0 : errno;
    if (fd >= 0) close(fd);
    // Cleared so that the ELOOP expected below must come from VoFollowLinks and not from the open
    // before it.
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
