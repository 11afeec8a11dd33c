/*
 * Checks how an ink channel is read from one line of text: three colour numbers, a tab, then a
 * name that ends at the next tab.
 */
#include <gtest/gtest.h>

#include <string>

#include "VoInkChannel.h"

TEST(InkChannel, ReadsColourAndName) {
  struct Case {
    const char* text;
    int r, g, b;
    const char* name;
  } cases[] = {
      {"0 160 224\tCyan", 0, 160, 224, "Cyan"},
      {"  10   20 30\tLight Magenta\textra", 10, 20, 30, "Light Magenta"},
      {"10 20 30", 10, 20, 30, ""},
      // Fewer than three numbers: black, the name still read.
      {"10 20\tOrange", 0, 0, 0, "Orange"},
      {"red green blue\tRed", 0, 0, 0, "Red"},
      {"", 0, 0, 0, ""},
      // Out of range: clamped, not wrapped.
      {"300 -5 99999999999999999999\tX", 255, 0, 255, "X"},
  };
  for (const Case& c : cases) {
    const VoInkChannel channel(c.text);
    // The colour is taken whole or not at all: "10 20" gives 0, 0, 0 and not 10, 20, 0.
    EXPECT_EQ(channel.red, c.r) << c.text;
    EXPECT_EQ(channel.green, c.g) << c.text;
    EXPECT_EQ(channel.blue, c.b) << c.text;
    EXPECT_EQ(std::string(channel.name.GetCString()), c.name) << c.text;
  }
}
