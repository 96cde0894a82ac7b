#pragma once
// One rectangle of a level: a solid block for pixel motion, a trigger that starts a
// script, a damage area, or a door to another room.

#include <cstdint>
#include <string>

#include "corvane/util/Rectangle.h"

namespace corvane::util {

struct Blockclass {
  bool active = false;
  Rectangle rect;
  std::int32_t type = 0;
  // The script of a trigger, or the room "stage_level" a door leads to.
  std::string trigger = "null";
  // The cell where a door puts the player in its room.
  std::int32_t destx = 0, desty = 0;
  // The rectangle as it was given, kept for writing the level back.
  std::int32_t xp = 0, yp = 0, wp = 0, hp = 0;
  std::string doorname;

  void clear() { *this = Blockclass{}; }
  void rectset(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) { rect = {double(x), double(y), double(w), double(h)}; }
  bool operator==(const Blockclass&) const = default;
};

}  // namespace corvane::util
