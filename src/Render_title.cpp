// The title screen: a corridor map, a figure walking it (the hero, then a guard,
// each on the path and on its mirror image in turn) and the three panels.

#include "Render.h"
#include "corvane/Help.h"
#include "gamecontrol/Draw.h"
#include "gamecontrol/Drawglyph.h"
#include "vantor/Col.h"
#include "vantor/Core.h"
#include "vantor/Gfx.h"
#include "vantor/Text.h"

using gamecontrol::Draw;
using gamecontrol::drawglyph::glyph;
using vantor::Col;
using vantor::Gfx;
using vantor::Text;

// clang-format off
const std::array<std::array<std::int32_t, 16>, 10> Render::titlescreenmap = {{
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1},
    {1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 0, 1},
    {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
    {1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1},
    {1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1},
    {1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1},
    {1, 0, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 0, 1},
    {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
    {1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    {1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
}};
// clang-format on
std::int32_t Render::titleherox = 1;
// One row below the map's last, which is row 9, so the figure walks in from under the edge.
std::int32_t Render::titleheroy = 10;
// Pixels still to slide towards the cell in titleherox and titleheroy. The cell changes first and
// the offset then shrinks to 0.
std::int32_t Render::titleheroanimx = 0;
std::int32_t Render::titleheroanimy = 0;
std::int32_t Render::titleheroframe = 112;
std::int32_t Render::titleguardframe = 112;
std::int32_t Render::titleherostate = 0;
std::int32_t Render::titleherostatedelay = 0;
bool Render::titleplayeronleftguardonright = false;
bool Render::titleshowguard = false;
std::int32_t Render::titleguardjumpframe = 0;

namespace {

constexpr std::int32_t BACKING = 0x112945, PANEL = 0x5892C7;
constexpr std::int32_t CELL = 24;
// The "colorterminal" tiles of the map's codes: floor, wall, wall front.
constexpr std::array<std::int32_t, 3> MAPTILES = {224, 192, 193};
constexpr std::int32_t WALKUP = 64, WALKACROSS = 112;
constexpr std::int32_t GUARDUP = 72, GUARDACROSS = 73, GUARDRESTART = 71, ALERT = 33;
// SLIDE has to be a multiple of SLIDESTEP, because the walks test for an offset of exactly 0.
constexpr std::int32_t PAUSE = 15, SLIDE = 24, SLIDESTEP = 8;

// The figure's states: the start, the first pause, the walks and pauses between.
constexpr std::int32_t START = 0, FIRSTPAUSE = 29, UPLEFT = 30, CORNER = 31, ACROSS = 32, SECONDCORNER = 33,
                       UPRIGHT = 34;

struct Panel {
  std::int32_t x, y, w, h, innerx, innery, innerw, innerh;
};

void panel(const Panel& p) {
  Gfx::fillbox(p.x, p.y, p.w, p.h, BACKING);
  Gfx::fillbox(p.innerx, p.innery, p.innerw, p.innerh, PANEL);
}

void text(double x, double y, const std::string& line, bool bold, double size) {
  if (bold)
    Draw::setboldtext();
  else
    Draw::setnormaltext();
  Text::set_size(size);
  Text::align(Text::CENTER);
  Text::display(x, y, line, Col::WHITE);
}

// A waiting step counts its delay down, then moves on.
bool waiting() {
  // The pause of 15 holds the figure for 15 calls; the next call finds 0 and lets the step go on.
  if (Render::titleherostatedelay <= 0) return false;
  --Render::titleherostatedelay;
  return true;
}

// One frame of a walk up: slide the last 24 pixels, else step a cell up or, at the
// end row, stop.
bool walkup(std::int32_t endrow) {
  if (Render::titleheroanimy != 0) {
    Render::titleheroanimy -= SLIDESTEP;
    return false;
  }
  if (Render::titleheroy == endrow) return true;
  --Render::titleheroy;
  // The new offset cancels the step, so nothing jumps: row 10 is at 240, and row 9 plus 24 is also
  // 240. The next three calls slide it to 232, 224 and 216, which makes four calls for a cell.
  Render::titleheroanimy = SLIDE;
  return false;
}

// The same as walkup but to the right, so the offset starts at -24 and rises to 0.
bool walkacross(std::int32_t endcolumn) {
  if (Render::titleheroanimx != 0) {
    Render::titleheroanimx += SLIDESTEP;
    return false;
  }
  if (Render::titleherox == endcolumn) return true;
  ++Render::titleherox;
  Render::titleheroanimx = -SLIDE;
  return false;
}

// Ends a walk: starts the pause at the corner and turns both figures to face the way of the next
// walk, as either may be the one on show.
void turn(std::int32_t next, std::int32_t heroframe, std::int32_t guardframe) {
  Render::titleherostate = next;
  Render::titleherostatedelay = PAUSE;
  Render::titleheroframe = heroframe;
  Render::titleguardframe = guardframe;
}

}  // namespace

// Moves the walk on by one frame and has to be called once per drawn frame. The route goes up
// column 1 to row 2, across to column 14, then up and out past the top.
void Render::advancetitlefigure() {
  std::int32_t& state = titleherostate;
  if (state == START) {
    titleherox = 1;
    titleheroy = 10;
    titleheroframe = WALKUP;
    titleguardframe = GUARDUP;
    state = 1;
  } else if (state <= FIRSTPAUSE) {
    // States 1 to 29 are a plain frame count before the first walk; the step from 29 lands on
    // UPLEFT.
    ++state;
    titleherostatedelay = 0;
  } else if (state == CORNER || state == SECONDCORNER) {
    if (!waiting()) ++state;
  } else if (waiting()) {
    return;
  } else if (state == UPLEFT) {
    if (walkup(2)) turn(CORNER, WALKACROSS, GUARDACROSS);
  } else if (state == ACROSS) {
    if (walkacross(14)) turn(SECONDCORNER, WALKUP, GUARDUP);
  } else if (state == UPRIGHT && walkup(-2)) {
    // The side flips only after a hero's walk, and it must be tested before titleshowguard
    // changes. The walks then run: hero on the path, guard on the path, hero mirrored, guard
    // mirrored.
    if (!titleshowguard) titleplayeronleftguardonright = !titleplayeronleftguardonright;
    titleshowguard = !titleshowguard;
    state = START;
    titleherostatedelay = 0;
    titleheroframe = WALKUP;
    titleguardframe = GUARDRESTART;
  }
}

void Render::drawtitlefigure() {
  const std::int32_t px = CELL * titleherox + titleheroanimx, py = CELL * titleheroy + titleheroanimy;
  // A half turn about the map's centre: column c becomes 15 - c and row r becomes 9 - r. The start
  // at column 1, row 10 becomes column 14, row -1, so the mirrored figure comes in at the top
  // right and walks down.
  const std::int32_t mirrorx = 360 - px, mirrory = 216 - py;
  if (!titleshowguard) {
    // Two walking frames alternate with the timer. The mirrored hero goes the opposite way, so his
    // frame moves by 16 to the set that faces it.
    const std::int32_t f = titleheroframe + 1 + (vantor::Core::timer() % 400 > 199 ? 1 : 0);
    if (!titleplayeronleftguardonright)
      glyph(px, py, "terminal", f, HEROYELLOW);
    else
      glyph(mirrorx, mirrory, "terminal", titleheroframe == WALKUP ? f + 16 : f - 16, HEROYELLOW);
    return;
  }
  // Runs from 120 down to 0 in twos and starts again, moving only while the guard is shown. The
  // tint below changes every five frames.
  titleguardjumpframe = titleguardjumpframe > 0 ? titleguardjumpframe - 2 : 120;
  const std::int32_t tint = titleguardjumpframe % 20 >= 10 ? 0xFFFF00 : 0xFF0000;
  const bool alert = corvane::Help::tenseconds % 60 < 30;
  if (titleplayeronleftguardonright)
    glyph(px, py, "terminal", alert ? ALERT : titleguardframe == GUARDUP ? GUARDRESTART : titleguardframe + 1, tint);
  else
    glyph(mirrorx, mirrory, "terminal", alert ? ALERT : titleguardframe, tint);
}

void Render::titlerender() {
  advancetitlefigure();
  Gfx::fillbox(0, 0, Gfx::screenwidth, Gfx::screenheight, BACKING);
  // The map and the figure are drawn at double size, on a grid of 24-pixel cells; the scale must
  // go back to 1 before the panels' text.
  Gfx::scale(2, 2);
  for (std::size_t r = 0; r < titlescreenmap.size(); ++r)
    for (std::size_t c = 0; c < titlescreenmap[r].size(); ++c) {
      const std::int32_t code = titlescreenmap[r][c];
      // A code without a tile in the table is skipped, which keeps the lookup in range.
      if (code >= 0 && code < static_cast<std::int32_t>(MAPTILES.size()))
        Draw::precoloured_drawtile(MAPTILES[static_cast<std::size_t>(code)], CELL * static_cast<double>(c),
                                   CELL * static_cast<double>(r));
    }
  drawtitlefigure();
  Gfx::scale(1, 1);

  const std::int32_t mx = Gfx::screenwidthmid, my = Gfx::screenheightmid, hgt = Gfx::screenheight;
  panel({76, 76, 232, 56, 78, 78, 228, 50});
  text(mx, 73, "Quandrel", true, 4);
  panel({206, my + 4, 112, 18, 208, my + 6, 108, 14});
  text(mx + 70, my + 6, "Press SPACE", false, 1);
  panel({76, hgt - 36, 232, 24, 78, hgt - 36, 228, 20});
  text(mx, hgt - 33, "A stealth game, one turn at a time", false, 1);
  Text::align(Text::LEFT);
  closingfade();
}
