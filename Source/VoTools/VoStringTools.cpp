#include "VoStringTools.h"

#include <algorithm>
#include <cstdio>

namespace {

VoString Piece(const VoString& text, int32_t pos, int32_t count) {
  if (count <= 0) return VoString();
  return text.Mid(pos, count);
}

// Drops the bytes of a character cut in two at the end of a head or the start of a tail: the
// toolkit shows nothing at all for text that is not valid UTF-8. Only the cut is looked at, so a
// text of any length is cut in one pass; bytes that are malformed elsewhere are left to the
// conversion for the toolkit, which replaces them.
VoString WholeCharacters(VoString head, VoString tail, const char* middle) {
  const auto byte = [](const VoString& text, int32_t at) { return static_cast<unsigned char>(text[at]); };
  const auto isContinuation = [](unsigned char c) { return (c & 0xC0) == 0x80; };
  const int32_t length = head.GetLength();
  int32_t lead = length - 1;
  while (lead > 0 && lead > length - 4 && isContinuation(byte(head, lead))) --lead;
  if (lead >= 0) {
    const unsigned char c = byte(head, lead);
    const int32_t needed = c >= 0xF0 && c <= 0xF7 ? 4 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xC0 && c <= 0xDF ? 2 : 1;
    if (lead + needed > length) head = head.Left(lead);
  }
  int32_t skip = 0;
  while (skip < 3 && skip < tail.GetLength() && isContinuation(byte(tail, skip))) ++skip;
  if (skip) tail = tail.Mid(skip);
  return head + middle + tail;
}

VoString CutMiddle(const VoString& text, int32_t maxLength) {
  if (text.GetLength() <= maxLength) return text;
  if (maxLength <= 2) return WholeCharacters(Piece(text, 0, maxLength), VoString(), "");
  int32_t keep = std::max(maxLength / 2 - 2, 0);
  return WholeCharacters(Piece(text, 0, keep), Piece(text, text.GetLength() - keep, keep), "...");
}

}  // namespace

VoString ShortenPath(const VoString& path, int32_t maxLength) {
  int32_t length = path.GetLength();
  if (length <= maxLength) return path;
  VoString result = path;
  int32_t d = path.ReverseFindChar('/');
  if (d >= 0) {
    // Head: path[0..e] ending at a "/" (nothing while e is 0); tail: path[d..] starting at one.
    // Grow the shorter of the two by one folder while head + "..." + tail still fits.
    const char* p = path.GetCString();
    int32_t e = 0;
    for (;;) {
      if (e < length - d) {
        int32_t next = e + 1;
        while (next < d && p[next] != '/') ++next;
        if (next + (length - d) + 4 > maxLength) break;
        e = next;
      } else {
        int32_t previous = d - 1;
        while (previous > e && p[previous] != '/') --previous;
        if (e + (length - previous) + 4 > maxLength) break;
        d = previous;
      }
    }
    if (e > 0)
      result = path.Left(e + 1) + "..." + path.Mid(d);
    else
      result = path.Mid(d + 1);
  }
  return CutMiddle(result, maxLength);
}

VoString AbbreviateText(const VoString& text, int32_t maxLength, int32_t flags) {
  if (maxLength <= 0) return VoString();
  int32_t length = text.GetLength();
  if (length <= maxLength) return text;
  VoString head;
  VoString tail;
  if (flags & VoAbbreviateKeepEnd) {
    int32_t n = std::max(maxLength - 3, 0);
    tail = Piece(text, length - n, n);
  } else if (flags & VoAbbreviateKeepBothEnds) {
    int32_t n = std::min(std::max((maxLength - 3) / 2, 0), length / 2);
    head = Piece(text, 0, n);
    tail = Piece(text, length - n, n);
  } else {
    head = Piece(text, 0, maxLength - 3);
  }
  VoString result = WholeCharacters(head, tail, "...");
  if (result.GetLength() > maxLength) result = result.Left(maxLength);
  return result;
}

VoString HexDump(const void* data, int32_t count) {
  VoString out;
  if (!data || count <= 0) return out;
  const unsigned char* bytes = static_cast<const unsigned char*>(data);
  const int32_t perRow = count <= 1024 ? 16 : 32;
  const char* offsetFormat = count <= 256 ? "0x%02x:" : count > 65536 ? "0x%08x:" : "0x%04x:";
  char cell[24];
  for (int32_t row = 0; row < count; row += perRow) {
    if (row > 0) out += '\n';
    snprintf(cell, sizeof cell, offsetFormat, static_cast<unsigned>(row));
    out += cell;
    for (int32_t k = 0; k < perRow; ++k) {
      if (k % 4 == 0) out += ' ';
      if (row + k < count) {
        snprintf(cell, sizeof cell, "%02X", bytes[row + k]);
        out += cell;
      } else {
        out += "  ";
      }
    }
    out += ' ';
    for (int32_t k = 0; k < perRow; ++k) {
      if (row + k >= count) {
        out += ' ';
      } else {
        unsigned char b = bytes[row + k];
        out += b >= 32 && b <= 127 ? static_cast<char>(b) : '.';
      }
    }
  }
  return out;
}
