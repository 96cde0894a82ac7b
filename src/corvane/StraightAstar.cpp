/*
 * Runs the inherited search with an estimate of its own, handed over as a function. Only the
 * target is passed on, so pathfind first puts the start in slot 0 of the path arrays.
 */
#include "corvane/StraightAstar.h"

#include <cstdlib>

#include "corvane/Help.h"

namespace corvane {

std::int32_t StraightAstar::heuristic(std::int32_t cell, std::int32_t dir, std::int32_t tx, std::int32_t ty) {
  const bool sideways = dir == Help::LEFT || dir == Help::RIGHT;
  // From column 2, row 3 to target 5, 7 this is 3 + 4 = 7, or 8 when entered sideways.
  return std::abs(column(cell) - tx) + std::abs(row(cell) - ty) + (sideways ? 1 : 0);
}

void StraightAstar::checksquare(std::int32_t cell, std::int32_t dir, std::int32_t cost, std::int32_t tx,
                                std::int32_t ty) {
  opensquare(cell, dir, cost, tx, ty, heuristic);
}

void StraightAstar::pathfind(std::int32_t sx, std::int32_t sy, std::int32_t tx, std::int32_t ty) {
  pathx.set(0, sx);
  pathy.set(0, sy);
  findpath(tx, ty);
}

void StraightAstar::findpath(std::int32_t tx, std::int32_t ty) { search(tx, ty, heuristic); }

}  // namespace corvane
