/*
 * Checks how a room record is filled, how a connection point is chosen from it and how rooms are
 * joined. Loading copies a template's cells and lists its connection points with the side each
 * faces; getconnection picks one of them with a random draw and leaves its candidates in a scratch
 * list of Generator. connectto enters two rooms in each other's lists by their index in
 * Generator::rooms and passes grounding along the joins. The room list, the scratch list and the
 * random seed are static, so the tests set them before use.
 */
#include "gamecontrol/Roomclass.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "config/Roomlegend.h"
#include "config/Roomtables.h"
#include "config/Roomview.h"
#include "corvane/Help.h"
#include "corvane/Rand.h"
#include "gamecontrol/Generator.h"
#include "gamecontrol/Localworld.h"

using corvane::Help;
using corvane::Rand;
using gamecontrol::Generator;
using gamecontrol::Localworld;
using gamecontrol::Roomclass;

namespace {

using Rows = std::vector<std::string>;

// A room of picture rows in the template alphabet at map cell (0, 0), its points
// listed as load lists them.
Roomclass pictured(const Rows& rows) {
  // The first row sets the width, so there must be a first row and the others should be as long.
  // makeconnectionlist comes last because it finds the points and their facings from the cells.
  Roomclass room;
  room.setrect(0, 0, static_cast<std::int32_t>(rows[0].size()), static_cast<std::int32_t>(rows.size()));
  for (std::size_t y = 0; y < rows.size(); ++y)
    for (std::size_t x = 0; x < rows[y].size(); ++x)
      room.pset(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y), config::roomcode(rows[y][x]).value());
  room.makeconnectionlist();
  return room;
}

// A number outside the five directions is printed as it is, so a wrong value shows in the failure
// instead of passing for a direction.
std::string dirname(std::int32_t dir) {
  switch (dir) {
    case Help::UP: return "UP";
    case Help::DOWN: return "DOWN";
    case Help::LEFT: return "LEFT";
    case Help::RIGHT: return "RIGHT";
    case Help::NODIRECTION: return "NODIRECTION";
    default: return std::to_string(dir);
  }
}

// "x,y DIR" for every listed point, in list order.
std::vector<std::string> points(const Roomclass& room) {
  std::vector<std::string> list;
  for (std::int32_t i = 0; i < room.numconnections; ++i) {
    auto p = room.connections[i];
    list.push_back(std::to_string(p.x) + "," + std::to_string(p.y) + " " + dirname(p.dir));
  }
  return list;
}

// The table is indexed by the Facing value, so its order has to follow that enum; a change of
// order there must be repeated here.
std::int32_t helpdir(roomcheck::Facing facing) {
  const std::int32_t dirs[] = {Help::LEFT, Help::UP, Help::RIGHT, Help::DOWN, Help::NODIRECTION};
  return dirs[static_cast<int>(facing)];
}

// The first `n` entries of a generator scratch list.
std::vector<std::int32_t> sorted(std::int32_t n) {
  // Copies the entries in the order getconnection left them; nothing is sorted here. The scratch
  // list is shared, so it has to be read before the next getconnection call.
  std::vector<std::int32_t> list;
  for (std::int32_t i = 0; i < n; ++i) list.push_back(Generator::connectionsort[i]);
  return list;
}

std::vector<std::int32_t> joined(const Roomclass& room) {
  std::vector<std::int32_t> list;
  for (std::int32_t i = 0; i < room.numconnectedrooms; ++i) list.push_back(room.connectedrooms[i]);
  return list;
}

}  // namespace

