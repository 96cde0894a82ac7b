#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/Render.h"
#include "support/Boot.h"
#include "vantor/Col.h"
#include "vantor/Gfx.h"

using vantor::Col;
using vantor::Gfx;

namespace {

// A busy frame: the whole screen in 12 x 12 tiles, and a hundred lines over it.
void BM_FrameOfBoxesAndLines(benchmark::State& state) {
  if (!benchsupport::bootorskip(state)) return;
  for (auto _ : state) {
    Gfx::drawto->bundlelock();
    Gfx::clearscreen(Col::BLACK);
    for (int i = 0; i < 640; ++i) Gfx::fillbox((i % 32) * 12, (i / 32) * 12, 12, 12, i % 2 ? Col::BLUE : Col::RED);
    for (int i = 0; i < 100; ++i) Gfx::drawline(i * 3.84, 0, 383 - i * 3.84, 239, Col::WHITE);
    Gfx::drawto->bundleunlock();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FrameOfBoxesAndLines)->Unit(benchmark::kMicrosecond);

// The game's worst common case: the whole 32 x 20 map in glyph tiles, each tinted.
void BM_FrameOfTintedTiles(benchmark::State& state) {
  if (!benchsupport::bootorskip(state)) return;
  if (!Gfx::tilesetindex.contains("terminal")) {
    state.SkipWithError("no tileset");
    return;
  }
  std::vector<std::int32_t> tints;
  for (int i = 0; i < 640; ++i) tints.push_back(Col::hsl(i * 7.0, 0.6, 0.6));
  for (auto _ : state) {
    Gfx::drawto->bundlelock();
    Gfx::clearscreen(Col::BLACK);
    for (int i = 0; i < 640; ++i) {
      Gfx::imagecolor(tints[static_cast<std::size_t>(i)]);
      Gfx::drawtile((i % 32) * 12, (i / 32) * 12, "terminal", i % 256);
    }
    Gfx::imagecolor();
    Gfx::drawto->bundleunlock();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FrameOfTintedTiles)->Unit(benchmark::kMicrosecond);

// Showing the screen buffer scaled into the 1152 x 720 window.
void BM_Present(benchmark::State& state) {
  if (!benchsupport::bootorskip(state)) return;
  for (auto _ : state) platform::presentframe();
}
BENCHMARK(BM_Present)->Unit(benchmark::kMicrosecond);

}  // namespace
