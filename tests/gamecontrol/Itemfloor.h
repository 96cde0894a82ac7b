#pragma once
// A small floor drawn as text with the kinds of items, gems and characters
// registered, for the bumps, the item and gadget effects and the fire.
//
// Tiles: '.' floor, '#' wall, ' ' void, '+' door, 'o' open door, 'L' locked door,
// 'K' key, 'S' stairs, 'E' entrance, 'd' debris, 'r' rubble, '_' empty background,
// 'p' banana peel. Records, each on a floor cell: '@' the player, 'g' a guard of
// the kit's recording enemy kind, 'i' a Tazer, '$' a gem, 'n' a shopkeeper selling
// keys.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "corvane/Kindfixture.h"
#include "corvane/World.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Inventory.h"
#include "gamecontrol/Localworld.h"
#include "modernversion/Itemstats.h"
#include "objs/Ent_item.h"
#include "objs/Ent_npc.h"
#include "objs/Ent_treasure.h"
#include "support/Turnkit.h"

namespace itemfloor {

using Rows = std::vector<std::string>;
using gamecontrol::Localworld;

inline std::int32_t tilekind(char c) {
  switch (c) {
    case '#':
      return Localworld::WALL;
    case ' ':
      return Localworld::BACKGROUND;
    case '+':
      return Localworld::DOOR;
    case 'o':
      return Localworld::OPENDOOR;
    case 'L':
      return Localworld::LOCKEDDOOR;
    case 'K':
      return Localworld::KEY;
    case 'S':
      return Localworld::STAIRS;
    case 'E':
      return Localworld::ENTRANCE;
    case 'd':
      return Localworld::DEBRIS;
    case 'r':
      return Localworld::RUBBLE;
    case '_':
      return Localworld::EMPTYBACKGROUND;
    case 'p':
      return Localworld::BANANAPEEL;
    default:
      return Localworld::FLOOR;
  }
}

inline char tilechar(std::int32_t kind) {
  for (char c : std::string("# +oLKSEdr_p."))
    if (tilekind(c) == kind) return c;
  return '?';
}

// The fire thresholds the game's tile table gives: 30 for most kinds, 15 for the
// loose ones, never for void, the map's edges and the roof.
inline void setthresholds() {
  Localworld::worldblock.clear();
  for (std::int32_t kind = 0; kind <= Localworld::ROOFSTARS; ++kind) Localworld::worldblock.ref(kind).flamable = 30;
  for (std::int32_t kind : {Localworld::BACKGROUND, Localworld::OUTSIDE_EDGE, Localworld::OUTSIDE_ABYSS,
                            Localworld::ROOFBACKGROUND, Localworld::ROOFSTARS, Localworld::ROOFSIDE})
    Localworld::worldblock.ref(kind).flamable = -1;
  for (std::int32_t kind : {Localworld::OUTSIDE_GROUND, Localworld::BLOOD, Localworld::RUBBLE, Localworld::BANANAPEEL})
    Localworld::worldblock.ref(kind).flamable = 15;
}

// The turn kit's floor, with the kinds of items, gems and characters registered
// after its player and enemy kinds, and the item tables built.
struct Floor : testsupport::Floor {
  explicit Floor(const Rows& rows) : testsupport::Floor(rows, {{'g', {"none"}}}) {
    kindfixture::registerkind<objs::Ent_item>();
    kindfixture::registerkind<objs::Ent_treasure>();
    kindfixture::registerkind<objs::Ent_npc>();
    gamecontrol::Inventory::init();
    modernversion::Itemstats::init();
    setthresholds();
    player = (*this)['@'];
    guard = (*this)['g'];
    if (guard != -1) {
      ent(guard).type = "guard";
      ent(guard).collidable = true;
    }
    for (std::int32_t y = 0; y < corvane::World::mapheight; ++y)
      for (std::int32_t x = 0; x < corvane::World::mapwidth; ++x) {
        char c = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
        corvane::World::placetile(x, y, tilekind(c));
        place(c, x, y);
      }
  }

  // Live records stand in the way.
  std::int32_t create(std::int32_t x, std::int32_t y, const std::string& kind, const std::string& para1 = "") {
    std::int32_t i = corvane::Obj::createentity(x, y, kind, para1);
    kindfixture::ent(i).collidable = true;
    return i;
  }

  void place(char c, std::int32_t x, std::int32_t y) {
    switch (c) {
      case 'i':
        item = create(x, y, "item", "Tazer");
        break;
      case '$':
        gem = create(x, y, "treasure");
        break;
      case 'n':
        shopkeeper = create(x, y, "npc", "key");
        break;
      default:
        break;
    }
  }

  config::Entclass& ent(std::int32_t i) const { return kindfixture::ent(i); }

  // The tiles with every active record's mark over its cell.
  static Rows picture() {
    Rows rows = tiles();
    for (std::int32_t i = 0; i < corvane::Obj::nentity; ++i) {
      const config::Entclass& e = kindfixture::ent(i);
      if (!e.active || e.xp < 0 || e.yp < 0 || e.xp >= corvane::World::mapwidth || e.yp >= corvane::World::mapheight)
        continue;
      static const std::map<std::string, char> marks{
          {"player", '@'}, {"enemy", 'g'}, {"item", 'i'}, {"treasure", '$'}, {"npc", 'n'}};
      rows[static_cast<std::size_t>(e.yp)][static_cast<std::size_t>(e.xp)] = marks.at(e.rule);
    }
    return rows;
  }

  // The tiles row by row, as drawn.
  static Rows tiles() {
    Rows out;
    for (std::int32_t y = 0; y < corvane::World::mapheight; ++y) {
      out.emplace_back();
      for (std::int32_t x = 0; x < corvane::World::mapwidth; ++x) out.back() += tilechar(corvane::World::at(x, y));
    }
    return out;
  }

  // The fire layer row by row: '*' burning, '.' cold, a digit for heat up to 9,
  // '+' for more.
  static Rows fire() {
    Rows out;
    for (std::int32_t y = 0; y < corvane::World::mapheight; ++y) {
      out.emplace_back();
      for (std::int32_t x = 0; x < corvane::World::mapwidth; ++x) {
        std::int32_t v = corvane::World::fire[x + corvane::World::vmult[y]];
        out.back() += v > 99 ? '*' : v == 0 ? '.' : v > 9 ? '+' : static_cast<char>('0' + v);
      }
    }
    return out;
  }

  std::int32_t player = -1, guard = -1, item = -1, gem = -1, shopkeeper = -1;
};

}  // namespace itemfloor