// Lists each picture's points in reading order. The corners fix the order of the edge tests: (0,
// 0) is LEFT rather than UP, (2, 0) UP rather than RIGHT and (2, 2) RIGHT rather than DOWN. Inside
// the room another order holds: an outside cell above wins over one to the left, and one below
// over one to the right.
TEST(Roomclass, ConnectionPointsFaceTheirEdgeFirstThenTheOutside) {
  struct Case {
    const char* what;
    Rows rows;
    std::vector<std::string> points;
  } cases[] = {
      {"middle of each edge", {"%+%", "+.+", "%+%"}, {"1,0 UP", "0,1 LEFT", "2,1 RIGHT", "1,2 DOWN"}},
      {"the four corners", {"+.+", "...", "+.+"}, {"0,0 LEFT", "2,0 UP", "0,2 LEFT", "2,2 RIGHT"}},
      {"the top edge before an outside cell to the left", {"_+.", "...", "..."}, {"1,0 UP"}},
      {"inner, outside above", {"._.", ".+.", "..."}, {"1,1 UP"}},
      {"inner, outside below", {"...", ".+.", "._.", "..."}, {"1,1 DOWN"}},
      {"inner, outside left", {"....", "._+.", "...."}, {"2,1 LEFT"}},
      {"inner, outside right", {"....", ".+_.", "...."}, {"1,1 RIGHT"}},
      {"inner, above before left", {"._..", "_+..", "...."}, {"1,1 UP"}},
      {"inner, below before right", {"....", ".+_.", "._..", "...."}, {"1,1 DOWN"}},
      {"inner, walled in", {"...", ".+.", "..."}, {"1,1 NODIRECTION"}},
      {"no code-7 cell", {"%%%", "%._", "%%%"}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Roomclass room = pictured(c.rows);
    EXPECT_EQ(points(room), c.points);
    // Points start out in use, even those that face nowhere. That keeps the ones facing a side out
    // of a getconnection call without a direction until they are freed.
    for (std::int32_t i = 0; i < room.numconnections; ++i) EXPECT_TRUE(room.connections[i].inuse) << i;
  }
}

// One record takes the templates in turn, so whatever a load fails to reset from the template
// before it shows up here. The grounding and the three joins set first must be gone after the
// first load.
TEST(Roomclass, LoadsEveryTemplateOfTheLibraryIntoOneRecord) {
  Roomclass room;
  room.grounded = true;
  room.numconnectedrooms = 3;
  int templates = 0, allpoints = 0;
  for (const auto& category : config::roomtables::CATEGORIES) {
    const std::string name(category.name);
    for (int index = 0; index < category.count; ++index) {
      roomcheck::Roomview view(name, index);
      SCOPED_TRACE(view.name());
      room.load(4, 9, name, index);
      ASSERT_EQ(room.width, view.w);
      ASSERT_EQ(room.height, view.h);
      EXPECT_EQ(room.x, 4);
      EXPECT_EQ(room.y, 9);
      EXPECT_EQ(room.category, name);
      EXPECT_EQ(room.roomnumber, index);
      EXPECT_FALSE(room.grounded);
      EXPECT_EQ(room.numconnectedrooms, 0);
      int wrongcells = 0, wrongodds = 0;
      for (roomcheck::Cell cell : view.all()) {
        wrongcells += room.at(cell.x, cell.y) != view.at(cell);
        // Odds are read by packed index, the column plus the row's offset from vmult, and are 48
        // in each cell of a loaded room.
        wrongodds += room.odds[cell.x + room.vmult[cell.y]] != 48;
      }
      EXPECT_EQ(wrongcells, 0);
      EXPECT_EQ(wrongodds, 0);
      auto expected = view.find(roomcheck::CONNECTION);
      ASSERT_EQ(room.numconnections, static_cast<std::int32_t>(expected.size()));
      for (std::size_t k = 0; k < expected.size(); ++k) {
        auto point = room.connections[static_cast<int>(k)];
        EXPECT_EQ((roomcheck::Cell{point.x, point.y}), expected[k]) << k;
        EXPECT_EQ(dirname(point.dir), dirname(helpdir(view.facing(expected[k])))) << k;
      }
      ++templates;
      allpoints += room.numconnections;
    }
  }
  // The fixed totals guard the loops themselves: a category dropped from the table would otherwise
  // pass unnoticed. A new template means raising them by what it brings.
  EXPECT_EQ(templates, 206);
  EXPECT_EQ(allpoints, 756);
}

// The odds come from the name and are set even when no template is found: normal 20 gives an empty
// room with odds 2. Of the names here, those with ripple give 1, those with exit 3 and the rest 2;
// ripple_exit gives 1, so ripple wins over exit.
TEST(Roomclass, DoorOddsFollowTheCategoryName) {
  struct Case {
    const char* category;
    std::int32_t index;
    std::int32_t doorodds;
    bool empty;
  } cases[] = {
      {"robot_topfloor_ripple", 0, 1, false}, {"intro_ripple", 3, 1, false}, {"rooftop_exit", 2, 3, false},
      {"high_topfloor_exit", 0, 3, false},    {"normal", 0, 2, false},       {"intro_topfloor_kingpin", 1, 2, false},
      {"ripple_exit", 0, 1, true},            {"normal", 20, 2, true},       {"exit", -1, 3, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.category) + " " + std::to_string(c.index));
    Roomclass room;
    room.load(2, 3, c.category, c.index);
    EXPECT_EQ(room.doorodds, c.doorodds);
    EXPECT_EQ(room.width == 0 && room.height == 0 && room.numconnections == 0, c.empty);
  }
}

