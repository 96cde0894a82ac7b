#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "corvane/Gridfixture.h"
#include "corvane/Kindfixture.h"
#include "corvane/Rand.h"
#include "corvane/World.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Localworld.h"
#include "modernversion/AIDirector.h"
#include "objs/Ent_enemy.h"
#include "objs/Ent_player.h"
#include "support/Turnkit.h"

namespace {

using corvane::Obj;
using gamecontrol::Game;
using gamecontrol::Localworld;
using kindfixture::ent;
using modernversion::AIDirector;

// The enemies' cells and states after a turn, then the run's health.
std::string turnstate() {
  std::string s;
  for (std::int32_t i = 0; i < Obj::nentity; ++i) {
    const config::Entclass& e = ent(i);
    if (!e.active || e.rule != "enemy") continue;
    s += e.type + "@" + std::to_string(e.xp) + "," + std::to_string(e.yp) + ":" + std::to_string(e.state) + " ";
  }
  return s + "hp" + std::to_string(Game::health);
}

// Turns played with the real kinds: an alerted guard runs down a waiting player
// and hits it, while the floor's first wave walks in through the entrance.
TEST(Ent_enemy, AnAlertedGuardChasesAndHitsWhileAWaveWalksIn) {
  kindfixture::Freshpool pool;
  corvane::Rand::setseed(7);
  kindfixture::registerkind<objs::Ent_player>();
  objs::Ent_enemy& enemies = kindfixture::registerkind<objs::Ent_enemy>();
  gridfixture::loadmap({"##########", "#........#", "#........#", "##########"});
  corvane::World::placetile(1, 1, Localworld::ENTRANCE);
  Obj::createentity(7, 2, "player");
  const std::int32_t guard = Obj::createentity(3, 2, "enemy", "guard");
  Game::turn = "playermove";
  enemies.alert(guard);
  AIDirector::reinforcements = {"robot"};
  AIDirector::reinforcementtime = {2};
  AIDirector::reinforcementdelay = 2;

  std::vector<std::string> turns;
  for (int turn = 0; turn < 5; ++turn) {
    testsupport::runturn("wait");
    turns.push_back(turnstate());
  }
  const std::vector<std::string> expected{
      "guard@4,2:1 hp3",
      "guard@5,2:1 hp3",
      "guard@6,2:1 hp2",
      "guard@6,2:1 robot@1,1:0 hp1",  // the wave's count of 2 ran out
      "guard@6,2:1 robot@1,1:0 hp0",  // a speed-1 robot waits on odd turns
  };
  EXPECT_EQ(turns, expected);
  EXPECT_EQ(Game::message, "GAME OVER - PRESS R TO RESTART");
}

// The movers go back to their own movement after a stun, also after an alert
// changed it (a fireman chasing wakes wandering). A 2-turn stun ends at the end of
// the second turn; the fireman acts every fourth turn.
TEST(Ent_enemy, StunnedMoversWakeToTheirOwnMovementAndMove) {
  const std::pair<const char*, const char*> movers[] = {
      {"robot", "pathfind"}, {"terminator", "pathfind"}, {"rook", "pathfind_rush"}, {"fireman", "random"}};
  for (auto [type, mode] : movers) {
    SCOPED_TRACE(type);
    testsupport::Floor floor({"##########", "#@.......#", "#........#", "#........#", "#......e.#", "##########"},
                             {{'e', {.type = type}}});
    const std::int32_t e = floor['e'];
    Obj::kind("enemy").alert(e);
    Game::stunenemy(e, 2);
    testsupport::runturn("wait");
    EXPECT_EQ(ent(e).state, Game::STUNNED);
    testsupport::runturn("wait");
    EXPECT_EQ(ent(e).state, Game::NORMAL);
    EXPECT_EQ(ent(e).ai, mode);
    const std::pair<std::int32_t, std::int32_t> woke{ent(e).xp, ent(e).yp};
    for (int turn = 0; turn < 4; ++turn) testsupport::runturn("wait");
    EXPECT_NE(std::make_pair(ent(e).xp, ent(e).yp), woke);
  }
}

// The cardboard box's dealert is a one-turn stun: an alerted robot comes out of it
// still chasing.
TEST(Ent_enemy, ADealertedRobotKeepsChasing) {
  testsupport::Floor floor({"##########", "#@.......#", "#.......r#", "##########"}, {{'r', {.type = "robot"}}});
  const std::int32_t robot = floor['r'];
  Obj::kind("enemy").alert(robot);
  Game::dealertall();
  EXPECT_EQ(ent(robot).state, Game::NORMAL);
  EXPECT_EQ(ent(robot).ai, "pathfind");
  const config::Entclass& player = ent(floor['@']);
  auto away = [&] { return std::abs(ent(robot).xp - player.xp) + std::abs(ent(robot).yp - player.yp); };
  const std::int32_t before = away();
  for (int turn = 0; turn < 2; ++turn) testsupport::runturn("wait");
  EXPECT_EQ(away(), before - 1) << "a step toward the player on its second turn";
}

}  // namespace
