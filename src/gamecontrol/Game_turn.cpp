#include "corvane/Obj.h"
#include "corvane/World.h"
#include "gamecontrol/Game.h"

// Filled by the turn engine in the next step.
namespace gamecontrol {

void Game::startmove(const std::string&) {}
void Game::interactwithdir(std::int32_t, const std::string&) {}
void Game::resetplayermove(std::int32_t, const std::string&) {}
void Game::figureoutmove(std::int32_t) {}
void Game::clearchain() {}
bool Game::allactionsset() { return true; }
bool Game::couldtry(std::int32_t, std::int32_t, std::int32_t) { return false; }
bool Game::couldtryagain(std::int32_t) { return false; }
std::int32_t Game::getdestinationx(std::int32_t, const std::string&) { return 0; }
std::int32_t Game::getdestinationy(std::int32_t, const std::string&) { return 0; }
std::int32_t Game::getcurrentx(std::int32_t) { return 0; }
std::int32_t Game::getcurrenty(std::int32_t) { return 0; }
std::int32_t Game::getintendedx(std::int32_t) { return 0; }
std::int32_t Game::getintendedy(std::int32_t) { return 0; }
std::int32_t Game::checkforentity(std::int32_t x, std::int32_t y) {
  for (std::int32_t i = 0; i < corvane::Obj::nentity; ++i) {
    const config::Entclass& e = corvane::Obj::entities[static_cast<std::size_t>(i)];
    if (e.active && e.collidable && e.xp == x && e.yp == y) return i;
  }
  return corvane::World::collide(x, y) ? -2 : -1;
}
std::int32_t Game::checkforenemy(std::int32_t, std::int32_t) { return -1; }
bool Game::turnspeed(std::int32_t) { return true; }
std::string Game::movestring(std::int32_t) { return "nothing"; }
std::int32_t Game::reversemovestring(const std::string&) { return -1; }
bool Game::oppositedirstring(const std::string&, const std::string&) { return false; }
std::string Game::oppositedirmovestring(const std::string&) { return "nothing"; }
void Game::settempobjvariables(std::int32_t) {}
void Game::sortpossiblemoves() {}
void Game::removemovesbelownothing() {}
void Game::resetenemymoves() {}
void Game::resetenemymove(std::int32_t) {}
void Game::doenemyai(std::int32_t) {}
void Game::findpathbetween(std::int32_t, std::int32_t) {}
void Game::findpathtopoint(std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t) {}

}  // namespace gamecontrol
