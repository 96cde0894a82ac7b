/*
 * Pins how Col packs channels into one integer, takes them apart again and converts between
 * colours and hue, saturation and lightness. Results are compared exactly, so a change in rounding
 * fails here.
 */
#include "vantor/Col.h"

#include <gtest/gtest.h>

using namespace vantor;

TEST(Col, RgbSpillsOutOfRangeChannels) {
  EXPECT_EQ(Col::rgb(235, 137, 49), Col::ORANGE);
  EXPECT_EQ(Col::rgb(235, 137, 49), 15436081);
  // Channels are neither clamped nor masked: 256 x 65536 carries into bit 24, past the red byte.
  EXPECT_EQ(Col::rgb(256, 0, 0), 0x1000000);
  EXPECT_EQ(Col::getred(Col::TRANSPARENT), 0);
  EXPECT_EQ(Col::getgreen(Col::TRANSPARENT), 0);
  EXPECT_EQ(Col::getblue(Col::TRANSPARENT), 1);
}

TEST(Col, AnalysersMatchThePalette) {
  struct Case {
    std::int32_t colour, hue;
  } hues[] = {{Col::WHITE, 0},   {Col::BLACK, 0},   {Col::GREY, 0},  {0xFF0000, 0}, {0x00FF00, 120},
              {0x0000FF, 240},   {Col::MAGENTA, 300}, {Col::ORANGE, 28}, {Col::RED, 354}, {Col::BLUE, 204}};
  for (auto c : hues) EXPECT_EQ(Col::gethue(c.colour), c.hue) << std::hex << c.colour;
  EXPECT_EQ(Col::getsaturation(Col::GREY), 0.0);
  EXPECT_EQ(Col::getlightness(Col::WHITE), 1.0);
  EXPECT_EQ(Col::getlightness(Col::BLACK), 0.0);
}

// Channels are cut, not rounded: 0.5 x 255 = 127.5 gives 127, 0x7F. Hues wrap round the circle, so
// 480 acts as 120 and -60 as 300.
TEST(Col, HslTruncatesChannels) {
  struct Case {
    double h, s, l;
    std::int32_t colour;
  } cases[] = {
      {0, 1, 0.5, 0xFF0000},   {120, 1, 0.5, 0x00FF00}, {240, 1, 0.5, 0x0000FF}, {60, 1, 0.5, 0xFEFF00},
      {300, 1, 0.5, 0xFF00FE}, {480, 1, 0.5, 0x00FF00}, {-60, 1, 0.5, 0xFF00FE}, {-300, 1, 0.5, 0xFEFF00},
      {0, 0, 0.5, 0x7F7F7F},   {0, 0, 1.0, 0xFFFFFF},   {0, 0, 0.0, 0x000000},
  };
  for (auto c : cases) EXPECT_EQ(Col::hsl(c.h, c.s, c.l), c.colour) << c.h << " " << c.s << " " << c.l;
}
