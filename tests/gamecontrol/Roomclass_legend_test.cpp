// The cell legend through blockat: the tile of every code and the thing it queues
// or the placement point it adds.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "corvane/Rand.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Generator.h"
#include "gamecontrol/Localworld.h"
#include "gamecontrol/Roomclass.h"

using corvane::Rand;
using gamecontrol::Game;
using gamecontrol::Generator;
using gamecontrol::Roomclass;
using L = gamecontrol::Localworld;

namespace {

// The map cell the test room puts its one coded cell on.
constexpr std::int32_t MAPX = 12, MAPY = 21;

// What blockat leaves behind is static state, so it is emptied for each case to be judged alone.
// The coordinates in xplace and yplace stay as they are; sideeffects reads them only up to the
// queue's length, so stale ones past it go unseen.
void emptyqueueandlists() {
  Generator::thingstoplace.clear();
  Generator::thingstoplace_type.clear();
  for (auto& list : Game::placement) list.clear();
}

// A 3 x 2 room at (10, 20) whose cell (2, 1) holds the code.
Roomclass roomwith(std::int32_t code) {
  // Cell (2, 1) counts from the room's corner, so it lies on map cell (10 + 2, 20 + 1) = (12, 21),
  // which is MAPX, MAPY.
  Roomclass room;
  room.setrect(10, 20, 3, 2);
  room.pset(2, 1, code);
  return room;
}

// What drawing the cells left behind: "queue <kind> <name>" per queued thing and
// "place <list> <contents>" per placement point, each checked to lie on its cell.
std::vector<std::string> sideeffects(std::int32_t x, std::int32_t y) {
  // The queue is read first, then the lists in the order Game::placement holds them, so the result
  // has a fixed order and can be compared as a whole.
  std::vector<std::string> seen;
  for (std::int32_t i = 0; i < Generator::thingstoplace.length; ++i) {
    // The kind, such as enemy, sits in thingstoplace and the name, such as guard, in
    // thingstoplace_type; both share one index with xplace and yplace.
    seen.push_back("queue " + Generator::thingstoplace.list[i] + " " + Generator::thingstoplace_type.list[i]);
    EXPECT_EQ(Generator::xplace[i], x);
    EXPECT_EQ(Generator::yplace[i], y);
  }
  for (const auto& list : Game::placement) {
    for (std::int32_t i = 0; i < list.length; ++i) {
      seen.push_back("place " + list.name + " " + list.contents[i]);
      EXPECT_EQ(list.x(i), x);
      EXPECT_EQ(list.y(i), y);
      EXPECT_EQ(list.getodds(i), 0);
    }
  }
  return seen;
}

}  // namespace

// Draws one coded cell per case and compares the tile, the full list of side effects and the
// random seed. Comparing the full list makes an extra queued thing fail as surely as a missing
// one. Codes 24 and 25 have the next test to themselves, since they draw a random item and would
// break the seed check here.
TEST(Roomclass, LegendGivesEveryCodeItsTileAndSideEffect) {
  struct Case {
    std::int32_t code;
    std::int32_t tile;
    const char* effect;  // empty for none
  } cases[] = {
      {2, L::FLOOR, "queue npc Key"},
      {3, L::FLOOR, "queue npc randomitem"},
      {4, L::FLOOR, "queue item lightbulb"},
      {7, L::WALL, ""},
      {12, L::KEY, ""},
      {14, L::FLOOR, "queue item sword"},
      {15, L::FLOOR, "queue enemy drone_light"},
      {16, L::FLOOR, "queue item leaf blower"},
      {18, L::FLOOR, "queue enemy drone_laser"},
      {21, L::FLOOR, "queue item pistol"},
      {23, L::FLOOR, "queue item drill"},
      {32, L::BACKGROUND, ""},
      {36, L::FLOOR, "queue treasure gem"},
      {38, L::LOCKEDDOOR, ""},
      {63, L::FLOOR, "place collectable any"},
      {66, L::FLOOR, "queue enemy bombbot"},
      {67, L::FLOOR, "queue enemy camera"},
      {68, L::FLOOR, "queue enemy dog"},
      {69, L::FLOOR, "queue enemy laserguard"},
      {70, L::FLOOR, "queue enemy fireman"},
      {71, L::FLOOR, "queue enemy guard"},
      {72, L::FLOOR, "queue enemy guard_clockwise_u"},
      {73, L::FLOOR, "queue enemy guard_clockwise_r"},
      {74, L::FLOOR, "queue enemy guard_clockwise_d"},
      {75, L::FLOOR, "queue enemy guard_clockwise_l"},
      {76, L::FLOOR, "queue enemy lasersentinal"},
      {78, L::FLOOR, "queue item bomb"},
      {79, L::DOOR, ""},
      {83, L::FLOOR, "queue enemy sentinal"},
      {88, L::FLOOR, "queue enemy lasercamera"},
      {90, L::FLOOR, "queue item portable door"},
      {144, L::FLOOR, "queue enemy tripwire_up"},
      {145, L::FLOOR, "queue enemy tripwire_down"},
      {146, L::FLOOR, "queue enemy tripwire_left"},
      {147, L::FLOOR, "queue enemy tripwire_right"},
      {148, L::FLOOR, "queue enemy laserwire_up"},
      {149, L::FLOOR, "queue enemy laserwire_down"},
      {150, L::FLOOR, "queue enemy laserwire_left"},
      {151, L::FLOOR, "queue enemy laserwire_right"},
      {165, L::FLOOR, "queue enemy rook"},
      {177, L::WALL, ""},
      {233, L::FLOOR, "queue enemy robot"},
      {234, L::FLOOR, "queue enemy terminator"},
      {240, L::FLOOR, "place stairs stairs"},
      // Codes without a meaning.
      {0, L::FLOOR, ""},
      {1, L::FLOOR, ""},
      {5, L::FLOOR, ""},
      {46, L::FLOOR, ""},
      {64, L::FLOOR, ""},
      {241, L::FLOOR, ""},
      {255, L::FLOOR, ""},
      {256, L::FLOOR, ""},
      {1000, L::FLOOR, ""},
      {-7, L::FLOOR, ""},
  };
  Game::init();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    emptyqueueandlists();
    Roomclass room = roomwith(c.code);
    // A known seed shows whether blockat draws a random number: a draw would move it off 555.
    Rand::setseed(555);
    EXPECT_EQ(room.blockat(MAPX, MAPY), c.tile);
    // temp keeps the raw code of the cell just drawn, also for a code without a meaning: -7 reads
    // back as -7 although its tile is plain floor.
    EXPECT_EQ(room.temp, c.code);
    EXPECT_EQ(Rand::seed, 555) << "no draw";
    std::vector<std::string> expected;
    // An empty effect expects an empty list, not a list holding an empty string.
    if (*c.effect) expected.push_back(c.effect);
    EXPECT_EQ(sideeffects(MAPX, MAPY), expected);
  }
}

