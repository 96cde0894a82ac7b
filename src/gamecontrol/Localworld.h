#pragma once
// The floor: tiles, light, sight, fog and fire. For now only the direction steps.

#include <cstdint>

namespace gamecontrol {

struct Localworld {
  // One step of dist cells in a direction: xstep is -dist for LEFT and dist for
  // RIGHT, ystep -dist for UP and dist for DOWN; 0 for anything else.
  static std::int32_t xstep(std::int32_t dir, std::int32_t dist = 1);
  static std::int32_t ystep(std::int32_t dir, std::int32_t dist = 1);
};

}  // namespace gamecontrol
