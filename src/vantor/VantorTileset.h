#pragma once
// A tileset: equal tiles under one name, numbered from 0, each an image of its own.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "vantor/shapes/Image.h"

namespace vantor {

struct VantorTileset {
  VantorTileset(std::string name, std::int32_t width, std::int32_t height)
      : name(std::move(name)), width(width), height(height) {}

  std::vector<shapes::Image> tiles;  // a tile's number is its index
  std::string name;
  std::int32_t width;  // tile size in pixels
  std::int32_t height;
};

}  // namespace vantor
