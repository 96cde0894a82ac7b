#pragma once
// One connection point of a room: the wall cell a corridor may leave through and
// the side it opens to.

#include <cstdint>

#include "corvane/Help.h"

namespace gamecontrol::misc {

struct Roomconnection {
  // Cell within the room.
  std::int32_t x = 0, y = 0;
  // Set once the point is listed or chosen.
  bool inuse = false;
  std::int32_t dir = corvane::Help::NODIRECTION;

  void clear();
  void set(std::int32_t px, std::int32_t py, std::int32_t direction);
  void use();
  bool operator==(const Roomconnection&) const = default;
};

}  // namespace gamecontrol::misc
