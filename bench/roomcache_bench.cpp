// The floor generator asks for counts and sizes on every placement try (up to 500
// per room) and builds one template array per room it keeps.

#include <benchmark/benchmark.h>

#include "config/Roomcache.h"

using config::Roomcache;

static void BM_RoomcacheSizeLookup(benchmark::State& state) {
  for (auto _ : state) {
    int n = Roomcache::numrooms("intro_ripple");
    benchmark::DoNotOptimize(Roomcache::width("intro_ripple", n - 1) + Roomcache::height("intro_ripple", n - 1));
  }
}
BENCHMARK(BM_RoomcacheSizeLookup);

static void BM_RoomcacheGetroomstring(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Roomcache::getroomstring("shopfloor", 1));
}
BENCHMARK(BM_RoomcacheGetroomstring);
