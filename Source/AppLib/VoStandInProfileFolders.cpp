#include "VoStandInProfileFolders.h"

#include <lcms2.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <system_error>

#include "VoDebug.h"
#include "VoFileSpec.h"

namespace fs = std::filesystem;

namespace {

// LittleCMS reports damaged files through this handler; they are skipped, so one line is enough.
void LogLittleCmsError(cmsContext, cmsUInt32Number code, const char* text) {
  DebugPrint(0, "LittleCMS %u: %s\n", code, text ? text : "");
}

bool HasProfileExtension(const fs::path& path) {
  std::string extension = path.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".icc" || extension == ".icm";
}

void ScanFolder(const fs::path& folder, int depth, std::set<std::string>& seen,
                VoStandInProfileList& out) {
  std::error_code error;
  fs::directory_iterator entries(folder, fs::directory_options::skip_permission_denied, error);
  if (error) return;
  for (const fs::directory_entry& entry : entries) {
    if (static_cast<int>(out.size()) >= VoStandInProfileFolders::kMaxProfiles) return;
    std::error_code kindError;
    if (entry.is_directory(kindError)) {
      if (depth < VoStandInProfileFolders::kMaxDepth) ScanFolder(entry.path(), depth + 1, seen, out);
      continue;
    }
    if (!entry.is_regular_file(kindError) || !HasProfileExtension(entry.path())) continue;
    // A file reached twice (a linked folder, a folder named twice) is listed once.
    fs::path real = fs::weakly_canonical(entry.path(), kindError);
    if (!seen.insert(kindError ? entry.path().string() : real.string()).second) continue;
    VoStandInProfile profile;
    if (VoStandInProfileFolders::Read(entry.path().string(), &profile)) out.push_back(profile);
  }
}

}  // namespace

bool VoStandInProfile::IsDevice() const {
  return deviceClass == cmsSigInputClass || deviceClass == cmsSigDisplayClass ||
         deviceClass == cmsSigOutputClass || deviceClass == cmsSigColorSpaceClass;
}

bool VoStandInProfile::IsPrinter() const { return deviceClass == cmsSigOutputClass; }

std::vector<std::string> VoStandInProfileFolders::GetFolders() {
  std::vector<std::string> folders;
  if (const char* named = getenv(kFoldersVariable)) {
    std::vector<VoString> parts;
    VoString(named).Split(parts, ':');
    for (const VoString& part : parts)
      if (!part.IsEmpty()) folders.emplace_back(part.GetCString());
    return folders;
  }
  VoString user = VoFileSpec::GetFolderPath(VoFolderColor);
  if (!user.IsEmpty()) folders.emplace_back(user.GetCString());
  folders.emplace_back("/usr/share/color/icc");
  return folders;
}

bool VoStandInProfileFolders::Read(const std::string& path, VoStandInProfile* profile) {
  static const bool handlerSet = (cmsSetLogErrorHandler(LogLittleCmsError), true);
  (void)handlerSet;
  cmsHPROFILE handle = cmsOpenProfileFromFile(path.c_str(), "r");
  if (!handle) return false;
  profile->path = path.c_str();
  profile->colorSpace = cmsGetColorSpace(handle);
  profile->deviceClass = cmsGetDeviceClass(handle);
  char description[256] = {};
  cmsUInt32Number length = cmsGetProfileInfoASCII(handle, cmsInfoDescription, "en", "US",
                                                  description, sizeof description);
  VoString name = length > 0 ? VoString(description).Trim(" \t\r\n") : VoString();
  profile->name = name.IsEmpty() ? VoString(fs::path(path).filename().string().c_str()) : name;
  cmsCloseProfile(handle);
  return true;
}

VoStandInProfileList VoStandInProfileFolders::Scan(const std::vector<std::string>& folders) {
  VoStandInProfileList profiles;
  std::set<std::string> seen;
  for (const std::string& folder : folders) ScanFolder(folder, 0, seen, profiles);
  std::stable_sort(profiles.begin(), profiles.end(),
                   [](const VoStandInProfile& a, const VoStandInProfile& b) {
                     return a.name.CompareNoCase(b.name) < 0;
                   });
  return profiles;
}
