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

void Generator::generate(const std::string&, bool) {}

void Generator::setup_randomplacementlist() {}

void Generator::getrandompoint_awayfromedge() {}

}  // namespace gamecontrol
