/*
 * Writes fixed start values straight into static fields of the game, the run director, the drawing
 * code and the engine's Help. It reads nothing and runs none of the game's own start routines, so
 * a field added to one of these classes is not covered here until it gets its own line.
 */
#include "support/Rules.h"

#include "corvane/Help.h"
#include "gamecontrol/Draw.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Localworld.h"
#include "gamecontrol/Openworld.h"
#include "gamecontrol/Use.h"
#include "modernversion/AIDirector.h"
#include "modernversion/Modern.h"

namespace testsupport {

void resetrules() {
  using gamecontrol::Game;
  Game::cash = 0;
  // These three do not start at zero, so zeroing everything would not give a fresh run.
  Game::keys = 3;
  Game::health = 3;
  Game::floor = 1;
  Game::icecube = Game::cloaked = Game::timestop = 0;
  Game::playerdir = corvane::Help::UP;
  Game::alarm = false;
  // Floor in Turnkit.cpp sets the turn to "playermove" itself, so build it after this call.
  Game::turn.clear();
  Game::speedframe = 0;
  Game::message.clear();
  Game::messagecol = "white";
  Game::messagedelay = 0;
  Game::tx = Game::ty = Game::tx1 = Game::ty1 = Game::temp = Game::attempts = 0;
  Game::reinforcements.clear();
  Game::reinforcementspeed.clear();
  Game::reinforcestate = 0;
  Game::placement.clear();
  Game::placementindex.clear();
  Game::currentplacement = 0;

  using modernversion::AIDirector;
  AIDirector::entrance.clear();
  AIDirector::reinforcements.clear();
  AIDirector::reinforcementtime.clear();
  AIDirector::reinforcementdelay = 0;

  using modernversion::Modern;
  Modern::hpflash = 0;
  Modern::playeronstairs = Modern::playerjustteleported = false;

  gamecontrol::Draw::screenshake = gamecontrol::Draw::flashlight = 0;
  gamecontrol::Use::doorknockcheck = false;
  gamecontrol::Openworld::inside = true;
  // Sets the length as well as the content: exactly 100 default entries, however many there were.
  gamecontrol::Localworld::worldblock.assign(100, {});
  corvane::Help::slowsine = corvane::Help::tenseconds = 0;
}

}  // namespace testsupport
