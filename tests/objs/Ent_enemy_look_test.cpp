/*
 * Checks the glyph and colour that one animation step gives an enemy, with the global animation
 * counters pinned so that a blink or a frame change falls on a known side. Most tests only read
 * the record after animate; the last one draws on a running engine and asks which drawing helper
 * made the same picture.
 */
#include <gtest/gtest.h>

#include <string>

#include "corvane/Help.h"
#include "gamecontrol/Game.h"
#include "objs/Drawnkinds.h"
#include "objs/Enemyfixture.h"

namespace {

using corvane::Help;
using enemyfixture::ent;
using enemyfixture::Floor;
using gamecontrol::Game;

// The glyph after one animation step at the given animation counters.
std::int32_t glyphat(Floor& floor, std::int32_t i, std::int32_t slowsine, std::int32_t tenseconds) {
  // Both counters are global and choose the frame, so they must be set before animate runs.
  Help::slowsine = slowsine;
  Help::tenseconds = tenseconds;
  floor.enemykind.animate(i);
  return ent(i).drawframe;
}

TEST(Ent_enemy, CameraGlyphFollowsItsAngle) {
  // A glyph covers 45 degrees centred on its direction, so the switch falls between 22 and 23 and
  // again between 337 and 338. Angles outside one turn wrap: -45 acts as 315 and 450 as 90.
  const std::pair<std::int32_t, std::int32_t> glyphs[] = {{0, 67},   {22, 67},  {23, 68},  {90, 69}, {135, 70},
                                                          {180, 83}, {225, 84}, {270, 85}, {337, 86}, {338, 67},
                                                          {360, 67}, {-45, 86}, {450, 69}};
  Floor floor;
  const std::int32_t camera = floor.enemy(2, 2, "camera", "preplaced");
  for (auto [angle, glyph] : glyphs) {
    ent(camera).cameradir = angle;
    EXPECT_EQ(glyphat(floor, camera, 0, 40), glyph) << angle;
  }
}

TEST(Ent_enemy, StunnedEnemiesShowTheirTurnsLeftInGrey) {
  Floor floor;
  const std::int32_t guard = floor.enemy(2, 2, "guard");
  ent(guard).dir = Help::LEFT;
  // Twelve turns do not fit in one digit, so the count shows as a glyph from 123 to 132; with 5
  // turns left it is the digit itself, 48 + 5 = 53.
  Game::stunenemy(guard, 12);
  for (std::int32_t sine : {0, 6, 14}) {
    const std::int32_t glyph = glyphat(floor, guard, sine, 0);
    EXPECT_GE(glyph, 123);
    EXPECT_LE(glyph, 132);
  }
  // 73 is 71 plus the facing LEFT, the guard's normal glyph.
  EXPECT_EQ(glyphat(floor, guard, 16, 0), 73) << "its own glyph the other half";
  ent(guard).life = 5;
  EXPECT_EQ(glyphat(floor, guard, 2, 0), 53);
  EXPECT_EQ(ent(guard).col, 0xAAAAAA);
}

TEST(Ent_enemy, AlertedEnemiesBlinkAndShowTheMark) {
  Floor floor;
  const std::int32_t guard = floor.enemy(2, 2, "guard");
  floor.enemykind.alert(guard);
  ent(guard).dir = Help::LEFT;
  // The alert set jumpframe to 120 and this step takes it to 119. 33 is the exclamation mark,
  // which alternates with the guard's own glyph as tenseconds moves on.
  EXPECT_EQ(glyphat(floor, guard, 0, 0), 33);
  EXPECT_EQ(ent(guard).col, 0xFFFF00) << "jumpframe 119";
  EXPECT_EQ(glyphat(floor, guard, 0, 30), 73);
  // Set by hand to reach the late part of the blink without stepping through it.
  ent(guard).jumpframe = 10;
  glyphat(floor, guard, 0, 0);
  EXPECT_EQ(ent(guard).col, 0xFF0000) << "jumpframe 9";
  ent(guard).jumpframe = 1;
  glyphat(floor, guard, 0, 0);
  EXPECT_EQ(ent(guard).jumpframe, 120) << "the blink starts over";
}

TEST(Ent_enemy, StoppedTimeFreezesTheLookButNotTheShake) {
  Floor floor;
  const std::int32_t guard = floor.enemy(2, 2, "guard");
  floor.enemykind.alert(guard);
  ent(guard).shakecount = 4;
  Game::timestop = 3;
  // A copy, because the record itself is about to be animated and is compared with its earlier
  // state.
  const config::Entclass before = ent(guard);
  glyphat(floor, guard, 0, 0);
  EXPECT_EQ(ent(guard).shakecount, 3);
  EXPECT_EQ(ent(guard).jumpframe, before.jumpframe);
  EXPECT_EQ(ent(guard).col, before.col);
  EXPECT_EQ(ent(guard).drawframe, before.drawframe);
}

TEST(Ent_enemy, DogsBombbotsAndRooksHaveLooksOfTheirOwn) {
  Floor floor;
  const std::int32_t dog = floor.enemy(2, 2, "dog");
  EXPECT_EQ(glyphat(floor, dog, 0, 14), 116);
  EXPECT_EQ(ent(dog).col, 0xAAAAAA);
  EXPECT_EQ(glyphat(floor, dog, 0, 16), 115);
  EXPECT_EQ(ent(dog).col, 0xFFFFFF);
  floor.enemykind.alert(dog);
  // A running dog's glyph follows dogdir, not dir.
  ent(dog).dogdir = Help::LEFT;
  EXPECT_EQ(glyphat(floor, dog, 4, 30), 120) << "running left";
  EXPECT_EQ(glyphat(floor, dog, 12, 30), 118);

  const std::int32_t bombbot = floor.enemy(3, 2, "bombbot");
  EXPECT_EQ(glyphat(floor, bombbot, 0, 59), 207);
  EXPECT_EQ(glyphat(floor, bombbot, 0, 60), 206);
  EXPECT_EQ(ent(bombbot).col, 0xAAAAAA);
  floor.enemykind.alert(bombbot);
  // Nine turns left on the fuse show as the digit 48 + 9 = 57, in turn with the glyph for its
  // facing.
  ent(bombbot).life = 9;
  EXPECT_EQ(glyphat(floor, bombbot, 0, 44), 57);
  EXPECT_EQ(glyphat(floor, bombbot, 0, 46), 223) << "220 + RIGHT";

  const std::int32_t rook = floor.enemy(4, 2, "rook");
  EXPECT_EQ(glyphat(floor, rook, 16, 0), 165);
  EXPECT_EQ(glyphat(floor, rook, 15, 0), 164);
  EXPECT_EQ(ent(rook).col, 0xFFFF00) << "a rook blinks in every state";
}

TEST(Ent_enemy, TypesWithoutALookKeepTheirCreationGlyph) {
  Floor floor;
  // A name without a set-up or a look: the glyph stays 0 and the colour white.
  const std::int32_t odd = floor.enemy(2, 2, "laserwire_up");
  EXPECT_EQ(glyphat(floor, odd, 0, 0), 0);
  EXPECT_EQ(ent(odd).col, 0xFFFFFF);
}

TEST(Ent_enemy, OutOfSightAnEnemyIsAQuestionMarkARedOneForRobotsAndTerminators) {
  struct Case {
    const char* type;
    bool seen;
    const char* look;
  } cases[] = {
      {"guard", true, "default"}, {"guard", false, "unknown"},   {"camera", false, "unknown"},
      {"robot", true, "default"}, {"robot", false, "dangerous"}, {"terminator", false, "dangerous"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + (c.seen ? " in view" : " out of view"));
    drawnkinds::Floor floor;
    // Without a running engine there are no pictures to compare, so the case stops here.
    ASSERT_TRUE(floor.booted);
    // look joins the names of helpers that draw alike, so matching a single name also shows that
    // the other helpers give a different picture.
    EXPECT_EQ(floor.look(floor.place("enemy", c.type, c.seen)), c.look);
  }
}

}  // namespace
