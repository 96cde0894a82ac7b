#include "gamecontrol/Game.h"

#include "corvane/Obj.h"

namespace gamecontrol {

std::int32_t Game::checkforentity(std::int32_t x, std::int32_t y) {
  for (std::int32_t i = 0; i < corvane::Obj::nentity; ++i) {
    const config::Entclass& e = corvane::Obj::entities[static_cast<std::size_t>(i)];
    if (e.active && e.collidable && e.xp == x && e.yp == y) return i;
  }
  // Stub: the move-resolution work adds the -2 for solid cells once the tile map's
  // collision exists.
  return -1;
}

}  // namespace gamecontrol
