// Light, sight and lasers: the cells every pattern marks, and who sees the player.

#include <gtest/gtest.h>

#include "corvane/Help.h"
#include "gamecontrol/Floorfixture.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Localworld.h"

using corvane::Help;
using corvane::World;
using floorfixture::count;
using floorfixture::marks;
using floorfixture::open;
using floorfixture::Plainfloor;
using gamecontrol::Game;
using gamecontrol::Localworld;
using gridfixture::Rows;
using kindfixture::ent;

namespace {

// Writes down when it is alerted or sees the player, and keeps the once-per-turn
// flags in the record, as the enemy kind does.
struct Watchkind : kindfixture::Recordingkind {
  using Recordingkind::Recordingkind;
  void alert(std::int32_t i) override { calls.push_back("alert " + std::to_string(i)); }
  void insight(std::int32_t i) override { calls.push_back("insight " + std::to_string(i)); }
  // The flags live in the entity's record, not in this kind, so they outlast an update and a test
  // can reset them by writing the fields.
  bool getalerted_thisframe(std::int32_t i) override { return ent(i).alerted_thisframe; }
  void setalerted_thisframe(std::int32_t i) override { ent(i).alerted_thisframe = true; }
  bool getinsights_thisframe(std::int32_t i) override { return ent(i).insights_thisframe; }
  void setinsights_thisframe(std::int32_t i) override { ent(i).insights_thisframe = true; }
};

// The kinds of start-up: the player's first, then the enemies'.
struct Watchedfloor : Plainfloor {
  // The base sets up the floor before the kinds are registered, and the members are initialised in
  // the order they are declared, which puts the player's kind first.
  explicit Watchedfloor(const Rows& rows)
      : Plainfloor(rows),
        player(kindfixture::registerkind<Watchkind>("player")),
        enemy(kindfixture::registerkind<Watchkind>("enemy")) {}
  Watchkind& player;
  Watchkind& enemy;
};

// One text holds both the calls and their order, so a missing, extra or swapped call fails the
// same comparison.
std::string joined(const std::vector<std::string>& calls) {
  std::string s;
  for (const std::string& c : calls) s += c + "; ";
  return s;
}

}  // namespace

TEST(Localworld, ATorchLightsItsConeUntilWallsStopIt) {
  {
    Plainfloor floor(open(11, 7));
    // The torch leaves its own cell dark. Its cone spans columns 2 to 8, seven cells ahead, and is
    // one column shorter on the two outer rows: 6 + 3 * 7 + 6 = 33 cells.
    Plainfloor::place("enemy", 1, 3, "directional", Help::RIGHT);
    Localworld::updatelighting();
    EXPECT_EQ(marks(World::lighting), (Rows{"...........",  //
                                            "...******..",  //
                                            "..*******..",  //
                                            "..*******..",  //
                                            "..*******..",  //
                                            "...******..",  //
                                            "..........."}));
    EXPECT_EQ(count(World::laser), 0);
  }
  {
    Plainfloor floor(open(11, 7));
    // A wall directly in front of the enemy stops the whole cone, side beams included, and is the
    // one cell that gets light.
    World::placetile(4, 3, Localworld::WALL);
    Plainfloor::place("enemy", 3, 3, "directional", Help::RIGHT);
    Localworld::updatelighting();
    EXPECT_EQ(count(World::lighting), 1);
    EXPECT_EQ(Localworld::lightat(4, 3), 1) << "the wall itself is lit";
  }
  {
    // Along a corridor both side beams are skipped: the diagonal cells are walls.
    Plainfloor floor({"##########", "..........", "##########"});
    Plainfloor::place("enemy", 0, 1, "laserdirectional", Help::RIGHT);
    // The middle beam alone reaches six cells, columns 1 to 6, and also marks the walls on both
    // sides of it.
    Localworld::updatelighting();
    EXPECT_EQ(marks(World::laser), (Rows{"#******###",  //
                                         ".******...",  //
                                         "#******###"}));
  }
  {
    // A side beam stops widening past its first wall beside it, which it still lights.
    Plainfloor floor({"...........",  //
                      "....#......",  //
                      "...........",  //
                      "...........",  //
                      "...........",  //
                      "...........",  //
                      "..........."});
    Plainfloor::place("enemy", 1, 3, "directional", Help::RIGHT);
    Localworld::updatelighting();
    // The upper side beam runs along row 2 and widens into row 1. There it lights column 3 and the
    // wall at column 4 and then stops, while row 2 itself stays lit to column 8.
    EXPECT_EQ(Localworld::lightat(4, 1), 1);
    EXPECT_EQ(marks(World::lighting), (Rows{"...........",  //
                                            "...**......",  //
                                            "..*******..",  //
                                            "..*******..",  //
                                            "..*******..",  //
                                            "...******..",  //
                                            "..........."}));
  }
}

