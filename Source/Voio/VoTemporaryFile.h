// VoTemporaryFile: the temporaries a save writes beside its target before renaming them over it.
// Their names are short whatever the target's, so that a file of any name the file system takes
// can be replaced, and hold the writing process's id, so that one left by a process that was
// killed mid-save is known for ours and removed once that process is surely gone.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <string>

// The folder path names its file in: "." for a bare name, "/" for a file at the root.
std::string VoFolderOf(const std::string& path);

// The file a save of path writes: path itself, or, when it is a link, the end of its chain of
// links (a relative target read from the link's folder), so that the link stays a link. A dangling
// link gives the path it names. Empty, errno ELOOP, where the system would give up: a chain of
// more than 40 links, or one that leads round in a circle.
std::string VoFollowLinks(const std::string& path);

// Creates and opens for writing (mode 0600, closed on exec) a new temporary in target's folder;
// *name gets its path. -1 with errno set when it cannot be made.
int VoCreateTemporaryBeside(const std::string& target, std::string* name);

// Removes from the folder (not below it) the temporaries VoCreateTemporaryBeside made whose
// writer is surely gone: no process of its id runs here and the file has not been written for an
// hour (a save in a container or on another machine sharing the folder may still be writing).
// Nothing else goes, whatever its name: a user's "<file>.tmp-<number>", a folder or a link.
// Returns how many went.
int VoRemoveStaleTemporaries(const std::string& folder);

// name cut to fit in limit bytes with tail after it, never inside a character.
std::string VoNameWithin(const std::string& name, const std::string& tail, size_t limit);

// Writes all count bytes; false (errno set) when the file takes no more.
bool VoWriteAll(int fd, const void* bytes, size_t count);

// Copies what from holds past its position to to's position on; false (errno set) on a failure.
bool VoCopyBytes(int from, int to);

// What a file made to stand for another takes of it besides its bytes.
struct VoKeptMetadata {
  // Its owner and group, where the process may give them (as mv and cp -p); else the new file is
  // the process's own (as cp).
  bool owner = true;
  // Its last access and change times (as mv).
  bool times = false;
};

// Gives the file to what the file from (whose status is info) has: the owner and group asked for,
// its permissions, its extended attributes with the POSIX ACL among them, no more (an ACL to took
// from its folder's default ACL goes where from has none), the times asked for.
// Set-uid and set-gid bits, and file capabilities, are given only where the owner or group they
// run as is kept: a copy never runs as someone it does not belong to. False (errno set) where an
// attribute or the ACL could not be given (without its ACL the file's group bits would give the
// ACL's mask to the whole group); to then keeps the permissions it had.
bool VoCopyMetadata(int from, const struct stat& info, int to, const VoKeptMetadata& keep);

// How a save replaces the file a path leads to.
struct VoReplaceOptions {
  // A new file's permissions.
  mode_t mode = 0600;
  // A replaced file stays what it was (owner, group, permissions, attributes, names); else the
  // new file takes its place as a file of the process's own with mode.
  bool keepExisting = true;
  // When not empty, the file replaced is first kept beside itself under its name and this
  // (cut to fit, numbered where the name is taken: no other file is ever replaced by it).
  std::string keepSuffix;
};

// Writes a file through fill(fd) to a temporary beside the file path leads to (through its links,
// which stay) and renames it over that file, whole or not at all, where the new file can be what
// the old one was: its owner, group, permissions (set-id bits too), extended attributes and ACL,
// no more and no less, and its only name. Where it cannot (another's file the process may write,
// an attribute it may not give, a second name), or where the folder takes no temporary (one the
// process may not write; the new bytes are then held in memory), the bytes are written into the
// old file in place: the part beyond its old end first, so that a full disk, a quota or a file-size
// limit refuses the save with the file cut back as it was; then the rest, and the set-id bits and
// capability the write took are given back where the process may. A save killed meanwhile leaves
// the file part new, the new bytes in the temporary. A file the process may not write or read
// (0444, 0200) is refused, untouched. Only a regular file is replaced, or
// one made where nothing is. A character device (/dev/null) takes nothing: the save counts as
// done, unwritten. Anything else (a folder, a FIFO, a socket, a block device) is refused and left
// as it is, never opened. False with errno set when refused or failed, the old file untouched.
bool VoReplaceFile(const std::string& path, const std::function<bool(int fd)>& fill,
                   const VoReplaceOptions& options);

// The reason to tell for a save of path that failed with errno number: what the path leads to
// where its kind refused the save, else the system's text.
std::string VoSaveFailureText(const std::string& path, int number);
