// Enemies against walls and in corners, and the camera glyph for an angle.

#include <gtest/gtest.h>

#include "corvane/Help.h"
#include "corvane/Rand.h"
#include "gamecontrol/Floorfixture.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Localworld.h"

using corvane::Help;
using corvane::Rand;
using corvane::World;
using floorfixture::Floor;
using gamecontrol::Game;
using gamecontrol::Localworld;
using gridfixture::Rows;
using kindfixture::ent;

namespace {

// Facing and walks start from a random direction, so each is tried this often.
constexpr int TRIES = 24;

bool solidbehind(std::int32_t i) {
  const config::Entclass& e = ent(i);
  std::int32_t back = Help::oppositedirection(e.dir);
  return World::collide(e.xp + Localworld::xstep(back), e.yp + Localworld::ystep(back));
}

std::string cell(std::int32_t i) { return std::to_string(ent(i).xp) + "," + std::to_string(ent(i).yp); }

}  // namespace

TEST(Game, CameraFramesFollowSectorsOf45Degrees) {
  struct Case {
    std::int32_t angle, frame;
  } cases[] = {{0, 0},    {22, 0},   {23, 1},   {67, 1},   {68, 2},   {112, 2},  {113, 3},
               {157, 3},  {158, 16}, {202, 16}, {203, 17}, {247, 17}, {248, 18}, {292, 18},
               {293, 19}, {337, 19}, {338, 0},  {359, 0},  {360, 0},  {-45, 19}, {450, 2}, {-721, 0}};
  for (const Case& c : cases) EXPECT_EQ(Game::cameraframe(c.angle), c.frame) << c.angle;
}

TEST(Game, SolidNeighboursMakeAWallADeadEndOrACorner) {
  struct Case {
    const char* what;
    Rows rows;
    bool wall, deadend, corner;
  } cases[] = {
      {"open ground", {"...", "...", "..."}, false, false, false},
      {"one wall", {".#.", "...", "..."}, true, false, false},
      {"a corner", {".#.", "#..", "..."}, true, false, true},
      {"a corridor", {"...", "#.#", "..."}, true, false, true},
      {"a dead end", {".#.", "#.#", "..."}, true, true, true},
      {"walled in", {".#.", "#.#", ".#."}, true, false, true},
      {"diagonals do not count", {"#.#", "...", "#.#"}, false, false, false},
  };
  for (const Case& c : cases) {
    Floor floor(c.rows);
    std::int32_t i = Floor::place("enemy", 1, 1, "none");
    EXPECT_EQ(Game::adjacenttowall(i), c.wall) << c.what;
    EXPECT_EQ(Game::surroundedbywalls(i), c.deadend) << c.what;
    EXPECT_EQ(Game::adjacenttocorner(i), c.corner) << c.what;
  }
  Floor floor({".."});
  EXPECT_FALSE(Game::adjacenttowall(Floor::place("enemy", 0, 0, "none"))) << "off the map is open";
}

TEST(Game, AttachToWallWalksUpToAWallAndTurnsItsBack) {
  for (int k = 0; k < TRIES; ++k) {
    Floor floor({"#####", "#...#", "#...#", "#...#", "#####"});
    std::int32_t i = Floor::place("enemy", 2, 2, "none");
    Game::attachtowall(i);
    EXPECT_TRUE(solidbehind(i)) << cell(i) << " facing " << ent(i).dir;
    EXPECT_EQ(std::abs(ent(i).xp - 2) + std::abs(ent(i).yp - 2), 1);
  }
  Floor floor({"#####", "#...#", "#####"});
  std::int32_t i = Floor::place("enemy", 2, 1, "none", Help::LEFT);
  Game::attachtowall(i);
  EXPECT_EQ(cell(i), "2,1") << "already against a wall";
  EXPECT_EQ(ent(i).dir, Help::LEFT);
}

