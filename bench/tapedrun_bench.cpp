// The frames of the taped run (tests/Scriptedtape.h) as the game's loop runs them:
// the tape's key through the stage, one update, its drawing and the picture shown in
// the window, on a clock that moves one update a frame. Run on its own, as the
// browser tests' report runs it (--benchmark_filter=^TapedRunFrames/), it starts at
// the title and plays the same 1800 frames, 60 s of play, whose cost the browser
// measures: the two set side by side give the web build's cost against the desktop's.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "../tests/Scriptedtape.h"
#include "platform/Render.h"
#include "support/Boot.h"
#include "vantor/Core.h"
#include "vantor/Stage.h"

namespace {

constexpr int FRAMES = 1800;

void TapedRunFrames(benchmark::State& state) {
  if (!benchsupport::bootorskip(state)) return;
  std::int32_t now = 5000;
  const auto clock = vantor::Core::timer;
  vantor::Core::timer = [&now] { return now; };
  vantor::Core::_target3 = now * 3 + vantor::Core::_rate3;
  int frame = 0;
  for (auto _ : state) {
    if (const auto key = scriptedtape::event(frame)) platform::queueevent(*key);
    ++frame;
    now = 5000 + frame * vantor::Core::_rate3 / 3;
    platform::pollevents(vantor::Stage::dispatch);
    vantor::Core::onEnterFrame();
    platform::presentframe();
  }
  vantor::Core::timer = clock;
}
BENCHMARK(TapedRunFrames)->Iterations(FRAMES)->Unit(benchmark::kMillisecond);

}  // namespace
