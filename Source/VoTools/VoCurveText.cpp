#include "VoCurveText.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The words of a text in turn, read in place: a curve can carry a million values.
class Words {
public:
  explicit Words(const VoString& text) : at(text.GetCString()), end(at + text.GetLength()) {}

  // False at the end of the text or at a NUL, which ends it.
  bool Next(const char** word, size_t* length) {
    while (at < end && IsSeparator(*at)) ++at;
    if (at == end || *at == 0) return false;
    const char* start = at;
    while (at < end && *at && !IsSeparator(*at)) ++at;
    *word = start;
    *length = static_cast<size_t>(at - start);
    return true;
  }

private:
  const char* at;
  const char* end;
};

// A value as VoString::ToDouble reads it: a comma counts as decimal point.
double ReadValue(const char* word, size_t length) {
  char number[512];
  length = std::min(length, sizeof number - 1);
  memcpy(number, word, length);
  number[length] = 0;
  if (char* comma = static_cast<char*>(memchr(number, ',', length))) *comma = '.';
  return atof(number);
}

}  // namespace

std::vector<VoCurvePoint> VoReadCurveText(const VoString& text) {
  Words words(text);
  const char* word = nullptr;
  size_t length = 0;
  if (!words.Next(&word, &length)) return {};
  const int count = std::max(0, VoString(word, static_cast<int32_t>(length)).ToInt());
  // The values given, up to the count; past kMaxCurvePoints they are thinned evenly.
  Words counting = words;
  int given = 0;
  while (given < count && counting.Next(&word, &length)) ++given;
  const int kept = std::min(given, kMaxCurvePoints);
  std::vector<VoCurvePoint> points;
  points.reserve(static_cast<size_t>(kept) + (count > given ? static_cast<size_t>(kMaxCurvePoints) + 1 : 0));
  int next = 0;  // the index of the next value to read
  for (int k = 0; k < kept; ++k) {
    const int index = kept < 2 ? 0 : static_cast<int>(static_cast<int64_t>(k) * (given - 1) / (kept - 1));
    while (next <= index && words.Next(&word, &length)) ++next;
    points.push_back({static_cast<double>(index) / count, ReadValue(word, length)});
  }
  if (given == count) return points;
  // The count comes from the library: past the values given, the points lie on one flat line at
  // 0, which the last of them draws as well as a point for each would.
  const int drawn = std::min(count, std::max(given + 1, kMaxCurvePoints));
  for (int i = given; i < drawn && (given <= kMaxCurvePoints || i == given); ++i)
    points.push_back({static_cast<double>(i) / count, 0.0});
  if (points.back().x < static_cast<double>(count - 1) / count)
    points.push_back({static_cast<double>(count - 1) / count, 0.0});
  return points;
}
