#include "gamecontrol/Localworld.h"

#include "corvane/Help.h"

namespace gamecontrol {

using corvane::Help;

std::int32_t Localworld::xstep(std::int32_t dir, std::int32_t dist) {
  return dir == Help::LEFT ? -dist : dir == Help::RIGHT ? dist : 0;
}

std::int32_t Localworld::ystep(std::int32_t dir, std::int32_t dist) {
  return dir == Help::UP ? -dist : dir == Help::DOWN ? dist : 0;
}

}  // namespace gamecontrol
