#include "support/Reset.h"

#include "gamecontrol/Game.h"
#include "gamecontrol/Localworld.h"
#include "vantor/Debug.h"

namespace testsupport {

namespace {

// The run state the floor's look and sight read and write, as the process started.
const struct {
  std::int32_t background = gamecontrol::Game::backgroundcolour;
  double red = gamecontrol::Game::redwallshade, green = gamecontrol::Game::greenwallshade,
         blue = gamecontrol::Game::bluewallshade;
  std::int32_t highlightcooldown = gamecontrol::Game::highlightcooldown, cloaked = gamecontrol::Game::cloaked,
               timestop = gamecontrol::Game::timestop;
} startgame;

}  // namespace

void resetmodules() {
  vantor::Debug::clearlog();
  {
    using gamecontrol::Game;
    Game::backgroundcolour = startgame.background;
    Game::redwallshade = startgame.red;
    Game::greenwallshade = startgame.green;
    Game::bluewallshade = startgame.blue;
    Game::highlightcooldown = startgame.highlightcooldown;
    Game::cloaked = startgame.cloaked;
    Game::timestop = startgame.timestop;
  }
  gamecontrol::Localworld::worldblock.clear();
  gamecontrol::Localworld::playerx = gamecontrol::Localworld::playery = -1;
}

}  // namespace testsupport
