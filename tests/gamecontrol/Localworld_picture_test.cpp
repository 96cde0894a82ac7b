// A floor drawn cell by cell from the per-cell lookups, the way the map drawing
// asks for them, under a torch and a laser beam.

#include <gtest/gtest.h>

#include "corvane/Help.h"
#include "gamecontrol/Floorfixture.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Localworld.h"
#include "support/Engine.h"
#include "support/Frame.h"
#include "support/Gamefont.h"
#include "support/Golden.h"
#include "vantor/Gfx.h"

using corvane::Help;
using corvane::World;
using floorfixture::Plainfloor;
using gamecontrol::Localworld;
using vantor::Gfx;

namespace {

// The tile size used to cut up the tilesets and the spacing of the cells on screen must agree.
constexpr std::int32_t TILE = 12;
constexpr std::int32_t SOLIDGLYPH = 17, HALFGLYPH = 18, UNKNOWNGLYPH = '?';

void glyph(double x, double y, const char* tileset, std::int32_t n, std::int32_t colour = 0xFFFFFF) {
  Gfx::imagecolor(colour);
  Gfx::drawtile(x, y, tileset, n);
  // The tint is global drawing state, so it is reset here, or the next tile would inherit it.
  Gfx::imagecolor();
}

// One cell, all its layers: the background square when it must be painted, then the
// glyph, tinted with the worked-out colour or taken ready-coloured for the palette's
// plain lit (F = 1) and remembered (F = 0) colours, and the south face of a wall.
void drawcell(std::int32_t x, std::int32_t y) {
  const std::int32_t kind = World::at(x, y);
  const std::int32_t back = Localworld::backcolourmap(x, y, kind);
  const std::int32_t front = Localworld::colourmap(x, y, kind);
  const std::int32_t shade = Localworld::colourmap_shade(x, y, kind);
  // The flags are side effects of the lookups above and hold the result of the latest one, so they
  // are copied before another lookup can change them.
  const bool paintback = Localworld::backgroundcolour_needschanging;
  const std::int32_t f = Localworld::foregroundcolour_needschanging;
  const std::int32_t c = Localworld::charmap(x, y, kind);
  const double px = x * TILE, py = y * TILE;
  const bool seen = Localworld::fogat(x, y) == 1;
  if (kind == Localworld::BACKGROUND) return;
  if (!seen) {
    // A key shows as a question mark before its cell has been seen; other kinds stay blank.
    if (kind == Localworld::KEY) glyph(px, py, "colorterminal", UNKNOWNGLYPH);
    return;
  }
  if (kind == Localworld::WALL) {
    const std::int32_t south = World::at(x, y + 1);
    // A wall has a visible face where the cell below it is neither wall nor background.
    const bool face = south != Localworld::WALL && south != Localworld::BACKGROUND;
    if (f == 2) {
      if (paintback) glyph(px, py, "terminal", SOLIDGLYPH, back);
      glyph(px, py, "terminal", c, front);
      if (face) {
        // The face is painted over the wall glyph: a half block four pixels lower in the
        // background colour, then the next glyph in the shaded colour. Swapping the two would
        // cover the glyph.
        glyph(px, py + 4, "terminal", HALFGLYPH, back);
        glyph(px, py, "terminal", c + 1, shade);
      }
    } else {
      // The ready-coloured tileset keeps the wall with a face one tile further on and the lit set
      // 16 further on: a lit wall with code 192 and a face uses 192 + 1 + 16 = 209.
      glyph(px, py, "colorterminal", c + (face ? 1 : 0) + (f == 1 ? 16 : 0));
    }
    return;
  }
  if (f == 2 || paintback) glyph(px, py, "terminal", SOLIDGLYPH, back);
  if (kind == Localworld::FLOOR && f != 2)
    glyph(px, py, "colorterminal", c + (f == 1 ? 16 : 0));
  else
    glyph(px, py, "terminal", c, front);
}

}  // namespace

TEST(Localworld, AFloorUnderATorchAndALaserDrawsFromTheCellLookups) {
  const gridfixture::Rows rows = {
      "######################   ",   //
      "#........#..........k#   ",   //
      "#...\"....#...........#   ",  //
      "#........+......L....#   ",   //
      "#........#...........#   ",   //
      "####o#####..>........#   ",   //
      "#........#...........#   ",   //
      "#........#...........#   ",   //
      "#........###.####....#   ",   //
      "#....................#   ",   //
      "######################   ",   //
  };
  ASSERT_TRUE(bootengine());
  Plainfloor floor(
      floorfixture::open(static_cast<std::int32_t>(rows[0].size()), static_cast<std::int32_t>(rows.size())));
  floorfixture::paint(rows);
  testsupport::Gamefont assets;
  for (const char* name : {"terminal", "colorterminal"}) Gfx::loadtiles(name, TILE, TILE);

  Localworld::init();
  Localworld::setroomfog(1);
  // Columns from 15 on are made unseen again, so the key at column 20 has to appear as a question
  // mark. The update below then marks what the player at (12, 4) sees.
  for (std::int32_t y = 0; y < World::mapheight; ++y)
    for (std::int32_t x = 15; x < World::mapwidth; ++x) World::fog.set(World::cellindex(x, y), 0);
  Plainfloor::place("player", 12, 4, "close");
  Plainfloor::place("enemy", 2, 3, "directional", Help::RIGHT);
  Plainfloor::place("enemy", 12, 9, "laser_narrow", Help::UP);
  Localworld::updatelighting();
  Localworld::highlightpoint(5, 7);
  Localworld::highlightpoint(6, 7);
  // Highlighting a point restarts the countdown at 20, so the value for the picture must be set
  // after both calls.
  gamecontrol::Game::highlightcooldown = 12;

  testsupport::frame(
      [] {
        // The loops run one cell past each edge, so lookups off the map are part of the picture.
        for (std::int32_t y = -1; y <= World::mapheight; ++y)
          for (std::int32_t x = -1; x <= World::mapwidth; ++x) drawcell(x, y);
      },
      gamecontrol::Game::backgroundcolour);
  EXPECT_TRUE(matchesgolden(testsupport::picture(), "gamecontrol", "litfloor"));
}
