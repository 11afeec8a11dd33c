// VoStandInIccProfile: one ICC profile file as the stand-in library shows it in the profile
// viewer. The file's structure (header, tag table, every tag's place) is checked here before
// LittleCMS reads it, so that a damaged file is refused as a whole instead of showing some of its
// tags; LittleCMS then decodes the texts and curves of the tags.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "VoString.h"
#include "VoTextBounds.h"

class VoStandInIccProfile {
public:
  // Larger files are refused unread.
  static constexpr size_t kMaxFileSize = size_t(256) << 20;
  static constexpr uint32_t kHeaderSize = 128;
  // A hex dump, with the line saying how many bytes of the tag it leaves out, is at most
  // kMaxShownTextBytes long: a text field shows all of it.
  static constexpr uint32_t kDumpLineBytes = 76;
  static constexpr uint32_t kMaxDumpBytes = (kMaxShownTextBytes - 64) / kDumpLineBytes * 16;
  // Points of one curve as the viewer charts it.
  static constexpr int kCurvePoints = 256;

  struct Tag {
    uint32_t signature = 0;
    uint32_t type = 0;  // the first four bytes of the tag's data
    uint32_t offset = 0;
    uint32_t size = 0;
  };
  enum class Kind { Text, Curve, Data };

  VoStandInIccProfile();
  ~VoStandInIccProfile();
  VoStandInIccProfile(VoStandInIccProfile&&) noexcept;
  VoStandInIccProfile& operator=(VoStandInIccProfile&&) noexcept;

  // False with the reason (one sentence, without the file's name) when the file cannot be read,
  // is no ICC profile or is damaged.
  bool Load(const std::string& path, VoString* error);
  bool Read(std::vector<uint8_t> data, VoString* error);
  // The bytes of the profile the file holds: its header is read and checked first, then only
  // the size it declares, so that a huge file that is no profile costs neither time nor memory.
  // False with the reason as Load gives it.
  static bool ReadFileBytes(const std::string& path, std::vector<uint8_t>* bytes, VoString* error);

  const std::vector<Tag>& GetTags() const { return tags; }
  uint32_t GetSize() const { return static_cast<uint32_t>(bytes.size()); }
  // "2.1.0" from the header.
  VoString GetVersion() const;

  // The tag list's row: signature, type, size, offset and a short description, TAB-separated.
  VoString GetTagRow(int index) const;
  // The header's fields, one "Name: value" line each.
  VoString GetHeaderText() const;
  // How the viewer shows the tag: as text, as curves or as data (hex dump).
  Kind GetKind(int index) const;
  // The tag's text (text, description and multi-language tags); empty for other tags.
  VoString GetText(int index) const;
  // The tag's curve as the viewer's curve message text: the point count, then the curve's value
  // (0..1) at x = i / count for each point; empty for a tag without a curve.
  VoString GetCurve(int index) const;
  // Offset, sixteen bytes in hex and as characters per line.
  VoString GetHexDump(int index) const;

  // "rTRC" from the four bytes.
  static VoString SignatureText(uint32_t signature);

  // The index of the tag with the signature; -1 without one.
  int FindTag(uint32_t signature) const;
  // The big-endian number at the offset; 0 past the end.
  uint32_t ReadUInt32(uint32_t offset) const;
  // The LittleCMS profile (a cmsHPROFILE) while this object lives; null before a good Load.
  void* GetHandle() const;

private:
  bool Check(VoString* error);
  const void* ReadTag(int index) const;

  std::vector<uint8_t> bytes;
  std::vector<Tag> tags;
  struct Profile;
  std::unique_ptr<Profile> profile;
};