// Foretells the item from the seed: one draw is made by hand, the seed is set back, and blockat
// must then use that same draw. The name is at floor(draw * count), so 0.5 gives index 3, signal
// jammer, for the seven names of code 24 and index 4, pistol, for the eight of code 25. The order
// of the names therefore matters.
TEST(Roomclass, CodesTwentyFourAndTwentyFiveDrawTheirItemOncePerDrawing) {
  struct Case {
    std::int32_t code;
    std::vector<std::string> names;
  } cases[] = {
      {24, {"drill", "lightbulb", "first aid kit", "signal jammer", "skateboard", "leaf blower", "banana"}},
      {25, {"drill", "time stopper", "cardboard box", "teleporter", "pistol", "fire extinguisher", "sword", "bomb"}},
  };
  Game::init();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    Roomclass room = roomwith(c.code);
    std::set<std::string> drawn;
    // Seeds spread over the range: the first draw from a small seed is tiny.
    for (std::int32_t seed = 1; seed < 2000000000; seed += 9973331) {
      // The same room is drawn for 201 seeds; without emptying, the second seed would already find
      // two entries.
      emptyqueueandlists();
      Rand::setseed(seed);
      double draw = Rand::prandom();
      std::int32_t after = Rand::seed;
      Rand::setseed(seed);
      ASSERT_EQ(room.blockat(MAPX, MAPY), L::FLOOR);
      const std::string& name = c.names[static_cast<std::size_t>(std::floor(draw * c.names.size()))];
      ASSERT_EQ(sideeffects(MAPX, MAPY), std::vector<std::string>{"queue item " + name}) << seed;
      ASSERT_EQ(Rand::seed, after) << "one draw, seed " << seed;
      drawn.insert(name);
    }
    // Over all the seeds each name must have turned up, so neither end of a list is out of the
    // draw's reach.
    EXPECT_EQ(drawn, std::set<std::string>(c.names.begin(), c.names.end()));
  }
}

// Draws the room twice without emptying anything in between, and the second pass adds its points
// and its guard again. Code that wants them once has to draw each cell once or empty the lists.
TEST(Roomclass, EveryDrawingOfARoomAddsItsPointsAndSpawnsAgain) {
  Game::init();
  emptyqueueandlists();
  Roomclass room;
  room.setrect(3, 4, 3, 1);
  room.pset(0, 0, 63);
  room.pset(1, 0, 71);
  room.pset(2, 0, 240);
  // The row runs from 2 to 6 while the room covers 3 to 5, so a cell on either side of it is drawn
  // too and must add nothing.
  for (int drawing = 0; drawing < 2; ++drawing)
    for (std::int32_t mx = 2; mx <= 6; ++mx) room.blockat(mx, 4);
  const auto& collectable = Game::placement[static_cast<std::size_t>(Game::placementindex.at("collectable"))];
  const auto& stairs = Game::placement[static_cast<std::size_t>(Game::placementindex.at("stairs"))];
  EXPECT_EQ(collectable.length, 2);
  EXPECT_EQ(stairs.length, 2);
  // Entry 1 comes from the second pass; the stairs are in the room's column 2, so at 3 + 2 = 5.
  EXPECT_EQ(stairs.x(1), 5);
  EXPECT_EQ(Generator::thingstoplace.printout(), "enemy, enemy");
  EXPECT_EQ(Generator::xplace[1], 4);
  EXPECT_EQ(Generator::yplace[1], 4);
}
