#include "VoStandInIccProfile.h"

#include <fcntl.h>
#include <lcms2.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

namespace {

constexpr uint32_t kHeaderSize = VoStandInIccProfile::kHeaderSize;
constexpr uint32_t kTagEntrySize = 12;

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
  ~Profile() {
    if (handle) cmsCloseProfile(handle);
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

bool VoStandInIccProfile::Load(const std::string& path, VoString* error) {
  std::vector<uint8_t> data;
  return ReadFileBytes(path, &data, error) && Read(std::move(data), error);
}

bool VoStandInIccProfile::ReadFileBytes(const std::string& path, std::vector<uint8_t>* bytes,
                                        VoString* error) {
  bytes->clear();
  // Not blocking: a named pipe would wait for a writer.
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (file < 0) {
    error->Format("it cannot be opened (%s)", strerror(errno));
    return false;
  }
  struct Closer {
    int file;
    ~Closer() { close(file); }
  } closer{file};
  // Reads exactly the count at the offset; false at the end of the file or on an error.
  auto readAt = [&](uint8_t* into, size_t count, off_t offset) {
    while (count > 0) {
      const ssize_t got = pread(file, into, count, offset);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) return false;
      into += got;
      count -= static_cast<size_t>(got);
      offset += got;
    }
    return true;
  };
  struct stat info {};
  if (fstat(file, &info) != 0 || !S_ISREG(info.st_mode)) {
    *error = "it cannot be read";
    return false;
  }
  const uint64_t size = static_cast<uint64_t>(info.st_size);
  if (size > kMaxFileSize) {
    *error = "it is too large for an ICC profile";
    return false;
  }
  uint8_t header[kHeaderSize];
  if (size >= kHeaderSize + 4 && !readAt(header, sizeof header, 0)) {
    *error = "it cannot be read";
    return false;
  }
  if (!CheckHeader(header, size, error)) return false;
  // Bytes after the profile's own end are no part of it.
  bytes->resize(BigEndian32(header));
  if (!readAt(bytes->data(), bytes->size(), 0)) {
    bytes->clear();
    bytes->shrink_to_fit();
    *error = "it cannot be read";
    return false;
  }
  return true;
}

bool VoStandInIccProfile::Read(std::vector<uint8_t> data, VoString* error) {
  bytes = std::move(data);
  tags.clear();
  profile.reset();
  if (Check(error)) return true;
  bytes.clear();
  tags.clear();
  profile.reset();
  return false;
}

uint32_t VoStandInIccProfile::ReadUInt32(uint32_t offset) const {
  if (uint64_t{offset} + 4 > bytes.size()) return 0;
  return BigEndian32(&bytes[offset]);
}

bool VoStandInIccProfile::Check(VoString* error) {
  if (!CheckHeader(bytes.data(), bytes.size(), error)) return false;
  const uint32_t declared = ReadUInt32(0);
  // Bytes after the profile's own end are no part of it.
  bytes.resize(declared);
  const uint32_t count = ReadUInt32(kHeaderSize);
  if (kHeaderSize + 4 + uint64_t{count} * kTagEntrySize > declared) {
    error->Format("it is damaged: its table of %u tags runs past its end", count);
    return false;
  }
  for (uint32_t i = 0; i < count; ++i) {
    const uint32_t entry = kHeaderSize + 4 + i * kTagEntrySize;
    Tag tag{ReadUInt32(entry), 0, ReadUInt32(entry + 4), ReadUInt32(entry + 8)};
    if (uint64_t{tag.offset} + tag.size > declared) {
      error->Format("it is damaged: its tag \"%s\" lies past its end",
                    SignatureText(tag.signature).GetCString());
      return false;
    }
    if (tag.size >= 4) tag.type = ReadUInt32(tag.offset);
    // LittleCMS reads a tag's counted contents from the whole profile, past the tag's end.
    if (NeededTagSize(tag.type, bytes.data() + tag.offset, tag.size) > tag.size) {
      error->Format("it is damaged: its tag \"%s\" is too short for its contents",
                    SignatureText(tag.signature).GetCString());
      return false;
    }
    tags.push_back(tag);
  }
  profile = std::make_unique<Profile>();
  profile->handle = cmsOpenProfileFromMem(bytes.data(), declared);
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

VoStandInIccProfile::Kind VoStandInIccProfile::GetKind(int index) const {
  if (index < 0 || index >= static_cast<int>(tags.size())) return Kind::Data;
  const uint32_t type = tags[index].type;
  if ((IsTextType(type) || IsCurveType(type)) && ReadTag(index))
    return IsTextType(type) ? Kind::Text : Kind::Curve;
  return Kind::Data;
}

VoString VoStandInIccProfile::GetText(int index) const {
  if (GetKind(index) != Kind::Text) return VoString();
  const auto* mlu = static_cast<const cmsMLU*>(ReadTag(index));
  const cmsUInt32Number size = cmsMLUgetWide(mlu, "en", "US", nullptr, 0);
  if (size < sizeof(wchar_t)) return VoString();
  std::vector<wchar_t> wide(size / sizeof(wchar_t));
  cmsMLUgetWide(mlu, "en", "US", wide.data(), size);
  const size_t length = wcsnlen(wide.data(), wide.size());
  VoString text;
  text.FromUnicode(wide.data(), static_cast<int>(length * sizeof(wchar_t)), sizeof(wchar_t));
  return text;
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
    info = GetText(index);
    const int lineEnd = info.FindOneOf("\r\n");
    if (lineEnd >= 0) info = info.Left(lineEnd);
    if (info.GetLength() > 60) info = info.Left(57) + "...";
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
        const uint8_t byte = bytes[tag.offset + row + i];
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
