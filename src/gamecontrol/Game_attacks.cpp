#include "gamecontrol/Game.h"

namespace gamecontrol {

void Game::stunenemy(std::int32_t, std::int32_t) {}

void Game::doenemyattack() {}

void Game::updatestatuseffects() {}

void Game::updatereinforcements() {}

}  // namespace gamecontrol
