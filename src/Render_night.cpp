// The night outside the tower that the ending and the fall are drawn over: stars
// drifting right, rows of hills scrolling at their own speeds and the helicopter;
// and the end-of-level animation over the screens that have no map.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "Render.h"
#include "corvane/World.h"
#include "gamecontrol/Draw.h"
#include "gamecontrol/Drawglyph.h"
#include "modernversion/Modern.h"
#include "vantor/Core.h"
#include "vantor/Gfx.h"
#include "vantor/Random.h"
#include "vantor/Text.h"

using gamecontrol::Draw;
using gamecontrol::drawglyph::glyph;
using vantor::Core;
using vantor::Gfx;
using vantor::Random;
using vantor::toint;

// Distance from the right edge, not the left: a star is drawn at the width minus this, so a
// shrinking value drifts right. The three vectors run in parallel, one index per star.
std::vector<double> Render::star_x;
std::vector<double> Render::star_y;
std::vector<double> Render::star_speed;
std::int32_t Render::scrolloffset = 0;

namespace {

constexpr int STARS = 50;
constexpr std::int32_t SKY = 0x000022;
constexpr std::int32_t STARGLYPH = 23;
constexpr double SLOWEST = 0.25, FASTEST = 2.5;
constexpr std::int32_t HELICOPTERX = 40;
constexpr std::int32_t ROTORLEFT = 138, BODYLEFT = 154, TAIL = 26, LIGHT = 27;

// The rows of hills, far to near, by their resting top relative to the screen's middle.
struct Hillrow {
  std::int32_t count, dy, height, col, speed;
};
// Listed far to near because drawhills paints them in this order, and the nearer rows must cover
// the feet of those behind.
constexpr std::array<Hillrow, 3> HILLS = {{
    {3, -60, 50, 0x05240F, 20},
    {5, -30, 50, 0x054119, 40},
    {8, 30, 30, 0x0D7E31, 60},
}};

double randomstary() { return Random::_int(0, Gfx::screenheight); }
double randomspeed() { return Random::_float(SLOWEST, FASTEST); }

// 0 most of each second, then two brighter steps, each star on its own beat.
std::int32_t twinklestep(double y) {
  // The star's height shifts its beat: at timer 500 a star at y 4 gives 500 + 400 = 900, the
  // brightest step, while one at y 0 gives 500 and stays dim.
  const std::int64_t t = (static_cast<std::int64_t>(Core::timer()) + toint(y) * 100LL) % 1000;
  return t < 800 ? 0 : t < 900 ? 1 : 2;
}

}  // namespace

// Appends without clearing, so a second call would add another 50 stars to the field.
void Render::initstars() {
  for (int i = 0; i < STARS; ++i) {
    star_x.push_back(Random::_int(0, Gfx::screenwidth));
    star_y.push_back(randomstary());
    star_speed.push_back(randomspeed());
  }
}

void Render::drawstarfield() {
  Gfx::clearscreen(SKY);
  const double w = Gfx::screenwidth;
  for (std::size_t i = 0; i < star_x.size(); ++i) {
    Draw::precoloured_drawtile(STARGLYPH + twinklestep(star_y[i]), w - star_x[i], star_y[i]);
    star_x[i] -= star_speed[i];
    if (star_x[i] < -30) {
      // The overshoot is kept: -31 becomes the width plus 9, which draws the star at x -9, just
      // off the left edge. It returns with a new height and speed.
      star_x[i] = w + 40 + star_x[i];
      star_y[i] = randomstary();
      star_speed[i] = randomspeed();
    }
  }
}

void Render::drawbackdrop(std::int32_t count, std::int32_t y, std::int32_t height, std::int32_t col, std::int32_t speed,
                          std::int32_t style) {
  // Without this, a count of 0 would divide by zero below.
  if (count == 0) return;
  const std::int32_t w = Gfx::screenwidth;
  const std::int32_t p = toint(static_cast<double>(w) / count);
  const std::int32_t s = toint(std::fmod(Core::time() * speed, p));
  scrolloffset = -s;
  const std::int32_t bottom = y + height;
  // One peak more than the count, starting a whole period to the left, covers the gap that
  // scrolling opens. At width 384 with 3 peaks and a shift of 50, they run from -78 to 434.
  for (std::int32_t i = 0; i <= count; ++i) {
    const double left = p * (i - 1) + s, right = p * i + s, mid = p * (i - 0.5) + s;
    if (style == 0) {
      Gfx::filltri(left, bottom, mid, y, mid, bottom, col);
      Gfx::filltri(mid, y, right, bottom, mid, bottom, col);
    } else if (style > 0) {
      Gfx::filltri(left, y, right + p, bottom, right, bottom, col);
    } else {
      Gfx::filltri(left, bottom, right + p, y, right + p, bottom, col);
    }
  }
  Gfx::fillbox(0, bottom, w, Gfx::screenheight - bottom, col);
}

void Render::drawhelicopter(std::int32_t x, std::int32_t y, double scale) {
  const std::int32_t blink = Core::timer() % 200 <= 100 ? 3 : 0;
  // The tiles' spacing on screen: at scale 3 it is 36, so the columns start at x, x + 36 and x +
  // 72.
  const double u = 12 * scale;
  Gfx::scale(scale, scale);
  for (std::int32_t k = 0; k < 3; ++k) {
    Gfx::drawtile(x + k * u, y, "terminal", ROTORLEFT + blink + k);
    Gfx::drawtile(x + k * u, y + u, "terminal", BODYLEFT + blink + k);
  }
  Gfx::drawtile(x + u, y + 2 * u, "terminal", TAIL);
  glyph(x + 1.5 * u, y + 3 * u, "terminal", LIGHT, HEROYELLOW);
  Gfx::scale(1, 1);
}

// A positive below moves all the rows down. When not moving, the speed of 0 makes the shift 0, so
// the hills stand still.
void Render::drawhills(double below, bool moving) {
  for (const Hillrow& row : HILLS)
    drawbackdrop(row.count, toint(Gfx::screenheightmid + row.dy + below), row.height, row.col, moving ? row.speed : 0,
                 0);
}

// Swings between 20 and 60, around a height of 40.
std::int32_t Render::helicopterbob() { return toint(std::sin(Core::timer() / 800.0) * 20) + 40; }

void Render::standardbacking() {
  drawstarfield();
  drawhills(0, true);
  drawhelicopter(HELICOPTERX, helicopterbob(), 3);
}

void Render::closingfade() {
  const std::int32_t e = modernversion::Modern::endlevelanimationstate;
  if (e > 0) {
    // The reach is never under 10. A positive state counts back from it and a negative one counts
    // up from 0: with a reach of 20, 5 gives 15 and -5 gives 5. A state of 0 draws no fade.
    const double reach = std::max(Draw::screentileheight - 10.0, 10.0);
    Draw::drawfade_withoutmap(16, 10, corvane::World::tileset, toint(reach) - e);
  } else if (e < 0) {
    Draw::drawfade_withoutmap(16, 10, corvane::World::tileset, -e);
  }
  vantor::Text::align(vantor::Text::LEFT);
}
