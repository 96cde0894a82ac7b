/*
 * Builds a world map of tile kinds from a seed text, draws it, and moves the player to the next
 * map cell at the edge of the screen. generate lays ruins first, lets roads and rivers run over
 * them with a shared cursor (tx, ty, tdir), and places buildings and the camp last. The random
 * draws follow one seeded sequence, so adding, dropping or reordering a draw changes the rest of
 * the map. init has to fill the tile looks before the map is drawn.
 */
#include "gamecontrol/Openworld.h"

#include <array>
#include <cmath>

#include "corvane/Ent.h"
#include "corvane/Help.h"
#include "corvane/Obj.h"
#include "corvane/Rand.h"
#include "corvane/World.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Localworld.h"
#include "vantor/Col.h"
#include "vantor/Debug.h"
#include "vantor/Gfx.h"

namespace gamecontrol {

using corvane::Help;
using corvane::Rand;
using corvane::World;
using misc::Worldblockclass;
using vantor::Gfx;

std::int32_t Openworld::worldwidth = 0;
std::int32_t Openworld::worldheight = 0;
std::int32_t Openworld::worldseed = 0;
std::int32_t Openworld::worldx = 0;
std::int32_t Openworld::worldy = 0;
bool Openworld::inside = true;
std::int32_t Openworld::viewmap = 0;
std::vector<Worldblockclass> Openworld::worldblock;
std::int32_t Openworld::tx = 0;
std::int32_t Openworld::ty = 0;
std::int32_t Openworld::tdir = 0;
std::int32_t Openworld::tr = 0;
std::int32_t Openworld::attempts = 0;

namespace {

constexpr std::int32_t GRIDWIDTH = 40;
constexpr std::int32_t GRIDHEIGHT = 18;
constexpr std::int32_t SEEDRANGE = 233280;
constexpr std::int32_t ROADRUN = 7;
constexpr std::int32_t PLACEMENTDRAWS = 250;
// Only a seed text whose every draw is the same (seed 0) ever needs a restart: it
// would need them without end, so a placement gives up after this many.
constexpr std::int32_t MAXRESTARTS = 100;
constexpr std::int32_t MAPCOLUMNS = 49;
constexpr std::int32_t MAPROWS = 21;
constexpr std::int32_t MARKERGLYPH = 64;

bool ongrid(std::int32_t x, std::int32_t y) {
  return x >= 0 && y >= 0 && x < Openworld::worldwidth && y < Openworld::worldheight;
}

// Callers check ongrid first, since an x off the grid can still give the index of another cell:
// with width 40, (-1, 1) yields 39, which is (39, 0).
std::int32_t gridindex(std::int32_t x, std::int32_t y) { return x + y * Openworld::worldwidth; }

// The cursor one cell on in dir.
void step(std::int32_t dir) {
  Openworld::tx += Openworld::xstep(dir);
  Openworld::ty += Openworld::ystep(dir);
}

// Writes first and moves after, so the starting cell is included; placetile drops writes off the
// grid, which lets a run cross the edge.
void placeandstep(std::int32_t kind, std::int32_t dir) {
  Openworld::placetile(Openworld::tx, Openworld::ty, kind);
  step(dir);
}

// Roads and rivers go on while the cursor is on the grid or one past its right or
// bottom edge.
bool flowing() {
  // With width 40 a cursor at x = 40 carries on for another round and one at 41 stops, while on
  // the left -1 already stops.
  return Openworld::tx >= 0 && Openworld::tx <= Openworld::worldwidth && Openworld::ty >= 0 &&
         Openworld::ty <= Openworld::worldheight;
}

// The cursor at the top or bottom (horizontal) or the left or right edge, heading
// inward, the coin choosing the side; one draw for the place along the edge.
void bordercursor(bool horizontal, double coin) {
  const bool first = coin < 0.5;
  if (horizontal) {
    Openworld::ty = first ? 0 : Openworld::worldheight - 1;
    Openworld::tdir = first ? Help::DOWN : Help::UP;
    // On the 40 by 18 grid this starts between x 10 and 30, and the other branch between y 5 and
    // 13, so roads and rivers enter near the middle of an edge.
    Openworld::tx = vantor::toint(Openworld::worldwidth * 0.5) + Rand::pbelow(21) - 10;
  } else {
    Openworld::tx = first ? 0 : Openworld::worldwidth - 1;
    Openworld::tdir = first ? Help::RIGHT : Help::LEFT;
    Openworld::ty = vantor::toint(Openworld::worldheight * 0.5) + Rand::pbelow(9) - 4;
  }
}

// matches also accepts the kind being placed, so the nearness test turns down a cell close to
// another of its own kind.
struct Avoid {
  std::int32_t kind, a1, a2, a3;
  bool matches(std::int32_t k) const { return k == kind || k == a1 || k == a2 || k == a3; }
};

bool nearavoided(std::int32_t x, std::int32_t y, const Avoid& avoid) {
  for (std::int32_t j = y - 2; j <= y + 2; ++j)
    for (std::int32_t i = x - 2; i <= x + 2; ++i)
      if (avoid.matches(Openworld::at(i, j))) return true;
  return false;
}

void drawanywhere() {
  // Gives x 2 to 37 and y 2 to 15 on the 40 by 18 grid, so the 5 by 5 square that nearavoided
  // tests stays on the grid.
  Openworld::tx = Rand::pbelow(Openworld::worldwidth - 4) + 2;
  Openworld::ty = Rand::pbelow(Openworld::worldheight - 4) + 2;
}

void drawnearcentre() {
  Openworld::tx = vantor::toint(Openworld::worldwidth * 0.5) + Rand::pbelow(17) - 8;
  Openworld::ty = vantor::toint(Openworld::worldheight * 0.5) + Rand::pbelow(11) - 5;
}

// One round of a placement: the first ruin among 250 drawn cells takes the kind;
// with none, the last cell drawn does unless an avoided kind lies within two cells.
// False when the round placed nothing.
bool placeround(const Avoid& avoid, void (*drawcell)()) {
  Openworld::tx = -1;
  Openworld::attempts = PLACEMENTDRAWS;
  do {
    drawcell();
    --Openworld::attempts;
  } while (Openworld::attempts > 0 && !Openworld::ruinat(Openworld::tx, Openworld::ty));
  // attempts is also 0 when the 250th draw itself finds a ruin, so that cell has to pass the test
  // as well; a ruin found earlier is taken without it.
  if (Openworld::attempts == 0 && nearavoided(Openworld::tx, Openworld::ty, avoid)) return false;
  Openworld::placetile(Openworld::tx, Openworld::ty, avoid.kind);
  return true;
}

struct Look {
  std::int32_t glyph;
  std::array<std::int32_t, 3> frontlit, frontfog;
  std::int32_t backlit, backfog;
};

constexpr std::int32_t DARK = 0x202020;
constexpr std::int32_t BACKLIT = Worldblockclass::DEFAULTBACKLIT;
constexpr std::int32_t BACKFOG = Worldblockclass::DEFAULTBACKFOG;

// STYLES is indexed by the kind number, so its rows must stay in the order of the kinds, as must
// looks in init.
struct Styles {
  const char* inner;
  const char* edge;
};

// By kind: the style inside the grid and on its outermost rows and columns.
constexpr Styles STYLES[] = {
    {"outside_ruin", "outside_ruin"},          // PIT
    {"outside_ruin", "outside_boundary"},      // RUIN1
    {"outside_ruin", "outside_boundary"},      // RUIN2
    {"outside_ruin", "outside_boundary"},      // RUIN3
    {"outside_ruin", "outside_boundary"},      // RUIN4
    {"outside_river", "outside_river"},        // RIVER
    {"outside_building", "outside_boundary"},  // BUILDING
    {"outside_ruin", "outside_boundary"},      // ROAD
    {"outside_camp", "outside_camp"},          // CAMP
};

// Kinds outside the table, including the -1 that flood uses for marks, and any kind before init
// has run, get the blank look.
const Worldblockclass& lookof(std::int32_t kind) {
  static const Worldblockclass blank;
  return kind >= 0 && static_cast<std::size_t>(kind) < Openworld::worldblock.size()
             ? Openworld::worldblock[static_cast<std::size_t>(kind)]
             : blank;
}

}  // namespace

void Openworld::init() {
  const Look looks[] = {
      {0, {0, 0, 0}, {0, 0, 32}, BACKLIT, BACKFOG},              // PIT
      {c("."), {64, 64, 64}, {64, 64, 64}, DARK, DARK},          // RUIN1
      {c(" "), {64, 64, 64}, {64, 64, 64}, DARK, DARK},          // RUIN2
      {c(" "), {64, 64, 64}, {64, 64, 64}, DARK, DARK},          // RUIN3
      {c("#"), {96, 96, 96}, {96, 96, 96}, DARK, DARK},          // RUIN4
      {177, {160, 32, 32}, {160, 16, 16}, BACKLIT, BACKFOG},     // RIVER
      {8, {220, 220, 220}, {160, 160, 160}, BACKLIT, BACKFOG},   // BUILDING
      {219, {96, 96, 96}, {96, 96, 96}, BACKLIT, BACKFOG},       // ROAD
      {c("+"), {64, 220, 64}, {32, 160, 32}, BACKLIT, BACKFOG},  // CAMP
  };
  worldblock.assign(WORLDBLOCKS, Worldblockclass{});
  for (std::size_t k = 0; k < std::size(looks); ++k) {
    const Look& l = looks[k];
    worldblock[k].set(l.glyph, l.glyph, vantor::Col::rgb(l.frontlit[0], l.frontlit[1], l.frontlit[2]),
                      vantor::Col::rgb(l.frontfog[0], l.frontfog[1], l.frontfog[2]), l.backlit, l.backfog);
  }
}

void Openworld::generate(const std::string& seedtext) {
  worldseed = 0;
  // Adds the squares of the byte values, so the order of the letters does not matter: "ab" and
  // "ba" both give 9409 + 9604 = 19013 and thus the same world.
  for (unsigned char code : seedtext) worldseed = vantor::wrapadd(worldseed, (code * code) % SEEDRANGE);
  Rand::setseed(worldseed);
  // Has to come before the loop: placetile and generateroomseed drop whatever lies outside the
  // current size.
  changemapsize(GRIDWIDTH, GRIDHEIGHT);
  for (std::int32_t y = 0; y < worldheight; ++y)
    for (std::int32_t x = 0; x < worldwidth; ++x) {
      placetile(x, y, Rand::ppickint(RUIN1, RUIN2, RUIN3, RUIN4));
      const std::int32_t a = Rand::pbelow(SEEDRANGE + 1);
      const std::int32_t b = Rand::pbelow(SEEDRANGE + 1);
      // The product can exceed 32 bits and wrap to a negative number, and % keeps the sign, so a
      // room seed may lie anywhere between -233279 and 233279.
      generateroomseed(x, y, vantor::wrapmul(a, b) % SEEDRANGE);
    }
  getborderhorizontal();
  roadflow(tx, ty, tdir);
  for (int road = 0; road < 2; ++road) {
    getbordervertical();
    roadflow(tx, ty, tdir);
  }
  // Draws of 96 to 100 out of 0 to 100 add a fourth road, about one world in twenty; the next test
  // does the same for an extra river.
  if (Rand::pbelow(101) >= 96) {
    getborderhorizontal();
    roadflow(tx, ty, tdir);
  }
  if (Rand::pbelow(101) >= 96) {
    getbordertile();
    riverflow(tx, ty, tdir);
  }
  getbordertile();
  riverflow(tx, ty, tdir);
  // Each pass widens the rivers by up to one cell, the second starting from what the first added.
  // Buildings and the camp come afterwards because flood would overwrite them beside a river.
  flood();
  flood();
  for (int building = 0; building < 10; ++building) placeatrandom_avoiding(BUILDING, RIVER);
  placeatcenter_avoiding(CAMP, RIVER, BUILDING);
  gotocamp();
}

namespace {

std::string styleofcell(std::int32_t x, std::int32_t y) {
  const std::int32_t kind = Openworld::at(x, y);
  if (!ongrid(x, y) || kind < 0 || static_cast<std::size_t>(kind) >= std::size(STYLES)) return "wasteland";
  const bool edge = x == 0 || y == 0 || x == Openworld::worldwidth - 1 || y == Openworld::worldheight - 1;
  return edge ? STYLES[kind].edge : STYLES[kind].inner;
}

std::int32_t seedofcell(std::int32_t x, std::int32_t y) {
  if (ongrid(x, y)) return World::worldmapseed[gridindex(x, y)];
  // Off the grid nothing is stored, so the seed is worked out from the position and comes out the
  // same on each visit: x -1, y 2 with worldseed 500 and width 40 gives -1 + 500 + 80 = 579.
  return vantor::wrapadd(vantor::wrapadd(x, Openworld::worldseed), vantor::wrapmul(y, Openworld::worldwidth));
}

}  // namespace

std::function<std::string(std::int32_t, std::int32_t)> Openworld::roomat = styleofcell;
std::function<std::int32_t(std::int32_t, std::int32_t)> Openworld::getroomseed = seedofcell;

void Openworld::checkforroomchange() {
  const std::int32_t player = corvane::Obj::getplayer();
  if (inside || player < 0) return;
  config::Entclass& p = corvane::ent(player);
  if (World::inmap(p.xp, p.yp)) return;
  // A whole screen is added or taken off, so the player enters at the opposite edge: xp -3 becomes
  // SCREENWIDTH - 3. One branch runs per call, with x tested before y.
  if (p.xp < 0) {
    p.xp += SCREENWIDTH;
    --worldx;
  } else if (p.xp >= SCREENWIDTH) {
    p.xp -= SCREENWIDTH;
    ++worldx;
  } else if (p.yp < 0) {
    p.yp += SCREENHEIGHT;
    --worldy;
  } else if (p.yp >= SCREENHEIGHT) {
    p.yp -= SCREENHEIGHT;
    ++worldy;
  }
  Game::changeroom("outside");
  // The new screen may hold the player in another record.
  const std::int32_t arrived = corvane::Obj::getplayer();
  if (Localworld::onfire && arrived >= 0) {
    const config::Entclass& a = corvane::ent(arrived);
    Localworld::extingushfireblock(a.xp, a.yp);
  }
  Localworld::updatelighting();
}

void Openworld::drawmap(std::int32_t x, std::int32_t y, const std::string& tileset) {
  for (std::int32_t i = 0; i < MAPROWS; ++i)
    for (std::int32_t j = 0; j < MAPCOLUMNS; ++j) {
      const std::int32_t kind = at(j, i);
      if (kind <= 0) continue;
      const Worldblockclass& look = lookof(kind);
      const double px = (x + j) * World::TILESIZE, py = (y + i) * World::TILESIZE;
      Gfx::fillbox(px, py, World::TILESIZE, World::TILESIZE, look.back_fog);
      Gfx::imagecolor(look.front_fog);
      Gfx::drawtile(px, py, tileset, look.charcode_fog);
      Gfx::imagecolor();
    }
  // With viewmap above 0 the marker blinks: tenseconds 27 leaves 7 and hides it, 35 leaves 15 and
  // shows it. With viewmap 0 it is drawn steadily.
  if (viewmap > 0 && Help::tenseconds % 20 < 10) return;
  const double px = (worldx + x) * World::TILESIZE, py = (worldy + y) * World::TILESIZE;
  Gfx::fillbox(px, py, World::TILESIZE, World::TILESIZE, vantor::Col::BLACK);
  Gfx::drawtile(px, py, tileset, MARKERGLYPH);
}

std::int32_t Openworld::at(std::int32_t x, std::int32_t y) {
  return ongrid(x, y) ? World::worldmap[gridindex(x, y)] : PIT;
}

bool Openworld::ruinat(std::int32_t x, std::int32_t y) {
  const std::int32_t kind = at(x, y);
  return kind >= RUIN1 && kind <= RUIN4;
}

void Openworld::placetile(std::int32_t x, std::int32_t y, std::int32_t kind) {
  if (ongrid(x, y)) World::worldmap.set(gridindex(x, y), kind);
}

void Openworld::generateroomseed(std::int32_t x, std::int32_t y, std::int32_t seed) {
  if (ongrid(x, y)) World::worldmapseed.set(gridindex(x, y), seed);
}

void Openworld::fogpoint(std::int32_t x, std::int32_t y) {
  if (ongrid(x, y)) World::worldmapfog.set(gridindex(x, y), 1);
}

std::int32_t Openworld::fogat(std::int32_t, std::int32_t) { return 1; }

std::int32_t Openworld::charmap(std::int32_t kind, std::int32_t state) {
  return state == 1 ? lookof(kind).charcode_fog : 0;
}

std::int32_t Openworld::colourmap(std::int32_t kind, std::int32_t state) {
  return state == 1 ? lookof(kind).front_fog : 0;
}

std::int32_t Openworld::backcolourmap(std::int32_t kind, std::int32_t state) {
  return state == 1 ? lookof(kind).back_fog : 0;
}

void Openworld::changemapsize(std::int32_t w, std::int32_t h) {
  worldwidth = w;
  worldheight = h;
}

std::int32_t Openworld::xstep(std::int32_t dir, std::int32_t n) { return Localworld::xstep(dir, n); }

std::int32_t Openworld::ystep(std::int32_t dir, std::int32_t n) { return Localworld::ystep(dir, n); }

void Openworld::drive() { step(tdir); }

std::int32_t Openworld::c(const std::string& s) { return Localworld::c(s); }

void Openworld::getbordertile() {
  // Two statements rather than two calls in the argument list, where C++ leaves the order of
  // evaluation open and the axis and the side could swap draws.
  const double d1 = Rand::prandom();
  const double d2 = Rand::prandom();
  bordercursor(d1 < 0.5, d2);
}

void Openworld::getborderhorizontal() { bordercursor(true, Rand::prandom()); }

void Openworld::getbordervertical() { bordercursor(false, Rand::prandom()); }

void Openworld::roadflow(std::int32_t x, std::int32_t y, std::int32_t dir) {
  tx = x;
  ty = y;
  tdir = dir;
  do {
    tr = Rand::pbelow(101);
    placeandstep(ROAD, tdir);
    if (tr <= 89) {
      // Seven cells straight on for tr 0 to 89, counting the one placed above; a higher tr makes a
      // quarter turn after that one cell and lays one more.
      for (int k = 1; k < ROADRUN; ++k) placeandstep(ROAD, tdir);
    } else {
      tdir = Rand::ppickint(Help::clockwise(tdir), Help::anticlockwise(tdir));
      placeandstep(ROAD, tdir);
    }
  } while (flowing());
}

void Openworld::riverflow(std::int32_t x, std::int32_t y, std::int32_t dir) {
  tx = x;
  ty = y;
  do {
    tr = Rand::pbelow(101);
    if (tr < 60) {
      for (int k = 0; k < 4; ++k) placeandstep(RIVER, dir);
      continue;
    }
    // A jog of three cells to one side, then on in a direction one turn back.
    const bool rightwards = tr < 80;
    placeandstep(RIVER, dir);
    const std::int32_t side = rightwards ? Help::clockwise(dir) : Help::anticlockwise(dir);
    for (int k = 0; k < 3; ++k) placeandstep(RIVER, side);
    // Undoes the turn made for side, so dir ends as it began: the river shifts three cells
    // sideways and keeps its heading.
    dir = rightwards ? Help::anticlockwise(side) : Help::clockwise(side);
    placeandstep(RIVER, dir);
  } while (flowing());
}

void Openworld::flood() {
  // Marks keep the scan from spreading out of cells it has just added, and the second loop
  // replaces every one of them. Marked roads are lost as well: any neighbour that is not river
  // becomes river or ruin.
  constexpr std::int32_t MARK = -1;
  for (std::int32_t y = 0; y < worldheight; ++y)
    for (std::int32_t x = 0; x < worldwidth; ++x) {
      if (at(x, y) != RIVER) continue;
      for (std::int32_t j = y - 1; j <= y + 1; ++j)
        for (std::int32_t i = x - 1; i <= x + 1; ++i)
          if (at(i, j) != RIVER) placetile(i, j, MARK);
    }
  for (std::int32_t y = 0; y < worldheight; ++y)
    for (std::int32_t x = 0; x < worldwidth; ++x) {
      if (at(x, y) != MARK) continue;
      const std::int32_t k = Rand::ppickint(RUIN1, RUIN2, RUIN3, RUIN4);
      // RIVER is listed twice among three choices, so a mark becomes river about two times in
      // three.
      placetile(x, y, Rand::ppickint(RIVER, RIVER, k));
    }
}

void Openworld::placeatrandom_avoiding(std::int32_t kind, std::int32_t a1, std::int32_t a2, std::int32_t a3) {
  for (std::int32_t round = 0; round <= MAXRESTARTS; ++round)
    if (placeround({kind, a1, a2, a3}, drawanywhere)) return;
  vantor::Debug::log("Openworld.placeatrandom_avoiding: no cell for kind " + std::to_string(kind) + " after " +
                     std::to_string(MAXRESTARTS) + " restarts; none placed");
}

void Openworld::placeatcenter_avoiding(std::int32_t kind, std::int32_t a1, std::int32_t a2, std::int32_t a3) {
  if (!placeround({kind, a1, a2, a3}, drawnearcentre)) placeatrandom_avoiding(kind, a1, a2, a3);
}

// Scans the whole grid without stopping, so the last camp in row order would win; with no camp on
// the map worldx and worldy keep their values.
void Openworld::gotocamp() {
  for (std::int32_t y = 0; y < worldheight; ++y)
    for (std::int32_t x = 0; x < worldwidth; ++x)
      if (at(x, y) == CAMP) {
        worldx = x;
        worldy = y;
      }
}

}  // namespace gamecontrol
