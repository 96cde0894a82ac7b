/*
 * Times reading every cell of a 77 x 77 map and loading a built-in map, both on the static World,
 * which each benchmark initialises before its loop.
 */
#include <benchmark/benchmark.h>

#include "config/Levelcache.h"
#include "corvane/Obj.h"
#include "corvane/World.h"

using corvane::Obj;
using corvane::World;

namespace {

// The rooftop's size, every cell read the way the light tracing and the map
// drawing read them.
void fullmap() {
  World::init();
  World::changemapsize(77, 77);
  World::clearmap();
}

}  // namespace

static void WorldAtAndCollideWholeMap(benchmark::State& state) {
  fullmap();
  for (auto _ : state)
    for (std::int32_t y = 0; y < 77; ++y)
      for (std::int32_t x = 0; x < 77; ++x) {
        benchmark::DoNotOptimize(World::at(x, y));
        benchmark::DoNotOptimize(World::collide(x, y));
      }
  // One item is a cell read by both at and collide, 5929 a pass.
  state.SetItemsProcessed(state.iterations() * 77 * 77);
}
BENCHMARK(WorldAtAndCollideWholeMap);

static void WorldReadBuiltInMap(benchmark::State& state) {
  World::init();
  Obj::init();
  for (auto _ : state) {
    // Runs inside the timed loop, so its cost counts too; it keeps blocks from carrying over
    // between loads.
    Obj::removeallblocks();
    benchmark::DoNotOptimize(config::Levelcache::localloadmap("newgame", "room2"));
  }
}
BENCHMARK(WorldReadBuiltInMap);
