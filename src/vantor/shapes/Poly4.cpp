/*
 * Splits four given corners into a position and a local shape: the top-left of their bounding box
 * becomes x and y, and Quad gets the corners less that point. The corners and limits stay as they
 * were at construction, while getBounds follows the current position and scale.
 */
#include "vantor/shapes/Poly4.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vantor::shapes {

namespace {

// Corners (10, 5), (30, 5), (10, 25), (30, 25) become (0, 0), (20, 0), (0, 20), (20, 20). This
// runs before Poly4's own members are set, so it cannot read xmin and ymin.
std::array<platform::Point, 4> frombox(const std::array<platform::Point, 4>& c) {
  double left = Poly4::min4(c[0].x, c[1].x, c[2].x, c[3].x);
  double top = Poly4::min4(c[0].y, c[1].y, c[2].y, c[3].y);
  std::array<platform::Point, 4> local;
  for (std::size_t i = 0; i < c.size(); ++i) local[i] = {c[i].x - left, c[i].y - top};
  return local;
}

}  // namespace

Poly4::Poly4(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
             std::int32_t color)
    : Poly4({{{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}}}, color) {}

// _lowerRight is computed from the four limits, so they must stay declared ahead of it in the
// class.
Poly4::Poly4(const std::array<platform::Point, 4>& c, std::int32_t color)
    : Quad(frombox(c), color),
      p1(c[0]),
      p2(c[1]),
      p3(c[2]),
      p4(c[3]),
      xmin(min4(c[0].x, c[1].x, c[2].x, c[3].x)),
      xmax(max4(c[0].x, c[1].x, c[2].x, c[3].x)),
      ymin(min4(c[0].y, c[1].y, c[2].y, c[3].y)),
      ymax(max4(c[0].y, c[1].y, c[2].y, c[3].y)),
      _lowerRight{xmax - xmin, ymax - ymin} {
  x = xmin;
  y = ymin;
}

double Poly4::min4(double a, double b, double c, double d) {
  // Comparisons with a NaN are false, so std::min alone would give a result that depends on the
  // argument order.
  if (std::isnan(a) || std::isnan(b) || std::isnan(c) || std::isnan(d)) return std::numeric_limits<double>::quiet_NaN();
  return std::min({a, b, c, d});
}

double Poly4::max4(double a, double b, double c, double d) {
  if (std::isnan(a) || std::isnan(b) || std::isnan(c) || std::isnan(d)) return std::numeric_limits<double>::quiet_NaN();
  return std::max({a, b, c, d});
}

platform::Rect Poly4::getBounds(Space space) const {
  if (space == Space::Own) return {0, 0, _lowerRight.x, _lowerRight.y};
  platform::Rect r{x, y, _lowerRight.x * scalex, _lowerRight.y * scaley};
  // A mirrored object reaches back from its position.
  if (scalex < 0) {
    // The edge moves before the sign is turned: x 100 with width -40 becomes x 60 with width 40.
    r.x += r.width;
    r.width = -r.width;
  }
  if (scaley < 0) {
    r.y += r.height;
    r.height = -r.height;
  }
  return r;
}

}  // namespace vantor::shapes
