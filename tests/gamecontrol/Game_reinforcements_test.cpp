/*
 * Follows the enemy waves that enter a floor through its entrance. AIDirector holds the design:
 * the types, their counts and a first delay. Game::updatereinforcements, called once per turn,
 * runs down the delay, fills Game's queue from the design and then counts down to each arrival,
 * while the entrance's glyph shows the turns left. The alarm, a player on the entrance, an empty
 * design and leaving the tower change or stop that count, and Game::clearroom drops the queue.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "corvane/Rand.h"
#include "corvane/World.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Localworld.h"
#include "gamecontrol/Openworld.h"
#include "modernversion/AIDirector.h"
#include "objs/Enemyfixture.h"

namespace {

using corvane::Obj;
using enemyfixture::ent;
using enemyfixture::Floor;
using gamecontrol::Game;
using gamecontrol::Localworld;
using modernversion::AIDirector;

// A floor with its entrance at (1, 1) and the player well away from it; the tile
// looks are set up as start-up does, since the countdown shows on the entrance's.
struct Wavefloor : Floor {
  // The design is a guard after 4 turns, then a robot after 12, once a first delay of 15 turns is
  // over. The player stands at (7,4) because standing on the entrance would stop the count.
  Wavefloor() {
    Localworld::init();
    corvane::World::placetile(1, 1, Localworld::ENTRANCE);
    you = player(7, 4);
    AIDirector::reinforcements = {"guard", "robot"};
    AIDirector::reinforcementtime = {4, 12};
    AIDirector::reinforcementdelay = 15;
  }
  // The entrance glyph after each of n turns.
  std::string glyphs(int n) {
    std::string shown;
    for (int k = 0; k < n; ++k) {
      Game::updatereinforcements();
      shown += static_cast<char>(Localworld::worldblock[Localworld::ENTRANCE].charcode_lit);
    }
    return shown;
  }
  // The types standing on the entrance.
  std::string arrived() const {
    // Only live enemies at (1,1), where the constructor puts the entrance, are counted, so an
    // arrival has to be read before the enemy moves off.
    std::string types;
    for (std::int32_t i = 0; i < Obj::nentity; ++i)
      if (ent(i).active && ent(i).rule == "enemy" && ent(i).xp == 1 && ent(i).yp == 1) types += ent(i).type + " ";
    return types;
  }
  std::int32_t you;
};

TEST(Game, WavesFollowTheFirstDelayAndTheirOwnCounts) {
  Wavefloor floor;
  // Fourteen turns leave reinforcementdelay at 15, so the turns are counted elsewhere; the field
  // drops to 0 only when the fifteenth ends the delay. That same turn fills the queue, and the
  // guard's own count starts with the next one.
  for (int turn = 1; turn < 15; ++turn) Game::updatereinforcements();
  EXPECT_EQ(AIDirector::reinforcementdelay, 15);
  Game::updatereinforcements();
  EXPECT_EQ(AIDirector::reinforcementdelay, 0) << "the delay is over";
  EXPECT_EQ(Game::reinforcestate, 0);
  EXPECT_EQ(Game::reinforcements.vec(), (std::vector<std::string>{"guard", "robot"}));

  // The guard's count of 4: the digits of the counts left, "-" at its arrival.
  EXPECT_EQ(floor.glyphs(4), "321-");
  EXPECT_EQ(floor.arrived(), "guard ");
  EXPECT_EQ(Game::message, "PATROL BOT HAS ENTERED THE ROOM");
  EXPECT_EQ(Game::messagedelay, 120);
  // The type that arrived leaves the front of the queue, and the next one starts with its own full
  // count.
  EXPECT_EQ(Game::reinforcements.vec(), std::vector<std::string>{"robot"});

  // The robot's 12: "-" while more than nine are left.
  EXPECT_EQ(floor.glyphs(12), "--987654321-");
  EXPECT_EQ(Game::message, "ELITE BOT HAS ENTERED THE ROOM");
  EXPECT_EQ(Game::reinforcements.vec(), (std::vector<std::string>{"guard", "robot"})) << "the queue starts over";
}

TEST(Game, TheAlarmEndsTheDelayAndDoublesTheCount) {
  Wavefloor floor;
  Game::updatereinforcements();
  Game::alarm = true;
  Game::updatereinforcements();
  EXPECT_EQ(AIDirector::reinforcementdelay, 0);
  // With the alarm on, a turn takes 2 off the count: the guard's 4 shows as 2, then reaches 0 and
  // the guard arrives.
  EXPECT_EQ(floor.glyphs(2), "2-");
  EXPECT_EQ(floor.arrived(), "guard ");
}

TEST(Game, StandingOnTheEntranceStopsTheCount) {
  Wavefloor floor;
  ent(floor.you).xp = 1;
  ent(floor.you).yp = 1;
  // Thirty turns are twice the delay. A state of 0 is also what the end of the delay leaves, so it
  // is the delay still being 15 that shows nothing was counted.
  for (int turn = 0; turn < 30; ++turn) Game::updatereinforcements();
  EXPECT_EQ(Game::reinforcestate, 0);
  EXPECT_EQ(AIDirector::reinforcementdelay, 15);
}

TEST(Game, NoWavesWithoutADesignOrOutsideTheTower) {
  Wavefloor floor;
  AIDirector::reinforcements.clear();
  Game::updatereinforcements();
  EXPECT_EQ(Game::reinforcestate, 0);
  // The design is put back first, so that being outside is the only thing left to stop the count.
  AIDirector::reinforcements = {"guard"};
  gamecontrol::Openworld::inside = false;
  Game::updatereinforcements();
  EXPECT_EQ(Game::reinforcestate, 0);
}

TEST(Game, AlternativesAreDrawnAnewAtEveryRefill) {
  Wavefloor floor;
  // Underscores separate alternatives, one of which is drawn when the queue is filled. With a
  // single entry the queue runs empty at every call, so thirty calls make thirty draws.
  AIDirector::reinforcements = {"dog_fireman_robot"};
  AIDirector::reinforcementtime = {};
  std::set<std::string> types;
  for (int refill = 0; refill < 30; ++refill) {
    Game::nextreinforcement();
    types.insert(Game::reinforcements[0]);
    EXPECT_EQ(Game::reinforcementspeed[0], 0) << "a missing count is 0";
  }
  EXPECT_EQ(types, (std::set<std::string>{"dog", "fireman", "robot"}));
}

TEST(Game, ANewFloorInheritsNoWaves) {
  Wavefloor floor;
  for (int turn = 0; turn < 15; ++turn) Game::updatereinforcements();
  EXPECT_EQ(Game::reinforcements.length(), 2);
  Game::clearroom();
  // The names and their counts are parallel lists and have to be emptied together.
  EXPECT_TRUE(Game::reinforcements.empty());
  EXPECT_TRUE(Game::reinforcementspeed.empty());

  corvane::World::placetile(1, 1, Localworld::ENTRANCE);
  floor.player(7, 4);
  AIDirector::reinforcements = {"sentinal"};
  AIDirector::reinforcementtime = {1};
  // A delay of 1 ends at the first update and a count of 1 at the second. Had the old queue
  // survived, its guard would be in front of the new type.
  AIDirector::reinforcementdelay = 1;
  Game::updatereinforcements();
  EXPECT_EQ(Game::reinforcements.vec(), std::vector<std::string>{"sentinal"});
  Game::updatereinforcements();
  EXPECT_EQ(floor.arrived(), "sentinal ");
  EXPECT_EQ(Game::message, "SENTINAL HAS ENTERED THE ROOM");
}

}  // namespace
