#include "gamecontrol/Localworld.h"

#include "config/Levelcache.h"
#include "corvane/Help.h"
#include "corvane/World.h"
#include "gamecontrol/Draw.h"

namespace gamecontrol {

using corvane::Help;
using corvane::World;

bool Localworld::onfire = false;

void Localworld::initcollisionarray() {
  for (std::int32_t solid : {BACKGROUND, WALL, DOOR, LOCKEDDOOR, OUTSIDE_EDGE, OUTSIDE_ABYSS}) World::sc(solid);
}

void Localworld::loadlevel(const std::string& stage, const std::string& level) {
  World::noxcam = World::noycam = false;
  if (!World::loadmap(stage, level) && !config::Levelcache::localloadmap(stage, level)) World::clearmap();
  World::noxcam = Draw::screentilewidth >= World::mapwidth;
  World::noycam = Draw::screentileheight >= World::mapheight;
}

std::int32_t Localworld::xstep(std::int32_t dir, std::int32_t dist) {
  return dir == Help::LEFT ? -dist : dir == Help::RIGHT ? dist : 0;
}

std::int32_t Localworld::ystep(std::int32_t dir, std::int32_t dist) {
  return dir == Help::UP ? -dist : dir == Help::DOWN ? dist : 0;
}

void Localworld::updatelighting() {}

void Localworld::setroomfog(std::int32_t) {}

void Localworld::clearhighlight() {}

void Localworld::updatefire() {}

void Localworld::clearfire() {}

void Localworld::incinerate() {}

}  // namespace gamecontrol
