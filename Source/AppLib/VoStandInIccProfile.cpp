#include "VoStandInIccProfile.h"

#include <fcntl.h>
#include <lcms2.h>
#include <lcms2_plugin.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <map>
#include <mutex>
#include <string>

#include "VoFile.h"
#include "VoStringTools.h"

namespace {

constexpr uint32_t kHeaderSize = VoStandInIccProfile::kHeaderSize;
constexpr uint32_t kTagEntrySize = 12;
// LittleCMS refuses a profile of more tags.
constexpr uint32_t kMaxTags = 100;
// A tag row shows the start of a text's first line.
constexpr uint32_t kRowTextBytes = 256;
// Records of a multi-language text looked at: a few dozen languages are many.
constexpr uint32_t kMaxTextRecords = 1024;

constexpr uint32_t Sig(const char (&s)[5]) {
  return uint32_t(uint8_t(s[0])) << 24 | uint32_t(uint8_t(s[1])) << 16 |
         uint32_t(uint8_t(s[2])) << 8 | uint32_t(uint8_t(s[3]));
}

bool IsTextType(uint32_t type) {
  return type == Sig("text") || type == Sig("desc") || type == Sig("mluc");
}

bool IsCurveType(uint32_t type) { return type == Sig("curv") || type == Sig("para"); }

double S15Fixed16(uint32_t raw) { return static_cast<int32_t>(raw) / 65536.0; }

uint32_t BigEndian32(const uint8_t* p) {
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

bool IsDeviceClass(uint32_t signature) {
  for (uint32_t known : {Sig("scnr"), Sig("mntr"), Sig("prtr"), Sig("link"), Sig("spac"), Sig("abst"),
                         Sig("nmcl")})
    if (signature == known) return true;
  return false;
}

bool IsConnectionSpace(uint32_t signature) { return signature == Sig("XYZ ") || signature == Sig("Lab "); }

bool IsColourSpace(uint32_t signature) {
  for (uint32_t known : {Sig("XYZ "), Sig("Lab "), Sig("Luv "), Sig("YCbr"), Sig("Yxy "), Sig("RGB "), Sig("GRAY"),
                         Sig("HSV "), Sig("HLS "), Sig("CMYK"), Sig("CMY "), Sig("LuvK")})
    if (signature == known) return true;
  // Colour spaces of 1 to 15 colourants: "1CLR" to "FCLR", and LittleCMS's "MCH1" to "MCHF".
  const uint32_t first = signature >> 24, last = signature & 0xFF;
  auto isCount = [](uint32_t c) { return (c >= '1' && c <= '9') || (c >= 'A' && c <= 'F'); };
  return ((signature & 0x00FFFFFF) == (Sig("0CLR") & 0x00FFFFFF) && isCount(first)) ||
         ((signature & 0xFFFFFF00) == (Sig("MCH0") & 0xFFFFFF00) && isCount(last));
}

// The checks a profile passes before more than its header is read: long enough, signed as a
// profile, a declared size the file holds, and header fields that name a profile's kind and
// spaces. size: the bytes available; the header is read only when there are enough.
bool CheckHeader(const uint8_t* header, uint64_t size, VoString* error) {
  if (size < kHeaderSize + 4) {
    *error = "it is too short to be an ICC profile";
    return false;
  }
  if (BigEndian32(header + 36) != Sig("acsp")) {
    *error = "it is not an ICC profile";
    return false;
  }
  const uint32_t declared = BigEndian32(header);
  if (declared > size) {
    error->Format("it is damaged: its header gives %u bytes, the file holds %llu", declared,
                  static_cast<unsigned long long>(size));
    return false;
  }
  if (declared < kHeaderSize + 4) {
    error->Format("it is damaged: its header gives a size of %u bytes", declared);
    return false;
  }
  const uint32_t deviceClass = BigEndian32(header + 12), space = BigEndian32(header + 16),
                 pcs = BigEndian32(header + 20);
  const struct {
    const char* name;
    uint32_t value;
    bool valid;
  } kFields[] = {
      {"device class", deviceClass, IsDeviceClass(deviceClass)},
      {"colour space", space, IsColourSpace(space)},
      // A device link's second space is its output's, any colour space.
      {"connection space", pcs, deviceClass == Sig("link") ? IsColourSpace(pcs) : IsConnectionSpace(pcs)},
  };
  for (const auto& field : kFields) {
    if (field.valid) continue;
    error->Format("it is damaged: its header's %s \"%s\" is unknown", field.name,
                  VoStandInIccProfile::SignatureText(field.value).GetCString());
    return false;
  }
  return true;
}

// The bytes a tag's contents need by its type, counts and kind; 0 for types not checked here,
// and more than any tag holds for a curve of unknown function.
uint64_t NeededTagSize(uint32_t type, const uint8_t* data, uint32_t size) {
  if (type == Sig("curv")) return size < 12 ? 12 : 12 + 2 * uint64_t{BigEndian32(data + 8)};
  if (type == Sig("para")) {
    static constexpr uint64_t kParameters[] = {1, 3, 4, 5, 7};
    if (size < 12) return 12;
    const uint32_t function = uint32_t(data[8]) << 8 | data[9];
    return function < std::size(kParameters) ? 12 + 4 * kParameters[function] : UINT64_MAX;
  }
  if (type == Sig("XYZ ")) return 20;
  return 0;
}

}  // namespace

struct VoStandInIccProfile::Profile {
  cmsHPROFILE handle = nullptr;
  int file = -1;  // the file the bytes not held are read from
  ~Profile() {
    if (handle) cmsCloseProfile(handle);
    if (file >= 0) close(file);
  }
};

VoStandInIccProfile::VoStandInIccProfile() = default;
VoStandInIccProfile::~VoStandInIccProfile() = default;
VoStandInIccProfile::VoStandInIccProfile(VoStandInIccProfile&&) noexcept = default;
VoStandInIccProfile& VoStandInIccProfile::operator=(VoStandInIccProfile&&) noexcept = default;

VoString VoStandInIccProfile::SignatureText(uint32_t signature) {
  if (signature == 0) return VoString();
  char text[4];
  for (int i = 0; i < 4; ++i) {
    const char c = static_cast<char>(signature >> (24 - 8 * i));
    text[i] = c >= 0x20 && c < 0x7F ? c : '?';
  }
  return VoString(text, 4);
}

namespace {

// Reads exactly the count at the offset; false at the end of the file or on an error.
bool ReadFileAt(int file, uint8_t* into, size_t count, off_t offset) {
  while (count > 0) {
    const ssize_t got = pread(file, into, count, offset);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    into += got;
    count -= static_cast<size_t>(got);
    offset += got;
  }
  return true;
}

}  // namespace

bool VoStandInIccProfile::Load(const std::string& path, VoString* error) {
  bytes.clear();
  tags.clear();
  size = 0;
  profile = std::make_unique<Profile>();
  uint64_t fileSize = 0;
  const VoOpenResult opened = VoOpenFile(path.c_str(), O_RDONLY, &profile->file, &fileSize);
  if (opened != VoOpenResult::Opened) {
    if (opened == VoOpenResult::NoFile)
      *error = "it is no file";
    else
      error->Format("it cannot be opened (%s)", strerror(errno));
    profile.reset();
    return false;
  }
  bool good = true;
  if (fileSize > kMaxFileSize) {
    *error = "it is too large for an ICC profile";
    good = false;
  } else {
    // The header, the tag table and the small tags of most profiles in one read; the header's
    // checks come first, so that a huge file that is no profile costs nothing more.
    bytes.resize(std::min<uint64_t>(fileSize, kHeldBytes));
    good = ReadFileAt(profile->file, bytes.data(), bytes.size(), 0);
    if (!good) *error = "it cannot be read";
  }
  if (good && Check(error)) return true;
  bytes.clear();
  tags.clear();
  size = 0;
  profile.reset();
  return false;
}

void* VoStandInIccProfile::OpenForLittleCms(const std::string& path) {
  int file = -1;
  if (VoOpenFile(path.c_str(), O_RDONLY, &file) != VoOpenResult::Opened) return nullptr;
  // The file just checked, whatever the path names by now.
  cmsHPROFILE handle = cmsOpenProfileFromFile(("/proc/self/fd/" + std::to_string(file)).c_str(), "r");
  close(file);
  return handle;
}

bool VoStandInIccProfile::Read(std::vector<uint8_t> data, VoString* error) {
  bytes = std::move(data);
  tags.clear();
  size = 0;
  profile = std::make_unique<Profile>();
  if (Check(error)) return true;
  bytes.clear();
  tags.clear();
  profile.reset();
  return false;
}

bool VoStandInIccProfile::ReadBytes(uint32_t offset, uint32_t count, uint8_t* into) const {
  if (uint64_t{offset} + count > size) return false;
  if (uint64_t{offset} + count <= bytes.size()) {
    if (count) memcpy(into, bytes.data() + offset, count);
    return true;
  }
  return profile && profile->file >= 0 && ReadFileAt(profile->file, into, count, offset);
}

uint32_t VoStandInIccProfile::ReadUInt32(uint32_t offset) const {
  uint8_t word[4];
  return ReadBytes(offset, 4, word) ? BigEndian32(word) : 0;
}

bool VoStandInIccProfile::Check(VoString* error) {
  // The size the file or the memory holds: the header's checks compare the declared size to it.
  uint64_t available = bytes.size();
  if (profile->file >= 0) {
    struct stat info {};
    available = fstat(profile->file, &info) == 0 ? static_cast<uint64_t>(info.st_size) : 0;
  }
  if (!CheckHeader(bytes.data(), available, error)) return false;
  size = BigEndian32(bytes.data());
  // Bytes after the profile's own end are no part of it.
  if (bytes.size() > size) bytes.resize(size);
  const uint32_t count = ReadUInt32(kHeaderSize);
  if (kHeaderSize + 4 + uint64_t{count} * kTagEntrySize > size) {
    error->Format("it is damaged: its table of %u tags runs past its end", count);
    return false;
  }
  // LittleCMS reads no table of more tags; a longer one is not read either.
  if (count > kMaxTags) {
    *error = "it is damaged: LittleCMS cannot read it";
    return false;
  }
  std::vector<uint8_t> table(count * kTagEntrySize);
  if (!ReadBytes(kHeaderSize + 4, static_cast<uint32_t>(table.size()), table.data())) {
    *error = "it cannot be read";
    return false;
  }
  for (uint32_t i = 0; i < count; ++i) {
    const uint8_t* entry = table.data() + i * kTagEntrySize;
    Tag tag{BigEndian32(entry), 0, BigEndian32(entry + 4), BigEndian32(entry + 8)};
    if (uint64_t{tag.offset} + tag.size > size) {
      error->Format("it is damaged: its tag \"%s\" lies past its end",
                    SignatureText(tag.signature).GetCString());
      return false;
    }
    // The type and the counts the checks need.
    uint8_t start[12] = {};
    if (!ReadBytes(tag.offset, std::min<uint32_t>(tag.size, sizeof start), start)) {
      *error = "it cannot be read";
      return false;
    }
    if (tag.size >= 4) tag.type = BigEndian32(start);
    // LittleCMS reads a tag's counted contents from the whole profile, past the tag's end.
    if (NeededTagSize(tag.type, start, tag.size) > tag.size) {
      error->Format("it is damaged: its tag \"%s\" is too short for its contents",
                    SignatureText(tag.signature).GetCString());
      return false;
    }
    tags.push_back(tag);
  }
  if (profile->file >= 0) {
    // LittleCMS opens the file this object holds open (the same one, whatever the path names by
    // now) and reads a tag only when asked for it.
    const std::string self = "/proc/self/fd/" + std::to_string(profile->file);
    profile->handle = cmsOpenProfileFromFile(self.c_str(), "r");
  } else {
    profile->handle = cmsOpenProfileFromMem(bytes.data(), size);
  }
  if (!profile->handle) {
    *error = "it is damaged: LittleCMS cannot read it";
    return false;
  }
  return true;
}

VoString VoStandInIccProfile::GetVersion() const {
  VoString version;
  if (bytes.size() >= kHeaderSize)
    version.Format("%u.%u.%u", bytes[8], bytes[9] >> 4, bytes[9] & 0x0F);
  return version;
}

int VoStandInIccProfile::FindTag(uint32_t signature) const {
  for (size_t i = 0; i < tags.size(); ++i)
    if (tags[i].signature == signature) return static_cast<int>(i);
  return -1;
}

void* VoStandInIccProfile::GetHandle() const { return profile ? profile->handle : nullptr; }

const void* VoStandInIccProfile::ReadTag(int index) const {
  if (!profile || index < 0 || index >= static_cast<int>(tags.size())) return nullptr;
  // LittleCMS reads a tag by its signature and only as a type that signature allows.
  return cmsReadTag(profile->handle, static_cast<cmsTagSignature>(tags[index].signature));
}

bool VoStandInIccProfile::IsReadable(uint32_t signature, uint32_t type) {
  static std::mutex guard;
  static std::map<uint64_t, bool> known;
  const uint64_t key = uint64_t{signature} << 32 | type;
  std::lock_guard<std::mutex> lock(guard);
  if (auto found = known.find(key); found != known.end()) return found->second;
  // Asked of LittleCMS with a profile holding an empty tag of the type under the signature.
  uint8_t probe[kHeaderSize + 4 + kTagEntrySize + 16] = {};
  auto put = [&](size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) probe[at + i] = static_cast<uint8_t>(value >> (24 - 8 * i));
  };
  const uint32_t body = kHeaderSize + 4 + kTagEntrySize;
  put(0, sizeof probe);
  probe[8] = 2;
  probe[9] = 0x10;
  put(12, Sig("mntr"));
  put(16, Sig("RGB "));
  put(20, Sig("XYZ "));
  put(36, Sig("acsp"));
  put(kHeaderSize, 1);
  put(kHeaderSize + 4, signature);
  put(kHeaderSize + 8, body);
  put(body, type);
  // A text of one NUL; a description of one NUL; multi-language text of no records of 12 bytes.
  uint32_t bodySize = 16;
  if (type == Sig("text")) bodySize = 9;
  if (type == Sig("desc")) put(body + 8, 1), bodySize = 13;
  if (type == Sig("mluc")) put(body + 12, 12);
  put(kHeaderSize + 12, bodySize);
  bool readable = false;
  if (cmsHPROFILE handle = cmsOpenProfileFromMem(probe, sizeof probe)) {
    readable = cmsReadTag(handle, static_cast<cmsTagSignature>(signature)) != nullptr;
    cmsCloseProfile(handle);
  }
  known[key] = readable;
  return readable;
}

