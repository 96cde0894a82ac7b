// Placing things on a new floor: the named placement lists the floor generator
// fills.

#include "gamecontrol/Game.h"

namespace gamecontrol {

namespace {

std::int32_t listindex(const std::string& name) {
  auto found = Game::placementindex.find(name);
  return found == Game::placementindex.end() ? 0 : found->second;
}

}  // namespace

void Game::addplacement(const std::string& list, const std::string& contents, std::int32_t x, std::int32_t y,
                        std::int32_t odds) {
  placement[static_cast<std::size_t>(listindex(list))].add(x, y, contents, odds);
}

}  // namespace gamecontrol
