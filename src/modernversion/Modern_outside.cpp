// Entering the outside after the fall from the tower.

#include <string>
#include <unordered_map>
#include <vector>

#include "corvane/Obj.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Localworld.h"
#include "modernversion/AIDirector.h"
#include "modernversion/Item.h"
#include "modernversion/Levelgen.h"
#include "modernversion/Modern.h"
#include "modernversion/Weapon.h"
#include "vantor/Random.h"

namespace modernversion {

namespace {

using gamecontrol::Game;
using gamecontrol::Localworld;

constexpr std::int32_t TOWERSCREEN = 50;
// The stairs' fogged glyph outside: a comma.
constexpr std::int32_t OUTSIDESTAIRSGLYPH = 44;

struct Cell {
  std::int32_t x, y;
};

// Beside the tower's walls (columns 11 to 21, rows 4 to 13) on the side fallen from.
Cell arrival(const std::string& side) {
  static const std::unordered_map<std::string, Cell> cells{{"left", {9, 9}}, {"up", {16, 2}}, {"down", {16, 15}}};
  const auto found = cells.find(side);
  return found == cells.end() ? Cell{23, 9} : found->second;
}

// The helix wing, one other reward and two empty places, dealt to the four
// diagonal neighbours of the tower's screen from the end of the shuffled list.
void dealrewards() {
  std::vector<std::string> rewards{
      std::string(Item::HELIXWING),
      vantor::Random::pickstring({std::string(Item::TIMESTOPPER), std::string(Item::CARDBOARDBOX),
                                  std::string(Weapon::MATCHSTICK), std::string(Weapon::TELEPORTER)})
          .value_or(""),
      "", ""};
  vantor::Random::shufflearray_String(rewards);
  Modern::itemtopleft = rewards[3];
  Modern::itemtopright = rewards[2];
  Modern::itembottomleft = rewards[1];
  Modern::itembottomright = rewards[0];
}

}  // namespace

void Modern::outsideworld() {
  Game::floor = 0;
  corvane::Obj::nentity = 0;
  hpflash = gemflash = keyflash = waitflash = 0;
  Game::reinforcestate = 0;
  AIDirector::reinforcements = {};
  AIDirector::reinforcementtime = {};
  Localworld::worldblock.ref(Localworld::STAIRS).charcode_fog = OUTSIDESTAIRSGLYPH;
  if (!AIDirector::outside) {
    worldx = worldy = TOWERSCREEN;
    dealrewards();
  }
  AIDirector::glitchmode = false;
  AIDirector::outside = true;
  AIDirector::style = Roomstyle::outside;
  AIDirector::floor = Game::floor;
  Levelgen::outsidegen();
  const Cell cell = arrival(lefttowerdir);
  corvane::Obj::createentity(cell.x, cell.y, "player");
  Localworld::setroomfog(1);
  Localworld::updatelighting();
  startfadein();
}

}  // namespace modernversion