bool VoStandInIccProfile::FindText(int index, TextPlace* place) const {
  if (index < 0 || index >= static_cast<int>(tags.size())) return false;
  const Tag& tag = tags[index];
  if (!IsTextType(tag.type) || !IsReadable(tag.signature, tag.type)) return false;
  // Where LittleCMS finds the text, and what it refuses.
  if (tag.type == Sig("text")) {
    if (tag.size < 8) return false;
    *place = {tag.offset + 8, tag.size - 8, false};
    return true;
  }
  if (tag.size < 12) return false;
  const uint32_t count = ReadUInt32(tag.offset + 8);
  if (tag.type == Sig("desc")) {
    if (count > tag.size - 12) return false;
    *place = {tag.offset + 12, count, false};
    // After the ASCII part come a language code and the Unicode part, which holds what ASCII
    // cannot: it is the text wherever the tag holds it whole and it is not empty.
    const uint32_t unicode = 12 + count + 8;
    if (uint64_t{unicode} > tag.size) return true;
    const uint32_t units = ReadUInt32(tag.offset + unicode - 4);
    uint8_t first[2] = {};
    if (units > 0 && units <= (tag.size - unicode) / 2 && ReadBytes(tag.offset + unicode, 2, first) &&
        (first[0] || first[1]))
      *place = {tag.offset + unicode, 2 * units, true};
    return true;
  }
  // Multi-language text: the record for US English, else the first English one, else the first.
  if (tag.size < 16 || ReadUInt32(tag.offset + 12) != 12 || count > (tag.size - 16) / 12) return false;
  const uint32_t scanned = std::min(count, kMaxTextRecords);
  std::vector<uint8_t> records(size_t{scanned} * 12);
  if (!ReadBytes(tag.offset + 16, static_cast<uint32_t>(records.size()), records.data())) return false;
  const uint8_t* chosen = nullptr;
  const uint8_t* english = nullptr;
  for (uint32_t i = 0; i < scanned; ++i) {
    const uint8_t* record = records.data() + i * 12;
    const uint32_t length = BigEndian32(record + 4), offset = BigEndian32(record + 8);
    if ((offset & 1) || offset < 16 + 12 * uint64_t{count} || uint64_t{offset} + length > tag.size) return false;
    if (record[0] != 'e' || record[1] != 'n') continue;
    if (!english) english = record;
    if (!chosen && record[2] == 'U' && record[3] == 'S') chosen = record;
  }
  if (!chosen) chosen = english ? english : records.empty() ? nullptr : records.data();
  *place = chosen ? TextPlace{tag.offset + BigEndian32(chosen + 8), BigEndian32(chosen + 4), true}
                  : TextPlace{tag.offset, 0, true};
  return true;
}

