#pragma once
// A picture in memory: width x height pixels, row by row, each 0xAARRGGBB.
// Decoded images arrive in this form and textures are made from it.

#include <cstdint>
#include <vector>

namespace platform {

struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> argb;

  std::uint32_t at(int x, int y) const { return argb[static_cast<std::size_t>(y) * width + x]; }
};

}  // namespace platform
