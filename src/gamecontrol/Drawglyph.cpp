/*
 * Draws single tiles, tinted or ready-coloured, and blacks out the cells outside a rectangle by
 * way of Draw::filltile.
 */
#include "gamecontrol/Drawglyph.h"

#include <cstdlib>

#include "gamecontrol/Draw.h"
#include "vantor/Gfx.h"

namespace gamecontrol::drawglyph {

using vantor::Gfx;

void glyph(double x, double y, const std::string& tileset, std::int32_t n, std::int32_t col) {
  Gfx::imagecolor(col);
  Gfx::drawtile(x, y, tileset, n);
  Gfx::imagecolor();
}

void precoloured(double x, double y, std::int32_t n) { Gfx::drawtile(x, y, PRECOLOURED, n); }

// Halving the column distance makes the opening twice as wide as high. At radius 3, 5 columns away
// is open (2.5) and 6 is black.
void blackout(std::int32_t x, std::int32_t y, std::int32_t radius, std::int32_t originx, std::int32_t originy) {
  for (std::int32_t r = originy; r <= originy + Draw::screentileheight; ++r)
    for (std::int32_t k = originx; k <= originx + Draw::screentilewidth; ++k)
      if (std::abs(x - k) * 0.5 >= radius || std::abs(y - r) >= radius)
        Draw::filltile((k - originx) * Draw::tilewidth, (r - originy) * Draw::tileheight, 0);
}

}  // namespace gamecontrol::drawglyph
