/*
 * Implements a byte string whose handles share one heap buffer and one reference count, with the
 * buffer copied when a handle that shares it is about to change it. MakeFresh creates the buffers;
 * the appending operators call MakeUnique first, because Append refuses a buffer that has other
 * owners. A length of -1 means unknown, and MeasureLength then finds it again from the first NUL.
 * Searching, editing, number text, hex and Unicode conversion are built on this, many of them
 * returning a new string. The token methods step through NextToken, and the conversions out of
 * UTF-8 rest on DecodeUtf8.
 */
#include "VoString.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <utility>

#include "VoError.h"
#include "VoMemoryCache.h"
#include "VoTemplates.h"

namespace {

// Leaves room for the growth arithmetic in 64 bits and the NUL in a 32-bit capacity.
constexpr int64_t kMaxLength = INT32_MAX / 2;

// The acquire order keeps writes to the buffer from being moved ahead of the check that nobody
// else owns it.
inline long LoadCount(const long* counter) { return __atomic_load_n(counter, __ATOMIC_ACQUIRE); }

// NUL counts as blank, so NextToken skips it like a space when a delimiter set contains it.
inline bool IsBlank(unsigned char c) { return c == 0 || c == '\t' || c == '\n' || c == '\r' || c == ' '; }

inline unsigned char LowerAscii(unsigned char c) {
  return static_cast<unsigned char>(VoAsciiLower(static_cast<char>(c)));
}

// A 256-entry membership table, so testing a byte costs one lookup however long the set is. The
// fallback is used only when the given set is empty.
struct ByteSet {
  bool has[256] = {};
  explicit ByteSet(const VoString& set, const char* fallback = nullptr) {
    const char* bytes = set.GetCString();
    int n = set.GetLength();
    if (n == 0 && fallback) {
      bytes = fallback;
      n = int(strlen(fallback));
    }
    // The cast matters where char is signed: byte 0xE9 would otherwise index the table at -23.
    for (int i = 0; i < n; ++i) has[static_cast<unsigned char>(bytes[i])] = true;
  }
};

const char kDefaultDelimiters[] = " \t\n\r";

// Two upper-case digits per byte, ready to be copied as one 16-bit store.
struct HexTables {
  // The pairs carry no NUL, so they must be copied by size and not treated as C strings.
  char pairs[256][2];
  // Digit value, or 0x100 for a byte that is not a hex digit.
  uint16_t nibble[256];
  // Every nibble entry starts as 0x100 and the 22 digit characters are then overwritten with 0 to
  // 15. Valid digits therefore never have bit 8 set, which lets HexToBytes detect a bad one by
  // OR-ing values together.
  constexpr HexTables() : pairs(), nibble() {
    const char* digits = "0123456789ABCDEF";
    for (int i = 0; i < 256; ++i) {
      pairs[i][0] = digits[i >> 4];
      pairs[i][1] = digits[i & 15];
      nibble[i] = 0x100;
    }
    for (int i = 0; i < 10; ++i) nibble['0' + i] = uint16_t(i);
    for (int i = 0; i < 6; ++i) {
      nibble['A' + i] = uint16_t(10 + i);
      nibble['a' + i] = uint16_t(10 + i);
    }
  }
};
constexpr HexTables kHex;

// UTF-8 decoding shared by the wide, Latin-1 and error-count conversions. Malformed input is
// decoded the lenient way; `onError` sees each problem with its kind and byte offset.
enum Utf8Problem { BadStart, MissingContinuation, CutByEnd };

// Each lead byte leads to exactly one emit, even when its sequence is broken, so the output never
// has more values than n. For example C3 A9 starts with value 3, then (3 << 6) | 0x29 gives 0xE9.
// Overlong forms, surrogates and values above 0x10FFFF are passed on, so callers must handle them.
template <class Emit, class OnError>
void DecodeUtf8(const unsigned char* s, int n, Emit emit, OnError onError) {
  // Indexed by sequence length: the payload bits that a lead byte of that length carries.
  static constexpr unsigned char kMask[7] = {0, 0x7F, 0x1F, 0x0F, 0x07, 0x03, 0x01};
  int i = 0;
  while (i < n) {
    unsigned char b = s[i];
    int count;
    uint32_t value;
    bool badStart = false;
    if (b < 0x80) {
      emit(uint32_t(b));
      ++i;
      continue;
    } else if (b < 0xC0) {
      // A continuation byte in lead position is reported, then read as if it began a five-byte
      // sequence. The badStart flag goes along with later problems in that sequence so that a
      // caller can count the whole as one.
      onError(BadStart, i, false);
      badStart = true;
      count = 5;
      value = b & 0x3F;
    } else {
      count = b < 0xE0 ? 2 : b < 0xF0 ? 3 : b < 0xF8 ? 4 : b < 0xFC ? 5 : 6;
      value = b & kMask[count];
    }
    ++i;
    for (int k = 1; k < count; ++k) {
      if (i >= n) {
        onError(CutByEnd, i, badStart);
        break;
      }
      unsigned char c = s[i];
      if ((c & 0xC0) != 0x80) {
        // The offending byte is not consumed, so the outer loop decodes it as a new start. C3 41
        // emits the partial value 3 and then 0x41.
        onError(MissingContinuation, i, badStart);
        break;
      }
      value = (value << 6) | (c & 0x3F);
      ++i;
    }
    emit(value);
  }
}

inline uint32_t Swap32(uint32_t v) { return __builtin_bswap32(v); }
inline uint16_t Swap16(uint16_t v) { return __builtin_bswap16(v); }

// Appends one code point as one to four bytes; 0xE9 becomes C3 A9. Surrogates are written as
// ordinary three-byte values, and anything above 0x1FFFFF adds nothing.
void PutUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += char(cp);
  } else if (cp < 0x800) {
    out += char(0xC0 | (cp >> 6));
    out += char(0x80 | (cp & 0x3F));
  } else if (cp <= 0xFFFF) {
    out += char(0xE0 | (cp >> 12));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  } else if (cp <= 0x1FFFFF) {
    out += char(0xF0 | (cp >> 18));
    out += char(0x80 | ((cp >> 12) & 0x3F));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  }
}

