#include "vantor/shapes/Line.h"

#include <cmath>

namespace vantor::shapes {

namespace {

std::array<platform::Point, 4> corners(double x1, double y1, double x2, double y2, double thickness) {
  double length = std::sqrt((y2 - y1) * (y2 - y1) + (x2 - x1) * (x2 - x1));
  platform::Point d{(x2 - x1) / length, (y2 - y1) / length};
  platform::Point n{d.y, -d.x};
  double h = thickness * 0.5;
  // Each corner is an end plus or minus the normal, then pushed out along the line.
  return {{{x1 + h * n.x - h * d.x, y1 + h * n.y - h * d.y},
           {x1 - h * n.x - h * d.x, y1 - h * n.y - h * d.y},
           {x2 + h * n.x + h * d.x, y2 + h * n.y + h * d.y},
           {x2 - h * n.x + h * d.x, y2 - h * n.y + h * d.y}}};
}

}  // namespace

Line::Line(double x1, double y1, double x2, double y2, double thickness, std::int32_t color)
    : Poly4(corners(x1, y1, x2, y2, thickness), color), from{x1, y1}, to{x2, y2}, l1(p1), l2(p2), l3(p3), l4(p4) {}

}  // namespace vantor::shapes
