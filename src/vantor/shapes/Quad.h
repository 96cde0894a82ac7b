#pragma once
// A flat-coloured quad of four vertices. Vertex order 0, 1, 2, 3 draws as the
// triangles (0, 1, 2) and (1, 3, 2), so for a rectangle the order is top-left,
// top-right, bottom-left, bottom-right.

#include <array>
#include <cstdint>

#include "vantor/shapes/DisplayObject.h"

namespace vantor::shapes {

class Quad : public DisplayObject {
 public:
  explicit Quad(double width = 1, double height = 1, std::int32_t color = 0xFFFFFF);

  std::int32_t color;

  // Scales the quad so that it spans the size in its parent's pixels; a negative
  // size mirrors it, 0 leaves nothing to draw.
  void setwidth(double value);
  void setheight(double value);

  void render(const platform::Matrix& modelview, double parentalpha) const override;

 protected:
  Quad(const std::array<platform::Point, 4>& corners, std::int32_t color);

  std::array<platform::Point, 4> vertices;
};

}  // namespace vantor::shapes
