#pragma once
// The grid of outside screens around the tower. For now the fields the rules read;
// the grid itself comes with floor generation.

#include <cstdint>
#include <functional>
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

  // Filled by floor generation: the room seed of a grid cell. Replaceable, so that
  // tests can give fixed answers.
  static std::function<std::int32_t(std::int32_t x, std::int32_t y)> getroomseed;
  // Filled by floor generation: the outdoor style of a grid cell, "wasteland" off it.
  // Replaceable, as getroomseed is.
  static std::function<std::string(std::int32_t x, std::int32_t y)> roomat;
};

}  // namespace gamecontrol
