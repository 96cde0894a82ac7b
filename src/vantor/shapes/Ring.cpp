/*
 * Builds the segments once, in the constructor, round the centre (outerRadius, outerRadius); later
 * calls only recolour, hit-test or draw them. Each segment keeps a placement of its own, which
 * render joins with the ring's.
 */
#include "vantor/shapes/Ring.h"

#include <cmath>

#include "vantor/Lang.h"

namespace vantor::shapes {

namespace {

constexpr double PI = 3.141592653589793;

}  // namespace

int Ring::automaticsegments(double outerRadius) {
  // Rounds halves up: an outer radius of 20.5 gives 21 segments, and one of 3 is raised to 8.
  int rounded = toint(std::floor(0.5 + outerRadius));
  return rounded < 8 ? 8 : rounded;
}

Ring::Ring(double innerRadius, double outerRadius, std::int32_t color, int segments, double startAngle)
    : _innerRadius(innerRadius), _outerRadius(outerRadius), _outerRadius2(outerRadius * outerRadius) {
  // A count of 0 is taken as given and makes a ring without segments.
  int n = segments >= 0 ? segments : automaticsegments(outerRadius);
  _polygons.reserve(static_cast<std::size_t>(n));
  auto point = [&](double radius, double angle) {
    return platform::Point{radius * std::cos(angle) + outerRadius, radius * std::sin(angle) + outerRadius};
  };
  for (int k = 0; k < n; ++k) {
    // Segment k's end angle is computed exactly as segment k + 1's start, so the
    // segments share their edges and leave no gaps.
    double a1 = (k + k) * PI / n + startAngle;
    // With 8 segments and start angle 0, segment 0 runs from 0 to PI / 4.
    double a2 = ((k + 1) + (k + 1)) * PI / n + startAngle;
    platform::Point in1 = point(innerRadius, a1), out1 = point(outerRadius, a1);
    platform::Point in2 = point(innerRadius, a2), out2 = point(outerRadius, a2);
    // Inner and outer points alternate to suit Poly4's corner order, whose two triangles then fill
    // the segment.
    _polygons.emplace_back(in1.x, in1.y, out1.x, out1.y, in2.x, in2.y, out2.x, out2.y, color);
  }
}

bool Ring::hitTest(platform::Point local) const {
  double dx = local.x - _outerRadius, dy = local.y - _outerRadius;
  // With radius 10, a point 6 right of and 8 below the centre gives 100 on both sides and so is
  // outside.
  return _outerRadius2 > dx * dx + dy * dy;
}

void Ring::setpolycolor(std::int32_t color) {
  for (auto& polygon : _polygons) polygon.color = color;
}

void Ring::render(const platform::Matrix& modelview, double parentalpha) const {
  for (const auto& polygon : _polygons) {
    platform::Matrix placed = polygon.transformationmatrix();
    // The segment is placed within the ring first; the ring's matrix then moves and scales the
    // result.
    placed.concat(modelview);
    polygon.render(placed, parentalpha * alpha);
  }
}

}  // namespace vantor::shapes
