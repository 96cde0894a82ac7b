#pragma once
// The corridor digger's path finder: the same search over the same arrays as Astar,
// but its estimate counts cells and adds 1 for a cell entered sideways, so of the
// paths of equal length it follows the one that runs vertically first.

#include <cstdint>

#include "corvane/Astar.h"

namespace corvane {

struct StraightAstar : Astar {
  // Manhattan distance in cells, plus 1 when dir is LEFT or RIGHT.
  static std::int32_t heuristic(std::int32_t cell, std::int32_t dir, std::int32_t tx, std::int32_t ty);
  static void checksquare(std::int32_t cell, std::int32_t dir, std::int32_t cost, std::int32_t tx, std::int32_t ty);
  static void pathfind(std::int32_t sx, std::int32_t sy, std::int32_t tx, std::int32_t ty);
  static void findpath(std::int32_t tx, std::int32_t ty);
};

}  // namespace corvane
