#include "corvane/Astar.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "corvane/Help.h"
#include "corvane/World.h"
#include "gamecontrol/Localworld.h"
#include "vantor/Debug.h"

namespace corvane {

std::int32_t Astar::mapwidth = 0, Astar::mapheight = 0;
vantor::Growable<std::int32_t> Astar::vmult;
vantor::Growable<std::int32_t> Astar::contents;
vantor::Growable<std::int32_t> Astar::openlist, Astar::closedlist;
std::int32_t Astar::oln = 0, Astar::cln = 0;
vantor::Growable<std::int32_t> Astar::parentsquare, Astar::gcost, Astar::fcost;
vantor::Growable<std::int32_t> Astar::pathx, Astar::pathy;
std::int32_t Astar::pathlength = 0;
std::int32_t Astar::currentsquare = 0, Astar::pathtemp = 0;
vantor::Growable<std::uint32_t> Astar::openedin, Astar::closedin;
std::uint32_t Astar::searchnumber = 0;

namespace {

struct Step {
  std::int32_t dir, dx, dy;
};

// The order in which neighbours are opened decides between equally good paths.
constexpr std::array<Step, 4> steps = {{
    {Help::UP, 0, -1},
    {Help::LEFT, -1, 0},
    {Help::RIGHT, 1, 0},
    {Help::DOWN, 0, 1},
}};

std::int32_t plainestimate(std::int32_t cell, std::int32_t, std::int32_t tx, std::int32_t ty) {
  return Astar::heuristic(cell, tx, ty);
}

}  // namespace

void Astar::init() {
  vmult.clear();
  for (std::int32_t k = 0; k < 100; ++k) vmult.push(k * 100);
  for (auto* cells : {&contents, &openlist, &closedlist, &parentsquare, &fcost, &gcost, &pathx, &pathy}) {
    cells->clear();
    cells->resize(World::LAYERSIZE);
  }
  mapwidth = mapheight = 0;
}

void Astar::changemapsize(std::int32_t w, std::int32_t h) {
  if (w == mapwidth && h == mapheight) return;
  if (w < 0 || h < 0 || std::int64_t{w} * h > World::LAYERSIZE) {
    vantor::Debug::log("Astar.changemapsize: " + std::to_string(w) + " x " + std::to_string(h) +
                       " does not fit the " + std::to_string(World::LAYERSIZE) + " cells of a map; grid kept");
    return;
  }
  mapwidth = w;
  mapheight = h;
  for (std::int32_t y = 0; y < h; ++y) vmult.set(y, y * w);
}

void Astar::setmapcollision() {
  changemapsize(World::mapwidth, World::mapheight);
  for (std::int32_t y = 0; y < mapheight; ++y)
    for (std::int32_t x = 0; x < mapwidth; ++x) {
      bool blocked = World::at(x, y) != gamecontrol::Localworld::DOOR && World::collide(x, y);
      contents.set(x + vmult[y], blocked ? 1 : 0);
    }
}

void Astar::setcollidepoint(std::int32_t x, std::int32_t y) {
  if (ingrid(x, y)) contents.set(x + vmult[y], 1);
}

bool Astar::onclosedlist(std::int32_t cell) { return searchnumber != 0 && closedin[cell] == searchnumber; }

// A cell leaves the open list only by being closed.
bool Astar::onopenlist(std::int32_t cell) {
  return searchnumber != 0 && openedin[cell] == searchnumber && closedin[cell] != searchnumber;
}

bool Astar::blockcheck(std::int32_t cell) { return contents[cell] == 1; }

std::int32_t Astar::heuristic(std::int32_t cell, std::int32_t tx, std::int32_t ty) {
  std::int32_t dx = std::abs(column(cell) - tx);
  std::int32_t dy = std::abs(row(cell) - ty);
  return dy < dx ? 10 * dx + 4 * dy : 10 * dy + 4 * dx;
}

void Astar::checksquare(std::int32_t cell, std::int32_t cost, std::int32_t tx, std::int32_t ty) {
  opensquare(cell, Help::NODIRECTION, cost, tx, ty, plainestimate);
}

void Astar::pathfind(std::int32_t sx, std::int32_t sy, std::int32_t tx, std::int32_t ty) {
  pathx.set(0, sx);
  pathy.set(0, sy);
  findpath(tx, ty);
}

void Astar::findpath(std::int32_t tx, std::int32_t ty) { search(tx, ty, plainestimate); }

std::int32_t Astar::getnextmove() {
  if (!pathexists() || pathlength < 3) return Help::NODIRECTION;
  if (pathx[2] > pathx[1]) return Help::RIGHT;
  if (pathx[2] < pathx[1]) return Help::LEFT;
  if (pathy[2] > pathy[1]) return Help::DOWN;
  if (pathy[2] < pathy[1]) return Help::UP;
  return Help::NODIRECTION;
}

bool Astar::pathexists() {
  return pathlength >= 2 && pathx[0] == pathx[pathlength - 1] && pathy[0] == pathy[pathlength - 1];
}

// A search that runs out of open cells leaves no path, so a failed search is never
// mistaken for the route of an earlier one.
void Astar::search(std::int32_t tx, std::int32_t ty, Estimate estimate) {
  startsearch();
  // Outside the grid a cell number would stand for some other cell.
  if (!ingrid(pathx[0], pathy[0]) || !ingrid(tx, ty)) return;

  // The start is opened even when blocked: it is often the goal's own occupied cell.
  std::int32_t start = pathx[0] + vmult[pathy[0]];
  openlist.set(0, start);
  oln = 1;
  openedin.set(start, searchnumber);
  fcost.set(start, 0);
  gcost.set(start, 0);
  parentsquare.set(start, start);

  const std::int32_t target = tx + vmult[ty];
  while (oln > 0) {
    currentsquare = takecheapestopen();
    if (currentsquare == target) {
      buildpath(tx, ty);
      return;
    }
    pathtemp = column(currentsquare);
    const std::int32_t y = row(currentsquare);
    for (const Step& step : steps)
      if (ingrid(pathtemp + step.dx, y + step.dy))
        opensquare(currentsquare + step.dx + step.dy * mapwidth, step.dir, STEPCOST, tx, ty, estimate);
  }
}

// F carries the step cost once more than G + H; the floor generator and the open
// list scan read it as stored.
void Astar::opensquare(std::int32_t cell, std::int32_t dir, std::int32_t cost, std::int32_t tx, std::int32_t ty,
                       Estimate estimate) {
  const std::int32_t from = currentsquare;
  if (onclosedlist(cell)) return;
  if (onopenlist(cell)) {
    if (gcost[from] + cost >= gcost[cell]) return;
  } else {
    if (blockcheck(cell)) return;
    openlist.set(oln, cell);
    ++oln;
    openedin.set(cell, searchnumber);
  }
  parentsquare.set(cell, from);
  gcost.set(cell, gcost[from] + cost);
  fcost.set(cell, cost + gcost[cell] + estimate(cell, dir, tx, ty));
}

void Astar::startsearch() {
  oln = 0;
  cln = 0;
  pathlength = 0;
  // Marks of earlier searches stay behind and are told apart by their number; when
  // the numbers run out they are wiped instead.
  if (++searchnumber == 0) {
    openedin.clear();
    closedin.clear();
    searchnumber = 1;
  }
}

bool Astar::ingrid(std::int32_t x, std::int32_t y) { return x >= 0 && y >= 0 && x < mapwidth && y < mapheight; }

std::int32_t Astar::column(std::int32_t cell) { return mapwidth > 0 ? cell % mapwidth : 0; }

std::int32_t Astar::row(std::int32_t cell) { return mapwidth > 0 ? (cell - column(cell)) / mapwidth : 0; }

// Among equal F the entry opened first wins; the rest of the list keeps its order.
std::int32_t Astar::takecheapestopen() {
  currentsquare = 0;
  pathtemp = fcost[openlist[0]];
  for (std::int32_t i = 1; i < oln; ++i) {
    if (fcost[openlist[i]] < pathtemp) {
      pathtemp = fcost[openlist[i]];
      currentsquare = i;
    }
  }
  const std::int32_t cell = openlist[currentsquare];
  closedlist.set(cln, cell);
  ++cln;
  closedin.set(cell, searchnumber);
  auto& open = openlist.vec();
  std::copy(open.begin() + currentsquare + 1, open.begin() + oln, open.begin() + currentsquare);
  --oln;
  return cell;
}

void Astar::buildpath(std::int32_t tx, std::int32_t ty) {
  pathx.set(1, tx);
  pathy.set(1, ty);
  for (pathtemp = 2; pathx[pathtemp - 1] != pathx[0] || pathy[pathtemp - 1] != pathy[0]; ++pathtemp) {
    std::int32_t parent = parentsquare[pathx[pathtemp - 1] + vmult[pathy[pathtemp - 1]]];
    pathx.set(pathtemp, column(parent));
    pathy.set(pathtemp, row(parent));
  }
  pathlength = pathtemp;
}

}  // namespace corvane
