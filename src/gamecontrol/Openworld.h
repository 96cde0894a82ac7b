#pragma once
// The grid of outside screens around the tower. For now the fields the rules read;
// the grid itself comes with floor generation.

#include <cstdint>
#include <string>

namespace gamecontrol {

struct Openworld {
  // True while play happens in the tower and on a run's outside screens; only the
  // older room change clears it.
  static bool inside;
  // The current cell of the grid, for the older room change.
  static std::int32_t worldx, worldy;
  // Updates left to show the world map.
  static std::int32_t viewmap;

  // Filled by floor generation: the room seed of a grid cell.
  static std::int32_t getroomseed(std::int32_t x, std::int32_t y);
  // Filled by floor generation: the outdoor style of a grid cell, "wasteland" off it.
  static std::string roomat(std::int32_t x, std::int32_t y);
};

}  // namespace gamecontrol
