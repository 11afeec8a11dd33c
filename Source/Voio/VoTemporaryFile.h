// VoTemporaryFile: the temporaries a save writes beside its target before renaming them over it.
// Their names are short whatever the target's, so that a file of any name the file system takes
// can be replaced, and hold the writing process's id, so that one left by a process that was
// killed mid-save is known for ours and removed once that process is surely gone.
#pragma once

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

// How a save replaces the file a path leads to.
struct VoReplaceOptions {
  // A new file's permissions.
  mode_t mode = 0600;
  // A replaced file keeps its permissions and group; else it takes mode too.
  bool keepExisting = true;
  // When not empty, the file replaced is first kept beside itself under its name and this
  // (cut to fit, numbered where the name is taken: no other file is ever replaced by it).
  std::string keepSuffix;
};

// Writes a file through fill(fd) to a temporary beside the file path leads to (through its links,
// which stay) and renames it over that file: whole or not at all. Only a regular file is replaced,
// or one made where nothing is. A character device (/dev/null) takes nothing: the save counts as
// done, unwritten. Anything else (a folder, a FIFO, a socket, a block device) is refused and left
// as it is, never opened. False with errno set when refused or failed, the old file untouched.
bool VoReplaceFile(const std::string& path, const std::function<bool(int fd)>& fill,
                   const VoReplaceOptions& options);

// The reason to tell for a save of path that failed with errno number: what the path leads to
// where its kind refused the save, else the system's text.
std::string VoSaveFailureText(const std::string& path, int number);
