/*
 * Times single draws and a 1000-element shuffle from corvane::Rand, seeded alike before each timed
 * loop.
 */
#include <benchmark/benchmark.h>

#include <numeric>
#include <vector>

#include "corvane/Rand.h"

using corvane::Rand;

static void RandDraws(benchmark::State& state) {
  Rand::setseed(12345);
  for (auto _ : state) benchmark::DoNotOptimize(Rand::prandom());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(RandDraws);

static void RandPshuffleThousand(benchmark::State& state) {
  Rand::setseed(12345);
  std::vector<int> items(1000);
  std::iota(items.begin(), items.end(), 0);
  for (auto _ : state) {
    // Each pass shuffles the order the last one left.
    Rand::pshuffle(items);
    benchmark::ClobberMemory();
  }
  // Counts elements, so the rate compares with that of single draws.
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(RandPshuffleThousand);
