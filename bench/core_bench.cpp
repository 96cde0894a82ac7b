#include <benchmark/benchmark.h>

#include "support/Boot.h"
#include "corvane/Obj.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Localworld.h"
#include "modernversion/AIDirector.h"
#include "modernversion/Modern.h"
#include "vantor/Core.h"

// One update and one render of the game's scene.
static void CoreUpdateAndRender(benchmark::State& state) {
  if (!benchsupport::bootorskip(state)) return;
  for (auto _ : state) {
    vantor::Core::doupdate(0, 1);
    vantor::Core::dorender();
  }
}
BENCHMARK(CoreUpdateAndRender);

// One update and one render of the play view on floor 5 of a run, its enemies'
// lit cones, a fire beside the player and the status bar; the window is not shown.
static void PlayViewFrame(benchmark::State& state) {
  if (!benchsupport::bootorskip(state)) return;
  using gamecontrol::Game;
  modernversion::AIDirector::floor = 5;
  modernversion::Modern::buildfloor();
  Game::gamestate = Game::GAMEMODE;
  const auto& player = corvane::Obj::entities[static_cast<std::size_t>(corvane::Obj::getplayer())];
  gamecontrol::Localworld::startfire(player.xp + 2, player.yp);
  gamecontrol::Localworld::updatelighting();
  for (auto _ : state) {
    vantor::Core::doupdate(0, 1);
    vantor::Core::dorender();
  }
}
BENCHMARK(PlayViewFrame);
