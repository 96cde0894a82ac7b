// Enemies against walls and in corners, and the camera glyph for an angle.

#include <gtest/gtest.h>

#include "corvane/Help.h"
#include "corvane/Rand.h"
#include "gamecontrol/Floorfixture.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Localworld.h"
#include "support/Turnkit.h"

using corvane::Help;
using corvane::Rand;
using corvane::World;
using floorfixture::Plainfloor;
using gamecontrol::Game;
using gamecontrol::Localworld;
using gridfixture::Rows;
using kindfixture::ent;

namespace {

// Tests index by these values: faced[] below is filled up, down, left, right and subscripted with
// a direction, so the constants have to be 0 to 3 in this order. A direction is fed as (dir + 0.5)
// / 4, the middle of its quarter: 2 becomes 0.625, and 0.625 * 4 truncates back to 2.
constexpr std::int32_t DIRECTIONS[] = {Help::UP, Help::DOWN, Help::LEFT, Help::RIGHT};

// The next random direction drawn is dir.
void drawsdirection(std::int32_t dir) { testsupport::feedsystemrandom({(dir + 0.5) / 4}); }

// Steps one cell against the facing and tests for a collision there, so it is true when the entity
// has its back to something solid.
bool solidbehind(std::int32_t i) {
  const config::Entclass& e = ent(i);
  std::int32_t back = Help::oppositedirection(e.dir);
  return World::collide(e.xp + Localworld::xstep(back), e.yp + Localworld::ystep(back));
}

std::string cell(std::int32_t i) { return std::to_string(ent(i).xp) + "," + std::to_string(ent(i).yp); }

}  // namespace

// Sectors are centred on the multiples of 45, so the first change falls between 22 and 23. Sectors
// 0 to 3 give frames 0 to 3, but sectors 4 to 7 give 16 to 19. Angles outside one turn wrap: -45
// is 315, sector 7, frame 19, and -721 is 359, which belongs to sector 0.
TEST(Game, CameraFramesFollowSectorsOf45Degrees) {
  struct Case {
    std::int32_t angle, frame;
  } cases[] = {{0, 0},    {22, 0},   {23, 1},   {67, 1},   {68, 2},   {112, 2},  {113, 3},  {157, 3},
               {158, 16}, {202, 16}, {203, 17}, {247, 17}, {248, 18}, {292, 18}, {293, 19}, {337, 19},
               {338, 0},  {359, 0},  {360, 0},  {-45, 19}, {450, 2},  {-721, 0}};
  for (const Case& c : cases) EXPECT_EQ(Game::cameraframe(c.angle), c.frame) << c.angle;
}

// The table fixes a count over the four orthogonal neighbours: one or more solid is a wall, two or
// more a corner, exactly three a dead end. Opposite sides count as a corner too, while four solid
// sides are no dead end, as no open side is left.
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
    Plainfloor floor(c.rows);
    std::int32_t i = Plainfloor::place("enemy", 1, 1, "none");
    EXPECT_EQ(Game::adjacenttowall(i), c.wall) << c.what;
    EXPECT_EQ(Game::surroundedbywalls(i), c.deadend) << c.what;
    EXPECT_EQ(Game::adjacenttocorner(i), c.corner) << c.what;
  }
  Plainfloor floor({".."});
  EXPECT_FALSE(Game::adjacenttowall(Plainfloor::place("enemy", 0, 0, "none"))) << "off the map is open";
}

TEST(Game, AttachToWallWalksUpToAWallAndTurnsItsBack) {
  struct Case {
    std::int32_t drawn;
    const char* cell;
    std::int32_t dir;
  } cases[] = {{Help::UP, "2,1", Help::DOWN},
               {Help::DOWN, "2,3", Help::UP},
               {Help::LEFT, "1,2", Help::RIGHT},
               {Help::RIGHT, "3,2", Help::LEFT}};
  for (const Case& c : cases) {
    Plainfloor floor({"#####", "#...#", "#...#", "#...#", "#####"});
    std::int32_t i = Plainfloor::place("enemy", 2, 2, "none");
    drawsdirection(c.drawn);
    Game::attachtowall(i);
    EXPECT_EQ(cell(i), c.cell) << c.drawn;
    EXPECT_EQ(ent(i).dir, c.dir) << c.drawn;
  }
  // A wall is adjacent from the start here, so neither cell nor facing changes, even though the
  // cell behind the left-facing enemy is open.
  Plainfloor floor({"#####", "#...#", "#####"});
  std::int32_t i = Plainfloor::place("enemy", 2, 1, "none", Help::LEFT);
  Game::attachtowall(i);
  EXPECT_EQ(cell(i), "2,1") << "already against a wall";
  EXPECT_EQ(ent(i).dir, Help::LEFT);
}