// A real template is loaded first, so the emptiness afterwards is the failed load's doing and not
// the state of a new record. The seed stays at 99, as getconnection draws nothing when it has
// nothing to choose from.
TEST(Roomclass, ARoomTheLibraryLacksHasNoCellsAndNoPoints) {
  Roomclass room;
  room.load(5, 5, "normal", 0);
  room.connectedrooms.set(0, 4);
  room.numconnectedrooms = 1;
  room.grounded = true;
  room.load(5, 5, "nowhere", 0);
  EXPECT_EQ(room.width, 0);
  EXPECT_EQ(room.height, 0);
  EXPECT_EQ(room.numconnections, 0);
  EXPECT_EQ(room.numconnectedrooms, 0);
  EXPECT_FALSE(room.grounded);
  EXPECT_EQ(room.at(0, 0), 0);
  Rand::setseed(99);
  EXPECT_EQ(room.getconnection(), -1);
  EXPECT_EQ(room.getconnection(Help::LEFT), -1);
  EXPECT_EQ(Rand::seed, 99);
  EXPECT_EQ(room.blockat(5, 5), Localworld::FLOOR);
}

// With a width of 3, cell (3, 0) would pack to index 3, which is cell (0, 1), so x needs its own
// bounds check. The raw arrays are scanned because at hides cells outside the room and could not
// show a stray write.
TEST(Roomclass, CellsOutsideTheRoomReadZeroAndIgnoreWrites) {
  Roomclass room;
  room.setrect(0, 0, 3, 2);
  for (auto [cx, cy] : {std::pair{3, 0}, {-1, 0}, {0, 2}, {0, -1}}) {
    room.pset(cx, cy, 71);
    room.psetodds(cx, cy, 5);
    EXPECT_EQ(room.at(cx, cy), 0) << cx << "," << cy;
  }
  int written = 0;
  for (int i = 0; i < room.contents.length(); ++i) written += room.contents[i] != 0 || room.odds[i] != 0;
  EXPECT_EQ(written, 0) << "a write past the width must not land on the next row";
  room.pset(2, 1, 71);
  EXPECT_EQ(room.at(2, 1), 71);
  // Index 5 is 2 + 1 * 3, the last cell of this room.
  EXPECT_EQ(room.contents[5], 71) << "packed by the room's own width";
  room.clear();
  EXPECT_EQ(room.at(2, 1), 0);
}

TEST(Roomclass, GetconnectionWithoutAPointFacingTheWayDrawsNothing) {
  Roomclass room = pictured({"%%%", "+.+", "%%%"});
  // The stale 9 shows that the candidate count is reset also by a call that finds nothing.
  Generator::numconnectionsort = 9;
  Rand::setseed(1234);
  EXPECT_EQ(room.getconnection(Help::DOWN), -1);
  EXPECT_EQ(Rand::seed, 1234);
  EXPECT_EQ(Generator::numconnectionsort, 0);
  EXPECT_EQ(room.getconnection(), -1) << "every point faces a side and is in use";
  EXPECT_EQ(Rand::seed, 1234);
}

// Foretells the choice: the candidate is at floor(draw * count), so for {2, 4} a draw of 0.3 gives
// point 2 and one of 0.7 gives point 4. A single candidate, as with RIGHT, still costs a draw, so
// the seed moves on one step either way.
TEST(Roomclass, GetconnectionChoosesAmongTheCandidatesWithOneDraw) {
  // Points 0 UP, 1 LEFT, 2 NODIRECTION, 3 RIGHT, 4 NODIRECTION.
  Roomclass room = pictured({"%+%%%", "+.+..", "%...+", "%.+.%", "%%%%%"});
  ASSERT_EQ(points(room),
            (std::vector<std::string>{"1,0 UP", "0,1 LEFT", "2,1 NODIRECTION", "4,2 RIGHT", "2,3 NODIRECTION"}));
  struct Case {
    const char* what;
    std::int32_t direction;
    std::vector<std::int32_t> candidates;
  } cases[] = {
      {"fresh, no direction: the points facing nowhere", Help::NODIRECTION, {2, 4}},
      {"a direction: its points, in use or not", Help::RIGHT, {3}},
  };
  std::set<std::int32_t> chosen;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Seeds spread over the range: the first draw from a small seed is tiny.
    for (std::int32_t seed = 1; seed < 2000000000; seed += 49979687) {
      Rand::setseed(seed);
      double draw = Rand::prandom();
      std::int32_t after = Rand::seed;
      Rand::setseed(seed);
      std::int32_t point = room.getconnection(c.direction);
      EXPECT_EQ(sorted(Generator::numconnectionsort), c.candidates);
      EXPECT_EQ(point, c.candidates[static_cast<std::size_t>(std::floor(draw * c.candidates.size()))]) << seed;
      EXPECT_EQ(Rand::seed, after) << "one draw";
      chosen.insert(point);
    }
  }
  EXPECT_EQ(chosen, (std::set<std::int32_t>{2, 3, 4}));

  // use on a point that is in use frees it. Point 1 faces LEFT, so only being free lets it in
  // beside 2 and 4, which face nowhere. Whichever point is chosen is in use afterwards.
  room.connections.ref(1).use();
  Rand::setseed(7);
  std::int32_t point = room.getconnection();
  EXPECT_EQ(sorted(Generator::numconnectionsort), (std::vector<std::int32_t>{1, 2, 4})) << "a freed point joins";
  EXPECT_TRUE(room.connections[point].inuse);
}

