// The enemy kind's turn update, by type and state.

#include <unordered_map>

#include "corvane/Obj.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Generator.h"
#include "gamecontrol/Localworld.h"
#include "objs/Ent_enemy.h"
#include "objs/Enemycommon.h"
#include "objs/Enemywake.h"

namespace objs {

using gamecontrol::Game;
using gamecontrol::Localworld;
using namespace enemy;

namespace {

constexpr std::int32_t SWEEPSTART = 18;
constexpr std::int32_t SWEEPEND = -3;
constexpr std::int32_t SWEEPSTEP = 5;
constexpr std::int32_t SENTINALSTEPS = 12;
constexpr std::int32_t SNIFFCYCLE = 19;
constexpr std::int32_t FUSEREACH = 10;
constexpr std::int32_t BLASTRADIUS = 3;
constexpr std::int32_t RECHARGEBLINK = 9;

// True for a stunned enemy, after its countdown and, at 0, its recovery.
bool stunned(std::int32_t i) {
  config::Entclass& e = ent(i);
  if (e.state != Game::STUNNED) return false;
  if (e.life > 0 && --e.life == 0) recoverfromstun(i);
  return true;
}

// The enemy leaves the pool before its blast, so the blast cannot reach it.
void blowup(config::Entclass& e) {
  e.active = false;
  Localworld::explode(e.xp, e.yp, BLASTRADIUS);
}

void tripwire(std::int32_t i) {
  config::Entclass& e = ent(i);
  if (stunned(i)) return;
  if (e.state == Game::NORMAL) {
    e.para = (e.para + 1) % 2;
    e.lightsource = e.para == 1 ? "none" : "directional_narrow";
  } else if (e.state == Game::ALERTED) {
    e.lightsource = "directional_narrow";
  }
}

// A sweep of 17 steps of 5 degrees, 5 turns still, then back the other way.
void camera(std::int32_t i) {
  config::Entclass& e = ent(i);
  if (stunned(i)) return;
  const bool left = e.state == Game::CAMERA_SCANLEFT;
  if (!left && e.state != Game::CAMERA_SCANRIGHT) return;
  e.stringpara = left ? "left" : "right";
  if (e.para < SWEEPEND) {
    e.para = SWEEPSTART;
    e.state = left ? Game::CAMERA_SCANRIGHT : Game::CAMERA_SCANLEFT;
  } else if (e.para-- >= 2) {
    e.cameradir += left ? SWEEPSTEP : -SWEEPSTEP;
  }
}

void sentinal(std::int32_t i) {
  config::Entclass& e = ent(i);
  if (stunned(i)) return;
  if (e.state == Game::NORMAL) e.cameradir = (e.cameradir + 1) % SENTINALSTEPS;
}

void fireman(std::int32_t i) {
  config::Entclass& e = ent(i);
  if (stunned(i)) return;
  if (Game::turnspeed(e.speed)) Localworld::startfire(e.xp, e.yp);
}

// After a hit the beam stays off three turns, then blinks on at every even count.
void rook(std::int32_t i) {
  config::Entclass& e = ent(i);
  if (stunned(i)) return;
  if (e.state != Game::NORMAL || e.life <= 0) return;
  const std::int32_t before = e.life--;
  e.lightsource = before <= RECHARGEBLINK && e.life % 2 == 0 ? "laserbeside" : "none";
}

void guard(std::int32_t i) { stunned(i); }

// The sniffing bubble's radius by the step of its 20-turn cycle.
std::int32_t sniffradius(std::int32_t step) {
  if (step <= 7) return 0;
  if (step <= 11) return 1;
  if (step <= 15) return 2;
  return 1;
}

void dog(std::int32_t i) {
  config::Entclass& e = ent(i);
  e.lightsource = "none";
  if (stunned(i)) return;
  if (e.state == Game::NORMAL) {
    e.lightsource = "dogbubble";
    if (e.cameradir >= SNIFFCYCLE) {
      e.cameradir = 0;
      e.para = 0;
    } else {
      e.para = sniffradius(++e.cameradir);
    }
  } else if (e.state == Game::DOG_SEEKGUARD) {
    const config::Entclass& target = ent(e.target);
    if (!Game::adjacent(e.xp, e.yp, target.xp, target.yp)) return;
    e.state = Game::ALERTED;
    say(e, BARK);
    Localworld::alertedtoplayer(e.target);
  }
}

// The fuse waits for the player to come within reach, then burns down.
void bombbot(std::int32_t i) {
  config::Entclass& e = ent(i);
  if (e.state == Game::STUNNED) {
    blowup(e);
  } else if (e.state == Game::ALERTED) {
    if (e.life == FUSE) {
      const std::int32_t p = corvane::Obj::getplayer();
      if (p >= 0 && gamecontrol::Generator::closestroom_getdist_straight(e.xp, e.yp, ent(p).xp, ent(p).yp) <=
                        FUSEREACH)
        e.life = FUSE - 1;
    } else if (--e.life == 0) {
      blowup(e);
    }
  }
}

// Drones, robots and terminators stay alerted for the countdown of a first alert.
void machine(std::int32_t i) {
  config::Entclass& e = ent(i);
  if (stunned(i)) return;
  if (e.state == Game::ALERTED && e.life > 0 && --e.life == 0) calmdown(i);
}

using Update = void (*)(std::int32_t);

const std::unordered_map<std::string, Update>& updates() {
  static const std::unordered_map<std::string, Update> table{
      {"tripwire_up", tripwire}, {"tripwire_down", tripwire}, {"tripwire_left", tripwire},
      {"tripwire_right", tripwire}, {"camera", camera},         {"lasercamera", camera},
      {"sentinal", sentinal},       {"lasersentinal", sentinal}, {"fireman", fireman},
      {"rook", rook},               {"guard", guard},            {"laserguard", guard},
      {"dog", dog},                 {"bombbot", bombbot},        {"drone_light", machine},
      {"drone_laser", machine},     {"robot", machine},          {"terminator", machine},
  };
  return table;
}

}  // namespace

void Ent_enemy::update(std::int32_t i) {
  auto found = updates().find(ent(i).type);
  if (found != updates().end()) found->second(i);
}

}  // namespace objs
