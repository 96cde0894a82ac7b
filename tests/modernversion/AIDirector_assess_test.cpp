/*
 * Draws small floors as text rows and checks how AIDirector judges them, which records and keys it
 * leaves, and what it adds to its tallies. assessroom takes its inputs from the static fields
 * floor and keys, so they are set before each call. The flood tests skip assessroom and run single
 * searches on the test buffer, which has to be filled from the map first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "corvane/Kindfixture.h"
#include "corvane/Obj.h"
#include "corvane/World.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Localworld.h"
#include "modernversion/AIDirector.h"
#include "modernversion/Builtfloor.h"

namespace {

using builtfloor::Floor;
using builtfloor::Rows;
using gamecontrol::Localworld;
using modernversion::AIDirector;
using Types = std::vector<std::string>;

// One drawn floor with the judgement expected of it. The last two fields have defaults so that
// rejected floors can leave them out.
struct Verdict {
  const char* name;
  // keys is handed to AIDirector and is not counted from the rows: the boxed-in guard's floor
  // passes 0 and still ends with one key tile.
  std::int32_t floor, keys;
  Rows rows;
  bool accepted;
  // Records still active afterwards, and key tiles left; unchecked for a rejection.
  Types survivors = {};
  std::int32_t keysleft = 0;
};

// clang-format off
const Verdict verdicts[] = {
    {"stairs unreachable", 2, 0, {
        "#######",
        "#E.#.>#",
        "#######"}, false},
    {"open stairs on floor 2", 2, 0, {
        "#######",
        "#E...>#",
        "#######"}, true},
    {"floor 1 reachable without a lock", 1, 0, {
        "#######",
        "#E...>#",
        "#######"}, false},
    {"floor 1 behind a lock with its key", 1, 1, {
        "#########",
        "#E.k.L.>#",
        "#########"}, true, {}, 1},
    {"key unreachable behind a second lock", 2, 1, {
        "#########",
        "#E..L..>#",
        "####L####",
        "###.k.###",
        "#########"}, false},
    {"open stairs but the design's key out of reach", 2, 1, {
        "#########",
        "#E.....>#",
        "####L####",
        "###.k.###",
        "#########"}, false},
    {"enemy in the open", 2, 0, {
        "#######",
        "#E.c.>#",
        "#######"}, false},
    {"enemy in the open on floor 5", 5, 0, {
        "#######",
        "#E.c.>#",
        "#######"}, true, {"camera"}},
    {"enemy behind a door", 2, 0, {
        "########",
        "#E.+.c>#",
        "########"}, true, {"camera"}},
    {"enemy in a doorway", 2, 0, {
        "#########",
        "#E..D..>#",
        "#########"}, false},
    {"floor 1 with two locked doors", 1, 1, {
        "#########",
        "#E.kL.L>#",
        "#########"}, false},
    {"item on a key", 5, 1, {
        "#######",
        "#E.I.>#",
        "#######"}, false},
    {"guard on a key with room round it", 5, 1, {
        "#######",
        "#E....#",
        "#..G.>#",
        "#.....#",
        "#######"}, true, {"guard"}, 1},
    {"boxed-in guard removed, its key kept", 5, 0, {
        "#########",
        "#E.....>#",
        "####+####",
        "####G####",
        "#########"}, true, {}, 1},
    {"a walled-up lock no longer counts on floor 1", 1, 1, {
        "##########",
        "#E.k.L.>.#",
        "########L#",
        "##########"}, true, {}, 1},
    {"no entrance", 2, 0, {
        "#######",
        "#....>#",
        "#######"}, false},
};
// clang-format on

TEST(AIDirector, AssessroomJudgesEachFloor) {
  for (const Verdict& v : verdicts) {
    SCOPED_TRACE(v.name);
    Floor built(v.rows);
    // Both values are static and would otherwise carry over from the previous row of the table.
    AIDirector::floor = v.floor;
    AIDirector::keys = v.keys;
    EXPECT_EQ(AIDirector::assessroom(), v.accepted);
    if (!v.accepted) continue;
    EXPECT_EQ(Floor::active(), v.survivors);
    EXPECT_EQ(Floor::count(Localworld::KEY), v.keysleft);
  }
}

TEST(AIDirector, TwoRecordsOnOneCellRejectTheFloor) {
  Floor built({
      "#######",
      "#E.$.>#",
      "#######",
  });
  AIDirector::floor = 5;
  AIDirector::keys = 0;
  // The floor passes with the gem alone, so the rejection below can come only from the second
  // record on its cell, (3,1).
  EXPECT_TRUE(AIDirector::assessroom());
  built.add(3, 1, "item", "item");
  EXPECT_FALSE(AIDirector::assessroom());
}

TEST(AIDirector, NoEntranceLeavesTheBufferUnread) {
  Floor built({"#>#"});
  // A mark that copying the map would overwrite with the wall standing there. Finding it intact
  // shows that the search for an entrance gave up before the buffer was filled.
  AIDirector::testmap[0][0] = 77;
  EXPECT_FALSE(AIDirector::assessroom());
  EXPECT_EQ(AIDirector::entrancex, -1);
  EXPECT_EQ(AIDirector::entrancey, -1);
  EXPECT_EQ(AIDirector::testmap[0][0], 77);
}

// The tallies count what lies on the accepted floor and add to the run's.
TEST(AIDirector, AcceptedFloorsAddTheirTallies) {
  Floor built({
      "##########",
      "#E.k.L.$>#",
      "#.i...$.i#",
      "##########",
  });
  AIDirector::floor = 2;
  AIDirector::keys = 1;
  // Starting above zero tells adding from overwriting: 3 gems from before plus the 2 drawn here
  // make 5.
  AIDirector::onthisrun_gems = 3;
  AIDirector::onthisrun_treasurelist = {"Bomb"};
  ASSERT_TRUE(AIDirector::assessroom());
  EXPECT_EQ(AIDirector::onthisfloor_lockeddoors, 1);
  EXPECT_EQ(AIDirector::onthisfloor_keys, 1);
  EXPECT_EQ(AIDirector::onthisfloor_gems, 2);
  EXPECT_EQ(AIDirector::onthisfloor_items, 2);
  EXPECT_EQ(AIDirector::onthisrun_gems, 5);
  EXPECT_EQ(AIDirector::onthisrun_keys, 1);
  // The list grows at its end and keeps duplicates, one entry for each of the two items on the
  // floor.
  EXPECT_EQ(AIDirector::onthisrun_treasurelist.vec(), (Types{"Bomb", "Tazer", "Tazer"}));
}

// Deepest level of the depth-first walk from the guard's cell, by the room round it.
TEST(AIDirector, GuardSpaceFollowsTheDepthFirstWalk) {
  struct Case {
    const char* name;
    Rows rows;
    // Levels are counted from 0 at the starting cell, so two cells in a row give 1. The long
    // corridor has nine cells and could reach 8, but the walk is cut off at 6.
    std::int32_t depth;
  };
  const Case cases[] = {
      {"shut in", {"###", "#.#", "###"}, 0},
      {"a corridor of two", {"####", "#..#", "####"}, 1},
      {"a long corridor stops at 6", {"###########", "#.........#", "###########"}, 6},
      // Up first, then the walk turns back down the side: one path 5 deep.
      {"a block taken up first", {"#####", "#...#", "#...#", "#####"}, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Floor built(c.rows);
    AIDirector::copymaptotestbuffer();
    // Cleared for every case, because the 6 reached in the long corridor could otherwise hide the
    // 5 expected after it.
    AIDirector::guardspace = 0;
    // The start is the bottom left open cell: y is 1 for the three-row maps and 2 for the block.
    // In the block no cell is more than 3 steps from there, so the 5 comes from the winding order
    // of the walk and not from distance.
    AIDirector::floodtest_guardspace(1, static_cast<std::int32_t>(c.rows.size()) - 2, 0);
    EXPECT_EQ(AIDirector::guardspace, c.depth);
  }
}

// Across a 100 x 100 floor a single winding path is found without one call per cell.
TEST(AIDirector, GoalFloodsCrossAWholeFloor) {
  Rows rows(100, std::string(100, '.'));
  for (std::size_t y = 1; y < 100; y += 2) rows[y] = std::string(100, '#');
  // Each wall row gets one gap, by turns at the right and left end: y = 1 opens at x = 99, y = 3
  // at x = 0. Every open row above the exit must therefore be crossed in full, which makes the
  // path about 5000 cells long, too deep to risk one nested call per cell.
  for (std::size_t y = 1; y < 100; y += 2) rows[y][(y / 2) % 2 == 0 ? 99 : 0] = '.';
  rows[0][0] = 'E';
  rows[98][50] = '>';
  Floor built(rows);
  AIDirector::copymaptotestbuffer();
  EXPECT_TRUE(AIDirector::floodtest_seekexit_throughlocks(0, 0));
  // The second search needs a fresh copy, since the first one has already worked on the buffer.
  // The floor holds no key, so this search has to run out of cells before it can answer false.
  AIDirector::copymaptotestbuffer();
  EXPECT_FALSE(AIDirector::floodtest_canreachkey(0, 0));
}

}  // namespace
