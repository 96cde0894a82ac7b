// The outdoor screens: walled rectangles with an opening, the named buildings, a
// crater, random points, and the six outdoor styles. Outdoor drawing never rejects a
// map, so none of it looks at rejectmap.

#include <cmath>
#include <map>

#include "corvane/Help.h"
#include "corvane/Obj.h"
#include "corvane/Rand.h"
#include "corvane/World.h"
#include "gamecontrol/Generator.h"
#include "gamecontrol/Localworld.h"
#include "gamecontrol/Openworld.h"

namespace gamecontrol {

using corvane::Rand;
using corvane::World;
using G = Generator;
using L = Localworld;

namespace {

std::int32_t percentile() { return Rand::pbelow(101); }

// Every cell of the columns x1 .. x2 and rows y1 .. y2, rows outer, becomes kind.
void fill(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t kind) {
  for (std::int32_t y = y1; y <= y2; ++y)
    for (std::int32_t x = x1; x <= x2; ++x) World::placetile(x, y, kind);
}

// One cell of the rectangle's ring becomes the kind: a side drawn, then a place along
// it 2 cells in from its start, then which of the two opposite sides.
void placeinring(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, std::int32_t kind) {
  if (Rand::prandom() < 0.5) {
    G::tx = x + 2 + Rand::pbelow(w - 5);
    World::placetile(G::tx, Rand::prandom() < 0.5 ? y : y + h - 1, kind);
  } else {
    G::ty = y + 2 + Rand::pbelow(h - 5);
    World::placetile(Rand::prandom() < 0.5 ? x : x + w - 1, G::ty, kind);
  }
}

void setrectangle(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
  G::tx1 = x;
  G::ty1 = y;
  G::tx2 = w;
  G::ty2 = h;
}

// Floor on a percentile below 66, debris otherwise.
void groundrule(std::int32_t x, std::int32_t y) { World::placetile(x, y, percentile() < 66 ? L::FLOOR : L::DEBRIS); }

void vorrelytower() {
  setrectangle(11, 4, 11, 10);
  for (std::int32_t y = 2; y <= 17; ++y)
    for (std::int32_t x = 9; x <= 25; ++x) groundrule(x, y);
  G::placeactualroom_nochecks(11, 4, 11, 10, L::BACKGROUND);
  World::placetile(16, 13, L::STAIRS);
}

void campgrounds() {
  const std::int32_t w = World::mapwidth, h = World::mapheight;
  setrectangle(10, 5, w - 20, h - 10);
  if (h - 3 >= 5) fill(G::tx1 - 1, 4, G::tx1 + G::tx2 + 1, h - 4, L::OUTSIDE_GROUND);
  G::placeactualroom_nochecks(G::tx1, G::ty1, G::tx2, G::ty2);
  fill(G::tx1 + 1, G::ty1 + 1, G::tx1 + G::tx2 - 2, G::ty1 + G::ty2 - 2, L::OUTSIDE_GROUND);
  for (auto [x, y] : {std::pair{10, 11}, {26, 5}, {26, 13}, {21, 8}}) World::placetile(x, y, L::OUTSIDE_GROUND);
}

void pawnshop() {
  setrectangle(9, 4, 6, 5);
  G::placeactualroom_nochecks(9, 4, 6, 5, L::OUTSIDE_GROUND);
  fill(10, 5, 13, 5, L::OUTSIDE_EDGE);
  World::placetile(12, 8, L::OUTSIDE_GROUND);
}

void storeroom() {
  setrectangle(20, 10, 9, 5);
  G::placeactualroom_nochecks(20, 10, 9, 5, L::BACKGROUND);
  World::placetile(24, 10, L::STAIRS);
}

const std::map<std::string, void (*)()> BUILDINGS = {
    {"vorrelytower", vorrelytower},
    {"campgrounds", campgrounds},
    {"pawnshop", pawnshop},
    {"storeroom", storeroom},
};

// A 32 x 19 map of cells drawn by rule, rows outer.
void screenof(void (*rule)(std::int32_t, std::int32_t)) {
  G::changemapsize(Openworld::SCREENWIDTH, Openworld::SCREENHEIGHT);
  Localworld::eachcell(rule);
}

// Open ground with one wall in ten.
void field() {
  screenof(
      [](std::int32_t x, std::int32_t y) { World::placetile(x, y, percentile() < 91 ? L::OUTSIDE_GROUND : L::WALL); });
}

// The crater's box and the hole's: columns and rows round the map's middle.
struct Box {
  std::int32_t x1, y1, x2, y2;
};
Box craterbox() {
  const std::int32_t cx = vantor::toint(World::mapwidth * 0.5), cy = vantor::toint(World::mapheight * 0.5);
  return {cx - 10, cy - 5, cx + 10, cy + 5};
}

// A drawn rectangle: its corner 3 cells in and up to W - xspan + 2 (H - yspan + 2),
// its size width + floor(random x widthrange) by height + floor(random x heightrange).
struct Drawnrectangle {
  std::int32_t xspan, yspan, width, widthrange, height, heightrange;
  // The margin round it: one cell above and left, two below and right.
  std::int32_t ground;
};

// The rectangle into tx1, ty1, tx2, ty2, its margin of ground, then its wall ring
// round floor.
void walledrectangle(const Drawnrectangle& r) {
  G::tx1 = Rand::pbelow(World::mapwidth - r.xspan) + 3;
  G::ty1 = Rand::pbelow(World::mapheight - r.yspan) + 3;
  G::tx2 = Rand::pbelow(r.widthrange) + r.width;
  G::ty2 = Rand::pbelow(r.heightrange) + r.height;
  fill(G::tx1 - 1, G::ty1 - 1, G::tx1 + G::tx2 + 1, G::ty1 + G::ty2 + 1, r.ground);
  G::placeactualroom_nochecks(G::tx1, G::ty1, G::tx2, G::ty2);
}

}  // namespace

void Generator::placeactualroom_nochecks(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                                         std::int32_t floor, std::int32_t wall) {
  if (floor == -1) floor = L::FLOOR;
  if (wall == -1) wall = L::WALL;
  for (std::int32_t j = y; j < y + h; ++j)
    for (std::int32_t i = x; i < x + w; ++i) {
      World::placetile(i, j, floor);
      if (i == x || i == x + w - 1 || j == y || j == y + h - 1) World::placetile(i, j, wall);
    }
}

void Generator::placedoorin(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, bool outside) {
  placeinring(x, y, w, h, outside ? L::OUTSIDE_GROUND : L::DOOR);
}

void Generator::placestairsin(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
  placeinring(x, y, w, h, L::STAIRS);
}

void Generator::placeoutsideroom(const std::string& name) {
  if (auto found = BUILDINGS.find(name); found != BUILDINGS.end()) found->second();
}

void Generator::placeoutsidecrater() {
  tx = vantor::toint(World::mapwidth * 0.5) + Rand::pbelow(21) - 10;
  ty = vantor::toint(World::mapheight * 0.5) + Rand::pbelow(11) - 5;
  dighole(tx, ty);
  // Rows above are resolved first, so each run of the patch starts with its edge.
  Localworld::eachcell([](std::int32_t x, std::int32_t y) {
    if (World::at(x, y) != HOLE) return;
    const std::int32_t above = World::at(x, y - 1);
    const bool below = above == HOLE || above == L::OUTSIDE_EDGE || above == L::OUTSIDE_ABYSS;
    World::placetile(x, y, below ? L::OUTSIDE_ABYSS : L::OUTSIDE_EDGE);
  });
}

void Generator::dighole(std::int32_t x, std::int32_t y) {
  // Off the map a cell cannot keep the mark, so the spread there would never end.
  const Box box = craterbox();
  if (!corvane::Help::inbox(x, y, box.x1, box.y1, box.x2, box.y2) || !World::inmap(x, y)) return;
  if (World::at(x, y) == HOLE) return;
  World::placetile(x, y, HOLE);
  for (auto [dx, dy] : {std::pair{0, -1}, {0, 1}, {-1, 0}, {1, 0}})
    if (Rand::pbelow(2) == 0) dighole(x + dx, y + dy);
}

void Generator::getrandompointin(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
  tx = x + Rand::pbelow(w);
  ty = y + Rand::pbelow(h);
}

namespace {

void randompointawayfromedge() {
  Generator::tx = Rand::pbelow(World::mapwidth - 4) + 2;
  Generator::ty = Rand::pbelow(World::mapheight - 4) + 2;
}

}  // namespace

std::function<void()> Generator::getrandompoint_awayfromedge = randompointawayfromedge;

void Generator::wasteland() {
  screenof([](std::int32_t x, std::int32_t y) {
    do {
      World::placetile(x, y, Rand::pbelow(L::numworldblocks));
    } while (World::at(x, y) == L::STAIRS || World::at(x, y) == L::KEY);
  });
}

void Generator::outside_camp() {
  field();
  for (const char* building : {"campgrounds", "pawnshop", "storeroom"}) placeoutsideroom(building);
}

void Generator::outside_river() {
  screenof([](std::int32_t x, std::int32_t y) {
    World::placetile(x, y, percentile() < 91 ? L::OUTSIDE_GROUND : L::WALL);
    L::startfire(x, y);
  });
}

void Generator::outside_boundary() {
  field();
  const std::int32_t w = World::mapwidth, h = World::mapheight;
  // A band of 3 to 5 cells of wall along each side that faces off the grid, drawn
  // per row or column.
  const bool left = Openworld::worldx == 0, right = Openworld::worldx == Openworld::worldwidth - 1;
  if (left || right)
    for (std::int32_t y = 0; y < h; ++y) {
      tx = Rand::pbelow(3) + 3;
      if (left)
        fill(0, y, tx - 1, y, L::WALL);
      else
        fill(w - tx, y, w - 1, y, L::WALL);
    }
  const bool top = Openworld::worldy == 0, bottom = Openworld::worldy == Openworld::worldheight - 1;
  if (top || bottom)
    for (std::int32_t x = 0; x < w; ++x) {
      ty = Rand::pbelow(3) + 3;
      if (top)
        fill(x, 0, x, ty - 1, L::WALL);
      else
        fill(x, h - ty, x, h - 1, L::WALL);
    }
}

void Generator::outside_ruin() {
  screenof([](std::int32_t x, std::int32_t y) { World::placetile(x, y, percentile() < 91 ? L::FLOOR : L::WALL); });
  tpoint = {-1, -1};
  if (percentile() >= 91) {
    placeoutsidecrater();
    if (percentile() >= 91) placeoutsidecrater();
    return;
  }
  if (percentile() < 76) return;
  walledrectangle({17, 16, 7, 6, 7, 4, L::FLOOR});
  placedoorin(tx1, ty1, tx2, ty2);
  tx = Rand::pbelow(tx2 - 2) + tx1 + 1;
  ty = Rand::pbelow(ty2 - 2) + ty1 + 1;
  corvane::Obj::createentity(tx, ty, "item", Rand::ppickstring("Fire Extinguisher", "matchstick", "Ice Cube"));
}

void Generator::outside_building() {
  field();
  walledrectangle({21, 17, 12, 4, 8, 4, L::OUTSIDE_GROUND});
  fill(tx1 + 1, ty1 + 1, tx1 + tx2 - 2, ty1 + ty2 - 2, L::OUTSIDE_ABYSS);
  placestairsin(tx1, ty1, tx2, ty2);
}

}  // namespace gamecontrol
