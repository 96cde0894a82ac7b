/*
 * Runs the attempt loop behind every generated map and supplies the basic tile operations the
 * drawing functions build on. generate resets the shared static state, runs the function
 * registered for the style, and repeats while that function leaves rejectmap set. An indoor
 * attempt runs its blueprint first, then lists the cells open to random things, then creates the
 * queued things. clearmap, addwalls and dustwalls do nothing once rejectmap is set, so the steps
 * after a failure can still be called in order.
 */
#include "gamecontrol/Generator.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "corvane/Rand.h"
#include "corvane/World.h"
#include "gamecontrol/Draw.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Localworld.h"
#include "vantor/Gfx.h"

namespace gamecontrol {

using corvane::Rand;
using corvane::World;

namespace {

constexpr int ROOMRECORDS = 25;
constexpr int LINERECORDS = 10;
constexpr int SPAWNSLOTS = 100;

void startattempt(bool repeat) {
  using G = Generator;
  // This has to be cleared before anything is drawn: a flag left over from the last attempt would
  // turn clearmap and the wall steps into no-ops and make generate count a failure every time.
  G::rejectmap = false;
  G::startconnections = false;
  // The shift grows with the count of failures: after the first it adds 1 to the current seed,
  // after the second 2, after the third 3. A fresh call skips this, so its first attempt draws
  // from the seed as the caller left it.
  if (repeat && G::numrejections > 0) Rand::setseed(vantor::wrapadd(Rand::seed, G::numrejections));
  if (!repeat) G::numrejections = 0;
  World::tileset = "terminal";
  Draw::screentilewidth = vantor::Gfx::screenwidth / World::TILESIZE;
  Draw::screentileheight = vantor::Gfx::screenheight / World::TILESIZE;
  G::treasuredrops = 3;
  // Anything a failed attempt queued or recorded must go before the next one starts, or it would
  // turn up on a map it was not meant for.
  for (auto& list : Game::placement) list.clear();
  G::clearthingstoplace();
  Localworld::clearfire();
}

// Every cell of kind from becomes kind to.
void replacetiles(std::int32_t from, std::int32_t to) {
  Localworld::eachcell([=](std::int32_t x, std::int32_t y) {
    if (World::at(x, y) == from) World::placetile(x, y, to);
  });
}

// Whether a WALL lies in the 5 x 5 square round each cell of the map held in tiles
// (w x h, rows outer): first within two columns along each row, then within two rows
// of that down each column, each from running counts.
std::vector<char> wallwithintwo(const std::int32_t* tiles, std::int32_t w, std::int32_t h) {
  const std::size_t cells = static_cast<std::size_t>(w * h);
  std::vector<char> inrow(cells), near(cells);
  // One buffer serves rows and columns, so it is sized for the longer side plus one. count[k]
  // holds the number of hits in the first k cells, and count[0] is never written, so it stays 0.
  std::vector<std::int32_t> counts(static_cast<std::size_t>((w > h ? w : h) + 1));
  std::int32_t* count = counts.data();
  for (std::int32_t y = 0; y < h; ++y) {
    const std::int32_t* row = tiles + y * w;
    for (std::int32_t x = 0; x < w; ++x) count[x + 1] = count[x] + (row[x] == Localworld::WALL ? 1 : 0);
    for (std::int32_t x = 0; x < w; ++x) {
      // The window is the half-open range first to last, cut off at the map's edges. With w = 32,
      // x = 4 gives 2 to 7, which is columns 2 to 6; x = 0 gives 0 to 3; x = 31 gives 29 to 32.
      // The range holds a wall exactly when the two running counts differ.
      const std::int32_t last = x + 2 < w ? x + 3 : w, first = x > 2 ? x - 2 : 0;
      inrow.data()[x + y * w] = count[last] > count[first];
    }
  }
  for (std::int32_t x = 0; x < w; ++x) {
    // This pass sums the row results, not the tiles, which is what widens a five-cell strip into a
    // 5 x 5 square.
    for (std::int32_t y = 0; y < h; ++y) count[y + 1] = count[y] + inrow.data()[x + y * w];
    for (std::int32_t y = 0; y < h; ++y) {
      const std::int32_t last = y + 2 < h ? y + 3 : h, first = y > 2 ? y - 2 : 0;
      near.data()[x + y * w] = count[last] > count[first];
    }
  }
  return near;
}

// The blueprint comes first because the placement list is read from the finished tiles. The last
// two steps run after a rejection too, which leaves the spawn queue empty.
void indoors() {
  Generator::useblueprint(Game::currentblueprint);
  Generator::setup_randomplacementlist();
  Generator::placethethings();
}

}  // namespace

vantor::Point Generator::tpoint;
std::vector<Roomclass> Generator::rooms;
std::int32_t Generator::numrooms = 0;
std::vector<misc::Line> Generator::lines;
std::int32_t Generator::numlines = 0;
vantor::Growable<std::int32_t> Generator::connectionsort;
std::int32_t Generator::numconnectionsort = 0;
config::Numlist Generator::thingstoplace;
config::Numlist Generator::thingstoplace_type;
vantor::Growable<std::int32_t> Generator::xplace;
vantor::Growable<std::int32_t> Generator::yplace;
bool Generator::rejectmap = false;
std::int32_t Generator::tr = 0;
std::int32_t Generator::boundx = 0;
std::int32_t Generator::boundy = 0;
std::int32_t Generator::boundw = 0;
std::int32_t Generator::boundh = 0;
std::int32_t Generator::tx1 = 0;
std::int32_t Generator::ty1 = 0;
std::int32_t Generator::attempts = 0;
std::int32_t Generator::tx2 = 0;
std::int32_t Generator::ty2 = 0;
bool Generator::startconnections = false;
std::int32_t Generator::connecta = 0;
std::int32_t Generator::connectb = 0;
const std::string Generator::FIRSTLOCKEDTYPE = "A";
// Copies FIRSTLOCKEDTYPE during static initialisation, so it must stay defined below it in this
// file.
std::string Generator::lockedtype = FIRSTLOCKEDTYPE;
std::string Generator::lastblueprint;
std::int32_t Generator::tx = 0;
std::int32_t Generator::ty = 0;
std::vector<std::vector<std::int32_t>> Generator::topfloorlayout;
std::int32_t Generator::numrejections = 0;
std::int32_t Generator::treasuredrops = 0;
std::map<std::string, std::function<void()>> Generator::styles = {
    {"indoors", indoors},
    {"wasteland", wasteland},
    {"outside_camp", outside_camp},
    {"outside_river", outside_river},
    {"outside_boundary", outside_boundary},
    {"outside_ruin", outside_ruin},
    {"outside_building", outside_building},
};

// Records are appended, not replaced, so this is meant to run once, before the first map is
// generated.
void Generator::init() {
  tpoint = {};
  for (int i = 0; i < ROOMRECORDS; ++i) rooms.emplace_back();
  numrooms = 0;
  for (int i = 0; i < LINERECORDS; ++i) lines.emplace_back();
  numlines = 0;
  for (int i = 0; i < SPAWNSLOTS; ++i) {
    connectionsort.push(0);
    xplace.push(0);
    yplace.push(0);
  }
  numconnectionsort = 0;
  thingstoplace = config::Numlist{};
  thingstoplace_type = config::Numlist{};
}

void Generator::generate(const std::string& style, bool flag) {
  for (std::int32_t attempt = 1;; ++attempt) {
    startattempt(flag);
    // An unknown style leaves rejectmap false, so generate returns after the reset without
    // drawing.
    if (auto found = styles.find(style); found != styles.end()) found->second();
    if (!rejectmap) return;
    ++numrejections;
    if (attempt >= MAXATTEMPTS)
      throw std::runtime_error("No floor of style " + style + " could be built in " + std::to_string(attempt) +
                               " attempts");
    // From here on startattempt keeps numrejections and reseeds; with flag still false it would
    // zero the count each time.
    flag = true;
  }
}

void Generator::generateroom(const std::string& blueprint) {
  // Set before generate because indoors reads the name again on every attempt.
  Game::currentblueprint = blueprint;
  generate("indoors");
}

void Generator::changemapsize(std::int32_t w, std::int32_t h) { World::changemapsize(w, h); }

void Generator::clearmap() {
  if (rejectmap) return;
  Localworld::eachcell([](std::int32_t x, std::int32_t y) { World::placetile(x, y, Localworld::BACKGROUND); });
}

// The column is drawn before the row; swapping them would change the maps a given seed produces.
// Whatever tile is there is overwritten.
void Generator::randomwall() {
  std::int32_t x = Rand::pint(0, World::mapwidth - 1);
  std::int32_t y = Rand::pint(0, World::mapheight - 1);
  World::placetile(x, y, Localworld::WALL);
}

// The map limits are tested before World::at, so no cell beyond the right or bottom edge is read.
// With x = 1, w = 5 and border = 1, columns 0 to 6 must be free.
bool Generator::checkfreespace(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, std::int32_t border) {
  if (x - border < 0 || y - border < 0) return false;
  if (h + 2 * border <= 0) return true;
  for (std::int32_t j = y - border; j < y + h + border; ++j)
    for (std::int32_t i = x - border; i < x + w + border; ++i)
      if (i >= World::mapwidth || j >= World::mapheight || World::at(i, j) != Localworld::BACKGROUND) return false;
  return true;
}

void Generator::fillrect(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, std::int32_t edge,
                         std::int32_t fill) {
  for (std::int32_t j = y; j < y + h; ++j)
    for (std::int32_t i = x; i < x + w; ++i) {
      // Because taken cells are skipped, the order of overlapping calls matters: the first one
      // keeps the shared cells. The rooftop fills rows 6 to 70, then rows 66 to 76, and the second
      // call only changes rows 71 to 76.
      if (World::at(i, j) != Localworld::BACKGROUND) continue;
      bool ring = i == x || j == y || i == x + w - 1 || j == y + h - 1;
      World::placetile(i, j, ring ? edge : fill);
    }
}

void Generator::placeactualroom(std::int32_t index) {
  // With no rooms placed, -1 stays -1 and the range check below returns without drawing.
  if (index == -1) index = numrooms - 1;
  if (index < 0 || index >= static_cast<std::int32_t>(rooms.size())) return;
  Roomclass& room = rooms[static_cast<std::size_t>(index)];
  for (std::int32_t cy = room.y; cy < room.y + room.height; ++cy)
    for (std::int32_t cx = room.x; cx < room.x + room.width; ++cx) {
      tr = room.blockat(cx, cy);
      // A BACKGROUND cell in the template is transparent and keeps what the map already has there.
      if (tr > Localworld::BACKGROUND) World::placetile(cx, cy, tr);
    }
}

void Generator::placerooms() {
  // Rooms are drawn in index order, so where two overlap the later one wins.
  for (std::int32_t i = 0; i < numrooms; ++i) placeactualroom(i);
}

void Generator::clearrooms() {
  // The records are cleared while numrooms still says how many are in use; they stay in the vector
  // for reuse.
  for (std::int32_t i = 0; i < numrooms; ++i) rooms[static_cast<std::size_t>(i)].clear();
  numrooms = 0;
  clearmap();
}

// Afterwards no BACKGROUND is left, so checkfreespace finds no room and fillrect changes nothing;
// steps that need open ground must come earlier.
void Generator::addwalls() {
  if (rejectmap) return;
  replacetiles(Localworld::BACKGROUND, Localworld::WALL);
}

// BLOOD marks the new walls until the whole map has been looked at, so walls added
// in this call do not spread the ring further. Dusting runs after every corridor,
// so it works on a copy of the map read once, and writes back only the new walls.
void Generator::dustwalls() {
  if (rejectmap) return;
  const std::int32_t w = World::mapwidth, h = World::mapheight;
  std::vector<std::int32_t> copy(static_cast<std::size_t>(w * h));
  std::int32_t* tiles = copy.data();
  Localworld::eachcell([tiles, w](std::int32_t x, std::int32_t y) { tiles[x + y * w] = World::at(x, y); });
  // Taken before any cell is marked, so only walls that stood at the start of the call count.
  const std::vector<char> near = wallwithintwo(tiles, w, h);
  for (std::int32_t cy = 0; cy < h; ++cy)
    for (std::int32_t cx = 0; cx < w; ++cx) {
      // Floor more than two cells from every wall gets no ring. Floor that qualifies marks its
      // open neighbours on all eight sides, diagonals included, so corners are closed as well.
      if (tiles[cx + cy * w] != Localworld::FLOOR || !near[static_cast<std::size_t>(cx + cy * w)]) continue;
      for (std::int32_t y = std::max(cy - 1, 0); y <= std::min(cy + 1, h - 1); ++y)
        for (std::int32_t x = std::max(cx - 1, 0); x <= std::min(cx + 1, w - 1); ++x)
          if (tiles[x + y * w] == Localworld::BACKGROUND) tiles[x + y * w] = Localworld::BLOOD;
    }
  Localworld::eachcell([tiles, w](std::int32_t x, std::int32_t y) {
    if (tiles[x + y * w] == Localworld::BLOOD) World::placetile(x, y, Localworld::WALL);
  });
}

std::int32_t Generator::closestroom_getdist_straight(std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                                     std::int32_t y2) {
  // For (2, 3) and (5, 1) this gives 3 + 2 = 5.
  return std::abs(x1 - x2) + std::abs(y1 - y2);
}


}  // namespace gamecontrol
