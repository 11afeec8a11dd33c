/*
 * Checks how text becomes sizes and regions, how a picture is fitted into an asked size, and which
 * RGB bytes are drawn for a region. The three steps are tested apart, on fixed inputs and without
 * shared state. Drawing goes through a local helper that allocates the buffer, since the renderer
 * gets only a bare pointer and the region.
 */
#include "VoStandInImage.h"

#include <gtest/gtest.h>

#include <vector>

#include "VoString.h"

namespace {

using Size = VoStandInImage::Size;
using Region = VoStandInImage::Region;

TEST(StandInImage, OnlyProperSizesAndRegionsAreRead) {
  Size size;
  EXPECT_TRUE(VoStandInImage::ReadSize("200 100", &size));
  EXPECT_EQ(size, (Size{200, 100}));
  EXPECT_TRUE(VoStandInImage::ReadSize(" 1\t8192 ", &size));
  EXPECT_EQ(size, (Size{1, 8192}));
  for (const char* bad : {"", "200", "200 100 5", "0 100", "-1 100", "200 8193", "200x100",
                          "200 100px", "200\n100", "99999999999999999999 1", "a b"}) {
    // Reset for each bad text, so a parser that stores the first number before it refuses the
    // second is caught.
    size = Size{7, 7};
    EXPECT_FALSE(VoStandInImage::ReadSize(bad, &size)) << bad;
    EXPECT_EQ(size, (Size{7, 7})) << bad;
  }

  Region region;
  ASSERT_TRUE(VoStandInImage::ReadRegion("0 0 200 100", &region));
  // Folds both far edges into one number: 200 * 1000 + 100 = 200100.
  EXPECT_EQ(region.x1 * 1000 + region.y1, 200100);
  ASSERT_TRUE(VoStandInImage::ReadRegion("10 20 30 40", &region));
  EXPECT_EQ(region.x0 * 1000 + region.y0, 10020);
  // The far edges are exclusive, so equal edges make an empty region and are refused like reversed
  // ones.
  for (const char* bad : {"", "0 0 200", "0 0 200 100 1", "200 0 200 100", "0 100 200 100",
                          "30 0 20 100", "-1 0 200 100", "0 0 8193 1", "0 0 2e3 100"})
    EXPECT_FALSE(VoStandInImage::ReadRegion(bad, &region)) << bad;
}

TEST(StandInImage, AnsweredSizeLiesInsideTheAskedOneAndKeepsTheShape) {
  const Size picture{640, 480};
  const struct {
    Size asked, expected;
  } cases[] = {
      {{1000, 800}, {640, 480}},  // fits: its own size
      {{640, 480}, {640, 480}},
      {{320, 320}, {320, 240}},   // the width limits
      {{500, 300}, {400, 300}},   // the height limits
      {{639, 480}, {639, 479}},
      {{1, 1000}, {1, 1}},        // never below one pixel
      {{8192, 1}, {1, 1}},
  };
  // Fractions are dropped: 639 wide gives 639 * 480 / 640 = 479.25, so 479 high.
  for (const auto& c : cases) {
    Size got = VoStandInImage::FitInside(picture, c.asked);
    EXPECT_EQ(got, c.expected) << c.asked.width << " x " << c.asked.height;
    EXPECT_LE(got.width, c.asked.width);
    EXPECT_LE(got.height, c.asked.height);
  }
}

// Buffers of exactly the region's size: the sanitizer reports any write past them.
std::vector<unsigned char> Render(const Region& region) {
  std::vector<unsigned char> pixels(
      static_cast<size_t>(region.x1 - region.x0) * (region.y1 - region.y0) * 3, 0);
  VoStandInImage::Render(region, pixels.data());
  return pixels;
}

TEST(StandInImage, PictureIsAGradientWithAMarkTopLeft) {
  const int w = 200, h = 100;
  std::vector<unsigned char> full = Render(Region{0, 0, w, h});
  auto at = [&](int x, int y) {
    const unsigned char* p = &full[(static_cast<size_t>(y) * w + x) * 3];
    return std::vector<int>{p[0], p[1], p[2]};
  };
  EXPECT_EQ(at(0, 0), (std::vector<int>{255, 255, 255}));
  EXPECT_EQ(at(24, 11), (std::vector<int>{255, 255, 255}));
  EXPECT_EQ(at(w - 1, 0), (std::vector<int>{255, 0, 96}));
  EXPECT_EQ(at(0, h - 1), (std::vector<int>{0, 255, 96}));
  EXPECT_EQ(at(w - 1, h - 1), (std::vector<int>{255, 255, 96}));

  // A region is the same pixels as that part of the whole picture.
  const Region part{30, 40, w, h};
  // Ends at w and h like the whole picture, because the gradient runs to the region's far edges;
  // other ends would give other colours.
  std::vector<unsigned char> region = Render(part);
  for (int y = part.y0; y < part.y1; ++y) {
    for (int x = part.x0; x < part.x1; ++x) {
      // Rows here are 170 pixels wide, not 200: the pixel at 30, 41 starts at byte 170 * 3 = 510.
      const size_t i = (static_cast<size_t>(y - part.y0) * (w - part.x0) + (x - part.x0)) * 3;
      ASSERT_EQ((std::vector<int>{region[i], region[i + 1], region[i + 2]}), at(x, y))
          << x << ", " << y;
    }
  }

  // One pixel wide or high: no division by zero, the mark is the first pixel.
  EXPECT_EQ(Render(Region{0, 0, 1, 1}), (std::vector<unsigned char>{255, 255, 255}));
  std::vector<unsigned char> column = Render(Region{0, 0, 1, 3});
  // Byte 7 is the green of the third pixel, which has reached full strength at the bottom row.
  EXPECT_EQ(column[3 * 2 + 1], 255);
}

}  // namespace
