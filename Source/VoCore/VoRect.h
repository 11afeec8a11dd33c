// VoRect: a rectangle of monitor and window geometry.
#pragma once

#include <cstdint>

class VoRect {
public:
  VoRect() = default;
  VoRect(int32_t left, int32_t top, int32_t right, int32_t bottom)
      : left(left), top(top), right(right), bottom(bottom) {}

  int32_t GetLeft() const { return left; }
  int32_t GetTop() const { return top; }
  int32_t GetRight() const { return right; }
  int32_t GetBottom() const { return bottom; }
  // Wrapping, never overflowing, for rectangles that came in as raw numbers.
  int32_t GetWidth() const { return static_cast<int32_t>(int64_t(right) - left); }
  int32_t GetHeight() const { return static_cast<int32_t>(int64_t(bottom) - top); }
  bool operator==(const VoRect&) const = default;

  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
};
