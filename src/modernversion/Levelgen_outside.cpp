// The outside screens, built afresh from their position and the run's seed on
// every arrival: the tower, the reward buildings, the ring of fire, the boundary
// walls and the random tiles beyond.

#include <cstdlib>
#include <string>
#include <vector>

#include "corvane/Obj.h"
#include "corvane/Rand.h"
#include "corvane/World.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Generator.h"
#include "gamecontrol/Localworld.h"
#include "gamecontrol/Openworld.h"
#include "modernversion/Levelgen.h"
#include "modernversion/Modern.h"
#include "vantor/Lang.h"

namespace modernversion {

namespace {

using corvane::Rand;
using corvane::World;
using gamecontrol::Generator;
using gamecontrol::Localworld;

constexpr std::int32_t TOWERSCREEN = Modern::TOWERSCREEN;
constexpr std::int32_t W = gamecontrol::Openworld::SCREENWIDTH, H = gamecontrol::Openworld::SCREENHEIGHT;
constexpr std::int32_t SEEDMODULUS = 2147483647;
// A ground percentile of 91 or more is a wall; of the rest, below 66 floor, else debris.
constexpr std::int32_t GROUNDWALL = 91, GROUNDFLOOR = 66;
// The inventory bar covers these cells of the bottom two rows; they get no ground wall.
constexpr std::int32_t BARLEFT = 24;
constexpr std::int32_t BARROWS[] = {17, 18};
// On the random-tile screens: the chance of a rarer tile, and of stairs in the middle.
constexpr double RARETILE = 0.05, RANDOMSTAIRS = 0.05;
constexpr std::int32_t STAIRSMARGIN = 6, STAIRSMARGINFAR = 5;

std::int32_t percentile() { return Rand::pbelow(101); }

void ground(std::int32_t x, std::int32_t y) {
  World::placetile(x, y, percentile() < GROUNDFLOOR ? Localworld::FLOOR : Localworld::DEBRIS);
}

void seedscreen() {
  // The product makes a screen and its mirror about the diagonal share their ground.
  const std::int32_t s = vantor::wrapadd(vantor::wrapmul(Modern::worldx, Modern::worldy), Modern::currentrunseed);
  Rand::setseed(std::abs(s % SEEDMODULUS));
}

void groundeverywhere() {
  for (std::int32_t y = 0; y < H; ++y)
    for (std::int32_t x = 0; x < W; ++x) {
      if (percentile() >= GROUNDWALL)
        World::placetile(x, y, Localworld::WALL);
      else
        ground(x, y);
    }
  for (std::int32_t y : BARROWS)
    for (std::int32_t x = BARLEFT; x < W; ++x) ground(x, y);
}

// A walled building with one opening on each diagonal neighbour of the tower, the
// screen's reward inside.
void rewardbuilding() {
  const std::string* reward = Modern::rewardhere();
  if (!reward) return;
  const std::int32_t x = Generator::tx1 = Rand::pbelow(W - 17) + 3;
  const std::int32_t y = Generator::ty1 = Rand::pbelow(H - 16) + 3;
  const std::int32_t w = Generator::tx2 = Rand::pbelow(6) + 7;
  const std::int32_t h = Generator::ty2 = Rand::pbelow(4) + 7;
  for (std::int32_t gy = y - 1; gy <= y + h + 1; ++gy)
    for (std::int32_t gx = x - 1; gx <= x + w + 1; ++gx) ground(gx, gy);
  Generator::placeactualroom_nochecks(x, y, w, h);
  Generator::placedoorin(x, y, w, h);
  Generator::getrandompointin(x + 1, y + 1, w - 2, h - 2);
  if (!reward->empty()) corvane::Obj::createentity(Generator::tx, Generator::ty, "item", *reward);
}

struct Box {
  std::int32_t x, y, w, h;
};

// The bands of fire of one screen of the ring round the tower, joined from screen
// to screen: across the top and bottom rows of screens, down the left and right
// columns, an L on each corner turned towards its neighbours.
std::vector<Box> fireboxes() {
  const Box across{-2, 3, W + 4, H - 6}, down{3, -2, W - 6, H + 4};
  const std::int32_t x = Modern::worldx, y = Modern::worldy;
  const bool left = x == TOWERSCREEN - 2, right = x == TOWERSCREEN + 2;
  const bool top = y == TOWERSCREEN - 2, bottom = y == TOWERSCREEN + 2;
  if ((left || right) && (top || bottom)) {
    const Box horizontal = left ? Box{3, 3, W + 4, H - 6} : Box{-2, 3, W - 1, H - 6};
    const Box vertical = top ? Box{3, 3, W - 6, H + 4} : Box{3, -2, W - 6, H - 1};
    return {horizontal, vertical};
  }
  return {top || bottom ? across : down};
}

void ringoffire() {
  for (const Box& box : fireboxes()) Levelgen::firebox(box.x, box.y, box.w, box.h);
  const std::int32_t firemen = Rand::pbelow(3) + 3;
  for (std::int32_t k = 0; k < firemen; ++k) {
    const std::int32_t x = Rand::pbelow(W - 4) + 2;
    const std::int32_t y = Rand::pbelow(H - 4) + 2;
    corvane::Obj::createentity(x, y, "enemy", "fireman");
  }
}

// A wall of 3 to 5 cells, drawn per line, against one side: per row against the
// right or left side, per column against the bottom or top.
void wallrun(bool perrow, bool farside) {
  const std::int32_t lines = perrow ? H : W, depth = perrow ? W : H;
  for (std::int32_t line = 0; line < lines; ++line) {
    const std::int32_t k = Rand::pbelow(3) + 3;
    for (std::int32_t j = 0; j < k; ++j) {
      const std::int32_t inward = farside ? depth - 1 - j : j;
      World::placetile(perrow ? inward : line, perrow ? line : inward, Localworld::WALL);
    }
  }
}

// Thick walls along the outer sides of the ring; a corner screen gets both.
void boundary() {
  if (Modern::worldx == TOWERSCREEN + 3) wallrun(true, true);
  if (Modern::worldx == TOWERSCREEN - 3) wallrun(true, false);
  if (Modern::worldy == TOWERSCREEN + 3) wallrun(false, true);
  if (Modern::worldy == TOWERSCREEN - 3) wallrun(false, false);
}

// Far from the tower: any style's palette and any tiles, stairs only in the middle.
void randomtiles() {
  Modern::updatepalette(Rand::ppick(GLITCHSTYLES));
  using L = Localworld;
  const std::vector<std::int32_t> common{
      L::FLOOR,           L::BLOOD,          L::WALL,   L::DOOR,     L::OPENDOOR,       L::RUBBLE,
      L::EMPTYBACKGROUND, L::OUTSIDE_GROUND, L::DEBRIS, L::ROOFSIDE, L::ROOFBACKGROUND, L::ROOFSTARS};
  const std::vector<std::int32_t> rare{L::BANANAPEEL, L::OUTSIDE_EDGE, L::ENTRANCE, L::LOCKEDDOOR};
  for (std::int32_t y = 0; y < H; ++y)
    for (std::int32_t x = 0; x < W; ++x) {
      World::placetile(x, y, Rand::ppick(common));
      if (Rand::prandom() >= RARETILE) continue;
      World::placetile(x, y, Rand::ppick(rare));
      const bool middle = x >= STAIRSMARGIN && y >= STAIRSMARGIN && x < W - STAIRSMARGINFAR && y < H - STAIRSMARGINFAR;
      if (Rand::prandom() < RANDOMSTAIRS && middle) World::placetile(x, y, L::STAIRS);
    }
}

}  // namespace

void Levelgen::outsidegen() {
  gamecontrol::Game::clearroom();
  Localworld::clearfire();
  Modern::updatepalette();
  Generator::changemapsize(W, H);
  seedscreen();
  const std::int32_t d = Modern::ring();
  groundeverywhere();
  if (d == 0)
    Generator::placeoutsideroom("vorrelytower");
  else if (d == 1)
    rewardbuilding();
  else if (d == 2)
    ringoffire();
  else if (d == 3)
    boundary();
  else
    randomtiles();
  gamecontrol::Game::turn = "playermove";
}

}  // namespace modernversion
