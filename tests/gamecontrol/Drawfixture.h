#pragma once
// Floors drawn on the running engine with the game's tilesets and fonts, and
// pictures of glyphs placed one by one, to hold the play field's drawing against.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "corvane/World.h"
#include "gamecontrol/Floorfixture.h"
#include "gamecontrol/Localworld.h"
#include "support/Engine.h"
#include "support/Frame.h"
#include "support/Gamefont.h"
#include "vantor/Gfx.h"
#include "vantor/Text.h"

namespace drawfixture {

// The engine runs before the floor is built: its start-up starts the game's modules.
struct Startedengine {
  bool booted = bootengine();
};

// A floor from rows of the picture legend, every cell unseen, the camera at the
// map's corner and unpinned, on the engine with the game's tilesets and font.
struct Drawnfloor : Startedengine, floorfixture::Plainfloor, testsupport::Gamefont {
  explicit Drawnfloor(const gridfixture::Rows& rows)
      : Plainfloor(floorfixture::open(static_cast<std::int32_t>(rows[0].size()),
                                      static_cast<std::int32_t>(rows.size()))) {
    floorfixture::paint(rows);
    testsupport::resettext();
    vantor::Text::set_font("fffhomepage");
    for (const char* name : {"terminal", "colorterminal"}) vantor::Gfx::loadtiles(name, 12, 12);
    gamecontrol::Localworld::init();
    corvane::World::camerax = corvane::World::cameray = 0;
    corvane::World::noxcam = corvane::World::noycam = false;
  }
};

inline void setlayer(vantor::Growable<std::int32_t>& layer, std::int32_t x, std::int32_t y, std::int32_t v = 1) {
  layer.set(corvane::World::cellindex(x, y), v);
}

// One glyph drawn on its own: tinted, or untinted without a tint.
struct Glyph {
  std::string tileset;
  std::int32_t n;
  double x, y;
  std::int32_t tint = -1;
};
using Glyphs = std::vector<Glyph>;

// The screen buffer after one frame of the drawing over black.
inline platform::Pixels drawn(const std::function<void()>& draw) {
  testsupport::frame(draw, 0);
  return testsupport::picture();
}

inline platform::Pixels drawn(const Glyphs& glyphs) {
  return drawn([&] {
    for (const Glyph& g : glyphs) {
      if (g.tint >= 0) vantor::Gfx::imagecolor(g.tint);
      vantor::Gfx::drawtile(g.x, g.y, g.tileset, g.n);
      vantor::Gfx::imagecolor();
    }
  });
}

inline bool same(const platform::Pixels& a, const platform::Pixels& b) {
  return a.width == b.width && a.height == b.height && a.argb == b.argb;
}

}  // namespace drawfixture
