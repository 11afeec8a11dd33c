// VoStandInIccProfile: one ICC profile file as the stand-in library shows it in the profile
// viewer. The file's structure (header, tag table, every tag's place) is checked here before
// LittleCMS reads it, so that a damaged file is refused as a whole instead of showing some of its
// tags. A file is read as far as it is shown: its header, tag table and small tags at once, any
// other tag's bytes only when asked for, and a text only as far as it is shown (a profile may
// carry a tag of a hundred megabytes). LittleCMS reads the curves, tables and transforms it is
// asked for from the open file; the texts are decoded here.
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
  // A text read for a list cell or a one-line field: a little more than one shows, so that one
  // longer shows cut.
  static constexpr uint32_t kListedTextBytes = kMaxLabelBytes + 4;
  // The bytes read at once from a file: the header, the tag table and the small tags of most
  // profiles.
  static constexpr uint32_t kHeldBytes = uint32_t(64) << 10;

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
  // is no ICC profile or is damaged. The file stays open while this object holds it.
  bool Load(const std::string& path, VoString* error);
  // LittleCMS's handle (a cmsHPROFILE) of the profile file at the path, opened as Load opens it:
  // no pipe or folder; null when it cannot be. The caller closes it.
  static void* OpenForLittleCms(const std::string& path);
  // The same for a profile in memory.
  bool Read(std::vector<uint8_t> data, VoString* error);

  const std::vector<Tag>& GetTags() const { return tags; }
  uint32_t GetSize() const { return size; }
  // "2.1.0" from the header.
  VoString GetVersion() const;

  // The tag list's row: signature, type, size, offset and a short description, TAB-separated.
  VoString GetTagRow(int index) const;
  // The header's fields, one "Name: value" line each.
  VoString GetHeaderText() const;
  // How the viewer shows the tag: as text, as curves or as data (hex dump).
  Kind GetKind(int index) const;
  // The tag's text (text, description and multi-language tags) up to maxBytes of UTF-8, cut
  // before a character that would pass them; empty for other tags. leftOut: the bytes of the
  // tag's text not read or cut (as the tag holds them), 0 for a whole text.
  VoString GetText(int index, uint32_t maxBytes = kMaxShownTextBytes, uint64_t* leftOut = nullptr) const;
  // The text as the viewer shows it: whole when a text field shows it whole, else as much as
  // fits and a last line saying how many bytes of the tag are not shown.
  VoString GetShownText(int index) const;
  // The tag's curve as the viewer's curve message text: the point count, then the curve's value
  // (0..1) at x = i / count for each point; empty for a tag without a curve.
  VoString GetCurve(int index) const;
  // Offset, sixteen bytes in hex and as characters per line.
  VoString GetHexDump(int index) const;

  // "rTRC" from the four bytes.
  static VoString SignatureText(uint32_t signature);

  // Puts the text into the profile's text tag of the signature ('desc', 'cprt'), in the type the
  // tag has (else the one its version takes), changing nothing else but what the format moves with
  // it: the offsets and sizes in the tag table, the header's size and a profile ID where one is set
  // (from version 2.4 on; before it those bytes are reserved). Bytes past the profile's declared
  // end stay after it. False with the reason, the bytes as they were, for bytes that are no sound
  // profile or that have no room for another tag.
  static bool ReplaceText(std::vector<uint8_t>& file, uint32_t signature, const VoString& text, VoString* error);

  // The index of the tag with the signature; -1 without one.
  int FindTag(uint32_t signature) const;
  // The big-endian number at the offset; 0 past the end.
  uint32_t ReadUInt32(uint32_t offset) const;
  // The count bytes at the offset into the buffer; false past the profile's end or when the
  // file cannot be read.
  bool ReadBytes(uint32_t offset, uint32_t count, uint8_t* into) const;
  // The LittleCMS profile (a cmsHPROFILE) while this object lives; null before a good Load.
  void* GetHandle() const;

private:
  bool Check(VoString* error);
  const void* ReadTag(int index) const;
  // Whether LittleCMS reads a tag of this signature and type, known without reading the tag.
  static bool IsReadable(uint32_t signature, uint32_t type);
  // Where the text of a text tag lies: its bytes, in UTF-16BE (wide) or one byte a character.
  struct TextPlace {
    uint32_t offset = 0, length = 0;
    bool wide = false;
  };
  // False for a tag whose text LittleCMS would not read.
  bool FindText(int index, TextPlace* place) const;

  std::vector<uint8_t> bytes;  // the profile's first bytes, all of it when it came from memory
  uint32_t size = 0;           // the size the header declares
  std::vector<Tag> tags;
  struct Profile;
  std::unique_ptr<Profile> profile;
};
