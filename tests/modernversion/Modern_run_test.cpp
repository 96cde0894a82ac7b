// Run control: starting and restarting a run, the floor seeds, the stairs with
// their streak upgrades and glitch conversion, leaving the tower, stepping between
// outside screens, the palettes and the end-of-level animation.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Logic.h"
#include "corvane/Obj.h"
#include "corvane/Rand.h"
#include "corvane/World.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Localworld.h"
#include "modernversion/AIDirector.h"
#include "modernversion/Levelgen.h"
#include "modernversion/Modern.h"
#include "modernversion/Runfixture.h"
#include "support/Seams.h"

namespace {

using corvane::Obj;
using corvane::World;
using gamecontrol::Game;
using gamecontrol::Localworld;
using kindfixture::ent;
using modernversion::AIDirector;
using modernversion::Modern;
using modernversion::Roomstyle;
using runfixture::Runworld;

// Index of the player's record in the entity pool. The tests treat a negative value as no player,
// so it must be checked before it is passed to ent().
std::int32_t player() { return Obj::getplayer(); }

// Active entities whose type is the one given.
std::int32_t oftype(const std::string& type) {
  std::int32_t n = 0;
  // Records below nentity can be inactive, so the active flag is tested as well as the type. The
  // conditional applies to the whole && expression and adds 1 or 0.
  for (std::int32_t i = 0; i < Obj::nentity; ++i) n += ent(i).active && ent(i).type == type ? 1 : 0;
  return n;
}

// Counts active entities matching both rule and name; each true comparison adds 1 to the sum.
std::int32_t named(const std::string& rule, const std::string& name) {
  std::int32_t n = 0;
  for (std::int32_t i = 0; i < Obj::nentity; ++i) n += ent(i).active && ent(i).rule == rule && ent(i).name == name;
  return n;
}

// The next floor through the stairs and the end-of-level animation's action.
void climb() {
  // The first call only arms the animation and names its action. Calling the after-animation step
  // directly spares the test the ten updates in between. A failed ASSERT_EQ returns from this
  // helper only, so the calling test carries on with the floor unchanged.
  Modern::usestairs();
  ASSERT_EQ(Modern::endlevelanimationaction, "next");
  Modern::usestairs_afteranimation();
}

TEST(Modern, TheAnimationsActionRunsOnTheTenthUpdateAndTheOpeningTakesTen) {
  Runworld world;
  Game::gamestate = Game::GAMEMODE;
  Modern::endlevelanimationstate = 1;
  Modern::endlevelanimationaction = "leftmap";
  int updates = 0;
  // The "leftmap" action takes the game out of GAMEMODE, which ends the loop. The cap of 50 turns
  // an animation that never finishes into a failed count instead of a hang.
  while (Game::gamestate == Game::GAMEMODE && updates < 50) {
    Logic::updatetimersandanimations();
    ++updates;
  }
  EXPECT_EQ(updates, 10);
  EXPECT_EQ(Modern::endlevelanimationstate, -1);
  // The action leaves the state at -1, and the opening runs from there to 0, the resting state.
  // The counter starts again so that the two halves are measured separately.
  for (updates = 0; Modern::endlevelanimationstate != 0 && updates < 50; ++updates) Logic::updatetimersandanimations();
  EXPECT_EQ(updates, 10);
}

TEST(Modern, ASeededRunClimbsToTheRooftopAndItsStairsEndTheGame) {
  Runworld world;
  testsupport::feedsystemrandom({0.3, 0.7, 0.1, 0.9, 0.5});
  Modern::start();
  // The run seed is the first system draw scaled and truncated: 0.3 * 16807 = 5042.1 gives 5042.
  EXPECT_EQ(Modern::currentrunseed, static_cast<std::int32_t>(0.3 * 16807));
  // Three usable slots plus the drop entry that holds a pick-up when the slots are full.
  EXPECT_EQ(Modern::inventory.length(), 4);
  EXPECT_EQ(Modern::inventoryslots, 3);
  EXPECT_EQ(AIDirector::testmap.size(), 100u);
  for (std::int32_t floor = 1; floor <= 16; ++floor) {
    // The director and the game each keep a floor number, and the two must agree. These are
    // ASSERTs because each later floor is reached from this one.
    ASSERT_EQ(AIDirector::floor, floor);
    ASSERT_EQ(Game::floor, floor);
    ASSERT_GE(player(), 0) << floor;
    EXPECT_EQ(Modern::endlevelanimationstate, -1);
    // The opening animation is centred on the cell where the player arrives.
    EXPECT_EQ(Modern::endlevelanimationx, ent(player()).xp);
    EXPECT_EQ(Modern::endlevelanimationy, ent(player()).yp);
    // The stairs of floor 16 are left for the check after the loop, since their action is
    // "endgame" and climb() insists on "next".
    if (floor < 16) climb();
  }
  // The floors climbed since must not have replaced the seed the run began with.
  EXPECT_EQ(Modern::currentrunseed, static_cast<std::int32_t>(0.3 * 16807));
  Modern::usestairs();
  EXPECT_EQ(Modern::endlevelanimationaction, "endgame");
  EXPECT_EQ(Modern::endlevelanimationstate, 1);
  EXPECT_TRUE(Modern::playeronstairs);
}

TEST(Modern, AFloorSeedOfZeroIsDrawnAgain) {
  Runworld world;
  // 0.00001 * 16807 is about 0.17 and truncates to 0, which is refused as a seed. The second draw
  // gives 8403.
  testsupport::feedsystemrandom({0.00001, 0.5});
  Modern::start();
  EXPECT_EQ(Modern::currentrunseed, static_cast<std::int32_t>(0.5 * 16807));
}

TEST(Modern, RestartGoesBackToFloorOneWithNoStreakAndNoGlitch) {
  Runworld world;
  testsupport::feedsystemrandom({0.3});
  Modern::start();
  // Leaves floor 1 first, as otherwise the floor checks after the restart would pass without any
  // reset.
  climb();
  // A different draw makes the new run's seed 13445 instead of 5042, so a seed kept from the old
  // run would show.
  testsupport::feedsystemrandom({0.8});
  Modern::streakcount = 2;
  AIDirector::glitchmode = AIDirector::outside = true;
  Modern::inventory.set(1, "drill");
  Modern::hpflash = 5;
  Modern::restartfadeout();
  EXPECT_EQ(Modern::endlevelanimationstate, 1);
  EXPECT_EQ(Modern::endlevelanimationaction, "restart");
  Game::gamestate = Game::GAMEMODE;
  // Exactly ten updates: the tenth runs the restart action, which leaves the opening at -1. An
  // eleventh would already belong to the opening.
  for (int update = 0; update < 10; ++update) Logic::updatetimersandanimations();
  EXPECT_EQ(AIDirector::floor, 1);
  EXPECT_EQ(Game::floor, 1);
  EXPECT_EQ(Modern::streakcount, 0);
  EXPECT_FALSE(AIDirector::glitchmode || AIDirector::outside);
  EXPECT_EQ(Modern::inventory[1], "");
  EXPECT_EQ(Modern::hpflash, 0);
  EXPECT_EQ(Modern::currentrunseed, static_cast<std::int32_t>(0.8 * 16807));
  EXPECT_EQ(Modern::endlevelanimationstate, -1);
}

TEST(Modern, StairsOnTheTowersScreenUpgradeTheEnemiesOfTheNextFloor) {
  Runworld world;
  // Every floor gets the same seed, so a floor is built the same with a streak and without.
  testsupport::feedsystemrandom({0.2});
  Modern::start();
  // The expected values below are filled in by position, so the field order must match the order
  // in count(). The defaulted comparison checks all eight types at once.
  struct Count {
    std::int32_t guard, camera, sentinal, robot, laserguard, lasercamera, lasersentinal, terminator;
    bool operator==(const Count&) const = default;
  };
  const auto count = [] {
    return Count{oftype("guard"),      oftype("camera"),      oftype("sentinal"),      oftype("robot"),
                 oftype("laserguard"), oftype("lasercamera"), oftype("lasersentinal"), oftype("terminator")};
  };
  // Builds the given floor by standing one below it, since the after-animation step moves up by
  // one. It bypasses usestairs(), so the streak stays as the test set it.
  const auto floorafter = [&](std::int32_t floor) {
    AIDirector::floor = floor - 1;
    Modern::usestairs_afteranimation();
    return count();
  };
  const Count first = floorafter(1), twelfth = floorafter(12);
  // With none of these enemies on the baseline floors, the upgrade checks would compare zero with
  // zero and prove nothing.
  ASSERT_GT(first.guard, 0);
  ASSERT_GT(first.camera, 0);
  ASSERT_GT(twelfth.robot, 0);
  // The world position is left on the tower's screen, so these stairs add to the streak. The next
  // test moves worldx to 49 and gets glitch mode instead.
  AIDirector::outside = true;
  AIDirector::floor = 0;
  Modern::usestairs();
  EXPECT_EQ(Modern::streakcount, 1);
  EXPECT_FALSE(AIDirector::outside || AIDirector::glitchmode);
  Modern::usestairs_afteranimation();
  EXPECT_EQ(AIDirector::floor, 1);
  // Upgrades convert enemies without adding any: 3 guards and 1 laser guard would become 0 and 4.
  // Robots stay robots at a streak of one.
  EXPECT_EQ(count(), (Count{0, 0, 0, first.robot, first.laserguard + first.guard, first.lasercamera + first.camera,
                            first.lasersentinal + first.sentinal, first.terminator}));
  // It takes a streak of two to arm the robots.
  EXPECT_EQ(floorafter(12).robot, twelfth.robot);
  Modern::streakcount = 2;
  // At a streak of two the robots are added to the terminators, on top of the three laser
  // conversions.
  EXPECT_EQ(floorafter(12), (Count{0, 0, 0, 0, twelfth.laserguard + twelfth.guard, twelfth.lasercamera + twelfth.camera,
                                   twelfth.lasersentinal + twelfth.sentinal, twelfth.terminator + twelfth.robot}));
}

TEST(Modern, StairsOnAnotherScreenGlitchTheClimbUntilTheNextArrivalOutside) {
  Runworld world;
  testsupport::feedsystemrandom({0.3, 0.6});
  Modern::start();
  AIDirector::outside = true;
  AIDirector::floor = 0;
  Modern::worldx = 49;
  Modern::usestairs();
  EXPECT_TRUE(AIDirector::glitchmode);
  EXPECT_EQ(Modern::streakcount, 0);
  Modern::usestairs_afteranimation();
  // On a glitched floor no treasure is left and at least one "error" item appears.
  EXPECT_EQ(runfixture::countlive("treasure"), 0);
  EXPECT_GE(named("item", "error"), 1);
  Modern::lefttowerdir = "left";
  Modern::outsideworld();
  EXPECT_FALSE(AIDirector::glitchmode);
}

TEST(Modern, LeavingTheTowerTellsTheSideFallenFrom) {
  // On floor 16 the tile under the player decides, and for ROOFBACKGROUND the position picks the
  // side. On floor 5 only leaving the map counts, so the same background tile at 5,30 gives no
  // exit. At -1,-1 the x test wins and the side is "left".
  struct Exit {
    std::int32_t floor, x, y, tile;
    const char* side;  // "" stays
  };
  const Exit exits[] = {
      {16, 20, 20, Localworld::ROOFSIDE, "down"},    {16, 5, 30, Localworld::ROOFBACKGROUND, "left"},
      {16, 30, 4, Localworld::ROOFBACKGROUND, "up"}, {16, 30, 30, Localworld::ROOFBACKGROUND, "right"},
      {16, 30, 30, Localworld::ROOFSTARS, "right"},  {16, 30, 30, Localworld::FLOOR, ""},
      {5, 5, 30, Localworld::ROOFBACKGROUND, ""},    {5, -1, 10, Localworld::FLOOR, "left"},
      {5, 10, -1, Localworld::FLOOR, "up"},          {5, 10, 40, Localworld::FLOOR, "down"},
      {5, 40, 10, Localworld::FLOOR, "right"},       {5, -1, -1, Localworld::FLOOR, "left"},
  };
  for (const Exit& e : exits) {
    Runworld world;
    World::changemapsize(40, 40);
    Game::floor = e.floor;
    Modern::endlevelanimationstate = 0;
    Modern::lefttowerdir = "";
    // Rows such as 40,10 lie one past the edge of the 40 by 40 map and have no cell to hold a
    // tile.
    if (World::inmap(e.x, e.y)) World::placetile(e.x, e.y, e.tile);
    Obj::createentity(e.x, e.y, "player");
    Modern::checkfortowerexit();
    EXPECT_EQ(Modern::lefttowerdir, e.side) << e.floor << ": " << e.x << "," << e.y;
    EXPECT_EQ(Modern::endlevelanimationstate, std::string(e.side).empty() ? 0 : 1);
    if (!std::string(e.side).empty()) {
      EXPECT_EQ(Modern::endlevelanimationaction, "leftmap");
    }
  }
}

TEST(Modern, SteppingOffAnOutsideScreenArrivesOnTheOppositeEdgeOfItsNeighbour) {
  // Screen and cell before the step, then screen and cell after it. The screens are 32 by 19, so x
  // 32 arrives at 0, x -1 at 31 and y -1 at 18. From -1,-1 only the x step is taken, and y is
  // carried over as it was.
  struct Step {
    std::int32_t fromx, fromy, x, y;
    std::int32_t worldx, worldy, arrivex, arrivey;
  };
  const Step steps[] = {
      {50, 50, 32, 7, 51, 50, 0, 7},   {50, 50, -1, 7, 49, 50, 31, 7},   {50, 50, 9, -1, 50, 49, 9, 18},
      {50, 51, 10, 19, 50, 52, 10, 0}, {50, 50, -1, -1, 49, 50, 31, -1},
  };
  for (const Step& s : steps) {
    Runworld world;
    AIDirector::outside = true;
    AIDirector::style = Roomstyle::outside;
    Modern::worldx = s.fromx;
    Modern::worldy = s.fromy;
    // The screen is laid before the check because the table's off-map cells are measured against
    // its size.
    modernversion::Levelgen::outsidegen();
    Obj::createentity(s.x, s.y, "player");
    Modern::checkfortowerexit();
    EXPECT_EQ(Modern::worldx, s.worldx);
    EXPECT_EQ(Modern::worldy, s.worldy);
    ASSERT_GE(player(), 0);
    EXPECT_EQ(ent(player()).xp, s.arrivex);
    EXPECT_EQ(ent(player()).yp, s.arrivey);
    // Walking between outside screens happens at once, without the animation that leaving the
    // tower starts.
    EXPECT_EQ(Modern::endlevelanimationstate, 0);
  }
}

TEST(Modern, ArrivingInTheRingOfFirePutsOutTheFireAroundTheArrivalCell) {
  Runworld world;
  AIDirector::outside = true;
  AIDirector::style = Roomstyle::outside;
  Modern::worldx = 50;
  Modern::worldy = 51;
  modernversion::Levelgen::outsidegen();
  Obj::createentity(10, 19, "player");
  Modern::checkfortowerexit();
  ASSERT_EQ(Modern::worldy, 52);
  // The player arrives at 10,0, so the cleared area reaches two cells to each side and two down;
  // the rows above are off the map.
  for (std::int32_t y = 0; y <= 2; ++y)
    for (std::int32_t x = 8; x <= 12; ++x) EXPECT_EQ(World::fire[World::cellindex(x, y)], 0) << x << "," << y;
}

TEST(Modern, EachStyleHasItsPalette) {
  struct Palette {
    Roomstyle style;
    const char* name;
    std::int32_t variant;
  };
  const Palette palettes[] = {
      {Roomstyle::intro, "blue", 0},        {Roomstyle::high, "purple", 1},      {Roomstyle::robot, "gray", 2},
      {Roomstyle::executive, "darkred", 0}, {Roomstyle::shopkeeper, "green", 3}, {Roomstyle::rooftop, "blue", 4},
      {Roomstyle::error, "darkred", 0},     {Roomstyle::outside, "gray", 5},
  };
  Runworld world;
  // Samples what a palette changes, as doubles so that one vector comparison covers glyph, colours
  // and shade.
  const auto look = [] {
    const auto& wall = Localworld::worldblock[Localworld::WALL];
    return std::vector<double>{static_cast<double>(wall.charcode_lit), static_cast<double>(wall.front_lit),
                               static_cast<double>(Game::backgroundcolour), Game::redwallshade};
  };
  for (const Palette& p : palettes) {
    Localworld::changepalette(p.name, p.variant);
    const auto expected = look();
    // A palette outside the table is set before each call, so an update that did nothing would
    // fail the comparison.
    Localworld::changepalette("red", 7);
    Modern::updatepalette(p.style);
    EXPECT_EQ(look(), expected) << p.name;
    Localworld::changepalette("red", 7);
    AIDirector::style = p.style;
    Modern::updatepalette();
    EXPECT_EQ(look(), expected) << p.name << " by the director's style";
  }
  // The alarm keeps the style's own variant and changes only the colour to red: high is purple 1
  // normally and red 1 here.
  const std::pair<Roomstyle, std::int32_t> alarms[] = {
      {Roomstyle::high, 1}, {Roomstyle::robot, 2}, {Roomstyle::shopkeeper, 3}, {Roomstyle::intro, 0}};
  for (const auto& [style, variant] : alarms) {
    Localworld::changepalette("red", variant);
    const auto expected = look();
    Localworld::changepalette("blue", 6);
    AIDirector::style = style;
    Modern::updatepalettealarm();
    EXPECT_EQ(look(), expected) << variant;
  }
}

}  // namespace

namespace {

TEST(Modern, WithoutAPlayerTheOpeningAndTheExitCheckDoNothing) {
  Runworld world;
  // 5 is neither the -1 that an opening starts from nor the 1 that an exit starts from, so either
  // one starting would show.
  Modern::endlevelanimationstate = 5;
  Modern::startfadein();
  EXPECT_EQ(Modern::endlevelanimationstate, 5);
  // The exit check has an outside and an inside branch. The first would change the screen and the
  // second would start the animation, so each is tried without a player.
  AIDirector::outside = true;
  Modern::checkfortowerexit();
  EXPECT_EQ(Modern::worldx, 50);
  AIDirector::outside = false;
  Modern::checkfortowerexit();
  EXPECT_EQ(Modern::endlevelanimationstate, 5);
}

}  // namespace
