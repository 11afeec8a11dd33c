// An ICC profile a user opens in the profile viewer (from the command line or dropped on a viewer)
// or keeps in a profile folder: any bytes are refused with a reason and open no viewer, or open one
// in which every tag shows within the viewer's bounds, as contents (text, curve or data) and as a
// hex dump. The folder list's name of it is read as well, and a description saved into it reads
// back as typed, every other tag as it was.
// Seeds: small profiles of Debian's icc-profiles-free (zlib licence; by Kai-Uwe Behrmann, Marti
// Maria and the others its copyright file names), and copies we damaged ("damaged-*").
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "VoCurveText.h"
#include "VoStandInIccProfile.h"
#include "VoStandInProfileFolders.h"
#include "VoStandInProfiles.h"
#include "VoTextBounds.h"
#include "VoFuzzNoCaches.h"
#include "VoFuzzStandIn.h"

namespace {

enum : int32_t {
  kMsgOpenFile = 6,
  kMsgMessageOfKind = 1017,
  kKindError = 1002,
  kMsgOpenViewer = 4985,
  kMsgTagList = 4986,
  kMsgTagSelected = 4987,
  kMsgHexDump = 4989,
  kMsgTextDump = 4991,
  kMsgChoice = 4994,
  kMsgCurve = 4999,
  kMsgHeaderText = 5004,
};

struct Sent {
  int32_t id;
  VoCommId target;
  int64_t param;
  VoString text;
};

// Whole characters of UTF-8, no surrogates, no NUL: what a text control shows as it is.
bool IsShowableUtf8(const VoString& text) {
  const auto* p = reinterpret_cast<const uint8_t*>(text.GetCString());
  const auto* end = p + text.GetLength();
  while (p < end) {
    const uint8_t lead = *p++;
    if (lead == 0) return false;
    if (lead < 0x80) continue;
    int more = lead >= 0xF0 && lead < 0xF5 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 && lead < 0xE0 ? 1 : -1;
    if (more < 0 || lead >= 0xF5 || end - p < more) return false;
    uint32_t code = lead & (0x3F >> more);
    for (int i = 0; i < more; ++i, ++p) {
      if ((*p & 0xC0) != 0x80) return false;
      code = code << 6 | (*p & 0x3F);
    }
    if ((more == 2 && code < 0x800) || (more == 3 && (code < 0x10000 || code > 0x10FFFF)) ||
        (code >= 0xD800 && code < 0xE000))
      return false;
  }
  return true;
}

void CheckShown(const Sent& message, const VoStandInIccProfile& profile, int tag) {
  switch (message.id) {
    case kMsgTextDump:
      Require(IsShowableUtf8(message.text) && message.text.GetLength() <= kMaxShownTextBytes &&
                  CountOf(message.text, '\n') <= kMaxShownTextBytes / kMinAverageLineBytes,
              "text dump", message.text);
      break;
    case kMsgHexDump:
      Require(message.text.GetLength() <= kMaxShownTextBytes &&
                  message.text.IsEmpty() == (profile.GetTags()[static_cast<size_t>(tag)].size == 0),
              "hex dump", message.text);
      break;
    case kMsgCurve: {
      // As the viewer reads it: the points charted, each within the chart.
      const std::vector<VoCurvePoint> points = VoReadCurveText(message.text);
      Require(points.size() == VoStandInIccProfile::kCurvePoints, "curve points", message.text);
      for (const VoCurvePoint& point : points) Require(point.y >= 0 && point.y <= 1, "curve value", message.text);
      break;
    }
    default:
      break;
  }
}

// A description saved into a profile that loads: the profile reads back with the text, every other
// tag's bytes as they were (and the reserved header bytes of a version before 2.4), or the save is
// refused for a layout it cannot keep or a table with no room for another tag.
void CheckDescriptionSave(const uint8_t* data, size_t size, const VoStandInIccProfile& profile) {
  constexpr uint32_t kDescription = 0x64657363;  // 'desc'
  const VoString typed = "Druck \xE2\x82\xAC \xE8\x89\xB2 \xF0\x9F\x98\x80";
  std::vector<uint8_t> edited(data, data + size);
  VoString why;
  if (!VoStandInIccProfile::ReplaceText(edited, kDescription, typed, &why)) {
    const bool full = profile.FindTag(kDescription) < 0 && profile.GetTags().size() == 100;
    Require(why == (full ? "it has 100 tags, the most LittleCMS reads, and a description would be one more"
                         : "it is damaged: a tag lies inside its header or tag table"),
            "description save refused", why);
    return;
  }
  if (data[8] < 2 || (data[8] == 2 && (data[9] >> 4) < 4))
    Require(std::equal(data + 84, data + 100, edited.begin() + 84), "reserved header bytes kept");
  VoStandInIccProfile saved;
  Require(saved.Read(edited, &why), "saved profile reads", why);
  Require(saved.GetText(saved.FindTag(kDescription)) == typed, "saved description", saved.GetText(saved.FindTag(kDescription)));
  const std::vector<VoStandInIccProfile::Tag>& before = profile.GetTags();
  const std::vector<VoStandInIccProfile::Tag>& after = saved.GetTags();
  Require(after.size() == before.size() + (profile.FindTag(kDescription) < 0 ? 1 : 0), "saved tag count");
  for (size_t i = 0; i < before.size(); ++i) {
    if (static_cast<int>(i) == profile.FindTag(kDescription)) continue;
    std::vector<uint8_t> was(before[i].size), is(after[i].size);
    Require(before[i].signature == after[i].signature && was.size() == is.size() &&
                profile.ReadBytes(before[i].offset, before[i].size, was.data()) &&
                saved.ReadBytes(after[i].offset, after[i].size, is.data()) && was == is,
            "saved tag", VoStandInIccProfile::SignatureText(before[i].signature));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = WriteFuzzInput("standin-icc", data, size);

  std::vector<Sent> sent;
  VoStandInProfiles viewers([&sent](int32_t id, VoCommId target, int64_t param, const VoString& text) {
    sent.push_back({id, target, param, text});
  });
  viewers.Handle(kMsgOpenFile, path.c_str(), 0, 0);
  VoStandInIccProfile profile;
  VoString error;
  const bool loaded = profile.Load(path, &error);
  VoStandInProfile listed;
  const bool inList = VoStandInProfileFolders::Read(path, &listed);
  if (!loaded) {
    // One error message, no viewer, nothing kept, not in the lists.
    Require(!error.IsEmpty() && sent.size() == 1 && sent[0].id == kMsgMessageOfKind && sent[0].param == kKindError &&
                profile.GetTags().empty() && !profile.GetHandle() && !inList,
            "refused", error);
    unlink(path.c_str());
    return 0;
  }
  Require(inList && !listed.name.IsEmpty() &&
              listed.name.GetLength() <= int32_t{VoStandInIccProfile::kListedTextBytes} && IsShowableUtf8(listed.name),
          "listed name", listed.name);

  const std::vector<VoStandInIccProfile::Tag>& tags = profile.GetTags();
  if (profile.GetSize() > size || tags.size() > 100) abort();
  for (const VoStandInIccProfile::Tag& tag : tags)
    if (uint64_t{tag.offset} + tag.size > profile.GetSize()) abort();
  if (sent.empty() || sent[0].id != kMsgOpenViewer) abort();
  const VoCommId viewer = static_cast<VoCommId>(sent[0].param);
  size_t rows = 0;
  for (const Sent& message : sent) {
    // The tag list's rows: five cells, the last a short description on one line.
    if (message.id == kMsgTagList && !message.text.IsEmpty()) {
      ++rows;
      Require(CountOf(message.text, '\t') == 4 && CountOf(message.text, '\n') == 0 && message.text.GetLength() <= 120 &&
                  IsShowableUtf8(message.text),
              "tag row", message.text);
    }
    if (message.id == kMsgHeaderText)
      Require(!message.text.IsEmpty() && IsShowableUtf8(message.text), "header", message.text);
  }
  if (rows != tags.size()) abort();

  CheckDescriptionSave(data, size, profile);

  // Every tag as its contents, then as a hex dump.
  for (int64_t hex = 0; hex <= 1; ++hex) {
    viewers.Handle(kMsgChoice, VoString(), hex, viewer);
    for (int i = 0; i < static_cast<int>(tags.size()); ++i) {
      sent.clear();
      viewers.Handle(kMsgTagSelected, VoString(), i, viewer);
      if (sent.empty()) abort();
      for (const Sent& message : sent) CheckShown(message, profile, i);
    }
  }
  unlink(path.c_str());
  return 0;
}
