/*
 * Checks the record an enemy has right after creation, before any turn is played: its row of
 * set-up values, the facing read from a guard's name, the scan side a camera takes from the walls,
 * and the effect of an alarm already running. Random choices are checked as a set or against
 * another field of the same record, so the tests do not depend on the order in which the generator
 * is used. The map and the alarm are read during creation and must be in place before the enemy is
 * made.
 */
#include "objs/Ent_enemy.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "corvane/Help.h"
#include "corvane/World.h"
#include "gamecontrol/Draw.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Localworld.h"
#include "objs/Enemyfixture.h"

namespace {

using corvane::Help;
using corvane::Obj;
using enemyfixture::ent;
using enemyfixture::Floor;
using gamecontrol::Game;
using gamecontrol::Localworld;

// Every case sets up on the cell (2, 2) of this room: a dead end open upward, so
// a camera's facing and a drone's wall are the same whether or not they are walked.
const gridfixture::Rows POCKET{
    "#########",
    "#.......#",
    "##.######",
    "#########",
};

// One row of expected values for a type. A column that depends on a random choice holds a marker,
// and the test then checks the relation between fields instead of a fixed value.
struct Setupcase {
  const char* type;
  std::int32_t tile;  // -1: 71 + the random facing
  std::int32_t col;
  const char* ai;  // two modes joined by "|": either, picked by the floor's generator
  // Not compared in rows with two modes, where it must equal the mode that was picked.
  const char* stringpara;
  const char* lightsource;
  std::int32_t speed, health;
  bool canturn, canattack, fireproof, isarobot, alertbysound;
  std::int32_t para, camerapower;
  std::int32_t dir;  // -1: random
};

// ANY in the facing column means that the facing is random and goes unchecked.
constexpr std::int32_t U = Help::UP, D = Help::DOWN, L = Help::LEFT, R = Help::RIGHT, ANY = -1;
const char* const MARCH = "clockwiserandommarch|anticlockwiserandommarch";
const char* const FOLLOW = "clockwisefollowwall|anticlockwisefollowwall";
const char* const NARROW = "directional_narrow";
const char* const CHASE = "pathfind";
const char* const RUSH = "pathfind_rush";

// Types that come with and without a laser mostly differ in colour and beam only, as camera and
// lasercamera do.
const Setupcase SETUPS[] = {
    {"tripwire_up", 144, 0xFFFFFF, "none", "null", NARROW, 0, 3, false, false, true, false, true, 0, 0, U},
    {"tripwire_down", 145, 0xFFFFFF, "none", "null", NARROW, 0, 3, false, false, true, false, true, 0, 0, D},
    {"tripwire_left", 146, 0xFFFFFF, "none", "null", NARROW, 0, 3, false, false, true, false, true, 0, 0, L},
    {"tripwire_right", 147, 0xFFFFFF, "none", "null", NARROW, 0, 3, false, false, true, false, true, 0, 0, R},
    {"camera", 67, 0xFFFFFF, "none", "right", "camera", 1, 1, true, false, false, true, false, 18, 8, U},
    {"lasercamera", 67, 0xFF0000, "none", "right", "lasercamera", 1, 1, true, false, false, true, false, 18, 8, U},
    {"sentinal", 99, 0xFFFFFF, "none", "null", "sentinal", 1, 1, true, false, false, true, false, 0, 8, ANY},
    {"lasersentinal", 99, 0xFF0000, "none", "null", "lasersentinal", 1, 1, true, false, false, true, false, 0, 8, ANY},
    {"guard", -1, 0xFFFFFF, MARCH, "", "directional", 1, 1, true, true, false, false, true, 0, 0, ANY},
    {"laserguard", -1, 0xFFFFFF, MARCH, "", "laserdirectional", 1, 1, true, true, false, false, true, 0, 0, ANY},
    {"fireman", 102, 0xFFFFFF, "random", "random", "none", 3, 1, true, false, true, false, true, 6, 0, ANY},
    {"dog", 115, 0xFFFFFF, "none", "null", "dogbubble", 1, 1, true, true, false, false, true, 0, 0, R},
    {"bombbot", 206, 0xFFFFFF, "none", "null", "none", 0, 1, true, false, false, true, true, 0, 0, R},
    {"robot", 236, 0xFF4444, CHASE, CHASE, "laser_narrow", 1, 1, true, false, true, true, false, 0, 0, U},
    {"terminator", 252, 0xFFFF44, CHASE, CHASE, "laser_bubble", 1, 1, true, false, true, true, false, 1, 0, U},
    {"rook", 165, 0xFFFFFF, RUSH, RUSH, "laserbeside", 0, 1, true, true, true, true, false, 0, 0, U},
    {"drone_light", 15, 0xFFFFFF, FOLLOW, "", "laserbeside", 0, 1, false, false, true, true, true, 0, 0, U},
    {"drone_laser", 15, 0xFF0000, FOLLOW, "", "laserbeside", 0, 1, false, false, true, true, false, 0, 0, U},
    // Names without a set-up keep the cleared record.
    {"laserdog", 0, 0xFFFFFF, "random", "null", "none", 0, 3, true, true, false, false, true, 0, 0, U},
    {"laserwire_up", 0, 0xFFFFFF, "random", "null", "none", 0, 3, true, true, false, false, true, 0, 0, U},
};

TEST(Ent_enemy, EveryTypeIsSetUpByItsRow) {
  for (const Setupcase& c : SETUPS) {
    SCOPED_TRACE(c.type);
    // A new floor per row, so the cell is free and no earlier enemy stands in the way.
    Floor floor(POCKET);
    const config::Entclass& e = ent(floor.enemy(2, 2, c.type, "preplaced"));
    EXPECT_EQ(e.rule, "enemy");
    EXPECT_EQ(e.type, c.type);
    EXPECT_EQ(e.name, c.type);
    EXPECT_EQ(e.tileset, "terminal");
    // The tile is tied to the facing of the same record: a facing of 2 must show 73.
    EXPECT_EQ(e.tile, c.tile == -1 ? 71 + e.dir : c.tile);
    EXPECT_EQ(e.col, c.col);
    const std::string modes = c.ai;
    if (modes.find('|') == std::string::npos) {
      EXPECT_EQ(e.ai, modes);
      EXPECT_EQ(e.stringpara, c.stringpara);
    } else {
      // The bar is part of the comparison because "clockwiserandommarch" is also the tail of
      // "anticlockwiserandommarch"; a plain search would accept a mode that is only a piece of a
      // name.
      EXPECT_TRUE(modes.starts_with(e.ai + "|") || modes.ends_with("|" + e.ai)) << e.ai;
      EXPECT_EQ(e.stringpara, e.ai) << "the mode to return to";
    }
    EXPECT_EQ(e.lightsource, c.lightsource);
    EXPECT_EQ(e.speed, c.speed);
    EXPECT_EQ(e.health, c.health);
    EXPECT_EQ(e.canturn, c.canturn);
    EXPECT_EQ(e.canattack, c.canattack);
    EXPECT_EQ(e.fireproof, c.fireproof);
    EXPECT_EQ(e.isarobot, c.isarobot);
    EXPECT_EQ(e.alertbysound, c.alertbysound);
    EXPECT_TRUE(e.collidable);
    EXPECT_EQ(e.para, c.para);
    EXPECT_EQ(e.camerapower, c.camerapower);
    // The facing of a POCKET camera is fixed as well, since the only opening is upward.
    if (c.dir != ANY) {
      EXPECT_EQ(e.dir, c.dir);
    }
    // The two cameras start in the middle of a sweep; the other types start in NORMAL.
    EXPECT_EQ(e.state, e.type == "camera" || e.type == "lasercamera" ? Game::CAMERA_SCANRIGHT : Game::NORMAL);
  }
}

TEST(Ent_enemy, ClockwiseGuardsBecomeGuardsFacingTheirLetter) {
  const std::pair<const char*, std::int32_t> names[] = {
      {"guard_clockwise_u", U}, {"guard_clockwise_r", R}, {"guard_clockwise_d", D}, {"guard_clockwise_l", L}};
  for (auto [name, dir] : names) {
    SCOPED_TRACE(name);
    Floor floor;
    const config::Entclass& e = ent(floor.enemy(3, 3, name));
    // The type is rewritten to the plain guard, so later checks by type treat it as one, while
    // name keeps the full spelling.
    EXPECT_EQ(e.type, "guard");
    EXPECT_EQ(e.name, name);
    EXPECT_EQ(e.dir, dir);
    EXPECT_EQ(e.ai, "clockwiserandommarch");
    EXPECT_EQ(e.stringpara, "clockwiserandommarch");
    EXPECT_EQ(e.lightsource, "directional");
    // The glyph is not updated for the facing in the name, so only the range 71 to 74 is certain.
    EXPECT_GE(e.tile, 71);
    EXPECT_LE(e.tile, 74) << "the glyph of the facing drawn before the name was read";
  }
}

TEST(Ent_enemy, ANewDogHasSniffedOnce) {
  Floor floor;
  const config::Entclass& dog = ent(floor.enemy(3, 3, "dog"));
  // Creation already runs one step of the sniffing cycle, so the counter starts at 1 while the
  // radius in para is still 0.
  EXPECT_EQ(dog.cameradir, 1);
  EXPECT_EQ(dog.para, 0);
  EXPECT_EQ(dog.dogdir, R);
}

// The scan side comes from the walls around a camera facing up: a wall on its
// clockwise side (right) makes it sweep left, unless both sides are closed and the
// cell ahead-right is open.
TEST(Ent_enemy, CameraScanSideFollowsTheWalls) {
  // A drawn room with C where the camera goes, and the state, side and starting angle it should
  // take from it.
  struct Scancase {
    gridfixture::Rows rows;
    std::int32_t state;
    const char* side;
    std::int32_t cameradir;
  };
  // In the first room both sides are open, so it sweeps right from 135. In the second both sides
  // are closed but the cell ahead-right is open: right, from 90. In the third that cell is a wall
  // too, so it sweeps left.
  const Scancase cases[] = {
      {{"#####", "#...#", "#.C.#", "##.##", "#####"}, Game::CAMERA_SCANRIGHT, "right", 135},
      {{"#####", "#...#", "##C##", "#####"}, Game::CAMERA_SCANRIGHT, "right", 90},
      {{"#####", "#..##", "##C##", "#####"}, Game::CAMERA_SCANLEFT, "left", 90},
  };
  for (const Scancase& c : cases) {
    Floor floor(c.rows);
    // The camera's cell is looked up in the drawing, so a room can be redrawn without changing
    // coordinates here.
    auto [x, y] = gridfixture::find(c.rows, 'C');
    // Only the wall below: the camera still faces up, open to both sides.
    if (c.cameradir == 135) corvane::World::placetile(x, y + 1, Localworld::WALL);
    const config::Entclass& e = ent(floor.enemy(x, y, "camera", "preplaced"));
    EXPECT_EQ(e.dir, U);
    EXPECT_EQ(e.state, c.state);
    EXPECT_EQ(e.stringpara, c.side);
    EXPECT_EQ(e.cameradir, c.cameradir);
    EXPECT_EQ(e.xp, x) << "a preplaced camera stays";
  }
}

TEST(Ent_enemy, UnderTheAlarmOnlyTheAlarmTypesAreAlertedAtOnce) {
  Floor floor;
  // Set before the enemies are made, because the alarm is looked at during creation; robots and
  // tripwires ignore it there.
  Game::alarm = true;
  EXPECT_EQ(ent(floor.enemy(2, 2, "guard")).state, Game::ALERTED);
  EXPECT_EQ(ent(floor.enemy(3, 2, "robot")).state, Game::NORMAL);
  EXPECT_EQ(ent(floor.enemy(4, 2, "tripwire_up")).state, Game::NORMAL);
  // The alarm is still on, so only the cloak can explain why this guard stays calm when the one
  // before was alerted.
  Game::cloaked = 5;
  EXPECT_EQ(ent(floor.enemy(5, 2, "guard")).state, Game::NORMAL) << "nobody sees a player in the box";
}

}  // namespace
