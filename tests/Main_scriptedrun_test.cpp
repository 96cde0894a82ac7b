// The game played from the title through platform key events, frame by frame on a
// set clock.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>

#include "Logic.h"
#include "Scriptedgame.h"
#include "Scriptedroads.h"
#include "Scriptedtape.h"
#include "corvane/Ent.h"
#include "corvane/Help.h"
#include "corvane/Obj.h"
#include "gamecontrol/Game.h"
#include "modernversion/AIDirector.h"
#include "modernversion/Modern.h"
#include "support/Frame.h"
#include "support/Golden.h"
#include "support/Reset.h"

using gamecontrol::Game;
using modernversion::AIDirector;
using modernversion::Modern;
using namespace scriptedgame;

namespace {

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
  ASSERT_NO_FATAL_FAILURE(throughtheending(game));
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

// Every road from one run into the next leaves the player open to harm on the new
// run's first floor, however the last run ended.
TEST(Main, ANewRunsFirstFloorHurtsWhateverRoadLedToIt) {
  struct Road {
    const char* name;
    void (*go)(Scriptedgame&);
  };
  const Road roads[] = {
      {"the rooftop's stairs, the ending and the title",
       [](Scriptedgame& game) {
         ASSERT_NO_FATAL_FAILURE(ontotheroof(game));
         ASSERT_NO_FATAL_FAILURE(takethestairs(game));
         ASSERT_NO_FATAL_FAILURE(throughtheending(game));
         ASSERT_NO_FATAL_FAILURE(startfromthetitle(game));
       }},
      {"R while the stairs close the screen",
       [](Scriptedgame& game) {
         ASSERT_NO_FATAL_FAILURE(takethestairs(game));
         ASSERT_NO_FATAL_FAILURE(restartduring(game, "next"));
       }},
      {"R while the rooftop's stairs close the screen",
       [](Scriptedgame& game) {
         ASSERT_NO_FATAL_FAILURE(ontotheroof(game));
         ASSERT_NO_FATAL_FAILURE(takethestairs(game));
         ASSERT_NO_FATAL_FAILURE(restartduring(game, "endgame"));
       }},
      {"a helix wing, the ending and the title",
       [](Scriptedgame& game) {
         ASSERT_NO_FATAL_FAILURE(usehelixwing(game));
         ASSERT_NO_FATAL_FAILURE(throughtheending(game));
         ASSERT_NO_FATAL_FAILURE(startfromthetitle(game));
       }},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    testsupport::resetmodules();
    Scriptedgame game;
    ASSERT_TRUE(game.booted);
    ASSERT_NO_FATAL_FAILURE(startfromthetitle(game));
    ASSERT_NO_FATAL_FAILURE(road.go(game));
    ASSERT_TRUE(game.frameuntil([] { return AIDirector::floor == 1 && Modern::endlevelanimationstate == 0; }));
    ASSERT_TRUE(game.untilplayermoves());
    const std::int32_t health = Game::health;
    Game::hurtplayer(corvane::Help::NODIRECTION);
    EXPECT_EQ(Game::health, health - 1);
    EXPECT_EQ(corvane::ent(corvane::Obj::getplayer()).health, health - 1);
  }
}

// The tape's frames as the checked-in checksums record them, which the browser's
// test page holds its canvas to as well. The tape plays: it leaves the title and
// walks the first floor.
TEST(Main, TheTapedRunShowsTheFramesItsChecksumsRecord) {
  Scriptedgame game;
  ASSERT_TRUE(game.booted);
  std::string sums;
  int moves = 0;
  std::pair<std::int32_t, std::int32_t> cell{-1, -1};
  for (int frame = 0; frame < scriptedtape::CHECKED; ++frame) {
    game.tapeframe();
    char line[32];
    std::snprintf(line, sizeof line, "%d %08x\n", frame, scriptedtape::checksum(testsupport::picture()));
    sums += line;
    if (corvane::Obj::getplayer() < 0) continue;
    const auto& player = corvane::ent(corvane::Obj::getplayer());
    if (Game::gamestate == Game::GAMEMODE && cell != std::pair{player.xp, player.yp}) ++moves;
    cell = {player.xp, player.yp};
  }
  EXPECT_EQ(Game::gamestate, Game::GAMEMODE);
  EXPECT_GE(moves, 10);
  EXPECT_TRUE(matchesgoldentext(sums, ".", "main-tapedrun"));
}