TEST(Game, AWalkThatMeetsNoWallStopsOnTheMapsLastCell) {
  for (int k = 0; k < TRIES; ++k) {
    Floor floor(floorfixture::open(5, 5));
    std::int32_t i = Floor::place("enemy", 2, 2, "none");
    Game::attachtowall(i);
    const config::Entclass& e = ent(i);
    std::int32_t behindx = e.xp - Localworld::xstep(e.dir), behindy = e.yp - Localworld::ystep(e.dir);
    EXPECT_TRUE(World::inmap(e.xp, e.yp)) << cell(i);
    EXPECT_FALSE(World::inmap(behindx, behindy)) << cell(i) << " facing " << e.dir;
  }
}

TEST(Game, FaceAwayFromWallFacesTheOpenSideOfADeadEndAndAwayFromAWall) {
  struct Case {
    const char* what;
    Rows rows;
    std::int32_t dir;
  } cases[] = {
      {"dead end open below", {"###", "#.#", "#.#"}, Help::DOWN},
      {"dead end open to the left", {"###", "..#", "###"}, Help::LEFT},
      {"one wall on the right", {"...", "..#", "..."}, Help::LEFT},
      {"one wall above", {".#.", "...", "..."}, Help::DOWN},
  };
  for (const Case& c : cases)
    for (int k = 0; k < TRIES; ++k) {
      Floor floor(c.rows);
      std::int32_t i = Floor::place("enemy", 1, 1, "none");
      Game::faceawayfromwall(i);
      EXPECT_EQ(ent(i).dir, c.dir) << c.what;
      EXPECT_EQ(cell(i), "1,1") << c.what;
    }
  // With walls on two sides it turns from the first one met clockwise.
  bool faced[4] = {};
  for (int k = 0; k < TRIES * 4; ++k) {
    Floor floor({"...", "#..", ".#."});
    std::int32_t i = Floor::place("enemy", 1, 1, "none");
    Game::faceawayfromwall(i);
    faced[ent(i).dir] = true;
  }
  EXPECT_TRUE(faced[Help::UP] && faced[Help::RIGHT]);
  EXPECT_FALSE(faced[Help::DOWN] || faced[Help::LEFT]);
}

TEST(Game, AttachToCornerSlidesAlongTheWallIntoACorner) {
  for (int k = 0; k < TRIES; ++k) {
    Floor floor({"#######", "#.....#", "#.....#", "#.....#", "#######"});
    Rand::setseed(k + 1);
    std::int32_t i = Floor::place("enemy", 3, 2, "none");
    Game::attachtocorner(i);
    EXPECT_TRUE(Game::adjacenttocorner(i)) << cell(i);
    EXPECT_TRUE(solidbehind(i)) << cell(i) << " facing " << ent(i).dir;
  }
  Floor floor({"#####", ".....", "#####"});
  Rand::setseed(7);
  std::int32_t i = Floor::place("enemy", 2, 1, "none", Help::UP);
  Game::attachtocorner(i);
  EXPECT_EQ(cell(i), "2,1") << "a corridor is a corner";
  EXPECT_EQ(ent(i).dir, Help::UP);
  EXPECT_EQ(Rand::seed, 7);
}

TEST(Game, AttachToCornerMakesOnePassMoreThanItsTries) {
  // On an open map no pass finds a corner, and each pass draws once for its slide.
  auto draws = [](std::int32_t tries) {
    Floor floor(floorfixture::open(6, 6));
    Rand::setseed(99);
    std::int32_t i = Floor::place("enemy", 2, 3, "none");
    Game::attachtocorner(i, tries);
    std::int32_t after = Rand::seed;
    EXPECT_TRUE(World::inmap(ent(i).xp, ent(i).yp));
    Rand::setseed(99);
    for (int n = 1; n <= 10; ++n) {
      Rand::prandom();
      if (Rand::seed == after) return n;
    }
    return 0;
  };
  EXPECT_EQ(draws(0), 1);
  EXPECT_EQ(draws(4), 5);
}
