#include "modernversion/Levelgen.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "corvane/Kindfixture.h"
#include "corvane/Obj.h"
#include "corvane/Rand.h"
#include "corvane/World.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Generator.h"
#include "gamecontrol/Localworld.h"
#include "modernversion/AIDirector.h"
#include "modernversion/Builtfloor.h"
#include "support/Seams.h"

namespace {

using builtfloor::Floor;
using builtfloor::Rows;
using corvane::Obj;
using corvane::Rand;
using corvane::World;
using gamecontrol::Game;
using gamecontrol::Generator;
using gamecontrol::Localworld;
using kindfixture::ent;
using modernversion::AIDirector;
using modernversion::Levelgen;
using Cell = std::pair<std::int32_t, std::int32_t>;

std::set<Cell> burning() {
  std::set<Cell> cells;
  for (std::int32_t y = 0; y < World::mapheight; ++y)
    for (std::int32_t x = 0; x < World::mapwidth; ++x)
      if (World::fire[World::cellindex(x, y)] >= 100) cells.emplace(x, y);
  return cells;
}

// The cells of the active records of the rule.
std::set<Cell> cellsof(const std::string& rule) {
  std::set<Cell> cells;
  for (std::int32_t i = 0; i < Obj::nentity; ++i)
    if (ent(i).active && ent(i).rule == rule) cells.emplace(ent(i).xp, ent(i).yp);
  return cells;
}

TEST(Levelgen, StringseedSumsTheBytes) {
  EXPECT_EQ(Levelgen::stringseed("abc"), 294);
  EXPECT_EQ(Levelgen::stringseed(""), 0);
}

// The centre burns for certain, each border cell on a draw below one half, read
// rows first; cells off the map take no draw.
TEST(Levelgen, FireboxBurnsItsInsideAndARaggedBorder) {
  Floor built(Rows(5, "....."));
  {
    testsupport::Scriptedrand draws({0.1, 0.6, 0.49, 0.5, 0.0, 0.9, 0.2, 0.7});
    Levelgen::firebox(0, 0, 3, 3);
    EXPECT_EQ(draws.used(), 8);
  }
  EXPECT_EQ(burning(), (std::set<Cell>{{0, 0}, {2, 0}, {1, 1}, {2, 1}, {1, 2}}));
  struct Edge {
    std::int32_t x, y;
    int draws;
    Cell burns;
  };
  // Before the map nothing draws; one past its far edges the bounds test lets cells
  // through to draw, and only the map's own cell burns.
  for (const Edge& edge : {Edge{-1, -1, 1, {0, 0}}, Edge{4, 4, 4, {4, 4}}}) {
    Localworld::clearfire();
    testsupport::Scriptedrand draws(std::vector<double>(static_cast<std::size_t>(edge.draws), 0.0));
    Levelgen::firebox(edge.x, edge.y, 2, 2);
    EXPECT_EQ(draws.used(), edge.draws);
    EXPECT_EQ(burning(), (std::set<Cell>{edge.burns}));
  }
}

TEST(Levelgen, SwapsReplaceAllThereAreWhenFewerThanAsked) {
  Floor built({
      "#+#",
      "#.#",
      "#+#",
  });
  Rand::setseed(5);
  Levelgen::swapkeysforgems(1);
  EXPECT_EQ(Obj::nentity, 0);
  Levelgen::swaprealdoorforfakedoor(5);
  EXPECT_EQ(Floor::count(Localworld::DOOR), 0);
  EXPECT_EQ(cellsof("item"), (std::set<Cell>{{1, 0}, {1, 2}}));
  EXPECT_EQ(Levelgen::countkeys(), 0);
}

TEST(Levelgen, CountsAndTradesKeyTilesOnly) {
  Floor built({"kLkLI"});
  EXPECT_EQ(Levelgen::countkeys(), 3);
  EXPECT_EQ(Levelgen::countlockeddoors(), 2);
  Rand::setseed(9);
  Levelgen::swapkeysforgems(1);
  EXPECT_EQ(Levelgen::countkeys(), 2);
  EXPECT_EQ(cellsof("treasure").size(), 1u);
}

// Over many seeds the shopkeeper takes exactly the cells the rules allow: open floor
// or an inner corner, never beside the player, never right of a door; the player's
// own cell is not excluded.
TEST(Levelgen, ShopkeeperKeepsOutOfThePassages) {
  Floor built({
      "########",
      "#......#",
      "#.@....#",
      "#...+..#",
      "#......#",
      "########",
  });
  std::set<Cell> used;
  for (std::int32_t seed = 1; seed <= 300; ++seed) {
    Rand::setseed(seed);
    Levelgen::placeshopkeeper("key");
    used.merge(cellsof("npc"));
    Obj::nentity = 1;
  }
  EXPECT_EQ(used, (std::set<Cell>{{1, 1}, {6, 1}, {1, 4}, {6, 4}, {2, 2}, {4, 2}, {5, 2}, {3, 3}}));
}

struct Shopcase {
  const char* name;
  std::int32_t floor, cash, health;
  Rows rows;
  // The draws of the placing chance and the stock; the spot's shuffle follows.
  std::vector<double> draws;
  // What the shopkeeper sells, "" for none placed; and the run's flag afterwards.
  std::string stock;
  bool* flag;
  bool flagged;
};

TEST(Levelgen, ShopkeepersOfTheAcceptedFloor) {
  const Rows room = {
      "#######", "#E@...#", "#.....#", "#....>#", "#######",
  };
  bool* first = &AIDirector::placedfirstshopkeeper;
  bool* second = &AIDirector::placedsecondshopkeeper;
  bool* third = &AIDirector::placedthirdshopkeeper;
  const Shopcase cases[] = {
      {"first on floor 3 on a low draw", 3, 2, 3, room, {0.4, 0.0}, "lightbulb", first, true},
      {"first not on floor 3 on a high draw", 3, 2, 3, room, {0.5}, "", first, false},
      {"first on floor 4 whatever the draw, at low health", 4, 2, 1, room, {0.9, 0.99}, "banana", first, true},
      {"second on floor 6 at health 2", 6, 5, 2, room, {0.1, 0.3}, "pistol", second, true},
      {"third at low health", 13, 2, 2, room, {}, "first aid kit", third, true},
      {"third with too few gems", 13, 1, 2, room, {}, "", third, false},
      {"third without a spot", 13, 2, 2, {"#######", "#E@..>#", "#######"}, {}, "", third, true},
  };
  for (const Shopcase& c : cases) {
    SCOPED_TRACE(c.name);
    Floor built(c.rows);
    auto& npc = dynamic_cast<kindfixture::Recordingkind&>(Obj::kind("npc"));
    AIDirector::floor = c.floor;
    AIDirector::keys = 0;
    *first = *second = *third = false;
    Game::cash = c.cash;
    Game::health = c.health;
    Rand::setseed(3);
    testsupport::Scriptedrand draws(c.draws, testsupport::Scriptedrand::SEEDED);
    ASSERT_TRUE(AIDirector::assessroom());
    EXPECT_EQ(*c.flag, c.flagged);
    ASSERT_EQ(npc.calls.size(), c.stock.empty() ? 0u : 1u);
    if (!c.stock.empty()) {
      EXPECT_NE(npc.calls[0].find("[" + c.stock + "||]"), std::string::npos) << npc.calls[0];
    }
  }
}

// The stand-in generator lays a row of three entrance and stairs places over one
// door marker of each kind.
void laytestfloor() {
  Generator::lastblueprint = Game::currentblueprint;
  gridfixture::loadmap({
      "#######",
      "#.....#",
      "#a#b#r#",
      "#######",
  });
  for (std::int32_t x : {1, 3, 5}) Game::addplacement("stairs", "stairs", x, 1, 0);
}

struct Buildfixture {
  Floor floor{Rows(1, "#")};
  Buildfixture() {
    for (const char* name : {"stairs", "collectable", "treasure"}) Game::createplacement(name);
    Generator::styles["indoors"] = laytestfloor;
    AIDirector::blueprint = {"test"};
    AIDirector::gems = AIDirector::keys = 0;
  }
};

// Entrance draw 0, 0.4 or 0.9 takes place 0 ("A"), 1 ("B") or 2 ("X").
TEST(Levelgen, DoorPassLocksTheExitAwayFromTheEntrance) {
  struct Doors {
    bool lockedexit;
    double entrancedraw;
    const char* mode;
    std::int32_t a, b;
  };
  constexpr std::int32_t D = Localworld::DOOR, L = Localworld::LOCKEDDOOR;
  const Doors table[] = {
      {false, 0.0, "A", D, D}, {false, 0.4, "B", D, D}, {false, 0.9, "X", D, D},
      {true, 0.0, "A", D, L},  {true, 0.4, "B", L, D},  {true, 0.9, "X", D, D},
  };
  Buildfixture fixture;
  for (const Doors& d : table) {
    SCOPED_TRACE(std::string(d.mode) + (d.lockedexit ? " locked" : " open"));
    AIDirector::lockedexit = d.lockedexit;
    testsupport::Scriptedrand draws({0.0, d.entrancedraw, 0.0});
    Levelgen::createroom();
    EXPECT_EQ(AIDirector::entrance, d.mode);
    EXPECT_EQ(World::at(1, 2), d.a);
    EXPECT_EQ(World::at(3, 2), d.b);
    EXPECT_EQ(World::at(5, 2), D);
    EXPECT_EQ(Game::turn, "playermove");
  }
}

TEST(Levelgen, CreateroomShowsTheFloorAndPutsTheTopFloorEntranceFirst) {
  Buildfixture fixture;
  for (std::int32_t floor : {3, 16}) {
    AIDirector::floor = floor;
    testsupport::Scriptedrand draws({0.0, 0.9, 0.0});
    Levelgen::createroom();
    EXPECT_EQ(Game::message, floor == 16 ? "ROOFTOP" : "FLOOR 3");
    EXPECT_EQ(Game::messagecol, "white");
    EXPECT_EQ(Game::messagedelay, 120);
    EXPECT_EQ(World::at(5, 1), Localworld::ENTRANCE);
  }
  AIDirector::blueprint = {"intro_topfloor"};
  testsupport::Scriptedrand draws({0.0, 0.0});
  Levelgen::createroom();
  EXPECT_EQ(draws.used(), 2);
  EXPECT_EQ(World::at(1, 1), Localworld::ENTRANCE);
  EXPECT_EQ(AIDirector::entrance, "A");
  EXPECT_EQ(cellsof("player"), (std::set<Cell>{{1, 1}}));
}

}  // namespace