VoStandInIccProfile::Kind VoStandInIccProfile::GetKind(int index) const {
  if (index < 0 || index >= static_cast<int>(tags.size())) return Kind::Data;
  const uint32_t type = tags[index].type;
  TextPlace place;
  if (IsTextType(type)) return FindText(index, &place) ? Kind::Text : Kind::Data;
  return IsCurveType(type) && ReadTag(index) ? Kind::Curve : Kind::Data;
}

VoString VoStandInIccProfile::GetText(int index, uint32_t maxBytes, uint64_t* leftOut) const {
  if (leftOut) *leftOut = 0;
  TextPlace place;
  if (!FindText(index, &place)) return VoString();
  // Each character of the tag takes a byte of UTF-8 at least: one more than maxBytes tells
  // whether the text goes on.
  const uint32_t unit = place.wide ? 2 : 1;
  const uint32_t read = static_cast<uint32_t>(std::min<uint64_t>(place.length, (uint64_t{maxBytes} + 1) * unit));
  std::vector<uint8_t> raw(read);
  if (!ReadBytes(place.offset, read, raw.data())) return VoString();
  std::string text;
  text.reserve(std::min(read, maxBytes));
  uint32_t at = 0;
  bool ended = false;  // at the text's terminating NUL
  while (at + unit <= read) {
    uint32_t code = place.wide ? uint32_t(raw[at]) << 8 | raw[at + 1] : raw[at];
    uint32_t taken = unit;
    if (place.wide && code >= 0xD800 && code < 0xE000) {
      const uint32_t low = at + 4 <= read ? uint32_t(raw[at + 2]) << 8 | raw[at + 3] : 0;
      if (code < 0xDC00 && low >= 0xDC00 && low < 0xE000) {
        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        taken = 4;
      } else {
        code = 0xFFFD;
      }
    }
    if (code == 0) {
      ended = true;
      break;
    }
    char utf8[4];
    size_t length = 0;
    if (code < 0x80) {
      utf8[length++] = static_cast<char>(code);
    } else if (code < 0x800) {
      utf8[length++] = static_cast<char>(0xC0 | code >> 6);
      utf8[length++] = static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      utf8[length++] = static_cast<char>(0xE0 | code >> 12);
      utf8[length++] = static_cast<char>(0x80 | (code >> 6 & 0x3F));
      utf8[length++] = static_cast<char>(0x80 | (code & 0x3F));
    } else {
      utf8[length++] = static_cast<char>(0xF0 | code >> 18);
      utf8[length++] = static_cast<char>(0x80 | (code >> 12 & 0x3F));
      utf8[length++] = static_cast<char>(0x80 | (code >> 6 & 0x3F));
      utf8[length++] = static_cast<char>(0x80 | (code & 0x3F));
    }
    if (text.size() + length > maxBytes) break;
    text.append(utf8, length);
    at += taken;
  }
  if (leftOut && !ended) *leftOut = place.length / unit * unit - at;
  return VoString(text.data(), static_cast<int32_t>(text.size()));
}

