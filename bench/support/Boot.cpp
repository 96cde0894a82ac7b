/*
 * Opens the window, registers the assets and starts the document on the first call, then keeps the
 * result, so a failed start is not tried again.
 */
#include "support/Boot.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "ApplicationMain.h"
#include "DefaultAssetLibrary.h"
#include "DocumentClass.h"
#include "platform/Assets.h"
#include "platform/Platform.h"

namespace benchsupport {

bool bootengine() {
  static const bool booted = [] {
    // The final 0 keeps a value already in the environment, so a caller can pick another driver.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    if (!platform::openwindow(ApplicationMain::settings())) return false;
    platform::assets::registerlibrary(DefaultAssetLibrary().assets());
    static DocumentClass document;
    return document.started();
  }();
  return booted;
}

bool bootorskip(benchmark::State& state) {
  if (bootengine()) return true;
  state.SkipWithError("no headless window");
  return false;
}

}  // namespace benchsupport
