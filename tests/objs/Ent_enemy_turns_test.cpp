#include <gtest/gtest.h>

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

}  // namespace
