#pragma once
// Small maps drawn as text for the path finders and the floor generator: '.' floor,
// '#' wall, '+' closed door, 'L' locked door, ' ' open ground (BACKGROUND), 'k' key,
// '~' blood, and the generator's door markers 'a' and 'b' (locked exit A and B) and
// 'r' (locked door); 'S' and 'T' are floor cells marking a start and a target.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "corvane/Astar.h"
#include "corvane/World.h"
#include "gamecontrol/Localworld.h"

namespace gridfixture {

using Rows = std::vector<std::string>;
using Cell = std::pair<std::int32_t, std::int32_t>;

inline Cell find(const Rows& rows, char mark) {
  for (std::size_t y = 0; y < rows.size(); ++y)
    if (auto x = rows[y].find(mark); x != std::string::npos)
      return {static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)};
  return {-1, -1};
}

struct Glyph {
  char c;
  std::int32_t kind;
};
inline constexpr Glyph GLYPHS[] = {
    {'.', gamecontrol::Localworld::FLOOR},
    {'#', gamecontrol::Localworld::WALL},
    {'+', gamecontrol::Localworld::DOOR},
    {'L', gamecontrol::Localworld::LOCKEDDOOR},
    {' ', gamecontrol::Localworld::BACKGROUND},
    {'k', gamecontrol::Localworld::KEY},
    {'~', gamecontrol::Localworld::BLOOD},
    {'a', gamecontrol::Localworld::CONSIDERLOCKEDEXIT_A},
    {'b', gamecontrol::Localworld::CONSIDERLOCKEDEXIT_B},
    {'r', gamecontrol::Localworld::CONSIDERLOCKEDDOOR},
};

// Characters outside the alphabet are floor.
inline std::int32_t tilekind(char c) {
  for (const Glyph& glyph : GLYPHS)
    if (glyph.c == c) return glyph.kind;
  return gamecontrol::Localworld::FLOOR;
}

// The map as rows in the same alphabet; a kind outside it shows as '?'.
inline Rows picture() {
  using corvane::World;
  Rows rows(static_cast<std::size_t>(World::mapheight), std::string(static_cast<std::size_t>(World::mapwidth), '?'));
  for (std::int32_t y = 0; y < World::mapheight; ++y)
    for (std::int32_t x = 0; x < World::mapwidth; ++x)
      for (const Glyph& glyph : GLYPHS)
        if (glyph.kind == World::at(x, y)) rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = glyph.c;
  return rows;
}

// The rows become the tile map, and its collision the path grid, the way the rules
// prepare a search.
inline void loadmap(const Rows& rows) {
  corvane::World::init();
  corvane::World::changemapsize(static_cast<std::int32_t>(rows[0].size()), static_cast<std::int32_t>(rows.size()));
  for (std::size_t y = 0; y < rows.size(); ++y)
    for (std::size_t x = 0; x < rows[y].size(); ++x)
      corvane::World::placetile(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y), tilekind(rows[y][x]));
  corvane::Astar::setmapcollision();
}

// The rows written straight into the path grid, '#' blocked, the way the floor
// generator prepares a corridor dig.
inline void blockgrid(const Rows& rows) {
  using corvane::Astar;
  Astar::changemapsize(static_cast<std::int32_t>(rows[0].size()), static_cast<std::int32_t>(rows.size()));
  for (std::size_t y = 0; y < rows.size(); ++y)
    for (std::size_t x = 0; x < rows[y].size(); ++x)
      Astar::contents.set(static_cast<std::int32_t>(x) + Astar::vmult[static_cast<std::int32_t>(y)],
                          rows[y][x] == '#' ? 1 : 0);
}

// Every path entry as "(x,y)", separated by blanks.
inline std::string entries() {
  using corvane::Astar;
  std::string s;
  for (std::int32_t i = 0; i < Astar::pathlength; ++i)
    s += (i ? " (" : "(") + std::to_string(Astar::pathx[i]) + "," + std::to_string(Astar::pathy[i]) + ")";
  return s;
}

// The rows with every path cell between the two ends marked '*'.
inline Rows drawpath(Rows rows) {
  using corvane::Astar;
  for (std::int32_t i = 2; i < Astar::pathlength - 1; ++i)
    rows[static_cast<std::size_t>(Astar::pathy[i])][static_cast<std::size_t>(Astar::pathx[i])] = '*';
  return rows;
}

}  // namespace gridfixture
