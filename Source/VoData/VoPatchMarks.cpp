#include "VoPatchMarks.h"

#include <cstdint>
#include <cstdlib>

#include "VoScriptReader.h"

int VoPatchMarks::ReadInt(std::string_view word) { return VoScriptReader::ParseInt(word); }

void VoPatchMarks::Apply(std::string_view text) {
  if (text.empty()) {
    marks.clear();
    return;
  }
  VoScriptReader words(text, false);
  if (words.WordsLeft() < 3) {
    return;
  }
  const int red = words.Int();
  const int green = words.Int();
  const int blue = words.Int();
  const Rgb colour{static_cast<uint8_t>(red), static_cast<uint8_t>(green), static_cast<uint8_t>(blue)};
  std::erase_if(marks, [&](const auto& mark) { return mark.second == colour; });
  while (!words.AtEnd()) {
    const int index = words.Int();
    auto it = marks.find(index);
    if (it != marks.end()) {
      it->second = colour;
    } else if (marks.size() < MaxMarks) {
      marks.emplace(index, colour);
    }
  }
}

const VoPatchMarks::Rgb* VoPatchMarks::Find(int index) const {
  if (marks.empty()) {
    return nullptr;
  }
  auto it = marks.find(index);
  return it == marks.end() ? nullptr : &it->second;
}

VoPatchMarks::Rgb VoPatchMarks::FrameColour(Rgb patch, bool current, const Rgb* mark) {
  if (current) {
    const int sum = patch.red + patch.green + patch.blue;
    return sum > 383 ? Rgb{0, 0, 0} : Rgb{255, 255, 255};
  }
  if (!mark) {
    return patch;
  }
  const Rgb m = *mark;
  const int d = std::abs(m.red - patch.red) + std::abs(m.green - patch.green) + std::abs(m.blue - patch.blue);
  if (d >= 100) {
    return m;
  }
  if (m.red + m.green + m.blue > 383) {
    return Rgb{static_cast<uint8_t>(m.red >> 1), static_cast<uint8_t>(m.green >> 1),
               static_cast<uint8_t>(m.blue >> 1)};
  }
  return Rgb{static_cast<uint8_t>((m.red + 255) >> 1), static_cast<uint8_t>((m.green + 255) >> 1),
             static_cast<uint8_t>((m.blue + 255) >> 1)};
}
