// VoEncryption: the text scrambler of the program's shipped text files. It keeps texts from
// being plain to read; it is not a cipher.
#pragma once

#include <cstdint>

class VoString;

class VoEncryption {
public:
  VoEncryption() = default;
  virtual ~VoEncryption() = default;

  // Mode 1 drops 10 low bits of each generator output, mode 2 drops 8.
  virtual void SetMode(int mode) { this->mode = mode; }
  virtual int GetMode() const { return mode; }
  virtual void Seed(int64_t value);
  virtual int GetSeed() const { return state; }
  // Bytes below 32 stay; 32-127 rotate within 32-127, 128-255 within 128-255.
  virtual void Scramble(VoString& text);
  virtual void ScrambleBytes(uint8_t* bytes, int count);
  virtual void Unscramble(VoString& text);
  virtual void UnscrambleBytes(uint8_t* bytes, int count);

  // The check tag of a plain text: its hash with every byte made printable.
  static uint32_t CheckTag(const VoString& plain);

private:
  int NextKey();
  void ScrambleText(VoString& text, bool forward);

  int state = 0x2F6B3A1D;
  int mode = 1;
};
