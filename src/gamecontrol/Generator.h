#pragma once
// The floor generator: blueprints, placing and connecting room templates, walls
// and the things to place. For now its working point, the treasure pile count and
// the distance measure the entities use; the building itself comes with floor
// generation.

#include <cstdint>
#include <functional>
#include <string>

namespace gamecontrol {

struct Generator {
  // The working point, left by getrandompoint_awayfromedge among others.
  static std::int32_t tx, ty;
  // Piles the floor's treasure is split into.
  static std::int32_t treasuredrops;

  // Manhattan distance of two cells.
  static std::int32_t closestroom_getdist_straight(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
  // Filled by floor generation: builds one floor ("indoors") or outside screen into
  // the tile map, filling the placement lists "stairs" and "collectable". Replaceable,
  // so that tests can stand a fixed floor in for it.
  static std::function<void(const std::string& style, bool flag)> generate;
  // Filled by floor generation: the random-placement candidates into the path
  // finder's open list.
  static void setup_randomplacementlist();
  // Filled by floor generation: a point at least 2 cells from every edge into tx, ty.
  // Replaceable, as generate is.
  static std::function<void()> getrandompoint_awayfromedge;
};

}  // namespace gamecontrol
