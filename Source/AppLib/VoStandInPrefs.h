// VoStandInPrefs: the preferences the stand-in library keeps for the program, one flat
// key/value list stored as data-base text. A save writes a temporary file beside the real one
// and renames it over, so a crash mid-save leaves the previous file whole. Several programs may
// share the file: a save writes only the keys this one changed over what the file holds then,
// each where it stands, so that what the user wrote there (comments, order, layout) stays.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <set>
#include <string>

#include "VoDataBase.h"
#include "VoDataBaseKeyIndex.h"
#include "VoString.h"

class VoDataBaseLayout;

class VoStandInPrefs {
public:
  // The file lives at path; nothing is read until Load.
  explicit VoStandInPrefs(const std::string& path = std::string());

  // Reads the file; a missing file gives the first-run defaults, a malformed one keeps what
  // it parsed, and the next Save writes the file anew, keeping the malformed one as
  // "<file>.damaged" (beside a link's target). A file that is there but cannot be read gives
  // the defaults too (GetReadError says why), and is not written until the next Load, whatever
  // becomes of it meanwhile. Temporary files left by saves of programs that are surely gone are
  // removed (VoRemoveStaleTemporaries).
  void Load();
  // When something changed since the last load or save, writes the changed keys over the file
  // as it is now and takes in what others wrote; false when the file could not be written (the
  // previous file is then untouched and GetError says why). A file that is there but cannot be
  // read now is never written over: its settings are unknown. The changes wait for a save that
  // reads it, unless Load could not read it: then no save writes it (GetReadError keeps Load's
  // reason).
  bool Save();
  bool IsDirty() const { return dirty; }
  // The reason the last Save failed, empty after a successful one.
  const std::string& GetError() const { return error; }
  // The system's reason why the file, there, could not be read at the last Load or Save; empty
  // when it was read or is not there.
  const std::string& GetReadError() const { return readError; }

  // Empty when the key has no value.
  VoString Get(const VoString& key) const;
  void Set(const VoString& key, const VoString& value);

  const std::string& GetPath() const { return path; }
  void SetPath(const std::string& newPath) { path = newPath; }
  // $XDG_CONFIG_HOME (or ~/.config), "Tavik", then the file name.
  static std::string GetDefaultPath(const char* fileName);
  // The preferences as the file holds them.
  VoString GetText() const { return values->GetText(); }
  // Writes the text to a temporary file beside path and renames it over, first keeping the old
  // file beside itself as "<file><keepSuffix>" unless that is empty (cut to fit, numbered where
  // taken); false (errno set) with the old file untouched when any step fails. Where path is a
  // link, its target is replaced and the link stays. A new file gets mode 0600, a replaced one
  // keeps its own mode and group. Only a regular file is replaced: a character device takes
  // nothing (done, unwritten), anything else is refused (VoSaveFailureText tells why).
  static bool WriteReplacing(const std::string& path, const VoString& text, const std::string& keepSuffix);
  // The same for bytes, a new file getting the permissions given.
  static bool WriteReplacing(const std::string& path, const void* bytes, size_t count, const std::string& keepSuffix,
                             mode_t mode);

private:
  // Unreadable: a file is there (or may be) that the system refuses to open or read; NoFile:
  // nothing is there, or something no save writes over (a folder, a pipe, a device, a socket).
  enum class ReadOutcome { Read, NoFile, Unreadable };

  void SetDefaults();
  // The file's entries now, with its text and where its entries lie when asked for. Sets damaged
  // for a malformed file, readError for one that cannot be read.
  ReadOutcome ReadFile(VoDataBase& into, VoString* text = nullptr, VoDataBaseLayout* layout = nullptr);
  // The text to save: the file's text as read (when given) with the changed keys set where they
  // stand, provided it reads back so; else the base with the changed keys set, written whole. The
  // base becomes what the text holds.
  VoString MergeChanges(VoRef<VoDataBase>& base, const VoString* text, const VoDataBaseLayout& layout) const;
  void RemoveStaleTemporaries() const;

  std::string path;
  VoRef<VoDataBase> values;
  // The program asks for its keys one by one, in a file that may hold hundreds of thousands.
  mutable VoDataBaseKeyIndex index;
  std::set<std::string> changedKeys;
  std::string error;
  std::string readError;
  bool dirty = false;
  bool damaged = false;
  // Load could not read the file: the user was told that this session leaves it as it is.
  bool unreadAtLoad = false;
};
