// The acceptance test of a built floor: the floods over a copy of the map, the
// checks that reject a floor, and the finishing touches of one accepted.

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "corvane/Ent.h"
#include "corvane/Obj.h"
#include "corvane/Rand.h"
#include "corvane/World.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Generator.h"
#include "gamecontrol/Localworld.h"
#include "modernversion/AIDirector.h"
#include "modernversion/Levelgen.h"

namespace modernversion {

using corvane::Obj;
using corvane::Rand;
using corvane::World;
using gamecontrol::Game;
using gamecontrol::Localworld;
using A = AIDirector;

namespace {

// The order the floods visit neighbours in: above, below, left, right.
constexpr std::array<std::pair<std::int32_t, std::int32_t>, 4> NEIGHBOURS{{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};
// A guard with fewer free cells in reach than this is boxed in.
constexpr std::int32_t GUARDROOM = 3;
constexpr std::int32_t GUARDSPACEDEPTH = 5;

std::int32_t& buffer(std::int32_t x, std::int32_t y) {
  return A::testmap[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
}

template <class Visit>
void eachentity(Visit visit) {
  for (std::int32_t i = 0; i < Obj::nentity; ++i)
    if (corvane::ent(i).active) visit(corvane::ent(i));
}

bool notwall(std::int32_t t) { return t != Localworld::WALL; }
bool notwallorlock(std::int32_t t) { return t != Localworld::WALL && t != Localworld::LOCKEDDOOR; }

// Whether the goal can be reached from the start over passable buffer cells. The
// answer does not depend on the order of visits, so an explicit stack takes the
// place of one level of recursion per cell.
bool flood(std::int32_t x, std::int32_t y, bool (*passes)(std::int32_t), std::int32_t goal) {
  if (buffer(x, y) == goal) return true;
  buffer(x, y) = Localworld::WALL;
  std::vector<std::pair<std::int32_t, std::int32_t>> stack{{x, y}};
  while (!stack.empty()) {
    auto [cx, cy] = stack.back();
    stack.pop_back();
    for (auto [dx, dy] : NEIGHBOURS) {
      const std::int32_t nx = cx + dx, ny = cy + dy;
      if (!World::inmap(nx, ny) || !passes(buffer(nx, ny))) continue;
      if (buffer(nx, ny) == goal) return true;
      buffer(nx, ny) = Localworld::WALL;
      stack.emplace_back(nx, ny);
    }
  }
  return false;
}

// The doors of a finished floor; the generator's candidate markers are gone by now.
bool isdoor(std::int32_t t) {
  return t == Localworld::DOOR || t == Localworld::OPENDOOR || t == Localworld::LOCKEDDOOR;
}

bool isguard(const config::Entclass& e) { return e.type == "guard" || e.type == "laserguard"; }

// Walled-up doors, on the map itself: a door walled up earlier counts as wall.
void tidydoors() {
  for (std::int32_t y = 0; y < World::mapheight; ++y)
    for (std::int32_t x = 0; x < World::mapwidth; ++x) {
      const std::int32_t t = World::at(x, y);
      if (t != Localworld::LOCKEDDOOR && t != Localworld::DOOR) continue;
      std::int32_t walls = 0;
      for (auto [dx, dy] : NEIGHBOURS) walls += World::at(x + dx, y + dy) == Localworld::WALL ? 1 : 0;
      if (walls >= 3) World::placetile(x, y, Localworld::WALL);
    }
}

bool stairsandkeysreachable() {
  const std::int32_t x = A::entrancex, y = A::entrancey;
  A::copymaptotestbuffer();
  if (!A::floodtest_seekexit_throughlocks(x, y)) return false;
  A::copymaptotestbuffer();
  if (A::floodtest_seekexit_blockedbylockeddoors(x, y)) {
    if (A::floor == 1) return false;
    if (A::keys <= 0) return true;
  }
  A::copymaptotestbuffer();
  return A::floodtest_canreachkey(x, y);
}

bool enemiesguardentrance() {
  static constexpr std::array<std::int32_t, 11> GUARDED{1, 2, 3, 4, 6, 7, 8, 9, 12, 13, 14};
  if (std::find(GUARDED.begin(), GUARDED.end(), A::floor) == GUARDED.end()) return false;
  A::copymaptotestbuffer();
  for (std::int32_t y = 0; y < World::mapheight; ++y)
    for (std::int32_t x = 0; x < World::mapwidth; ++x)
      if (isdoor(buffer(x, y))) buffer(x, y) = Localworld::WALL;
  eachentity([](const config::Entclass& e) {
    if (e.rule == "enemy" && World::inmap(e.xp, e.yp)) buffer(e.xp, e.yp) = Localworld::BANANAPEEL;
  });
  return A::floodtest_seekenemy_everythingblocks(A::entrancex, A::entrancey);
}

bool crowded() {
  for (std::int32_t i = 0; i < Obj::nentity; ++i) {
    const config::Entclass& a = corvane::ent(i);
    if (!a.active) continue;
    for (std::int32_t j = i + 1; j < Obj::nentity; ++j) {
      const config::Entclass& b = corvane::ent(j);
      if (b.active && a.xp == b.xp && a.yp == b.yp) return true;
    }
    if (!isguard(a) && World::at(a.xp, a.yp) == Localworld::KEY) return true;
  }
  return false;
}

// A guard without open floor both along its column and along its row is measured;
// with too little room round it, it goes. Its cell keeps its tile, so a key it
// stood on stays for the player.
void removeboxedinguards() {
  A::copymaptotestbuffer(true);
  eachentity([](config::Entclass& e) {
    if (!isguard(e)) return;
    auto isfree = [](std::int32_t x, std::int32_t y) { return A::testbufferat(x, y) == Localworld::FLOOR; };
    if ((isfree(e.xp, e.yp - 1) || isfree(e.xp, e.yp + 1)) && (isfree(e.xp - 1, e.yp) || isfree(e.xp + 1, e.yp)))
      return;
    buffer(e.xp, e.yp) = Localworld::FLOOR;
    A::guardspace = 0;
    A::floodtest_guardspace(e.xp, e.yp, 0);
    if (A::guardspace < GUARDROOM) e.active = false;
    A::copymaptotestbuffer(true);
  });
}

void tradekeyforgem() {
  const std::string& blueprint = gamecontrol::Generator::lastblueprint;
  if ((blueprint == "intro_topfloor" || blueprint == "high_topfloor") &&
      Levelgen::countkeys() > Levelgen::countlockeddoors())
    Levelgen::swapkeysforgems(1);
}

// One shopkeeper a run on each pair of floors: on the later floor for certain, on
// the earlier one on a draw below 0.5 unless there is none.
struct Shopkeeper {
  bool& placed;
  std::int32_t earlier, later;
  bool drawn;
  std::function<std::string()> lowhealthstock, stock;
};

void placeshopkeepers() {
  static const std::array<Shopkeeper, 3> SHOPS{{
      {A::placedfirstshopkeeper, 3, 4, true, [] { return Rand::ppickstring("first aid kit", "pistol", "banana"); },
       [] { return Rand::ppickstring("lightbulb", "signal jammer", "drill", "bomb"); }},
      {A::placedsecondshopkeeper, 6, 7, true,
       [] { return Rand::ppickstring("first aid kit", "pistol", "teleporter", "bomb"); },
       [] { return Rand::ppickstring("pistol", "lightbulb", "signal jammer", "drill", "teleporter", "bomb"); }},
      {A::placedthirdshopkeeper, 13, 14, false, [] { return std::string("first aid kit"); },
       [] { return Rand::ppickstring("pistol", "lightbulb", "sword", "drill"); }},
  }};
  constexpr std::int32_t SHOPPINGCASH = 2, LOWHEALTH = 2;
  if (Game::cash < SHOPPINGCASH) return;
  for (const Shopkeeper& shop : SHOPS) {
    if (shop.placed || (A::floor != shop.earlier && A::floor != shop.later)) continue;
    const bool early = !shop.drawn || Rand::prandom() < 0.5;
    if (A::floor == shop.earlier && !early) continue;
    Levelgen::placeshopkeeper(Game::health <= LOWHEALTH ? shop.lowhealthstock() : shop.stock());
    shop.placed = true;
  }
}

void doorjoke() {
  if (A::floor < 6 || A::floor > 9) return;
  if (Rand::prandom() < 0.05 && !A::donethedoorjoke) {
    Levelgen::swaprealdoorforfakedoor(1);
    A::donethedoorjoke = true;
  }
}

void tally() {
  A::onthisfloor_lockeddoors = A::countblocks(Localworld::LOCKEDDOOR);
  A::onthisfloor_keys = A::countblocks(Localworld::KEY);
  A::onthisfloor_gems = A::countgems();
  const std::vector<std::string> items = A::getitemsonthisfloor();
  A::onthisfloor_items = static_cast<std::int32_t>(items.size());
  for (const std::string& name : items) A::onthisrun_treasurelist.push(name);
  A::onthisrun_keys += A::onthisfloor_keys;
  A::onthisrun_gems += A::onthisfloor_gems;
}

}  // namespace

void AIDirector::copymaptotestbuffer(bool entitiesblock) {
  for (std::int32_t x = 0; x < World::mapwidth; ++x)
    for (std::int32_t y = 0; y < World::mapheight; ++y) buffer(x, y) = World::at(x, y);
  if (entitiesblock)
    eachentity([](const config::Entclass& e) {
      if (World::inmap(e.xp, e.yp)) buffer(e.xp, e.yp) = Localworld::WALL;
    });
}

std::int32_t AIDirector::testbufferat(std::int32_t x, std::int32_t y) {
  return World::inmap(x, y) ? buffer(x, y) : Localworld::WALL;
}

void AIDirector::findentrance() {
  entrancex = entrancey = -1;
  for (std::int32_t y = 0; y < World::mapheight; ++y)
    for (std::int32_t x = 0; x < World::mapwidth; ++x)
      if (World::at(x, y) == Localworld::ENTRANCE) {
        entrancex = x;
        entrancey = y;
      }
}

std::int32_t AIDirector::countblocks(std::int32_t tile) {
  std::int32_t n = 0;
  for (std::int32_t y = 0; y < World::mapheight; ++y)
    for (std::int32_t x = 0; x < World::mapwidth; ++x) n += World::at(x, y) == tile ? 1 : 0;
  return n;
}

std::int32_t AIDirector::countgems() {
  std::int32_t n = 0;
  eachentity([&](const config::Entclass& e) { n += e.type == "treasure" ? 1 : 0; });
  return n;
}

std::vector<std::string> AIDirector::getitemsonthisfloor() {
  std::vector<std::string> names;
  eachentity([&](const config::Entclass& e) {
    if (e.type == "item") names.push_back(e.name);
  });
  return names;
}

bool AIDirector::floodtest_seekexit_throughlocks(std::int32_t x, std::int32_t y) {
  return flood(x, y, notwall, Localworld::STAIRS);
}

bool AIDirector::floodtest_seekexit_blockedbylockeddoors(std::int32_t x, std::int32_t y) {
  return flood(x, y, notwallorlock, Localworld::STAIRS);
}

bool AIDirector::floodtest_canreachkey(std::int32_t x, std::int32_t y) {
  return flood(x, y, notwallorlock, Localworld::KEY);
}

bool AIDirector::floodtest_seekenemy_everythingblocks(std::int32_t x, std::int32_t y) {
  return flood(x, y, notwall, Localworld::BANANAPEEL);
}

// Depth-first on purpose: the depth it reaches depends on the order of visits, and
// it never goes deeper than GUARDSPACEDEPTH + 1 levels.
void AIDirector::floodtest_guardspace(std::int32_t x, std::int32_t y, std::int32_t depth) {
  guardspace = std::max(guardspace, depth);
  if (depth > GUARDSPACEDEPTH || testbufferat(x, y) != Localworld::FLOOR) return;
  buffer(x, y) = Localworld::WALL;
  for (auto [dx, dy] : NEIGHBOURS)
    if (testbufferat(x + dx, y + dy) == Localworld::FLOOR) floodtest_guardspace(x + dx, y + dy, depth + 1);
}

bool AIDirector::assessroom() {
  tidydoors();
  findentrance();
  if (entrancex < 0) return false;
  if (!stairsandkeysreachable() || enemiesguardentrance()) return false;
  if (floor == 1 && countblocks(Localworld::LOCKEDDOOR) > 1) return false;
  if (crowded()) return false;
  removeboxedinguards();
  tradekeyforgem();
  placeshopkeepers();
  doorjoke();
  Localworld::updatelighting();
  tally();
  return true;
}

}  // namespace modernversion
