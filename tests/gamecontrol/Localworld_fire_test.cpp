/*
 * Checks how fire spreads and dies on a map, and what explosions, the drill and the distance map
 * do to it, as exact pictures of cells. The usual path is to build a Floor from rows of
 * characters, run Localworld calls on the shared static World grid, and compare Floor::fire() or
 * Floor::tiles() with expected rows. Where the outcome hangs on random draws, a seed or scripted
 * draws go in before the call. Heat climbs from 0 to the threshold of the cell's kind, and 100
 * means burning.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "corvane/Help.h"
#include "corvane/Rand.h"
#include "gamecontrol/Draw.h"
#include "gamecontrol/Itemfloor.h"
#include "gamecontrol/Localworld.h"
#include "modernversion/AIDirector.h"
#include "support/Seams.h"
#include "vantor/Random.h"

namespace {

using corvane::Rand;
using corvane::World;
using gamecontrol::Localworld;
using itemfloor::Floor;
using itemfloor::Rows;

// The heat layer is one flat array in which vmult[y] is the start of row y. There is no range
// check here, so the cell must be on the map.
std::int32_t fireat(std::int32_t x, std::int32_t y) { return World::fire[x + World::vmult[y]]; }

// The default '.' reads as plain floor in a tile map and as heat 0 in a fire picture, which lets
// rowsof(10, 3) also stand for a floor with no fire left.
Rows rowsof(std::int32_t w, std::int32_t h, char c = '.') {
  return Rows(static_cast<std::size_t>(h), std::string(static_cast<std::size_t>(w), c));
}

// The next ignition draw, without using it up.
std::int32_t nextdraw() {
  // Saving and restoring the seed makes this a peek. The formula is the one the ignition rule
  // uses, where a result of 4 means the cell fizzles.
  std::int32_t seed = Rand::seed;
  std::int32_t r = vantor::toint(Rand::prandom() * 5);
  Rand::seed = seed;
  return r;
}

// The spreading rule written as the plain recursion it is, to hold the game's
// stack-based walk to the same cells and the same draws.
void recursivefirepoint(std::int32_t x, std::int32_t y) {
  // The edge tests must come before fireat, which would otherwise index outside the row or the
  // array. Turning back at a burning cell is what ends the recursion.
  if (x < 0 || y < 0 || x >= World::mapwidth || y >= World::mapheight || fireat(x, y) > 99) return;
  std::int32_t threshold = Localworld::worldblock[World::at(x, y)].flamable;
  // A negative threshold marks a kind that gathers no heat, so the cell is left before its heat is
  // touched and without a draw.
  if (threshold < 0) return;
  std::int32_t& heat = World::fire.ref(x + World::vmult[y]);
  // Heat is raised before the comparison: with a threshold of 30, a cell at 28 goes to 29 and
  // waits, and the next visit makes it 30 and goes on to the draw.
  if (++heat < threshold) return;
  // The draw is made just for cells that reach their threshold, so the number of draws depends on
  // the path of the fire. One result in five resets the cell to 0.
  if (vantor::toint(Rand::prandom() * 5) == 4) {
    heat = 0;
    return;
  }
  // The cell must be marked as burning before its neighbours are visited, or they would come back
  // to it. The offset (0, 0) below also relies on this and returns at once.
  heat = 100;
  for (std::int32_t dy = -1; dy <= 1; ++dy)
    for (std::int32_t dx = -1; dx <= 1; ++dx) recursivefirepoint(x + dx, y + dy);
}

TEST(Localworld, IgnitionChainsVisitCellsAndDrawInTheRecursiveOrder) {
  Rows rows = rowsof(40, 40);
  // Strips of void in columns 5 to 24 of rows 3, 10, 17 and so on force the chain to find its way
  // round obstacles, where a different visiting order would show.
  for (std::size_t y = 3; y < 40; y += 7) rows[y].replace(5, 20, std::string(20, ' '));
  for (std::int32_t seed : {3, 41, 977}) {
    Floor floor(rows);
    // With a threshold of 1 the first touch already leads to a draw, so a single call runs a long
    // chain instead of adding one unit of heat.
    Localworld::worldblock.ref(Localworld::FLOOR).flamable = 1;
    Rand::setseed(seed);
    Localworld::firepoint(20, 20);
    Rows byloop = Floor::fire();
    std::int32_t seedafter = Rand::seed;

    Floor again(rows);
    Localworld::worldblock.ref(Localworld::FLOOR).flamable = 1;
    Rand::setseed(seed);
    recursivefirepoint(20, 20);
    EXPECT_EQ(byloop, Floor::fire()) << seed;
    // The seed is compared as well as the picture, because an extra or a missing draw could leave
    // the same cells burning.
    EXPECT_EQ(seedafter, Rand::seed) << seed;
  }
}

TEST(Localworld, OneIgnitionChainCanCrossTheLargestFloor) {
  Floor floor(rowsof(100, 100));
  Localworld::worldblock.ref(Localworld::FLOOR).flamable = 1;
  Rand::setseed(9);
  Localworld::firepoint(50, 50);
  std::int32_t burning = 0;
  for (const std::string& row : Floor::fire())
    for (char c : row) burning += c == '*';
  // A fizzled cell is drawn for again when another neighbour ignites, so far more than four fifths
  // of the 10,000 cells end up burning; 9000 leaves room for the unlucky ones.
  EXPECT_GT(burning, 9000);
}

TEST(Localworld, AHeatedCellWarmsEveryTurnThenIgnitesOrFizzles) {
  for (bool fizzles : {false, true}) {
    Floor floor({"..."});
    Localworld::startfire(0, 0);
    EXPECT_EQ(Floor::fire()[0], "*1.");
    // Starting the fire gave the neighbour 1, and 28 turns add one each: 29, a single step below
    // the floor's threshold of 30.
    for (std::int32_t turn = 0; turn < 28; ++turn) Localworld::updatefire();
    EXPECT_EQ(fireat(1, 0), 29);
    // Seeds are tried until the coming draw is the wanted one. As nextdraw uses nothing up, the
    // following update makes exactly that draw.
    std::int32_t seed = 1;
    while ((nextdraw() == 4) != fizzles) Rand::setseed(++seed);
    Localworld::updatefire();
    EXPECT_EQ(fireat(1, 0), fizzles ? 0 : 100);
    // The far cell goes from 0 to 2 in one update: the ignition gives it the first unit, and it is
    // warmed once more within the same turn.
    EXPECT_EQ(fireat(2, 0), fizzles ? 0 : 2);
    // A fizzled cell stays cold until heated again; the fire itself never goes out.
    Localworld::updatefire();
    EXPECT_EQ(fireat(1, 0), fizzles ? 0 : 100);
    EXPECT_EQ(fireat(0, 0), 100);
  }
}

TEST(Localworld, KindsThatNeverIgniteGatherNoHeatButCanBeSetAblaze) {
  Floor floor({". .", "..."});
  Localworld::startfire(0, 0);
  // 150 turns are five times the floor's threshold, so a cell that gathered any heat at all would
  // show it by now.
  for (std::int32_t turn = 0; turn < 150; ++turn) Localworld::updatefire();
  EXPECT_EQ(fireat(1, 0), 0);
  // Setting a cell ablaze directly does not ask for its threshold, unlike warming it.
  Localworld::startfire(1, 0);
  EXPECT_EQ(fireat(1, 0), 100);
}

TEST(Localworld, FireOffTheMapOnlyTurnsFireOn) {
  Floor floor({"..."});
  Localworld::startfire(-1, 0);
  // The flag and the cells can disagree: onfire is set even though no cell was marked, while
  // checkforfire looks at the map and finds nothing.
  EXPECT_TRUE(Localworld::onfire);
  EXPECT_EQ(Floor::fire()[0], "...");
  EXPECT_FALSE(Localworld::checkforfire());
}

TEST(Localworld, SeededFireSpreadsTurnByTurnAndNeverIntoVoid) {
  Floor floor({
      "############",
      "#....#.....#",
      "#....#.....#",
      "#..........#",
      "######.#####",
      "      #.#   ",
      "      #.#   ",
      "#######.####",
      "#....d.....#",
      "#..........#",
      "#..........#",
      "############",
  });
  Rand::setseed(2024);
  Localworld::startfire(2, 2);
  // A ring of cells needs nearly 30 turns to ignite, so 150 turns carry the front about five
  // cells, from column 2 to column 7, where the burning part of the top row ends. Fizzled cells
  // hold it back elsewhere.
  for (std::int32_t turn = 0; turn < 150; ++turn) Localworld::updatefire();
  // Walls burn like floors; the void never warms. Each cell needs its threshold
  // of turns, and a cell that fizzles stays cold until a neighbour ignites.
  EXPECT_EQ(Floor::fire(), (Rows{
                               "********+...",
                               "*******++...",
                               "*******+....",
                               "*******++...",
                               "********+...",
                               ".......++...",
                               "............",
                               "............",
                               "............",
                               "............",
                               "............",
                               "............",
                           }));
}

TEST(Localworld, WhatStandsInFireBurnsByItsKind) {
  Floor floor({"i$n@"});
  for (std::int32_t x = 0; x < 4; ++x) Localworld::startfire(x, 0);
  Localworld::incinerate();
  EXPECT_FALSE(floor.ent(floor.item).active);
  EXPECT_TRUE(floor.ent(floor.gem).active);
  EXPECT_FALSE(floor.ent(floor.shopkeeper).active);
  EXPECT_TRUE(floor.ent(floor.player).active);
  EXPECT_EQ(gamecontrol::Draw::screenshake, 10);
  EXPECT_EQ(gamecontrol::Draw::flashlight, 5);
}

TEST(Localworld, PuttingOutTheLastFireEndsIt) {
  Floor floor(rowsof(10, 3));
  Localworld::startfire(1, 1);
  Localworld::startfire(8, 1);
  Localworld::extingushfireblock(1, 1);
  EXPECT_TRUE(Localworld::onfire);
  // The cells beside (1, 1) had been warmed to 1 and are cold again too, so the block covers the
  // surroundings and not just the burning cell.
  EXPECT_EQ(Floor::fire()[1], ".......1*1");
  Localworld::extingushfire(8, 1);
  EXPECT_FALSE(Localworld::onfire);
  EXPECT_EQ(Floor::fire(), rowsof(10, 3));
}

TEST(Localworld, SuppressingDropsGatheredHeatAndReheatsAroundFire) {
  Floor floor({"....."});
  Localworld::startfire(0, 0);
  Localworld::startfire(4, 0);
  for (std::int32_t turn = 0; turn < 5; ++turn) Localworld::updatefire();
  // The middle cell touches neither fire, so its 7 must drop to nothing, while its two neighbours
  // fall from 6 to the 1 that a burning cell gives.
  World::fire.set(2, 7);
  EXPECT_EQ(Floor::fire()[0], "*676*");
  Localworld::supressfire();
  EXPECT_EQ(Floor::fire()[0], "*1.1*");
}

// The foam burst puts out a disc of radius 2 and sweeps its debris; it flashes only
// the cells that held heat, and the fire outside the disc burns on.
TEST(Localworld, AFoamBurstPutsOutADiscAndSweepsItsDebris) {
  Floor floor(rowsof(9, 9, 'd'));
  // Writing the heat layer directly does not set onfire, so one real fire is started first.
  Localworld::startfire(0, 0);
  for (std::int32_t y = 0; y < 9; ++y)
    for (std::int32_t x = 0; x < 9; ++x) World::fire.set(x + World::vmult[y], x == 4 && y == 4 ? 0 : 100);
  World::mapchanged = false;
  Localworld::fireextinguisher_explode(4, 4, 2);
  // Radius 2 takes in the cells with dx*dx + dy*dy up to 4: (2, 0) gives 4 and is in, (2, 1) gives
  // 5 and is out, 13 cells in all.
  const Rows disc{
      "*********",  //
      "*********",  //
      "****.****",  //
      "***...***",  //
      "**.....**",  //
      "***...***",  //
      "****.****",  //
      "*********",  //
      "*********",  //
  };
  EXPECT_EQ(Floor::fire(), disc);
  Rows swept = disc, flashed = disc, expectedflash = disc;
  for (std::size_t y = 0; y < disc.size(); ++y)
    for (std::size_t x = 0; x < disc[y].size(); ++x) {
      swept[y][x] = disc[y][x] == '*' ? 'd' : '.';
      flashed[y][x] = Localworld::highlightat(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)) ? '+' : '.';
      // The centre was given heat 0 above, so it is swept like the rest of the disc but must not
      // flash.
      expectedflash[y][x] = disc[y][x] == '.' && !(x == 4 && y == 4) ? '+' : '.';
    }
  EXPECT_EQ(Floor::tiles(), swept);
  EXPECT_EQ(flashed, expectedflash);
  EXPECT_TRUE(Localworld::onfire);
  EXPECT_TRUE(World::mapchanged);
}

TEST(Localworld, ExplosionsLeaveADiscOfRubbleAndVoidAndSpareTheWayOn) {
  Floor floor(rowsof(20, 20));
  World::placetile(11, 10, Localworld::STAIRS);
  World::placetile(10, 11, Localworld::KEY);
  World::placetile(9, 10, Localworld::ENTRANCE);
  Rand::setseed(12);
  Localworld::explode(10, 10, 3);
  Rows after = Floor::tiles();
  auto at = [&](std::int32_t x, std::int32_t y) {
    return after[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
  };
  EXPECT_TRUE(at(12, 12) == 'r' || at(12, 12) == '_');
  EXPECT_EQ(at(12, 10), '_');
  EXPECT_EQ(at(13, 11), '.');
  EXPECT_EQ(at(11, 10), 'S');
  EXPECT_EQ(at(10, 11), 'K');
  EXPECT_EQ(at(9, 10), 'E');
  std::int32_t changed = 0;
  for (const std::string& row : after)
    for (char c : row) changed += c == 'r' || c == '_';
  // A disc of radius 3 holds 29 cells, and the stairs, key and entrance inside it are spared,
  // which leaves 26. (13, 11) gives 9 + 1 = 10, more than 9, and stays floor.
  EXPECT_EQ(changed, 29 - 3);
  EXPECT_TRUE(World::mapchanged);
  EXPECT_EQ(gamecontrol::Draw::screenshake, 10);
}

TEST(Localworld, GlitchExplosionsMakeNoRoofOnTheRooftop) {
  std::string kinds;
  for (std::int32_t seed = 1; seed <= 40; ++seed) {
    Floor floor(rowsof(20, 20));
    // Odd seeds play on floor 16, where roof kinds are forbidden, and even seeds on floor 3, where
    // they may appear.
    modernversion::AIDirector::floor = seed % 2 ? 16 : 3;
    Rand::setseed(seed);
    Localworld::glitchexplode(10, 10, 6);
    for (std::int32_t y = 0; y < 20; ++y)
      for (std::int32_t x = 0; x < 20; ++x) {
        std::int32_t t = World::at(x, y);
        bool roof = t == Localworld::ROOFSIDE || t == Localworld::ROOFBACKGROUND || t == Localworld::ROOFSTARS;
        if (roof) kinds += seed % 2 ? "roof on the rooftop " : "";
        // Stairs may lie from 6 to 14 on this 20-wide map. The blast reaches from 4 to 16, so it
        // does cover cells inside the margins.
        if (t == Localworld::STAIRS && (x < 6 || y < 6 || x >= 15 || y >= 15)) kinds += "stairs at the edge ";
      }
  }
  EXPECT_EQ(kinds, "");
}

// With every draw 0 each cell of the blast turns rare and then stairs where the
// margins allow, judged cell by cell; on a 12 x 12 floor they allow (6, 6) alone.
// Centred there, the blast leaves its other cells without stairs; centred beside
// it, outside the margins, it still puts stairs on (6, 6).
TEST(Localworld, GlitchStairsKeepTheirMarginsCellByCell) {
  struct Case {
    std::int32_t x, y;
    Rows around;  // rows 5 to 7, columns 3 to 9
  } cases[] = {
      {6, 6, {"...p...", "..pSp..", "...p..."}},
      {5, 6, {"..p....", ".ppS...", "..p...."}},
  };
  for (const Case& c : cases) {
    Floor floor(rowsof(12, 12));
    // A blast of radius 1 has five cells, and four draws are used for each of them.
    testsupport::Scriptedrand draws(std::vector<double>(5 * 4, 0.0));
    Localworld::glitchexplode(c.x, c.y, 1);
    Rows around;
    for (std::size_t y = 5; y <= 7; ++y) around.push_back(Floor::tiles()[y].substr(3, 7));
    EXPECT_EQ(around, c.around) << c.x << "," << c.y;
    EXPECT_EQ(draws.used(), 5 * 4);
  }
}

TEST(Localworld, TheDrillBoresThroughWallAndVoidUpToOpenGround) {
  Floor floor({
      "         ",
      "..### ...",
      "         ",
  });
  vantor::Random::setseed(5);
  Localworld::drill(2, 1, corvane::Help::RIGHT);
  Rows after = Floor::tiles();
  EXPECT_EQ(after[0], "  ####   ");
  EXPECT_EQ(after[2], "  ####   ");
  // Whether a bored cell holds debris or bare floor is left to the draw, so both are accepted.
  for (std::size_t x = 2; x <= 5; ++x) EXPECT_TRUE(after[1][x] == 'd' || after[1][x] == '.') << x;
  EXPECT_EQ(after[1].substr(6), "...");

  Rows before = Floor::tiles();
  // Starting on open ground, the drill stops at once and must not even line the void beside it
  // with walls.
  Localworld::drill(0, 1, corvane::Help::RIGHT);
  EXPECT_EQ(Floor::tiles(), before);
}

TEST(Localworld, TheHeatMapIsDisabled) {
  Floor floor(rowsof(5, 4));
  EXPECT_THROW(
      try { Localworld::createheatmap(); } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Error: request to create heatmap, but heatmap has been disabled.");
        throw;
      },
      std::runtime_error);
  EXPECT_THROW(
      try { Localworld::heatmapmove(1, 1); } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Error: request to heatmapmove, but heatmap has been disabled.");
        throw;
      },
      std::runtime_error);

  Localworld::createinitheatmap();
  for (std::int32_t y = 1; y < 3; ++y)
    for (std::int32_t x = 1; x < 4; ++x) Localworld::heatmapset(x, y, -2);
  // The fill enters cells holding -2. This preset 1 is neither overwritten nor spread from: (3, 2)
  // gets 3 by way of (2, 2), not 2 from here.
  Localworld::heatmapset(3, 1, 1);
  Localworld::heatmapfill(1, 1, 0);
  std::string distances;
  for (std::int32_t y = 0; y < 4; ++y)
    for (std::int32_t x = 0; x < 5; ++x) distances += std::to_string(Localworld::heatmapat(x, y)) + " ";
  EXPECT_EQ(distances, "-1 -1 -1 -1 -1 -1 0 1 1 -1 -1 1 2 3 -1 -1 -1 -1 -1 -1 ");
  EXPECT_EQ(Localworld::heatstartx, -1);
}

}  // namespace