TEST(Localworld, CamerasAndSentinelsCastRays) {
  {
    // Far enough from the top that no ray aims above the map: the aim truncates toward 0.
    Plainfloor floor(open(11, 9));
    std::int32_t c = Plainfloor::place("enemy", 1, 5, "camera");
    // A power of 8 counts the camera's own cell: on row 5 the light covers columns 1 to 8. The
    // torch, by contrast, does not light where it stands.
    ent(c).camerapower = 8;
    Localworld::updatelighting();
    EXPECT_EQ(marks(World::lighting), (Rows{"...........",  //
                                            "...........",  //
                                            "...........",  //
                                            "......***..",  //
                                            "...******..",  //
                                            ".********..",  //
                                            "...******..",  //
                                            ".......**..",  //
                                            "..........."}));
  }
  {
    Plainfloor floor(open(17, 17));
    std::int32_t s = Plainfloor::place("enemy", 8, 8, "lasersentinal");
    ent(s).camerapower = 8;
    Localworld::updatelighting();
    // With a power of 8 that includes the centre, the straight arms end seven cells away, at 8 - 7
    // = 1 and 8 + 7 = 15, the cells checked next.
    EXPECT_EQ(count(World::laser), 33);
    EXPECT_EQ(
        Localworld::laserat(8, 1) + Localworld::laserat(8, 15) + Localworld::laserat(1, 8) + Localworld::laserat(15, 8),
        4)
        << "arms reach 7 cells";
  }
  {
    // One step of 7.5 degrees: the arm aims at (x + 15, y - 3) and bends up after 3 cells.
    Plainfloor floor(open(20, 9));
    Localworld::raytrace(2, 5, 8, -1, 7.5);
    // The last traced point is the aim, which lies well beyond the marks. It fits a distance of
    // twice the power: 2 + 16 * cos 7.5 = 17.86 is cut to 17, and 5 - 16 * sin 7.5 = 2.91 to 2.
    EXPECT_EQ(Help::bresx[Help::bressize - 1], 17);
    EXPECT_EQ(Help::bresy[Help::bressize - 1], 2);
    // Rows 4 and 5 together hold eight marks, columns 2 to 9, one for each unit of power.
    EXPECT_EQ(marks(World::lighting)[4], ".....*****..........");
    EXPECT_EQ(marks(World::lighting)[5], "..***...............");
  }
  {
    // At 90 degrees the cosine is a hair below 0: the aim is one column left, the marks are not.
    Plainfloor floor(open(9, 12));
    Localworld::laserraytrace(3, 10, 4, -1, 90);
    EXPECT_EQ(Help::bresx[Help::bressize - 1], 2);
    EXPECT_EQ(Help::bresy[Help::bressize - 1], 2);
    Rows expected = open(9, 12);
    // Power 4 gives four marks, from row 10 up to row 7. The line drifts a single column over its
    // eight rows and has not yet left column 3 by then.
    for (std::int32_t y = 7; y <= 10; ++y) expected[static_cast<std::size_t>(y)][3] = '*';
    EXPECT_EQ(marks(World::laser), expected);
  }
  {
    Plainfloor floor({"...", ".#.", "..."});
    std::int32_t c = Plainfloor::place("enemy", 1, 1, "camera");
    ent(c).camerapower = 8;
    Localworld::updatelighting();
    // The ray marks its starting cell before the wall there stops it, so the count is 1 and not 0.
    EXPECT_EQ(count(World::lighting), 1) << "a camera inside a wall";
  }
}