// Latin-1 bytes 0x80-0xFF to their Mac OS Roman codes.
constexpr unsigned char kMacRoman[128] = {
    0xC4, 0xC5, 0xA5, 0xC9, 0xD1, 0xF7, 0xDC, 0xB7, 0xE0, 0xE2, 0xE4, 0xE3, 0xC6, 0xB0, 0xAA, 0xFF,
    0xCD, 0xCE, 0xC3, 0xCF, 0xD3, 0xD4, 0xD2, 0xDF, 0xDA, 0xD9, 0xF6, 0xF5, 0xFA, 0xF9, 0xFB, 0xB8,
    0xCA, 0xC1, 0xA2, 0xA3, 0xDB, 0xB4, 0xB6, 0xA4, 0xAC, 0xA9, 0xBB, 0xC7, 0xC2, 0xAD, 0xA8, 0xF8,
    0xA1, 0xB1, 0xB2, 0xB3, 0xAB, 0xB5, 0xA6, 0xE1, 0xFC, 0xB9, 0xBC, 0xC8, 0xBA, 0xBD, 0xA0, 0xC0,
    0xCB, 0xE7, 0xE5, 0xCC, 0x80, 0x81, 0xAE, 0x82, 0xE9, 0x83, 0xE6, 0xE8, 0xED, 0xEA, 0xEB, 0xEC,
    0xD0, 0x84, 0xF1, 0xEE, 0xEF, 0xD5, 0x85, 0xD7, 0xAF, 0xF4, 0xF2, 0xF3, 0x86, 0xDD, 0xDE, 0xA7,
    0x88, 0x87, 0x89, 0x8B, 0x8A, 0x8C, 0xBE, 0x8D, 0x8F, 0x8E, 0x90, 0x91, 0x93, 0x92, 0x94, 0x95,
    0xF0, 0x96, 0x98, 0x97, 0x99, 0x9B, 0x9A, 0xD6, 0xBF, 0x9D, 0x9C, 0x9E, 0x9F, 0xFD, 0xFE, 0xD8,
};

// The next token from `*pos`; see VoString::GetNextToken.
VoString NextToken(const char* data, int length, int* pos, bool quoted, const ByteSet& delimiters) {
  // Only a negative position is an error; one at or past the end yields an empty token and is set
  // to the length.
  if (*pos < 0) VO_THROW(ErrIndex);
  int p = *pos;
  unsigned char c = 0;
  for (;;) {
    if (p >= length) {
      *pos = length;
      return VoString();
    }
    c = static_cast<unsigned char>(data[p++]);
    if (delimiters.has[c]) {
      // Blank delimiters in front of a token are skipped, while any other delimiter there marks an
      // empty field. With a comma as delimiter, "a,,b" gives "a", an empty token and "b".
      if (IsBlank(c)) continue;
      *pos = p;
      return VoString();
    }
    if (c == 0) {
      *pos = p;
      return VoString();
    }
    break;
  }
  // The first byte of the token has already been consumed, hence the step back.
  int start = p - 1;
  int end;
  // A quoted token runs to the next unescaped quote, and delimiters inside it are plain text. Both
  // quotes and the backslashes stay in the token; Tokenize strips them later. Without a closing
  // quote it runs to an unescaped NUL or the end of the data.
  if (quoted && c == '"') {
    bool escaped = false;
    end = length;
    while (p < length) {
      unsigned char b = static_cast<unsigned char>(data[p++]);
      if (b == 0 && !escaped) {
        end = p - 1;
        break;
      }
      if (escaped) {
        escaped = false;
      } else if (b == '\\') {
        escaped = true;
      } else if (b == '"') {
        end = p;
        break;
      }
    }
  } else {
    end = length;
    while (p < length) {
      unsigned char b = static_cast<unsigned char>(data[p++]);
      // The delimiter that ends the token is consumed but left out of it, so the next call starts
      // behind it.
      if (delimiters.has[b]) {
        end = p - 1;
        break;
      }
    }
  }
  *pos = p;
  return VoString(data + start, end - start);
}

}  // namespace

// ---- Buffer life cycle ----

void VoString::MakeFresh(const char* bytes, int count) {
  // Overwrites the fields without releasing anything, so it must run on a string that holds no
  // buffer. Null bytes only reserve room for count and leave the length at 0; a negative count
  // changes nothing.
  if (count < 0) return;
  if (count > kMaxLength) VO_THROW(ErrTooLarge);
  size_t want = size_t(count) + 1;
  // Passed to the cache by address, and whatever it holds after the call becomes the capacity. For
  // 5 bytes, want is 6 and largest starts at 19.
  size_t largest = want * 3 / 2 + 10;
  char* block = nullptr;
  long* counter = nullptr;
  try {
    block = VoCharCache().Allocate(want, &largest);
    counter = VoCounterCache().Allocate(1);
  } catch (const std::bad_alloc&) {
    // Reached with a block when the counter allocation was the one that failed; the block would
    // leak otherwise.
    if (block) VoCharCache().Free(block, largest);
    VO_THROW(ErrNoData);
  }
  *counter = 1;
  buffer = block;
  refCount = counter;
  capacity = int32_t(largest);
  // The last byte stays NUL, so measuring a length never runs past the block.
  block[capacity - 1] = 0;
  length = bytes ? count : 0;
  if (bytes && count) memcpy(block, bytes, size_t(count));
  block[length] = 0;
}

// Hands back both blocks but leaves the fields pointing at them, so the caller must not use the
// string until they are reset. The capacity has to be the size of the block as stored at
// allocation.
void VoString::FreeBuffer() noexcept {
  VoCounterCache().Free(refCount, 1);
  VoCharCache().Free(buffer, size_t(capacity));
}

// Has to run before any write, since a write to a shared buffer would show up in the other owners.
// Pass true when the caller may move the terminating NUL, so the stored length is not relied on
// afterwards.
void VoString::MakeUnique(bool markLengthUnknown) {
  if (!buffer) {
    MakeFresh(nullptr, 0);
  } else if (LoadCount(refCount) != 1) {
    VoString copy(buffer, GetLength());
    *this = std::move(copy);
  }
  if (!buffer) VO_THROW(ErrNoData);
  if (markLengthUnknown) length = -1;
}

