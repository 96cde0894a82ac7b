// A whole run played through the run director and the rules' per-state logic:
// the title, floors 1 to 16, the fall off the rooftop, a walk across outside
// screens, stairs on the tower's screen (a streak) and on a far screen (glitch
// mode), and a restart.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

#include "Logic.h"
#include "corvane/Obj.h"
#include "corvane/World.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Localworld.h"
#include "modernversion/AIDirector.h"
#include "modernversion/Modern.h"
#include "modernversion/Runfixture.h"
#include "support/Seams.h"
#include "support/Turnkit.h"

namespace {

using corvane::Obj;
using corvane::World;
using gamecontrol::Game;
using gamecontrol::Localworld;
using kindfixture::ent;
using modernversion::AIDirector;
using modernversion::Modern;

// One update of the current game state's logic, as the game scene dispatches it.
void update() {
  if (Game::gamestate == Game::TITLEMODE) Logic::titlelogic();
  if (Game::gamestate == Game::GAMEMODE) Logic::gamelogic();
  if (Game::gamestate == Game::ENDINGMODE) Logic::endinglogic();
  if (Game::gamestate == Game::FALLINGFROMTOWER) Logic::fallfromtowerlogic();
}

// Updates until the condition holds, at most `limit`; whether it came to hold.
bool updateuntil(const std::function<bool()>& done, int limit = 400) {
  for (int k = 0; k < limit && !done(); ++k) update();
  return done();
}

config::Entclass& player() { return ent(Obj::getplayer()); }

struct Step {
  std::int32_t dx, dy;
  const char* action;
};
constexpr Step steps[] = {{1, 0, "move_right"}, {-1, 0, "move_left"}, {0, 1, "move_down"}, {0, -1, "move_up"}};

struct Cell {
  std::int32_t x, y;
};

bool freebeside(std::int32_t x, std::int32_t y) {
  for (const Step& s : steps)
    if (World::inmap(x - s.dx, y - s.dy) && !World::collide(x - s.dx, y - s.dy)) return true;
  return false;
}

// The first cell in reading order of one of the tiles with a free cell beside it.
std::optional<Cell> find(std::initializer_list<std::int32_t> tiles) {
  for (std::int32_t y = 0; y < World::mapheight; ++y)
    for (std::int32_t x = 0; x < World::mapwidth; ++x)
      if (std::find(tiles.begin(), tiles.end(), World::at(x, y)) != tiles.end() && freebeside(x, y)) return Cell{x, y};
  return std::nullopt;
}

// The player is put on a free cell beside the target and steps onto it.
void stepinto(Cell target) {
  for (const Step& s : steps) {
    const std::int32_t x = target.x - s.dx, y = target.y - s.dy;
    if (!World::inmap(x, y) || World::collide(x, y)) continue;
    player().xp = x;
    player().yp = y;
    testsupport::runturn(s.action);
    return;
  }
  FAIL() << "no free cell beside " << target.x << "," << target.y;
}

void takestairs() {
  const auto stairs = find({Localworld::STAIRS});
  ASSERT_TRUE(stairs.has_value()) << "floor " << AIDirector::floor;
  stepinto(*stairs);
  ASSERT_TRUE(Modern::playeronstairs);
}

// The player walks off the right edge of the screen from the last column.
void walkright() {
  player().xp = World::mapwidth - 1;
  player().yp = 9;
  World::placetile(player().xp, player().yp, Localworld::FLOOR);
  testsupport::runturn("move_right");
}

void walkdown() {
  player().xp = 16;
  player().yp = World::mapheight - 1;
  World::placetile(player().xp, player().yp, Localworld::FLOOR);
  testsupport::runturn("move_down");
}

TEST(Modern, AWholeRunThroughTheDirectorAndTheRules) {
  runfixture::Runworld world;
  testsupport::feedsystemrandom({0.37});
  Game::gamestate = Game::TITLEMODE;
  Modern::endlevelanimationstate = 1;
  Modern::endlevelanimationaction = "startgame";
  ASSERT_TRUE(updateuntil([] { return Game::gamestate == Game::GAMEMODE; }));
  EXPECT_EQ(AIDirector::floor, 1);

  // Up the tower.
  for (std::int32_t floor = 1; floor < 16; ++floor) {
    ASSERT_EQ(Game::floor, floor);
    takestairs();
    ASSERT_TRUE(updateuntil([floor] { return AIDirector::floor == floor + 1; })) << floor;
    ASSERT_TRUE(updateuntil([] { return Modern::endlevelanimationstate == 0; }));
  }
  ASSERT_EQ(Game::floor, 16);

  // Off the rooftop's edge onto the sky: the fall, then the tower's outside screen.
  const auto sky = find({Localworld::ROOFBACKGROUND, Localworld::ROOFSIDE, Localworld::ROOFSTARS});
  ASSERT_TRUE(sky.has_value());
  stepinto(*sky);
  ASSERT_EQ(Modern::endlevelanimationaction, "leftmap");
  ASSERT_TRUE(updateuntil([] { return Game::gamestate == Game::FALLINGFROMTOWER; }));
  ASSERT_TRUE(updateuntil([] { return Game::gamestate == Game::GAMEMODE; }));
  EXPECT_TRUE(AIDirector::outside);
  EXPECT_EQ(Modern::worldx, 50);
  EXPECT_EQ(Modern::worldy, 50);

  // Across to the next screen and back to the tower's: its stairs start a streak.
  walkright();
  EXPECT_EQ(Modern::worldx, 51);
  EXPECT_EQ(player().xp, 0);
  player().xp = 1;
  World::placetile(0, player().yp, Localworld::FLOOR);
  World::placetile(1, player().yp, Localworld::FLOOR);
  testsupport::runturn("move_left");
  testsupport::runturn("move_left");
  EXPECT_EQ(Modern::worldx, 50);
  takestairs();
  ASSERT_TRUE(updateuntil([] { return AIDirector::floor == 1; }));
  EXPECT_EQ(Modern::streakcount, 1);
  EXPECT_FALSE(AIDirector::outside || AIDirector::glitchmode);
  for (std::int32_t i = 0; i < Obj::nentity; ++i) {
    if (ent(i).active) {
      EXPECT_NE(ent(i).type, "guard");
    }
  }

  // Off floor 1's map, then far out to a screen of random tiles with stairs.
  ASSERT_TRUE(updateuntil([] { return Modern::endlevelanimationstate == 0; }));
  walkright();
  ASSERT_EQ(Modern::endlevelanimationaction, "leftmap");
  EXPECT_EQ(Modern::lefttowerdir, "right");
  ASSERT_TRUE(updateuntil([] { return Game::gamestate == Game::FALLINGFROMTOWER; }));
  ASSERT_TRUE(updateuntil([] { return Game::gamestate == Game::GAMEMODE; }));
  ASSERT_TRUE(AIDirector::outside);
  for (int k = 0; k < 4; ++k) walkright();
  ASSERT_EQ(Modern::worldx, 54);
  for (int k = 0; k < 40 && !find({Localworld::STAIRS}); ++k) walkdown();
  takestairs();
  ASSERT_TRUE(updateuntil([] { return AIDirector::floor == 1; }));
  EXPECT_TRUE(AIDirector::glitchmode);
  EXPECT_EQ(Modern::streakcount, 1);
  EXPECT_EQ(runfixture::countlive("treasure"), 0);

  // R: the run again from floor 1.
  ASSERT_TRUE(updateuntil([] { return Modern::endlevelanimationstate == 0; }));
  Modern::restartfadeout();
  ASSERT_TRUE(updateuntil([] { return Modern::streakcount == 0; }));
  EXPECT_EQ(AIDirector::floor, 1);
  EXPECT_FALSE(AIDirector::glitchmode || AIDirector::outside);
  EXPECT_EQ(Game::gamestate, Game::GAMEMODE);
}

}  // namespace
