/*
 * Keeps a colour for each marked patch index and works out the outline colour of a patch. Apply
 * splits the marks text with Words, reads the numbers with ReadInt and updates the map; Find looks
 * an index up, and its result can go straight into FrameColour as the mark.
 */
#include "VoPatchMarks.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

bool IsSeparator(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The words are views into text and are valid only as long as its characters are.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && IsSeparator(text[i])) {
      ++i;
    }
    const size_t start = i;
    while (i < text.size() && !IsSeparator(text[i])) {
      ++i;
    }
    if (i > start) {
      words.push_back(text.substr(start, i - start));
    }
  }
  return words;
}

} // namespace

// Takes an optional sign and stops at the first character that is no digit, so "12ab" reads 12.
int VoPatchMarks::ReadInt(std::string_view word) {
  size_t i = 0;
  bool negative = false;
  if (i < word.size() && (word[i] == '+' || word[i] == '-')) {
    negative = word[i] == '-';
    ++i;
  }
  int64_t v = 0;
  for (; i < word.size() && word[i] >= '0' && word[i] <= '9'; ++i) {
    // Pinned one above INT_MAX: the product cannot overflow however long the word is, and INT_MIN
    // can still be reached after negation.
    v = std::min<int64_t>(v * 10 + (word[i] - '0'), int64_t{INT_MAX} + 1);
  }
  v = negative ? -v : v;
  return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX));
}

void VoPatchMarks::Apply(std::string_view text) {
  if (text.empty()) {
    marks.clear();
    return;
  }
  const std::vector<std::string_view> words = Words(text);
  // A text of blanks alone ends here and keeps the marks, unlike an empty one.
  if (words.size() < 3) {
    return;
  }
  const Rgb colour{static_cast<uint8_t>(ReadInt(words[0])), static_cast<uint8_t>(ReadInt(words[1])),
                   static_cast<uint8_t>(ReadInt(words[2]))};
  // Clearing the colour first makes the list a replacement: "255 0 0 4 7" followed by "255 0 0 7"
  // leaves only patch 7 red.
  std::erase_if(marks, [&](const auto& mark) { return mark.second == colour; });
  for (size_t i = 3; i < words.size(); ++i) {
    const int index = ReadInt(words[i]);
    auto it = marks.find(index);
    // A patch carries one mark, so listing it under another colour recolours it, even when the map
    // is full.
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
  // The pointer leads into the map and must not be used after the mark is erased or cleared.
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
  // Sums the channel differences; below 100 the mark would hardly stand out.
  const int d = std::abs(m.red - patch.red) + std::abs(m.green - patch.green) + std::abs(m.blue - patch.blue);
  if (d >= 100) {
    return m;
  }
  if (m.red + m.green + m.blue > 383) {
    return Rgb{static_cast<uint8_t>(m.red >> 1), static_cast<uint8_t>(m.green >> 1),
               static_cast<uint8_t>(m.blue >> 1)};
  }
  // Moves a dark mark halfway to white: 250, 0, 0 on a patch of 255, 0, 0 differs by 5 and becomes
  // 252, 127, 127.
  return Rgb{static_cast<uint8_t>((m.red + 255) >> 1), static_cast<uint8_t>((m.green + 255) >> 1),
             static_cast<uint8_t>((m.blue + 255) >> 1)};
}