TEST(Localworld, EveryPatternMarksItsCellsInItsLayer) {
  struct Case {
    // The name has to match exactly: "Directional" with a capital marks nothing, just like "none".
    const char* lightsource;
    // This sizes the bubble patterns: a dogbubble of 2 marks a square of 5 x 5 = 25 cells, and one
    // of 0 just the enemy's own cell. For laser_bubble, 9 cells of the square plus 6 of the beam
    // less the shared one make 14.
    std::int32_t para;
    std::int32_t light, laser, fog;
  } cases[] = {
      {"directional", 0, 33, 0, 0},
      {"laserdirectional", 0, 0, 33, 0},
      {"directional_narrow", 0, 6, 0, 0},
      {"laser_narrow", 0, 0, 6, 0},
      {"laser_bubble", 1, 0, 14, 0},  // the beam's first cell lies in the square
      {"camera", 0, 25, 0, 0},
      {"lasercamera", 0, 0, 25, 0},
      {"sentinal", 0, 33, 0, 0},
      {"laserbeside", 0, 0, 9, 0},
      {"dogbubble", 0, 1, 0, 0},
      {"dogbubble", 2, 25, 0, 0},
      {"bubble", 1, 1, 0, 0},
      {"bubble", 2, 13, 0, 0},
      {"bombbot", 0, 29, 0, 0},
      {"close", 0, 0, 0, 109},
      {"none", 0, 0, 0, 0},
      {"Directional", 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // On 17 x 17 cells with the enemy in the centre there are eight cells to each side, so the
    // edges do not cut into the counts.
    Plainfloor floor(open(17, 17));
    std::int32_t i = Plainfloor::place("enemy", 8, 8, c.lightsource, Help::RIGHT);
    ent(i).para = c.para;
    ent(i).camerapower = 8;
    Localworld::updatelighting();
    EXPECT_EQ(count(World::lighting), c.light) << c.lightsource << " " << c.para;
    EXPECT_EQ(count(World::laser), c.laser) << c.lightsource << " " << c.para;
    EXPECT_EQ(count(World::fog), c.fog) << c.lightsource << " " << c.para;
    ent(i).active = false;
    Localworld::updatelighting();
    // Fog is left out of this sum because the cells seen before the entity went inactive remain
    // seen.
    EXPECT_EQ(count(World::lighting) + count(World::laser), 0) << c.lightsource << ": inactive, but still casting";
  }
}

TEST(Localworld, WhatThePlayerSawStaysSeen) {
  Plainfloor floor(open(12, 12));
  std::int32_t p = Plainfloor::place("player", 0, 0, "close");
  Localworld::updatelighting();
  EXPECT_EQ(count(World::fog), 33) << "only the cells inside the map";
  ent(p).xp = 11;
  ent(p).yp = 11;
  Localworld::updatelighting();
  // The sights from the two opposite corners do not overlap, so 33 + 33 = 66 shows that the first
  // area was kept.
  EXPECT_EQ(count(World::fog), 66);
  Localworld::setroomfog(0);
  EXPECT_EQ(count(World::fog), 0);
  Localworld::setroomfog(1);
  EXPECT_EQ(count(World::fog), 144);
}

TEST(Localworld, LayersAreRebuiltFlashesRestartAndMarksOffTheMapAreIgnored) {
  Plainfloor floor(open(5, 5));
  Game::highlightcooldown = 3;
  Localworld::highlightpoint(7, 1);
  EXPECT_EQ(Game::highlightcooldown, 20) << "off the map the flash still restarts";
  Localworld::highlightpoint(1, 1);
  Localworld::lightpoint(2, 2, -1);
  Localworld::laserpoint(3, 3, -1);
  // These points lie just past each of the four edges. In a flat array (5, 0) shares its index
  // with (0, 1), so without a test of x the mark would turn up in the next row.
  for (auto [x, y] : {std::pair{-1, 0}, {5, 0}, {0, 5}, {0, -1}}) {
    Localworld::lightpoint(x, y, -1);
    Localworld::fogpoint(x, y);
  }
  // One mark in each of the three layers, so the four points off the map added nothing.
  EXPECT_EQ(count(World::lighting) + count(World::laser) + count(World::highlight), 3);
  EXPECT_EQ(count(World::fog), 0);
  EXPECT_EQ(World::lighting[World::cellindex(5, 0)], 0) << "past the end of a row is the next row's start";
  Localworld::updatelighting();
  EXPECT_EQ(count(World::lighting) + count(World::laser), 0);
  // An update rebuilds light and lasers from the entities but leaves the highlight alone, which
  // has its own call to clear it.
  EXPECT_EQ(count(World::highlight), 1);
  Localworld::clearhighlight();
  EXPECT_EQ(count(World::highlight), 0);
}

TEST(Localworld, AnEnemyWhosePatternReachesThePlayerIsAlertedAndSeesThePlayerOnce) {
  struct Case {
    const char* what;
    std::int32_t cloaked, timestop;
    const char* calls;
  } cases[] = {
      {"in plain sight", 0, 0, "alert 1; insight 1; "},
      {"cloaked", 4, 0, ""},
      {"in stopped time", 0, 2, ""},
  };
  for (const Case& c : cases) {
    Watchedfloor floor(open(11, 7));
    Plainfloor::place("player", 5, 3, "close");
    Plainfloor::place("enemy", 1, 3, "directional", Help::RIGHT);
    // Placing the enemy already logged its creation, so the list is emptied to leave what the
    // update adds.
    floor.enemy.calls.clear();
    Game::cloaked = c.cloaked;
    Game::timestop = c.timestop;
    Localworld::updatelighting();
    // The player's cell is lit in all three cases, so a missing alert comes from the cloak or the
    // stopped time and not from light that fell short.
    EXPECT_EQ(Localworld::lightat(5, 3), 1) << c.what;
    EXPECT_EQ(joined(floor.enemy.calls), c.calls) << c.what;
    // The player's kind logs nothing beyond its creation: the alert goes to the enemy that casts
    // the light.
    EXPECT_EQ(joined(floor.player.calls), "create 0 at 5,3 [||] rule player type player; ") << c.what;
  }
}

TEST(Localworld, ACameraCrossingThePlayerManyTimesAlertsOnceUntilThePlayerMoves) {
  Watchedfloor floor(open(11, 7));
  Plainfloor::place("player", 4, 3, "none");
  std::int32_t c = Plainfloor::place("enemy", 1, 3, "camera");
  ent(c).camerapower = 8;
  Localworld::updatelighting();
  // The second update crosses the player again with the flags still set, and must add no calls.
  Localworld::updatelighting();
  EXPECT_EQ(joined(floor.enemy.calls), "create 1 at 1,3 [||] rule enemy type enemy; alert 1; insight 1; ");
  // Clearing the flags by hand is what lets the same camera report again. Both must go, as the
  // alert and the sighting are held back separately.
  ent(c).alerted_thisframe = ent(c).insights_thisframe = false;  // the player's next move
  floor.enemy.calls.clear();
  Localworld::updatelighting();
  EXPECT_EQ(joined(floor.enemy.calls), "alert 1; insight 1; ");
}

TEST(Localworld, OnlyLightAndLaserPatternsThatReachThePlayerAlert) {
  struct Case {
    const char* what;
    const char* lightsource;
    std::int32_t x;
    bool wall;
    const char* calls;
  } cases[] = {
      {"a laser beam", "laser_narrow", 1, false, "alert 2; insight 2; "},
      {"a bombbot's glow", "bombbot", 4, false, ""},
      {"the player's own sight", "close", 4, false, ""},
      {"a torch behind a wall", "directional", 1, true, ""},
  };
  for (const Case& c : cases) {
    Watchedfloor floor(open(11, 7));
    Plainfloor::place("player", 5, 3, "none");
    // This enemy casts nothing and takes index 1, so the expected "alert 2" also shows that the
    // caster is the one told.
    Plainfloor::place("enemy", 9, 0, "none");
    Plainfloor::place("enemy", c.x, 3, c.lightsource, Help::RIGHT);
    // The wall at column 3 stands between the torch at column 1 and the player at column 5.
    if (c.wall) World::placetile(3, 3, Localworld::WALL);
    floor.enemy.calls.clear();
    Localworld::updatelighting();
    EXPECT_EQ(joined(floor.enemy.calls), c.calls) << c.what;
  }
}

TEST(Localworld, EnemiesSeeThePlayerInPoolOrderAndNobodyWithoutAPlayer) {
  Watchedfloor floor(open(11, 7));
  // The enemies are placed on either side of the player in the pool, at 0 and 2, so a search that
  // started at the player's index would miss one or swap the order.
  Plainfloor::place("enemy", 9, 3, "directional", Help::LEFT);
  Plainfloor::place("player", 5, 3, "none");
  Plainfloor::place("enemy", 1, 3, "directional", Help::RIGHT);
  floor.enemy.calls.clear();
  Localworld::updatelighting();
  EXPECT_EQ(joined(floor.enemy.calls), "alert 0; insight 0; alert 2; insight 2; ");
  // The player is found by its rule, so changing that leaves an entity on the cell but no player
  // on the floor.
  ent(1).rule = "gone";
  // Without this the enemies would stay silent because of their flags, and the check below would
  // prove nothing about the missing player.
  for (std::int32_t i : {0, 2}) ent(i).alerted_thisframe = ent(i).insights_thisframe = false;
  floor.enemy.calls.clear();
  Localworld::updatelighting();
  EXPECT_EQ(joined(floor.enemy.calls), "");
  EXPECT_EQ(Localworld::playerx, -1);
}
