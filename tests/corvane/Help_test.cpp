/*
 * Checks the numeric and geometric helpers: directions and turns, the sine tables, line drawing on
 * a grid, glow counters, angles, wrapping, colours, boxes and triangles. Many results are left in
 * static members of Help, not returned: bresenhamline fills bresx, bresy and bressize, and
 * updateglow moves a set of counters, so a test calls first and then reads. The static state
 * carries over between tests, which is why the glow test starts with init and the table test
 * measures growth. Several expected values are slightly off the exact ones because some helpers
 * work with 6.283 in place of two pi.
 */
#include "corvane/Help.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <set>
#include <utility>
#include <vector>

#include "corvane/Obj.h"
#include "corvane/Rand.h"
#include "vantor/Gfx.h"

using corvane::Help;

namespace {

constexpr std::int32_t UP = Help::UP, DOWN = Help::DOWN, LEFT = Help::LEFT, RIGHT = Help::RIGHT;

}  // namespace

TEST(Help, DirectionTables) {
  // Angles start at right and grow against the clock: up is 90, left 180, down 270. The last two
  // rows show that a value that is no direction turns to UP and has angle 0.
  struct Case {
    std::int32_t d, opposite, clockwise, anticlockwise, angle;
  } cases[] = {
      {UP, DOWN, RIGHT, LEFT, 90}, {DOWN, UP, LEFT, RIGHT, 270},       {LEFT, RIGHT, UP, DOWN, 180},
      {RIGHT, LEFT, DOWN, UP, 0},  {Help::NODIRECTION, UP, UP, UP, 0}, {7, UP, UP, UP, 0},
  };
  for (auto c : cases) {
    EXPECT_EQ(Help::oppositedirection(c.d), c.opposite) << c.d;
    EXPECT_EQ(Help::clockwise(c.d), c.clockwise) << c.d;
    EXPECT_EQ(Help::anticlockwise(c.d), c.anticlockwise) << c.d;
    EXPECT_EQ(Help::convertcardinaltoangle(c.d), c.angle) << c.d;
  }
}

TEST(Help, TurnsCountTimesWithAtLeastOne) {
  // The first turn is made whatever the count says, so 0 and -3 act like 1. From NODIRECTION that
  // first turn only leads to UP, which leaves one real turn of the two asked for.
  struct Case {
    std::int32_t d, times, clockwise, anticlockwise;
  } cases[] = {
      {UP, 2, DOWN, DOWN},           {UP, 3, LEFT, RIGHT},  {UP, 4, UP, UP},
      {UP, 0, RIGHT, LEFT},          {UP, -3, RIGHT, LEFT}, {Help::NODIRECTION, 2, RIGHT, LEFT},
      {UP, 2147483647, LEFT, RIGHT},  // 2^31 - 1 turns, three of them past whole circles
  };
  for (auto c : cases) {
    EXPECT_EQ(Help::clockwise(c.d, c.times), c.clockwise) << c.d << " x" << c.times;
    EXPECT_EQ(Help::anticlockwise(c.d, c.times), c.anticlockwise) << c.d << " x" << c.times;
  }
}

TEST(Help, RandomdirectionUsesTheSystemSourceNotRand) {
  corvane::Rand::setseed(99);
  std::set<std::int32_t> seen;
  for (int i = 0; i < 400; ++i) seen.insert(Help::randomdirection());
  EXPECT_EQ(seen, (std::set<std::int32_t>{UP, DOWN, LEFT, RIGHT}));
  // An unchanged seed shows that drawing directions did not advance the repeatable sequence.
  EXPECT_EQ(corvane::Rand::seed, 99);
}

