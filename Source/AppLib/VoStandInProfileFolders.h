// VoStandInProfileFolders: the ICC profiles installed on the machine, as the stand-in lists them to the
// program's profile choices. Read with LittleCMS, so that a user sees the names of the profiles
// they have; files that are no readable profile are left out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "VoString.h"

struct VoStandInProfile {
  VoString name;  // the profile's description, else its file name
  VoString path;
  uint32_t colorSpace = 0;   // ICC colour-space signature ('CMYK', 'RGB ', ...)
  uint32_t deviceClass = 0;  // ICC device class ('prtr', 'mntr', ...)

  // Profiles a colour transform can start or end in (not links, abstract or named colours).
  bool IsDevice() const;
  bool IsPrinter() const;
};

using VoStandInProfileList = std::vector<VoStandInProfile>;

class VoStandInProfileFolders {
public:
  // Names the folders to look in, separated by ':'; without it the user's colour folder
  // (~/.local/share/icc) and the system's (/usr/share/color/icc) are read.
  static constexpr const char* kFoldersVariable = "VO_APPLIB_PROFILE_FOLDERS";
  // Bounds the work on a crowded or looping folder tree.
  static constexpr int kMaxProfiles = 1000;
  static constexpr int kMaxDepth = 4;

  static std::vector<std::string> GetFolders();
  // The files named like profiles (*.icc, *.icm) in the folders and their subfolders, each once,
  // at most kMaxProfiles of them: the first ones with each folder read in the order of its names.
  // What is reached through a link is listed under its real path; a link to a folder outside the
  // folders is not followed.
  static std::vector<std::string> FindFiles(const std::vector<std::string>& folders);
  // False when the file is no ICC profile LittleCMS can read.
  static bool Read(const std::string& path, VoStandInProfile* profile);
  // Every profile found in the folders and their subfolders, sorted by name, each file once.
  static VoStandInProfileList Scan(const std::vector<std::string>& folders);
};
