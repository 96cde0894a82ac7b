#include <benchmark/benchmark.h>

#include <cstdlib>

#include "platform/Platform.h"
#include "vantor/Core.h"
#include "vantor/Scene.h"

// One update and one render of the game's scene, on a headless window.
static void CoreUpdateAndRender(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_RENDER_DRIVER", "software", 0);
  platform::openwindow(platform::WindowSettings{});
  vantor::Scene::init();
  for (auto _ : state) {
    vantor::Core::doupdate(0, 1);
    vantor::Core::dorender();
  }
}
BENCHMARK(CoreUpdateAndRender);
