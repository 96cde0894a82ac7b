#pragma once
// Small maps drawn as text for the path finders: '.' floor, '#' wall, '+' closed
// door, 'L' locked door, 'S' and 'T' floor cells marking a start and a target.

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

inline std::int32_t tilekind(char c) {
  using gamecontrol::Localworld;
  switch (c) {
    case '#': return Localworld::WALL;
    case '+': return Localworld::DOOR;
    case 'L': return Localworld::LOCKEDDOOR;
    default: return Localworld::FLOOR;
  }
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
