#include "gamecontrol/Draw.h"

#include <gtest/gtest.h>

#include "Perlinarray.h"

using gamecontrol::Draw;

TEST(Draw, AddcoloursCapsEachChannel) {
  EXPECT_EQ(Draw::addcolours(0x102030, 0x010203), 0x112233);
  EXPECT_EQ(Draw::addcolours(0xF08040, 0x20C0F0), 0xFFFFFF);
  EXPECT_EQ(Draw::addcolours(0x00FF00, 0x000001), 0x00FF01);
}

TEST(Draw, GetperlinWrapsOverTheNoiseTable) {
  EXPECT_EQ(Draw::getperlin(5, 7), Perlinarray::perlinnoise[5][7]);
  EXPECT_EQ(Draw::getperlin(384 + 5, 240 * 2 + 7), Perlinarray::perlinnoise[5][7]);
  EXPECT_EQ(Draw::getperlin(-1, 7), 0);
  EXPECT_EQ(Draw::getperlin(5, -240 - 1), 0);
}
