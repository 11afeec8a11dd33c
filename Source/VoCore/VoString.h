// VoString: the one text type of the system. A reference-counted, copy-on-write byte string
// holding UTF-8; copies share the buffer, and buffers and counters recycle through the block
// caches. Positions and lengths count bytes.
#pragma once

#include <bit>
#include <cstdarg>
#include <cstdint>
#include <string_view>
#include <vector>

#include "VoTemplates.h"

template <typename T>
class VoArray;

enum VoByteOrder : int32_t {
  VoLittleEndian = 1234,
  VoBigEndian = 4321,
  VoNativeByteOrder = std::endian::native == std::endian::little ? VoLittleEndian : VoBigEndian,
};

class VoString {
public:
  VoString() noexcept : buffer(nullptr), refCount(nullptr), length(0), capacity(0) {}
  VoString(const char* text);
  VoString(const char* bytes, int count);
  // A fresh empty buffer with room for `reserve` bytes.
  explicit VoString(int reserve);
  // From UTF-16 text of `units` code units (negative: up to the terminating 0).
  VoString(const char16_t* text, int units);
  VoString(const uint16_t* text, int units);
  VoString(const VoString& other) noexcept
      : buffer(other.buffer), refCount(other.refCount), length(other.length), capacity(other.capacity) {
    if (buffer) VoShareIncrement(refCount);
  }
  VoString(VoString&& other) noexcept;
  ~VoString() { Release(); }

  VoString& operator=(const VoString& other) noexcept;
  VoString& operator=(VoString&& other) noexcept;
  VoString& operator=(const char* text);
  VoString& operator=(char byte);
  VoString& Assign(const char* bytes, int count);

  // Access.
  const char* GetCString() const { return buffer ? buffer : ""; }
  int GetLength() const {
    if (!buffer) return 0;
    if (length < 0) MeasureLength();
    return length;
  }
  bool IsEmpty() const { return GetLength() == 0; }
  char& operator[](int index);
  char operator[](int index) const { return GetAt(index); }
  char GetAt(int index) const;
  // The writable buffer (made unique); the length is measured again at its next use.
  char* GetWritableBuffer(int* lengthOut = nullptr);
  int GetCapacity() const { return buffer ? capacity : 0; }

  // Comparison of bytes as they are.
  bool operator==(const VoString& other) const;
  bool operator==(const char* text) const;
  bool operator!=(const VoString& other) const { return !(*this == other); }
  bool operator!=(const char* text) const { return !(*this == text); }
  int Compare(const char* text) const;
  int Compare(const VoString& other) const;
  int CompareNoCase(const char* text) const;
  int CompareNoCase(const VoString& other) const;

  // Concatenation.
  friend VoString operator+(const VoString& a, const VoString& b);
  friend VoString operator+(char a, const VoString& b);
  friend VoString operator+(const VoString& a, char b);
  VoString& operator+=(const VoString& text);
  VoString& operator+=(const char* text);
  VoString& operator+=(char byte);
  // Appends `count` bytes; with null bytes it only reserves room for them.
  void Append(const char* bytes, int count);

  // Search: byte positions, -1 when absent.
  int Find(const VoString& text, int start = 0, bool ignoreCase = false) const;
  int FindChar(char byte, int start = 0) const;
  int ReverseFindChar(char byte) const;
  int ReverseFind(const VoString& text, bool ignoreCase = false) const;
  int FindOneOf(const VoString& set) const;

  // Pieces and edits: each returns a new string.
  VoString Mid(int pos, int count = -1) const;
  VoString Left(int count) const { return Mid(0, count); }
  VoString Replace(const VoString& find, const VoString& with, bool ignoreCase = false) const;
  VoString ReplaceLast(const VoString& find, const VoString& with, bool ignoreCase = false) const;
  VoString ReplaceChar(char from, char to) const;
  VoString Trim(const VoString& set, bool left = true, bool right = true) const;
  VoString ToLower() const;
  VoString StripTrailingZeros() const;
  VoString ConvertLineEnds(const VoString& lineEnd) const;
  VoString DetectLineEnd() const;

  // Numbers.
  int ToInt() const;
  double ToDouble() const;
  bool ToBool() const;
  VoString SetInt(long value);
  VoString SetNumber(int32_t value);
  VoString SetUnsigned(uint64_t value);
  VoString SetDouble(double value, const char* format = nullptr);
  // printf-style; output beyond 4093 bytes is cut.
  VoString& Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
  VoString& FormatV(const char* format, va_list args) __attribute__((format(printf, 2, 0)));

