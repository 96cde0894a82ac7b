#include "gamecontrol/Draw.h"

#include <algorithm>

#include "Perlinarray.h"
#include "corvane/Ent.h"
#include "corvane/Help.h"
#include "corvane/Obj.h"
#include "corvane/World.h"
#include "gamecontrol/Drawglyph.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Localworld.h"
#include "vantor/Col.h"
#include "vantor/Core.h"
#include "vantor/Gfx.h"

namespace gamecontrol {

using corvane::ent;
using corvane::World;
using vantor::Gfx;

std::int32_t Draw::screentilewidth = 32;
std::int32_t Draw::screentileheight = 20;
std::int32_t Draw::cameraxoff = 0;
std::int32_t Draw::camerayoff = 0;
std::int32_t Draw::playerindex = 0;
std::int32_t Draw::currentblock = 0;
std::int32_t Draw::currentblock_south = 0;
std::int32_t Draw::backcolour = 0;
std::int32_t Draw::frontcolour = 0;
std::int32_t Draw::frontcolour_wallshade = 0;
std::int32_t Draw::twinkle = 0;
std::int32_t Draw::walldrawx = 0;
std::int32_t Draw::walldrawy = 0;
std::int32_t Draw::screenshake = 0;
std::int32_t Draw::flashlight = 0;

namespace {

using drawglyph::COLOURED;
using drawglyph::glyph;
using drawglyph::precoloured;

constexpr std::int32_t UNKNOWNGLYPH = '?';
constexpr std::int32_t DANGEROUS = 0xFF4444;
// Ready-coloured glyphs: the lit look 16 on, a wall's south face 1 on.
constexpr std::int32_t LITGLYPHS = 16;
constexpr std::int32_t SOUTHFACE = 1;
constexpr std::int32_t OUTLINE = 0x5380D1;

// How the camera follows the player on one axis: the player's distance from the
// screen's first cell and the cells the clamp keeps on the map. The map scrolls by
// the slide only where the clamped camera moved with the step: not after a step
// back toward the map's start (offset below 0) to a cell up to nearback or within
// farback of the end, nor after a step forward (offset above 0) to a cell up to
// nearforward or within farforward of the end.
struct Axis {
  std::int32_t lead, span;
  std::int32_t nearback, nearforward, farforward, farback;
};
// The rows clamp on 19 although the view has 20.
constexpr Axis COLUMNS{16, 32, 15, 16, 15, 16};
constexpr Axis ROWS{10, 19, 9, 10, 8, 9};

std::int32_t follow(const Axis& a, std::int32_t cell, std::int32_t mapsize) {
  std::int32_t camera = cell < a.lead ? 0 : cell - a.lead;
  return camera + a.span > mapsize ? mapsize - a.span : camera;
}

std::int32_t scroll(const Axis& a, std::int32_t cell, std::int32_t slide, std::int32_t mapsize) {
  std::int32_t offset = -slide;
  if (cell <= a.nearback && offset < 0) offset = 0;
  if (cell <= a.nearforward && offset > 0) offset = 0;
  if (cell + a.farforward >= mapsize && offset > 0) offset = 0;
  if (cell + a.farback >= mapsize && offset < 0) offset = 0;
  return offset;
}

// The pins of the room's camera mode.
void pincamera() {
  if (World::disablecamera) {
    World::camerax = World::cameray = 0;
    return;
  }
  if (World::noxcam) World::camerax = 0;
  if (World::noycam) World::cameray = 0;
}

// The camera on the player's cell, and with scrolling the map's scroll by its slide.
void followplayer(const config::Entclass& p, bool scrolling) {
  World::camerax = follow(COLUMNS, p.xp, World::mapwidth);
  World::cameray = follow(ROWS, p.yp, World::mapheight);
  if (!scrolling) return;
  Draw::cameraxoff = scroll(COLUMNS, p.xp, p.animx, World::mapwidth);
  if (World::cameray >= -1 && World::cameray + ROWS.span - 1 < World::mapheight)
    Draw::camerayoff = scroll(ROWS, p.yp, p.animy, World::mapheight);
}

// Twinkling stars: each cell shines briefly once a second, its neighbours in turn.
std::int32_t twinklestep(std::int32_t x, std::int32_t y) {
  Draw::twinkle = (vantor::Core::timer() + (x + y) * 100) % 1000;
  return Draw::twinkle < 800 ? 0 : Draw::twinkle < 900 ? 1 : 2;
}

// A wall shows its south face over any open cell below it. Only a worked-out colour
// paints the background under a wall.
void drawwallcell(std::int32_t x, std::int32_t y, double px, double py, const std::string& tileset, bool paintback,
                  std::int32_t look) {
  Draw::currentblock_south = World::at(x, y + 1);
  const bool face =
      Draw::currentblock_south != Localworld::WALL && Draw::currentblock_south != Localworld::BACKGROUND;
  const std::int32_t c = Localworld::charmap(x, y, Draw::currentblock);
  if (look != 2) {
    precoloured(px, py, c + (face ? SOUTHFACE : 0) + (look == 1 ? LITGLYPHS : 0));
    return;
  }
  if (paintback) Draw::filltile(vantor::toint(px), vantor::toint(py), Draw::backcolour);
  glyph(px, py, tileset, c, Draw::frontcolour);
  if (!face) return;
  glyph(px, py + 4, COLOURED, drawglyph::HALFGLYPH, Draw::backcolour);
  glyph(px, py, tileset, c + SOUTHFACE, Draw::frontcolour_wallshade);
}

// Every layer of one cell, looked up in the order the colour flags depend on.
void drawcell(std::int32_t x, std::int32_t y, std::int32_t px, std::int32_t py, const std::string& tileset) {
  Draw::currentblock = World::at(x, y);
  Draw::backcolour = Localworld::backcolourmap(x, y, Draw::currentblock);
  Draw::frontcolour = Localworld::colourmap(x, y, Draw::currentblock);
  Draw::frontcolour_wallshade = Localworld::colourmap_shade(x, y, Draw::currentblock);
  const bool paintback = Localworld::backgroundcolour_needschanging;
  const std::int32_t look = Localworld::foregroundcolour_needschanging;
  if (Draw::currentblock == Localworld::BACKGROUND) return;
  if (Localworld::fogat(x, y) != 1) {
    // Keys are remembered as a question mark even where nothing else shows.
    if (Draw::currentblock == Localworld::KEY) precoloured(px, py, UNKNOWNGLYPH);
    return;
  }
  if (Draw::currentblock == Localworld::WALL) {
    drawwallcell(x, y, px, py, tileset, paintback, look);
    return;
  }
  if (look == 2 || paintback) Draw::filltile(px, py, Draw::backcolour);
  const std::int32_t c = Localworld::charmap(x, y, Draw::currentblock);
  if (Draw::currentblock == Localworld::FLOOR && look != 2)
    precoloured(px, py, c + (look == 1 ? LITGLYPHS : 0));
  else if (Draw::currentblock == Localworld::ROOFSTARS)
    precoloured(px, py, c + twinklestep(x, y));
  else
    glyph(px, py, tileset, c, Draw::frontcolour);
}

// A record one walks through hides under a live record lower in the pool on its cell.
bool hidden(std::int32_t i) {
  const config::Entclass& e = ent(i);
  if (e.collidable) return false;
  for (std::int32_t j = 0; j < i; ++j) {
    const config::Entclass& other = ent(j);
    if (other.active && other.xp == e.xp && other.yp == e.yp) return true;
  }
  return false;
}

// An entity's cell on the screen with the map's scroll, and with its own slide.
struct Spot {
  std::int32_t ax, ay, px, py;
};

Spot spotof(const config::Entclass& e) {
  const std::int32_t ax = (e.xp - World::camerax) * Draw::tilewidth + Draw::cameraxoff;
  const std::int32_t ay = (e.yp - World::cameray) * Draw::tileheight + Draw::camerayoff;
  return {ax, ay, ax + e.animx, ay + e.animy};
}

// The entity's own glyph; a shaking one takes its x jolt, then its y jolt.
void entityglyph(const config::Entclass& e, const Spot& s) {
  double x = s.px, y = s.py;
  if (e.shakecount > 0) {
    x += vantor::toint(e.shakex());
    y += vantor::toint(e.shakey());
  }
  glyph(x, y, e.tileset, e.drawframe, e.col);
}

// The back colour of the map cell under the entity, leaving the flag that says
// whether it must be painted.
std::int32_t cellbackcolour(const config::Entclass& e) {
  return Localworld::backcolourmap(e.xp, e.yp, World::at(e.xp, e.yp));
}

struct Outline {
  std::int32_t dx, dy;
  std::int32_t bandx, bandy, bandw, bandh;
  std::int32_t linex, liney, linew, lineh;
};
// Below, above, right, left.
constexpr Outline OUTLINES[] = {
    {0, 1, 2, 6, 8, 6, 2, 8, 8, 2},
    {0, -1, 0, 0, 12, 6, 0, 2, 12, 2},
    {1, 0, 6, 0, 6, 12, 8, 0, 2, 12},
    {-1, 0, 0, 0, 6, 12, 2, 0, 2, 12},
};

void band(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, std::int32_t linex, std::int32_t liney,
          std::int32_t linew, std::int32_t lineh) {
  Gfx::fillbox(x, y, w, h, Game::backgroundcolour);
  Gfx::fillbox(linex, liney, linew, lineh, OUTLINE);
}

std::int32_t channelsof(std::int32_t col, double f) {
  std::int32_t out = 0;
  for (int shift : {16, 8, 0}) out |= vantor::toint(((col >> shift) & 0xFF) * f) << shift;
  return out;
}

// A white veil over the whole screen.
void veil(double alpha) { Gfx::fillbox(0, 0, Gfx::screenwidth, Gfx::screenheight, vantor::Col::WHITE, alpha); }

}  // namespace

void Draw::init() {
  screentilewidth = 32;
  screentileheight = 20;
}

void Draw::drawbackground() { Gfx::fillbox(0, 0, Gfx::screenwidth, Gfx::screenheight, Game::backgroundcolour); }

void Draw::drawmap(const std::string& tileset) {
  pincamera();
  cameraxoff = camerayoff = 0;
  playerindex = corvane::Obj::getplayer();
  if (playerindex >= 0) followplayer(ent(playerindex), true);
  for (std::int32_t y = World::cameray - (camerayoff > 0 ? 1 : 0); y <= World::cameray + screentileheight; ++y)
    for (std::int32_t x = World::camerax - (cameraxoff > 0 ? 1 : 0); x <= World::camerax + screentilewidth; ++x)
      drawcell(x, y, (x - World::camerax) * tilewidth + cameraxoff, (y - World::cameray) * tileheight + camerayoff,
               tileset);
}

void Draw::drawmapfade(std::int32_t x, std::int32_t y, const std::string&, std::int32_t radius) {
  pincamera();
  if (std::int32_t p = corvane::Obj::getplayer(); p >= 0) followplayer(ent(p), false);
  drawglyph::blackout(x, y, radius, World::camerax, World::cameray);
}

void Draw::drawentities() {
  for (std::int32_t i = 0; i < corvane::Obj::nentity; ++i) {
    const config::Entclass& e = ent(i);
    if (!e.active || e.invis || hidden(i)) continue;
    corvane::Obj::kind(e.rule).drawentity(i);
  }
}

void Draw::draw_default(std::int32_t i) {
  const config::Entclass& e = ent(i);
  const Spot s = spotof(e);
  filltile(s.px, s.py, Game::backgroundcolour);
  entityglyph(e, s);
}

void Draw::draw_default_player(std::int32_t i) {
  const config::Entclass& e = ent(i);
  const Spot s = spotof(e);
  filltile(s.px, s.py, cellbackcolour(e));
  entityglyph(e, s);
}

void Draw::draw_default_items(std::int32_t i) {
  const config::Entclass& e = ent(i);
  const Spot s = spotof(e);
  backcolour = cellbackcolour(e);
  if (Localworld::backgroundcolour_needschanging) filltile(s.px, s.py, backcolour);
  entityglyph(e, s);
}

void Draw::draw_unknown(std::int32_t i) {
  const Spot s = spotof(ent(i));
  filltile(s.ax, s.ay, Game::backgroundcolour);
  precoloured(s.px, s.py, UNKNOWNGLYPH);
}

void Draw::draw_unknown_dangerous(std::int32_t i) {
  const config::Entclass& e = ent(i);
  const Spot s = spotof(e);
  filltile(s.ax, s.ay, Game::backgroundcolour);
  glyph(s.px, s.py, e.tileset, UNKNOWNGLYPH, DANGEROUS);
}

void Draw::draw_defaultinit(std::int32_t, std::int32_t, std::int32_t, std::int32_t) {}

void Draw::filltile(std::int32_t x, std::int32_t y, std::int32_t col) {
  glyph(x, y, COLOURED, drawglyph::SOLIDGLYPH, col);
}

void Draw::filltile_half(std::int32_t x, std::int32_t y, std::int32_t col) {
  glyph(x, y, COLOURED, drawglyph::HALFGLYPH, col);
}

void Draw::precoloured_drawtile(std::int32_t tile, double x, double y) { precoloured(x, y, tile); }

void Draw::drawwall(std::int32_t x, std::int32_t y, std::int32_t px, std::int32_t py) {
  walldrawx = px;
  walldrawy = py;
  for (const Outline& o : OUTLINES)
    if (!World::collide(x + o.dx, y + o.dy))
      band(px + o.bandx, py + o.bandy, o.bandw, o.bandh, px + o.linex, py + o.liney, o.linew, o.lineh);
}

void Draw::draw_horizontal(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
  band(x + walldrawx, y + walldrawy, w, h, x + walldrawx, y + walldrawy + 2, w, 2);
}

void Draw::draw_vertical(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
  band(x + walldrawx, y + walldrawy, w, h, x + walldrawx + 2, y + walldrawy, 2, h);
}

std::int32_t Draw::shade(std::int32_t col, double f) { return channelsof(col, std::clamp(f, 0.0, 1.0)); }

std::int32_t Draw::addcolours(std::int32_t a, std::int32_t b) {
  std::int32_t sum = 0;
  for (int shift : {16, 8, 0}) sum |= std::min(((a >> shift) & 0xFF) + ((b >> shift) & 0xFF), 255) << shift;
  return sum;
}

std::int32_t Draw::getperlin(std::int32_t x, std::int32_t y) {
  // Tested before wrapping: a whole multiple of the table below zero wraps to 0.
  if (x < 0 || y < 0) return 0;
  return Perlinarray::perlinnoise[static_cast<std::size_t>(x % Perlinarray::WIDTH)]
                                 [static_cast<std::size_t>(y % Perlinarray::HEIGHT)];
}

void Draw::grayscale() { veil(0.25 - corvane::Help::glow / 1024.0); }

void Draw::alarmtransform(std::int32_t t) { veil((t < 250 ? t : 500 - t) * 0.1 / 250); }

void Draw::gfxflashlight() {}
void Draw::gfxscreenshake() {}
void Draw::outoffocusrender() {}
void Draw::drawparticles() {}

}  // namespace gamecontrol
