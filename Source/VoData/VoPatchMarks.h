// VoPatchMarks: the coloured marks the library puts on patches of a grid, and the outline colour
// a patch gets from being current or marked. Plain code, so the marks text can be fuzzed.
#pragma once

#include "VoPatchGrid.h"

#include <string_view>
#include <unordered_map>

class VoPatchMarks {
public:
  using Rgb = VoPatchGrid::Rgb;

  // Marks beyond this many are not added (existing ones still change colour): a flood of
  // distinct indices from the library must not grow the pane without bound.
  static constexpr size_t MaxMarks = size_t{1} << 20;

  // "red green blue index index ...": the marks of that colour are replaced by the listed
  // patches; an empty text removes every mark. Words that are no number read 0; a text of fewer
  // than three words changes nothing. Never throws.
  void Apply(std::string_view text);
  void Clear() { marks.clear(); }
  size_t GetCount() const { return marks.size(); }
  // The mark colour of a patch, or nullptr when it carries none.
  const Rgb* Find(int index) const;

  // The outline of a patch of colour 'patch': contrast for the current patch, the mark colour
  // (pushed away when too close to the patch) for a marked one, else the patch colour itself.
  static Rgb FrameColour(Rgb patch, bool current, const Rgb* mark);

  // The C library's reading of a decimal word: leading blanks and digits, 0 when there are none,
  // pinned to the int range.
  static int ReadInt(std::string_view word);

private:
  std::unordered_map<int, Rgb> marks;
};
