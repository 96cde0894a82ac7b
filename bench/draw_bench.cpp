#include <benchmark/benchmark.h>

#include <memory>

#include "corvane/Ent.h"
#include "corvane/Obj.h"
#include "corvane/World.h"
#include "gamecontrol/Draw.h"
#include "gamecontrol/Localworld.h"
#include "objs/Ent_player.h"
#include "support/Boot.h"
#include "vantor/Gfx.h"

using corvane::Obj;
using corvane::World;
using gamecontrol::Draw;
using gamecontrol::Localworld;
using vantor::Gfx;

namespace {

constexpr std::int32_t SIZE = 77, ROOM = 11, ENTITIES = 30;

// The rooftop's size in rooms of 11 x 11 with doors, every cell seen, two in three
// lit, a fire and a highlighted strip in view, and 30 entities round the player in
// the middle of the window.
void playfloor() {
  World::init();
  World::changemapsize(SIZE, SIZE);
  Localworld::init();
  for (std::int32_t y = 0; y < SIZE; ++y)
    for (std::int32_t x = 0; x < SIZE; ++x) {
      const bool wall = x % ROOM == 0 || y % ROOM == 0, door = x % ROOM == ROOM / 2 || y % ROOM == ROOM / 2;
      World::placetile(x, y, wall ? (door ? Localworld::DOOR : Localworld::WALL) : Localworld::FLOOR);
      const std::int32_t cell = World::cellindex(x, y);
      World::fog.set(cell, 1);
      World::lighting.set(cell, (x + y) % 3 == 0 ? 0 : 1);
      World::fire.set(cell, x >= 30 && x < 34 && y >= 36 && y < 38 ? Localworld::BURNING : 0);
      World::highlight.set(cell, y == 42 ? 1 : 0);
    }
  Obj::templates.clear();
  Obj::templates.push_back(std::make_unique<objs::Ent_player>());
  Obj::loadtemplates();
  Obj::init();
  Obj::createentity(38, 38, "player");
  for (std::int32_t i = 1; i < ENTITIES; ++i) {
    std::int32_t e = Obj::createentity(24 + (i * 7) % 29, 29 + (i * 5) % 19, "player");
    corvane::ent(e).rule = i % 2 ? "enemy" : "item";
    corvane::ent(e).collidable = i % 2 == 1;
  }
}

// One frame of the play view's map and entities over the whole window, to the end
// of the drawing into the screen buffer.
void DrawPlayView(benchmark::State& state) {
  if (!benchsupport::bootorskip(state)) return;
  playfloor();
  for (auto _ : state) {
    Gfx::drawto->bundlelock();
    Draw::drawmap("terminal");
    Draw::drawentities();
    Gfx::drawto->bundleunlock();
  }
}
BENCHMARK(DrawPlayView)->Unit(benchmark::kMicrosecond);

}  // namespace
