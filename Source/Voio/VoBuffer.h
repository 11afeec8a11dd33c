// VoBuffer: a memory stream that grows as it is written, or keeps a fixed size.
#pragma once

#include <cstdint>

#include "VoArray.h"
#include "VoStream.h"

class VoBuffer : public VoStream {
public:
  VO_DECLARE_CLASS(VoBuffer, VoStream)

  enum Mode : int32_t {
    ModeFixed = 1,  // writes may not extend the content
    ModeGrow = 3,
  };

  VoBuffer() = default;
  ~VoBuffer() override;
  VoBuffer(const VoBuffer&) = delete;
  VoBuffer& operator=(const VoBuffer&) = delete;

  VoString GetName() const override { return VoString("VoStream"); }
  void Read(void* buffer, uint64_t count, uint64_t* countRead = nullptr) override;
  // Null bytes copy nothing but still advance the position.
  void Write(const void* bytes, uint64_t count, uint64_t* countWritten = nullptr) override;
  void Seek(int64_t offset, int32_t origin) override;
  uint64_t Tell() override { return position; }
  bool CanSeek() override { return true; }

  // Reserves 256 bytes when there is no block yet.
  virtual void SetMode(int32_t mode);
  virtual void FreeData();
  // Empty, with a block of 256 bytes.
  virtual void Reset();
  virtual const char* GetData(uint64_t* sizeOut = nullptr) const;
  virtual uint64_t GetRemaining() const { return size > position ? size - position : 0; }
  virtual VoArray<char> ToBytes() const;
  virtual VoString ToString() const;
  virtual void Reserve(uint64_t newCapacity);
  virtual uint64_t GetCapacity() const { return capacity; }
  // At most the capacity; the position is kept inside the content.
  virtual void SetSize(uint64_t n);
  virtual uint64_t GetSize() const { return size; }
  virtual void SetGrowLimit(uint64_t n) { growLimit = n; }
  virtual uint64_t GetGrowLimit() const { return growLimit; }
  int32_t GetMode() const { return mode; }

private:
  char* data = nullptr;
  uint64_t size = 0;
  uint64_t capacity = 0;
  uint64_t growLimit = 1000000;
  uint64_t position = 0;
  int32_t mode = ModeGrow;
};
