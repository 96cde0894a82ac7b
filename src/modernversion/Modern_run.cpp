// Run control: starting and restarting a run, the seed and build of each floor,
// the stairs, leaving the tower, stepping between outside screens and the palette.

#include <string_view>
#include <unordered_map>
#include <vector>

#include "corvane/Ent.h"
#include "corvane/Obj.h"
#include "corvane/Rand.h"
#include "corvane/World.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Localworld.h"
#include "gamecontrol/Openworld.h"
#include "modernversion/AIDirector.h"
#include "modernversion/Enemy.h"
#include "modernversion/Item.h"
#include "modernversion/Levelgen.h"
#include "modernversion/Modern.h"
#include "vantor/Data.h"
#include "vantor/Lang.h"
#include "vantor/Music.h"
#include "vantor/Random.h"

namespace modernversion {

namespace {

using corvane::ent;
using corvane::Obj;
using corvane::World;
using gamecontrol::Game;
using gamecontrol::Localworld;

constexpr std::int32_t TESTMAPSIZE = 100;
// Floor seeds run from 1 to 16806.
constexpr double SEEDRANGE = 16807;
// On the rooftop, how near the left or top edge a step into the sky counts as off that side.
constexpr std::int32_t ROOFSIDEMARGIN = 6;

// A seed of 0 would leave Rand at 0 on every draw: every pick its first entry, and
// from floor 12 on a rejected floor rebuilt the same for ever. So 0 is drawn again.
std::int32_t floorseed() {
  if (AIDirector::seed != "random") return vantor::wrapadd(Levelgen::stringseed(AIDirector::seed), Game::floor);
  std::int32_t seed = 0;
  while (seed == 0) seed = vantor::toint(vantor::Random::systemrandom() * SEEDRANGE);
  return seed;
}

// Every active entity the test picks is collected and set inactive first, then
// replaced in the order found, so a replacement never lands in a slot still unread.
template <class Match>
void replaceall(Match match, const std::string& rule, std::string_view kind) {
  std::vector<std::int32_t> found;
  const std::int32_t n = Obj::nentity;
  for (std::int32_t i = 0; i < n; ++i)
    if (ent(i).active && match(ent(i))) {
      found.push_back(i);
      ent(i).active = false;
    }
  for (std::int32_t i : found) Obj::createentity(ent(i).xp, ent(i).yp, rule, std::string(kind));
}

struct Upgrade {
  std::string_view from, to;
  std::int32_t streak;
};

// A streak of climbs from the tower's screen arms the enemies of every floor.
constexpr Upgrade upgrades[] = {
    {Enemy::GUARD, Enemy::LASERGUARD, 1},
    {Enemy::CAMERA, Enemy::LASERCAMERA, 1},
    {Enemy::SENTINAL, Enemy::LASERSENTINAL, 1},
    {Enemy::ROBOT, Enemy::TERMINATOR, 2},
};

void newfloorentities() {
  if (AIDirector::glitchmode)
    replaceall([](const config::Entclass& e) { return e.rule == "treasure"; }, "item", Item::ERRORBOMB);
  for (const Upgrade& upgrade : upgrades)
    if (Modern::streakcount >= upgrade.streak)
      replaceall([&](const config::Entclass& e) { return e.type == upgrade.from; }, "enemy", upgrade.to);
}

void closescreen(const std::string& action) {
  Modern::endlevelanimationstate = 1;
  Modern::endlevelanimationaction = action;
}

// The player stepped off an outside screen: the neighbour it walked onto, entered
// on the opposite edge, straight away.
void nextscreen(std::int32_t x, std::int32_t y) {
  config::Entclass& player = ent(Obj::getplayer());
  if (x < 0) {
    x += gamecontrol::Openworld::SCREENWIDTH;
    --Modern::worldx;
  } else if (x >= gamecontrol::Openworld::SCREENWIDTH) {
    x -= gamecontrol::Openworld::SCREENWIDTH;
    ++Modern::worldx;
  } else if (y < 0) {
    y += gamecontrol::Openworld::SCREENHEIGHT;
    --Modern::worldy;
  } else {
    y -= gamecontrol::Openworld::SCREENHEIGHT;
    ++Modern::worldy;
  }
  player.xp = x;
  player.yp = y;
  Levelgen::outsidegen();
  Obj::createentity(x, y, "player");
  if (Localworld::onfire) Localworld::extingushfireblock(x, y);
  Localworld::updatelighting();
}

// Off the tower's map, by the side crossed.
std::string sideleft(std::int32_t x, std::int32_t y) {
  if (x < 0) return "left";
  if (y < 0) return "up";
  if (y >= World::mapheight) return "down";
  return "right";
}

// Off the rooftop onto the sky or the building's side.
std::string sideleftroof(std::int32_t x, std::int32_t y, std::int32_t tile) {
  if (tile == Localworld::ROOFSIDE) return "down";
  if (x <= ROOFSIDEMARGIN) return "left";
  if (y <= ROOFSIDEMARGIN) return "up";
  return "right";
}

bool offroof(std::int32_t tile) {
  return tile == Localworld::ROOFBACKGROUND || tile == Localworld::ROOFSIDE || tile == Localworld::ROOFSTARS;
}

struct Palette {
  const char* name;
  std::int32_t variant;
};

const std::unordered_map<Roomstyle, Palette>& palettes() {
  static const std::unordered_map<Roomstyle, Palette> table{
      {Roomstyle::intro, {"blue", 0}},        {Roomstyle::high, {"purple", 1}},      {Roomstyle::robot, {"gray", 2}},
      {Roomstyle::executive, {"darkred", 0}}, {Roomstyle::shopkeeper, {"green", 3}}, {Roomstyle::rooftop, {"blue", 4}},
      {Roomstyle::error, {"darkred", 0}},     {Roomstyle::outside, {"gray", 5}},
  };
  return table;
}

}  // namespace

void Modern::start() {
  inventory = {};
  inventory_num = {};
  initslots = 3;
  for (std::int32_t i = 0; i <= initslots; ++i) {
    inventory.push("");
    inventory_num.push(0);
  }
  AIDirector::testmap = vantor::Data::blank2darray(TESTMAPSIZE, TESTMAPSIZE);
  AIDirector::seed = "random";
  restart();
}

void Modern::restart() {
  // Both guard the player from harm; a run begun from the stairs, a helix wing or a
  // closing cut short by R would otherwise start with the player out of reach.
  playeronstairs = playerjustteleported = false;
  inventoryslots = initslots;
  Game::reinforcestate = 0;
  currentslot = 0;
  for (std::int32_t i = 0; i <= initslots; ++i) {
    inventory.set(i, "");
    inventory_num.set(i, 0);
  }
  hpflash = keyflash = gemflash = waitflash = 0;
  Game::restartgame();
  streakcount = 0;
  AIDirector::restart();
  currentrunseed = floorseed();
  corvane::Rand::setseed(currentrunseed);
  Modern::buildfloor();
  // A flash of the last run (a fire, a blast, a lightbulb) would light up cells of
  // the new first floor until it ran out.
  Game::highlightcooldown = 0;
  Localworld::clearhighlight();
  // A pop-up or a screen fade of the last run would go on over the new one: a
  // shop's offer at the last run's price, or a door taking the player off floor 1.
  closepopup();
  Game::cancelfade();
  startfadein();
}

void Modern::restartfadeout() { closescreen("restart"); }

void Modern::startfadein() {
  const std::int32_t player = Obj::getplayer();
  if (player < 0) return;
  endlevelanimationstate = -1;
  endlevelanimationx = ent(player).xp;
  endlevelanimationy = ent(player).yp;
}

void Modern::usestairs() {
  vantor::Music::playsound("nextfloor");
  playeronstairs = true;
  if (AIDirector::outside) {
    AIDirector::outside = false;
    if (ring() == 0)
      ++streakcount;
    else
      AIDirector::glitchmode = true;
  }
  closescreen(AIDirector::floor >= ROOFTOP ? "endgame" : "next");
}

void Modern::usestairs_afteranimation() {
  playeronstairs = playerjustteleported = false;
  ++AIDirector::floor;
  corvane::Rand::setseed(floorseed());
  Modern::buildfloor();
  newfloorentities();
  startfadein();
}

void Modern::checkfortowerexit() {
  const std::int32_t player = Obj::getplayer();
  if (player < 0) return;
  const std::int32_t x = ent(player).xp, y = ent(player).yp;
  const bool in = World::inmap(x, y);
  if (AIDirector::outside) {
    if (!in) nextscreen(x, y);
    return;
  }
  if (!in) {
    lefttowerdir = sideleft(x, y);
    closescreen("leftmap");
  } else if (Game::floor == ROOFTOP && offroof(World::at(x, y))) {
    lefttowerdir = sideleftroof(x, y, World::at(x, y));
    closescreen("leftmap");
  }
}

void Modern::updatepalette(std::optional<Roomstyle> style) {
  const Palette& palette = palettes().at(style.value_or(AIDirector::style));
  Localworld::changepalette(palette.name, palette.variant);
}

void Modern::updatepalettealarm() {
  static const std::unordered_map<Roomstyle, std::int32_t> variants{
      {Roomstyle::high, 1}, {Roomstyle::robot, 2}, {Roomstyle::shopkeeper, 3}};
  const auto variant = variants.find(AIDirector::style);
  Localworld::changepalette("red", variant == variants.end() ? 0 : variant->second);
}

}  // namespace modernversion
