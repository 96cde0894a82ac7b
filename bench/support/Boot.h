#pragma once
// The real engine on the headless video driver with the game's own assets, started
// once per process the way the game starts: library first, then the engine.

namespace benchmark {
class State;
}

namespace benchsupport {

bool bootengine();
// Boots the engine, or marks the benchmark skipped when no window can open.
bool bootorskip(benchmark::State& state);

}  // namespace benchsupport