TEST(Help, InitFillsTablesWithItsOwnTwoPi) {
  // init appends 360 entries to bresx, and lines drawn earlier in the same process may have grown
  // it already, so the increase is measured and not the length.
  int before = Help::bresx.length();
  Help::glow = 5;
  Help::init();
  EXPECT_EQ(Help::sine.length(), 360);
  EXPECT_EQ(Help::bresx.length() - before, 360);
  EXPECT_EQ(Help::glow, 0);
  // 180 x 6.283 / 360 = 3.1415 falls short of pi, so the sine is not quite 0.
  EXPECT_NEAR(Help::sine[180], 9.2654e-5, 1e-9);
  // Likewise 90 x 6.283 / 360 = 1.57075 lies 4.6327e-5 short of half pi, and so close to half pi
  // the cosine is practically that gap.
  EXPECT_NEAR(Help::cosine[90], 4.6327e-5, 1e-9);
}

TEST(Help, BresenhamlineInEveryOctantRunsFromFirstToSecondEnd) {
  using Cells = std::vector<std::pair<int, int>>;
  struct Case {
    int x0, y0, x1, y1;
    Cells cells;
  } cases[] = {
      {3, 2, 3, 2, {{3, 2}}},
      {0, 0, 4, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},
      {4, 2, 0, 0, {{4, 2}, {3, 1}, {2, 1}, {1, 0}, {0, 0}}},
      {0, 0, 4, -2, {{0, 0}, {1, 0}, {2, -1}, {3, -1}, {4, -2}}},
      {0, 0, -4, -2, {{0, 0}, {-1, -1}, {-2, -1}, {-3, -2}, {-4, -2}}},  // walked from the far end
      {0, 0, -3, 1, {{0, 0}, {-1, 0}, {-2, 1}, {-3, 1}}},
      {0, 0, 2, 5, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}, {2, 5}}},
      {0, 0, -2, 5, {{0, 0}, {0, 1}, {-1, 2}, {-1, 3}, {-2, 4}, {-2, 5}}},
      {0, 0, 2, -5, {{0, 0}, {0, -1}, {1, -2}, {1, -3}, {2, -4}, {2, -5}}},
      {0, 0, -2, -5, {{0, 0}, {0, -1}, {-1, -2}, {-1, -3}, {-2, -4}, {-2, -5}}},
      {0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
      {1, 3, 1, 0, {{1, 3}, {1, 2}, {1, 1}, {1, 0}}},
  };
  for (const auto& c : cases) {
    Help::bresenhamline(c.x0, c.y0, c.x1, c.y1);
    Cells got;
    for (int i = 0; i < Help::bressize; ++i) got.emplace_back(Help::bresx[i], Help::bresy[i]);
    EXPECT_EQ(got, c.cells) << c.x0 << "," << c.y0 << " -> " << c.x1 << "," << c.y1;
  }
}

TEST(Help, BresenhamlineGrowsItsArraysAndLeavesOldEntries) {
  // The line needs 401 cells, more than the 360 that init provides.
  Help::bresenhamline(0, 0, 400, 0);
  EXPECT_EQ(Help::bressize, 401);
  EXPECT_EQ(Help::bresx[400], 400);
  // Entries below bressize belong to the current line. This one has a single cell, so bresx[1]
  // still holds the 1 of the long line, and a reader has to stop at bressize, not at the array's
  // length.
  Help::bresenhamline(7, 7, 7, 7);
  EXPECT_EQ(Help::bressize, 1);
  EXPECT_EQ(Help::bresx[1], 1);
}

