// The start of a turn: the player's action is fixed, its bump resolved at once,
// and every enemy chooses its candidates.

#include "corvane/Ent.h"
#include "corvane/Obj.h"
#include "corvane/World.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Localworld.h"
#include "gamecontrol/Use.h"
#include "modernversion/Modern.h"

namespace gamecontrol {

using corvane::ent;
using corvane::Obj;

namespace {

void clearonceperturnflags() {
  for (std::int32_t j = 0; j < Obj::nentity; ++j) {
    ent(j).alerted_thisframe = false;
    ent(j).insights_thisframe = false;
  }
}

void setonlyaction(std::int32_t i, const std::string& action) {
  ent(i).resetactions();
  ent(i).addaction(action);
}

}  // namespace

// Without a player nothing changes, not even the turn. The bump comes before resetenemymoves, so
// enemies choose with its results in place.
void Game::startmove(const std::string& action) {
  const std::int32_t player = Obj::getplayer();
  if (player == -1) return;
  if (action == "wait") modernversion::Modern::waitflash = modernversion::Modern::flashtime;
  setonlyaction(player, action);
  clearonceperturnflags();
  interactwithdir(player, action);
  turn = "figureoutmove";
  resetenemymoves();
}

void Game::interactwithdir(std::int32_t i, const std::string& action) {
  const std::int32_t dir = reversemovestring(action);
  const std::int32_t x = ent(i).xp + Localworld::xstep(dir), y = ent(i).yp + Localworld::ystep(dir);
  // The count is fixed before the loop, so entities that an interaction adds are not bumped in the
  // same pass.
  const std::int32_t n = Obj::nentity;
  for (std::int32_t j = 0; j < n; ++j) {
    const config::Entclass& e = ent(j);
    if (e.active && e.collidable && e.xp == x && e.yp == y) Use::interactwith(j, i);
  }
  // The tile is handled even when an entity stood there and was already interacted with.
  Use::interactwithblock(corvane::World::at(x, y), x, y, i);
}

// Replaces the action and clears the flags as startmove does, but without a bump, a change of turn
// or new enemy moves.
void Game::resetplayermove(std::int32_t i, const std::string& action) {
  setonlyaction(i, action);
  clearonceperturnflags();
}

}  // namespace gamecontrol
