// The game played from the title through platform key events, frame by frame on a
// set clock.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Logic.h"
#include "Scriptedgame.h"
#include "gamecontrol/Game.h"
#include "modernversion/AIDirector.h"
#include "modernversion/Modern.h"

using gamecontrol::Game;
using modernversion::AIDirector;
using modernversion::Modern;
using namespace scriptedgame;

namespace {

// Each step of the way taken once the player may move.
void take(Scriptedgame& game, Way way) {
  for (int k = 0; k < way.steps; ++k) {
    ASSERT_TRUE(game.untilplayermoves());
    game.press(way.key);
  }
}

void takethestairs(Scriptedgame& game) {
  const Way stairs = besidestairs();
  ASSERT_EQ(stairs.steps, 1) << "no stairs on floor " << AIDirector::floor;
  take(game, stairs);
}

// From the title up the tower's stairs to the rooftop, each floor's banner and then
// its label shown on the way.
void climbtotherooftop(Scriptedgame& game) {
  ASSERT_TRUE(game.booted);
  ASSERT_EQ(Game::gamestate, Game::TITLEMODE);
  game.press(SPACE);
  ASSERT_TRUE(game.frameuntil([] { return Game::gamestate == Game::GAMEMODE; }));
  for (std::int32_t floor = 1; floor <= Modern::ROOFTOP; ++floor) {
    const bool roof = floor == Modern::ROOFTOP;
    const std::string banner = roof ? "ROOFTOP" : "FLOOR " + std::to_string(floor);
    const std::string label = roof ? "ROOFTOP" : banner + "/15";
    ASSERT_TRUE(game.frameuntil([floor] { return AIDirector::floor == floor && Game::messagedelay > 0; })) << floor;
    EXPECT_TRUE(game.shows(banner)) << floor;
    ASSERT_TRUE(game.frameuntil([] { return Game::turn == "playermove" && Game::messagedelay == 0; })) << floor;
    EXPECT_TRUE(game.shows(label)) << floor;
    if (roof) break;
    ASSERT_NO_FATAL_FAILURE(takethestairs(game));
  }
}

}  // namespace

TEST(Main, AScriptedRunFromTheTitleUpTheTowerThroughPlatformKeys) {
  Scriptedgame game;
  ASSERT_NO_FATAL_FAILURE(climbtotherooftop(game));
  // The rooftop's stairs lead through the ending back to the title.
  ASSERT_NO_FATAL_FAILURE(takethestairs(game));
  ASSERT_TRUE(game.frameuntil([] { return Logic::endingstate == "pressspace"; }, 3000));
  ASSERT_EQ(Game::gamestate, Game::ENDINGMODE);
  game.press(SPACE);
  ASSERT_TRUE(game.frameuntil([] { return Game::gamestate == Game::TITLEMODE; }));
}

TEST(Main, AScriptedRunOffTheRoofAcrossTheOutsideAndUpTheTowerAgain) {
  Scriptedgame game;
  ASSERT_NO_FATAL_FAILURE(climbtotherooftop(game));
  const Way through = borethroughroof();
  ASSERT_GE(through.steps, 2);
  take(game, through);
  ASSERT_TRUE(game.frameuntil([] { return Game::gamestate == Game::FALLINGFROMTOWER; }));
  ASSERT_TRUE(game.frameuntil([] { return Game::gamestate == Game::GAMEMODE; }, 3000));
  ASSERT_TRUE(AIDirector::outside);
  ASSERT_EQ(Modern::worldx, Modern::TOWERSCREEN);
  ASSERT_EQ(Modern::worldy, Modern::TOWERSCREEN);

  // A screen to the right and back to the tower's.
  ASSERT_TRUE(game.frameuntil([] { return Modern::endlevelanimationstate == 0; }));
  take(game, attheedge(RIGHT));
  ASSERT_TRUE(game.frameuntil([] { return Modern::worldx == Modern::TOWERSCREEN + 1; }));
  take(game, attheedge(LEFT));
  ASSERT_TRUE(game.frameuntil([] { return Modern::worldx == Modern::TOWERSCREEN; }));

  // The tower's stairs: floor 1 again, a streak begun.
  ASSERT_NO_FATAL_FAILURE(takethestairs(game));
  ASSERT_TRUE(game.frameuntil([] { return !AIDirector::outside && AIDirector::floor == 1; }));
  EXPECT_EQ(Modern::streakcount, 1);
  EXPECT_FALSE(AIDirector::glitchmode);
  ASSERT_TRUE(game.frameuntil([] { return Game::turn == "playermove" && Game::messagedelay == 0; }));
  EXPECT_TRUE(game.shows("FLOOR 1/15"));
}
