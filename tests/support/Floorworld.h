#pragma once
// Tower floors built as a run builds them, outside the game scene: the modules a
// build touches set up as start-up does, the game's own entity kinds, and each
// floor from a fresh run state with every random source fixed by one seed. Shared
// by the floor catalog, the floor benchmark and the sweep; no test framework here.

#include <cstdint>
#include <memory>
#include <string>

#include "corvane/Astar.h"
#include "corvane/Ent.h"
#include "corvane/Help.h"
#include "corvane/Obj.h"
#include "corvane/Rand.h"
#include "corvane/World.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Generator.h"
#include "gamecontrol/Localworld.h"
#include "modernversion/AIDirector.h"
#include "modernversion/Itemstats.h"
#include "modernversion/Modern.h"
#include "objs/Ent_enemy.h"
#include "objs/Ent_item.h"
#include "objs/Ent_npc.h"
#include "objs/Ent_player.h"
#include "objs/Ent_treasure.h"
#include "platform/Platform.h"
#include "vantor/Data.h"
#include "vantor/Gfx.h"
#include "vantor/Random.h"

namespace floorworld {

// The gems a run carries into each floor, enough for the shopkeeper rules to run.
constexpr std::int32_t CASH = 2;

inline void setup() {
  using corvane::Obj;
  vantor::Gfx::screenwidth = 384;
  vantor::Gfx::screenheight = 240;
  corvane::Help::init();
  corvane::World::init();
  corvane::Astar::init();
  Obj::templates.clear();
  Obj::entindex.clear();
  Obj::numtemplate = 0;
  Obj::init();
  Obj::templates.push_back(std::make_unique<objs::Ent_player>());
  Obj::templates.push_back(std::make_unique<objs::Ent_enemy>());
  Obj::templates.push_back(std::make_unique<objs::Ent_item>());
  Obj::templates.push_back(std::make_unique<objs::Ent_treasure>());
  Obj::templates.push_back(std::make_unique<objs::Ent_npc>());
  Obj::loadtemplates();
  gamecontrol::Game::init();
  gamecontrol::Localworld::init();
  gamecontrol::Generator::init();
  modernversion::Itemstats::init();
  modernversion::Modern::inventory = {"", "", "", ""};
  modernversion::Modern::inventory_num = {0, 0, 0, 0};
  modernversion::AIDirector::testmap = vantor::Data::blank2darray(100, 100);
}

// The floor from a fresh run state, Rand, the engine's generator and the system
// source all fixed by the seed; the number of builds it took.
inline std::int32_t build(std::int32_t seed, std::int32_t floor) {
  using modernversion::AIDirector;
  gamecontrol::Game::restartgame();
  gamecontrol::Game::cash = CASH;
  AIDirector::restart();
  AIDirector::floor = floor;
  platform::setsystemrandom([] { return 0.5; });
  vantor::Random::setseed(seed);
  corvane::Rand::setseed(seed);
  return modernversion::Modern::buildfloor();
}

// The map size, every tile, then rule, type, name and cell of every active entity in
// pool order, folded into one number.
inline std::uint32_t checksum() {
  using corvane::World;
  std::uint32_t sum = 2166136261u;
  auto mix = [&](std::int64_t v) {
    sum = (sum ^ static_cast<std::uint32_t>(v)) * 16777619u;
  };
  auto mixtext = [&](const std::string& s) {
    for (unsigned char c : s) mix(c);
    mix(0);
  };
  mix(World::mapwidth);
  mix(World::mapheight);
  for (std::int32_t y = 0; y < World::mapheight; ++y)
    for (std::int32_t x = 0; x < World::mapwidth; ++x) mix(World::at(x, y));
  for (std::int32_t i = 0; i < corvane::Obj::nentity; ++i) {
    const config::Entclass& e = corvane::ent(i);
    if (!e.active) continue;
    mixtext(e.rule);
    mixtext(e.type);
    mixtext(e.name);
    mix(e.xp);
    mix(e.yp);
  }
  return sum;
}

}  // namespace floorworld
