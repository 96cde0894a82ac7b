/*
 * Checks the tile map's reads and writes, its size limits, the solid and door kinds, the camera,
 * and the text format that levels are loaded from and saved to. World and Obj keep their state in
 * statics, so the tests that change it start from a Freshworld, which has to exist before the map
 * is sized or entities are created. numberedmap gives cells whose value tells their position, and
 * tiles prints the whole map for comparison. Where a call should complain, loglines counts the
 * lines it logged.
 */
#include "corvane/World.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "corvane/Obj.h"
#include "corvane/Worldfixture.h"
#include "gamecontrol/Localworld.h"
#include "support/Logcapture.h"

using corvane::Obj;
using corvane::World;
using gamecontrol::Localworld;
using testsupport::loglines;
using worldfixture::Freshworld;
using worldfixture::Levelfolder;
using worldfixture::tiles;

namespace {

// A 3 x 2 map whose cells hold 10 + x + 3y.
void numberedmap() {
  // The size has to be set before the cells are filled, because placetile ignores cells outside
  // the current map.
  World::changemapsize(3, 2);
  for (std::int32_t y = 0; y < 2; ++y)
    for (std::int32_t x = 0; x < 3; ++x) World::placetile(x, y, 10 + x + 3 * y);
}

// Everything a refused map string must leave alone.
std::string mapstate() {
  // One string holds the size, tileset, tiles and pool counts, so a single comparison before and
  // after a load covers them all.
  return std::to_string(World::mapwidth) + "x" + std::to_string(World::mapheight) + " " + World::tileset + " " +
         tiles() + " blocks " + std::to_string(Obj::nblocks) + " placements " + std::to_string(Obj::ninitentities) +
         " entities " + std::to_string(Obj::nentity);
}

}  // namespace

TEST(World, AtReadsTheCellUnderAPixelOffset) {
  Freshworld world;
  numberedmap();
  // The cell is found from the pixel x * 12 + xoffset, divided by 12 and cut toward zero. From (1,
  // 0) an offset of -1 gives pixel 11 and so column 0, tile 10. From (0, 0) an offset of -11 still
  // gives column 0, and only -12 reaches column -1, which reads as 0.
  struct Case {
    std::int32_t x, y, xoffset, yoffset, tile;
  } cases[] = {
      {0, 0, -11, 0, 10}, {0, 0, -12, 0, 0}, {1, 0, -1, 0, 10}, {0, 0, 11, 0, 10},
      {0, 0, 12, 0, 11},  {0, 0, 0, 12, 13}, {0, 1, 0, -13, 10}, {2, 1, 0, 0, 15},
  };
  for (const Case& c : cases)
    EXPECT_EQ(World::at(c.x, c.y, c.xoffset, c.yoffset), c.tile) << c.x << "," << c.y << " +" << c.xoffset << ","
                                                                  << c.yoffset;
}

