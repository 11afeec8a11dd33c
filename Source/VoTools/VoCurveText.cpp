#include "VoCurveText.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "VoScriptReader.h"

std::vector<VoCurvePoint> VoReadCurveText(const VoString& text) {
  // Words are read in place: a curve can carry a million values.
  VoScriptReader words(std::string_view(text.GetCString(), static_cast<size_t>(text.GetLength())), false);
  const int count = std::max(0, words.Int());
  const int given = static_cast<int>(std::min(static_cast<size_t>(count), words.WordsLeft()));
  // The values given, thinned evenly past kMaxCurvePoints with the first and the last kept.
  const int kept = std::min(given, kMaxCurvePoints);
  std::vector<VoCurvePoint> points;
  points.reserve(static_cast<size_t>(kept) + (count > given ? static_cast<size_t>(kMaxCurvePoints) + 1 : 0));
  int next = 0;  // the index of the next value to read
  std::string_view word;
  for (int k = 0; k < kept; ++k) {
    const int index = kept < 2 ? 0 : static_cast<int>(static_cast<int64_t>(k) * (given - 1) / (kept - 1));
    for (; next <= index; ++next) word = words.Next();
    points.push_back({static_cast<double>(index) / count, VoScriptReader::ParseReal(word, true)});
  }
  if (given == count) return points;
  // The count comes from the library: past the values given, the points lie on one flat line at
  // 0, which the last of them draws as well as a point for each would.
  const int drawn = given > kMaxCurvePoints ? given + 1 : std::min(count, std::max(given + 1, kMaxCurvePoints));
  for (int i = given; i < drawn; ++i) points.push_back({static_cast<double>(i) / count, 0.0});
  if (drawn < count) points.push_back({static_cast<double>(count - 1) / count, 0.0});
  return points;
}