// Stops at the first NUL, so bytes after an embedded NUL drop out of the string once its length is
// measured this way.
void VoString::MeasureLength() const {
  length = int32_t(strnlen(buffer, size_t(capacity - 1)));
}

// ---- Construction and assignment ----

VoString::VoString(const char* text) {
  // The length is cut to one above the limit before it is narrowed to int. A huge text therefore
  // reaches MakeFresh as 1073741824 and is refused, where a plain cast could wrap to a small or
  // negative count.
  if (text) MakeFresh(text, int(VoMin<size_t>(strlen(text), size_t(kMaxLength) + 1)));
}

VoString::VoString(const char* bytes, int count) {
  // A zero or negative count leaves the string without a buffer, which is the cheapest form of
  // empty.
  if (count > 0) MakeFresh(bytes, count);
}

VoString::VoString(int reserve) {
  if (reserve > 0) MakeFresh(nullptr, reserve);
}

VoString::VoString(const char16_t* text, int units) : VoString(reinterpret_cast<const uint16_t*>(text), units) {}

VoString::VoString(const uint16_t* text, int units) {
  if (!text) return;
  // A negative count means the text ends at a zero unit, which is searched for here.
  if (units < 0) {
    units = 0;
    while (text[units]) ++units;
  }
  if (units > 0) FromUnicode(text, units * 2, 2, VoNativeByteOrder);
}

VoString::VoString(VoString&& other) noexcept
    : buffer(other.buffer), refCount(other.refCount), length(other.length), capacity(other.capacity) {
  // The source must forget the buffer, because its reference now belongs to this string and the
  // count was not raised.
  other.buffer = nullptr;
  other.refCount = nullptr;
  other.length = 0;
  other.capacity = 0;
}

VoString& VoString::operator=(const VoString& other) noexcept {
  if (buffer == other.buffer) {
    // Both handles already share the buffer, so at most a length the other one knows is worth
    // taking over.
    if (this != &other && buffer && length < 0) length = other.length;
    return *this;
  }
  // The new share is counted before the old buffer is let go, so the source buffer has this
  // handle's reference before anything is released.
  if (other.buffer) VoShareIncrement(other.refCount);
  Release();
  buffer = other.buffer;
  refCount = other.refCount;
  length = other.length;
  capacity = other.capacity;
  return *this;
}

VoString& VoString::operator=(VoString&& other) noexcept {
  if (this != &other) {
    Release();
    std::swap(buffer, other.buffer);
    std::swap(refCount, other.refCount);
    std::swap(length, other.length);
    std::swap(capacity, other.capacity);
  }
  return *this;
}

VoString& VoString::operator=(const char* text) {
  if (!text) {
    Release();
    return *this;
  }
  return Assign(text, int(VoMin<size_t>(strlen(text), size_t(kMaxLength) + 1)));
}

VoString& VoString::operator=(char byte) { return Assign(&byte, 1); }

// Writes in place when this handle is the sole owner and count plus its NUL fits; otherwise it
// builds a new buffer. Null bytes or a negative count make the string empty.
VoString& VoString::Assign(const char* bytes, int count) {
  if (!bytes || count < 0) count = 0;
  if (buffer && LoadCount(refCount) == 1 && count < capacity) {
    // The bytes may lie inside this same buffer, so the regions can overlap and memcpy would not
    // do.
    if (count) memmove(buffer, bytes, size_t(count));
    buffer[count] = 0;
    length = count;
    return *this;
  }
  VoString fresh;
  // Filled before the old buffer is dropped, so bytes that point into it are still readable, and a
  // failed allocation leaves this string as it was.
  fresh.MakeFresh(bytes, count);
  *this = std::move(fresh);
  return *this;
}

// ---- Access ----

char& VoString::operator[](int index) {
  if (!buffer) VO_THROW(ErrIndex);
  // The caller gets a reference it may write a NUL through, so the length is marked unknown.
  MakeUnique(true);
  // The bound is the capacity, not the length. With a capacity of 19, indexes 0 to 17 are accepted
  // and 18, the closing NUL, is refused.
  if (index < 0 || index + 1 >= capacity) VO_THROW(ErrIndex);
  return buffer[index];
}

char VoString::GetAt(int index) const {
  if (!buffer || index < 0 || index + 1 >= capacity) VO_THROW(ErrIndex);
  return buffer[index];
}

// The caller may write anywhere below the closing NUL of the block. The length is unknown
// afterwards, so text with embedded NULs is cut unless the length is restored, as ToMacRoman does.
char* VoString::GetWritableBuffer(int* lengthOut) {
  if (!buffer) return nullptr;
  MakeUnique(false);
  int current = GetLength();
  if (lengthOut) *lengthOut = current;
  length = -1;
  return buffer;
}

// ---- Comparison ----

bool VoString::operator==(const VoString& other) const {
  // Covers two strings without a buffer as well as two handles on one buffer.
  if (buffer == other.buffer) return true;
  int n = GetLength();
  if (n != other.GetLength()) return false;
  return n == 0 || memcmp(buffer, other.buffer, size_t(n)) == 0;
}

bool VoString::operator==(const char* text) const {
  // The comparison below stops at the first NUL, unlike the one between two strings, which covers
  // the full lengths.
  if (!text) return IsEmpty();
  return strcmp(GetCString(), text) == 0;
}

int VoString::Compare(const char* text) const {
  if (!text) VO_THROW(ErrBadArgument);
  int r = strcmp(GetCString(), text);
  return (r > 0) - (r < 0);
}

int VoString::Compare(const VoString& other) const {
  int a = GetLength(), b = other.GetLength();
  int n = VoMin(a, b);
  int r = n ? memcmp(buffer, other.buffer, size_t(n)) : 0;
  // On an equal prefix the shorter string sorts first: "ab" against "abc" gives 2 - 3, returned as
  // -1. Lengths are not negative here, so the subtraction cannot overflow.
  if (r == 0) r = a - b;
  return (r > 0) - (r < 0);
}

