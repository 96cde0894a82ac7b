// The outside screens: seeded from their position and the run's seed, what each
// ring holds, and entering the outside after the fall.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "corvane/Obj.h"
#include "corvane/World.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Localworld.h"
#include "modernversion/AIDirector.h"
#include "modernversion/Levelgen.h"
#include "modernversion/Modern.h"
#include "modernversion/Runfixture.h"
#include "support/Seams.h"
#include "vantor/Random.h"

namespace {

using corvane::World;
using gamecontrol::Localworld;
using modernversion::AIDirector;
using modernversion::Levelgen;
using modernversion::Modern;
using runfixture::Runworld;
using runfixture::tiles;

using Tiles = std::vector<std::vector<std::int32_t>>;

// Builds one screen and returns its tiles. The default seed is shared, so calls that give only a
// position are comparable; entities and fire stay in the world for the caller to count until the
// next call.
Tiles screen(std::int32_t x, std::int32_t y, std::int32_t runseed = 1234) {
  Modern::worldx = x;
  Modern::worldy = y;
  Modern::currentrunseed = runseed;
  Levelgen::outsidegen();
  return tiles();
}

std::int32_t count(const Tiles& map, std::int32_t kind) {
  std::int32_t n = 0;
  for (const auto& row : map) n += static_cast<std::int32_t>(std::count(row.begin(), row.end(), kind));
  return n;
}

// Counts cells whose fire value is 100 or more; lower values do not count as burning here.
std::int32_t burning() {
  std::int32_t n = 0;
  for (std::int32_t y = 0; y < World::mapheight; ++y)
    for (std::int32_t x = 0; x < World::mapwidth; ++x) n += World::fire[World::cellindex(x, y)] >= 100 ? 1 : 0;
  return n;
}

TEST(Levelgen, AScreenIsItsPositionAndTheRunsSeed) {
  Runworld world;
  AIDirector::style = modernversion::Roomstyle::outside;
  const Tiles first = screen(47, 52);
  // Generated again after the first, so the result cannot depend on where the previous screen left
  // the generator.
  EXPECT_EQ(screen(47, 52), first);
  EXPECT_NE(screen(47, 52, 1235), first);
  EXPECT_EQ(World::mapwidth, 32);
  EXPECT_EQ(World::mapheight, 19);
  EXPECT_EQ(gamecontrol::Game::turn, "playermove");
}

TEST(Levelgen, MirrorScreensAboutTheDiagonalShareTheirGround) {
  Runworld world;
  Modern::itembottomleft = "helix wing";
  const Tiles below = screen(49, 51);
  // Must come last: the item count below sees the entities of this screen, and the helix wing
  // belongs to (49, 51), left of and below the tower.
  const Tiles right = screen(51, 49);
  EXPECT_EQ(below, right);
  EXPECT_EQ(runfixture::countlive("item"), 0);  // (51, 49)'s reward field is empty
}

TEST(Levelgen, TheInventoryBarsCornerNeverGetsAGroundWall) {
  Runworld world;
  // Forty seeds, since one lucky layout would prove little; the corner is 8 columns by 2 rows, x
  // 24 to 31 and y 17 to 18.
  for (std::int32_t runseed = 0; runseed < 40; ++runseed) {
    const Tiles map = screen(50, 49, runseed);
    for (std::int32_t y : {17, 18})
      for (std::int32_t x = 24; x < 32; ++x) {
        const std::int32_t t = map[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
        ASSERT_TRUE(t == Localworld::FLOOR || t == Localworld::DEBRIS) << runseed << ": " << x << "," << y;
      }
  }
}

TEST(Levelgen, EachRingHoldsItsOwnThings) {
  Runworld world;
  // Only the top left reward is set, which is the one that (49, 49) holds.
  Modern::itemtopleft = "helix wing";
  Modern::itemtopright = Modern::itembottomleft = Modern::itembottomright = "";
  // What a screen must contain; firemen are given as a range, not tied to the number this seed
  // happens to give.
  struct Ring {
    std::int32_t x, y;
    std::int32_t stairs, items, firemenmin, firemenmax;
    bool fire;
  };
  const Ring rings[] = {
      {50, 50, 1, 0, 0, 0, false},  // the tower and its stairs
      {49, 49, 0, 1, 0, 0, false},  // a reward building holding its reward
      {51, 51, 0, 0, 0, 0, false},  // a reward building, its field empty
      {50, 49, 0, 0, 0, 0, false},  // beside the tower: ground only
      {48, 50, 0, 0, 3, 5, true},   // the ring of fire
      {52, 52, 0, 0, 3, 5, true},
  };
  for (const Ring& r : rings) {
    const Tiles map = screen(r.x, r.y);
    EXPECT_EQ(count(map, Localworld::STAIRS), r.stairs) << r.x << "," << r.y;
    EXPECT_EQ(runfixture::countlive("item"), r.items) << r.x << "," << r.y;
    const std::int32_t firemen = runfixture::countlive("enemy");
    EXPECT_GE(firemen, r.firemenmin) << r.x << "," << r.y;
    EXPECT_LE(firemen, r.firemenmax) << r.x << "," << r.y;
    EXPECT_EQ(burning() > 0, r.fire) << r.x << "," << r.y;
  }
}

TEST(Levelgen, RewardBuildingsStandOnlyOnTheDiagonal) {
  Runworld world;
  // The building's ring of wall makes a long straight run that ground walls alone
  // hardly ever make.
  const auto longestwall = [](const Tiles& map) {
    std::int32_t best = 0;
    for (const auto& row : map) {
      // Starts again for each row, so walls at the end of one row and the start of the next do not
      // join.
      std::int32_t run = 0;
      // The assignment inside the call updates the run first: wall, wall, floor, wall takes it
      // through 1, 2, 0, 1 and leaves best at 2.
      for (std::int32_t t : row) best = std::max(best, run = t == Localworld::WALL ? run + 1 : 0);
    }
    return best;
  };
  EXPECT_GE(longestwall(screen(51, 51)), 7);
  // Beside the tower but off the diagonal, so with ground walls alone.
  EXPECT_LT(longestwall(screen(51, 50)), 7);
}

TEST(Levelgen, TheBoundaryWallsLineTheOuterSides) {
  Runworld world;
  struct Side {
    std::int32_t x, y;
    bool right, left, bottom, top;
  };
  const Side sides[] = {{53, 50, true, false, false, false}, {47, 50, false, true, false, false},
                        {50, 53, false, false, true, false}, {50, 47, false, false, false, true},
                        {53, 53, true, false, true, false},  {47, 47, false, true, false, true}};
  // Takes x before y, while the rows are the outer index.
  const auto walls = [](const Tiles& map, std::int32_t x, std::int32_t y) {
    return map[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == Localworld::WALL;
  };
  for (const Side& s : sides) {
    const Tiles map = screen(s.x, s.y);
    // Each flag falls at the first cell that is not wall, so a side counts only if all its cells,
    // three deep, are wall: x 29 to 31 on the right, y 16 to 18 at the bottom.
    bool right = true, left = true, bottom = true, top = true;
    for (std::int32_t y = 0; y < 19; ++y)
      for (std::int32_t k = 0; k < 3; ++k) {
        right = right && walls(map, 31 - k, y);
        left = left && walls(map, k, y);
      }
    for (std::int32_t x = 0; x < 32; ++x)
      for (std::int32_t k = 0; k < 3; ++k) {
        bottom = bottom && walls(map, x, 18 - k);
        top = top && walls(map, x, k);
      }
    EXPECT_EQ(right, s.right) << s.x << "," << s.y;
    EXPECT_EQ(left, s.left) << s.x << "," << s.y;
    EXPECT_EQ(bottom, s.bottom) << s.x << "," << s.y;
    EXPECT_EQ(top, s.top) << s.x << "," << s.y;
  }
}

TEST(Levelgen, RandomTileScreensHaveStairsOnlyInTheMiddle) {
  Runworld world;
  std::int32_t stairs = 0;
  // 16 columns by 20 rows of screens, 320 in all, from x 54 on, four or more beyond the tower at
  // 50.
  for (std::int32_t x = 54; x < 70; ++x)
    for (std::int32_t y = 40; y < 60; ++y) {
      const Tiles map = screen(x, y);
      for (std::int32_t cy = 0; cy < 19; ++cy)
        for (std::int32_t cx = 0; cx < 32; ++cx)
          if (map[static_cast<std::size_t>(cy)][static_cast<std::size_t>(cx)] == Localworld::STAIRS) {
            ++stairs;
            ASSERT_TRUE(cx >= 6 && cx <= 26 && cy >= 6 && cy <= 13) << x << "," << y << ": " << cx << "," << cy;
          }
    }
  // Without any stairs the check in the loop would never run and the test would pass for nothing.
  EXPECT_GT(stairs, 0);
}

TEST(Levelgen, EnteringTheOutsideDealsTwoRewardsAndPlacesThePlayerBySide) {
  struct Arrival {
    const char* side;
    std::int32_t x, y;
  };
  const Arrival arrivals[] = {{"left", 9, 9}, {"up", 16, 2}, {"down", 16, 15}, {"right", 23, 9}};
  for (const Arrival& a : arrivals) {
    Runworld world;
    // These start values differ from the ones expected after the call, so each expectation shows a
    // real change.
    gamecontrol::Game::floor = 7;
    AIDirector::glitchmode = true;
    AIDirector::outside = false;
    Modern::worldx = 60;
    Modern::lefttowerdir = a.side;
    Modern::outsideworld();
    // The whole list of live entities is compared, so anything besides the player fails too.
    EXPECT_EQ(runfixture::live(), std::vector<std::string>{"player player " + std::to_string(a.x) + "," +
                                                           std::to_string(a.y)});
    EXPECT_EQ(Modern::worldx, 50);
    EXPECT_EQ(Modern::worldy, 50);
    EXPECT_TRUE(AIDirector::outside);
    EXPECT_FALSE(AIDirector::glitchmode);
    EXPECT_EQ(AIDirector::floor, 0);
    EXPECT_EQ(gamecontrol::Game::floor, 0);
    EXPECT_EQ(Modern::endlevelanimationstate, -1);
    EXPECT_EQ(Modern::endlevelanimationx, a.x);
    EXPECT_EQ(Localworld::worldblock[Localworld::STAIRS].charcode_fog, 44);
    const std::vector<std::string> rewards{Modern::itemtopleft, Modern::itemtopright, Modern::itembottomleft,
                                           Modern::itembottomright};
    EXPECT_EQ(std::count(rewards.begin(), rewards.end(), ""), 2);
    EXPECT_EQ(std::count(rewards.begin(), rewards.end(), "helix wing"), 1);
  }
}

TEST(Levelgen, RewardsAreDealtFromTheEndOfTheShuffledList) {
  Runworld world;
  // The third of the four others, then a shuffle whose swaps all take place 0:
  // [helix wing, matchstick, "", ""] becomes [matchstick, "", "", helix wing].
  testsupport::Scriptedrandom script({0.6, 0.0, 0.0, 0.0});
  // The first draw picks with 0.6 * 4 = 2.4, place 2. The shuffle then swaps places 3, 2 and 1
  // with place 0 in turn, which is why four draws are used in all.
  Modern::outsideworld();
  EXPECT_EQ(script.used(), 4);
  // Top left takes the last place of the list and bottom right the first.
  EXPECT_EQ(Modern::itemtopleft, "helix wing");
  EXPECT_EQ(Modern::itemtopright, "");
  EXPECT_EQ(Modern::itembottomleft, "");
  EXPECT_EQ(Modern::itembottomright, "matchstick");
}

}  // namespace