// The edge ends the walk without being solid, and the facing is still reversed as if a wall had
// been met.
TEST(Game, AWalkThatMeetsNoWallStopsOnTheMapsLastCell) {
  struct Case {
    std::int32_t drawn;
    const char* cell;
  } cases[] = {{Help::UP, "2,0"}, {Help::DOWN, "2,4"}, {Help::LEFT, "0,2"}, {Help::RIGHT, "4,2"}};
  for (const Case& c : cases) {
    Plainfloor floor(floorfixture::open(5, 5));
    std::int32_t i = Plainfloor::place("enemy", 2, 2, "none");
    drawsdirection(c.drawn);
    Game::attachtowall(i);
    EXPECT_EQ(cell(i), c.cell) << c.drawn;
    EXPECT_EQ(ent(i).dir, Help::oppositedirection(c.drawn)) << c.drawn;
  }
}

// A dead end ignores the draw. Otherwise the draw picks where the search for a wall starts. With
// walls left and below, a draw of right finds right open, then down solid, so the facing is up; a
// draw of left meets the left wall at once, so the facing is right.
TEST(Game, FaceAwayFromWallFacesTheOpenSideOfADeadEndAndAwayFromAWall) {
  struct Case {
    const char* what;
    Rows rows;
    std::int32_t up, down, left, right;  // the facing for each direction drawn
  } cases[] = {
      {"dead end open below", {"###", "#.#", "#.#"}, Help::DOWN, Help::DOWN, Help::DOWN, Help::DOWN},
      {"dead end open to the left", {"###", "..#", "###"}, Help::LEFT, Help::LEFT, Help::LEFT, Help::LEFT},
      {"one wall on the right", {"...", "..#", "..."}, Help::LEFT, Help::LEFT, Help::LEFT, Help::LEFT},
      // The first solid neighbour met turning clockwise from the drawn direction.
      {"walls on the left and below", {"...", "#..", ".#."}, Help::UP, Help::UP, Help::RIGHT, Help::UP},
      {"open ground: the reverse of the draw", {"...", "...", "..."}, Help::DOWN, Help::UP, Help::RIGHT, Help::LEFT},
  };
  for (const Case& c : cases) {
    const std::int32_t faced[] = {c.up, c.down, c.left, c.right};
    for (std::int32_t drawn : DIRECTIONS) {
      Plainfloor floor(c.rows);
      std::int32_t i = Plainfloor::place("enemy", 1, 1, "none");
      drawsdirection(drawn);
      Game::faceawayfromwall(i);
      EXPECT_EQ(ent(i).dir, faced[drawn]) << c.what << ", drawn " << drawn;
      EXPECT_EQ(cell(i), "1,1") << c.what;
    }
  }
}

// Two random sources are in play: the fed system draw picks the first walk, and Rand's seed picks
// the side of the slide. From 3,2 with up and seed 1 the enemy reaches 3,1 facing down; clockwise
// from down is left, so it slides to 1,1 and still faces down.
TEST(Game, AttachToCornerSlidesAlongTheWallIntoACorner) {
  struct Case {
    std::int32_t drawn;
    std::int32_t seed;
    const char* cell;
    std::int32_t dir;
  } cases[] = {
      // Seed 1 draws below 0.5 first: the slide goes clockwise from the facing.
      {Help::UP, 1, "1,1", Help::DOWN},     // up to the wall, facing down, then left
      {Help::LEFT, 1, "1,3", Help::RIGHT},  // left to the wall, facing right, then down
      // Seed 100000 draws above 0.5 first: anticlockwise.
      {Help::DOWN, 100000, "1,3", Help::UP},     // down to the wall, facing up, then left
      {Help::RIGHT, 100000, "5,3", Help::LEFT},  // right to the wall, facing left, then down
  };
  for (const Case& c : cases) {
    Plainfloor floor({"#######", "#.....#", "#.....#", "#.....#", "#######"});
    Rand::setseed(c.seed);
    drawsdirection(c.drawn);
    std::int32_t i = Plainfloor::place("enemy", 3, 2, "none");
    Game::attachtocorner(i);
    EXPECT_EQ(cell(i), c.cell) << c.drawn;
    EXPECT_EQ(ent(i).dir, c.dir) << c.drawn;
    EXPECT_TRUE(solidbehind(i)) << c.drawn;
  }
  Plainfloor floor({"#####", ".....", "#####"});
  Rand::setseed(7);
  std::int32_t i = Plainfloor::place("enemy", 2, 1, "none", Help::UP);
  Game::attachtocorner(i);
  EXPECT_EQ(cell(i), "2,1") << "a corridor is a corner";
  EXPECT_EQ(ent(i).dir, Help::UP);
  // An unchanged seed shows that no slide was drawn.
  EXPECT_EQ(Rand::seed, 7);
}

TEST(Game, AttachToCornerMakesOnePassMoreThanItsTries) {
  // On an open map no pass finds a corner, and each pass draws once for its slide.
  auto draws = [](std::int32_t tries) {
    Plainfloor floor(floorfixture::open(6, 6));
    Rand::setseed(99);
    std::int32_t i = Plainfloor::place("enemy", 2, 3, "none");
    Game::attachtocorner(i, tries);
    // The seed the call ends on is looked for in a replay from 99: the number of single draws
    // needed to reach it is the number the call made. The replay stops after ten steps, and 0
    // means no match within them.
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
