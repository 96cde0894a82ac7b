#include "gamecontrol/Generator.h"

#include <cstdlib>

namespace gamecontrol {

std::int32_t Generator::tx = 0;
std::int32_t Generator::ty = 0;
std::int32_t Generator::treasuredrops = 0;

std::int32_t Generator::closestroom_getdist_straight(std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                                     std::int32_t y2) {
  return std::abs(x1 - x2) + std::abs(y1 - y2);
}

namespace {

// Filled by floor generation.
void generatemap(const std::string&, bool) {}

// Filled by floor generation.
void randompointawayfromedge() {}

}  // namespace

std::function<void(const std::string&, bool)> Generator::generate = generatemap;
std::function<void()> Generator::getrandompoint_awayfromedge = randompointawayfromedge;

void Generator::setup_randomplacementlist() {}

}  // namespace gamecontrol
