/*
 * Keeps a byte stream in one malloc block, with a single position shared by reads and writes.
 * Write enlarges the block through Reserve when the content outgrows it, unless the mode is fixed.
 * Seek may set the position past the end, and a growing Write then fills the gap with zeros. The
 * size never exceeds the capacity, which is what lets the copies index the block directly.
 */
#include "VoBuffer.h"

#include <climits>
#include <cstdlib>
#include <cstring>

#include "VoError.h"

VoBuffer::~VoBuffer() { free(data); }

void VoBuffer::SetMode(int32_t m) {
  mode = m;
  if (!data) Reserve(256);
}

void VoBuffer::FreeData() {
  free(data);
  data = nullptr;
  size = capacity = position = 0;
}

void VoBuffer::Reset() {
  // The size is zeroed first so that Reserve copies nothing; a larger block shrinks to 256 bytes.
  size = position = 0;
  Reserve(256);
}

const char* VoBuffer::GetData(uint64_t* sizeOut) const {
  if (sizeOut) *sizeOut = size;
  return data;
}

VoArray<char> VoBuffer::ToBytes() const {
  if (size > static_cast<uint64_t>(INT32_MAX)) VO_THROW(ErrTooLarge);
  if (size == 0) return VoArray<char>();
  return VoArray<char>(data, static_cast<int32_t>(size));
}

VoString VoBuffer::ToString() const {
  if (size > static_cast<uint64_t>(INT32_MAX)) VO_THROW(ErrTooLarge);
  if (size == 0) return VoString();
  return VoString(data, static_cast<int>(size));
}

void VoBuffer::Reserve(uint64_t newCapacity) {
  if (newCapacity == capacity) return;
  char* block = nullptr;
  if (newCapacity > 0) {
    // The new block is filled before the old one is freed, so a failed allocation leaves the
    // content as it was.
    block = static_cast<char*>(malloc(newCapacity));
    if (!block) VO_THROW(ErrOutOfMemory);
    uint64_t keep = size < newCapacity ? size : newCapacity;
    if (keep) memcpy(block, data, keep);
  }
  free(data);
  data = block;
  capacity = newCapacity;
  if (size > capacity) size = capacity;
  if (position > size) position = size;
}

void VoBuffer::SetSize(uint64_t n) {
  size = n < capacity ? n : capacity;
  if (position > size) position = size;
}

void VoBuffer::Write(const void* bytes, uint64_t count, uint64_t* countWritten) {
  uint64_t end = position + count;
  if (end < position) VO_THROW(ErrOverflow);
  if (end > size) {
    if (mode == ModeFixed) VO_THROW(ErrOverflow);
    if (end > capacity) {
      // Spare room is half the new end, at most growLimit: an end of 1000 reserves 1500 bytes, and
      // with the default limit an end of 4000000 reserves 5000000.
      uint64_t step = end / 2 < growLimit ? end / 2 : growLimit;
      // A block size that wraps around would shrink the block and cut the content.
      if (step > UINT64_MAX - end) VO_THROW(ErrOverflow);
      // Reserve keeps the position inside the old content; a write past the end must land where
      // the position was set.
      uint64_t at = position;
      Reserve(end + step);
      position = at;
    }
    if (end > capacity) VO_THROW(ErrOverflow);
    // Bytes between the old end and a position set beyond it read as zeros, never as old memory.
    if (position > size) memset(data + size, 0, position - size);
    size = end;
  }
  if (end > capacity) VO_THROW(ErrOverflow);
  if (bytes && count) memcpy(data + position, bytes, count);
  if (countWritten) *countWritten = count;
  position = end;
}

void VoBuffer::Read(void* buffer, uint64_t count, uint64_t* countRead) {
  uint64_t n = 0;
  // At or past the end nothing is copied and no error is raised; a countRead of 0 is the sign.
  if (position < size) {
    if (!data) VO_THROW(ErrFileNotOpen);
    n = size - position < count ? size - position : count;
    if (buffer && n) memcpy(buffer, data + position, n);
    position += n;
  }
  if (countRead) *countRead = n;
}

void VoBuffer::Seek(int64_t offset, int32_t origin) {
  switch (origin) {
    case VoSeekStart:
      if (offset < 0) VO_THROW(ErrBadArgument);
      position = static_cast<uint64_t>(offset);
      break;
    case VoSeekFromEnd:
      // The offset counts backwards: in 100 bytes of content, 10 gives position 90.
      if (offset < 0 || static_cast<uint64_t>(offset) > size) VO_THROW(ErrBadArgument);
      position = size - static_cast<uint64_t>(offset);
      break;
    case VoSeekCurrent:
      if (offset < 0) {
        // Adding 1 before negating keeps INT64_MIN from overflowing; -5 becomes 4 + 1 = 5.
        uint64_t back = static_cast<uint64_t>(-(offset + 1)) + 1;
        if (back > position) VO_THROW(ErrBadArgument);
        position -= back;
      } else {
        uint64_t to = position + static_cast<uint64_t>(offset);
        if (to < position) VO_THROW(ErrOverflow);
        position = to;
      }
      break;
    default:
      VO_THROW(ErrBadArgument);
  }
}
