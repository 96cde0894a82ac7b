/*
 * Keeps the fire layer of the map and works out what fire, foam, blasts and the drill do to tiles
 * and entities. Heat enters one cell at a time through heat, and an igniting cell passes heat to
 * the cells around it by way of depthfirst, so one call can carry fire across many cells. The
 * blasts and sprays share two shapes, a disc and a branching cone, which hand each cell on the map
 * to a small action. Warm and burning cells live in World::fire, while onfire only says whether
 * updatefire has work to do, so the two are reset together in clearfire. A distance fill over the
 * heat map closes the file and borrows the same depth-first walk.
 */
#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

#include "corvane/Ent.h"
#include "corvane/Help.h"
#include "corvane/Obj.h"
#include "corvane/Rand.h"
#include "corvane/World.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Generator.h"
#include "gamecontrol/Localworld.h"
#include "gamecontrol/Usesupport.h"
#include "modernversion/AIDirector.h"
#include "modernversion/Modern.h"
#include "vantor/Random.h"

namespace gamecontrol {

using corvane::ent;
using corvane::Help;
using corvane::Obj;
using corvane::Rand;
using corvane::World;
using usesupport::debristofloor;
using usesupport::flashandshake;
using usesupport::inside;

std::int32_t Localworld::heatstartx = 0;
std::int32_t Localworld::heatstarty = 0;
std::int32_t Localworld::tr = 0;

namespace {

constexpr std::int32_t IGNITIONODDS = 5;
constexpr std::int32_t EXTINGUISHREACH = 2;
constexpr std::int32_t FIREMANSTUNTIME = 20;
constexpr double GLITCHCHANCE = 0.05;
// Stairs need six cells free on the left and top but five on the right and bottom: on a map 40
// wide, columns 6 to 34 qualify.
constexpr std::int32_t STAIRSMARGIN = 6;

struct Offset {
  std::int32_t dx, dy;
};

// Rows from the top, left to right: the order in which a cell heats its neighbours.
constexpr std::array<Offset, 9> around3x3{
    {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {0, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};
// Above, below, left, right: the heat map fill's order.
constexpr std::array<Offset, 4> around4{{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};

// There is no bounds test here, so callers check inside first or come from a walk that stays on
// the map.
void setfire(std::int32_t x, std::int32_t y, std::int32_t value) { World::fire.set(World::cellindex(x, y), value); }

bool burning(std::int32_t x, std::int32_t y) { return Localworld::fireat(x, y) >= Localworld::BURNING; }

// The heat map fill uses d as its distance; heat carries it along but ignores it.
struct Visit {
  std::int32_t x, y, d;
};

// Visits cells depth first in exactly the order a recursion over them would: a
// cell's neighbours, in the given order, are visited before the cell's next
// sibling. visit answers whether to go on into the cell's neighbours, which get
// d + 1. An explicit stack, because a chain of ignitions can run over a whole floor.
template <class Step>
void depthfirst(std::span<const Visit> first, std::span<const Offset> around, const Step& visit) {
  // Pushed in reverse, so that the first cell of the list is the first one popped. The walk ends
  // only if visit eventually refuses cells: heat refuses burning ones, the heat map fill refuses
  // those already as near.
  std::vector<Visit> stack(first.rbegin(), first.rend());
  while (!stack.empty()) {
    Visit v = stack.back();
    stack.pop_back();
    if (!visit(v)) continue;
    for (auto o = around.rbegin(); o != around.rend(); ++o) stack.push_back({v.x + o->dx, v.y + o->dy, v.d + 1});
  }
}

// The list includes the cell itself and cells off the map; heat turns down both, the first because
// callers pass a cell that already burns.
std::vector<Visit> neighbours(std::int32_t x, std::int32_t y) {
  std::vector<Visit> cells;
  for (Offset o : around3x3) cells.push_back({x + o.dx, y + o.dy, 0});
  return cells;
}

// One heat more; answers whether the cell ignited.
bool heat(const Visit& v) {
  // The bounds test must come first, because the tile lookup below needs a cell on the map.
  // Refusing burning cells also ends a chain, as no cell can ignite twice in one walk.
  if (!inside(v.x, v.y) || burning(v.x, v.y)) return false;
  // A kind that never ignites gathers no heat either, so it can never count as
  // burning by heat alone.
  std::int32_t threshold = Localworld::worldblock[World::at(v.x, v.y)].flamable;
  if (threshold < 0) return false;
  std::int32_t gathered = Localworld::fireat(v.x, v.y) + 1;
  setfire(v.x, v.y, gathered);
  // With a threshold of 3, a cold cell goes to 1, then 2, and the third heat rolls for ignition. A
  // failed roll drops it to 0, so it must gather all three again.
  if (gathered < threshold) return false;
  if (Rand::pbelow(IGNITIONODDS) == IGNITIONODDS - 1) {
    setfire(v.x, v.y, 0);
    return false;
  }
  // The value jumps from the threshold to 100, so kinds that catch easily and kinds that resist
  // burn alike from here on.
  setfire(v.x, v.y, Localworld::BURNING);
  return true;
}

void heatfrom(std::span<const Visit> cells) { depthfirst(cells, around3x3, heat); }

// Warm cells pass too: 0 to 99 counts as cold here, and so does any cell off the map.
bool coldat(std::int32_t x, std::int32_t y) { return !burning(x, y); }

// Once nothing burns, heat still gathered elsewhere is wiped too, so warm cells can't start the
// fire again later.
void clearfireifout() {
  if (!Localworld::checkforfire()) Localworld::clearfire();
}

// Every cell of the disc inside the map, rows from the top; act gets the cell and
// its squared distance from the centre.
template <class Act>
void disc(std::int32_t x, std::int32_t y, std::int32_t radius, const Act& act) {
  // Radius 2 gives 13 cells: (1, 1) has squared distance 2 and is in, (2, 1) has 5 against 4 and
  // is out. Radius 0 is the centre alone.
  for (std::int32_t dy = -radius; dy <= radius; ++dy)
    for (std::int32_t dx = -radius; dx <= radius; ++dx)
      if (dx * dx + dy * dy <= radius * radius && inside(x + dx, y + dy)) act(x + dx, y + dy, dx * dx + dy * dy);
}

// The cone recursion: the cell, then one ahead, then two ahead and one to each side.
template <class Act>
void cone(std::int32_t x, std::int32_t y, std::int32_t dir, std::int32_t power, const Act& act) {
  // Each level makes three calls, so power 3 runs 13 and the cost triples with each extra power.
  // Branches overlap: facing right from (0, 0), the cell (3, 1) is reached through both (1, 0) and
  // (2, 1), so act must bear being repeated on a cell. Walls don't stop the cone, and a cell off
  // the map skips act without ending its branch.
  if (power <= 0) return;
  if (inside(x, y)) act(x, y);
  std::int32_t aheadx = x + Localworld::xstep(dir), aheady = y + Localworld::ystep(dir);
  cone(aheadx, aheady, dir, power - 1, act);
  for (std::int32_t side : {Help::clockwise(dir), Help::anticlockwise(dir)})
    cone(x + Localworld::xstep(dir, 2) + Localworld::xstep(side),
         y + Localworld::ystep(dir, 2) + Localworld::ystep(side), dir, power - 1, act);
}

bool survivesblast(std::int32_t tile) {
  using L = Localworld;
  for (std::int32_t kept : {L::ENTRANCE, L::STAIRS, L::KEY, L::ROOFBACKGROUND, L::ROOFSIDE, L::ROOFSTARS})
    if (tile == kept) return true;
  return false;
}

// Enemies within the blast's diamond die; the player there is hurt when the blast
// hurts the player.
void blastrecords(std::int32_t x, std::int32_t y, std::int32_t radius, bool hurtsplayer) {
  // The count is fixed before the loop, so an entity added by a death is not judged by this blast.
  const std::int32_t count = Obj::nentity;
  for (std::int32_t i = 0; i < count; ++i) {
    const config::Entclass& e = ent(i);
    // Distance is counted in steps, unlike the round disc of tiles: with radius 3, a tile at
    // offset (2, 2) is blasted, but an enemy there is 4 steps away and lives.
    if (!e.active || Generator::closestroom_getdist_straight(e.xp, e.yp, x, y) > radius) continue;
    if (e.rule == "enemy") {
      Game::killenemy(i);
    } else if (e.rule == "player" && hurtsplayer) {
      Game::hurtplayer(Help::NODIRECTION);
      Game::checkifplayerdead();
    }
  }
  flashandshake();
}

}  // namespace

// The cell burns whatever its tile's threshold, even a kind that heat alone could never ignite.
void Localworld::startfire(std::int32_t x, std::int32_t y) {
  if (inside(x, y)) {
    setfire(x, y, Localworld::BURNING);
    heatfrom(neighbours(x, y));
  }
  onfire = true;
}

void Localworld::firepoint(std::int32_t x, std::int32_t y) {
  const Visit start{x, y, 0};
  heatfrom({&start, 1});
}

// Burning cells are visited too, but heat refuses them, so they don't warm their neighbours again
// each turn. Changes show at once: a cold cell warmed by an ignition earlier in the scan gains
// again when the scan reaches it.
void Localworld::updatefire() {
  if (!onfire) return;
  eachcell([](std::int32_t x, std::int32_t y) {
    if (fireat(x, y) > 0) firepoint(x, y);
  });
}

void Localworld::incinerate() {
  const std::int32_t count = Obj::nentity;
  for (std::int32_t i = 0; i < count; ++i) {
    config::Entclass& e = ent(i);
    if (!e.active || !inside(e.xp, e.yp) || !burning(e.xp, e.yp)) continue;
    if (e.rule == "player") {
      // Being fireproof spares the player and enemies only; items and npcs in a burning cell are
      // removed regardless.
      if (e.fireproof || Game::icecube > 0) continue;
      Game::hurtplayer(Help::NODIRECTION);
      Game::checkifplayerdead();
      updatelighting();
    } else if (e.rule == "item") {
      e.active = false;
    } else if (e.rule == "enemy") {
      if (!e.fireproof) Game::killenemy(i);
    } else if (e.rule == "npc") {
      flashandshake();
      e.active = false;
    }
  }
}

bool Localworld::checkforfire() {
  for (std::int32_t y = 0; y < World::mapheight; ++y)
    for (std::int32_t x = 0; x < World::mapwidth; ++x)
      if (burning(x, y)) return true;
  return false;
}

void Localworld::clearfire() {
  eachcell([](std::int32_t x, std::int32_t y) { setfire(x, y, 0); });
  onfire = false;
}

// The check for remaining fire runs even when the cell is off the map.
void Localworld::extingushfire(std::int32_t x, std::int32_t y) {
  if (inside(x, y)) setfire(x, y, 0);
  clearfireifout();
}

void Localworld::extingushfireblock(std::int32_t x, std::int32_t y) {
  for (std::int32_t by = y - EXTINGUISHREACH; by <= y + EXTINGUISHREACH; ++by)
    for (std::int32_t bx = x - EXTINGUISHREACH; bx <= x + EXTINGUISHREACH; ++bx)
      if (inside(bx, by)) setfire(bx, by, 0);
  clearfireifout();
}

void Localworld::supressfire() {
  // This must finish before the second pass. In a single pass, heat just handed to a cell further
  // on would be wiped when the scan got there.
  eachcell([](std::int32_t x, std::int32_t y) {
    if (coldat(x, y)) setfire(x, y, 0);
  });
  eachcell([](std::int32_t x, std::int32_t y) {
    if (burning(x, y)) heatfrom(neighbours(x, y));
  });
}

void Localworld::fireextinguisher(std::int32_t x, std::int32_t y, std::int32_t dir, std::int32_t power) {
  cone(x, y, dir, power, [](std::int32_t cx, std::int32_t cy) {
    // Putting out the last flame here leaves onfire set, since the spray doesn't go through
    // clearfireifout.
    setfire(cx, cy, 0);
    debristofloor(cx, cy);
    std::int32_t enemy = Game::checkforenemy(cx, cy);
    if (enemy >= 0) {
      Game::stunenemy(enemy, modernversion::Modern::STANDARDSTUNTIME);
      flashandshake();
    }
    highlightpoint(cx, cy);
    fireextinguisher_checkforenemy(cx, cy);
  });
}

// Scans all entities rather than using Game::checkforenemy, which yields a single index, so
// several firemen on one cell all react.
void Localworld::fireextinguisher_checkforenemy(std::int32_t x, std::int32_t y) {
  const std::int32_t count = Obj::nentity;
  for (std::int32_t i = 0; i < count; ++i) {
    config::Entclass& e = ent(i);
    if (!e.active || e.rule != "enemy" || e.type != "fireman" || e.xp != x || e.yp != y) continue;
    e.setmessage(Rand::ppickstring("Stop!", "No!!!", "Hiss!!!"), "flashing");
    Game::stunenemy(i, FIREMANSTUNTIME);
  }
}

void Localworld::fireextinguisher_explode(std::int32_t x, std::int32_t y, std::int32_t radius) {
  World::mapchanged = true;
  disc(x, y, radius, [](std::int32_t cx, std::int32_t cy, std::int32_t) {
    // The heat is read before it is wiped below, so only cells that were warm or burning flash.
    if (fireat(cx, cy) > 0) highlightpoint(cx, cy);
    setfire(cx, cy, 0);
    debristofloor(cx, cy);
  });
}

void Localworld::flamethrower(std::int32_t x, std::int32_t y, std::int32_t dir, std::int32_t power) {
  cone(x, y, dir, power, [](std::int32_t cx, std::int32_t cy) {
    startfire(cx, cy);
    highlightpoint(cx, cy);
  });
}

void Localworld::explode(std::int32_t x, std::int32_t y, std::int32_t radius, bool hurtsplayer) {
  World::mapchanged = true;
  // Integer division rounds down: radius 5 gives an inner radius of 3, within which nothing but
  // void is left.
  const std::int32_t inner = radius * 2 / 3;
  disc(x, y, radius, [inner](std::int32_t cx, std::int32_t cy, std::int32_t squared) {
    highlightpoint(cx, cy);
    if (survivesblast(World::at(cx, cy))) return;
    // The draw is made for inner cells too, although the next line overrides it, so each blasted
    // cell uses one draw wherever it lies.
    World::placetile(cx, cy, Rand::ppickint(RUBBLE, EMPTYBACKGROUND));
    if (squared <= inner * inner) World::placetile(cx, cy, EMPTYBACKGROUND);
  });
  blastrecords(x, y, radius, hurtsplayer);
}

void Localworld::glitchexplode(std::int32_t x, std::int32_t y, std::int32_t radius, bool hurtsplayer) {
  World::mapchanged = true;
  // The three roof kinds must stay last, because the rooftop cuts exactly three entries off the
  // end, leaving nine.
  std::vector<std::int32_t> scramble{FLOOR,           BLOOD,          WALL,   DOOR,     OPENDOOR,       RUBBLE,
                                     EMPTYBACKGROUND, OUTSIDE_GROUND, DEBRIS, ROOFSIDE, ROOFBACKGROUND, ROOFSTARS};
  // The rooftop's own tiles would open holes in the roof.
  if (modernversion::AIDirector::floor == modernversion::Modern::ROOFTOP) scramble.resize(scramble.size() - 3);
  const std::vector<std::int32_t> rare{BANANAPEEL, OUTSIDE_EDGE, ENTRANCE, LOCKEDDOOR};
  disc(x, y, radius, [&](std::int32_t cx, std::int32_t cy, std::int32_t) {
    highlightpoint(cx, cy);
    if (survivesblast(World::at(cx, cy))) return;
    World::placetile(cx, cy, Rand::ppick(scramble));
    // One scrambled cell in twenty turns rare, and one in twenty of those may become stairs: about
    // 1 in 400.
    if (Rand::prandom() >= GLITCHCHANCE) return;
    World::placetile(cx, cy, Rand::ppick(rare));
    // The stairs' margins are judged for each scrambled cell, not for the blast's
    // centre, as the random outside screens judge theirs: a blast by the edge can
    // still leave stairs on its far side, and none lands near the edge.
    bool awayfromedge = cx >= STAIRSMARGIN && cy >= STAIRSMARGIN && cx < World::mapwidth - (STAIRSMARGIN - 1) &&
                        cy < World::mapheight - (STAIRSMARGIN - 1);
    if (Rand::prandom() < GLITCHCHANCE && awayfromedge) World::placetile(cx, cy, STAIRS);
  });
  blastrecords(x, y, radius, hurtsplayer);
}

void Localworld::drill(std::int32_t x, std::int32_t y, std::int32_t dir) {
  World::mapchanged = true;
  // Boring replaces the tile, so a direction that steps nowhere fails this test after one cell
  // instead of looping.
  for (; inside(x, y) && (World::at(x, y) == WALL || World::at(x, y) == BACKGROUND); x += xstep(dir), y += ystep(dir)) {
    // Debris is listed twice to make it twice as likely as floor.
    World::placetile(x, y, vantor::Random::pickint({DEBRIS, DEBRIS, FLOOR}));
    for (std::int32_t side : {Help::clockwise(dir), Help::anticlockwise(dir)}) {
      std::int32_t sx = x + xstep(side), sy = y + ystep(side);
      if (inside(sx, sy) && World::at(sx, sy) == BACKGROUND) World::placetile(sx, sy, WALL);
    }
  }
}

// Only the border is written; the inner cells keep what they held. The -1 stops heatmapfill, being
// neither -2 nor greater than a distance from 0 up.
void Localworld::createinitheatmap() {
  eachcell([](std::int32_t x, std::int32_t y) {
    if (x == 0 || y == 0 || x == World::mapwidth - 1 || y == World::mapheight - 1) heatmapset(x, y, -1);
  });
  heatstartx = heatstarty = -1;
}

void Localworld::createheatmap() {
  throw std::runtime_error("Error: request to create heatmap, but heatmap has been disabled.");
}

void Localworld::heatmapfill(std::int32_t x, std::int32_t y, std::int32_t d) {
  const Visit start{x, y, d};
  depthfirst({&start, 1}, around4, [](const Visit& v) {
    tr = heatmapat(v.x, v.y);
    // A cell holding 3 is overwritten when reached at distance 1, one holding 1 is not. Depth
    // first finds long ways round before short ones, so cells may be rewritten, but their
    // distances only fall and the fill ends. Without the -1 border nothing here would keep it on
    // the map.
    if (tr != -2 && tr <= v.d) return false;
    heatmapset(v.x, v.y, v.d);
    return true;
  });
}

void Localworld::heatmapmove(std::int32_t, std::int32_t) {
  throw std::runtime_error("Error: request to heatmapmove, but heatmap has been disabled.");
}

std::int32_t Localworld::heatmapat(std::int32_t x, std::int32_t y) { return World::heatmap[World::cellindex(x, y)]; }

void Localworld::heatmapset(std::int32_t x, std::int32_t y, std::int32_t v) {
  World::heatmap.set(World::cellindex(x, y), v);
}

}  // namespace gamecontrol
