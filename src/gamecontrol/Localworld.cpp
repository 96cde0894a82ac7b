#include "gamecontrol/Localworld.h"

#include "config/Levelcache.h"
#include "corvane/Ent.h"
#include "corvane/Help.h"
#include "corvane/Obj.h"
#include "corvane/World.h"
#include "gamecontrol/Draw.h"
#include "gamecontrol/Game.h"

namespace gamecontrol {

using corvane::Help;
using corvane::World;

bool Localworld::onfire = false;
std::vector<misc::Worldblockclass> Localworld::worldblock(100);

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

void Localworld::incinerate() {}

std::int32_t Localworld::fogat(std::int32_t x, std::int32_t y) {
  if (x < 0 || y < 0 || x >= World::mapwidth || y >= World::mapheight) return 0;
  return World::fog[x + World::vmult[y]];
}

namespace {

// Runs the kind's reaction through its once-a-turn flag; the flag is read before
// the hiding player is looked at, as the kinds expect.
template <class Get, class React, class Set>
void onceperturn(std::int32_t ent, Get get, React react, Set set) {
  corvane::Ent_generic& kind = corvane::Obj::kind(corvane::ent(ent).rule);
  const bool already = (kind.*get)(ent);
  if (Game::cloaked > 0 || Game::timestop > 0 || already) return;
  (kind.*react)(ent);
  (kind.*set)(ent);
}

}  // namespace

void Localworld::alertedtoplayer(std::int32_t ent) {
  using corvane::Ent_generic;
  onceperturn(ent, &Ent_generic::getalerted_thisframe, &Ent_generic::alert, &Ent_generic::setalerted_thisframe);
}

void Localworld::hasplayerinsight(std::int32_t ent) {
  using corvane::Ent_generic;
  onceperturn(ent, &Ent_generic::getinsights_thisframe, &Ent_generic::insight, &Ent_generic::setinsights_thisframe);
}

void Localworld::startfire(std::int32_t, std::int32_t) {}

void Localworld::explode(std::int32_t, std::int32_t, std::int32_t, bool) {}

void Localworld::fireextinguisher_explode(std::int32_t, std::int32_t, std::int32_t) {}

}  // namespace gamecontrol