int VoString::CompareNoCase(const char* text) const {
  if (!text) VO_THROW(ErrBadArgument);
  return VoCompareNoCase(GetCString(), text);
}

// Goes through C strings, so bytes behind an embedded NUL do not count.
int VoString::CompareNoCase(const VoString& other) const { return CompareNoCase(other.GetCString()); }

// ---- Concatenation ----

void VoString::Append(const char* bytes, int count) {
  // Null bytes are allowed and only make room for count more, leaving the text unchanged. A buffer
  // that exists must have a single owner, so call MakeUnique first.
  if (count < 0) VO_THROW(ErrNoData);
  if (!buffer) {
    MakeFresh(bytes, count);
    return;
  }
  // Bytes from our own buffer would be freed by the growth below.
  if (bytes && bytes >= buffer && bytes < buffer + capacity) {
    VoString copy(bytes, count);
    Append(copy.buffer, count);
    return;
  }
  if (LoadCount(refCount) != 1) VO_THROW(ErrUnexpected);
  int64_t have = GetLength();
  int64_t cap = capacity;
  if (have + count >= cap) {
    int64_t need = have + count + 1;
    if (need > kMaxLength) VO_THROW(ErrTooLarge);
    // Grows by half when that is more than enough, else to what is needed. With capacity 19,
    // length 15 and 5 new bytes, need is 21, and 42 < 57 makes the request 28; a need of 40 is
    // requested as it is.
    int64_t request = 2 * need < 3 * cap ? 3 * cap / 2 : need;
    request = VoMax<int64_t>(request, 10);
    size_t largest = size_t(VoMax<int64_t>(2 * need, request + 10));
    char* block;
    try {
      block = VoCharCache().Allocate(size_t(request), &largest);
    } catch (const std::bad_alloc&) {
      VO_THROW(ErrNoData);
    }
    // The extra byte carries the NUL along, so the text stays terminated even when the call only
    // reserves room.
    memcpy(block, buffer, size_t(have + 1));
    block[largest - 1] = 0;
    // Only the byte block is exchanged. The counter stays in use, which works because this handle
    // is its one owner.
    VoCharCache().Free(buffer, size_t(capacity));
    buffer = block;
    capacity = int32_t(largest);
  }
  if (!bytes) return;
  // The granted size came back from the cache, so it is checked before writing; strict room is
  // needed for the NUL.
  if (have + count >= capacity) VO_THROW(ErrOverflow);
  if (count) memcpy(buffer + have, bytes, size_t(count));
  length = int32_t(have + count);
  buffer[length] = 0;
}

VoString operator+(const VoString& a, const VoString& b) {
  int na = a.GetLength(), nb = b.GetLength();
  // An empty operand costs no new text: the other one is returned as it is.
  if (nb == 0) return a;
  if (na == 0) return b;
  VoString r;
  r.MakeFresh(nullptr, na + nb);
  r.Append(a.buffer, na);
  r.Append(b.buffer, nb);
  return r;
}

VoString operator+(char a, const VoString& b) {
  VoString r;
  r.MakeFresh(&a, 1);
  r += b;
  return r;
}

VoString operator+(const VoString& a, char b) {
  VoString r(a);
  r += b;
  return r;
}

VoString& VoString::operator+=(const VoString& text) {
  int n = text.GetLength();
  if (n == 0) return *this;
  // With no buffer of its own, this string takes a share of the other one's.
  if (!buffer) return *this = text;
  VoString keep(text);  // survives this string being made unique or grown
  MakeUnique(false);
  Append(keep.buffer, n);
  return *this;
}

VoString& VoString::operator+=(const char* text) {
  if (!text || !*text) return *this;
  int n = int(VoMin<size_t>(strlen(text), size_t(kMaxLength) + 1));
  // Append insists on a sole owner, but creates the buffer itself when there is none.
  if (buffer) MakeUnique(false);
  Append(text, n);
  return *this;
}

VoString& VoString::operator+=(char byte) {
  // A NUL is ignored here. Methods that must keep NUL bytes call Append with a count of 1 instead.
  if (byte == 0) return *this;
  if (buffer) MakeUnique(false);
  Append(&byte, 1);
  return *this;
}

// ---- Search ----

int VoString::Find(const VoString& text, int start, bool ignoreCase) const {
  int n = GetLength();
  int m = text.GetLength();
  if (start < 0) start = 0;
  if (start > n) return -1;
  if (m == 0) return start;
  if (m > n - start) return -1;
  if (!ignoreCase) {
    const void* hit = memmem(buffer + start, size_t(n - start), text.buffer, size_t(m));
    return hit ? int(static_cast<const char*>(hit) - buffer) : -1;
  }
  const unsigned char* s = reinterpret_cast<const unsigned char*>(buffer);
  const unsigned char* t = reinterpret_cast<const unsigned char*>(text.buffer);
  // Comparing the folded first byte rejects most positions before the inner loop is entered.
  unsigned char first = LowerAscii(t[0]);
  for (int i = start; i + m <= n; ++i) {
    if (LowerAscii(s[i]) != first) continue;
    int k = 1;
    while (k < m && LowerAscii(s[i + k]) == LowerAscii(t[k])) ++k;
    if (k == m) return i;
  }
  return -1;
}

int VoString::FindChar(char byte, int start) const {
  int n = GetLength();
  if (start < 0) start = 0;
  if (start >= n) return -1;
  const void* hit = memchr(buffer + start, byte, size_t(n - start));
  return hit ? int(static_cast<const char*>(hit) - buffer) : -1;
}

int VoString::ReverseFindChar(char byte) const {
  int n = GetLength();
  if (n == 0) return -1;
  const void* hit = memrchr(buffer, byte, size_t(n));
  return hit ? int(static_cast<const char*>(hit) - buffer) : -1;
}

int VoString::ReverseFind(const VoString& text, bool ignoreCase) const {
  int n = GetLength();
  int m = text.GetLength();
  // An empty text matches at the very end. A text longer than the string makes the loop start
  // below zero, so it yields -1.
  if (m == 0) return n;
  for (int i = n - m; i >= 0; --i) {
    int k = 0;
    if (ignoreCase) {
      while (k < m && LowerAscii(static_cast<unsigned char>(buffer[i + k])) ==
                          LowerAscii(static_cast<unsigned char>(text.buffer[k])))
        ++k;
    } else {
      while (k < m && buffer[i + k] == text.buffer[k]) ++k;
    }
    if (k == m) return i;
  }
  return -1;
}

