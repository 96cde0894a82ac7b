/*
 * Checks the maps built into the code: which stage and level names load, what a refused name
 * leaves alone, and what the two maps contain. Each test makes a Freshworld, loads through
 * Levelcache::localloadmap and then reads the result from the static state of World and Obj, so
 * the load has to come before any reading.
 */
#include "config/Levelcache.h"

#include <gtest/gtest.h>

#include "corvane/Obj.h"
#include "corvane/Worldfixture.h"

using config::Levelcache;
using corvane::Obj;
using corvane::World;
using worldfixture::Freshworld;
using worldfixture::tiles;

TEST(Levelcache, KnowsExactlyTheTwoBuiltInMaps) {
  struct Case {
    const char* stage;
    const char* level;
    bool found;
    std::int32_t width, height, blocks;
  } cases[] = {
      {"newgame", "enter", true, 25, 15, 0}, {"newgame", "room2", true, 24, 15, 1},
      {"newgame", "room3", false, 3, 2, 0},  {"", "enter", false, 3, 2, 0},
      {"NEWGAME", "enter", false, 3, 2, 0},  {"newgame", "Enter", false, 3, 2, 0},
  };
  for (const Case& c : cases) {
    Freshworld world;
    // A size and a tileset set beforehand show that a refused name changes neither: the map stays
    // 3 by 2 with "before".
    World::changemapsize(3, 2);
    World::tileset = "before";
    EXPECT_EQ(Levelcache::localloadmap(c.stage, c.level), c.found) << c.stage << "/" << c.level;
    EXPECT_EQ(World::mapwidth, c.width) << c.stage << "/" << c.level;
    EXPECT_EQ(World::mapheight, c.height) << c.stage << "/" << c.level;
    EXPECT_EQ(World::tileset, c.found ? "tiles" : "before") << c.stage << "/" << c.level;
    EXPECT_EQ(Obj::nblocks, c.blocks) << c.stage << "/" << c.level;
    EXPECT_EQ(Obj::ninitentities, 0) << c.stage << "/" << c.level;
  }
}

TEST(Levelcache, TheSecondRoomHasItsDoorBackAndABorderTwoCellsThick) {
  Freshworld world;
  ASSERT_TRUE(Levelcache::localloadmap("newgame", "room2"));
  const auto& door = Obj::blocks[0];
  EXPECT_TRUE(door.active);
  EXPECT_EQ(door.type, Obj::DOOR);
  EXPECT_EQ(door.rect.x, 256);
  EXPECT_EQ(door.rect.y, 192);
  EXPECT_EQ(door.rect.width, 16);
  EXPECT_EQ(door.trigger, "newgame_enter");
  EXPECT_EQ(door.destx, 7);
  EXPECT_EQ(door.desty, 22);
  EXPECT_EQ(door.doorname, "");
  // Two full rows of 2, then eleven rows for y from 2 to 12 with twenty 1s between the side
  // borders, then two full rows again: 15 rows of 24 digits.
  std::string border(24 * 2, '2'), row = "22" + std::string(20, '1') + "22";
  std::string expected = border;
  for (int y = 2; y < 13; ++y) expected += row;
  expected += border;
  std::string actual;
  for (std::int32_t y = 0; y < 15; ++y)
    for (std::int32_t x = 0; x < 24; ++x) actual += std::to_string(World::at(x, y));
  EXPECT_EQ(actual, expected);
}

TEST(Levelcache, TheEntranceIsOneWalledArea) {
  Freshworld world;
  ASSERT_TRUE(Levelcache::localloadmap("newgame", "enter"));
  EXPECT_EQ(World::levelstring.size(), 1067u);
  // A flood fill from one floor cell reaches every floor cell, and every floor
  // cell's neighbours are floor or wall.
  std::vector<bool> seen(25 * 15);
  std::vector<std::pair<int, int>> open{{3, 2}};
  int reached = 0;
  while (!open.empty()) {
    auto [x, y] = open.back();
    open.pop_back();
    // A cell is marked when it is taken off the list, not when it is put on, so it may wait there
    // several times but counts once. The map is asked first, so only floor cells index the seen
    // list.
    if (World::at(x, y) != 46 || seen[static_cast<std::size_t>(x + y * 25)]) continue;
    seen[static_cast<std::size_t>(x + y * 25)] = true;
    ++reached;
    for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      EXPECT_NE(World::at(x + dx, y + dy), 0) << x << "," << y;
      open.emplace_back(x + dx, y + dy);
    }
  }
  // Counts the floor cells without regard to reach; any surplus over the fill would be a part cut
  // off from the start.
  int floors = 0;
  for (std::int32_t y = 0; y < 15; ++y)
    for (std::int32_t x = 0; x < 25; ++x) floors += World::at(x, y) == 46;
  EXPECT_EQ(reached, floors);
  ASSERT_TRUE(Levelcache::localloadmap("newgame", "room2"));
  EXPECT_EQ(World::levelstring.size(), 772u);
}
