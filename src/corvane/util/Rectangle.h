#pragma once
// An axis-aligned rectangle in real numbers, for the overlap tests of blocks and
// pixel motion.

#include <algorithm>

namespace corvane::util {

struct Rectangle {
  double x = 0, y = 0, width = 0, height = 0;

  // Rectangles that only touch along an edge or a corner, and a rectangle of zero
  // width or height, overlap nothing.
  bool intersects(const Rectangle& other) const {
    return std::max(x, other.x) < std::min(x + width, other.x + other.width) &&
           std::max(y, other.y) < std::min(y + height, other.y + other.height);
  }
  bool operator==(const Rectangle&) const = default;
};

}  // namespace corvane::util
