#include "gamecontrol/Generator.h"

#include <cstdlib>

namespace gamecontrol {

std::int32_t Generator::tx = 0;
std::int32_t Generator::ty = 0;
std::int32_t Generator::treasuredrops = 0;
std::vector<Roomclass> Generator::rooms;
vantor::Growable<std::int32_t> Generator::connectionsort;
std::int32_t Generator::numconnectionsort = 0;
config::Numlist Generator::thingstoplace;
config::Numlist Generator::thingstoplace_type;
vantor::Growable<std::int32_t> Generator::xplace;
vantor::Growable<std::int32_t> Generator::yplace;

std::int32_t Generator::closestroom_getdist_straight(std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                                     std::int32_t y2) {
  return std::abs(x1 - x2) + std::abs(y1 - y2);
}

void Generator::generate(const std::string&, bool) {}

void Generator::setup_randomplacementlist() {}

void Generator::getrandompoint_awayfromedge() {}

void Generator::placelater(std::int32_t x, std::int32_t y, const std::string& kind, const std::string& name) {
  xplace.set(thingstoplace.length, x);
  yplace.set(thingstoplace.length, y);
  thingstoplace.add(kind);
  thingstoplace_type.add(name);
}

}  // namespace gamecontrol
