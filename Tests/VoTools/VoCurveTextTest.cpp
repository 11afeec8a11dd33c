// The profile viewer's curve text: a count, then that many values, point i at x = i / count.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "VoCurveText.h"

namespace {

std::vector<std::pair<double, double>> Points(const char* text) {
  std::vector<std::pair<double, double>> points;
  for (const VoCurvePoint& point : VoReadCurveText(text)) points.emplace_back(point.x, point.y);
  return points;
}

}  // namespace

TEST(CurveText, PointsLieAtStepsOfOneOverTheCountWithMissingValuesZero) {
  using P = std::vector<std::pair<double, double>>;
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
  for (const auto& c : kCases) EXPECT_EQ(Points(c.text), c.points) << c.text;
}

TEST(CurveText, AHugeCountDrawsItsFlatTailWithoutAPointPerMissingValue) {
  const double count = 1000000000;
  const std::vector<VoCurvePoint> points = VoReadCurveText("1000000000 0 1");
  ASSERT_EQ(points.size(), size_t(kMaxCurvePoints) + 1);
  EXPECT_EQ(points[1].x, 1 / count);
  EXPECT_EQ(points[1].y, 1);
  for (size_t i = 2; i < points.size(); ++i) {
    EXPECT_EQ(points[i].y, 0) << i;
    EXPECT_GT(points[i].x, points[i - 1].x) << i;
  }
  EXPECT_EQ(points.back().x, (count - 1) / count) << "the curve ends where the count puts its last point";

  // Values given are all drawn, however many.
  std::string many = "5000";
  for (int i = 0; i < 5000; ++i) many += " 1";
  const std::vector<VoCurvePoint> all = VoReadCurveText(many.c_str());
  ASSERT_EQ(all.size(), 5000u);
  EXPECT_EQ(all.back().x, 4999 / 5000.0);
  EXPECT_EQ(all.back().y, 1);
}
