/*
 * Plays enemies through alerts, stuns, hits and deaths and compares their records with exact
 * values after a given number of turns. A test creates enemies on a small walled floor, triggers a
 * change through the enemy kind or through Game, then steps the record with updates, which run the
 * countdowns in life and para. The alarm, the player's health and the map are shared by the
 * enemies on a floor, so one enemy's alert can change another's record. Loops over a table build a
 * new floor per row, so that one row's damage does not reach the next.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "corvane/Help.h"
#include "corvane/World.h"
#include "gamecontrol/Draw.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Localworld.h"
#include "objs/Enemyfixture.h"
#include "support/Turnkit.h"

namespace {

using corvane::Help;
using corvane::Obj;
using corvane::World;
using enemyfixture::ent;
using enemyfixture::Floor;
using gamecontrol::Draw;
using gamecontrol::Game;
using gamecontrol::Localworld;

// The line without the blanks setmessage puts around it.
std::string said(const config::Entclass& e) {
  // Shorter text comes back empty because substr(1) on an empty string throws and size() - 2 would
  // wrap around. " Stop! " has 7 characters, so 5 are taken from index 1.
  return e.message.size() < 2 ? "" : e.message.substr(1, e.message.size() - 2);
}

// Membership instead of equality, for enemies that have several lines to choose from.
bool oneof(const std::string& line, std::set<std::string> lines) { return lines.contains(line); }

TEST(Ent_enemy, OnlyAFirstAlertSpeaksTurnsRedAndRaisesTheAlarm) {
  Floor floor;
  const std::int32_t camera = floor.enemy(2, 2, "camera", "preplaced");
  const std::int32_t guard = floor.enemy(5, 3, "guard");
  // Only the camera is alerted directly; the guard's changes below have to arrive through the
  // alarm it raises.
  floor.enemykind.alert(camera);
  EXPECT_EQ(ent(camera).state, Game::ALERTED);
  EXPECT_EQ(ent(camera).col, 0xFF0000);
  EXPECT_EQ(ent(camera).jumpframe, 120);
  EXPECT_EQ(said(ent(camera)), "INTRUDER DETECTED!");
  EXPECT_EQ(ent(camera).messagecol, "flashing");
  EXPECT_TRUE(Game::alarm);
  EXPECT_EQ(ent(guard).state, Game::ALERTED) << "the alarm alerts the guard";
  EXPECT_EQ(ent(guard).ai, "pathfind");
  EXPECT_EQ(ent(guard).speed, 0);
  EXPECT_EQ(ent(guard).lightsource, "none");
  EXPECT_TRUE(oneof(said(ent(guard)), {"Error! Intruder detected!", "Intruder!", "Stop!", "Found you!"}));

  // Lowers the alarm and sends both enemies back to what they did before: the camera to its scan
  // side, the guard to the mode kept in stringpara.
  Game::dealertall();
  EXPECT_FALSE(Game::alarm);
  EXPECT_EQ(ent(camera).state, Game::CAMERA_SCANRIGHT) << "back to its side";
  EXPECT_EQ(ent(guard).state, Game::NORMAL);
  EXPECT_EQ(ent(guard).ai, ent(guard).stringpara);
  EXPECT_TRUE(oneof(said(ent(guard)), {"Huh?", "Where they'd go?", "Must be imagining things..."}));
  EXPECT_TRUE(oneof(said(ent(camera)), {"Error!", "Target Lost..."}));

  // The blink runs once alerted, so jumpframe never returns to 0.
  ent(camera).message.clear();
  // Colour and message are set to values that a full alert would overwrite, so finding them
  // unchanged proves that the later alerts skip that part.
  ent(camera).col = 0xFFFFFF;
  // Created after the first alert, so it hears only the two that follow.
  testsupport::Recorder recorder;
  floor.enemykind.alert(camera);
  // The call before this one moved the camera from scanning to ALERTED and played "spotted"; this
  // one finds it alerted already, so two calls give one sound.
  floor.enemykind.alert(camera);
  EXPECT_EQ(recorder.sounds, std::vector<std::string>{"spotted"}) << "only on the way into the alert";
  EXPECT_EQ(ent(camera).state, Game::ALERTED);
  EXPECT_EQ(ent(camera).lightsource, "camera");
  EXPECT_EQ(said(ent(camera)), "") << "a second alert is silent";
  EXPECT_EQ(ent(camera).col, 0xFFFFFF);
  EXPECT_FALSE(Game::alarm) << "and raises no alarm";
  EXPECT_EQ(ent(guard).state, Game::NORMAL);
}

TEST(Ent_enemy, AlertCountdownsCoverOnlyTheFirstAlert) {
  Floor floor;
  const std::int32_t robot = floor.enemy(2, 2, "robot");
  floor.enemykind.alert(robot);
  EXPECT_EQ(ent(robot).life, 10);
  // Life goes from 10 to 1 in nine updates, and the tenth ends the alert.
  floor.updates(robot, 9);
  EXPECT_EQ(ent(robot).state, Game::ALERTED);
  floor.updates(robot, 1);
  EXPECT_EQ(ent(robot).state, Game::NORMAL);
  EXPECT_EQ(ent(robot).col, 0xFF4444);
  EXPECT_EQ(ent(robot).lightsource, "laser_narrow");

  // The first countdown left life at 0 and this alert does not refill it, so no later update can
  // bring the robot back to NORMAL.
  floor.enemykind.alert(robot);
  EXPECT_EQ(ent(robot).life, 0) << "no countdown for a second alert";
  floor.updates(robot, 20);
  EXPECT_EQ(ent(robot).state, Game::ALERTED) << "so it stays alerted";
}

TEST(Ent_enemy, FiremenAndDogsHaveTheirOwnAlerts) {
  Floor floor;
  const std::int32_t fireman = floor.enemy(2, 2, "fireman");
  ent(fireman).setmessage("busy");
  floor.enemykind.alert(fireman);
  EXPECT_EQ(ent(fireman).state, Game::NORMAL) << "never alerted";
  EXPECT_EQ(ent(fireman).ai, "pathfind");
  EXPECT_EQ(said(ent(fireman)), "busy") << "a line showing is not cut off";
  // A delay of 0 means that no line is showing any more, which lets the next alert speak.
  ent(fireman).messagedelay = 0;
  floor.enemykind.alert(fireman);
  EXPECT_TRUE(oneof(said(ent(fireman)), {"HAHAHAHAHAHAHAHA", "BWAAHAHAHA!", "Burn!"}));

  const std::int32_t dog = floor.enemy(4, 2, "dog");
  floor.enemykind.alert(dog);
  EXPECT_EQ(ent(dog).cameradir, 0);
  EXPECT_EQ(ent(dog).ai, "pathfind");
  // A value set by hand, so that a second alert that set the speed again would show.
  ent(dog).speed = 2;
  floor.enemykind.alert(dog);
  EXPECT_EQ(ent(dog).speed, 2) << "an alerted dog ignores further alerts";
  floor.updates(dog, 1);
  EXPECT_EQ(ent(dog).lightsource, "none") << "an alerted dog casts no bubble";
}

TEST(Ent_enemy, AStunOfThreeEndsInTheThirdUpdate) {
  Floor floor;
  const std::int32_t guard = floor.enemy(2, 2, "laserguard");
  Game::stunenemy(guard, 3);
  // A reference into the pool, not a copy: the checks below read the record as the updates change
  // it.
  const config::Entclass& e = ent(guard);
  EXPECT_EQ(e.state, Game::STUNNED);
  EXPECT_EQ(e.ai, "none");
  EXPECT_EQ(e.lightsource, "none");
  EXPECT_FALSE(e.collidable);
  EXPECT_EQ(Draw::screenshake, 10);
  EXPECT_EQ(Draw::flashlight, 5);
  // Life counts 3, 2, 1 over these two updates; the next one reaches 0 and wakes the guard with
  // its mode, beam, speed and collision restored.
  floor.updates(guard, 2);
  EXPECT_EQ(e.state, Game::STUNNED);
  EXPECT_EQ(e.life, 1);
  floor.updates(guard, 1);
  EXPECT_EQ(e.state, Game::NORMAL);
  EXPECT_EQ(e.ai, e.stringpara);
  EXPECT_EQ(e.lightsource, "laserdirectional");
  EXPECT_EQ(e.speed, 1);
  EXPECT_TRUE(e.collidable);
  EXPECT_TRUE(oneof(said(e), {"???", "What was that?", "Ugh, my head...", "Huh?", "Ouch..."}));
  EXPECT_EQ(e.messagecol, "whisper");

  // Waking is tied to the countdown step that reaches 0, not to life being 0, so a stun that
  // starts there has no end.
  Game::stunenemy(guard, 0);
  floor.updates(guard, 50);
  EXPECT_EQ(e.state, Game::STUNNED) << "a stun of 0 never ends";
}

TEST(Ent_enemy, AGuardWakingUnderTheAlarmIsAlertedAgain) {
  Floor floor;
  const std::int32_t guard = floor.enemy(2, 2, "guard");
  Game::stunenemy(guard, 1);
  // Set directly, after the stun, so nobody is alerted by it now; the ALERTED state below can only
  // come from the waking update.
  Game::alarm = true;
  floor.updates(guard, 1);
  EXPECT_EQ(ent(guard).state, Game::ALERTED);
}

TEST(Ent_enemy, DealertIsAOneTurnStunWithTheTypesOwnLine) {
  Floor floor;
  const std::int32_t dog = floor.enemy(2, 2, "dog");
  floor.enemykind.alert(dog);
  // No update is run here: dealert itself takes the dog through the stun and out again before it
  // returns.
  floor.enemykind.dealert(dog);
  EXPECT_EQ(ent(dog).state, Game::NORMAL);
  EXPECT_EQ(said(ent(dog)), "Woof?");

  // This type has no wake-up of its own, so the same call leaves it in the middle: stunned, with
  // the one turn still on its countdown.
  const std::int32_t odd = floor.enemy(3, 2, "laserdog");
  floor.enemykind.dealert(odd);
  EXPECT_EQ(ent(odd).state, Game::STUNNED);
  EXPECT_EQ(ent(odd).life, 1) << "a type without a recovery stays stunned";
  EXPECT_EQ(said(ent(odd)), "???");
}

// From a parameter of 18 a camera turns 5 degrees on each of 17 turns, holds still
// for 5 and turns back on the 23rd.
TEST(Ent_enemy, CameraSweep) {
  Floor floor;
  const std::int32_t camera = floor.enemy(2, 2, "camera", "preplaced");
  config::Entclass& e = ent(camera);
  // A camera starts out scanning right, so state and angle are set by hand to begin a left sweep
  // from 90.
  e.state = Game::CAMERA_SCANLEFT;
  e.cameradir = 90;
  std::vector<std::int32_t> angles;
  for (int turn = 1; turn <= 23; ++turn) {
    floor.updates(camera, 1);
    angles.push_back(e.cameradir);
    // The last turn is left out because that is the one on which the state flips.
    if (turn < 23) {
      EXPECT_EQ(e.state, Game::CAMERA_SCANLEFT) << turn;
    }
  }
  // Index 16 is turn 17: 90 + 17 * 5 = 175. Index 21 is turn 22, the last of the pause, with the
  // angle unchanged. Turn 23 flips the side and refills para to 18, and the turn after it gives
  // 175 - 5 = 170.
  EXPECT_EQ(angles[16], 175);
  EXPECT_EQ(angles[21], 175);
  EXPECT_EQ(e.state, Game::CAMERA_SCANRIGHT);
  EXPECT_EQ(e.para, 18);
  floor.updates(camera, 1);
  EXPECT_EQ(e.cameradir, 170);
  EXPECT_EQ(e.stringpara, "right");
}

TEST(Ent_enemy, RookRechargesAfterAHit) {
  Floor floor;
  floor.player(5, 3);
  const std::int32_t rook = floor.enemy(2, 2, "rook");
  // Called directly, so the hit does not depend on where the rook's beam falls.
  floor.enemykind.insight(rook);
  EXPECT_EQ(Game::health, 2);
  EXPECT_EQ(said(ent(rook)), "BZZZZZZZZZZ...");
  EXPECT_EQ(ent(rook).life, 12);
  std::string beams;
  for (int turn = 0; turn < 13; ++turn) {
    floor.updates(rook, 1);
    beams += ent(rook).lightsource == "laserbeside" ? '+' : '-';
  }
  // The beam is off for three turns, flickers from the fourth to the eleventh, and is on again for
  // good from the twelfth, when the 12 turns set by the hit are used up.
  EXPECT_EQ(beams, "---+-+-+-+-++");
}

TEST(Ent_enemy, BeamsOfLasersHurtAndOthersDoNot) {
  // The second value is the health lost to one sighting. The rows with 0 see the player too but
  // must leave both health and shake alone.
  const std::pair<const char*, int> hits[] = {{"robot", 1},   {"lasercamera", 1}, {"terminator", 1},
                                              {"laserguard", 1}, {"drone_laser", 1}, {"guard", 0},
                                              {"camera", 0},  {"dog", 0},          {"tripwire_up", 0}};
  for (auto [type, damage] : hits) {
    SCOPED_TRACE(type);
    Floor floor;
    const std::int32_t player = floor.player(5, 3);
    ent(player).dir = Help::LEFT;
    Game::health = 3;
    // "preplaced" keeps a camera on the given cell; insight is called directly, so walls and
    // facing play no part.
    floor.enemykind.insight(floor.enemy(2, 2, type, "preplaced"));
    EXPECT_EQ(Game::health, 3 - damage);
    EXPECT_EQ(ent(player).shakecount, damage ? 12 : 0) << "the blow shakes along the player's facing";
  }
}

// The fuse waits for the player within 10 cells, burns 9 more turns and blows the
// bombbot out of the pool: it is gone before its blast.
TEST(Ent_enemy, BombbotFuse) {
  // The room is one long corridor, so the distance is simply the difference in x: 13 - 1 = 12 at
  // first.
  Floor floor({"###############", "#.............#", "###############"});
  const std::int32_t player = floor.player(13, 1);
  const std::int32_t bombbot = floor.enemy(1, 1, "bombbot");
  floor.enemykind.alert(bombbot);
  EXPECT_EQ(ent(bombbot).life, 10);
  EXPECT_EQ(ent(bombbot).lightsource, "bombbot");
  EXPECT_EQ(said(ent(bombbot)), "ACTIVATED!");
  floor.updates(bombbot, 5);
  EXPECT_EQ(ent(bombbot).life, 10) << "12 cells away";
  // 11 - 1 = 10 cells, the edge of the range, which still counts as near: the next update takes
  // life from 10 to 9.
  ent(player).xp = 11;
  floor.updates(bombbot, 1);
  EXPECT_EQ(ent(bombbot).life, 9);
  // Eight more updates bring life from 9 to 1, and the one after that removes the bombbot.
  floor.updates(bombbot, 8);
  EXPECT_TRUE(ent(bombbot).active);
  EXPECT_EQ(ent(bombbot).life, 1);
  floor.updates(bombbot, 1);
  EXPECT_FALSE(ent(bombbot).active);
}

TEST(Ent_enemy, BombbotsBlowUpWhenStunnedKilledOrDealerted) {
  // The unary plus turns each lambda into a plain function pointer. Without it the three would
  // have different types and could not share one braced list.
  for (auto hit : {+[](Floor&, std::int32_t i) { Game::stunenemy(i, 30); },
                   +[](Floor&, std::int32_t i) { Game::killenemy(i); },
                   +[](Floor& f, std::int32_t i) {
                     f.enemykind.alert(i);
                     f.enemykind.dealert(i);
                   }}) {
    Floor floor;
    const std::int32_t bombbot = floor.enemy(2, 2, "bombbot");
    hit(floor, bombbot);
    EXPECT_FALSE(ent(bombbot).active);
    EXPECT_EQ(World::at(2, 2), Localworld::EMPTYBACKGROUND) << "the blast opens the void at its centre";
  }
}

TEST(Ent_enemy, KilledEnemiesLeaveBloodOrRubble) {
  // The tile expected on the enemy's cell after its death. FLOOR marks a type that killenemy does
  // not remove: the cell is unchanged and the record stays active, which the last check reads from
  // the same column.
  const std::pair<const char*, std::int32_t> remains[] = {
      {"guard", Localworld::BLOOD}, {"dog", Localworld::BLOOD},      {"fireman", Localworld::BLOOD},
      {"robot", Localworld::RUBBLE}, {"camera", Localworld::RUBBLE}, {"tripwire_left", Localworld::RUBBLE},
      {"laserdog", Localworld::FLOOR}};
  for (auto [type, tile] : remains) {
    SCOPED_TRACE(type);
    Floor floor;
    const std::int32_t i = floor.enemy(2, 2, type, "preplaced");
    Game::killenemy(i);
    EXPECT_EQ(World::at(2, 2), tile);
    EXPECT_EQ(ent(i).active, tile == Localworld::FLOOR);
  }
}

TEST(Ent_enemy, TripwireBeamBlinksUntilAlerted) {
  Floor floor;
  const std::int32_t wire = floor.enemy(2, 2, "tripwire_right");
  std::string beams;
  for (int turn = 0; turn < 4; ++turn) {
    floor.updates(wire, 1);
    beams += ent(wire).lightsource == "none" ? '-' : '+';
  }
  // Alerted after a lit turn, so a wire that still blinked would go dark on the next update; the
  // last two marks are both lit instead.
  floor.enemykind.alert(wire);
  for (int turn = 0; turn < 2; ++turn) {
    floor.updates(wire, 1);
    beams += ent(wire).lightsource == "none" ? '-' : '+';
  }
  EXPECT_EQ(beams, "-+-+++");
  EXPECT_TRUE(Game::alarm);
}

TEST(Ent_enemy, DogSniffsInACycleOfTwentyTurns) {
  Floor floor;
  const std::int32_t dog = floor.enemy(2, 2, "dog");
  std::string radii;
  for (int turn = 0; turn < 20; ++turn) {
    floor.updates(dog, 1);
    radii += std::to_string(ent(dog).para);
  }
  // One digit per turn: six turns of 0, four of 1, four of 2, four of 1 and two of 0 make 20. The
  // counter in cameradir is 1 on a new dog and 1 again here, so the cycle has closed.
  EXPECT_EQ(radii, "00000011112222111100");
  EXPECT_EQ(ent(dog).cameradir, 1);
}

TEST(Ent_enemy, ALaterStunOfAFiremanSetsTheLengthAgain) {
  Floor floor;
  const std::int32_t fireman = floor.enemy(2, 2, "fireman");
  Game::stunenemy(fireman, 5);
  // The second length replaces the first: life is 2, neither the sum 7 nor the longer 5.
  Game::stunenemy(fireman, 2);
  EXPECT_EQ(ent(fireman).life, 2);
  floor.updates(fireman, 2);
  EXPECT_EQ(ent(fireman).state, Game::NORMAL);
  EXPECT_TRUE(oneof(said(ent(fireman)), {"Lol, fire", "HAHAHA"}));
}

}  // namespace
