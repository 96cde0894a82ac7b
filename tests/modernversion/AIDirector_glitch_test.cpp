/*
 * Checks the director's glitch effects by fixing the random draws and comparing the floor, drawn
 * as text, with the picture expected. Where a method draws, a Scriptedrandom must be in place
 * before the call, and its used() count shows how many draws were taken. Floors are built afresh
 * for each case because the calls change the shared map and entity pool.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "corvane/Obj.h"
#include "corvane/World.h"
#include "modernversion/AIDirector.h"
#include "support/Seams.h"
#include "support/Turnkit.h"

namespace {

using corvane::Obj;
using modernversion::AIDirector;
using testsupport::Floor;
using testsupport::Rows;
using testsupport::Scriptedrandom;

// The draw that makes Random::_int(0, n) give k.
double pick(int k, int n) { return (k + 0.5) / (n + 1); }

// A 12 x 10 floor: the player top left, two enemies, walls and a door to move about.
const Rows floorrows = {
    "############",  //
    "#@.........#",  //
    "#.......a..#",  //
    "#..........#",  //
    "#.........+#",  //
    "#..........#",  //
    "#..#.......#",  //
    "#........b.#",  //
    "#..........#",  //
    "############",  //
};
const std::map<char, testsupport::Enemyspec> enemies = {{'a', {}}, {'b', {}}};

// One roll of glitch() and the floor it must leave; the rolls in the table sit on both edges of
// each band.
struct Band {
  int roll;
  // Draws after the roll: the entity swap's two slots, the column, or the two cells.
  std::vector<double> then;
  Rows picture;
};

TEST(AIDirector, GlitchRollsFallIntoFourBands) {
  const int W = 11, H = 9;  // the largest draws of a column and a row
  // With three entities a slot draw runs from 0 to 3, so pick(1, 3) is 0.375 and pick(2, 3) is
  // 0.625: the two enemies.
  const std::vector<double> entityswap = {pick(1, 3), pick(2, 3)};
  // Draws come as x1, y1, x2, y2: the door at (10, 4) trades places with the wall at (3, 6).
  const std::vector<double> tileswap = {pick(10, W), pick(4, H), pick(3, W), pick(6, H)};
  const Rows unchanged = floorrows;
  Rows swappedentities = floorrows, shiftedcolumn = floorrows, swappedtiles = floorrows;
  swappedentities[2][8] = 'b';
  swappedentities[7][9] = 'a';
  // A cell takes the one below it and the bottom takes row 0, so the door in row 4 rises to row 3.
  for (std::size_t y = 0; y < 10; ++y) shiftedcolumn[y][10] = floorrows[(y + 1) % 10][10];
  swappedtiles[4][10] = '#';
  swappedtiles[6][3] = '+';
  const Band bands[] = {
      {0, {}, unchanged},
      {49, {}, unchanged},
      {50, entityswap, swappedentities},
      {64, entityswap, swappedentities},
      {65, {pick(10, W)}, shiftedcolumn},
      {67, {pick(10, W)}, shiftedcolumn},
      {68, tileswap, swappedtiles},
      {100, tileswap, swappedtiles},
  };
  for (const Band& band : bands) {
    Floor floor(floorrows, enemies);
    std::vector<double> draws = {pick(band.roll, 100)};
    draws.insert(draws.end(), band.then.begin(), band.then.end());
    Scriptedrandom script(draws);
    AIDirector::glitch();
    EXPECT_EQ(script.used(), static_cast<int>(draws.size())) << band.roll;
    EXPECT_EQ(floor.picture(), band.picture) << band.roll;
  }
}

TEST(AIDirector, ColumnRotatedOnceMovesItsEntitiesUpAndHTimesComesBack) {
  Floor floor(floorrows, enemies);
  const Rows before = floor.picture();
  AIDirector::shiftcolumn(8);
  Rows once = floor.picture();
  EXPECT_EQ(once[1][8], 'a');
  EXPECT_EQ(once[8][8], '#');  // row 0's wall wraps to the bottom
  EXPECT_EQ(once[9][8], '#');
  // Nine more turns make ten, the floor's height, which brings the column's cells and its entity
  // back to their start.
  for (int k = 1; k < 10; ++k) AIDirector::shiftcolumn(8);
  EXPECT_EQ(floor.picture(), before);
}

TEST(AIDirector, ColumnOfThePlayerNeverRotates) {
  Floor floor(floorrows, enemies);
  AIDirector::shiftcolumn(1);
  EXPECT_EQ(floor.picture(), floorrows);
}

TEST(AIDirector, EntityRowZeroWrapsToTheBottom) {
  Floor floor({"@...", "....", ".a..", "...."}, enemies);
  // Set by hand to the top row: moving up from there must give 3, the last of four rows, and not
  // -1.
  Obj::entities[static_cast<std::size_t>(floor['a'])].yp = 0;
  AIDirector::shiftcolumn(1);
  EXPECT_EQ(Obj::entities[static_cast<std::size_t>(floor['a'])].yp, 3);
}

TEST(AIDirector, TileSwapNearThePlayerIsAbandonedNotRedrawn) {
  struct Case {
    int x1, y1, x2, y2;
    bool swaps;
  };
  // The player stands at (1, 1); (4, 4) is 3 away on both axes, (5, 4) and (4, 5) are not.
  const Case cases[] = {{10, 4, 4, 4, false}, {4, 4, 10, 4, false}, {10, 4, 5, 4, true}, {10, 4, 4, 5, true},
                        {10, 4, 10, 4, false}};
  for (const Case& c : cases) {
    Floor floor(floorrows, enemies);
    Scriptedrandom script({pick(c.x1, 11), pick(c.y1, 9), pick(c.x2, 11), pick(c.y2, 9)});
    AIDirector::swaptwoblocks();
    // All four draws are taken even when the first cell is already too near the player, so later
    // draws keep their places.
    EXPECT_EQ(script.used(), 4);
    EXPECT_EQ(floor.picture() != floorrows, c.swaps) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
  }
}

TEST(AIDirector, EntitySwapNeedsTwoActiveNonPlayerSlots) {
  struct Case {
    int t1, t2;
    bool swaps;
  };
  // Slots: 0 the player, 1 and 2 enemies, 3 the pool's count.
  const Case cases[] = {{1, 2, true}, {2, 1, true}, {0, 1, false}, {2, 0, false}, {1, 1, false}, {1, 3, false}};
  for (const Case& c : cases) {
    Floor floor(floorrows, enemies);
    Scriptedrandom script({pick(c.t1, 3), pick(c.t2, 3)});
    AIDirector::swaptwononplayerentities();
    EXPECT_EQ(floor.picture() != floorrows, c.swaps) << c.t1 << "," << c.t2;
  }
}

TEST(AIDirector, SlotEqualToAFullPoolsCountIsNeverRead) {
  Floor floor(floorrows, enemies);
  Obj::nentity = Obj::POOLSIZE;
  ASSERT_EQ(static_cast<std::int32_t>(Obj::entities.size()), Obj::POOLSIZE);
  // The inclusive draw can give POOLSIZE itself, which here equals both the count and the vector's
  // size, one past the last entity.
  Scriptedrandom script({pick(1, Obj::POOLSIZE), pick(Obj::POOLSIZE, Obj::POOLSIZE)});
  AIDirector::swaptwononplayerentities();
  EXPECT_EQ(floor.picture(), floorrows);
}

TEST(AIDirector, FarOutsideScreensSwapFourTimesTheirRingPastFive) {
  for (const auto& [ring, swaps] : std::vector<std::pair<int, int>>{{4, 0}, {5, 0}, {6, 4}, {7, 8}}) {
    Floor floor(floorrows, enemies);
    // A draw of 0.99 gives column 11 and row 9 both times, so a swap changes nothing and only the
    // count matters: ring 7 makes 8 swaps of 4 draws, 32 in all.
    std::vector<double> draws(static_cast<std::size_t>(swaps * 4), 0.99);
    Scriptedrandom script(draws);
    AIDirector::glitchoutside(ring);
    EXPECT_EQ(script.used(), swaps * 4) << ring;
  }
}

}  // namespace
