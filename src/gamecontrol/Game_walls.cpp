// Placing and facing the enemies that belong against a wall, and the camera glyph
// for an angle.

#include <array>
#include <utility>

#include "corvane/Ent.h"
#include "corvane/Help.h"
#include "corvane/Rand.h"
#include "corvane/World.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Localworld.h"

namespace gamecontrol {

using corvane::ent;
using corvane::Help;
using corvane::World;

namespace {

bool solidtoward(const config::Entclass& e, std::int32_t dir) {
  return World::collide(e.xp + Localworld::xstep(dir), e.yp + Localworld::ystep(dir));
}

std::int32_t solidneighbours(std::int32_t i) {
  std::int32_t count = 0;
  for (std::int32_t dir : {Help::LEFT, Help::RIGHT, Help::UP, Help::DOWN}) count += solidtoward(ent(i), dir) ? 1 : 0;
  return count;
}

// Steps along dir until the next cell is solid or off the map, so that where the
// walk ends, and every draw after it, is the same on every build.
void walkahead(config::Entclass& e) {
  for (;;) {
    const std::int32_t x = e.xp + Localworld::xstep(e.dir), y = e.yp + Localworld::ystep(e.dir);
    if (!World::inmap(x, y) || World::collide(x, y)) return;
    e.xp = x;
    e.yp = y;
  }
}

// The highest angle of each 45-degree sector and the offset it gives.
constexpr std::array<std::pair<std::int32_t, std::int32_t>, 9> CAMERASECTORS{
    {{22, 0}, {67, 1}, {112, 2}, {157, 3}, {202, 16}, {247, 17}, {292, 18}, {337, 19}, {359, 0}}};

}  // namespace

bool Game::adjacenttowall(std::int32_t i) { return solidneighbours(i) >= 1; }
bool Game::surroundedbywalls(std::int32_t i) { return solidneighbours(i) == 3; }
bool Game::adjacenttocorner(std::int32_t i) { return solidneighbours(i) >= 2; }

void Game::attachtowall(std::int32_t i) {
  if (adjacenttowall(i)) return;
  config::Entclass& e = ent(i);
  e.dir = Help::randomdirection();
  walkahead(e);
  e.dir = Help::oppositedirection(e.dir);
}

void Game::faceawayfromwall(std::int32_t i) {
  const bool deadend = surroundedbywalls(i);
  config::Entclass& e = ent(i);
  e.dir = Help::randomdirection();
  for (std::int32_t turn = 0; turn < 4; ++turn)
    if (solidtoward(e, e.dir) == deadend) e.dir = Help::clockwise(e.dir);
  if (!deadend) e.dir = Help::oppositedirection(e.dir);
}

void Game::attachtocorner(std::int32_t i, std::int32_t tries) {
  if (adjacenttocorner(i)) return;
  attachtowall(i);
  config::Entclass& e = ent(i);
  if (!solidtoward(e, Help::clockwise(e.dir)) && !solidtoward(e, Help::anticlockwise(e.dir))) {
    const std::int32_t facing = e.dir;
    const bool clockwisefirst = corvane::Rand::prandom() < 0.5;
    e.dir = clockwisefirst ? Help::clockwise(facing) : Help::anticlockwise(facing);
    walkahead(e);
    e.dir = facing;
  }
  if (tries > 0) attachtocorner(i, tries - 1);
}

std::int32_t Game::cameraframe(std::int32_t angle) {
  const std::int32_t a = vantor::toint(Help::fixangle(angle));
  for (const auto& [highest, offset] : CAMERASECTORS)
    if (a <= highest) return offset;
  return 0;
}

}  // namespace gamecontrol