VoString VoStandInIccProfile::GetShownText(int index) const {
  // Room for the line on what is left out.
  constexpr uint32_t kNoteBytes = 64;
  constexpr int32_t kMaxLines = kMaxShownTextBytes / kMinAverageLineBytes;
  uint64_t leftOut = 0;
  VoString text = GetText(index, kMaxShownTextBytes - kNoteBytes, &leftOut);
  const char* start = text.GetCString();
  const char* end = start + text.GetLength();
  const char* line = start;
  for (int32_t lines = 1; lines < kMaxLines && line; ++lines) {
    line = static_cast<const char*>(memchr(line, '\n', static_cast<size_t>(end - line)));
    if (line) ++line;
  }
  if (line && line < end) {
    // The lines past the bound, but for the line that says so.
    leftOut += static_cast<uint64_t>(end - line) + 1;
    text = text.Left(static_cast<int32_t>(line - 1 - start));
  }
  if (leftOut == 0) return text;
  VoString note;
  return text + note.Format("\n... %llu more bytes not shown", static_cast<unsigned long long>(leftOut));
}

VoString VoStandInIccProfile::GetCurve(int index) const {
  if (GetKind(index) != Kind::Curve) return VoString();
  const auto* curve = static_cast<const cmsToneCurve*>(ReadTag(index));
  VoString text;
  text.Format("%d", kCurvePoints);
  for (int i = 0; i < kCurvePoints; ++i) {
    const float y = cmsEvalToneCurveFloat(curve, static_cast<float>(i) / kCurvePoints);
    VoString value;
    value.Format(" %.5f", std::clamp(static_cast<double>(y), 0.0, 1.0));
    text += value;
  }
  return text;
}

