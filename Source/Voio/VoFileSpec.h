// VoFileSpec: a file name kept with "/" separators, with the four-character type and creator
// codes that its extension gives, and the well-known folders of the program.
#pragma once

#include <cstdint>

#include "VoString.h"

// Four-character code, first character in the most significant byte.
constexpr uint32_t VoFourCC(const char (&c)[5]) {
  return (uint32_t(uint8_t(c[0])) << 24) | (uint32_t(uint8_t(c[1])) << 16) | (uint32_t(uint8_t(c[2])) << 8) |
         uint32_t(uint8_t(c[3]));
}

// Well-known folder kinds of SetFolder.
enum VoFolderKind : int32_t {
  VoFolderNone = 0,
  VoFolderColor = 1,
  VoFolderAppData = 5,
  VoFolderDocuments = 6,
  VoFolderTemp = 7,
  VoFolderCommonDocuments = 10,
  VoFolderResources = 12,
  VoFolderProgram = 13,
  VoFolderProgramFiles = 16,
  VoFolderMaker = 17,
  VoFolderCurrent = 19,
  VoFolderSystemRoot = 20,
  VoFolderSystemLibraries = 21,
};

class VoFileSpec {
public:
  VoFileSpec() = default;
  // With a kind other than 0, the name is placed in that kind's folder; with 0 it is the path.
  VoFileSpec(const VoString& name, int32_t folderKind = 0);
  VoFileSpec(const char* name, int32_t folderKind = 0) : VoFileSpec(VoString(name), folderKind) {}
  virtual ~VoFileSpec() = default;

  void SetPath(const VoString& text);
  void SetNativePath(const VoString& text) { SetPath(text); }
  const VoString& GetPath() const { return path; }

  // Up to and including the last "/", "" without one.
  VoString GetFolder() const;
  VoString GetFileName() const;
  bool HasFileName() const;
  void SetFileName(const VoString& name);
  // The file name without an extension that the file-type table knows.
  VoString GetNameWithoutExtension() const;
  // The program's file-kind number of the type, 0 when unknown.
  int32_t GetKind() const;
  // The path as the operating system takes it.
  VoString GetOSPath() const;
  void SetRelativePath(const VoString& folder, const VoString& name);
  static bool IsAbsolutePath(const VoString& text);
  // Puts the file name into a well-known folder; ErrBadArgument for a kind outside 0..22.
  void SetFolder(int32_t folderKind);

  uint32_t GetType() const { return type; }
  uint32_t GetCreator() const { return creator; }
  void SetType(uint32_t t) { type = t; }
  void SetCreator(uint32_t c) { creator = c; }

  // The folder of a kind, without a trailing "/"; "" for kinds without a folder.
  static VoString GetFolderPath(int32_t folderKind);

  // Folder and file operations on the system (VoSystem.cpp). Failures are system errors naming
  // the operation and the quoted path.
  // Creates the folder; an existing folder is no error.
  void CreateDirectory() const;
  // Creates the folder and its missing parents; ErrCreateFolder when no parent is left to try.
  void CreateDirectoryRecursive() const;
  bool DirExists() const;
  // Opens the file with the user's application, or a folder in the file browser.
  void ShellOpen() const;
  // Copies the file, replacing the target only once the copy is complete.
  void CopyTo(const VoFileSpec& target) const;
  // Deletes the file, read-only or not.
  void DeleteFile() const;
  bool IsReadOnly() const;
  void ClearReadOnly() const;
  // Whether the file can be opened for update; a file the probe created is removed again.
  bool IsWritable() const;

protected:
  VoString path;
  uint32_t type = 0;
  uint32_t creator = 0;
};

// True when the spec has a file name and names a file that opens for reading (no folder, pipe
// or device).
bool FileExists(const VoFileSpec& spec);
