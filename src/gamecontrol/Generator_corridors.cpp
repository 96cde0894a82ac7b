// Joining rooms by corridors until every room reaches room 0, and centring the
// finished map.

#include <algorithm>
#include <cstdlib>

#include "corvane/Help.h"
#include "corvane/Rand.h"
#include "corvane/StraightAstar.h"
#include "corvane/World.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Generator.h"
#include "gamecontrol/Localworld.h"
#include "vantor/Lang.h"

namespace gamecontrol {

using corvane::Astar;
using corvane::Help;
using corvane::Rand;
using corvane::World;

namespace {

Roomclass& room(std::int32_t i) { return Generator::rooms[static_cast<std::size_t>(i)]; }

bool opencell(std::int32_t tile) { return tile == Localworld::BACKGROUND || tile == Localworld::FLOOR; }

bool sideways(std::int32_t dir) { return dir == Help::LEFT || dir == Help::RIGHT; }

// One range test for both overlap checks: the first span's start, or its end,
// lies within the second span.
bool spanmeets(std::int32_t start, std::int32_t length, std::int32_t otherstart, std::int32_t otherlength) {
  const std::int32_t end = start + length, otherend = otherstart + otherlength;
  return (start >= otherstart && start < otherend) || (end > otherstart && end <= otherend);
}

void setgridcell(std::int32_t x, std::int32_t y, std::int32_t value) {
  if (x >= 0 && y >= 0 && x < Astar::mapwidth && y < Astar::mapheight) Astar::contents.set(x + Astar::vmult[y], value);
}

// The connection point of room i that a corridor leaving by facing uses, else any
// spare point; its map cell into (x, y). Rejects the attempt when the room has none.
bool connectionend(std::int32_t i, std::int32_t& point, std::int32_t& x, std::int32_t& y) {
  Roomclass& r = room(i);
  point = r.getconnection(r.facing);
  if (point == -1) point = r.getconnection();
  if (point == -1) {
    Generator::rejectmap = true;
    return false;
  }
  x = r.x + r.connections[point].x;
  y = r.y + r.connections[point].y;
  return true;
}

// Segments from (tx1, ty1) leaving by facinga to (tx2, ty2) leaving by facingb: an
// L round the corner both exits head for, a Z for exits facing each other, else none.
void planlines(std::int32_t facinga, std::int32_t facingb) {
  using G = Generator;
  G::numlines = 0;
  if (G::getintersectionpoint(G::tx1, G::ty1, facinga, G::tx2, G::ty2, facingb)) {
    const std::int32_t cx = vantor::toint(G::tpoint.x), cy = vantor::toint(G::tpoint.y);
    G::addline(G::tx1, G::ty1, cx, cy);
    G::addline(G::tx2, G::ty2, cx, cy);
  } else if (facinga == Help::oppositedirection(facingb)) {
    if (sideways(facinga)) {
      G::tr = vantor::toint((G::tx1 + G::tx2) * 0.5);
      G::addline(G::tx1, G::ty1, G::tr, G::ty1);
      G::addline(G::tr, G::ty1, G::tr, G::ty2);
      G::addline(G::tx2, G::ty2, G::tr, G::ty2);
    } else {
      G::tr = vantor::toint((G::ty1 + G::ty2) * 0.5);
      G::addline(G::tx1, G::ty1, G::tx1, G::tr);
      G::addline(G::tx1, G::tr, G::tx2, G::tr);
      G::addline(G::tx2, G::ty2, G::tx2, G::tr);
    }
  }
}

// Every planned segment is checked, even after one is found blocked; a blocked
// plan is dropped whole.
void digplan() {
  using G = Generator;
  if (G::numlines == 0) return;
  const std::int32_t planned = G::numlines;
  G::tr = 0;
  for (std::int32_t i = 0; i < planned; ++i) {
    const misc::Line& line = G::lines[static_cast<std::size_t>(i)];
    if (G::simpledrill(line.x1, line.y1, line.x2, line.y2, true)) continue;
    G::tr = 1;
    G::numlines = 0;
  }
  for (std::int32_t i = 0; i < G::numlines; ++i) {
    const misc::Line& line = G::lines[static_cast<std::size_t>(i)];
    G::simpledrill(line.x1, line.y1, line.x2, line.y2);
  }
}

// The exit marker alternates with every corridor; each marker names the next.
struct Lockedmarker {
  const char* type;
  std::int32_t tile;
  const char* next;
};
constexpr Lockedmarker LOCKEDMARKERS[] = {
    {"A", Localworld::CONSIDERLOCKEDEXIT_A, "B"},
    {"B", Localworld::CONSIDERLOCKEDEXIT_B, "A"},
};

constexpr std::int32_t EXITODDS = 3, RIPPLEODDS = 1, PLAINODDS = 2;
// One plain room end in this many becomes a door.
constexpr std::int32_t PLAINDOORCHANCE = 8;

void markdoors(std::int32_t a, std::int32_t b) {
  using G = Generator;
  struct End {
    std::int32_t odds, x, y;
  };
  const End ends[] = {{room(a).doorodds, G::tx1, G::ty1}, {room(b).doorodds, G::tx2, G::ty2}};
  for (const Lockedmarker& marker : LOCKEDMARKERS) {
    if (G::lockedtype != marker.type) continue;
    for (const End& end : ends)
      if (end.odds == EXITODDS) World::placetile(end.x, end.y, marker.tile);
    G::lockedtype = marker.next;
    break;
  }
  for (const End& end : ends)
    if (end.odds == RIPPLEODDS) World::placetile(end.x, end.y, Localworld::CONSIDERLOCKEDDOOR);
  for (const End& end : ends)
    if (end.odds == PLAINODDS && Rand::pint(0, PLAINDOORCHANCE - 1) == 0)
      World::placetile(end.x, end.y, Localworld::DOOR);
}

template <class Eligible>
std::int32_t closestroomwhere(std::int32_t n, Eligible eligible) {
  using G = Generator;
  if (n < 0 || n >= static_cast<std::int32_t>(G::rooms.size())) return -1;
  auto centre = [](const Roomclass& r, std::int32_t& x, std::int32_t& y) {
    x = r.x + vantor::toint(r.width * 0.5);
    y = r.y + vantor::toint(r.height * 0.5);
  };
  centre(room(n), G::tx1, G::ty1);
  std::int32_t best = -1, bestdist = 0;
  for (std::int32_t i = 0; i < G::numrooms; ++i) {
    if (i == n || !eligible(room(i))) continue;
    centre(room(i), G::tx2, G::ty2);
    const std::int32_t d = G::closestroom_getdist(G::tx1, G::ty1, G::tx2, G::ty2);
    if (best == -1 || d < bestdist) {
      best = i;
      bestdist = d;
    }
  }
  return best;
}

// The map's content moves by one cell; so do everything that names cells of it.
void shiftall(std::int32_t dx, std::int32_t dy) {
  const std::int32_t w = World::mapwidth, h = World::mapheight;
  // Walk against the direction of the move so that every cell is read before it is written.
  const std::int32_t xfrom = dx > 0 ? w - 1 : 0, xstep = dx > 0 ? -1 : 1;
  const std::int32_t yfrom = dy > 0 ? h - 1 : 0, ystep = dy > 0 ? -1 : 1;
  for (std::int32_t j = 0, y = yfrom; j < h; ++j, y += ystep)
    for (std::int32_t i = 0, x = xfrom; i < w; ++i, x += xstep) {
      const std::int32_t sx = x - dx, sy = y - dy;
      const bool inside = sx >= 0 && sy >= 0 && sx < w && sy < h;
      World::placetile(x, y, inside ? World::at(sx, sy) : Localworld::BACKGROUND);
    }
  for (auto& list : Game::placement)
    for (std::int32_t i = 0; i < list.length; ++i) list.shift(i, dx, dy);
  for (auto& r : Generator::rooms) {
    r.x += dx;
    r.y += dy;
  }
  Generator::shift_thingstoplace(dx, dy);
}

}  // namespace

bool Generator::roomoverlap_vertical(std::int32_t a, std::int32_t b) {
  return spanmeets(room(a).y, room(a).height, room(b).y, room(b).height);
}

bool Generator::roomoverlap_horizontal(std::int32_t a, std::int32_t b) {
  return spanmeets(room(a).x, room(a).width, room(b).x, room(b).width);
}

std::int32_t Generator::getdir(std::int32_t x, std::int32_t y) {
  const std::int32_t px = vantor::toint(tpoint.x), py = vantor::toint(tpoint.y);
  if (x == px) return y == py ? Help::NODIRECTION : y < py ? Help::DOWN : Help::UP;
  if (y == py) return x < px ? Help::RIGHT : Help::LEFT;
  return Help::NODIRECTION;
}

bool Generator::getintersectionpoint(std::int32_t x1, std::int32_t y1, std::int32_t dir1, std::int32_t x2,
                                     std::int32_t y2, std::int32_t dir2) {
  if (dir1 != Help::clockwise(dir2) && dir1 != Help::anticlockwise(dir2)) return false;
  if (sideways(dir1))
    tpoint = {static_cast<double>(x2), static_cast<double>(y1)};
  else if (dir1 == Help::UP || dir1 == Help::DOWN)
    tpoint = {static_cast<double>(x1), static_cast<double>(y2)};
  else
    return false;
  return getdir(x1, y1) == dir1 && getdir(x2, y2) == dir2;
}

void Generator::addline(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  if (numlines >= static_cast<std::int32_t>(lines.size())) lines.resize(static_cast<std::size_t>(numlines) + 1);
  lines[static_cast<std::size_t>(numlines)].setto(x1, y1, x2, y2);
  ++numlines;
}

bool Generator::simpledrill(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, bool check) {
  // A single cell or a diagonal pair is no segment.
  if ((x1 == x2) == (y1 == y2)) return true;
  const std::int32_t xstep = x1 == x2 ? 0 : 1, ystep = x1 == x2 ? 1 : 0;
  const std::int32_t length = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
  for (std::int32_t k = 0, x = std::min(x1, x2), y = std::min(y1, y2); k <= length; ++k, x += xstep, y += ystep) {
    if (!opencell(World::at(x, y))) {
      if (check) return false;
    } else if (!check) {
      World::placetile(x, y, Localworld::FLOOR);
    }
  }
  return true;
}

void Generator::gridfrommap(bool (*open)(std::int32_t tile)) {
  Astar::changemapsize(World::mapwidth, World::mapheight);
  Localworld::eachcell([open](std::int32_t x, std::int32_t y) {
    const bool ring = x == 0 || y == 0 || x == World::mapwidth - 1 || y == World::mapheight - 1;
    setgridcell(x, y, open(World::at(x, y)) && !ring ? 0 : 1);
  });
}

void Generator::updateastarmap() {
  if (rejectmap) return;
  gridfrommap(opencell);
}

// The path list starts with the start cell, then walks back from the target, so
// entries 1 onward cover the whole path, both ends included.
void Generator::pathfinddrill(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  setgridcell(x1, y1, 0);
  setgridcell(x2, y2, 0);
  corvane::StraightAstar::pathfind(x1, y1, x2, y2);
  if (Astar::pathlength == 0) {
    rejectmap = true;
    return;
  }
  for (std::int32_t i = 1; i < Astar::pathlength; ++i)
    World::placetile(Astar::pathx[i], Astar::pathy[i], Localworld::FLOOR);
}

void Generator::connectrooms(std::int32_t a, std::int32_t b) {
  if (rejectmap) return;
  if (!startconnections) {
    updateastarmap();
    startconnections = true;
  }
  if (a < 0 || b < 0 || a >= numrooms || b >= numrooms) return;
  Roomclass& ra = room(a);
  Roomclass& rb = room(b);
  if (roomoverlap_vertical(a, b)) {
    ra.facing = ra.x < rb.x ? Help::RIGHT : Help::LEFT;
    rb.facing = Help::oppositedirection(ra.facing);
  } else if (roomoverlap_horizontal(a, b)) {
    ra.facing = ra.y < rb.y ? Help::DOWN : Help::UP;
    rb.facing = Help::oppositedirection(ra.facing);
  } else {
    // Diagonal: A leaves sideways and B vertically, so the two can meet at a corner.
    ra.facing = ra.x < rb.x ? Help::RIGHT : Help::LEFT;
    rb.facing = ra.y < rb.y ? Help::UP : Help::DOWN;
  }
  if (!connectionend(a, connecta, tx1, ty1) || !connectionend(b, connectb, tx2, ty2)) return;
  World::placetile(tx1, ty1, Localworld::BACKGROUND);
  World::placetile(tx2, ty2, Localworld::BACKGROUND);
  planlines(ra.facing, rb.facing);
  digplan();
  if (numlines == 0) pathfinddrill(tx1, ty1, tx2, ty2);
  dustwalls();
  ra.connectto(a, b);
  markdoors(a, b);
}

void Generator::connectall() {
  if (rejectmap) return;
  if (numrooms > 0) room(0).grounded = true;
  for (std::int32_t i = 0; i < numrooms; ++i) {
    tr = closestroom_cutoff(i);
    if (tr == -1) tr = room(i).grounded ? closestroom_ungrounded(i) : closestroom_grounded(i);
    if (tr != -1) connectrooms(i, tr);
  }
  // Each pass joins an ungrounded room to a grounded one, so it ends.
  for (std::int32_t a = 0; !allroomsgrounded(); a = (a + 1) % numrooms) {
    if (room(a).grounded) continue;
    tr = closestroom_grounded(a);
    if (tr == -1) {
      rejectmap = true;
      return;
    }
    connectrooms(a, tr);
  }
}

bool Generator::allroomsgrounded() {
  if (rejectmap) return true;
  for (std::int32_t i = 0; i < numrooms; ++i)
    if (!room(i).grounded) return false;
  return true;
}

void Generator::debugroomconnections(const std::string&) {
  for (std::int32_t i = 0; i < numrooms; ++i)
    if (room(i).grounded) vantor::trace("   - IS GROUNDED");
}

std::int32_t Generator::closestroom(std::int32_t n) {
  return closestroomwhere(n, [](const Roomclass&) { return true; });
}

std::int32_t Generator::closestroom_cutoff(std::int32_t n) {
  return closestroomwhere(n, [](const Roomclass& r) { return r.numconnectedrooms == 0; });
}

std::int32_t Generator::closestroom_ungrounded(std::int32_t n) {
  return closestroomwhere(n, [n](const Roomclass& r) { return !r.grounded && !r.isconnectedtoroom(n); });
}

std::int32_t Generator::closestroom_grounded(std::int32_t n) {
  return closestroomwhere(n, [n](const Roomclass& r) { return r.grounded && !r.isconnectedtoroom(n); });
}

std::int32_t Generator::closestroom_getdist(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  const std::int32_t dx = std::abs(x1 - x2), dy = std::abs(y1 - y2);
  return dy < dx ? 10 * dx + 4 * dy : 10 * dy + 4 * dx;
}

void Generator::centermap() {
  if (rejectmap) return;
  const std::int32_t w = World::mapwidth, h = World::mapheight;
  std::int32_t left = w, right = -1, top = h, bottom = -1;
  Localworld::eachcell([&](std::int32_t x, std::int32_t y) {
    if (World::at(x, y) == Localworld::BACKGROUND) return;
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  });
  // An empty map has both margins at the full size and stays where it is.
  tx1 = left;
  tx2 = right < 0 ? w : w - 1 - right;
  ty1 = top;
  ty2 = bottom < 0 ? h : h - 1 - bottom;
  for (; tx1 - tx2 >= 3; --tx1, ++tx2) shiftleft();
  for (; tx1 - tx2 <= -3; ++tx1, --tx2) shiftright();
  for (; ty1 - ty2 >= 2; --ty1, ++ty2) shiftup();
  for (; ty1 - ty2 <= -2; ++ty1, --ty2) shiftdown();
}

void Generator::shiftleft() { shiftall(-1, 0); }

void Generator::shiftright() { shiftall(1, 0); }

void Generator::shiftup() { shiftall(0, -1); }

void Generator::shiftdown() { shiftall(0, 1); }

}  // namespace gamecontrol