int VoString::FindOneOf(const VoString& set) const {
  if (set.IsEmpty()) return -1;
  ByteSet bytes(set);
  int n = GetLength();
  for (int i = 0; i < n; ++i)
    if (bytes.has[static_cast<unsigned char>(buffer[i])]) return i;
  return -1;
}

// ---- Pieces and edits ----

VoString VoString::Mid(int pos, int count) const {
  int n = GetLength();
  if (pos < 0) pos = 0;
  if (pos >= n || count == 0) return VoString();
  // A negative count means up to the end. Comparing with n - pos avoids the sum pos + count, which
  // could overflow; Mid(3, 10) of "hello" is cut to 2 bytes, "lo".
  if (count < 0 || count > n - pos) count = n - pos;
  if (pos == 0 && count == n) return *this;
  return VoString(buffer + pos, count);
}

VoString VoString::Replace(const VoString& find, const VoString& with, bool ignoreCase) const {
  int m = find.GetLength();
  if (m == 0) return *this;
  int hit = Find(find, 0, ignoreCase);
  if (hit < 0) return *this;
  VoString r(GetLength() + 16);
  int pos = 0;
  int w = with.GetLength();
  while (hit >= 0) {
    r.Append(buffer + pos, hit - pos);
    if (w) r.Append(with.buffer, w);
    // The search goes on behind the match in the source, so inserted text is not searched again.
    // Replacing "aa" by "b" in "aaa" gives "ba".
    pos = hit + m;
    hit = Find(find, pos, ignoreCase);
  }
  r.Append(buffer + pos, GetLength() - pos);
  return r;
}

VoString VoString::ReplaceLast(const VoString& find, const VoString& with, bool ignoreCase) const {
  int m = find.GetLength();
  if (m == 0) return *this;
  int hit = ReverseFind(find, ignoreCase);
  if (hit < 0) return *this;
  VoString r(GetLength() - m + with.GetLength());
  r.Append(buffer, hit);
  r += with;
  r.Append(buffer + hit + m, GetLength() - hit - m);
  return r;
}

VoString VoString::ReplaceChar(char from, char to) const {
  int n = GetLength();
  if (n == 0 || !memchr(buffer, from, size_t(n))) return *this;
  VoString r(buffer, n);
  for (int i = 0; i < n; ++i)
    if (r.buffer[i] == from) r.buffer[i] = to;
  // Writing NULs leaves the length unknown, so the result ends at the first replaced byte when it
  // is measured.
  if (to == 0) r.length = -1;
  return r;
}

VoString VoString::Trim(const VoString& set, bool left, bool right) const {
  // An empty set trims nothing; there is no fallback to blanks as in the token methods.
  if (set.IsEmpty()) return *this;
  ByteSet bytes(set);
  int first = 0, end = GetLength();
  if (left)
    while (first < end && bytes.has[static_cast<unsigned char>(buffer[first])]) ++first;
  if (right)
    while (end > first && bytes.has[static_cast<unsigned char>(buffer[end - 1])]) --end;
  return Mid(first, end - first);
}

VoString VoString::ToLower() const {
  int n = GetLength();
  int i = 0;
  while (i < n && !(buffer[i] >= 'A' && buffer[i] <= 'Z')) ++i;
  // Text without capitals comes back unchanged, with no new buffer filled.
  if (i == n) return *this;
  VoString r(buffer, n);
  for (; i < n; ++i) r.buffer[i] = char(LowerAscii(static_cast<unsigned char>(r.buffer[i])));
  return r;
}

// "1.500" becomes "1.5", "2.00" loses its point too and becomes "2", and ".0" becomes "0" because
// nothing would be left. Text without a point is returned as it is, so "100" keeps its zeros.
VoString VoString::StripTrailingZeros() const {
  int dot = ReverseFindChar('.');
  if (dot < 0) return *this;
  int end = GetLength();
  while (end > dot + 1 && buffer[end - 1] == '0') --end;
  if (end == dot + 1) --end;
  if (end == 0) return VoString("0");
  return Mid(0, end);
}

VoString VoString::ConvertLineEnds(const VoString& lineEnd) const {
  int n = GetLength();
  if (FindOneOf("\r\n") < 0) return *this;
  VoString r(n + 16);
  int pos = 0;
  for (int i = 0; i < n; ++i) {
    char c = buffer[i];
    if (c != '\r' && c != '\n') continue;
    r.Append(buffer + pos, i - pos);
    r += lineEnd;
    // CR LF counts as one line end, so its second byte is skipped; LF CR counts as two.
    if (c == '\r' && i + 1 < n && buffer[i + 1] == '\n') ++i;
    pos = i + 1;
  }
  r.Append(buffer + pos, n - pos);
  return r;
}

// Only the first line end decides. Text without one is reported as CR LF.
VoString VoString::DetectLineEnd() const {
  int i = FindOneOf("\r\n");
  if (i >= 0 && buffer[i] == '\n') return VoString("\n");
  if (i >= 0 && !(i + 1 < GetLength() && buffer[i + 1] == '\n')) return VoString("\r");
  return VoString("\r\n");
}

// ---- Numbers ----

int VoString::ToInt() const {
  // atoi without its undefined behaviour on overflow.
  long v = strtol(GetCString(), nullptr, 10);
  // On a 64-bit long, "3000000000" is cut to 2147483647 here; a 32-bit long is already limited by
  // strtol.
  return int(VoMax<long>(INT_MIN, VoMin<long>(INT_MAX, v)));
}

double VoString::ToDouble() const {
  int comma = FindChar(',');
  if (comma < 0) return atof(GetCString());
  // Works on a copy so that this string keeps its comma; "1,5" is read as 1.5.
  VoString copy(buffer, GetLength());
  copy.buffer[comma] = '.';
  return atof(copy.GetCString());
}

bool VoString::ToBool() const {
  return ToInt() != 0 || CompareNoCase("true") == 0 || CompareNoCase("yes") == 0;
}