TEST(World, CellsOutsideTheMapReadAsNothingAndIgnoreWrites) {
  Freshworld world;
  numberedmap();
  EXPECT_EQ(World::at(3, 0), 0);
  EXPECT_EQ(World::at(0, 2), 0);
  EXPECT_EQ(World::at(-1, 0), 0);
  // Twelve times this column does not fit in 32 bits, so the range has to be settled without
  // relying on the pixel product.
  EXPECT_EQ(World::at(2'000'000'000, 0), 0);
  // Cells lie row after row, so unchecked writes would land in a neighbouring row: (3, 0) is index
  // 3, the cell (0, 1), and (-1, 1) is index 2, the cell (2, 0).
  World::placetile(3, 0, Localworld::WALL);
  World::placetile(-1, 1, Localworld::WALL);
  World::placetile(0, 2, Localworld::WALL);
  EXPECT_EQ(tiles(), "10 11 12 /13 14 15 /");
  for (auto [x, y] : {std::pair{-1, 0}, {3, 0}, {0, 2}, {0, -1}}) EXPECT_FALSE(World::collide(x, y)) << x << "," << y;
}

TEST(World, OnlyTheGamesSolidKindsCollide) {
  Freshworld world;
  World::changemapsize(30, 1);
  // Each kind stands in the column of its own number, so the columns collected below read directly
  // as the list of solid kinds. Columns 23 to 25 hold kinds at and beyond the end of the range
  // that can be made solid.
  for (std::int32_t t = 0; t < 23; ++t) World::placetile(t, 0, t);
  World::placetile(23, 0, 1999);
  World::placetile(24, 0, 2000);
  World::placetile(25, 0, -1);
  std::string solid;
  for (std::int32_t x = 0; x < 26; ++x)
    if (World::collide(x, 0)) solid += std::to_string(x) + " ";
  EXPECT_EQ(solid, "0 3 4 12 13 14 ");
  // sc makes a kind solid. 1999 is the last kind it accepts; the calls for 2000 and -1 must have
  // no effect.
  World::sc(1999);
  World::sc(2000);
  World::sc(-1);
  EXPECT_TRUE(World::collide(23, 0));
  EXPECT_FALSE(World::collide(24, 0));
  EXPECT_FALSE(World::collide(25, 0));
}

TEST(World, AnyDoorIsTrueForTheSixDoorKindsOnly) {
  std::string doors;
  for (std::int32_t t = 0; t < 23; ++t)
    if (World::anydoor(t)) doors += std::to_string(t) + " ";
  EXPECT_EQ(doors, "4 6 14 15 16 17 ");
}

// vmult holds the index at which each row starts. Going from 77 x 77 to 40 x 30 rewrites rows 0 to
// 29 as 40 * y and leaves row 30 at 77 * 30 = 2310. The cells themselves do not move, so after a
// change of width the same x and y name another slot of contents.
TEST(World, ChangeMapSizeRewritesOnlyTheNewRowsAndKeepsCells) {
  Freshworld world;
  World::changemapsize(77, 77);
  World::placetile(5, 40, 7);
  World::changemapsize(40, 30);
  EXPECT_EQ(World::vmult[29], 40 * 29);
  EXPECT_EQ(World::vmult[30], 77 * 30);
  EXPECT_EQ(World::vmult[76], 77 * 76);
  EXPECT_EQ(World::contents[5 + 77 * 40], 7);
}

TEST(World, ChangeMapSizeRefusesMapsTheLayersCannotHold) {
  Freshworld world;
  numberedmap();
  // The limit is 10000 cells, not a length of side: 101 x 100 is 10100 and is refused, while 1 x
  // 10000 is accepted below. 2'000'000'000 x 2 would wrap to a negative 32-bit product and slip
  // under a plain upper limit.
  for (auto [w, h] : {std::pair{101, 100}, {-1, 5}, {5, -1}, {2'000'000'000, 2}, {10001, 1}}) {
    // The captures copy w and h because a C++17 lambda cannot capture structured bindings by name.
    EXPECT_EQ(loglines([w = w, h = h] { World::changemapsize(w, h); }), 1u) << w << "x" << h;
    EXPECT_EQ(World::mapwidth, 3);
    EXPECT_EQ(World::mapheight, 2);
  }
  World::changemapsize(1, 10000);
  EXPECT_EQ(World::vmult[9999], 9999);
}

TEST(World, ClearMapFillsTheCurrentSizeWithFloor) {
  Freshworld world;
  numberedmap();
  // At 2 x 1 only indexes 0 and 1 belong to the map, so clearing touches just the first two cells
  // of the 3 x 2 map restored afterwards. At 0 x 0 it touches none.
  World::changemapsize(2, 1);
  World::clearmap();
  World::changemapsize(3, 2);
  EXPECT_EQ(tiles(), "1 1 12 /13 14 15 /");
  World::changemapsize(0, 0);
  World::clearmap();
  World::changemapsize(3, 2);
  EXPECT_EQ(tiles(), "1 1 12 /13 14 15 /");
}

// The view is 384 x 240 pixels, so the camera starts as the centre less (192, 120). A negative
// result becomes 0 first; then a result above map size less view size becomes that limit less 1.
// For the 20-tile-wide map the limit is 240 - 384 = -144, and the 0 from the first step ends as
// -145. Swapping the two steps would give 0 there.
TEST(World, CenterCameraKeepsTheViewInsideTheMap) {
  struct Case {
    const char* what;
    std::int32_t mapwidth, mapheight, x, y, camerax, cameray;
  } cases[] = {
      {"large map, near corner", 100, 100, 10, 10, 0, 0},
      {"large map, middle", 100, 100, 600, 400, 408, 280},
      {"large map, view exactly at the far limit", 100, 100, 816 + 192, 960 + 120, 816, 960},
      {"large map, one pixel past the far limit", 100, 100, 816 + 193, 960 + 121, 815, 959},
      {"map of the screen's size, centred", 32, 20, 192, 120, 0, 0},
      {"map of the screen's size, one pixel off", 32, 20, 193, 121, -1, -1},
      {"map smaller than the screen", 20, 10, 0, 0, -145, -121},
  };
  for (const Case& c : cases) {
    Freshworld world;
    World::changemapsize(c.mapwidth, c.mapheight);
    World::centercamera(c.x, c.y);
    EXPECT_EQ(World::camerax, c.camerax) << c.what;
    EXPECT_EQ(World::cameray, c.cameray) << c.what;
  }
}

TEST(World, CameraControlFollowsByMode) {
  Freshworld world;
  kindfixture::registerkind<kindfixture::Recordingkind>("player");
  World::changemapsize(100, 100);
  std::int32_t player = Obj::createentity(600, 400, "player");
  ASSERT_NE(player, -1);

  World::camerax = World::cameray = 7;
  World::changecamera("disable");
  World::cameracontrol();
  EXPECT_TRUE(World::disablecamera);
  EXPECT_EQ(World::camerax, 7);

  World::changecamera("elsewhere");
  // The flag is set to the opposite of what the other modes leave, to show that an unknown mode
  // touches neither the flag nor the position.
  World::disablecamera = false;
  World::cameracontrol();
  EXPECT_FALSE(World::disablecamera);
  EXPECT_EQ(World::camerax, 7);

  World::changecamera("normal");
  // Starting from true shows that cameracontrol itself clears the flag in normal mode.
  World::disablecamera = true;
  World::cameracontrol();
  EXPECT_FALSE(World::disablecamera);
  EXPECT_EQ(World::camerax, 408);
  EXPECT_EQ(World::cameray, 280);

  // Point mode takes precedence over the player and counts in tiles: column 40 is pixel 480, row
  // 30 is pixel 360.
  World::camerapointmode = true;
  World::camerapointx = 40;
  World::camerapointy = 30;
  World::cameracontrol();
  EXPECT_EQ(World::camerax, 480 - 192);
  EXPECT_EQ(World::cameray, 360 - 120);
}

TEST(World, CameraGlideMovesTheCentreInAStraightLine) {
  Freshworld world;
  kindfixture::registerkind<kindfixture::Recordingkind>("player");
  World::changemapsize(100, 100);
  Obj::createentity(600, 400, "player");
  // The glide runs between view centres, from (192, 120) for the old camera at 0 to the player at
  // (600, 400). Halfway the centre is (396, 260), which puts the camera at (204, 140). By the
  // third call both glide counters are back at 0.
  World::oldcamerax = World::oldcameray = 0;
  World::cameratransitionpos = 0;
  World::cameratransition = 2;
  std::vector<std::pair<std::int32_t, std::int32_t>> views;
  for (int step = 0; step < 3; ++step) {
    World::cameracontrol();
    views.emplace_back(World::camerax, World::cameray);
  }
  EXPECT_EQ(views, (std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 0}, {204, 140}, {408, 280}}));
  EXPECT_EQ(World::cameratransition, 0);
  EXPECT_EQ(World::cameratransitionpos, 0);
}

TEST(World, CameraGlideStepMultipliesBeforeDividing) {
  // 9 x 154 / 11 is 126 exactly, but 9 / 11 x 154 comes out just above it, and the
  // truncated centre would lose a pixel.
  Freshworld world;
  kindfixture::registerkind<kindfixture::Recordingkind>("player");
  World::changemapsize(100, 100);
  Obj::createentity(52, 43, "player");
  World::oldcamerax = 14;
  World::oldcameray = 0;
  World::cameratransitionpos = 9;
  World::cameratransition = 11;
  World::cameracontrol();
  // The old centre is 14 + 192 = 206, and the player at 52 is 154 to its left: 206 - 126 = 80.
  // Vertically 120 - 9 x 77 / 11 = 57.
  EXPECT_EQ(World::temp, 80);
  EXPECT_EQ(World::temp2, 57);
  EXPECT_EQ(World::cameratransitionpos, 10);
}

TEST(World, MapStringReadsAndWritesBackUnchanged) {
  Freshworld world;
  Levelfolder folder;
  std::filesystem::create_directories(folder.path() / "levels/stage1");
  // After width, height and tileset come the tiles, then a block count with nine fields per block,
  // then a placement count with six fields per placement. Each field ends with a comma, the last
  // one of a line too.
  const std::string room =
      "3,2,tiles,\n"
      "1,1,3,\n"
      "3,-1,1,\n"
      "3,\n"
      "0,24,12,12,12,null,0,0,,\n"
      "1,36,0,12,24,intro,0,0,,\n"
      "3,0,12,12,12,stage1_room2,4,5,east door,\n"
      "2,\n"
      "0,0,player,,,,\n"
      "2,1,enemy,guard,0x10,last words,\n";
  ASSERT_TRUE(World::loadmapfromstring("stage1", "room1", room));
  EXPECT_EQ(World::tileset, "tiles");
  EXPECT_EQ(tiles(), "1 1 3 /3 -1 1 /");
  EXPECT_EQ(Obj::nblocks, 3);
  const auto& door = Obj::blocks[2];
  EXPECT_EQ(door.type, Obj::DOOR);
  EXPECT_EQ(door.trigger, "stage1_room2");
  EXPECT_EQ(door.destx, 4);
  EXPECT_EQ(door.doorname, "east door");
  EXPECT_EQ(Obj::blocks[1].trigger, "intro");
  EXPECT_EQ(Obj::blocks[1].rect.height, 24);
  EXPECT_EQ(Obj::ninitentities, 2);
  EXPECT_EQ(Obj::initentities[1].para3, "last words");
  // Loading also creates the entities, and each placement remembers the index of its own.
  EXPECT_EQ(Obj::initentities[1].entity, 1);
  EXPECT_EQ(Obj::entities[1].rule, "enemy");

  ASSERT_TRUE(World::savemap("stage1", "room1"));
  EXPECT_EQ(World::filename, "levels/stage1/room1.txt");
  EXPECT_EQ(folder.read("levels/stage1/room1.txt"), room);
}

TEST(World, MapStringReadsTheCompactAndTheWindowsForms) {
  Freshworld world;
  for (const char* form : {"2,1,t,5,6,0,0,", "2,1,t,\r\n5,\r\n6,\r\n0,\r\n0,\r\n"}) {
    ASSERT_TRUE(World::loadmapfromstring("", "a", form)) << form;
    EXPECT_EQ(tiles(), "5 6 /") << form;
  }
  // The empty third field is the tileset and the empty fourth is tile 0, so the 7 still lands in
  // the second cell. The block and placement counts may be left out altogether.
  ASSERT_TRUE(World::loadmapfromstring("", "a", "2,1,,,7,"));
  EXPECT_EQ(World::tileset, "");
  EXPECT_EQ(tiles(), "0 7 /") << "empty fields keep their places";
}

// A field counts only once its comma is there, so the bare last tile makes the map incomplete.
// 65536 x 65536 is 2^32, which wraps to 0 in 32 bits and would look like a map that fits.
TEST(World, MalformedMapStringsAreRefusedKeepingTheOldMap) {
  struct Case {
    const char* what;
    const char* s;
  } cases[] = {
      {"empty", ""},
      {"zero width", "0,2,t,"},
      {"width without a number", "x,1,t,5,"},
      {"negative height", "1,-2,t,5,5,"},
      {"ends inside the header", "2,2,t"},
      {"ends inside the tiles", "2,2,t,1,1,3,"},
      {"last tile without its comma", "2,2,t,1,1,3,1"},
      {"more cells than a layer holds", "101,100,t,"},
      {"width times height wraps", "65536,65536,t,"},
  };
  for (const Case& c : cases) {
    Freshworld world;
    ASSERT_TRUE(World::loadmapfromstring("", "old", "3,2,old,10,11,12,13,14,15,1,0,1,1,1,1,null,0,0,,0,"));
    const std::string before = mapstate();
    // Starting from true makes sure the false below is the call's own answer.
    bool taken = true;
    EXPECT_EQ(loglines([&] { taken = World::loadmapfromstring("", "new", c.s); }), 1u) << c.what;
    EXPECT_FALSE(taken) << c.what;
    EXPECT_EQ(mapstate(), before) << c.what;
  }
}

TEST(World, MissingBlockAndPlacementFieldsReadAsZeroAndNull) {
  Freshworld world;
  // The string ends after the block's y. Numbers past the end read as 0 and texts as \"null\",
  // unlike a field that is present but empty, which reads as an empty text. The missing placement
  // count is therefore 0 too.
  ASSERT_TRUE(World::loadmapfromstring("", "a", "1,1,t,5,1,3,10,20,"));
  ASSERT_EQ(Obj::nblocks, 1);
  const auto& b = Obj::blocks[0];
  EXPECT_EQ(b.type, 3);
  EXPECT_EQ(b.xp, 10);
  EXPECT_EQ(b.yp, 20);
  EXPECT_EQ(b.wp, 0);
  EXPECT_EQ(b.trigger, "null");
  EXPECT_EQ(b.doorname, "null");
  EXPECT_EQ(Obj::ninitentities, 0);
  for (int again = 0; again < 2; ++again) {
    EXPECT_EQ(World::popint(), 0);
    EXPECT_EQ(World::popstring(), "null");
  }
}

TEST(World, RecordsBeyondThePoolsKeepTheFirstFiveHundred) {
  Freshworld world;
  std::string s = "1,1,t,0,\n600,\n";
  for (int i = 0; i < 600; ++i) s += "0," + std::to_string(i) + ",0,1,1,null,0,0,,\n";
  s += "501,\n";
  for (int i = 0; i < 501; ++i) s += std::to_string(i) + ",0,item,,,,\n";
  bool taken = false;
  // The 100 surplus blocks still have to be read field by field; otherwise the placement count
  // would be taken from the middle of a block record.
  EXPECT_EQ(loglines([&] { taken = World::loadmapfromstring("", "a", s); }), 2u) << "one line per section";
  EXPECT_TRUE(taken);
  EXPECT_EQ(Obj::nblocks, 500);
  EXPECT_EQ(Obj::blocks[499].xp, 499);
  EXPECT_EQ(Obj::ninitentities, 500);
  EXPECT_EQ(Obj::initentities[499].xp, 499) << "the placements after the extra blocks read in place";
  EXPECT_EQ(Obj::nentity, 500);
}

TEST(World, AHugeCountOnAShortStringEndsQuickly) {
  Freshworld world;
  // The string promises two billion blocks and holds none. Absent fields still make blocks until
  // the pool is full, but the loop has to stop there rather than run through the whole count.
  EXPECT_EQ(loglines([] { World::loadmapfromstring("", "a", "1,1,t,0,2000000000,"); }), 1u);
  EXPECT_EQ(Obj::nblocks, 500);
  EXPECT_EQ(Obj::ninitentities, 0);
}

TEST(World, WriterSkipsInactiveBlocksAndCountsOnlyActiveOnes) {
  Freshworld world;
  Levelfolder folder;
  std::filesystem::create_directories(folder.path() / "levels");
  World::changemapsize(1, 1);
  World::tileset = "t";
  Obj::createblock(Obj::BLOCK, 1, 1, 1, 1);
  Obj::createblock(Obj::BLOCK, 2, 2, 2, 2);
  Obj::createblock(Obj::BLOCK, 3, 3, 3, 3);
  Obj::blocks[1].active = false;
  ASSERT_TRUE(World::savemap("", "a"));
  // The count comes before the records and must match them. Written as 3, it would make a reader
  // take the final 0, the placement count, as the type of a third block.
  EXPECT_EQ(folder.read("levels/a.txt"), "1,1,t,\n0,\n2,\n0,1,1,1,1,null,0,0,,\n0,3,3,3,3,null,0,0,,\n0,\n");
  Obj::removeallblocks();
  ASSERT_TRUE(World::savemap("", "a"));
  EXPECT_EQ(folder.read("levels/a.txt"), "1,1,t,\n0,\n0,\n0,\n");
}

// The format has no escapes: a tileset \"a,b\" would read back as tileset \"a\" with \"b\" as the
// first tile. The texts are checked before the file is created, so a refusal leaves no file
// behind.
TEST(World, WriterRefusesTextsTheFormatCannotHold) {
  struct Case {
    const char* what;
    void (*spoil)();
  } cases[] = {
      {"comma in the tileset", [] { World::tileset = "a,b"; }},
      {"line break in a door name", [] { Obj::createdoor(0, 0, "s_l", 0, 0, "two\nlines"); }},
      {"carriage return in a trigger", [] { Obj::createtrigger(0, 0, "x\r"); }},
      {"comma in a placement parameter", [] { Obj::createinitentity(0, 0, "enemy", "", "a,b"); }},
  };
  for (const Case& c : cases) {
    Freshworld world;
    Levelfolder folder;
    std::filesystem::create_directories(folder.path() / "levels");
    World::changemapsize(1, 1);
    World::tileset = "t";
    c.spoil();
    bool written = true;
    EXPECT_EQ(loglines([&] { written = World::savemap("", "a"); }), 1u) << c.what;
    EXPECT_FALSE(written) << c.what;
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "levels/a.txt")) << c.what;
  }
}