TEST(Help, BresenhamlineOnExtremeEndsKeepsItsFirstCellsUpToTheCap) {
  // Between these ends lie 4294967295 steps, more than a signed 32-bit number holds, so the
  // lengths need a wider type and the line has to be cut.
  constexpr std::int32_t low = INT32_MIN, high = INT32_MAX;
  Help::bresenhamline(low, low, high, high);
  ASSERT_EQ(Help::bressize, Help::BRESENHAMCAP);
  EXPECT_EQ(Help::bresx[0], low);
  EXPECT_EQ(Help::bresy[Help::BRESENHAMCAP - 1], low + Help::BRESENHAMCAP - 1);
  // The 360 allows for the entries that init appends.
  EXPECT_LE(Help::bresx.length(), Help::BRESENHAMCAP + 360) << "no growth past the cap";
  // A line to the left, so the cells kept are the ones a walk from the far end reaches last.
  Help::bresenhamline(high, 7, low, -3);
  ASSERT_EQ(Help::bressize, Help::BRESENHAMCAP);
  EXPECT_EQ(std::make_pair(Help::bresx[0], Help::bresy[0]), std::make_pair(high, 7));
  EXPECT_EQ(Help::bresx[Help::BRESENHAMCAP - 1], high - Help::BRESENHAMCAP + 1);

  // Walked from the far end and cut: the cells must be those of the whole walk
  // nearest the first end, as a plain walk of the same line finds them.
  struct Line {
    // The four lines run downwards along their longer axis, so dM below is positive and the loop
    // can count up from the second end.
    std::int64_t x0, y0, x1, y1;
  } lines[] = {{200000, 0, 0, 65537}, {5, 150000, -2, 0}, {100000, -5000, 0, 3000}, {0, 9, -70000, 0}};
  for (const Line& l : lines) {
    bool steep = std::llabs(l.y1 - l.y0) > std::llabs(l.x1 - l.x0);
    std::int64_t major1 = steep ? l.y1 : l.x1, minor1 = steep ? l.x1 : l.y1;
    std::int64_t major0 = steep ? l.y0 : l.x0, minor0 = steep ? l.x0 : l.y0;
    // The error starts at half the longer extent, loses the shorter one per cell, and moves the
    // other axis when it drops below 0. For the third line it starts at 50000 and loses 8000 a
    // cell: after the seventh cell it is -6000, so the minor coordinate goes from 3000 to 2999 and
    // the error back up to 94000.
    std::int64_t dM = major0 - major1, dm = std::llabs(minor0 - minor1), error = dM / 2, m = minor1;
    std::vector<std::pair<std::int64_t, std::int64_t>> tail;  // the walk's last cells, the first end last
    for (std::int64_t M = major1; M <= major0; ++M) {
      // Keeps exactly the last BRESENHAMCAP cells of the walk, with the axes swapped back for a
      // steep line.
      if (M > major0 - Help::BRESENHAMCAP) tail.emplace_back(steep ? m : M, steep ? M : m);
      error -= dm;
      if (error < 0) {
        m += minor0 > minor1 ? 1 : -1;
        error += dM;
      }
    }
    Help::bresenhamline(std::int32_t(l.x0), std::int32_t(l.y0), std::int32_t(l.x1), std::int32_t(l.y1));
    ASSERT_EQ(Help::bressize, std::int32_t(tail.size())) << l.x0 << "," << l.y0;
    for (std::int32_t i = 0; i < Help::bressize; ++i) {
      // The walk ends at the first end, where bresx begins, so the tail is read backwards.
      auto [x, y] = tail[tail.size() - 1 - std::size_t(i)];
      ASSERT_EQ(Help::bresx[i], x) << l.x0 << "," << l.y0 << " cell " << i;
      ASSERT_EQ(Help::bresy[i], y) << l.x0 << "," << l.y0 << " cell " << i;
    }
  }
}

