#include "gamecontrol/Game.h"

namespace gamecontrol {

void Game::stunenemy(std::int32_t, std::int32_t) {}

void Game::killenemy(std::int32_t) {}

void Game::hurtplayer(std::int32_t) {}

void Game::checkifplayerdead() {}

void Game::alertallenemies() {}

void Game::dealertall() {}

void Game::doenemyattack() {}

void Game::updatestatuseffects() {}

void Game::updatereinforcements() {}

}  // namespace gamecontrol