TEST(World, ChangeGoesThroughADoorIntoTheNamedMap) {
  Freshworld world;
  Levelfolder folder;
  kindfixture::registerkind<kindfixture::Recordingkind>("player");
  kindfixture::registerkind<kindfixture::Recordingkind>("enemy");
  Obj::createentity(1, 1, "enemy");
  std::int32_t player = Obj::createentity(2, 2, "player");
  Obj::createblock(Obj::BLOCK, 0, 0, 5, 5);
  Obj::entities[static_cast<std::size_t>(player)].vx = 3;
  Obj::doortox = 7;
  Obj::doortoy = 22;
  // The name splits at the underscore into stage and level. The player survives the change, is
  // stopped, and is put at the door target, given in tiles: 7 * 12 = 84 and 22 * 12 = 264.
  World::change("newgame_room2");
  EXPECT_FALSE(Obj::entities[0].active);
  const auto& p = Obj::entities[static_cast<std::size_t>(player)];
  EXPECT_EQ(p.xp, 84);
  EXPECT_EQ(p.yp, 264);
  EXPECT_EQ(p.vx, 0);
  EXPECT_EQ(World::stage, "newgame");
  EXPECT_EQ(World::level, "room2");
  EXPECT_EQ(World::mapwidth, 24);
  ASSERT_EQ(Obj::nblocks, 1) << "the old blocks go, the door of room2 comes";
  EXPECT_EQ(Obj::blocks[0].trigger, "newgame_enter");
}
