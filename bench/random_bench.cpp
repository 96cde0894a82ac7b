/*
 * Times the plain and the 0 to 99 integer draw of vantor::Random, each seeded outside its timed
 * loop, with DoNotOptimize keeping the unused results computed.
 */
#include <benchmark/benchmark.h>

#include "vantor/Random.h"

static void RandomDraws(benchmark::State& state) {
  vantor::Random::setseed(12345);
  for (auto _ : state) benchmark::DoNotOptimize(vantor::Random::random());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(RandomDraws);

static void RandomIntDraws(benchmark::State& state) {
  vantor::Random::setseed(12345);
  for (auto _ : state) benchmark::DoNotOptimize(vantor::Random::_int(0, 99));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(RandomIntDraws);
