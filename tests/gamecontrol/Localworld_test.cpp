#include "gamecontrol/Localworld.h"

#include <gtest/gtest.h>

#include "corvane/Worldfixture.h"
#include "support/Logcapture.h"

using corvane::World;
using gamecontrol::Localworld;
using worldfixture::Freshworld;
using worldfixture::Levelfolder;
using worldfixture::tiles;

namespace {

// A map string of w x h floor cells without blocks or placements.
std::string floormap(std::int32_t w, std::int32_t h) {
  std::string s = std::to_string(w) + "," + std::to_string(h) + ",t,";
  for (std::int32_t i = 0; i < w * h; ++i) s += "1,";
  return s + "0,0,";
}

}  // namespace

TEST(Localworld, MarksExactlyTheSixSolidKinds) {
  Freshworld world;
  std::string solid;
  for (std::int32_t t = 0; t < World::COLLISIONKINDS; ++t)
    if (World::collisionarray[t] == 1) solid += std::to_string(t) + " ";
  EXPECT_EQ(solid, "0 3 4 12 13 14 ");
}

TEST(Localworld, LoadLevelFallsBackAndTellsWhetherTheMapScrolls) {
  struct Case {
    const char* what;
    std::int32_t filewidth, fileheight;  // no file for 0
    const char* level;
    std::int32_t width, height;
    bool noxcam, noycam;
  } cases[] = {
      {"built-in map, smaller than the screen", 0, 0, "enter", 25, 15, true, true},
      {"file wider than the screen", 40, 1, "enter", 40, 1, false, true},
      {"file of the screen's width, one row taller", 32, 21, "enter", 32, 21, true, false},
      {"file of exactly the screen's size", 32, 20, "enter", 32, 20, true, true},
      {"found nowhere: the old map cleared", 0, 0, "nowhere", 3, 2, true, true},
  };
  for (const Case& c : cases) {
    Freshworld world;
    Levelfolder folder;
    World::changemapsize(3, 2);
    World::placetile(2, 1, 9);
    if (c.filewidth > 0) folder.write("levels/newgame/enter.txt", floormap(c.filewidth, c.fileheight));
    testsupport::traceof([&] { Localworld::loadlevel("newgame", c.level); });
    EXPECT_EQ(World::mapwidth, c.width) << c.what;
    EXPECT_EQ(World::mapheight, c.height) << c.what;
    EXPECT_EQ(World::noxcam, c.noxcam) << c.what;
    EXPECT_EQ(World::noycam, c.noycam) << c.what;
  }
  EXPECT_EQ(tiles(), "1 1 1 /1 1 1 /");
}
