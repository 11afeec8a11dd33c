// The profile viewer's curve text: a count, then that many values, point i at x = i / count.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "VoCurveText.h"

namespace {

// Pairs have the equality and the printing that EXPECT_EQ needs on whole vectors.
std::vector<std::pair<double, double>> Points(const char* text) {
  std::vector<std::pair<double, double>> points;
  for (const VoCurvePoint& point : VoReadCurveText(text)) points.emplace_back(point.x, point.y);
  return points;
}

}  // namespace

TEST(CurveText, PointsLieAtStepsOfOneOverTheCountWithMissingValuesZero) {
  using P = std::vector<std::pair<double, double>>;
  // A count of zero or less gives no points. With a count of 4 the points stand at 0, 0.25, 0.5
  // and 0.75, so none reaches x = 1, and 0,5 reads as 0.5.
  const struct {
    const char* text;
    P points;
  } kCases[] = {
      {"", {}},
      {"0", {}},
      {"-3 1 2", {}},
      {"1 0.5", {{0, 0.5}}},
      {"4 0 0.25 0,5 1", {{0, 0}, {0.25, 0.25}, {0.5, 0.5}, {0.75, 1}}},
      // Fewer values than the count: the spacing stays the count's.
      {"4 0 0.25", {{0, 0}, {0.25, 0.25}, {0.5, 0}, {0.75, 0}}},
      {"2\t7\r\n8 9", {{0, 7}, {0.5, 8}}},
  };
  // Exact comparison works because these steps are halves and quarters, which a double holds
  // exactly.
  for (const auto& c : kCases) EXPECT_EQ(Points(c.text), c.points) << c.text;
}

TEST(CurveText, AHugeCountDrawsItsFlatTailWithoutAPointPerMissingValue) {
  const double count = 1000000000;
  const std::vector<VoCurvePoint> points = VoReadCurveText("1000000000 0 1");
  ASSERT_EQ(points.size(), size_t(kMaxCurvePoints) + 1);
  EXPECT_EQ(points[1].x, 1 / count);
  EXPECT_EQ(points[1].y, 1);
  // Indexes 0 and 1 hold the two given values, so the flat tail starts at 2.
  for (size_t i = 2; i < points.size(); ++i) {
    EXPECT_EQ(points[i].y, 0) << i;
    EXPECT_GT(points[i].x, points[i - 1].x) << i;
  }
  EXPECT_EQ(points.back().x, (count - 1) / count) << "the curve ends where the count puts its last point";
}

TEST(CurveText, ValuesPastTheBoundAreThinnedEvenlyKeepingTheEnds) {
  // Value i stands at x = i / 5000, so y = x * 5000 for each original point; a thinned point with
  // a neighbour's value would break that below.
  std::string many = "5000";
  for (int i = 0; i < 5000; ++i) many += " " + std::to_string(i);
  const std::vector<VoCurvePoint> thinned = VoReadCurveText(many.c_str());
  ASSERT_EQ(thinned.size(), size_t(kMaxCurvePoints));
  EXPECT_EQ(thinned.front().y, 0);
  EXPECT_EQ(thinned.back().x, 4999 / 5000.0);
  EXPECT_EQ(thinned.back().y, 4999);
  for (size_t i = 1; i < thinned.size(); ++i) {
    EXPECT_GT(thinned[i].x, thinned[i - 1].x) << i;
    EXPECT_DOUBLE_EQ(thinned[i].y, thinned[i].x * 5000) << "each point keeps its own value";
  }
}
