// One floor of each blueprint a run uses, from the generator's entry point, over a
// run of seeds so that floors needing several attempts count as they come.

#include <benchmark/benchmark.h>

#include <array>

#include "corvane/Astar.h"
#include "corvane/Obj.h"
#include "corvane/Rand.h"
#include "corvane/World.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Generator.h"
#include "vantor/Random.h"

using gamecontrol::Generator;

namespace {

constexpr std::array<const char*, 16> RUNBLUEPRINTS = {
    "intro_firstfloor", "intro_small",  "intro_small2",   "intro_small3",  "intro_topfloor", "high_medium1",
    "high_medium2",     "high_medium3", "high_big3",      "high_topfloor", "floor11",        "robot_firstfloor",
    "robot_small",      "robot_large",  "robot_topfloor", "rooftop",
};

// The generator's modules as start-up leaves them, with an entity pool and no kinds:
// the template spawns become plain records.
void startgenerator() {
  static const bool started = [] {
    corvane::World::init();
    corvane::Astar::init();
    corvane::Obj::init();
    Generator::init();
    for (const char* name : {"stairs", "collectable", "treasure"}) gamecontrol::Game::createplacement(name);
    return true;
  }();
  benchmark::DoNotOptimize(started);
}

}  // namespace

static void BM_Generateroom(benchmark::State& state) {
  startgenerator();
  const char* name = RUNBLUEPRINTS[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(name);
  std::int32_t seed = 1;
  std::int64_t attempts = 0;
  vantor::Random::setseed(5);
  for (auto _ : state) {
    corvane::Obj::nentity = 0;
    corvane::Rand::setseed(seed++);
    Generator::generateroom(name);
    attempts += Generator::numrejections + 1;
  }
  state.counters["attempts"] = benchmark::Counter(static_cast<double>(attempts), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Generateroom)->DenseRange(0, static_cast<int>(RUNBLUEPRINTS.size()) - 1)->Unit(benchmark::kMicrosecond);
