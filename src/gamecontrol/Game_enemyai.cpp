// Enemy movement modes: at the start of every turn each enemy lists its candidate
// moves by its mode (Entclass::ai), best first; resolution then takes the first one
// that can be carried out.

#include <cstdlib>
#include <functional>
#include <unordered_map>

#include "corvane/Astar.h"
#include "corvane/Ent.h"
#include "corvane/Help.h"
#include "corvane/Obj.h"
#include "corvane/World.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Localworld.h"
#include "gamecontrol/Use.h"

namespace gamecontrol {

using corvane::ent;
using corvane::Astar;
using corvane::Help;
using corvane::Obj;
using corvane::World;

namespace {

using Turn = std::int32_t (*)(std::int32_t, std::int32_t);
std::int32_t cw(std::int32_t d, std::int32_t n = 1) { return Help::clockwise(d, n); }
std::int32_t acw(std::int32_t d, std::int32_t n = 1) { return Help::anticlockwise(d, n); }
std::int32_t opp(std::int32_t d) { return Help::oppositedirection(d); }

bool solidtoward(const config::Entclass& e, std::int32_t dir) {
  return World::collide(e.xp + Localworld::xstep(dir), e.yp + Localworld::ystep(dir));
}

void addmove(config::Entclass& e, std::int32_t dir) { e.addaction(Game::movestring(dir)); }

// The tile of the step's cell is bumped, so a chaser opens closed doors on its way.
void bumptoward(std::int32_t i, std::int32_t dir) {
  const std::int32_t x = ent(i).xp + Localworld::xstep(dir), y = ent(i).yp + Localworld::ystep(dir);
  Use::interactwithblock(World::at(x, y), x, y, i);
}

// One step along a path toward entity t, bumping its tile; false without a path.
bool stepalongpath(std::int32_t i, std::int32_t t) {
  Game::findpathbetween(i, t);
  const std::int32_t step = Astar::getnextmove();
  if (step == Help::NODIRECTION) return false;
  addmove(ent(i), step);
  bumptoward(i, step);
  return true;
}

// The wall lies behind the follower. "along" is the turn that keeps the wall on
// the follower's side; "inward" the turn at an inner corner.
void followwall(config::Entclass& e, Turn along, Turn inward) {
  const std::int32_t d = e.dir;
  e.userevertdir = true;
  e.revertdir = d;
  if (!solidtoward(e, opp(d))) {
    addmove(e, opp(d));
    e.addaction("wait");
    e.dir = along(d, 1);
  } else if (!solidtoward(e, along(d, 1))) {
    addmove(e, along(d, 1));
    e.dir = d;
  } else {
    addmove(e, opp(d));
    e.addaction("wait");
    e.dir = inward(d, 1);
  }
  e.addaction("reverse_ai");
}

// Ahead, else a first turn, else the other, else back; then the other three.
void march(config::Entclass& e, Turn first, Turn second) {
  const std::int32_t d = e.dir;
  std::int32_t f = d;
  if (solidtoward(e, f)) f = first(d, 1);
  if (solidtoward(e, f)) f = second(d, 1);
  if (solidtoward(e, f)) f = opp(d);
  e.dir = f;
  for (std::int32_t dir : {f, first(f, 1), second(f, 1), opp(f)}) addmove(e, dir);
}

void chase(std::int32_t i, std::int32_t player) {
  if (player == -1) return;
  config::Entclass& p = ent(player);
  const std::string first = p.numpossibleactions > 0 ? p.possibleactions[0] : "";
  const std::int32_t x = Game::getdestinationx(player, first), y = Game::getdestinationy(player, first);
  // Next to where the player is going it waits, so it never enters the player's cell.
  if (std::abs(ent(i).xp - x) + std::abs(ent(i).yp - y) <= 1) {
    ent(i).addaction("wait");
    return;
  }
  stepalongpath(i, player);
}

void rush(std::int32_t i, std::int32_t player) {
  if (player != -1 && stepalongpath(i, player)) ent(i).ai = "pathfind_rush2";
}

void rushpause(std::int32_t i, std::int32_t) { ent(i).ai = "pathfind_rush3"; }

void charge(std::int32_t i, std::int32_t) {
  config::Entclass& e = ent(i);
  const std::int32_t d = e.dir;
  if (solidtoward(e, d)) {
    e.addaction("wait");
    e.ai = "pathfind_rush";
    return;
  }
  for (std::int32_t dir : {d, cw(d), opp(d), acw(d)}) addmove(e, dir);
  bumptoward(i, d);
}

void chasetarget(std::int32_t i, std::int32_t) {
  if (stepalongpath(i, ent(i).target)) return;
  ent(i).state = Game::DOG_CHASEPLAYER;
  ent(i).ai = "pathfind";
}

void randomwalk(std::int32_t i, std::int32_t) {
  const std::int32_t r = Help::randomdirection();
  for (std::int32_t n = 0; n < 4; ++n) addmove(ent(i), n == 0 ? r : cw(r, n));
}

const std::unordered_map<std::string, std::function<void(std::int32_t, std::int32_t)>>& modes() {
  static const std::unordered_map<std::string, std::function<void(std::int32_t, std::int32_t)>> table{
      {"random", randomwalk},
      {"clockwisefollowwall", [](std::int32_t i, std::int32_t) { followwall(ent(i), acw, cw); }},
      {"anticlockwisefollowwall", [](std::int32_t i, std::int32_t) { followwall(ent(i), cw, acw); }},
      {"clockwiserandommarch", [](std::int32_t i, std::int32_t) { march(ent(i), cw, acw); }},
      {"anticlockwiserandommarch", [](std::int32_t i, std::int32_t) { march(ent(i), acw, cw); }},
      {"pathfind", chase},
      {"pathfind_rush", rush},
      {"pathfind_rush2", rushpause},
      {"pathfind_rush3", charge},
      {"pathfind_totarget", chasetarget},
  };
  return table;
}

// The destination once decided, else the current cell, blocked in the path grid.
void blockcell(std::int32_t j) {
  const config::Entclass& e = ent(j);
  const std::int32_t x = e.actionset ? Game::getdestinationx(j) : e.xp;
  const std::int32_t y = e.actionset ? Game::getdestinationy(j) : e.yp;
  Astar::setcollidepoint(x, y);
}

void forgetaction(config::Entclass& e) {
  e.action = "nothing";
  e.actionset = false;
  e.userevertdir = false;
}

}  // namespace

void Game::resetenemymoves() {
  speedframe = (speedframe + 1) % SPEEDFRAMES;
  const std::int32_t n = Obj::nentity;
  for (std::int32_t i = 0; i < n; ++i)
    if (ent(i).active && ent(i).rule == "enemy") {
      forgetaction(ent(i));
      doenemyai(i);
    }
}

void Game::resetenemymove(std::int32_t i) {
  if (ent(i).rule != "enemy") return;
  forgetaction(ent(i));
  doenemyai(i);
}

void Game::doenemyai(std::int32_t i) {
  const std::int32_t player = Obj::getplayer();
  config::Entclass& e = ent(i);
  e.resetactions();
  if (e.rule != "enemy") return;
  if (!turnspeed(e.speed)) {
    e.addaction("wait");
    return;
  }
  // "none" and unknown modes add nothing: the enemy stays.
  auto mode = modes().find(e.ai);
  if (mode != modes().end()) mode->second(i, player);
}

void Game::findpathbetween(std::int32_t a, std::int32_t t) {
  Astar::setmapcollision();
  const config::Entclass& mover = ent(a);
  // A target outside the pool finds no path: the search runs from the mover to itself.
  if (t < 0 || t >= Obj::POOLSIZE) {
    Astar::pathfind(mover.xp, mover.yp, mover.xp, mover.yp);
    return;
  }
  for (std::int32_t j = 0; j < Obj::nentity; ++j)
    if (j != a && j != t && ent(j).active && ent(j).collidable) blockcell(j);
  Astar::pathfind(ent(t).xp, ent(t).yp, mover.xp, mover.yp);
}

void Game::findpathtopoint(std::int32_t a, std::int32_t dx, std::int32_t dy, std::int32_t px, std::int32_t py) {
  Astar::setmapcollision();
  for (std::int32_t j = 0; j < Obj::nentity; ++j)
    if (j != a && ent(j).active) blockcell(j);
  Astar::pathfind(px, py, ent(a).xp + dx, ent(a).yp + dy);
}

}  // namespace gamecontrol
