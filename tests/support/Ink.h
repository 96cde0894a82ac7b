#pragma once
// What a drawing left on a picture cleared to black: the colours of its ink and
// the box round it.

#include <algorithm>
#include <climits>
#include <cstdint>
#include <set>

#include "platform/Pixels.h"

namespace testsupport {

struct Ink {
  std::set<std::uint32_t> colours;
  int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN;
  bool any() const { return !colours.empty(); }
};

// The ink in the rows top to bottom - 1; pixels of the colour ignored (0xRRGGBB)
// count as background too.
inline Ink inkin(const platform::Pixels& p, int top, int bottom, std::uint32_t ignored = 0) {
  Ink ink;
  for (int y = top; y < bottom; ++y)
    for (int x = 0; x < p.width; ++x)
      if (std::uint32_t pixel = p.at(x, y) & 0xFFFFFF; pixel != 0 && pixel != ignored) {
        ink.colours.insert(pixel);
        ink.left = std::min(ink.left, x);
        ink.right = std::max(ink.right, x);
        ink.top = std::min(ink.top, y);
        ink.bottom = std::max(ink.bottom, y);
      }
  return ink;
}

inline Ink inkin(const platform::Pixels& p) { return inkin(p, 0, p.height); }

}  // namespace testsupport
