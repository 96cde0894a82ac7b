#pragma once
// The real engine on the headless video driver with the game's own assets, started
// once per process the way the game starts: library first, then the engine.

namespace benchsupport {

bool bootengine();

}  // namespace benchsupport
