#include "VoStandInTask.h"

#include <lcms2.h>

void VoStandInTask::SendStatus(VoStandInTaskHost& host, VoCommId handle, int kind,
                               const VoString& text) {
  host.Send(kMsgMessageOfKind, handle, kind, 0, text);
}

void VoStandInTask::SendCurrentPatch(VoStandInTaskHost& host, VoCommId handle, int64_t index, size_t count,
                                     bool whole) {
  constexpr int32_t kMsgTaskInfoText = 3012;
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
  } else {
    text.Format("%zu %s%s found.", found, what, found == 1 ? "" : "s");
  }
  if (text == listNote) return;
  listNote = text;
  SendStatus(host, handle, found == 0 ? kKindAlert : kKindInfo, text);
}

VoStandInProfileList VoStandInTask::Choose(const VoStandInProfileList& profiles,
                                           bool (*filter)(const VoStandInProfile&),
                                           const VoStandInProfileList& samples, size_t* found) {
  VoStandInProfileList chosen;
  for (const VoStandInProfile& profile : profiles)
    if (filter(profile)) chosen.push_back(profile);
  *found = chosen.size();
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
  static const VoStandInProfileList samples = [] {
    VoStandInProfileList list = {Sample("sRGB IEC61966-2.1", cmsSigRgbData, cmsSigDisplayClass)};
    list.insert(list.end(), PrinterSamples().begin(), PrinterSamples().end());
    return list;
  }();
  return samples;
}

bool VoStandInTask::IsDevice(const VoStandInProfile& profile) { return profile.IsDevice(); }

bool VoStandInTask::IsPrinter(const VoStandInProfile& profile) { return profile.IsPrinter(); }
