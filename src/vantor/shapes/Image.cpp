/*
 * Draws a texture as a single quad, and derives the image's size from the texture's size and the
 * scale.
 */
#include "vantor/shapes/Image.h"

#include <array>
#include <cmath>

#include "platform/Render.h"

namespace vantor::shapes {

// A mirrored image still has a positive size: a texture 20 wide at scalex -2 gives 40.
double Image::width() const { return texture ? texture->width() * std::abs(scalex) : 0; }

double Image::height() const { return texture ? texture->height() * std::abs(scaley) : 0; }

void Image::render(const platform::Matrix& modelview, double parentalpha) const {
  if (!texture) return;
  // Only the part of the texture that holds pixels is drawn; the rest is transparent.
  const platform::Rect& c = texture->content();
  // Each corner is used twice below: as the position to draw at and, through texel, as the point
  // of the surface to show there.
  const std::array<platform::Point, 4> corners = {
      {{c.x, c.y}, {c.x + c.width, c.y}, {c.x, c.y + c.height}, {c.x + c.width, c.y + c.height}}};
  std::array<platform::Vertex, 4> quad;
  for (std::size_t i = 0; i < quad.size(); ++i) quad[i] = {corners[i], texture->texel(corners[i])};
  platform::drawquad(quad, modelview, {static_cast<std::uint32_t>(color), parentalpha * alpha}, &texture->surface(),
                     smoothing);
}

}  // namespace vantor::shapes
