#pragma once
// A fresh floor generator on a map drawn as text (the alphabet of
// tests/corvane/Gridfixture.h), with rooms drawn from template pictures in the
// room file's alphabet: '%' wall, '+' connection point, '.' floor, '_' outside.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/Roomlegend.h"
#include "corvane/Astar.h"
#include "corvane/Gridfixture.h"
#include "corvane/Kindfixture.h"
#include "corvane/Rand.h"
#include "corvane/World.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Generator.h"

namespace generatorfixture {

using gridfixture::Rows;

// A small floor recipe of the kind the blueprints follow: two exits in opposite
// corners, a ripple room and two plain rooms, joined, centred and walled.
inline void testrecipe() {
  using gamecontrol::Generator;
  Generator::lockedtype = "A";
  Generator::changemapsize(32, 19);
  Generator::clearrooms();
  Generator::setposition("tl");
  Generator::place("exit", Generator::boundx, Generator::boundy);
  Generator::place("exit", 25, 14);
  Generator::place("intro_ripple", 10, 5);
  Generator::randomroom("normal");
  Generator::randomroom("normal");
  Generator::connectall();
  Generator::centermap();
  Generator::addwalls();
}

// Also offers the recipe as the style "testrecipe", over an empty entity pool with
// no kinds registered.
class Fresh : public testing::Test {
 protected:
  kindfixture::Freshpool pool;

  void SetUp() override {
    corvane::World::init();
    corvane::Astar::init();
    gamecontrol::Generator::init();
    for (const char* name : {"stairs", "collectable", "treasure"}) gamecontrol::Game::createplacement(name);
    gamecontrol::Generator::styles["testrecipe"] = testrecipe;
  }
};

// The next room of the generator at map cell (x, y) from the picture, with the door
// behaviour of its kind (1 ripple, 2 plain, 3 exit), drawn on the map.
inline std::int32_t addpictured(std::int32_t x, std::int32_t y, const Rows& rows, std::int32_t doorodds = 2) {
  using gamecontrol::Generator;
  Generator::addroom_rect(x, y, static_cast<std::int32_t>(rows[0].size()), static_cast<std::int32_t>(rows.size()));
  gamecontrol::Roomclass& room = Generator::rooms[static_cast<std::size_t>(Generator::numrooms - 1)];
  for (std::size_t cy = 0; cy < rows.size(); ++cy)
    for (std::size_t cx = 0; cx < rows[cy].size(); ++cx)
      room.pset(static_cast<std::int32_t>(cx), static_cast<std::int32_t>(cy), config::roomcode(rows[cy][cx]).value());
  room.makeconnectionlist();
  room.doorodds = doorodds;
  Generator::placeactualroom();
  return Generator::numrooms - 1;
}

// An empty map of the size.
inline void blankmap(std::int32_t w, std::int32_t h) {
  gridfixture::loadmap(Rows(static_cast<std::size_t>(h), std::string(static_cast<std::size_t>(w), ' ')));
}

// How many draws of Rand lead from state before to state after, -1 when more than
// limit; Rand is left at after. States may be negative, so they are set, not seeded.
inline std::int32_t drawsbetween(std::int32_t before, std::int32_t after, std::int32_t limit = 100000) {
  corvane::Rand::seed = before;
  for (std::int32_t n = 0; n <= limit; ++n) {
    if (corvane::Rand::seed == after) return n;
    corvane::Rand::prandom();
  }
  corvane::Rand::seed = after;
  return -1;
}

}  // namespace generatorfixture
