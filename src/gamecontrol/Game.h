#pragma once
// The turn engine and the rules of play. For now only the cell query that the
// entity pool's random walk needs.

#include <cstdint>

namespace gamecontrol {

struct Game {
  // The first live, collidable entity standing on the cell; else -2 for a solid
  // cell; else -1 (free).
  static std::int32_t checkforentity(std::int32_t x, std::int32_t y);
};

}  // namespace gamecontrol
