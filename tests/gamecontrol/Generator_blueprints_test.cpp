/*
 * Builds floors from blueprint names and checks the rooms, map cells, placement lists and entities
 * that result. What the generator produces stays in static state of Generator, World, Game and
 * Obj, and the helpers read it back from there after a build. Draws are fixed beforehand by a
 * seed, by a scripted first value, or by values tied to the number of rooms standing. Single
 * recipes go through useblueprint, where a failed attempt shows in rejectmap; whole floors go
 * through generateroom, after which numrejections is read. The last test compares a text picture
 * of the floor with a stored one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "config/Roomcache.h"
#include "config/Roomlegend.h"
#include "corvane/Obj.h"
#include "corvane/Rand.h"
#include "corvane/World.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Generator.h"
#include "gamecontrol/Generatorfixture.h"
#include "gamecontrol/Localworld.h"
#include "support/Golden.h"
#include "support/Logcapture.h"
#include "support/Seams.h"
#include "vantor/Random.h"

using corvane::Obj;
using corvane::Rand;
using corvane::World;
using gamecontrol::Game;
using gamecontrol::Generator;
using gamecontrol::Localworld;
using gamecontrol::Roomclass;
using gridfixture::picture;
using gridfixture::Rows;
using testsupport::Scriptedrand;

namespace {

using Generator_ = generatorfixture::Fresh;

// The blueprints the floors of a run name.
const char* const RUNBLUEPRINTS[] = {
    "intro_firstfloor", "intro_small",  "intro_small2",   "intro_small3",  "intro_topfloor", "high_medium1",
    "high_medium2",     "high_medium3", "high_big3",      "high_topfloor", "floor11",        "robot_firstfloor",
    "robot_small",      "robot_large",  "robot_topfloor", "rooftop",
};

// Those that end by joining every room to room 0.
bool joinsall(const std::string& name) {
  // The prefixes take in the numbered variants, such as intro_small2 and high_medium1. The answer
  // decides whether the run test demands that the rooms be grounded, so a new name starting this
  // way comes under that check too.
  return name.starts_with("intro_small") || name.starts_with("high_medium") || name == "high_big3" ||
         name == "intro_firstfloor";
}

const Roomclass& room(std::int32_t i) { return Generator::rooms[static_cast<std::size_t>(i)]; }

std::vector<std::string> categories() {
  std::vector<std::string> names;
  for (std::int32_t i = 0; i < Generator::numrooms; ++i) names.push_back(room(i).category);
  return names;
}

using Placed = std::tuple<std::string, std::int32_t, std::int32_t>;

std::vector<Placed> placedrooms() {
  std::vector<Placed> placed;
  for (std::int32_t i = 0; i < Generator::numrooms; ++i) placed.emplace_back(room(i).category, room(i).x, room(i).y);
  return placed;
}

// A list of this name has to exist in Game::placement, because the search result is dereferenced
// without a test for the end.
const gamecontrol::misc::Placementclass& placementlist(const std::string& name) {
  return *std::find_if(Game::placement.begin(), Game::placement.end(),
                       [&](const auto& list) { return list.name == name; });
}

bool nocell(std::int32_t kind) {
  for (std::int32_t y = 0; y < World::mapheight; ++y)
    for (std::int32_t x = 0; x < World::mapwidth; ++x)
      if (World::at(x, y) == kind) return false;
  return true;
}

// The map in the grid alphabet, the rooftop's kinds as '=' (building face), ':'
// (sky) and '*' (star), with the candidate cells of the "stairs" and "collectable"
// lists as 's' and 'c' and the entities made from the templates over them: 'E'
// enemy, 'I' item, '$' treasure, 'N' shopkeeper.
std::string floorpicture() {
  // The layers go down in order and later ones win: map, rooftop kinds, stairs cells, collectable
  // cells, entities. A cell in both lists therefore shows 'c', and an enemy standing on it shows
  // 'E'. The bounds test in mark drops whatever lies outside the map.
  Rows rows = picture();
  auto mark = [&](std::int32_t x, std::int32_t y, char c) {
    if (x >= 0 && y >= 0 && x < World::mapwidth && y < World::mapheight)
      rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = c;
  };
  const std::map<std::int32_t, char> roof = {
      {Localworld::ROOFSIDE, '='}, {Localworld::ROOFBACKGROUND, ':'}, {Localworld::ROOFSTARS, '*'}};
  for (std::int32_t y = 0; y < World::mapheight; ++y)
    for (std::int32_t x = 0; x < World::mapwidth; ++x)
      if (auto found = roof.find(World::at(x, y)); found != roof.end()) mark(x, y, found->second);
  for (auto [name, c] : {std::pair{"stairs", 's'}, {"collectable", 'c'}}) {
    const auto& list = placementlist(name);
    for (std::int32_t i = 0; i < list.length; ++i) mark(list.x(i), list.y(i), c);
  }
  const std::map<std::string, char> rules = {{"enemy", 'E'}, {"item", 'I'}, {"treasure", '$'}, {"npc", 'N'}};
  for (std::int32_t i = 0; i < Obj::nentity; ++i) {
    const auto& e = Obj::entities[static_cast<std::size_t>(i)];
    // at() throws for a rule missing from the table, so an active entity of a new kind fails the
    // test instead of vanishing from the picture.
    if (e.active) mark(e.xp, e.yp, rules.at(e.rule));
  }
  std::string text;
  for (const auto& row : rows) text += row + "\n";
  return text;
}

// Rand's own sequence, except for the first draw taken once n rooms stand, which is
// choices[n]. Draws made while a room is being drawn choose its random items; the
// room's temp then holds the item cell's code, and they are not counted.
class Choicesatrooms {
 public:
  // The source captures this, so the object has to stay in place until the build is over; the
  // destructor takes the source out again. A choice is erased as it is handed out, so later draws
  // at the same room count are seeded. With {4, 0.5}, the first counted draw while numrooms is 4
  // returns 0.5 and the next one comes from the seed.
  explicit Choicesatrooms(std::map<std::int32_t, double> list) : choices(std::move(list)) {
    Rand::drawsource = [this] {
      const std::int32_t n = Generator::numrooms;
      const std::int32_t cell = n > 0 ? room(n - 1).temp : -1;
      const bool itemchoice = cell == config::roomcode('^') || cell == config::roomcode('v');
      if (auto found = choices.find(n); found != choices.end() && !itemchoice) {
        const double draw = found->second;
        choices.erase(found);
        return draw;
      }
      return Rand::seededdraw();
    };
  }
  ~Choicesatrooms() { Rand::drawsource = nullptr; }
  bool allused() const { return choices.empty(); }

 private:
  std::map<std::int32_t, double> choices;
};

}  // namespace

// The values set beforehand are markers: a small map, two rooms, seed 31 and locked type B. All
// but the last must survive, while B must turn into A even when nothing is built. Names match
// exactly, so a capital letter or a trailing space makes a known name unknown.
TEST_F(Generator_, ANameWithoutARecipeChangesNothingButTheBlueprintNameAndMarker) {
  for (const char* name : {"no such floor", "", "Intro_small", "intro_small ", "cross", "square"}) {
    SCOPED_TRACE(name);
    gridfixture::loadmap({"#..", "k# "});
    Generator::numrooms = 2;
    Generator::lockedtype = "B";
    Rand::setseed(31);
    const std::size_t lines = testsupport::loglines([&] { Generator::useblueprint(name); });
    EXPECT_EQ(picture(), (Rows{"#..", "k# "}));
    EXPECT_EQ(Generator::numrooms, 2);
    EXPECT_EQ(Rand::seed, 31);
    EXPECT_FALSE(Generator::rejectmap);
    EXPECT_EQ(Generator::lastblueprint, name);
    EXPECT_EQ(Generator::lockedtype, "A");
    EXPECT_EQ(lines, std::string(name) == "cross" || std::string(name) == "square" ? 1u : 0u)
        << "the two recipes whose rooms cannot fit say why they build nothing";
  }
}

// A first draw of exactly one half already takes the second branch: exits at the
// top right and bottom left instead of the top left and bottom right.
TEST_F(Generator_, IntroSmallTakesTheCornerExitsOnlyBelowAHalf) {
  struct Case {
    double first;
    bool corner;
  } cases[] = {{0.5, false}, {std::nextafter(0.5, 0.0), true}};
  // nextafter gives the largest double below 0.5, so no value lies between the two cases.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    Rand::setseed(4242);
    Scriptedrand script({c.first}, Scriptedrand::SEEDED);
    Generator::useblueprint("intro_small");
    ASSERT_FALSE(Generator::rejectmap);
    EXPECT_EQ(categories(), (std::vector<std::string>{"exit", "exit", "intro_ripple", "normal", "normal"}));
    // Room 0 is the upper exit in both branches; whether it stands left of room 1 tells them
    // apart.
    EXPECT_LT(room(0).y, room(1).y);
    EXPECT_EQ(room(0).x < room(1).x, c.corner);
  }
}

// The keys 4 and 5 are room counts: the draw taken with four rooms standing decides room 4, the
// one with five decides room 5. Below 0.5 room 4 is a third high_ripple, and below 0.05 room 5 is
// an intro_ripple; otherwise they are normal. The cases sit just under and exactly on both limits.
TEST_F(Generator_, HighBig1TakesAThirdRippleRoomAndRarelyAnIntroOne) {
  struct Case {
    double step4, step5;
    std::vector<std::string> rooms;
  } cases[] = {
      {0.4999,
       0.0499,
       {"exit", "exit", "high_ripple", "high_ripple", "high_ripple", "intro_ripple", "normal", "normal", "big", "big"}},
      {0.5, 0.05, {"exit", "exit", "high_ripple", "high_ripple", "normal", "normal", "normal", "normal", "big", "big"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step4);
    Rand::setseed(376);
    Choicesatrooms choices({{4, c.step4}, {5, c.step5}});
    Generator::rejectmap = false;
    Generator::useblueprint("high_big1");
    ASSERT_FALSE(Generator::rejectmap);
    // A choice left over would mean that the case had tested a seeded draw instead of the planned
    // one.
    EXPECT_TRUE(choices.allused());
    EXPECT_EQ(categories(), c.rooms);
  }
}

// The draw times 12 picks the layout: 0.5 gives 6, 8.5 / 12 gives 8, and the largest double below
// 1 gives 11, the last. Rooms start on a lattice of x 3, 12, 21 and y 2, 11, 20, 29. A LONG room
// takes two places across and a TALL one two down, which is why the first case goes from x 3
// straight to x 21.
TEST_F(Generator_, TheTopFloorPlacesItsLayoutColumnByColumn) {
  const std::string EXIT = "high_topfloor_exit", KINGPIN = "high_topfloor_kingpin", LONG = "high_topfloor_long",
                    TALL = "high_topfloor_tall";
  struct Case {
    double draw;
    std::vector<Placed> rooms;
  } cases[] = {
      {0.5,
       {{LONG, 3, 2}, {LONG, 3, 11}, {LONG, 3, 20}, {LONG, 3, 29}, {EXIT, 21, 2}, {TALL, 21, 11}, {KINGPIN, 21, 29}}},
      {8.5 / 12,
       {{EXIT, 3, 2}, {TALL, 3, 11}, {LONG, 3, 29}, {LONG, 12, 2}, {TALL, 12, 11}, {TALL, 21, 11}, {KINGPIN, 21, 29}}},
      {std::nextafter(1.0, 0.0),
       {{TALL, 3, 2}, {LONG, 3, 20}, {EXIT, 3, 29}, {LONG, 12, 2}, {KINGPIN, 12, 11}, {LONG, 12, 29}, {TALL, 21, 11}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.draw);
    Rand::setseed(3);
    Scriptedrand script({c.draw}, Scriptedrand::SEEDED);
    Generator::useblueprint("high_topfloor");
    EXPECT_EQ(placedrooms(), c.rooms);
  }
}

// Every layout: one exit and one kingpin room, no two rooms sharing a cell, all
// inside the wall round the map, and nothing left open.
TEST_F(Generator_, EveryTopFloorLayoutFitsItsRoomsInsideTheBorder) {
  for (int k = 0; k < 12; ++k) {
    SCOPED_TRACE(k);
    Rand::setseed(k + 1);
    Scriptedrand script({(k + 0.5) / 12}, Scriptedrand::SEEDED);
    Generator::useblueprint("high_topfloor");
    std::vector<std::string> names = categories();
    EXPECT_EQ(std::count(names.begin(), names.end(), "high_topfloor_exit"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "high_topfloor_kingpin"), 1);
    // One character per cell of the 32 by 38 map. Rooms paint their cells with 'r', so a cell
    // found painted already belongs to two rooms.
    std::vector<std::string> covered(38, std::string(32, ' '));
    for (std::int32_t i = 0; i < Generator::numrooms; ++i) {
      EXPECT_GE(room(i).x, 1);
      EXPECT_GE(room(i).y, 1);
      // x + width is one past the room's last column, so a limit of 31 keeps the room out of
      // column 31.
      EXPECT_LE(room(i).x + room(i).width, 31);
      EXPECT_LE(room(i).y + room(i).height, 37);
      for (std::int32_t y = room(i).y; y < room(i).y + room(i).height; ++y)
        for (std::int32_t x = room(i).x; x < room(i).x + room(i).width; ++x) {
          char& cell = covered[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
          EXPECT_EQ(cell, ' ') << "rooms meet at " << x << "," << y;
          cell = 'r';
        }
    }
    for (std::int32_t x = 0; x < 32; ++x) EXPECT_EQ(World::at(x, 37), Localworld::WALL);
    EXPECT_TRUE(nocell(Localworld::BACKGROUND));
  }
}

// At 3,2 on a 4 by 3 map just the top left cell of the square exists, so a single wall appears
// there.
TEST_F(Generator_, Place2x2WallsFourCells) {
  generatorfixture::blankmap(4, 3);
  Generator::place2x2(0, 0);
  Generator::place2x2(3, 2);
  EXPECT_EQ(picture(), (Rows{"##  ", "##  ", "   #"})) << "cells off the map are left alone";
}

// Every floor of a run, for seeds 1 to 100: built within the cap, every room on the
// map, somewhere for the stairs, no open ground left, and the floor's own marks.
TEST_F(Generator_, EveryRunBlueprintBuildsSoundFloors) {
  // Checks that belong to one floor, run after each seed's build. A failing ASSERT in here leaves
  // just the lambda, so the loop below has to ask HasFailure to stop the test.
  const std::map<std::string, std::function<void()>> ownmarks = {
      {"rooftop",
       [] {
         for (auto [x, y] : {std::pair{6, 6}, {25, 9}, {26, 10}, {70, 70}})
           EXPECT_EQ(World::at(x, y), Localworld::WALL);
         EXPECT_EQ(World::at(7, 7), Localworld::FLOOR);
         EXPECT_EQ(World::at(6, 71), Localworld::ROOFSIDE);
         EXPECT_TRUE(World::at(0, 0) == Localworld::ROOFSTARS || World::at(0, 0) == Localworld::ROOFBACKGROUND);
         const std::vector<std::string> names = categories();
         const auto gem = std::find(names.begin(), names.end(), "rooftop_gemroom");
         ASSERT_NE(gem, names.end());
         EXPECT_EQ(std::count(names.begin(), names.end(), "rooftop_gemroom"), 1);
         const Roomclass& gemroom = room(static_cast<std::int32_t>(gem - names.begin()));
         EXPECT_NE(std::pair(gemroom.x, gemroom.y), std::pair(31, 31));
         EXPECT_EQ(room(0).category, "rooftop_exit");
       }},
      {"floor11", [] { EXPECT_EQ(World::at(0, 0), Localworld::WALL); }},
      {"intro_topfloor",
       [] {
         for (std::int32_t x = 0; x < 32; ++x)
           EXPECT_TRUE(World::at(x, 0) == Localworld::WALL && World::at(x, 18) == Localworld::WALL) << x;
         for (std::int32_t y = 0; y < 19; ++y)
           EXPECT_TRUE(World::at(0, y) == Localworld::WALL && World::at(31, y) == Localworld::WALL) << y;
       }},
  };
  for (const char* name : RUNBLUEPRINTS) {
    SCOPED_TRACE(name);
    // Kept for the report and not asserted: the largest number of rejections among the hundred
    // seeds goes out as a test property.
    std::int32_t most = 0;
    for (std::int32_t seed = 1; seed <= 100; ++seed) {
      SCOPED_TRACE(seed);
      Obj::nentity = 0;
      Rand::setseed(seed);
      ASSERT_NO_THROW(Generator::generateroom(name));
      most = std::max(most, Generator::numrejections);
      ASSERT_GT(Generator::numrooms, 0);
      for (std::int32_t i = 0; i < Generator::numrooms; ++i) {
        ASSERT_GE(room(i).x, 0);
        ASSERT_GE(room(i).y, 0);
        ASSERT_LE(room(i).x + room(i).width, World::mapwidth);
        ASSERT_LE(room(i).y + room(i).height, World::mapheight);
        if (joinsall(name)) {
          ASSERT_TRUE(room(i).grounded) << i;
        }
      }
      ASSERT_GT(placementlist("stairs").length, 0);
      ASSERT_TRUE(nocell(Localworld::BACKGROUND));
      ASSERT_EQ(Generator::thingstoplace.length, 0);
      if (auto found = ownmarks.find(name); found != ownmarks.end()) found->second();
      if (HasFailure()) return;
    }
    RecordProperty(std::string(name) + "_mostrejections", most);
  }
}

TEST_F(Generator_, EveryRunBlueprintGivesItsCheckedInFloor) {
  for (const char* name : RUNBLUEPRINTS) {
    SCOPED_TRACE(name);
    Obj::nentity = 0;
    Rand::setseed(20261216);
    // Two separate random sources are seeded, so that the picture comes out the same on each run
    // whichever of them a floor draws from.
    vantor::Random::setseed(5);
    Generator::generateroom(name);
    EXPECT_TRUE(matchesgoldentext(floorpicture(), "gamecontrol", std::string("blueprint-") + name));
  }
}
