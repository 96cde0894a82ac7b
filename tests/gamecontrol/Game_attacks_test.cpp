/*
 * Plays out single turn rules of Game on small floors: enemy attacks, damage to the player, the
 * alarm, timed effects and blocked steps. Each test builds a Floor first, adds player and enemies,
 * sets Game or Modern statics directly, then calls one rule and checks the records, the statics
 * and the sounds caught by a Recorder. Because state lives in statics, later calls within a test
 * build on what earlier ones left behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "corvane/Help.h"
#include "corvane/World.h"
#include "gamecontrol/Draw.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Localworld.h"
#include "gamecontrol/Use.h"
#include "modernversion/Modern.h"
#include "objs/Enemyfixture.h"
#include "support/Turnkit.h"

namespace {

using corvane::Help;
using enemyfixture::ent;
using enemyfixture::Floor;
using gamecontrol::Draw;
using gamecontrol::Game;
using gamecontrol::Localworld;
using modernversion::Modern;

// An alerted guard that may attack, standing at the cell.
std::int32_t alertedguard(Floor& floor, std::int32_t x, std::int32_t y) {
  const std::int32_t i = floor.enemy(x, y, "guard");
  floor.enemykind.alert(i);
  return i;
}

TEST(Game, EveryAlertedAttackerBesideThePlayerHitsOnce) {
  Floor floor;
  floor.player(4, 3);
  alertedguard(floor, 3, 3);
  alertedguard(floor, 4, 2);
  alertedguard(floor, 6, 3);  // two cells away
  // Alerted first and then stunned, on a cell beside the player, so the stun alone is what keeps
  // this guard from hitting.
  Game::stunenemy(alertedguard(floor, 5, 3), 5);
  floor.enemy(4, 4, "guard");  // not alerted
  const std::int32_t robot = floor.enemy(2, 2, "robot");
  // The robot is moved next to the player, onto the stunned guard's cell, so distance cannot be
  // the reason it deals no damage.
  ent(robot).xp = 5;
  ent(robot).yp = 3;
  floor.enemykind.alert(robot);  // alerted, but cannot attack
  testsupport::Recorder recorder;
  Game::doenemyattack();
  // Only the guards at (3,3) and (4,2) qualify, and each takes one point: 3 - 2 leaves 1.
  EXPECT_EQ(Game::health, 1);
  EXPECT_EQ(recorder.sounds, (std::vector<std::string>{"damaged", "damaged"}));
  EXPECT_EQ(Game::message, "");

  // Sharing the player's cell counts as being in reach. The two earlier guards strike again, so
  // three hits take health from 1 to -2; it is not held at 0, and the remaining hits still land
  // once it gets there.
  alertedguard(floor, 4, 3);  // on the player's own cell
  Game::doenemyattack();
  EXPECT_EQ(Game::health, -2);
  EXPECT_EQ(Game::message, "GAME OVER - PRESS R TO RESTART");
  EXPECT_EQ(Game::messagecol, "red");
  EXPECT_EQ(Game::messagedelay, -1);
}

TEST(Game, HurtplayerShakesAlongThePlayersFacingUnlessUndirected) {
  Floor floor;
  const std::int32_t player = floor.player(4, 3);
  ent(player).dir = Help::LEFT;
  // The argument says down, yet the shake goes left, because the direction is taken from the
  // player's own facing. The argument decides only whether there is a shake at all.
  Game::hurtplayer(Help::DOWN);
  EXPECT_EQ(ent(player).shakecount, 12);
  EXPECT_EQ(ent(player).xbound, -1);
  EXPECT_EQ(ent(player).ybound, 0);
  EXPECT_EQ(ent(player).health, 2);
  // Health is kept both on the player's record and in Game, and a hit has to lower the two
  // together.
  EXPECT_EQ(Game::health, 2);
  EXPECT_EQ(Draw::screenshake, 10);
  EXPECT_EQ(Draw::flashlight, 5);
  EXPECT_EQ(Modern::hpflash, Modern::flashtime);

  ent(player).shakecount = 0;
  // Without a direction the damage still applies, from 2 to 1, but the shake is left out.
  Game::hurtplayer(Help::NODIRECTION);
  EXPECT_EQ(ent(player).shakecount, 0);
  EXPECT_EQ(Game::health, 1);

  testsupport::Recorder recorder;
  Modern::playerjustteleported = true;
  Game::hurtplayer(Help::UP);
  // Cleared before the next hit so that the stairs flag is tested on its own.
  Modern::playerjustteleported = false;
  Modern::playeronstairs = true;
  Game::hurtplayer(Help::UP);
  EXPECT_EQ(Game::health, 1) << "no hit while teleporting or leaving";
  EXPECT_TRUE(recorder.sounds.empty());
}

TEST(Game, TheAlarmAlertsTheEnemiesThatHearIt) {
  Floor floor;
  floor.player(8, 5);
  const std::int32_t guard = floor.enemy(2, 2, "guard");
  const std::int32_t stunned = floor.enemy(3, 2, "guard");
  const std::int32_t robot = floor.enemy(4, 2, "robot");
  Game::stunenemy(stunned, 5);
  testsupport::Recorder recorder;
  Game::alertallenemies();
  EXPECT_TRUE(Game::alarm);
  EXPECT_EQ(ent(guard).state, Game::ALERTED);
  EXPECT_EQ(ent(stunned).state, Game::STUNNED);
  EXPECT_EQ(ent(robot).state, Game::NORMAL) << "robots do not hear the alarm";
  // The second call below adds one sound where this one gave two, since the guard already alerted
  // is not alerted again.
  EXPECT_EQ(recorder.sounds, (std::vector<std::string>{"spotted", "spotted"}));

  Game::alertallenemies();
  EXPECT_EQ(recorder.sounds.size(), 3u) << "an enemy is alerted once a turn";
  EXPECT_TRUE(Game::allenemiesdead() == false);
  // The count includes the stunned guard and the robot, not just those that react to the alarm.
  EXPECT_EQ(Game::numberofenemies(), 3);
}

TEST(Game, NobodyIsAlertedByTheAlarmWhileThePlayerHides) {
  Floor floor;
  const std::int32_t guard = floor.enemy(2, 2, "guard");
  // A cloak with turns left stops the alerting, but the alarm itself is still raised.
  Game::cloaked = 3;
  Game::alertallenemies();
  EXPECT_TRUE(Game::alarm);
  EXPECT_EQ(ent(guard).state, Game::NORMAL);
}

TEST(Game, StatusEffectsWarnEightTurnsBeforeTheEnd) {
  Floor floor;
  const std::int32_t player = floor.player(4, 3);
  // Starting values are staggered: the first update brings timestop from 9 to 8, its warning turn,
  // and ends the cloak, while icecube reaches 8 one update later.
  Game::icecube = 10;
  Game::timestop = 9;
  Game::cloaked = 1;
  ent(player).messagedelay = 40;
  Game::updatestatuseffects();
  EXPECT_EQ(Game::cloaked, 0);
  EXPECT_EQ(Game::timestop, 8);
  EXPECT_EQ(ent(player).message, " TIME STOP WEARING OFF... ");
  // Only the delay is reset; the warning text written earlier in the same update stays on the
  // record.
  EXPECT_EQ(ent(player).messagedelay, 0) << "the box, counted last, ended and took the bubble away";
  EXPECT_EQ(ent(player).messagecol, "player");
  Game::updatestatuseffects();
  EXPECT_EQ(ent(player).message, " ICECUBE WEARING OFF... ");
  EXPECT_EQ(ent(player).messagedelay, 120);
  EXPECT_EQ(Game::icecube, 8);
}

TEST(Game, WallsAndLockedDoorsRefuseTheStep) {
  Floor floor({"#####", "#.LW#", "#####"});
  corvane::World::placetile(3, 1, Localworld::WALL);
  const std::int32_t player = floor.player(1, 1);
  ent(player).dir = Help::LEFT;
  EXPECT_TRUE(Game::blockedfrommoving(player));
  ent(player).dir = Help::DOWN;
  EXPECT_TRUE(Game::blockedfrommoving(player));
  ent(player).dir = Help::UP;
  EXPECT_TRUE(Game::blockedfrommoving(player));

  ent(player).dir = Help::RIGHT;
  Game::keys = 0;
  testsupport::Recorder recorder;
  EXPECT_TRUE(Game::blockedfrommoving(player));
  EXPECT_EQ(ent(player).message, " It's locked... ");
  // Emptied by hand so that a repeated message would show. The second try is still refused, but
  // adds neither text nor sound.
  ent(player).message.clear();
  EXPECT_TRUE(Game::blockedfrommoving(player));
  EXPECT_EQ(ent(player).message, "") << "once per key press";
  EXPECT_EQ(recorder.sounds, std::vector<std::string>{"lockeddoor"});
  Game::keys = 1;
  EXPECT_FALSE(Game::blockedfrommoving(player));
  // Being allowed to step does not open the door by itself: the tile ahead still reads as locked
  // afterwards.
  EXPECT_EQ(Game::getinteractblock(player), Localworld::LOCKEDDOOR);
}

}  // namespace
