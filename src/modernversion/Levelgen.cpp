/*
 * Turns the design held in AIDirector into tiles in World and entities in Obj. createroom clears
 * the room, generates a map and then places things in a fixed order; Modern::buildfloor repeats it
 * until a build is accepted, so a build must not lean on the one before. Door candidates stay on
 * the map until doorpass settles them from the entrance side and the locked-exit flag. The door
 * and key swaps and the shopkeeper gather matching cells from the tile grid, shuffle them and use
 * the front of the list, so their picks follow the state of Rand.
 */
#include "modernversion/Levelgen.h"

#include <array>
#include <cstdlib>
#include <utility>
#include <vector>

#include "corvane/Ent.h"
#include "corvane/Help.h"
#include "corvane/Obj.h"
#include "corvane/Rand.h"
#include "corvane/World.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Generator.h"
#include "gamecontrol/Localworld.h"
#include "modernversion/AIDirector.h"
#include "modernversion/Modern.h"

namespace modernversion {

using corvane::Obj;
using corvane::Rand;
using corvane::World;
using gamecontrol::Game;
using gamecontrol::Localworld;
using Cell = std::pair<std::int32_t, std::int32_t>;

namespace {

constexpr std::int32_t BANNERTIME = 120;
// Cells round the player a shopkeeper may stand on, each way.
constexpr std::int32_t SHOPREACH = 4;

// Cells come out row by row from the top left, so the same map and the same Rand state lead to the
// same pick after a shuffle.
std::vector<Cell> cellsof(std::int32_t tile) {
  std::vector<Cell> cells;
  for (std::int32_t y = 0; y < World::mapheight; ++y)
    for (std::int32_t x = 0; x < World::mapwidth; ++x)
      if (World::at(x, y) == tile) cells.emplace_back(x, y);
  return cells;
}

// Up to n cells of the tile, drawn at random, become floor with a new entity on them.
void swapfor(std::int32_t tile, std::int32_t n, const std::string& rule, const std::string& name) {
  std::vector<Cell> cells = cellsof(tile);
  Rand::pshuffle(cells);
  // Taking the front of the shuffled list gives distinct cells. With n at 3 and two matching cells
  // both are changed; with n at 0 or below none is.
  for (std::int32_t i = 0; i < n && i < static_cast<std::int32_t>(cells.size()); ++i) {
    auto [x, y] = cells[static_cast<std::size_t>(i)];
    World::placetile(x, y, Localworld::FLOOR);
    Obj::createentity(x, y, rule, name);
  }
}

// What a candidate door becomes: locked on the side away from the entrance when the
// exit is locked; a plain door otherwise.
std::int32_t doorfor(std::int32_t tile) {
  using L = Localworld;
  if (tile == L::CONSIDERLOCKEDDOOR) return L::DOOR;
  // Tiles other than the three candidates pass through unchanged, which lets doorpass run this
  // over the whole map.
  if (tile != L::CONSIDERLOCKEDEXIT_A && tile != L::CONSIDERLOCKEDEXIT_B) return tile;
  if (!AIDirector::lockedexit) return L::DOOR;
  // With entrance A, an EXIT_B candidate locks and an EXIT_A one becomes a plain door; an entrance
  // that is neither A nor B locks nothing.
  const bool locked = (AIDirector::entrance == "A" && tile == L::CONSIDERLOCKEDEXIT_B) ||
                      (AIDirector::entrance == "B" && tile == L::CONSIDERLOCKEDEXIT_A);
  return locked ? L::LOCKEDDOOR : L::DOOR;
}

void doorpass() {
  for (std::int32_t y = 0; y < World::mapheight; ++y)
    for (std::int32_t x = 0; x < World::mapwidth; ++x) World::placetile(x, y, doorfor(World::at(x, y)));
}

bool isfloor(std::int32_t x, std::int32_t y) { return World::at(x, y) == Localworld::FLOOR; }
bool iswall(std::int32_t x, std::int32_t y) { return World::at(x, y) == Localworld::WALL; }

// Walls on one vertical and one horizontal side, floor on the two others and on the
// diagonal between them. (sx, sy) points at the walled sides.
bool innercorner(std::int32_t x, std::int32_t y, std::int32_t sx, std::int32_t sy) {
  // For (-1, -1) the walls are above and to the left, and the floor is to the right, below, and
  // diagonally below right.
  return iswall(x, y + sy) && iswall(x + sx, y) && isfloor(x - sx, y) && isfloor(x, y - sy) && isfloor(x - sx, y - sy);
}

bool inanycorner(std::int32_t x, std::int32_t y) {
  static constexpr std::array<Cell, 4> SIDES{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
  for (auto [sx, sy] : SIDES)
    if (innercorner(x, y, sx, sy)) return true;
  return false;
}

std::int32_t nonfloorneighbours(std::int32_t x, std::int32_t y) {
  std::int32_t n = 0;
  for (std::int32_t dy = -1; dy <= 1; ++dy)
    for (std::int32_t dx = -1; dx <= 1; ++dx)
      if ((dx != 0 || dy != 0) && !isfloor(x + dx, y + dy)) ++n;
  return n;
}

bool shopspot(std::int32_t x, std::int32_t y, std::int32_t px, std::int32_t py) {
  // A distance of 1 covers the four orthogonal neighbours; a diagonal cell is at distance 2 and is
  // not ruled out here.
  const bool besideplayer = std::abs(x - px) + std::abs(y - py) == 1;
  // Fewer than two non-floor neighbours means open floor. A cell along a straight wall has at
  // least three and fails, so inner corners need their own test to be let in.
  return isfloor(x, y) && !besideplayer && !World::anydoor(World::at(x - 1, y)) &&
         (nonfloorneighbours(x, y) < 2 || inanycorner(x, y));
}

}  // namespace

void Levelgen::createroom() {
  Game::clearroom();
  Game::floor = AIDirector::floor;
  // X matches neither side, so the side left by a rejected build cannot decide which door locks in
  // this one.
  AIDirector::entrance = "X";
  Modern::updatepalette();
  Game::showmessage(Game::floor == Modern::ROOFTOP ? "ROOFTOP" : "FLOOR " + std::to_string(Game::floor), "white",
                    BANNERTIME);
  gamecontrol::Generator::generateroom(Rand::ppick(AIDirector::blueprint.vec()));

  Game::changeplacement("stairs");
  if (gamecontrol::Generator::lastblueprint == "intro_topfloor")
    Game::place("entrance", "", true);
  else
    Game::place("entrance");
  Game::placeatentrance("player");

  Game::changeplacement("collectable");
  for (std::int32_t i = 0; i < AIDirector::gems; ++i) Game::place("treasure", "gem");
  for (std::int32_t i = 0; i < AIDirector::keys; ++i) Game::place("key");
  for (const std::string& type : AIDirector::enemylist) Game::placeatrandom("enemy", type);

  Game::changeplacement("stairs");
  Game::place("exit");
  // doorfor reads the entrance side, which each build resets to X. Run before the side is known,
  // this would turn both exit candidates into plain doors and leave none to lock.
  doorpass();

  Game::changeplacement("collectable");
  for (const std::string& name : AIDirector::weaponlist) Game::place("item", name);
  for (const std::string& name : AIDirector::itemlist) Game::place("item", name);

  Localworld::setroomfog(AIDirector::roomlit ? 1 : 0);
  Localworld::updatelighting();
  Game::turn = "playermove";
}

void Levelgen::firebox(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
  for (std::int32_t r = y; r < y + h; ++r)
    for (std::int32_t j = 0; j < w; ++j) {
      const std::int32_t cx = x + j;
      if (!corvane::Help::inboxw(cx, r, 0, 0, World::mapwidth, World::mapheight)) continue;
      // The border is that of the rectangle, not of the map. For a box starting at x = -2, map
      // column 0 is j = 2 and counts as inner, so it burns without gaps and the fire joins up
      // across screens.
      const bool border = r == y || r == y + h - 1 || j == 0 || j == w - 1;
      if (!border || Rand::prandom() < 0.5) Localworld::startfire(cx, r);
    }
}

std::int32_t Levelgen::stringseed(const std::string& text) {
  std::int32_t sum = 0;
  // Byte order does not matter: "ab" and "ba" both give 97 + 98 = 195. The unsigned type keeps
  // bytes above 127 positive, and a long text wraps round instead of overflowing.
  for (unsigned char c : text) sum = vantor::wrapadd(sum, c);
  return sum;
}

void Levelgen::swaprealdoorforfakedoor(std::int32_t n) { swapfor(Localworld::DOOR, n, "item", "portable door"); }

std::int32_t Levelgen::countlockeddoors() { return AIDirector::countblocks(Localworld::LOCKEDDOOR); }

std::int32_t Levelgen::countkeys() { return AIDirector::countblocks(Localworld::KEY); }

void Levelgen::swapkeysforgems(std::int32_t n) { swapfor(Localworld::KEY, n, "treasure", "gem"); }

void Levelgen::placeshopkeeper(const std::string& name) {
  const std::int32_t p = Obj::getplayer();
  if (p < 0) return;
  const config::Entclass& player = corvane::ent(p);
  std::vector<Cell> spots;
  // The window is 9 by 9 cells centred on the player, and every cell that passes shopspot has one
  // entry in the list.
  for (std::int32_t dy = -SHOPREACH; dy <= SHOPREACH; ++dy)
    for (std::int32_t dx = -SHOPREACH; dx <= SHOPREACH; ++dx)
      if (shopspot(player.xp + dx, player.yp + dy, player.xp, player.yp))
        spots.emplace_back(player.xp + dx, player.yp + dy);
  if (spots.empty()) return;
  Rand::pshuffle(spots);
  Obj::createentity(spots[0].first, spots[0].second, "npc", name);
}

}  // namespace modernversion
