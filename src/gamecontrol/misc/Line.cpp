/*
 * Stores the two end cells exactly as given, without ordering or checking them, and prints them as
 * text: 1, 2, 3, 4 gives "(1,2) - (3,4)".
 */
#include "gamecontrol/misc/Line.h"

namespace gamecontrol::misc {

Line::Line(std::int32_t ax, std::int32_t ay, std::int32_t bx, std::int32_t by) { setto(ax, ay, bx, by); }

void Line::setto(std::int32_t ax, std::int32_t ay, std::int32_t bx, std::int32_t by) {
  x1 = ax;
  y1 = ay;
  x2 = bx;
  y2 = by;
}

std::string Line::tostring() const {
  auto point = [](std::int32_t a, std::int32_t b) { return "(" + std::to_string(a) + "," + std::to_string(b) + ")"; };
  return point(x1, y1) + " - " + point(x2, y2);
}

}  // namespace gamecontrol::misc
