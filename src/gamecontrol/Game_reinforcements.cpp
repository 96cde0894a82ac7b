// Reinforcement waves: a count runs at the end of each turn (twice as fast under
// the alarm, not at all while the player stands on the entrance); after the floor's
// first delay each queued wave walks in through the entrance once its own count is
// reached. The entrance glyph shows the last nine counts.

#include <unordered_map>

#include "corvane/Ent.h"
#include "corvane/Obj.h"
#include "corvane/Rand.h"
#include "corvane/World.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Localworld.h"
#include "gamecontrol/Openworld.h"
#include "modernversion/AIDirector.h"
#include "vantor/S.h"

namespace gamecontrol {

using corvane::Obj;
using modernversion::AIDirector;

namespace {

constexpr std::int32_t ARRIVALMESSAGETIME = 120;
constexpr std::int32_t LASTDIGIT = 9;

bool playeronentrance() {
  const std::int32_t p = Obj::getplayer();
  if (p < 0) return false;
  const config::Entclass& player = corvane::ent(p);
  return corvane::World::at(player.xp, player.yp) == Localworld::ENTRANCE;
}

void showonentrance(char glyph) {
  misc::Worldblockclass& entrance = Localworld::worldblock[Localworld::ENTRANCE];
  entrance.charcode_lit = entrance.charcode_fog = static_cast<unsigned char>(glyph);
}

std::string arrivalline(const std::string& type) {
  static const std::unordered_map<std::string, std::string> names{
      {"guard", "PATROL BOT"}, {"laserguard", "LASER PATROL BOT"}, {"robot", "ELITE BOT"}};
  auto found = names.find(type);
  return (found != names.end() ? found->second : vantor::S::uppercase(type)) + " HAS ENTERED THE ROOM";
}

// One of the alternatives an entry joins with "_", drawn from the floor's generator.
std::string chooseamong(const std::string& entry) {
  if (!vantor::S::isinstring(entry, "_")) return entry;
  std::vector<std::string> parts = vantor::S::split(entry, "_");
  return corvane::Rand::pshuffle(parts).front();
}

}  // namespace

void Game::updatereinforcements() {
  if (AIDirector::reinforcements.empty() || !Openworld::inside) return;
  const std::int32_t step = alarm ? 2 : 1;
  reinforcestate += step;
  if (playeronentrance()) reinforcestate -= step;

  if (AIDirector::reinforcementdelay > 0) {
    if (reinforcestate >= AIDirector::reinforcementdelay || alarm) {
      AIDirector::reinforcementdelay = 0;
      reinforcestate = 0;
      nextreinforcement();
    }
    return;
  }

  const std::int32_t next = reinforcementspeed[0];
  if (reinforcestate < next) {
    const std::int32_t remaining = next - reinforcestate;
    showonentrance(remaining <= LASTDIGIT ? static_cast<char>('0' + remaining) : '-');
    return;
  }
  showonentrance('-');
  const std::string type = reinforcements[0];
  showmessage(arrivalline(type), "white", ARRIVALMESSAGETIME);
  placeatentrance("enemy", type);
  nextreinforcement();
  reinforcestate = 0;
}

void Game::nextreinforcement() {
  if (!reinforcements.empty()) {
    reinforcements.removeat(0);
    reinforcementspeed.removeat(0);
  }
  if (!reinforcements.empty()) return;
  for (std::int32_t k = 0; k < AIDirector::reinforcements.length(); ++k)
    setupreinforcements(chooseamong(AIDirector::reinforcements[k]), AIDirector::reinforcementtime[k]);
}

void Game::setupreinforcements(const std::string& type, std::int32_t time) {
  reinforcements.push(type);
  reinforcementspeed.push(time);
}

}  // namespace gamecontrol
