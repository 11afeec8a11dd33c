#include "VoStandInProfileFolders.h"

#include <lcms2.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <system_error>

#include "VoDebug.h"
#include "VoFileSpec.h"
#include "VoStandInIccProfile.h"

namespace fs = std::filesystem;

namespace {

// LittleCMS reports damaged files through this handler; they are skipped, so one line is enough.
void LogLittleCmsError(cmsContext, cmsUInt32Number code, const char* text) {
  DebugPrint(0, "LittleCMS %u: %s\n", code, text ? text : "");
}

bool HasProfileExtension(const fs::path& path) {
  const std::string extension = path.extension().string();
  return VoEqualNoCase(extension, ".icc") || VoEqualNoCase(extension, ".icm");
}

// The same device and inode are the same file or folder, whatever the path.
std::string Identity(const fs::path& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 ? std::to_string(info.st_dev) + ":" + std::to_string(info.st_ino)
                                        : path.string();
}

// A link is taken under the real path it leads to: a file or folder reached through links is
// listed as itself, not once more under an alias path.
fs::path RealPath(const fs::directory_entry& entry) {
  std::error_code error;
  if (!entry.is_symlink(error)) return entry.path();
  const fs::path real = fs::canonical(entry.path(), error);
  return error ? fs::path() : real;
}

struct Walk {
  std::vector<fs::path> roots;  // the profile folders' real paths, which links to folders must not leave
  std::set<std::string> seenFolders, seenFiles;
};

bool IsInside(const fs::path& real, const std::vector<fs::path>& roots) {
  for (const fs::path& root : roots)
    if (std::mismatch(root.begin(), root.end(), real.begin(), real.end()).first == root.end()) return true;
  return false;
}

// Each folder is walked once, so that a link to a folder above it ends instead of looping. A link
// to a folder outside the profile folders is not followed: one to "/" would have every list
// refresh walk the file system.
void FindInFolder(const fs::path& folder, int depth, Walk& walk, std::vector<std::string>& out) {
  if (!walk.seenFolders.insert(Identity(folder)).second) return;
  std::error_code error;
  fs::directory_iterator listing(folder, fs::directory_options::skip_permission_denied, error);
  if (error) return;
  // By name, so that the profiles listed up to the bound are the same ones each time.
  std::vector<fs::directory_entry> entries;
  for (const fs::directory_entry& entry : listing) entries.push_back(entry);
  std::sort(entries.begin(), entries.end(),
            [](const fs::directory_entry& a, const fs::directory_entry& b) { return a.path() < b.path(); });
  for (const fs::directory_entry& entry : entries) {
    if (static_cast<int>(out.size()) >= VoStandInProfileFolders::kMaxProfiles) return;
    std::error_code kindError;
    const fs::path real = RealPath(entry);
    if (real.empty()) continue;
    if (entry.is_directory(kindError)) {
      if (depth < VoStandInProfileFolders::kMaxDepth && (real == entry.path() || IsInside(real, walk.roots)))
        FindInFolder(real, depth + 1, walk, out);
      continue;
    }
    if (!entry.is_regular_file(kindError) || !HasProfileExtension(entry.path())) continue;
    if (walk.seenFiles.insert(Identity(real)).second) out.push_back(real.string());
  }
}

// What one reading of a file found, with the file's time and size then.
struct ReadFile {
  fs::file_time_type time;
  std::uintmax_t size = 0;
  bool read = false;
  VoStandInProfile profile;
};

// The lists are asked for at every page switch: a file unchanged since it was last read is
// taken from memory instead of being parsed again.
bool ReadUnlessKnown(const std::string& path, VoStandInProfile* profile) {
  static std::mutex guard;
  static std::map<std::string, ReadFile> known;
  std::error_code error;
  const fs::file_time_type time = fs::last_write_time(path, error);
  const std::uintmax_t size = error ? 0 : fs::file_size(path, error);
  if (error) return VoStandInProfileFolders::Read(path, profile);
  {
    std::lock_guard<std::mutex> lock(guard);
    auto found = known.find(path);
    if (found != known.end() && found->second.time == time && found->second.size == size) {
      if (found->second.read) *profile = found->second.profile;
      return found->second.read;
    }
  }
  ReadFile entry{time, size, false, {}};
  entry.read = VoStandInProfileFolders::Read(path, &entry.profile);
  if (entry.read) *profile = entry.profile;
  std::lock_guard<std::mutex> lock(guard);
  known[path] = entry;
  return entry.read;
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
  // Checked as the viewer and the profile manager check it: a damaged file is no choice.
  VoStandInIccProfile file;
  VoString error;
  if (!file.Load(path, &error)) return false;
  cmsHPROFILE handle = file.GetHandle();
  profile->path = path.c_str();
  profile->colorSpace = cmsGetColorSpace(handle);
  profile->deviceClass = cmsGetDeviceClass(handle);
  // As far as a list shows it: a description may be a hundred megabytes.
  const VoString name =
      file.GetText(file.FindTag(cmsSigProfileDescriptionTag), VoStandInIccProfile::kListedTextBytes).Trim(" \t\r\n");
  profile->name = name.IsEmpty() ? VoString(fs::path(path).filename().string().c_str()) : name;
  return true;
}

std::vector<std::string> VoStandInProfileFolders::FindFiles(const std::vector<std::string>& folders) {
  std::vector<std::string> files;
  Walk walk;
  for (const std::string& folder : folders) {
    std::error_code error;
    const fs::path real = fs::canonical(folder, error);
    if (!error) walk.roots.push_back(real);
  }
  for (const std::string& folder : folders) FindInFolder(folder, 0, walk, files);
  return files;
}

VoStandInProfileList VoStandInProfileFolders::Scan(const std::vector<std::string>& folders) {
  VoStandInProfileList profiles;
  for (const std::string& file : FindFiles(folders)) {
    VoStandInProfile profile;
    if (ReadUnlessKnown(file, &profile)) profiles.push_back(profile);
  }
  std::stable_sort(profiles.begin(), profiles.end(),
                   [](const VoStandInProfile& a, const VoStandInProfile& b) {
                     return a.name.CompareNoCase(b.name) < 0;
                   });
  return profiles;
}
