#pragma once
// A quad whose four corners can be anywhere. It covers the triangles (p1, p2, p3)
// and (p2, p4, p3): for a convex quadrilateral the corners go p1, p2, p4, p3 round
// it, and a triangle is a Poly4 whose p4 equals p3. The object sits at the top-left
// of the corners' bounding box, so the vertices land on the corners as given.

#include <array>
#include <cstdint>

#include "vantor/shapes/Quad.h"

namespace vantor::shapes {

class Poly4 : public Quad {
 public:
  Poly4(double x1 = 0, double y1 = 0, double x2 = 0, double y2 = 0, double x3 = 0, double y3 = 0, double x4 = 0,
        double y4 = 0, std::int32_t color = 0xFFFFFF);

  platform::Point p1, p2, p3, p4;
  double xmin, xmax, ymin, ymax;
  platform::Point _lowerRight;  // size of the bounding box

  // Not a number when any argument is not a number.
  static double min4(double a, double b, double c, double d);
  static double max4(double a, double b, double c, double d);

  enum class Space { Own, Parent };
  // The bounding box of the corners, in the object's own space or its parent's.
  platform::Rect getBounds(Space space) const;

 protected:
  Poly4(const std::array<platform::Point, 4>& corners, std::int32_t color);
};

}  // namespace vantor::shapes