  // Quoting of the data-base text.
  VoString Quote() const;
  VoString Unquote() const;

  // Tokenizer. An empty delimiter set means blank, TAB, LF and CR.
  VoString GetNextToken(int* pos, bool quoted = false, const VoString& delimiters = VoString()) const;
  VoString GetToken(int n, bool quoted = false, const VoString& delimiters = VoString()) const;
  int CountTokens(bool quoted = false, const VoString& delimiters = VoString()) const;
  int FindToken(const VoString& token, bool quoted = false, const VoString& delimiters = VoString()) const;
  void Tokenize(std::vector<VoString>& out, const VoString& delimiters = VoString()) const;
  // At most maxPieces pieces: the rest of a longer text is not read.
  void Split(std::vector<VoString>& out, char separator, size_t maxPieces = SIZE_MAX) const;
  // The same into the system's own arrays (VoArray.cpp).
  void Tokenize(VoArray<VoString>& out, const VoString& delimiters = VoString()) const;
  void Split(VoArray<VoString>& out, char separator) const;

  // Hex text: two upper-case digits per byte.
  VoString ToHex() const;
  VoString& AssignHex(const void* bytes, int count);
  int GetHexByteCount() const;
  // Decodes into `out`, which must hold GetHexByteCount() bytes. When `maxBytes` is not negative,
  // a text holding more bytes raises ErrOverflow before anything is written.
  void HexToBytes(void* out, int* count = nullptr, int maxBytes = -1) const;
  VoString FromHex() const;

  // Unicode and 8-bit conversions.
  void ToWide(std::vector<uint32_t>& out, VoByteOrder order = VoNativeByteOrder, bool mark = false,
              bool terminator = false, VoString* messages = nullptr) const;
  // Characters above U+FFFF become surrogate pairs.
  void ToUTF16(std::vector<uint16_t>& out, bool terminator = false, VoString* messages = nullptr) const;
  void ToWide(VoArray<uint32_t>& out, VoByteOrder order = VoNativeByteOrder, bool mark = false,
              bool terminator = false, VoString* messages = nullptr) const;
  void ToUTF16(VoArray<uint16_t>& out, bool terminator = false, VoString* messages = nullptr) const;
  // Unit size 2 (UTF-16), 4 (UTF-32), 1 (UTF-8) or 0 (detected from a byte-order mark).
  VoString& FromUnicode(const void* data, int byteCount, int unitSize, VoByteOrder order = VoNativeByteOrder);
  VoString ToLatin1() const;
  VoString ToMacRoman() const;
  int CountUTF8Errors() const;

  // Percent-encoding.
  VoString PercentEncode() const;
  VoString URLEncode() const;

  // 31-bit hash: h = h * 37 + byte.
  int32_t Hash() const;
  // Scrambles the text and appends its check tag.
  void Scramble();
  // True, with the plain text restored, when the string carries a fitting check tag.
  bool Unscramble();

private:
  void MakeFresh(const char* bytes, int count);
  void Release() noexcept {
    if (!buffer) return;
    if (VoShareDecrement(refCount)) FreeBuffer();
    buffer = nullptr;
    refCount = nullptr;
    length = 0;
    capacity = 0;
  }
  void FreeBuffer() noexcept;
  void MakeUnique(bool markLengthUnknown);
  void MeasureLength() const;

  char* buffer = nullptr;
  long* refCount = nullptr;
  mutable int32_t length = 0;
  int32_t capacity = 0;
};

// Letter case by ASCII alone: names, extensions, file types and keywords compare alike in every
// locale. tolower, strcasecmp and their kin follow LC_CTYPE, which the program takes from the
// user: under Turkish 'I' lowers to a dotless i, and "ICC" is no "icc". Bytes past ASCII (UTF-8)
// are compared as they are.
inline char VoAsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }
// Up to the first nul; below zero, zero or above as the first differing byte (signed) decides.
int VoCompareNoCase(const char* a, const char* b);
bool VoEqualNoCase(std::string_view a, std::string_view b);

// "*" matches any run of bytes, "?" any single byte; case-sensitive.
bool MatchWildcard(const char* pattern, const char* text);
