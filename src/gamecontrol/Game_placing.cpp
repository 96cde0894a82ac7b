// Placing things on a new floor: the named placement lists the floor generator
// fills, random floor cells, the entrance, and the path finder's list of cells
// where enemies may stand. Every choice draws from the floor's seeded generator
// in a fixed order, so a seed always gives the same floor.

#include <cstdlib>
#include <unordered_map>

#include "corvane/Astar.h"
#include "corvane/Ent.h"
#include "corvane/Help.h"
#include "corvane/Obj.h"
#include "corvane/Rand.h"
#include "corvane/World.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Localworld.h"
#include "modernversion/AIDirector.h"
#include "vantor/Debug.h"
#include "vantor/S.h"

namespace gamecontrol {

using corvane::Obj;
using corvane::Rand;
using corvane::World;

namespace {

// A map without the sought tile would otherwise be searched for ever.
constexpr std::int32_t RANDOMCELLTRIES = 100000;
// Redraws of an enemy's candidate cell while another record stands on it.
constexpr std::int32_t CANDIDATEDRAWS = 100;
constexpr std::int32_t AWAYDRAWS = 100;
constexpr std::int32_t AWAYDISTANCE = 6;

std::int32_t listindex(const std::string& name) {
  auto found = Game::placementindex.find(name);
  return found == Game::placementindex.end() ? 0 : found->second;
}

// One cell of the map and one past its far edges, x drawn before y.
void drawcell() {
  Game::tx = Rand::pbelow(World::mapwidth + 1);
  Game::ty = Rand::pbelow(World::mapheight + 1);
}

// A random cell of the tile kind into tx, ty; false, with a log line, when every
// try missed.
bool randomcell(std::int32_t tile, const char* caller) {
  Game::tx = -1;
  for (std::int32_t tries = 0; tries < RANDOMCELLTRIES; ++tries) {
    drawcell();
    if (World::at(Game::tx, Game::ty) == tile) return true;
  }
  vantor::Debug::log(std::string("Game.") + caller + ": no cell of tile " + std::to_string(tile) + " in " +
                     std::to_string(RANDOMCELLTRIES) + " tries; nothing placed");
  return false;
}

// The tile words of place; anything else is an entity rule.
const std::unordered_map<std::string, std::int32_t>& tilewords() {
  static const std::unordered_map<std::string, std::int32_t> words{{"entrance", Localworld::ENTRANCE},
                                                                  {"exit", Localworld::STAIRS},
                                                                  {"stairs", Localworld::STAIRS},
                                                                  {"key", Localworld::KEY}};
  return words;
}

void putthing(const std::string& thing, const std::string& para) {
  auto word = tilewords().find(thing);
  if (word != tilewords().end())
    World::placetile(Game::tx, Game::ty, word->second);
  else
    Obj::createentity(Game::tx, Game::ty, thing, para);
}

void candidate(std::int32_t i) {
  Game::tx = i;
  Game::tx1 = corvane::Astar::fcost[i];
  Game::ty1 = corvane::Astar::gcost[i];
}

}  // namespace

void Game::addplacement(const std::string& list, const std::string& contents, std::int32_t x, std::int32_t y,
                        std::int32_t odds) {
  placement[static_cast<std::size_t>(listindex(list))].add(x, y, contents, odds);
}

void Game::changeplacement(const std::string& name) { currentplacement = listindex(name); }

void Game::place(const std::string& thing, const std::string& para, bool first) {
  if (vantor::S::lowercase(para) == "nothing") return;
  misc::Placementclass& list = placement[static_cast<std::size_t>(currentplacement)];
  if (first) {
    temp = list.length > 0 ? 0 : -1;
    if (temp == 0) list.selection = 0;
  } else {
    temp = list.pick();
  }
  if (temp < 0) {
    if (!randomcell(Localworld::FLOOR, "place")) return;
  } else {
    tx = list.x(temp);
    ty = list.y(temp);
    if (thing == "entrance" && (temp == 0 || temp == 1)) modernversion::AIDirector::entrance = temp == 0 ? "A" : "B";
    list.remove();
  }
  putthing(thing, para);
}

void Game::placeatentrance(const std::string& thing, const std::string& para) {
  tx = ty = -1;
  for (std::int32_t y = 0; y < World::mapheight; ++y)
    for (std::int32_t x = 0; x < World::mapwidth; ++x)
      if (World::at(x, y) == Localworld::ENTRANCE) {
        tx = x;
        ty = y;
      }
  if (tx == -1) return;
  attempts = 5;
  while (World::collide(tx + Localworld::xstep(playerdir), ty + Localworld::ystep(playerdir))) {
    playerdir = corvane::Help::clockwise(playerdir);
    if (attempts-- <= 0) break;
  }
  Obj::createentity(tx, ty, thing, para);
}

std::int32_t Game::placeatrandom(const std::string& thing, const std::string& para) {
  const auto draw = [] { candidate(Rand::pbelow(corvane::Astar::oln)); };
  draw();
  for (std::int32_t draws = 1; draws < CANDIDATEDRAWS && checkforentity(tx1, ty1) >= 0; ++draws) draw();
  return Obj::createentity(tx1, ty1, thing, para);
}

void Game::createentrance(std::int32_t, std::int32_t) {
  if (randomcell(Localworld::FLOOR, "createentrance")) World::placetile(tx, ty, Localworld::ENTRANCE);
}

void Game::placeatrandom_outside(const std::string& thing, const std::string& para) {
  if (randomcell(Localworld::OUTSIDE_GROUND, "placeatrandom_outside")) Obj::createentity(tx, ty, thing, para);
}

void Game::pplaceatrandom_outside(const std::string& thing, const std::string& para) {
  placeatrandom_outside(thing, para);
}

void Game::item_placeatrandom(std::int32_t tile) {
  if (randomcell(Localworld::FLOOR, "item_placeatrandom")) World::placetile(tx, ty, tile);
}

void Game::item_placeatrandom_awayfromplayer(std::int32_t tile) {
  const std::int32_t p = Obj::getplayer();
  if (p < 0) return;
  tx1 = corvane::ent(p).xp;
  ty1 = corvane::ent(p).yp;
  tx = -1;
  attempts = AWAYDRAWS;
  while (tx == -1 || World::at(tx, ty) != Localworld::FLOOR || std::abs(tx - tx1) < AWAYDISTANCE ||
         std::abs(ty - ty1) < AWAYDISTANCE) {
    drawcell();
    if (attempts-- < 2) return;
  }
  World::placetile(tx, ty, tile);
}

bool Game::entranceclear() { return true; }

std::int32_t Game::numberofenemies() {
  std::int32_t count = 0;
  for (std::int32_t i = 0; i < Obj::nentity; ++i) {
    const config::Entclass& e = corvane::ent(i);
    if (e.active && e.rule == "enemy") ++count;
  }
  return count;
}

}  // namespace gamecontrol
