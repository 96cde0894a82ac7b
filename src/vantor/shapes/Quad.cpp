/*
 * Holds four vertices in the quad's own space and resizes by scale alone: the setters measure the
 * vertices and change scalex or scaley, and render passes the vertices on unscaled, since the
 * matrix carries the scale.
 */
#include "vantor/shapes/Quad.h"

#include <algorithm>

#include "platform/Render.h"

namespace vantor::shapes {

namespace {

// The pointer to member picks the axis, so both setters share one measurement.
double span(const std::array<platform::Point, 4>& v, double platform::Point::*axis) {
  auto [lo, hi] = std::minmax({v[0].*axis, v[1].*axis, v[2].*axis, v[3].*axis});
  return hi - lo;
}

}  // namespace

Quad::Quad(double width, double height, std::int32_t color)
    : Quad({{{0, 0}, {width, 0}, {0, height}, {width, height}}}, color) {}

Quad::Quad(const std::array<platform::Point, 4>& corners, std::int32_t color) : color(color), vertices(corners) {}

void Quad::setwidth(double value) {
  double unscaled = span(vertices, &platform::Point::x);
  // A quad 20 wide set to -40 gets scalex -2. One without any width falls back to 1, which avoids
  // a division by zero.
  scalex = unscaled != 0 ? value / unscaled : 1;
}

void Quad::setheight(double value) {
  double unscaled = span(vertices, &platform::Point::y);
  scaley = unscaled != 0 ? value / unscaled : 1;
}

void Quad::render(const platform::Matrix& modelview, double parentalpha) const {
  std::array<platform::Vertex, 4> corners;
  for (std::size_t i = 0; i < corners.size(); ++i) corners[i].position = vertices[i];
  platform::drawquad(corners, modelview, {static_cast<std::uint32_t>(color), parentalpha * alpha});
}

}  // namespace vantor::shapes
