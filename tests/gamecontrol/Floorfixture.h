#pragma once
// Small floors drawn as text ('#' wall, '.' floor) over fresh pools with no kinds
// registered, for the light and facing rules, and the light layers drawn as text.

#include <cstdint>
#include <string>

#include "corvane/Gridfixture.h"
#include "corvane/Kindfixture.h"
#include "corvane/World.h"
#include "corvane/Worldfixture.h"
#include "gamecontrol/Localworld.h"

namespace floorfixture {

struct Plainfloor : worldfixture::Freshworld {
  explicit Plainfloor(const gridfixture::Rows& rows) { gridfixture::loadmap(rows); }

  // A live record of the rule at the cell, facing dir, with the light pattern.
  static std::int32_t place(const std::string& rule, std::int32_t x, std::int32_t y, const std::string& lightsource,
                            std::int32_t dir = 0) {
    std::int32_t i = corvane::Obj::createentity(x, y, rule);
    kindfixture::ent(i).lightsource = lightsource;
    kindfixture::ent(i).dir = dir;
    return i;
  }
};

// The layer's marked cells as '*', walls as '#', the rest as '.'.
inline gridfixture::Rows marks(const vantor::Growable<std::int32_t>& layer) {
  using corvane::World;
  gridfixture::Rows rows;
  for (std::int32_t y = 0; y < World::mapheight; ++y) {
    rows.emplace_back();
    for (std::int32_t x = 0; x < World::mapwidth; ++x)
      rows.back() += layer[World::cellindex(x, y)] == 1 ? '*' : World::collide(x, y) ? '#' : '.';
  }
  return rows;
}

inline std::int32_t count(const vantor::Growable<std::int32_t>& layer) {
  using corvane::World;
  std::int32_t n = 0;
  for (std::int32_t y = 0; y < World::mapheight; ++y)
    for (std::int32_t x = 0; x < World::mapwidth; ++x) n += layer[World::cellindex(x, y)] == 1 ? 1 : 0;
  return n;
}

// The tile kinds of floors drawn as pictures: '#' wall, '.' floor, '+' door, 'o' open
// door, 'L' locked door, 'k' key, '>' stairs, '"' blood, '*' roof stars, ' ' background.
inline std::int32_t kindof(char c) {
  using gamecontrol::Localworld;
  switch (c) {
    case '#': return Localworld::WALL;
    case '+': return Localworld::DOOR;
    case 'o': return Localworld::OPENDOOR;
    case 'L': return Localworld::LOCKEDDOOR;
    case 'k': return Localworld::KEY;
    case '>': return Localworld::STAIRS;
    case '"': return Localworld::BLOOD;
    case '*': return Localworld::ROOFSTARS;
    case ' ': return Localworld::BACKGROUND;
    default: return Localworld::FLOOR;
  }
}

// The map's cells become the kinds the rows show; the map keeps its size.
inline void paint(const gridfixture::Rows& rows) {
  for (std::size_t y = 0; y < rows.size(); ++y)
    for (std::size_t x = 0; x < rows[y].size(); ++x)
      corvane::World::placetile(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y), kindof(rows[y][x]));
}

// An open floor of w x h cells.
inline gridfixture::Rows open(std::int32_t w, std::int32_t h) {
  return gridfixture::Rows(static_cast<std::size_t>(h), std::string(static_cast<std::size_t>(w), '.'));
}

}  // namespace floorfixture
