// The rules between the enemies and the run: hits on the player, the alarm and its
// end, stuns and kills through the enemy's own kind, the timed status effects and
// the steps the input refuses.

#include <cstdlib>

#include "corvane/Ent.h"
#include "corvane/Help.h"
#include "corvane/Obj.h"
#include "corvane/World.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Localworld.h"
#include "gamecontrol/Usesupport.h"
#include "modernversion/Modern.h"
#include "vantor/Music.h"

namespace gamecontrol {

using corvane::ent;
using corvane::Help;
using corvane::Obj;
using modernversion::Modern;

namespace {

bool isenemy(const config::Entclass& e) { return e.active && e.rule == "enemy"; }

// Calls f(i) for every live enemy below the count read once now.
template <class F>
void forenemies(F f) {
  // Reading the count first means an entity that f adds at or past n is not visited in this pass.
  const std::int32_t n = Obj::nentity;
  for (std::int32_t i = 0; i < n; ++i)
    if (isenemy(ent(i))) f(i, ent(i));
}

// Compared with the count before its decrement, so the warning comes as a counter goes from 9 to
// 8.
constexpr std::int32_t WARNINGAT = 9;

// Points at the run's own counter, so the shared loop lowers the real value and not a copy.
struct Statuseffect {
  std::int32_t* counter;
  const char* warning;
};

}  // namespace

void Game::hurtplayer(std::int32_t dir) {
  if (Modern::playerjustteleported || Modern::playeronstairs) return;
  vantor::Music::playsound("damaged");
  const std::int32_t p = Obj::getplayer();
  if (p < 0) return;
  config::Entclass& player = ent(p);
  // The blow shakes the glyph along the player's own facing, wherever it came from.
  if (dir != Help::NODIRECTION) player.startshake(Localworld::xstep(player.dir), Localworld::ystep(player.dir));
  // The run's counter and the player record's go down together. checkifplayerdead reads only the
  // record's, so lowering just one would make the two disagree.
  --health;
  --player.health;
  usesupport::flashandshake();
  Modern::hpflash = Modern::flashtime;
}

void Game::checkifplayerdead() {
  const std::int32_t p = Obj::getplayer();
  // Several enemies can hit before this test, so health may already be below 0: two hits on a
  // health of 1 leave -1.
  if (p < 0 || ent(p).health >= 1) return;
  showmessage("GAME OVER - PRESS R TO RESTART", "red", -1);
}

void Game::doenemyattack() {
  const std::int32_t p = Obj::getplayer();
  if (p < 0) return;
  const std::int32_t px = ent(p).xp, py = ent(p).yp;
  forenemies([px, py](std::int32_t, const config::Entclass& e) {
    // The enemy's facing only decides whether the glyph shakes, as hurtplayer compares it with
    // NODIRECTION and nothing else.
    if (e.state == ALERTED && e.canattack && adjacent(e.xp, e.yp, px, py)) hurtplayer(e.dir);
  });
  checkifplayerdead();
}

bool Game::adjacent(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  // The sum of both distances rules out diagonals: (4, 4) and (5, 5) give 2, a shared side gives
  // 1, the same cell 0.
  return std::abs(x1 - x2) + std::abs(y1 - y2) <= 1;
}

void Game::killenemy(std::int32_t i) {
  vantor::Music::playsound("destroy");
  Obj::kind(ent(i).rule).kill(i);
}

void Game::stunenemy(std::int32_t i, std::int32_t turns) {
  vantor::Music::playsound("stun");
  Obj::kind(ent(i).rule).stun(i, turns);
}

bool Game::allenemiesdead() { return numberofenemies() == 0; }

void Game::alertallenemies() {
  vantor::Music::playsound("spotted");
  alarm = true;
  forenemies([](std::int32_t i, const config::Entclass& e) {
    if (e.state != STUNNED && e.alertbysound) Localworld::alertedtoplayer(i);
  });
}

void Game::dealertall() {
  alarm = false;
  forenemies([](std::int32_t i, const config::Entclass& e) {
    // Stunned enemies and those in states 3 or 4 are passed over and keep their state.
    if (e.state == ALERTED) Obj::kind(e.rule).dealert(i);
  });
}

void Game::updatestatuseffects() {
  const Statuseffect effects[] = {{&icecube, "ICECUBE WEARING OFF..."},
                                  {&timestop, "TIME STOP WEARING OFF..."},
                                  {&cloaked, "BOX FALLING APART..."}};
  for (const Statuseffect& effect : effects) {
    if (*effect.counter <= 0) continue;
    const std::int32_t was = (*effect.counter)--;
    const std::int32_t p = Obj::getplayer();
    // Without a player the counter has still gone down; only the messages are skipped.
    if (p < 0) continue;
    // The effect has just run out, so the player's message is cut short with it.
    if (was == 1) ent(p).messagedelay = 0;
    if (was == WARNINGAT) ent(p).setmessage(effect.warning, "player");
  }
}

bool Game::blockedfrommoving(std::int32_t i) {
  // The tile is looked up along i's facing, so the facing must already be that of the attempted
  // step. A held key only lets the step through; it is not spent here.
  const std::int32_t tile = getinteractblock(i);
  if (tile == Localworld::WALL) return true;
  if (tile != Localworld::LOCKEDDOOR || keys > 0) return false;
  usesupport::saylocked();
  return true;
}

std::int32_t Game::getinteractblock(std::int32_t i) {
  const config::Entclass& e = ent(i);
  return corvane::World::at(e.xp + Localworld::xstep(e.dir), e.yp + Localworld::ystep(e.dir));
}

}  // namespace gamecontrol
