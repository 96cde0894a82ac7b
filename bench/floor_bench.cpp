// Building tower floors as a run does: the design, every rebuild the acceptance test
// asks for, and the test itself, over the sixteen floors of many seeds. A build runs
// inside one update, so a floor that takes longer than a frame is a hitch.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "../tests/support/Floorworld.h"

namespace {

// Floor 1 up to the rooftop.
constexpr int FLOORS = modernversion::Modern::ROOFTOP, SEEDS = 200;

double percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(p * static_cast<double>(values.size() - 1))];
}

}  // namespace

static void FloorBuild(benchmark::State& state) {
  floorworld::setup();
  std::vector<double> ms;
  std::int32_t seed = 1, floor = 1, mostbuilds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    mostbuilds = std::max(mostbuilds, floorworld::build(seed, floor));
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    if (++floor > FLOORS) {
      floor = 1;
      ++seed;
    }
  }
  state.counters["p50_ms"] = percentile(ms, 0.5);
  state.counters["p99_ms"] = percentile(ms, 0.99);
  state.counters["most_builds"] = mostbuilds;
}
BENCHMARK(FloorBuild)->Iterations(FLOORS* SEEDS)->Unit(benchmark::kMillisecond);
