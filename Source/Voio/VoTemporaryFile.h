// VoTemporaryFile: the temporaries a save writes beside its target before renaming them over it.
// Their names are short whatever the target's, so that a file of any name the file system takes
// can be replaced, and hold the writing process's id, so that one left by a process that was
// killed mid-save is known for ours and removed once that process is gone.
#pragma once

#include <string>

// The folder path names its file in: "." for a bare name, "/" for a file at the root.
std::string VoFolderOf(const std::string& path);

// The file a save of path writes: path itself, or, when it is a link, the end of its chain of
// links (a relative target read from the link's folder), so that the link stays a link. A dangling
// link gives the path it names. Empty, errno ELOOP, for links that lead round in a circle.
std::string VoFollowLinks(const std::string& path);

// Creates and opens for writing (mode 0600, closed on exec) a new temporary in target's folder;
// *name gets its path. -1 with errno set when it cannot be made.
int VoCreateTemporaryBeside(const std::string& target, std::string* name);

// Removes from the folder (not below it) the temporaries whose process is gone: those named by
// VoCreateTemporaryBeside, and "<file>.tmp-<pid>" beside its file, which earlier versions wrote.
// A file that is no temporary of ours, or whose process still runs, stays. Returns how many went.
int VoRemoveStaleTemporaries(const std::string& folder);