VoString VoString::SetInt(long value) { return Format("%ld", value); }
VoString VoString::SetNumber(int32_t value) { return Format("%ld", long(value)); }
VoString VoString::SetUnsigned(uint64_t value) { return Format("%llu", static_cast<unsigned long long>(value)); }

// The format must consume exactly one double; null or empty selects "%f". Output beyond 511 bytes
// is cut.
VoString VoString::SetDouble(double value, const char* format) {
  char work[512];
  snprintf(work, sizeof work, (format && *format) ? format : "%f", value);
  Assign(work, int(strlen(work)));
  return *this;
}

VoString& VoString::Format(const char* format, ...) {
  va_list args;
  va_start(args, format);
  FormatV(format, args);
  va_end(args);
  return *this;
}

VoString& VoString::FormatV(const char* format, va_list args) {
  char work[4096];
  // Formatting into a local array first lets the arguments point into this string's own buffer.
  // The result is the length the full text would have had, so 5000 bytes of output must be cut to
  // the 4093 actually written.
  int n = format ? vsnprintf(work, 4094, format, args) : 0;
  if (n < 0) n = 0;
  return Assign(work, VoMin(n, 4093));
}

// ---- Quoting ----

VoString VoString::Quote() const {
  int n = GetLength();
  VoString r(n + 8);
  r += '"';
  int pos = 0;
  for (int i = 0; i < n; ++i) {
    if (buffer[i] != '"' && buffer[i] != '\\') continue;
    r.Append(buffer + pos, i - pos);
    r += '\\';
    // The run restarts at the escaped byte itself, so it is copied right behind its backslash.
    pos = i;
  }
  r.Append(buffer + pos, n - pos);
  r += '"';
  return r;
}

VoString VoString::Unquote() const {
  int n = GetLength();
  // Text lacking a quote at either end is returned unchanged, not treated as an error.
  if (n < 2 || buffer[0] != '"' || buffer[n - 1] != '"') return *this;
  if (n == 2) return VoString();
  VoString r(n);
  int last = n - 2;  // last inner byte
  for (int i = 1; i <= last; ++i) {
    char c = buffer[i];
    if (c == '\\' && i + 1 <= last) {
      char next = buffer[i + 1];
      if (next == '"' || next == '\\') {
        r.Append(&next, 1);
      } else {
        // Only an escaped quote or backslash loses its backslash; other pairs, such as backslash
        // and n, are kept whole.
        r.Append(buffer + i, 2);
      }
      ++i;
    } else {
      r.Append(&c, 1);
    }
  }
  return r;
}

// ---- Tokenizer ----

VoString VoString::GetNextToken(int* pos, bool quoted, const VoString& delimiters) const {
  if (!pos) VO_THROW(ErrBadArgument);
  ByteSet set(delimiters, kDefaultDelimiters);
  return NextToken(GetCString(), GetLength(), pos, quoted, set);
}

// Counts from 0 and includes empty fields, so token 2 of "a,,b" with a comma delimiter is "b".
// Asking past the end, or for a negative number, gives an empty string.
VoString VoString::GetToken(int n, bool quoted, const VoString& delimiters) const {
  ByteSet set(delimiters, kDefaultDelimiters);
  int pos = 0, length = GetLength();
  VoString token;
  for (int i = 0; i <= n; ++i) {
    if (pos >= length) return VoString();
    token = NextToken(GetCString(), length, &pos, quoted, set);
  }
  return token;
}

// Stops at the first empty token, so "a,,b" with a comma delimiter counts as 1. FindToken and
// Tokenize end the same way.
int VoString::CountTokens(bool quoted, const VoString& delimiters) const {
  ByteSet set(delimiters, kDefaultDelimiters);
  int pos = 0, count = 0, length = GetLength();
  while (!NextToken(GetCString(), length, &pos, quoted, set).IsEmpty()) ++count;
  return count;
}

int VoString::FindToken(const VoString& token, bool quoted, const VoString& delimiters) const {
  ByteSet set(delimiters, kDefaultDelimiters);
  int pos = 0, length = GetLength();
  for (int i = 0;; ++i) {
    VoString t = NextToken(GetCString(), length, &pos, quoted, set);
    // Tested before the comparison, so searching for an empty token gives -1.
    if (t.IsEmpty()) return -1;
    if (t == token) return i;
  }
}

void VoString::Tokenize(std::vector<VoString>& out, const VoString& delimiters) const {
  out.clear();
  ByteSet set(delimiters, kDefaultDelimiters);
  int pos = 0, length = GetLength();
  for (;;) {
    VoString t = NextToken(GetCString(), length, &pos, true, set);
    int n = t.GetLength();
    if (n == 0) break;
    // The length was checked before unquoting, so a quoted empty token is stored as an empty piece
    // and does not end the list.
    if (t.buffer[0] == '"' && t.buffer[n - 1] == '"') t = t.Unquote();
    out.push_back(std::move(t));
  }
}

// Unlike Tokenize, keeps empty pieces: "a,,b" gives three. A trailing separator adds no piece, so
// "a," gives one, and text beyond maxPieces is dropped.
void VoString::Split(std::vector<VoString>& out, char separator, size_t maxPieces) const {
  out.clear();
  int n = GetLength();
  int start = 0;
  for (int i = 0; i < n && out.size() < maxPieces; ++i) {
    if (buffer[i] != separator) continue;
    out.emplace_back(buffer + start, i - start);
    start = i + 1;
  }
  if (start < n && out.size() < maxPieces) out.emplace_back(buffer + start, n - start);
}

// ---- Hex text ----

VoString VoString::ToHex() const {
  VoString r;
  r.AssignHex(buffer, GetLength());
  return r;
}

VoString& VoString::AssignHex(const void* bytes, int count) {
  if (!bytes || count <= 0) return Assign("", 0);
  // Keeps count * 2 within both int and the length limit.
  if (count > kMaxLength / 2) VO_THROW(ErrTooLarge);
  VoString r;
  r.MakeFresh(nullptr, count * 2);
  const unsigned char* in = static_cast<const unsigned char*>(bytes);
  char* out = r.buffer;
  for (int i = 0; i < count; ++i) memcpy(out + 2 * i, kHex.pairs[in[i]], 2);
  // MakeFresh was given no bytes and left the length at 0, so length and NUL are set by hand.
  r.length = count * 2;
  out[r.length] = 0;
  *this = std::move(r);
  return *this;
}