TEST(Help, GlowCountersOverTime) {
  // calls is a running total, as the counters go on from row to row. The glow rises by 2 to 64 and
  // falls back to 0, a cycle of 64 calls: after 300 calls it stands at call 44 of a cycle, 12
  // steps down from 64, hence 40 with direction 1. slowsine instead jumps from 62 to 0.
  struct Checkpoint {
    int calls;
    std::int32_t tenseconds, slowsine, longglow, longglowdir, glow, glowdir, fastglow, fastglowdir;
  } checkpoints[] = {
      {1, 2, 2, 2, 0, 2, 0, 4, 0},        {16, 32, 32, 32, 0, 32, 0, 64, 1},    {31, 62, 62, 62, 0, 62, 0, 4, 1},
      {32, 64, 0, 64, 0, 64, 1, 0, 0},    {33, 66, 2, 66, 0, 62, 1, 4, 0},      {64, 128, 0, 128, 0, 0, 0, 0, 0},
      {300, 0, 24, 600, 0, 40, 1, 48, 0}, {1200, 0, 32, 2400, 1, 32, 1, 64, 1}, {2400, 0, 0, 0, 0, 64, 1, 0, 0},
  };
  Help::init();
  int calls = 0;
  for (auto c : checkpoints) {
    while (calls < c.calls) Help::updateglow(), ++calls;
    EXPECT_EQ(Help::tenseconds, c.tenseconds) << calls;
    EXPECT_EQ(Help::slowsine, c.slowsine) << calls;
    EXPECT_EQ(Help::longglow, c.longglow) << calls;
    EXPECT_EQ(Help::longglowdir, c.longglowdir) << calls;
    EXPECT_EQ(Help::glow, c.glow) << calls;
    EXPECT_EQ(Help::glowdir, c.glowdir) << calls;
    EXPECT_EQ(Help::fastglow, c.fastglow) << calls;
    EXPECT_EQ(Help::fastglowdir, c.fastglowdir) << calls;
  }
}

TEST(Help, Angles) {
  // seekangle turns the shorter way round and may cross 0: from 359 towards 1 in steps of 5 it
  // arrives at 4, and the next call, now closer than one step, lands on 1 exactly.
  struct Case {
    double got, want;
  } cases[] = {
      {Help::fixangle(-30), 330},           {Help::fixangle(720), 0},
      {Help::fixangle(359.5), 359.5},       {Help::seekangle(359, 1, 5), 4},
      {Help::seekangle(4, 1, 5), 1},        {Help::seekangle(10, 20, 5), 15},
      {Help::seekangle(20, 10, 5), 15},     {Help::seekangle(350, 10, 5), 355},
      {Help::seekangle(0, 180, 10), 10},    {Help::torad(0), 0},
      {Help::torad(180), std::numbers::pi},
  };
  for (auto c : cases) EXPECT_DOUBLE_EQ(c.got, c.want);
  // toangle takes the radians from 6.283 and cuts off the fraction. For three quarters of a
  // circle, 6.283 - 4.71239 = 1.57061 is 89.99 degrees, so 89; for 7.0 the difference is -0.717,
  // so -41.
  struct Whole {
    std::int32_t got, want;
  } wholes[] = {
      {Help::toangle(0), 0},
      {Help::toangle(-std::numbers::pi / 2), 90},
      {Help::toangle(7.0), -41},             // past 6.283 the remainder goes negative
      {Help::toangle(Help::torad(90)), 89},  // torad's 2 pi against toangle's 6.283
  };
  for (auto w : wholes) EXPECT_EQ(w.got, w.want);
  // torad turns the sense round, giving two pi less a quarter circle, because rows grow downwards
  // on the screen.
  EXPECT_DOUBLE_EQ(Help::torad(90), 3 * std::numbers::pi / 2);
  EXPECT_DOUBLE_EQ(std::sin(Help::torad(90)), -1);  // up the screen
}

TEST(Help, FixangleEndsForHugeAndInfiniteAngles) {
  // Taking off 360 again and again would not end here: a double of this size does not change when
  // 360 is subtracted. Infinity has no remainder, hence the NaN.
  double huge = Help::fixangle(1e300);
  EXPECT_GE(huge, 0);
  EXPECT_LT(huge, 360);
  EXPECT_TRUE(std::isnan(Help::fixangle(INFINITY)));
}