VoString VoStandInIccProfile::GetTagRow(int index) const {
  if (index < 0 || index >= static_cast<int>(tags.size())) return VoString();
  const Tag& tag = tags[index];
  VoString info;
  if (IsTextType(tag.type)) {
    info = GetText(index, kRowTextBytes);
    const int lineEnd = info.FindOneOf("\r\n");
    if (lineEnd >= 0) info = info.Left(lineEnd);
    // Cut between characters: the toolkit shows nothing of a cell that is no valid UTF-8.
    info = AbbreviateText(info, 60);
  } else if (tag.type == Sig("curv") && tag.size >= 12) {
    const uint32_t points = ReadUInt32(tag.offset + 8);
    if (points == 0)
      info = "linear";
    else if (points == 1 && tag.size >= 14)
      info.Format("gamma %.2f", (ReadUInt32(tag.offset + 12) >> 16) / 256.0);
    else
      info.Format("%u points", points);
  } else if (tag.type == Sig("para")) {
    info = "parametric curve";
  } else if (tag.type == Sig("XYZ ") && tag.size >= 20) {
    info.Format("%.4f %.4f %.4f", S15Fixed16(ReadUInt32(tag.offset + 8)),
                S15Fixed16(ReadUInt32(tag.offset + 12)), S15Fixed16(ReadUInt32(tag.offset + 16)));
  }
  // The row's cells are TAB-separated: a TAB inside a cell would shift the others.
  info = info.ReplaceChar('\t', ' ');
  VoString row;
  row.Format("%s\t%s\t%u\t%u\t", SignatureText(tag.signature).GetCString(),
             SignatureText(tag.type).GetCString(), tag.size, tag.offset);
  return row + info;
}