int VoString::GetHexByteCount() const {
  int n = GetLength();
  if (n & 1) VO_THROW_MSG(ErrSyntax, "odd number of hex digits");
  return n / 2;
}

void VoString::HexToBytes(void* out, int* count, int maxBytes) const {
  int bytes = GetHexByteCount();
  // Stored before the size check, so the caller learns the needed size even when the call then
  // throws.
  if (count) *count = bytes;
  // A negative maxBytes means no limit.
  if (maxBytes >= 0 && bytes > maxBytes) VO_THROW(ErrOverflow);
  if (bytes == 0 || !out) return;
  const unsigned char* in = reinterpret_cast<const unsigned char*>(buffer);
  unsigned char* o = static_cast<unsigned char*>(out);
  unsigned bad = 0;
  for (int i = 0; i < bytes; ++i) {
    unsigned hi = kHex.nibble[in[2 * i]];
    unsigned lo = kHex.nibble[in[2 * i + 1]];
    bad |= hi | lo;
    o[i] = static_cast<unsigned char>((hi << 4) | lo);
  }
  // Checked once after the loop, so the output has already been written when this throws and must
  // not be used. For "3F", hi is 3 and lo is 15, giving 0x3F with bit 8 clear.
  if (bad & 0x100) VO_THROW_MSG(ErrSyntax, "bad hex digit");
}

VoString VoString::FromHex() const {
  int n = GetHexByteCount();
  if (n == 0) return VoString();
  VoString r;
  r.MakeFresh(nullptr, n);
  HexToBytes(r.buffer);
  r.length = n;
  r.buffer[n] = 0;
  return r;
}

// ---- Unicode and 8-bit conversions ----

void VoString::ToWide(std::vector<uint32_t>& out, VoByteOrder order, bool mark, bool terminator,
                      VoString* messages) const {
  out.clear();
  int n = GetLength();
  if (n == 0) {
    if (messages) *messages = VoString();
    return;
  }
  // Each value uses up at least one byte, so n plus a mark and a terminator is the upper limit.
  out.reserve(size_t(n) + 2);
  if (mark) out.push_back(0xFEFF);
  VoString text;
  DecodeUtf8(
      reinterpret_cast<const unsigned char*>(buffer), n, [&](uint32_t unit) { out.push_back(unit); },
      [&](Utf8Problem problem, int offset, bool) {
        // A sequence cut off by the end of the text is not reported here, though CountUTF8Errors
        // does count it.
        if (!messages || problem == CutByEnd) return;
        char line[80];
        snprintf(line, sizeof line, "%s UTF8 start character at %ld\n",
                 problem == BadStart ? "Bad" : "Unexpected", long(offset));
        text += line;
      });
  // The output cannot be empty here, because at least one byte was decoded.
  if (terminator && out.back() != 0) out.push_back(0);
  // Runs last so that the mark and the terminator are swapped with the text.
  if (order != VoNativeByteOrder)
    for (uint32_t& unit : out) unit = Swap32(unit);
  if (messages) *messages = text;
}

void VoString::ToUTF16(std::vector<uint16_t>& out, bool terminator, VoString* messages) const {
  out.clear();
  std::vector<uint32_t> wide;
  ToWide(wide, VoNativeByteOrder, false, false, messages);
  if (wide.empty()) return;
  out.reserve(wide.size() + 1);
  for (uint32_t unit : wide) {
    if (unit < 0x10000) {
      out.push_back(uint16_t(unit));
    } else if (unit <= 0x10FFFF) {
      // 0x1F600 leaves 0xF600, whose upper ten bits give D83D and lower ten DE00.
      unit -= 0x10000;
      out.push_back(uint16_t(0xD800 + (unit >> 10)));
      out.push_back(uint16_t(0xDC00 + (unit & 0x3FF)));
    } else {
      // Reachable because the decoder also passes on values beyond the Unicode range.
      out.push_back(0xFFFD);
    }
  }
  if (terminator && out.back() != 0) out.push_back(0);
}

// A unitSize of 0 means the width is taken from the byte order mark, and data without one is
// refused. A mark in 2-byte or 4-byte data overrides the order argument. Text in those widths ends
// at a zero unit, and an incomplete last unit is ignored.
VoString& VoString::FromUnicode(const void* data, int byteCount, int unitSize, VoByteOrder order) {
  if (!data || byteCount <= 0) return Assign("", 0);
  const unsigned char* bytes = static_cast<const unsigned char*>(data);
  bool swap = order != VoNativeByteOrder;
  std::string out;
  // The 4-byte mark has to be tried first: the bytes FF FE 00 00 also begin with a valid 2-byte
  // mark.
  if (byteCount >= 4 && (unitSize == 4 || unitSize == 0)) {
    uint32_t first;
    memcpy(&first, bytes, 4);
    bool marked = first == 0x0000FEFFu || first == 0xFFFE0000u;
    if (unitSize == 4 || marked) {
      int offset = 0;
      if (marked) {
        swap = first == 0xFFFE0000u;
        offset = 4;
      }
      out.reserve(size_t(byteCount / 4));
      for (int i = offset; i + 4 <= byteCount; i += 4) {
        uint32_t unit;
        memcpy(&unit, bytes + i, 4);
        if (swap) unit = Swap32(unit);
        if (unit == 0) break;
        PutUtf8(out, unit);
      }
      return Assign(out.data(), int(out.size()));
    }
  }
  if (byteCount >= 2 && (unitSize == 2 || unitSize == 0)) {
    uint16_t first;
    memcpy(&first, bytes, 2);
    bool marked = first == 0xFEFF || first == 0xFFFE;
    if (unitSize == 2 || marked) {
      int offset = 0;
      if (marked) {
        swap = first == 0xFFFE;
        offset = 2;
      }
      auto unitAt = [&](int i) {
        uint16_t unit;
        memcpy(&unit, bytes + i, 2);
        return swap ? Swap16(unit) : unit;
      };
      out.reserve(size_t(byteCount / 2));
      for (int i = offset; i + 2 <= byteCount; i += 2) {
        uint32_t unit = unitAt(i);
        if (unit == 0) break;
        // A surrogate pair is one character; a lone surrogate is kept as it is.
        if (unit >= 0xD800 && unit < 0xDC00 && i + 4 <= byteCount) {
          uint32_t low = unitAt(i + 2);
          if (low >= 0xDC00 && low < 0xE000) {
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200, which is 0x1F600. The index then moves
            // past the second unit as well.
            unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
            i += 2;
          }
        }
        PutUtf8(out, unit);
      }
      return Assign(out.data(), int(out.size()));
    }
  }
  if (unitSize == 0) {
    if (byteCount >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF)
      return Assign(reinterpret_cast<const char*>(bytes + 3), byteCount - 3);
    VO_THROW(ErrBadArgument);
  }
  if (unitSize == 1) return Assign(reinterpret_cast<const char*>(bytes), byteCount);
  VO_THROW(ErrBadArgument);
}

