// Wall-bound facing of cameras and drones, and the glyph of a camera's angle.

#include <array>

#include "corvane/Help.h"
#include "gamecontrol/Game.h"
#include "vantor/Lang.h"

namespace gamecontrol {

namespace {

constexpr std::int32_t SECTOR = 45;
// Glyph offsets from the camera's base glyph, sector by sector anticlockwise from
// straight right; the sector of right spans 338 to 22 degrees.
constexpr std::array<std::int32_t, 8> SECTORFRAMES{0, 1, 2, 3, 16, 17, 18, 19};

}  // namespace

void Game::attachtowall(std::int32_t) {}

void Game::faceawayfromwall(std::int32_t) {}

void Game::attachtocorner(std::int32_t, std::int32_t) {}

std::int32_t Game::cameraframe(std::int32_t angle) {
  const std::int32_t degrees = vantor::toint(corvane::Help::fixangle(angle));
  return SECTORFRAMES[static_cast<std::size_t>((degrees + SECTOR / 2) / SECTOR % 8)];
}

}  // namespace gamecontrol