VoString VoStandInIccProfile::GetHeaderText() const {
  if (bytes.size() < kHeaderSize) return VoString();
  auto sig = [&](uint32_t offset) { return SignatureText(ReadUInt32(offset)); };
  auto u16 = [&](uint32_t offset) { return unsigned(bytes[offset]) << 8 | bytes[offset + 1]; };
  static const char* const kIntents[] = {"perceptual", "relative colorimetric", "saturation",
                                         "absolute colorimetric"};
  const uint32_t intent = ReadUInt32(64);
  VoString text, line;
  auto add = [&](const char* name, const VoString& value) {
    text += VoString(name) + ": " + value + "\n";
  };
  add("Size", line.Format("%u bytes", ReadUInt32(0)));
  add("Preferred CMM", sig(4));
  add("Version", GetVersion());
  add("Device class", sig(12));
  add("Colour space", sig(16));
  add("Connection space", sig(20));
  add("Created", line.Format("%04u-%02u-%02u %02u:%02u:%02u", u16(24), u16(26), u16(28), u16(30),
                             u16(32), u16(34)));
  add("Signature", sig(36));
  add("Platform", sig(40));
  add("Flags", line.Format("0x%08X", ReadUInt32(44)));
  add("Manufacturer", sig(48));
  add("Model", sig(52));
  add("Attributes", line.Format("0x%08X%08X", ReadUInt32(56), ReadUInt32(60)));
  add("Rendering intent", intent < 4 ? VoString(kIntents[intent]) : line.Format("%u", intent));
  add("Illuminant", line.Format("%.4f %.4f %.4f", S15Fixed16(ReadUInt32(68)),
                                S15Fixed16(ReadUInt32(72)), S15Fixed16(ReadUInt32(76))));
  add("Creator", sig(80));
  VoString id;
  id.AssignHex(&bytes[84], 16);
  add("Profile ID", id);
  add("Tags", line.Format("%zu", tags.size()));
  return text;
}

VoString VoStandInIccProfile::GetHexDump(int index) const {
  if (index < 0 || index >= static_cast<int>(tags.size())) return VoString();
  const Tag& tag = tags[index];
  const uint32_t shown = std::min(tag.size, kMaxDumpBytes);
  std::vector<uint8_t> data(shown);
  if (!ReadBytes(tag.offset, shown, data.data())) return VoString();
  // Written into one buffer: a dump of a megabyte is built in milliseconds.
  static const char kHex[] = "0123456789ABCDEF";
  std::string text;
  text.reserve((shown + 15) / 16 * kDumpLineBytes + 64);
  for (uint32_t row = 0; row < shown; row += 16) {
    char line[kDumpLineBytes + 1];
    snprintf(line, 11, "%08X  ", row);
    char* hex = line + 10;
    char* chars = line + 10 + 48 + 1;
    line[58] = ' ';
    for (uint32_t i = 0; i < 16; ++i) {
      if (row + i < shown) {
        const uint8_t byte = data[row + i];
        hex[3 * i] = kHex[byte >> 4];
        hex[3 * i + 1] = kHex[byte & 15];
        chars[i] = byte >= 0x20 && byte < 0x7F ? static_cast<char>(byte) : '.';
      } else {
        hex[3 * i] = hex[3 * i + 1] = ' ';
        chars[i] = '\0';
      }
      hex[3 * i + 2] = ' ';
    }
    const size_t used = 59 + std::min<uint32_t>(16, shown - row);
    line[used] = '\n';
    text.append(line, used + 1);
  }
  VoString dump(text.data(), static_cast<int32_t>(text.size()));
  VoString more;
  if (shown < tag.size) dump += more.Format("... %u more bytes\n", tag.size - shown);
  return dump;
}

