#include <benchmark/benchmark.h>

#include "support/Boot.h"
#include "vantor/Core.h"

// One update and one render of the game's scene.
static void CoreUpdateAndRender(benchmark::State& state) {
  if (!benchsupport::bootorskip(state)) return;
  for (auto _ : state) {
    vantor::Core::doupdate(0, 1);
    vantor::Core::dorender();
  }
}
BENCHMARK(CoreUpdateAndRender);
