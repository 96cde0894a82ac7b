#pragma once
// The grid of outside screens around the tower, 40 x 18 cells, each with a kind
// (ruin, river, road, building, camp) that names the style its screen is built in,
// and a room seed its screen's random numbers start from. Built once at start-up
// from a seed text; the older outside flow walks it and the world-map view draws it.
// The kinds and seeds live in World's overview layers, cell (x, y) at
// x + y x worldwidth; every access off the grid reads 0 and writes nothing.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "gamecontrol/misc/Worldblockclass.h"

namespace gamecontrol {

struct Openworld {
  // Cell kinds. PIT is never generated: it is what off-grid cells read.
  static constexpr std::int32_t PIT = 0;
  static constexpr std::int32_t RUIN1 = 1;
  static constexpr std::int32_t RUIN2 = 2;
  static constexpr std::int32_t RUIN3 = 3;
  static constexpr std::int32_t RUIN4 = 4;
  static constexpr std::int32_t RIVER = 5;
  static constexpr std::int32_t BUILDING = 6;
  static constexpr std::int32_t ROAD = 7;
  static constexpr std::int32_t CAMP = 8;

  static constexpr std::int32_t WORLDBLOCKS = 100;
  // An outside screen's size in cells.
  static constexpr std::int32_t SCREENWIDTH = 32;
  static constexpr std::int32_t SCREENHEIGHT = 19;

  // 0 until generate.
  static std::int32_t worldwidth, worldheight;
  static std::int32_t worldseed;
  // The player's cell on the grid; generate puts it on the camp.
  static std::int32_t worldx, worldy;
  // True while play happens in the tower and on a run's outside screens; only the
  // older room change clears it.
  static bool inside;
  // Updates left in which the world map blinks the player's marker.
  static std::int32_t viewmap;
  // The world map's look of each kind.
  static std::vector<misc::Worldblockclass> worldblock;
  // The generator's cursor, its heading, its last 0 to 100 draw and the draws left
  // to a placement.
  static std::int32_t tx, ty, tdir, tr, attempts;

  // Once at start-up: the look of kinds 0 to 8; the other records stay blank.
  static void init();
  // The whole grid from the seed text, draw for draw.
  static void generate(const std::string& seedtext);
  // The outdoor style a cell's screen is built in, "wasteland" off the grid.
  // Replaceable, so that tests can give fixed answers.
  static std::function<std::string(std::int32_t x, std::int32_t y)> roomat;
  // The stored seed; off the grid one made from the position and worldseed.
  // Replaceable, as roomat is.
  static std::function<std::int32_t(std::int32_t x, std::int32_t y)> getroomseed;
  // Outside only: a player who left the screen goes on at the opposite edge of the
  // neighbouring grid cell's screen.
  static void checkforroomchange();
  // The world map with grid cell (0, 0) at screen cell (x, y), and the player's
  // marker, which blinks while viewmap runs.
  static void drawmap(std::int32_t x, std::int32_t y, const std::string& tileset);

  static std::int32_t at(std::int32_t x, std::int32_t y);
  static bool ruinat(std::int32_t x, std::int32_t y);
  static void placetile(std::int32_t x, std::int32_t y, std::int32_t kind);
  static void generateroomseed(std::int32_t x, std::int32_t y, std::int32_t seed);
  static void fogpoint(std::int32_t x, std::int32_t y);
  // Every cell counts as seen.
  static std::int32_t fogat(std::int32_t x, std::int32_t y);
  // The remembered glyph and colours of a kind when state is 1, else 0.
  static std::int32_t charmap(std::int32_t kind, std::int32_t state);
  static std::int32_t colourmap(std::int32_t kind, std::int32_t state);
  static std::int32_t backcolourmap(std::int32_t kind, std::int32_t state);
  static void changemapsize(std::int32_t w, std::int32_t h);
  static std::int32_t xstep(std::int32_t dir, std::int32_t n = 1);
  static std::int32_t ystep(std::int32_t dir, std::int32_t n = 1);
  // The cursor one cell on in tdir.
  static void drive();
  // The code of the text's first character, 0 for an empty text.
  static std::int32_t c(const std::string& s);

  // The cursor on a border cell facing inward: any side, the top or bottom, the
  // left or right.
  static void getbordertile();
  static void getborderhorizontal();
  static void getbordervertical();
  // A road or a river from a border cell until it has left the grid.
  static void roadflow(std::int32_t x, std::int32_t y, std::int32_t dir);
  static void riverflow(std::int32_t x, std::int32_t y, std::int32_t dir);
  // Widens every river by one ragged cell on each side.
  static void flood();
  // One cell of the kind on a ruin drawn anywhere 2 cells in from the edge, or near
  // the middle. Kind 0 stands for an absent kind to avoid.
  static void placeatrandom_avoiding(std::int32_t kind, std::int32_t a1 = 0, std::int32_t a2 = 0, std::int32_t a3 = 0);
  static void placeatcenter_avoiding(std::int32_t kind, std::int32_t a1 = 0, std::int32_t a2 = 0, std::int32_t a3 = 0);
  static void gotocamp();
};

}  // namespace gamecontrol