namespace {

void AppendBigEndian(std::vector<uint8_t>& out, uint32_t value, int bytes = 4) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void PutBigEndian(uint8_t* at, uint32_t value) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(value >> (24 - 8 * i));
}

// A text tag of the type ('text', 'desc' or 'mluc') holding the text.
std::vector<uint8_t> TextTagData(uint32_t type, const VoString& text) {
  std::vector<uint32_t> characters;
  text.ToWide(characters);
  std::vector<uint16_t> units;  // UTF-16: beyond the BMP as surrogate pairs
  text.ToUTF16(units);
  // ASCII never shows one character as another: what it lacks is a '?', and the Unicode part
  // beside it holds the text whole.
  std::vector<uint8_t> ascii;
  for (uint32_t c : characters) ascii.push_back(c > 0 && c < 0x80 ? static_cast<uint8_t>(c) : '?');
  ascii.push_back(0);
  std::vector<uint8_t> data;
  AppendBigEndian(data, type);
  AppendBigEndian(data, 0);
  if (type == Sig("text")) {
    data.insert(data.end(), ascii.begin(), ascii.end());
    return data;
  }
  if (type == Sig("desc")) {
    AppendBigEndian(data, static_cast<uint32_t>(ascii.size()));
    data.insert(data.end(), ascii.begin(), ascii.end());
    AppendBigEndian(data, 0);  // no language code
    AppendBigEndian(data, static_cast<uint32_t>(units.size() + 1));
    for (uint16_t unit : units) AppendBigEndian(data, unit, 2);
    AppendBigEndian(data, 0, 2);
    // No ScriptCode text: its code, its count and its 67 bytes of room.
    data.resize(data.size() + 2 + 1 + 67, 0);
    return data;
  }
  // One record, for US English, right after the record table.
  constexpr uint32_t kRecordSize = 12, kTextOffset = 16 + kRecordSize;
  AppendBigEndian(data, 1);
  AppendBigEndian(data, kRecordSize);
  AppendBigEndian(data, Sig("enUS"));
  AppendBigEndian(data, static_cast<uint32_t>(2 * units.size()));
  AppendBigEndian(data, kTextOffset);
  for (uint16_t unit : units) AppendBigEndian(data, unit, 2);
  return data;
}

// The MD5 profile ID of the profile's bytes, its flags, rendering intent and ID counted as 0; empty
// when it cannot be computed.
std::vector<uint8_t> ProfileId(const uint8_t* profile, uint32_t size) {
  if (size < kHeaderSize) return {};
  uint8_t header[kHeaderSize];
  memcpy(header, profile, kHeaderSize);
  for (const auto& [from, count] : {std::pair<uint32_t, uint32_t>{44, 4}, {64, 4}, {84, 16}})
    memset(header + from, 0, count);
  cmsHANDLE md5 = cmsMD5alloc(nullptr);
  if (!md5) return {};
  cmsMD5add(md5, header, kHeaderSize);
  cmsMD5add(md5, profile + kHeaderSize, size - kHeaderSize);
  cmsProfileID id{};
  cmsMD5finish(&id, md5);
  return std::vector<uint8_t>(std::begin(id.ID8), std::end(id.ID8));
}

}  // namespace

