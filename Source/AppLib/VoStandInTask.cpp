/*
 * Helpers the tasks share for reporting to their pages, checking names and files, and filling
 * profile lists. They keep no state of a task: what they need comes in as arguments, and what they
 * tell the page leaves through host.Send, addressed to the handle passed in. Status lines go
 * through SendStatus, whether from a failed load, a refused name or a list update. For a list,
 * Choose filters the profiles or falls back to samples, and its found count is what SendListStatus
 * needs to word the result.
 */
#include "VoStandInTask.h"

#include <lcms2.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "VoStandInMeasurement.h"
#include "VoStandInProfileFolders.h"

void VoStandInTask::SendStatus(VoStandInTaskHost& host, VoCommId handle, int kind,
                               const VoString& text) {
  host.Send(kMsgMessageOfKind, handle, kind, 0, text);
}

bool VoStandInTask::LoadMeasurement(VoStandInMeasurement& data, const VoString& path, VoStandInTaskHost& host,
                                    VoCommId handle) {
  VoString error;
  if (data.Load(path, &error)) return true;
  SendStatus(host, handle, kKindError, error + " " + path);
  return false;
}

bool VoStandInTask::CheckFileName(VoStandInTaskHost& host, VoCommId handle, const VoString& name, const char* what) {
  if (name.FindChar('/') >= 0) {
    SendStatus(host, handle, kKindError, VoString(what) + " was not saved: a file name cannot hold \"/\".");
    return false;
  }
  const std::vector<std::string> folders = VoStandInProfileFolders::GetFolders();
  // The folder's file system decides; one not made yet is on its nearest existing parent's.
  std::filesystem::path folder = folders.empty() ? std::filesystem::path("/") : std::filesystem::path(folders.front());
  std::error_code missing;
  // With the error code passed, exists returns false instead of throwing. The root is its own
  // parent, so the last test ends the climb there.
  while (!std::filesystem::exists(folder, missing) && folder.has_parent_path() && folder != folder.parent_path())
    folder = folder.parent_path();
  // pathconf returns -1 both for no limit and for failure and sets errno only on failure, so an
  // old errno left here would turn "no limit" into 255.
  errno = 0;
  const long longest = pathconf(folder.c_str(), _PC_NAME_MAX);
  // -1 without an error: no bound; a folder that cannot be asked is taken as Linux's usual one.
  const long bound = longest > 0 ? longest : errno ? 255 : -1;
  // The four bytes are the added ".icc": with a limit of 255, a name of 251 bytes passes and one
  // of 252 is refused.
  const int32_t bytes = name.GetLength() + 4;
  if (bound < 0 || bytes <= bound) return true;
  VoString why;
  why.Format("%s was not saved: its file name would be %d bytes long, and the file system of \"%s\" takes names "
             "of at most %ld bytes. Choose a shorter name.",
             what, bytes, folder.c_str(), bound);
  SendStatus(host, handle, kKindError, why);
  return false;
}

void VoStandInTask::SendCurrentPatch(VoStandInTaskHost& host, VoCommId handle, int64_t index, size_t count,
                                     bool whole) {
  constexpr int32_t kMsgTaskInfoText = 3012;
  // Counts from 1 for the reader: with 24 patches, index 4 shows 5, while -1 and 24 both show 0.
  const int64_t shown = index >= 0 && static_cast<uint64_t>(index) < count ? index + 1 : 0;
  VoString number, total;
  number.Format("%lld", static_cast<long long>(shown));
  total.Format("%zu", count);
  if (whole) {
    host.Send(kMsgTaskInfoText, handle, 0, 0, number + " / " + total);
  } else {
    host.Send(kMsgTaskInfoText, handle, 0, 0, number);
    host.Send(kMsgTaskInfoText, handle, 1, 0, total);
  }
}

void VoStandInTask::SendListStatus(VoStandInTaskHost& host, VoCommId handle, size_t found,
                                   const char* what) {
  VoString text;
  if (found == 0) {
    text.Format("No %ss found in the colour profile folders; sample entries are shown.", what);
    SendStatus(host, handle, kKindAlert, text);
  } else {
    // The plural is a bare "s", so what must be a noun that takes one: "1 printer profile found.",
    // "3 printer profiles found."
    text.Format("%zu %s%s found.", found, what, found == 1 ? "" : "s");
    SendStatus(host, handle, kKindInfo, text);
  }
}

VoStandInProfileList VoStandInTask::Choose(const VoStandInProfileList& profiles,
                                           bool (*filter)(const VoStandInProfile&),
                                           const VoStandInProfileList& samples, size_t* found) {
  VoStandInProfileList chosen;
  for (const VoStandInProfile& profile : profiles)
    if (filter(profile)) chosen.push_back(profile);
  *found = chosen.size();
  // The samples can be returned here, so callers must judge by found, not by the size of the
  // result.
  return chosen.empty() ? samples : chosen;
}

VoStandInProfile VoStandInTask::Sample(const char* name, uint32_t colorSpace, uint32_t deviceClass) {
  VoStandInProfile profile;
  profile.name = name;
  profile.colorSpace = colorSpace;
  profile.deviceClass = deviceClass;
  return profile;
}

const VoStandInProfileList& VoStandInTask::PrinterSamples() {
  static const VoStandInProfileList samples = {
      Sample("Coated FOGRA39 (ISO 12647-2:2004)", cmsSigCmykData, cmsSigOutputClass),
      Sample("ISO Coated v2 300% (ECI)", cmsSigCmykData, cmsSigOutputClass),
      Sample("PSO Uncoated ISO12647 (ECI)", cmsSigCmykData, cmsSigOutputClass),
  };
  return samples;
}

const VoStandInProfileList& VoStandInTask::DeviceSamples() {
  // Built once, at the first call: the sRGB entry, then the three printer samples.
  static const VoStandInProfileList samples = [] {
    VoStandInProfileList list = {Sample("sRGB IEC61966-2.1", cmsSigRgbData, cmsSigDisplayClass)};
    list.insert(list.end(), PrinterSamples().begin(), PrinterSamples().end());
    return list;
  }();
  return samples;
}

// Static wrappers, because Choose takes a plain function pointer, which a pointer to a member
// function cannot be.
bool VoStandInTask::IsDevice(const VoStandInProfile& profile) { return profile.IsDevice(); }

bool VoStandInTask::IsPrinter(const VoStandInProfile& profile) { return profile.IsPrinter(); }