TEST(Help, WrapAndRGB) {
  // The value is an offset into the range, not a position in it: for 5 in 2 to 6, 5 mod 4 is 1,
  // and 2 + 1 gives 3. The upper bound is not reached, so 4 in 0 to 4 gives 0. RGB joins its
  // shifted parts with or: a green of 256 falls on the same bit as a red of 1, which leaves
  // 0x10000.
  struct Case {
    std::int32_t got, want;
  } cases[] = {
      {Help::wrap(-1, 0, 4), 3},
      {Help::wrap(9, 0, 4), 1},
      {Help::wrap(5, 2, 6), 3},
      {Help::wrap(1, 2, 6), 3},
      {Help::wrap(-9, 0, 4), 3},
      {Help::wrap(4, 0, 4), 0},
      {Help::wrap(-2147483647 - 1, 0, 3), 1},
      {Help::wrap(5, 4, 4), 4},
      {Help::wrap(5, 6, 2), 6},  // no range: low
      {Help::RGB(255, 128, 1), 0xFF8001},
      {Help::RGB(1, 256, 0), 0x10000},  // components are not masked
      {Help::RGB(-1, 0, 0), -65536},
  };
  for (auto c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(Help, BoxesIncludeTheirFarEdges) {
  // inboxw takes a width and inbox the opposite corner. With the far edge included, a width of 5
  // covers the six columns 0 to 5.
  EXPECT_TRUE(Help::inboxw(5, 5, 0, 0, 5, 5));
  EXPECT_FALSE(Help::inboxw(6, 5, 0, 0, 5, 5));
  EXPECT_FALSE(Help::inbox(5, 5, 0, 0, 4, 4));
  EXPECT_TRUE(Help::inbox(0, 4, 0, 0, 4, 4));
  EXPECT_FALSE(Help::inbox(-1, 2, 0, 0, 4, 4));
}

TEST(Help, PointInTriangleCountsEdgesByWinding) {
  // Both calls use the same triangle with its corners in opposite order. A point on an edge has
  // sign 0, which goes with the positive values an inside point has in the first order but not
  // with the negative ones in the second.
  struct Case {
    double px, py;
    bool clockwise, anticlockwise;
  } cases[] = {
      {2, 2, true, true}, {8, 8, false, false}, {0, 0, true, false}, {5, 0, true, false}, {-1, 2, false, false},
  };
  for (auto c : cases) {
    EXPECT_EQ(Help::PointInTriangle(c.px, c.py, 0, 0, 10, 0, 0, 10), c.clockwise) << c.px << "," << c.py;
    EXPECT_EQ(Help::PointInTriangle(c.px, c.py, 0, 0, 0, 10, 10, 0), c.anticlockwise) << c.px << "," << c.py;
  }
  EXPECT_EQ(Help::sign(2, 2, 0, 0, 10, 0), 20);
}

TEST(Help, ArctanIsTheDirectionFromTheSecondEntityToTheFirst) {
  vantor::Gfx::initgfx(384, 240);
  corvane::Obj::init();
  // Entity 1 stays at 100,50 while entity 0 is moved around it.
  corvane::Obj::entities[1].xp = 100;
  corvane::Obj::entities[1].yp = 50;
  struct Case {
    std::int32_t x, y;
    double degrees, radians;
  } cases[] = {
      // 6.283 in place of two pi leaves the quarter turns slightly off whole degrees.
      {110, 50, 0, 0},
      {100, 40, 90.002654, -std::numbers::pi / 2},
      {90, 50, 179.994691, std::numbers::pi},
      {100, 60, 269.997346, std::numbers::pi / 2},
      {110, 40, 45.001327, -std::numbers::pi / 4},
  };
  for (auto c : cases) {
    corvane::Obj::entities[0].xp = c.x;
    corvane::Obj::entities[0].yp = c.y;
    EXPECT_NEAR(Help::getarctan(0, 1), c.degrees, 1e-6) << c.x << "," << c.y;
    EXPECT_DOUBLE_EQ(Help::getarctan_rad(0, 1), c.radians) << c.x << "," << c.y;
  }
  // Entity 0 still stands at 110,40 from the last case, so the opposite direction is asked for,
  // near 225 degrees.
  EXPECT_NEAR(Help::getarctan(1, 0), 224.996018, 1e-6) << "the way back";
}