// The first argument is the room's own index, the second the other room's. One call writes both
// lists, so joining again from either side finds the entry and adds none.
TEST(Roomclass, JoiningTwiceLeavesOneEntryOnEachSide) {
  Generator::rooms.resize(6);
  auto& rooms = Generator::rooms;
  rooms[2].connectto(2, 5);
  rooms[2].connectto(2, 5);
  rooms[5].connectto(5, 2);
  EXPECT_EQ(joined(rooms[2]), std::vector<std::int32_t>{5});
  EXPECT_EQ(joined(rooms[5]), std::vector<std::int32_t>{2});
  EXPECT_TRUE(rooms[2].isconnectedtoroom(5));
  EXPECT_TRUE(rooms[5].isconnectedtoroom(2));
  EXPECT_FALSE(rooms[2].isconnectedtoroom(3));
  for (const auto& room : rooms) EXPECT_FALSE(room.grounded);
}

// Each block starts from six fresh rooms and reads their flags as one letter per room: GGG...
// means that rooms 0, 1 and 2 are grounded.
TEST(Roomclass, GroundingSpreadsThroughJoinsWhicheverSideHasIt) {
  auto grounded = [] {
    std::string flags;
    for (const auto& room : Generator::rooms) flags += room.grounded ? 'G' : '.';
    return flags;
  };
  auto& rooms = Generator::rooms;

  rooms.assign(6, Roomclass{});
  rooms[1].connectto(1, 2);
  rooms[0].grounded = true;
  rooms[0].connectto(0, 1);
  EXPECT_EQ(grounded(), "GGG...") << "through a chain from the grounded side";

  rooms.assign(6, Roomclass{});
  rooms[4].grounded = true;
  rooms[3].connectto(3, 4);
  EXPECT_EQ(grounded(), "...GG.") << "to the side that joins a grounded room";

  // Rooms 1, 2 and 3 form a ring before room 0 joins. The flood ends because a grounded room
  // passes nothing on; without that stop it would go round the ring for ever.
  rooms.assign(6, Roomclass{});
  rooms[1].connectto(1, 2);
  rooms[2].connectto(2, 3);
  rooms[3].connectto(3, 1);
  rooms[0].grounded = true;
  rooms[0].connectto(0, 1);
  EXPECT_EQ(grounded(), "GGGG..") << "into a ring, which ends the flood";
  EXPECT_EQ(joined(rooms[1]), (std::vector<std::int32_t>{2, 3, 0}));

  rooms.assign(6, Roomclass{});
  rooms[0].grounded = true;
  rooms[0].connectto(0, 1);
  rooms[1].connectto(1, 2);
  rooms[2].connectto(2, 0);
  EXPECT_EQ(grounded(), "GGG...") << "closing a grounded ring";
  EXPECT_EQ(joined(rooms[0]), (std::vector<std::int32_t>{1, 2}));

  // The second join adds no entry but still passes on room 0's flag, so room 1 becomes grounded.
  rooms.assign(6, Roomclass{});
  rooms[0].connectto(0, 1);
  rooms[0].grounded = true;
  rooms[0].connectto(0, 1);
  EXPECT_EQ(grounded(), "GG....") << "joining again passes a grounding set since";

  // Room 2 stays ungrounded, so code must not set the flag by hand first and expect groundroom to
  // carry it through the joins.
  rooms.assign(6, Roomclass{});
  rooms[1].connectto(1, 2);
  rooms[1].grounded = true;
  rooms[1].groundroom();
  EXPECT_EQ(grounded(), ".G....") << "an already grounded room passes nothing on";
}

// With two rooms, index 2 lies just past the end and -1 before the start; both are ignored, even
// by a grounded room that would have something to pass on.
TEST(Roomclass, JoiningARoomTheGeneratorLacksChangesNothing) {
  Generator::rooms.resize(2);
  Generator::rooms[0].grounded = true;
  Generator::rooms[0].connectto(0, 2);
  Generator::rooms[0].connectto(0, -1);
  EXPECT_EQ(Generator::rooms[0].numconnectedrooms, 0);
}