VoString VoString::ToLatin1() const {
  int n = GetLength();
  VoString r(n);
  DecodeUtf8(
      reinterpret_cast<const unsigned char*>(buffer), n,
      [&](uint32_t cp) {
        // Greek capital delta is the one character beyond 255 with its own substitute; the others
        // become a question mark.
        char c = cp < 256 ? char(cp) : cp == 0x394 ? 'd' : '?';
        r.Append(&c, 1);
      },
      [](Utf8Problem, int, bool) {});
  return r;
}

VoString VoString::ToMacRoman() const {
  VoString r = ToLatin1();
  int n = r.GetLength();
  if (n == 0) return r;
  char* p = r.GetWritableBuffer();
  for (int i = 0; i < n; ++i) {
    unsigned char c = static_cast<unsigned char>(p[i]);
    if (c >= 0x80) p[i] = char(kMacRoman[c - 0x80]);
  }
  // GetWritableBuffer marked the length unknown. The mapping keeps one byte per byte, so the old
  // length still holds, embedded NULs included.
  r.length = n;
  return r;
}

int VoString::CountUTF8Errors() const {
  int errors = 0;
  DecodeUtf8(
      reinterpret_cast<const unsigned char*>(buffer), GetLength(), [](uint32_t) {},
      // One count per malformed sequence, not per byte of it.
      [&](Utf8Problem, int, bool inBadSequence) { errors += !inBadSequence; });
  return errors;
}

int VoCompareNoCase(const char* a, const char* b) {
  for (int i = 0;; ++i) {
    // The fixed signed type makes bytes from 0x80 up sort before ASCII on every platform, which
    // differs from the order Compare gives.
    const int x = static_cast<signed char>(VoAsciiLower(a[i]));
    const int y = static_cast<signed char>(VoAsciiLower(b[i]));
    if (x != y) return x - y;
    if (x == 0) return 0;
  }
}

bool VoEqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (VoAsciiLower(a[i]) != VoAsciiLower(b[i])) return false;
  return true;
}

// Only the latest star is remembered. On a mismatch it takes in one more byte and matching resumes
// behind it: "*ab" on "aab" fails at the second byte, restarts there and succeeds. A null matches
// only another null.
bool MatchWildcard(const char* pattern, const char* text) {
  if (!pattern || !text) return pattern == text;
  const char* star = nullptr;
  const char* resume = nullptr;
  while (*text) {
    if (*pattern == '*') {
      star = pattern++;
      resume = text;
    } else if (*pattern == '?' || *pattern == *text) {
      ++pattern;
      ++text;
    } else if (star) {
      pattern = star + 1;
      text = ++resume;
    } else {
      return false;
    }
  }
  while (*pattern == '*') ++pattern;
  // Stars left over at the end match nothing, so they have been skipped; any other rest of the
  // pattern is a mismatch.
  return *pattern == 0;
}

// ---- Percent-encoding ----

VoString VoString::PercentEncode() const {
  int n = GetLength();
  VoString r(n + 16);
  for (int i = 0; i < n; ++i) {
    unsigned char c = static_cast<unsigned char>(buffer[i]);
    if (c >= 0x80 || c == '%' || c == '&') {
      char code[3] = {'%', kHex.pairs[c][0], kHex.pairs[c][1]};
      r.Append(code, 3);
    } else {
      r.Append(buffer + i, 1);
    }
  }
  return r;
}

VoString VoString::URLEncode() const {
  // Must come before the loop below, whose own percent signs would otherwise be escaped again.
  // Line ends are unified first, so CR LF ends up as a single "%0a".
  VoString encoded = PercentEncode().ConvertLineEnds("\n");
  int n = encoded.GetLength();
  const char* s = encoded.GetCString();
  VoString r(n + 16);
  for (int i = 0; i < n; ++i) {
    const char* code = nullptr;
    switch (s[i]) {
      case ' ': case '\t': code = "%20"; break;
      case '\n': code = "%0a"; break;
      case '$': code = "%24"; break;
      case '&': code = "%26"; break;
      case '+': code = "%2b"; break;
      case ',': code = "%2c"; break;
      case '/': code = "%2f"; break;
      case ':': code = "%3a"; break;
      case ';': code = "%3b"; break;
      case '=': code = "%3d"; break;
      case '?': code = "%3f"; break;
      case '@': code = "%40"; break;
      default: break;
    }
    if (code)
      r.Append(code, 3);
    else
      r.Append(s + i, 1);
  }
  return r;
}

// ---- Hash ----

int32_t VoString::Hash() const {
  uint32_t h = 0;
  const unsigned char* s = reinterpret_cast<const unsigned char*>(buffer);
  // Unsigned arithmetic wraps without undefined behaviour. "ab" gives 97 * 37 + 98 = 3687, and an
  // empty string gives 0.
  for (int i = 0, n = GetLength(); i < n; ++i) h = h * 37u + s[i];
  // Clearing the top bit keeps the result from being negative.
  return int32_t(h & 0x7FFFFFFFu);
}
