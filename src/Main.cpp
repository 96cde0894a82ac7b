#include "Main.h"

#include <array>
#include <memory>
#include <string>

#include "Logic.h"
#include "corvane/Help.h"
#include "corvane/Obj.h"
#include "corvane/World.h"
#include "gamecontrol/Draw.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Localworld.h"
#include "objs/Ent_player.h"
#include "vantor/Gfx.h"

using corvane::Obj;
using corvane::World;
using gamecontrol::Draw;
using gamecontrol::Game;
using gamecontrol::Localworld;
using vantor::Gfx;

namespace {

// Rooms joined by open doors, wider and taller than the screen so the view scrolls:
// '#' wall, 'o' open door, 'k' key, '>' stairs, '.' floor.
constexpr std::array<const char*, 26> FLOOR = {
    "##################################################",
    "#..........#..........#...........#..............#",
    "#..........#..........#...........#..............#",
    "#..........o..........o...........o..............#",
    "#..........#..........#...........#..............#",
    "#..........#..........#...........#..............#",
    "#..........#..........#...........#..............#",
    "#..........#..........#...........#..............#",
    "###o############o###########################o#####",
    "#..........#..........#...........#..............#",
    "#..........#..........#...........#..............#",
    "#..........#..........#...#####...#..............#",
    "#.......k..#..........o...#####...#..............#",
    "#..........#..........#...#####...#..............#",
    "#..........#..........#...........#..............#",
    "#..........#..........#...........#..............#",
    "###o########################o###############o#####",
    "#..........#..........#...........#..............#",
    "#..........#..........#...........#..............#",
    "#..........#..........#...........#..............#",
    "#..........#..........#...........#..............#",
    "#..........o..........o...........o..............#",
    "#..........#..........#...........#..............#",
    "#..........#..........#...........#.............>#",
    "#..........#..........#...........#..............#",
    "##################################################",
};
constexpr std::int32_t STARTX = 3, STARTY = 3;
// The player's round through the doors of rows 3 and 21 and columns 3 and 44.
struct Leg {
  const char* move;
  int turns;
};
constexpr std::array<Leg, 4> ROUND = {{{"move_right", 41}, {"move_down", 18}, {"move_left", 41}, {"move_up", 18}}};
constexpr int TURNEVERY = 6;  // updates from one turn's start to the next

std::int32_t kindof(char c) {
  switch (c) {
    case '#': return Localworld::WALL;
    case 'o': return Localworld::OPENDOOR;
    case 'k': return Localworld::KEY;
    case '>': return Localworld::STAIRS;
    default: return Localworld::FLOOR;
  }
}

void buildfloor() {
  World::changemapsize(static_cast<std::int32_t>(std::string(FLOOR[0]).size()),
                       static_cast<std::int32_t>(FLOOR.size()));
  for (std::int32_t y = 0; y < World::mapheight; ++y)
    for (std::int32_t x = 0; x < World::mapwidth; ++x) World::placetile(x, y, kindof(FLOOR[y][x]));
  World::tileset = "terminal";
  Obj::templates.push_back(std::make_unique<objs::Ent_player>());
  Obj::loadtemplates();
  Obj::createentity(STARTX, STARTY, "player");
  Localworld::updatelighting();
}

// The move of the given turn of the round.
const char* moveof(std::size_t turn) {
  int total = 0;
  for (const Leg& leg : ROUND) total += leg.turns;
  int t = static_cast<int>(turn % static_cast<std::size_t>(total));
  for (const Leg& leg : ROUND) {
    if (t < leg.turns) return leg.move;
    t -= leg.turns;
  }
  return ROUND[0].move;
}

}  // namespace

Main::Main() {
  Gfx::resizescreen(384, 240);
  Gfx::loadtiles("terminal", 12, 12);
  Gfx::loadtiles("colorterminal", 12, 12);
}

// The floor is built when the scene first runs, so that a scene only made is no
// more than its screen and tilesets.
void Main::start() {
  corvane::Help::init();
  World::init();
  Obj::init();
  Game::turn = "playermove";
  Localworld::init();
  Draw::init();
  buildfloor();
  started = true;
}

void Main::update() {
  if (!started) start();
  corvane::Help::updateglow();
  if (++updates % TURNEVERY == 0 && Game::turn == "playermove") Game::startmove(moveof(step++));
  Logic::gamelogic();
}

void Main::render() {
  if (!started) return;
  Draw::drawbackground();
  Draw::drawmap(World::tileset);
  Draw::drawentities();
}
