// Pixel motion and the overlap tests of the entity pool.

#include <gtest/gtest.h>

#include "corvane/Kindfixture.h"
#include "corvane/Obj.h"
#include "corvane/World.h"
#include "gamecontrol/Localworld.h"

using corvane::Obj;
using corvane::World;
using gamecontrol::Localworld;
using kindfixture::ent;
using kindfixture::Freshpool;

namespace {

// Freshpool's constructor runs first, then the map is set to 5 x 5 empty cells, 60 pixels to a
// side. Building a new Room for each case drops the walls and blocks of the case before.
struct Room : Freshpool {
  Room() {
    World::init();
    World::changemapsize(5, 5);
    World::clearmap();
  }
};

// No kind sets a size in these tests, so it is written after creation.
std::int32_t box(std::int32_t x, std::int32_t y, std::int32_t w = 12, std::int32_t h = 12) {
  std::int32_t i = Obj::createentity(x, y, "thing");
  ent(i).w = w;
  ent(i).h = h;
  return i;
}

}  // namespace

TEST(Obj, CheckWallProbesTheCornersSidesAndMiddleOfTheBox) {
  struct Case {
    const char* what;
    std::int32_t x, y, w, h, wallx, wally;
    bool hit;
  } cases[] = {
      {"12 x 12 box on one cell", 12, 24, 12, 12, 1, 2, true},
      {"... touches none of its neighbours", 12, 24, 12, 12, 2, 2, false},
      {"... nor the cell above", 12, 24, 12, 12, 1, 1, false},
      {"box at x 6 spans columns 0 and 1", 6, 24, 12, 12, 0, 2, true},
      {"x -5 is column 0", -5, 0, 4, 4, 0, 0, true},
      {"a tall box probes its sides", 0, 0, 12, 36, 0, 1, true},
      {"a wide box probes its middle", 6, 0, 24, 12, 1, 0, true},
  };
  // A box at x 12 ends on pixel 23, still column 1, so column 2 is not hit. The tall box has its
  // corners in rows 0 and 2, and only the side probe finds row 1. The wide one covers pixels 6 to
  // 29, and only the middle probe finds column 1.
  for (const Case& c : cases) {
    Room room;
    World::placetile(c.wallx, c.wally, Localworld::WALL);
    // checkwall takes no arguments and reads the rectangle stored here.
    Obj::rectset(c.x, c.y, c.w, c.h);
    EXPECT_EQ(Obj::checkwall(), c.hit) << c.what;
  }
}

TEST(Obj, CheckWallMeetsSolidBlocksOnly) {
  Room room;
  Obj::createblock(Obj::DAMAGE, 0, 0, 60, 60);
  Obj::rectset(1, 1, 5, 5);
  EXPECT_FALSE(Obj::checkwall());
  // This one-pixel block sits on the last pixel of the box, which spans 1 to 5.
  Obj::createblock(Obj::BLOCK, 5, 5, 1, 1);
  EXPECT_TRUE(Obj::checkwall());
}

TEST(Obj, TestWallsShortensABlockedMoveOneUnitAtATime) {
  struct Case {
    std::vector<std::int32_t> walls;  // pixel columns of 1-wide solid blocks
    bool fits;
    std::int32_t vx, newxp;
  } cases[] = {
      {{13, 12}, true, 1, 11},
      {{13, 12, 11}, false, 0, 11},
  };
  // From 10 with speed 3 the target is 13. With walls at 13 and 12 the speed drops to 1 and 11
  // fits. With 11 blocked too it reaches 0 and the call fails, but newxp keeps the last place
  // tried, 11 and not 10.
  for (const Case& c : cases) {
    Room room;
    std::int32_t i = box(10, 0, 1, 1);
    ent(i).vx = 3;
    for (std::int32_t x : c.walls) Obj::createblock(Obj::BLOCK, x, 0, 1, 1);
    EXPECT_EQ(Obj::testwallsx(i, 13, 0), c.fits);
    EXPECT_EQ(ent(i).vx, c.vx);
    EXPECT_EQ(ent(i).newxp, c.newxp);
  }
}

TEST(Obj, AMoverStopsAgainstTheWallsAndLandsOnTheFloor) {
  Room room;
  for (std::int32_t k = 0; k < 5; ++k) {
    World::placetile(3, k, Localworld::WALL);
    World::placetile(k, 4, Localworld::WALL);
  }
  std::int32_t i = box(12, 0);
  auto& e = ent(i);
  e.vx = 4;
  e.gravity = true;
  // Hitting the wall copies this value into state, which is checked below.
  e.onxwall = 5;
  for (int update = 0; update < 20; ++update) {
    Obj::updateentitylogic(i);
    Obj::entitymapcollision(i);
    // Rates of 0 leave vx at 4, so the 12 pixels to the wall take three rounds and the other
    // rounds push against it.
    Obj::applyfriction(i, 0, 0);
  }
  EXPECT_EQ(e.xp, 24) << "against the wall in column 3";
  EXPECT_EQ(e.yp, 36) << "on the floor in row 4";
  EXPECT_EQ(e.vx, 0);
  EXPECT_EQ(e.state, 5);
  EXPECT_EQ(e.onground, 2);
  EXPECT_TRUE(Obj::entitycollidefloor(i));
}

TEST(Obj, FrictionJumpingAndBoxOverlap) {
  Room room;
  std::int32_t i = box(0, 0);
  auto& e = ent(i);
  struct Friction {
    std::int32_t vx, vy, rate, afterx, aftery;
  } frictions[] = {{6, -7, 1, 4, -4}, {1, 0, 1, 0, 0}, {1, 3, 2, 0, 0}, {-3, 3, 1, -2, 2}};
  // The rate is taken off toward zero, a rest smaller than the rate becomes 0, and the speed is
  // held within 4. So 6 at rate 1 gives 5 and then 4, and 3 at rate 2 leaves 1, which becomes 0.
  for (const Friction& f : frictions) {
    e.vx = f.vx;
    e.vy = f.vy;
    Obj::applyfriction(i, f.rate, f.rate);
    EXPECT_EQ(e.vx, f.afterx) << f.vx;
    EXPECT_EQ(e.vy, f.aftery) << f.vy;
  }

  // Each update moves ay one step toward 0. The jump outlasts the first update and is over after
  // the second, in line with jumpframe 2.
  e.jumping = true;
  e.jumpframe = 2;
  e.ay = -3;
  Obj::updateentitylogic(i);
  EXPECT_EQ(e.ay, -2);
  EXPECT_TRUE(e.jumping);
  e.ay = -1;
  Obj::updateentitylogic(i);
  EXPECT_EQ(e.ay, 0);
  EXPECT_FALSE(e.jumping);

  std::int32_t touching = box(12, 0);
  // Shares the single pixel (11, 11) with the first box, while the box before it only meets the
  // edge at x 12.
  std::int32_t overlapping = box(11, 11);
  EXPECT_FALSE(Obj::entitycollide(i, touching));
  EXPECT_TRUE(Obj::entitycollide(i, overlapping));
  EXPECT_EQ(Obj::tempx, 11) << "the scratch holds the second box";
}
