#include <gtest/gtest.h>

#include <string>

#include "Logic.h"
#include "corvane/Help.h"
#include "corvane/World.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Localworld.h"
#include "support/Turnkit.h"

using corvane::Help;
using gamecontrol::Game;
using gamecontrol::Localworld;
using kindfixture::ent;
using testsupport::Floor;
using testsupport::runturn;

namespace {

// The rusher's column and mode after each of the turns, the player waiting in its
// pocket at the corridor's far end.
std::string rushcycle(std::int32_t speed, int turns) {
  Floor floor({"#########", "#######@#", "#r......#", "#########"}, {{'r', {"pathfind_rush", Help::UP, speed}}});
  const config::Entclass& r = ent(floor['r']);
  std::string seen;
  for (int turn = 0; turn < turns; ++turn) {
    runturn("wait");
    seen += std::to_string(r.xp) + (r.ai == "pathfind_rush" ? "" : r.ai == "pathfind_rush2" ? "b" : "c") + " ";
  }
  return seen;
}

}  // namespace

TEST(Game, RushStepsPausesThenChargesUntilAWallStopsIt) {
  // The pause gives no candidate, so the retry pass runs the charge in the same turn.
  // Stopped below the player, the next step is into the player's cell: refused, but
  // the cycle has moved on.
  EXPECT_EQ(rushcycle(0, 8), "2b 3c 4c 5c 6c 7c 7 7c ");
}

TEST(Game, ASlowRushPausesItsCycleInTheTurnsItWaits) {
  EXPECT_EQ(rushcycle(2, 12), "1 1 2b 2b 2b 3c 3c 3c 4c 4c 4c 5c ");
}

TEST(Game, AChaserBumpsItsStepsTileEvenWhenTheStepIsRefused) {
  testsupport::Recorder recorder;
  Floor floor({"#######", "#@....#", "##a+###", "###c###", "#######"}, {{'a', {"none"}}, {'c', {"pathfind"}}});
  Game::startmove("wait");
  EXPECT_EQ(ent(floor['c']).possibleactions[0], "move_up");
  EXPECT_EQ(corvane::World::at(3, 2), Localworld::OPENDOOR);
  // The lower index takes the opened doorway first.
  ent(floor['a']).addaction("move_right");
  Logic::gamelogic();
  EXPECT_EQ(recorder.sounds, std::vector<std::string>{"opendoor"});
  EXPECT_EQ(ent(floor['a']).xp, 3);
  EXPECT_EQ(ent(floor['c']).yp, 3);
}

TEST(Game, AChaserNextToThePlayersDestinationWaits) {
  Floor floor({"######", "#@..c#", "######"}, {{'c', {"pathfind"}}});
  runturn("move_right");
  EXPECT_EQ(ent(floor['c']).action, "move_left");
  EXPECT_EQ(ent(floor['c']).xp, 3);
  runturn("wait");
  EXPECT_EQ(ent(floor['c']).action, "wait");
  EXPECT_EQ(ent(floor['c']).xp, 3);
}

TEST(Game, AMarcherInADeadEndTurnsBackAndMoves) {
  Floor floor({"#####", "#.#@#", "#m###", "#####"}, {{'m', {"clockwiserandommarch", Help::DOWN}}});
  runturn("wait");
  EXPECT_EQ(ent(floor['m']).dir, Help::UP);
  EXPECT_EQ(ent(floor['m']).yp, 1);
}

TEST(Game, AMarcherKeepsAheadAndTurnsClockwiseAtAWall) {
  Floor floor({"######", "#m...#", "####@#", "######"}, {{'m', {"clockwiserandommarch", Help::RIGHT}}});
  std::string path;
  for (int turn = 0; turn < 4; ++turn) {
    runturn("wait");
    path += std::to_string(ent(floor['m']).xp) + " ";
  }
  // At the far wall it faces down, into the player's cell, which is refused; the
  // next candidate, clockwise from down, leads back left.
  EXPECT_EQ(path, "2 3 4 3 ");
}

TEST(Game, AWallFollowerBlockedByAnEntityReversesAndStepsBack) {
  // A clockwise follower facing up clings to the wall below it and moves left; the
  // waiting enemy in its way makes it reverse, and the retry pass steps it back.
  Floor floor({"#######", "#.bf..#", "#######", "#@#####"},
              {{'f', {"clockwisefollowwall", Help::UP}}, {'b', {"none"}}});
  runturn("wait");
  const config::Entclass& f = ent(floor['f']);
  EXPECT_EQ(f.ai, "anticlockwisefollowwall");
  EXPECT_EQ(f.xp, 4);
}

TEST(Game, ARandomWalkerTriesEveryDirectionClockwiseFromARandomOne) {
  Floor floor({"#####", "#.r.#", "#.#@#", "#####"}, {{'r', {"random"}}});
  testsupport::feedsystemrandom({0.3});  // 0.3 x 4 = 1: down first
  Game::startmove("wait");
  const config::Entclass& r = ent(floor['r']);
  ASSERT_EQ(r.numpossibleactions, 4);
  std::string order;
  for (int k = 0; k < 4; ++k) order += r.possibleactions[k] + " ";
  EXPECT_EQ(order, "move_down move_left move_up move_right ");
  Logic::gamelogic();
  EXPECT_EQ(r.xp, 1);  // down is a wall, left is free
}

TEST(Game, WithoutAPlayerNoTurnStartsAndChasersHaveNoCandidate) {
  Floor floor({"#######", "#c...r#", "#######"}, {{'c', {"pathfind"}}, {'r', {"pathfind_rush", Help::LEFT}}});
  Game::startmove("wait");
  EXPECT_EQ(Game::turn, "playermove");
  EXPECT_EQ(Game::speedframe, 0);
  Game::resetenemymoves();
  EXPECT_EQ(ent(floor['c']).numpossibleactions, 0);
  EXPECT_EQ(ent(floor['r']).numpossibleactions, 0);
  EXPECT_EQ(ent(floor['r']).ai, "pathfind_rush");
}
