#pragma once
// A ring made of Poly4 segments between an inner and an outer radius, in a square
// of twice the outer radius with the centre in its middle. With few segments it is
// a polygonal ring; with inner radius 0 each segment is a triangle and the ring a
// filled polygon. Angles are radians, clockwise on screen.

#include <cstdint>
#include <vector>

#include "vantor/shapes/DisplayObject.h"
#include "vantor/shapes/Poly4.h"

namespace vantor::shapes {

class Ring : public DisplayObject {
 public:
  // A negative segment count takes one segment per pixel of outer radius, at least 8.
  Ring(double innerRadius, double outerRadius, std::int32_t color = 0xFFFFFF, int segments = -1,
       double startAngle = 0);

  double _innerRadius, _outerRadius, _outerRadius2;
  std::vector<Poly4> _polygons;  // the segments, in the order they are drawn

  static int automaticsegments(double outerRadius);

  // Whether a point of the ring's own space lies inside the outer circle (the hole
  // counts as inside; the circle itself does not).
  bool hitTest(platform::Point local) const;
  void setpolycolor(std::int32_t color);

  void render(const platform::Matrix& modelview, double parentalpha) const override;
};

class Disk : public Ring {
 public:
  explicit Disk(double radius, std::int32_t color = 0xFFFFFF, int segments = -1, double startAngle = 0)
      : Ring(0, radius, color, segments, startAngle) {}
};

}  // namespace vantor::shapes
