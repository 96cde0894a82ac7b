#pragma once
// A thick line segment with square caps: the rectangle as wide as the thickness,
// centred on the segment and reaching half the thickness beyond each end. A line
// whose ends coincide has no direction and draws nothing.

#include <cstdint>

#include "vantor/shapes/Poly4.h"

namespace vantor::shapes {

class Line : public Poly4 {
 public:
  Line(double x1, double y1, double x2, double y2, double thickness, std::int32_t color);

  platform::Point from, to;
  platform::Point l1, l2, l3, l4;  // the corners, p1 to p4
};

}  // namespace vantor::shapes
