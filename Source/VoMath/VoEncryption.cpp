#include "VoEncryption.h"

#include <cstring>
#include <string>

#include "VoError.h"
#include "VoString.h"

namespace {
constexpr int32_t kModulus = 2147483647;  // 2^31 - 1
// Keeping five bits of each byte and setting bit 6 gives "@".."_": printable in every editor.
constexpr uint32_t kTagKeep = 0x1F1F1F1Fu;
constexpr uint32_t kTagSet = 0x40404040u;
}  // namespace

void VoEncryption::Seed(int64_t value) {
  // Reduced before the sign is dropped: the most negative value has no positive counterpart.
  int64_t reduced = value % kModulus;
  state = int(reduced < 0 ? -reduced : reduced);
}

// MINSTD (multiplier 48271) stepped by Schrage's method; one step per byte.
int VoEncryption::NextKey() {
  int32_t hi = state / 44488;
  int32_t lo = state % 44488;
  int32_t next = 48271 * lo - 3399 * hi;
  if (next <= 0) next += kModulus;
  state = next;
  if (mode == 1) return next >> 10;
  if (mode == 2) return next >> 8;
  VO_THROW(ErrGeneral);
}

// Worked on a copy and assigned with its length, so a NUL inside the text keeps its place.
void VoEncryption::ScrambleText(VoString& text, bool forward) {
  int n = text.GetLength();
  if (n == 0) return;
  std::string work(text.GetCString(), size_t(n));
  for (char& c : work) {
    int k = NextKey();
    int d = static_cast<unsigned char>(c);
    if (d < 32) continue;
    int r;
    if (d >= 128) {
      int shift = k % 128;
      r = ((d - 128 + (forward ? shift : 128 - shift)) % 128) + 128;
    } else {
      int shift = (k % 256) % 96;
      r = ((d - 32 + (forward ? shift : 96 - shift)) % 96) + 32;
    }
    c = char(r);
  }
  text.Assign(work.data(), n);
}

void VoEncryption::Scramble(VoString& text) { ScrambleText(text, true); }

void VoEncryption::Unscramble(VoString& text) { ScrambleText(text, false); }

void VoEncryption::ScrambleBytes(uint8_t* bytes, int count) {
  for (int i = 0; i < count; ++i) bytes[i] = uint8_t(bytes[i] + NextKey());
}

void VoEncryption::UnscrambleBytes(uint8_t* bytes, int count) {
  for (int i = 0; i < count; ++i) bytes[i] = uint8_t(bytes[i] - NextKey());
}

uint32_t VoEncryption::CheckTag(const VoString& plain) {
  return (uint32_t(plain.Hash()) & kTagKeep) | kTagSet;
}

void VoString::Scramble() {
  uint32_t tag = VoEncryption::CheckTag(*this);
  VoEncryption scrambler;
  scrambler.SetMode(1);
  scrambler.Seed(tag);
  scrambler.Scramble(*this);
  char bytes[4] = {char(tag >> 24), char(tag >> 16), char(tag >> 8), char(tag)};
  *this += VoString(bytes, 4);
}

bool VoString::Unscramble() {
  int n = GetLength();
  if (n < 4) return false;
  const unsigned char* p = reinterpret_cast<const unsigned char*>(GetCString()) + n - 4;
  uint32_t tag = uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
  // No check tag ends a plain text: its bytes are not unscrambled and hashed for nothing.
  if ((tag & ~kTagKeep) != kTagSet) return false;
  VoString body = Mid(0, n - 4);
  VoEncryption scrambler;
  scrambler.SetMode(1);
  scrambler.Seed(tag);
  scrambler.Unscramble(body);
  if (VoEncryption::CheckTag(body) != tag) return false;
  *this = body;
  return true;
}
