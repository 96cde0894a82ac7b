// The things a floor's templates hold, queued while the rooms are drawn and made
// into entities once the map is finished; the cells left for random things; and
// small helpers that put stairs, an item or a hole into an area.

#include <cmath>

#include "corvane/Astar.h"
#include "corvane/Help.h"
#include "corvane/Obj.h"
#include "corvane/Rand.h"
#include "corvane/World.h"
#include "gamecontrol/Generator.h"
#include "gamecontrol/Localworld.h"
#include "vantor/Lang.h"

namespace gamecontrol {

using corvane::Astar;
using corvane::Help;
using corvane::Rand;
using corvane::World;

namespace {

bool isfloor(std::int32_t tile) { return tile == Localworld::FLOOR; }

// Random things stay out of the rooms that have their own set contents.
bool keepsclear(const Roomclass& room) {
  for (const char* word : {"exit", "ripple", "kingpin"})
    if (Help::isinstring(room.category, word)) return true;
  return false;
}

}  // namespace

void Generator::placelater(std::int32_t x, std::int32_t y, const std::string& kind, const std::string& name) {
  xplace.set(thingstoplace.length, x);
  yplace.set(thingstoplace.length, y);
  thingstoplace.add(kind);
  thingstoplace_type.add(name);
}

void Generator::shift_thingstoplace(std::int32_t dx, std::int32_t dy) {
  for (std::int32_t i = 0; i < thingstoplace.length; ++i) {
    xplace.set(i, xplace[i] + dx);
    yplace.set(i, yplace[i] + dy);
  }
}

void Generator::clearthingstoplace() {
  thingstoplace.clear();
  thingstoplace_type.clear();
}

void Generator::placethethings() {
  if (!rejectmap)
    for (std::int32_t i = 0; i < thingstoplace.length; ++i)
      corvane::Obj::createentity(xplace[i], yplace[i], thingstoplace.list[i], thingstoplace_type.list[i], "preplaced");
  clearthingstoplace();
}

void Generator::setup_randomplacementlist() {
  gridfrommap(isfloor);
  for (std::int32_t i = 0; i < numrooms; ++i) {
    const Roomclass& room = rooms[static_cast<std::size_t>(i)];
    if (!keepsclear(room)) continue;
    for (std::int32_t y = room.y; y < room.y + room.height; ++y)
      for (std::int32_t x = room.x; x < room.x + room.width; ++x) Astar::setcollidepoint(x, y);
  }
  Astar::oln = 0;
  Localworld::eachcell([](std::int32_t x, std::int32_t y) {
    if (Astar::contents[x + Astar::vmult[y]] != 0) return;
    Astar::fcost.set(Astar::oln, x);
    Astar::gcost.set(Astar::oln, y);
    ++Astar::oln;
  });
}

void Generator::placeitemin(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, const std::string& name) {
  tx = x + 1 + Rand::pbelow(w - 2);
  ty = y + 1 + Rand::pbelow(h - 2);
  if (name == "key")
    World::placetile(tx, ty, Localworld::KEY);
  else
    corvane::Obj::createentity(tx, ty, "item", name);
}

}  // namespace gamecontrol
