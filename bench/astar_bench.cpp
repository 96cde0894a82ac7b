/*
 * Times Astar::pathfind on two 100 x 100 maps, one empty and crossed corner to corner, one a maze.
 * Both benchmarks write the same static Astar::contents, so each fills it before its timed loop,
 * and only the search is measured.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <random>
#include <vector>

#include "corvane/Astar.h"

using corvane::Astar;

namespace {

constexpr std::int32_t SIZE = 100;

void opengrid() {
  Astar::changemapsize(SIZE, SIZE);
  for (std::int32_t cell = 0; cell < SIZE * SIZE; ++cell) Astar::contents.set(cell, 0);
}

// A perfect maze carved from a fixed seed: rooms on odd cells, one corridor between
// any two of them, so the search has a single long way to find.
void mazegrid() {
  Astar::changemapsize(SIZE, SIZE);
  for (std::int32_t cell = 0; cell < SIZE * SIZE; ++cell) Astar::contents.set(cell, 1);
  // The maze stays the same between runs because the raw generator output is used with a plain
  // modulo.
  std::mt19937 random(12);
  std::vector<std::array<std::int32_t, 2>> trail = {{1, 1}};
  Astar::contents.set(1 + SIZE, 0);
  constexpr std::array<std::array<std::int32_t, 2>, 4> moves = {{{0, -2}, {-2, 0}, {2, 0}, {0, 2}}};
  while (!trail.empty()) {
    auto [x, y] = trail.back();
    std::vector<std::array<std::int32_t, 2>> open;
    for (auto [dx, dy] : moves) {
      std::int32_t nx = x + dx, ny = y + dy;
      // A room still at 1 has not been visited. The limits keep rooms on odd cells 1 to 97, so the
      // search's goal, SIZE - 3, is the last room.
      if (nx > 0 && ny > 0 && nx < SIZE - 2 && ny < SIZE - 2 && Astar::contents[nx + ny * SIZE] == 1)
        open.push_back({dx, dy});
    }
    // A dead end steps back along the trail, which empties once no room has an unvisited
    // neighbour.
    if (open.empty()) {
      trail.pop_back();
      continue;
    }
    auto [dx, dy] = open[random() % open.size()];
    // Half the move is the wall between two rooms: from (1, 1) by (2, 0) this opens (2, 1), cell
    // 102, then room (3, 1), cell 103.
    Astar::contents.set(x + dx / 2 + (y + dy / 2) * SIZE, 0);
    Astar::contents.set(x + dx + (y + dy) * SIZE, 0);
    trail.push_back({x + dx, y + dy});
  }
}

}  // namespace

static void AstarAcrossOpenGrid(benchmark::State& state) {
  opengrid();
  for (auto _ : state) {
    Astar::pathfind(0, 0, SIZE - 1, SIZE - 1);
    benchmark::DoNotOptimize(Astar::pathlength);
  }
}
BENCHMARK(AstarAcrossOpenGrid)->Unit(benchmark::kMillisecond);

static void AstarThroughMaze(benchmark::State& state) {
  mazegrid();
  for (auto _ : state) {
    Astar::pathfind(1, 1, SIZE - 3, SIZE - 3);
    benchmark::DoNotOptimize(Astar::pathlength);
  }
  state.counters["pathlength"] = Astar::pathlength;
}
BENCHMARK(AstarThroughMaze)->Unit(benchmark::kMillisecond);
