/*
 * Checks the player's creation, its animation update by update, and the picture drawn of it once
 * dead. The run's state lives in statics of Game and Help that outlast a test, so each test sets
 * the values it depends on, and those read at creation must be set before the floor is built.
 */
#include "objs/Ent_player.h"

#include <gtest/gtest.h>

#include "corvane/Help.h"
#include "gamecontrol/Game.h"
#include "DefaultAssetLibrary.h"
#include "support/Engine.h"
#include "support/Fonts.h"
#include "support/Frame.h"
#include "support/Turnkit.h"
#include "vantor/Data.h"
#include "vantor/Gfx.h"

using corvane::Help;
using gamecontrol::Game;
using kindfixture::ent;
using testsupport::Floor;

namespace {

config::Entclass& player(const Floor& floor) { return ent(floor['@']); }

}  // namespace

TEST(Ent_player, CreateTakesTheRunsHealthAndFacing) {
  Game::health = 2;
  Game::playerdir = Help::LEFT;
  Floor floor({"@"});
  const config::Entclass& p = player(floor);
  EXPECT_EQ(p.rule, "player");
  EXPECT_EQ(p.tileset, "terminal");
  EXPECT_EQ(p.health, 2);
  EXPECT_EQ(p.dir, Help::LEFT);
  EXPECT_EQ(p.tile, 64);
  EXPECT_EQ(p.col, 0xFFEA03);
  EXPECT_EQ(p.lightsource, "close");
  EXPECT_TRUE(p.checkcollision);
  EXPECT_EQ(p.w, 12);
  EXPECT_EQ(p.h, 12);
}

TEST(Ent_player, ColourFollowsHealthThenStatusEffects) {
  struct Case {
    std::int32_t health, slowsine, icecube, cloaked, timestop, col;
  };
  // Low health blinks with slowsine: at health 2 the colour differs between 14 and 16, at health 1
  // between 6 and 8. Timestop wins over cloaked when both run.
  const Case cases[] = {
      {3, 0, 0, 0, 0, 0xFFEA03},  {2, 14, 0, 0, 0, 0xFFF144},  {2, 16, 0, 0, 0, 0xD1F1F5},
      {1, 6, 0, 0, 0, 0xFF4444},  {1, 8, 0, 0, 0, 0xFF1111},   {4, 0, 0, 0, 0, 0x123456},
      {3, 0, 0, 5, 0, 0xB4B4B4},  {3, 8, 0, 5, 5, 0xFFFFFF},   {3, 0, 0, 5, 5, 0x2020FF},
      {3, 0, 5, 0, 0, 0x4040EF},
  };
  // Supplies the 0.5 of the ice colour: 255 - 16 = 239, the EF in 0x4040EF; the cloaked grey is
  // 180, or B4.
  testsupport::feedsystemrandom({0.5});
  Help::glow = 16;  // the box's grey is 164 + 16; the ice loses trunc(2 x 16 x 0.5)
  for (const Case& c : cases) {
    Floor floor({"@"});
    config::Entclass& p = player(floor);
    p.health = c.health;
    // A marker colour: health 4 has no colour of its own, so the marker must survive the update.
    p.col = 0x123456;
    Help::slowsine = c.slowsine;
    Game::icecube = c.icecube;
    Game::cloaked = c.cloaked;
    Game::timestop = c.timestop;
    corvane::Obj::animateentities(floor['@']);
    EXPECT_EQ(p.col, c.col) << "health " << c.health << " slowsine " << c.slowsine;
  }
}

TEST(Ent_player, WalkingFramesForFiveUpdatesThenStanding) {
  Game::playerdir = Help::LEFT;
  Floor floor({"@"});
  config::Entclass& p = player(floor);
  // Five updates show walking frames, 98 four times and then 97 as the phase flips; from the sixth
  // on the standing frame 96 stays.
  p.animated = 5;
  std::string frames;
  for (int update = 0; update < 10; ++update) {
    corvane::Obj::animateentities(floor['@']);
    frames += std::to_string(p.drawframe) + " ";
  }
  // The walking phase flips every four updates whether or not the player walks.
  EXPECT_EQ(frames, "98 98 98 98 97 96 96 96 96 96 ");
  EXPECT_EQ(p.animated, 0);
  Game::cloaked = 1;
  corvane::Obj::animateentities(floor['@']);
  EXPECT_EQ(p.drawframe, 8);
}

TEST(Ent_player, AShakeRunsOutAfterItsCount) {
  Floor floor({"@"});
  player(floor).shakecount = 12;
  for (int update = 0; update < 11; ++update) corvane::Obj::animateentities(floor['@']);
  EXPECT_EQ(player(floor).shakecount, 1);
  // The twelfth update takes the count to 0 and the thirteenth must leave it there.
  corvane::Obj::animateentities(floor['@']);
  corvane::Obj::animateentities(floor['@']);
  EXPECT_EQ(player(floor).shakecount, 0);
}

TEST(Ent_player, TheDeadPlayerIsAYellowHashOnAPlainBoxWithoutSlideOrShake) {
  if (!bootengine()) GTEST_SKIP() << "no window";
  testsupport::ScopedAssets assets{testsupport::PROJECTROOT, DefaultAssetLibrary().assets()};
  vantor::Data::initassets();
  vantor::Gfx::loadtiles("terminal", 12, 12);
  Floor floor({"....", ".@..", "...."});
  const std::int32_t i = floor['@'];
  ent(i).animx = 6;
  ent(i).shakecount = 5;
  // Set once the player exists, so the drawing has to go by the run's health, not the copy the
  // entity took at creation.
  Game::health = 0;
  testsupport::frame([i] { corvane::Obj::kind("player").drawentity(i); }, 0x000000);
  const platform::Pixels pixels = testsupport::picture();
  // The mask drops alpha, so pixels compare as plain RGB.
  auto at = [&pixels](int x, int y) { return pixels.argb[static_cast<std::size_t>(y * pixels.width + x)] & 0xFFFFFF; };
  int yellow = 0, box = 0, beside = 0;
  // The player stands in cell 1,1 of 12-pixel tiles, so its box covers pixels 12 to 23 both ways.
  for (int y = 12; y < 24; ++y) {
    for (int x = 12; x < 24; ++x) {
      yellow += at(x, y) == 0xFFEA03;
      box += at(x, y) == static_cast<std::uint32_t>(Game::backgroundcolour);
    }
    // A slide of animx 6 would spill into these six columns, which stay black without it.
    for (int x = 24; x < 30; ++x) beside += at(x, y) != 0;
  }
  EXPECT_GT(yellow, 0);
  EXPECT_GT(box, 0);
  // 12 x 12 = 144, so no pixel of the box has a third colour.
  EXPECT_EQ(yellow + box, 144);
  EXPECT_EQ(beside, 0);
  // These lists are static and would carry this test's assets into later ones.
  vantor::Data::embeddedassets.clear();
  vantor::Data::embeddedassets_original.clear();
}