bool VoStandInIccProfile::ReplaceText(std::vector<uint8_t>& file, uint32_t signature, const VoString& text,
                                      VoString* error) {
  VoStandInIccProfile checked;
  if (!checked.Read(file, error)) return false;
  const uint32_t size = checked.size;
  const uint32_t tableEnd = kHeaderSize + 4 + static_cast<uint32_t>(checked.tags.size()) * kTagEntrySize;
  const int index = checked.FindTag(signature);
  const Tag* old = index >= 0 ? &checked.tags[static_cast<size_t>(index)] : nullptr;
  // The tag keeps its type where that holds the text whole; else it takes its version's.
  uint32_t type = file[8] >= 4 ? Sig("mluc") : signature == Sig("desc") ? Sig("desc") : Sig("text");
  bool ascii = true;
  for (const char* c = text.GetCString(); *c; ++c) ascii = ascii && static_cast<unsigned char>(*c) < 0x80;
  if (old && IsTextType(old->type) && IsReadable(signature, old->type) && (ascii || old->type != Sig("text")))
    type = old->type;
  const std::vector<uint8_t> data = TextTagData(type, text);

  // The bytes [from, to) of the profile give way to the tag's new bytes. A tag whose bytes no other
  // tag shares or overlaps has them replaced, with the padding up to the next tag; one that shares
  // them (or a new one) leaves them to the others and gets new bytes at the profile's end.
  bool alone = old != nullptr;
  for (const Tag& tag : checked.tags)
    if (old && &tag != old &&
        (tag.offset == old->offset || (tag.offset < old->offset + old->size && old->offset < tag.offset + tag.size)))
      alone = false;
  uint32_t from = size, to = size, lead = 0;
  if (alone) {
    from = old->offset;
    to = from + old->size;
    uint32_t next = size;
    for (const Tag& tag : checked.tags)
      if (tag.offset >= to) next = std::min(next, tag.offset);
    to = std::min(next, (to + 3) & ~3u);
  } else {
    lead = (4 - size % 4) % 4;
  }
  // Whatever follows the new bytes keeps its place modulo 4, so every tag stays aligned as it was.
  const uint64_t replaced = to - from;
  const uint64_t length = lead + data.size() + (alone ? replaced + 4 - data.size() % 4 : 4 - data.size() % 4) % 4;
  const uint32_t growth = old ? 0 : kTagEntrySize;
  if (!old && checked.tags.size() >= kMaxTags) {
    error->Format("it has %u tags, the most LittleCMS reads, and a %s would be one more", kMaxTags,
                  signature == Sig("desc") ? "description" : "text");
    return false;
  }
  if (size + growth + length - replaced > kMaxFileSize) {
    *error = "it would grow too large for an ICC profile";
    return false;
  }
  // The header's size and ID change, and a new entry lengthens the table: a tag lying in either
  // would change with them.
  for (const Tag& tag : checked.tags)
    if (tag.offset < tableEnd) {
      *error = "it is damaged: a tag lies inside its header or tag table";
      return false;
    }

  std::vector<uint8_t> out;
  out.reserve(file.size() + growth + length);
  out.insert(out.end(), file.begin(), file.begin() + tableEnd);
  out.resize(out.size() + growth, 0);
  out.insert(out.end(), file.begin() + tableEnd, file.begin() + from);
  out.resize(out.size() + lead, 0);
  const uint32_t offset = static_cast<uint32_t>(out.size());
  out.insert(out.end(), data.begin(), data.end());
  out.resize(offset - lead + length, 0);
  out.insert(out.end(), file.begin() + to, file.begin() + size);
  const uint32_t end = static_cast<uint32_t>(out.size());
  out.insert(out.end(), file.begin() + size, file.end());

  for (size_t i = 0; i < checked.tags.size(); ++i) {
    const Tag& tag = checked.tags[i];
    uint8_t* entry = out.data() + kHeaderSize + 4 + i * kTagEntrySize;
    if (&tag == old) {
      PutBigEndian(entry + 4, offset);
      PutBigEndian(entry + 8, static_cast<uint32_t>(data.size()));
    } else if (tag.offset >= to) {
      PutBigEndian(entry + 4, static_cast<uint32_t>(tag.offset + growth + length - replaced));
    } else {
      PutBigEndian(entry + 4, tag.offset + growth);
    }
  }
  if (!old) {
    PutBigEndian(out.data() + kHeaderSize, static_cast<uint32_t>(checked.tags.size() + 1));
    uint8_t* entry = out.data() + tableEnd;
    PutBigEndian(entry, signature);
    PutBigEndian(entry + 4, offset);
    PutBigEndian(entry + 8, static_cast<uint32_t>(data.size()));
  }
  PutBigEndian(out.data(), end);
  // A profile ID, where the profile has one, is the MD5 of the bytes now; none stays none. Before
  // version 2.4 these bytes are reserved: whatever they hold stays.
  const bool hasIdField = file[8] > 2 || (file[8] == 2 && (file[9] >> 4) >= 4);
  if (hasIdField && std::any_of(file.begin() + 84, file.begin() + 100, [](uint8_t b) { return b != 0; })) {
    const std::vector<uint8_t> id = ProfileId(out.data(), end);
    if (id.size() != 16) {
      *error = "its profile ID could not be computed";
      return false;
    }
    std::copy(id.begin(), id.end(), out.begin() + 84);
  }
  // What is written is what reads back.
  if (VoStandInIccProfile written; !written.Read(std::vector<uint8_t>(out.begin(), out.begin() + end), error))
    return false;
  file = std::move(out);
  return true;
}
