/*
 * Exercises the steps that furnish a generated map: listing candidate cells for random placement,
 * turning queued things into entities, putting keys, items and stairs into a rectangle, and
 * digging holes. The generator, the map and the path finder keep their state in statics, so the
 * fixture initialises them before a test, and loops over several cases reset what they reuse. A
 * test loads a map, calls the generator and reads the outcome back from the map tiles, the queues
 * or the calls noted by recording kinds. Seeds serve where a range or shape is checked, scripted
 * draws where an exact cell is expected.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "corvane/Astar.h"
#include "corvane/Kindfixture.h"
#include "corvane/Obj.h"
#include "corvane/Rand.h"
#include "corvane/World.h"
#include "gamecontrol/Generator.h"
#include "gamecontrol/Generatorfixture.h"
#include "gamecontrol/Localworld.h"
#include "support/Seams.h"

using corvane::Astar;
using corvane::Obj;
using corvane::Rand;
using corvane::World;
using gamecontrol::Generator;
using gamecontrol::Localworld;
using generatorfixture::addpictured;
using generatorfixture::blankmap;
using gridfixture::Cell;
using gridfixture::picture;
using gridfixture::Rows;
using kindfixture::ent;
using kindfixture::Recordingkind;
using kindfixture::registerkind;

namespace {

using Generator_ = generatorfixture::Fresh;

// The placement list borrows the path finder's arrays: the first oln entries of fcost hold x and
// those of gcost hold y. A later search may overwrite them, so read them straight after the list
// is built.
std::vector<Cell> candidates() {
  std::vector<Cell> cells;
  for (std::int32_t i = 0; i < Astar::oln; ++i) cells.emplace_back(Astar::fcost[i], Astar::gcost[i]);
  return cells;
}

// The cells marked 'o', rows from the top.
std::vector<Cell> marked(const Rows& rows) {
  // Scans in the same row-by-row order as the generator's list, because comparing two vectors also
  // compares their order.
  std::vector<Cell> cells;
  for (std::size_t y = 0; y < rows.size(); ++y)
    for (std::size_t x = 0; x < rows[y].size(); ++x)
      if (rows[y][x] == 'o') cells.emplace_back(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y));
  return cells;
}

// addroom_rect appends and raises numrooms, so the room just added sits at numrooms - 1 and gets
// its category only afterwards.
void roomof(const std::string& category, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
  Generator::addroom_rect(x, y, w, h);
  Generator::rooms[static_cast<std::size_t>(Generator::numrooms - 1)].category = category;
}

}  // namespace

// Floor cells only, never the outer ring, never inside a room kept for its own
// contents, listed row by row; the list is built even for a rejected attempt.
TEST_F(Generator_, TheCandidateListKeepsToOpenFloorOutsideSetRooms) {
  for (bool rejected : {false, true}) {
    SCOPED_TRACE(rejected);
    gridfixture::loadmap({
        "..........",
        "..#.k+....",
        "..........",
        "..........",
        "..........",
        "..........",
        "..........",
    });
    // Rooms are appended, so without this reset the second pass would add its four to those of the
    // first.
    Generator::numrooms = 0;
    roomof("rooftop_exit", 1, 3, 2, 2);
    roomof("high_ripple", 4, 3, 1, 3);
    roomof("robot_topfloor_kingpin", 7, 1, 2, 2);
    roomof("normal", 6, 4, 3, 2);
    Generator::rejectmap = rejected;
    Generator::setup_randomplacementlist();
    // Row 1 keeps x 1, 3 and 6: the wall at 2, the 'k' at 4 and the '+' at 5 are not plain floor,
    // and 7 and 8 lie in the room at 7,1. The "normal" room at 6,4 hides nothing, so its cells
    // stay listed.
    EXPECT_EQ(candidates(), marked({
                                "----------",
                                "-o-o--o---",
                                "-oooooo---",
                                "---o-oooo-",
                                "---o-oooo-",
                                "-ooo-oooo-",
                                "----------",
                            }));
    EXPECT_EQ(Astar::mapwidth, 10);
  }
}

TEST_F(Generator_, NoFloorOutsideSetRoomsLeavesAnEmptyCandidateList) {
  gridfixture::loadmap({"#####", "#...#", "#####"});
  roomof("intro_topfloor_exit", 1, 1, 3, 1);
  // A stale count, so that the zero below proves the method resets oln even when it finds no cell.
  Astar::oln = 9;
  Generator::setup_randomplacementlist();
  EXPECT_EQ(Astar::oln, 0);
}

// Queue order becomes pool order; every thing is marked as placed by its template.
TEST_F(Generator_, QueuedThingsBecomeEntitiesUnlessTheAttemptWasRejected) {
  auto& enemies = registerkind<Recordingkind>("enemy");
  auto& items = registerkind<Recordingkind>("item");
  for (bool rejected : {false, true}) {
    SCOPED_TRACE(rejected);
    enemies.calls.clear();
    items.calls.clear();
    // Emptying the pool makes the indices in the recorded strings start from 0 on both passes.
    Obj::nentity = 0;
    // The two kinds alternate because calls are recorded per kind; only the pool indices 0, 1 and
    // 2 show that the queue order held across both.
    Generator::placelater(3, 4, "enemy", "camera");
    Generator::placelater(0, 0, "item", "sword");
    Generator::placelater(5, 1, "enemy", "guard");
    Generator::rejectmap = rejected;
    Generator::placethethings();
    if (rejected) {
      EXPECT_EQ(Obj::nentity, 0);
      EXPECT_TRUE(enemies.calls.empty());
    } else {
      EXPECT_EQ(enemies.calls, (std::vector<std::string>{"create 0 at 3,4 [camera|preplaced|] rule enemy type enemy",
                                                         "create 2 at 5,1 [guard|preplaced|] rule enemy type enemy"}));
      EXPECT_EQ(items.calls, (std::vector<std::string>{"create 1 at 0,0 [sword|preplaced|] rule item type item"}))
          << "a cell on the outer ring is still created";
    }
    // The queues are emptied on both paths, otherwise the things of a rejected attempt would turn
    // up in the next one.
    EXPECT_EQ(Generator::thingstoplace.length, 0);
    EXPECT_EQ(Generator::thingstoplace_type.length, 0);
  }
}

// A room drawn left of centre queues its guard and gem; centring carries the
// queued cells along with the room.
TEST_F(Generator_, QueuedCellsFollowTheMapWhenItIsCentred) {
  blankmap(20, 12);
  addpictured(1, 1, {"%%%%%", "%G..%", "%..$%", "%%%%%"});
  Generator::centermap();
  const gamecontrol::Roomclass& room = Generator::rooms[0];
  // These two asserts prove that the room moved on both axes; had it stayed put, queued cells that
  // were never shifted would pass as well.
  ASSERT_NE(room.x, 1);
  ASSERT_NE(room.y, 1);
  ASSERT_EQ(Generator::thingstoplace.length, 2);
  EXPECT_EQ(Generator::thingstoplace_type.list[0], "guard");
  EXPECT_EQ(Cell(Generator::xplace[0], Generator::yplace[0]), Cell(room.x + 1, room.y + 1));
  EXPECT_EQ(Generator::thingstoplace_type.list[1], "gem");
  EXPECT_EQ(Cell(Generator::xplace[1], Generator::yplace[1]), Cell(room.x + 3, room.y + 2));
}

TEST_F(Generator_, PlaceiteminPutsAKeyOrAnItemInsideTheBorder) {
  auto& items = registerkind<Recordingkind>("item");
  for (std::int32_t seed : {1, 2, 3, 99}) {
    Rand::setseed(seed);
    blankmap(10, 10);
    Generator::placeitemin(4, 5, 3, 3, "key");
    EXPECT_EQ(World::at(5, 6), Localworld::KEY) << "a 3 x 3 rectangle has only its centre";
  }
  // A key becomes a map tile, while another name is created at once as an item entity, without the
  // "preplaced" mark of queued things. The single recorded call also shows that the four keys
  // created no entity.
  Generator::placeitemin(4, 5, 3, 3, "sword");
  EXPECT_EQ(items.calls, (std::vector<std::string>{"create 0 at 5,6 [sword||] rule item type item"}));

  Rand::setseed(7);
  for (int k = 0; k < 200; ++k) {
    Generator::placeitemin(2, 1, 6, 4, "key");
    // tx and ty keep the last cell chosen. The rectangle spans x 2 to 7 and y 1 to 4, so leaving
    // out its border gives 3 to 6 and 2 to 3.
    ASSERT_GE(Generator::tx, 3);
    ASSERT_LE(Generator::tx, 6);
    ASSERT_GE(Generator::ty, 2);
    ASSERT_LE(Generator::ty, 3);
  }
}

TEST_F(Generator_, PlacestairsinPicksASideThenACellOnIt) {
  // In these cases a first draw below 0.5 takes the top or bottom side, a higher one left or
  // right. The second sets the distance along the side: with width 10, 0.0 gives x 4 and 0.99
  // gives x 8. The third takes top or left below 0.5, otherwise bottom or right.
  struct Case {
    const char* name;
    std::int32_t w, h;
    std::vector<double> draws;
    Cell stairs;
  } cases[] = {
      {"top", 10, 8, {0.2, 0.0, 0.3}, {4, 3}},
      {"bottom", 10, 8, {0.49, 0.99, 0.5}, {8, 10}},
      {"left", 10, 8, {0.5, 0.99, 0.4}, {2, 7}},
      {"right", 10, 8, {0.7, 0.0, 0.9}, {11, 5}},
      {"a side of 5 always 2 in", 5, 8, {0.2, 0.99, 0.1}, {4, 3}},
      {"a side of 3 one cell in", 3, 8, {0.2, 0.5, 0.1}, {3, 3}},
      {"a side of 2 may leave the rectangle", 8, 2, {0.6, 0.99, 0.1}, {2, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    blankmap(16, 14);
    testsupport::Scriptedrand script(c.draws);
    Generator::placestairsin(2, 3, c.w, c.h);
    EXPECT_EQ(World::at(c.stairs.first, c.stairs.second), Localworld::STAIRS);
    EXPECT_EQ(script.used(), 3);
  }
}

TEST_F(Generator_, DigholeStartedOutsideItsBoxDoesNothing) {
  blankmap(40, 20);
  Rand::setseed(5);
  // Round the centre 20,10 the box covers x 10 to 30 and y 5 to 15, so each start lies just one
  // cell beyond a different edge.
  for (Cell start : {Cell{9, 10}, Cell{31, 10}, Cell{20, 4}, Cell{20, 16}})
    Generator::dighole(start.first, start.second);
  EXPECT_EQ(Rand::seed, 5) << "no draw";
  EXPECT_EQ(picture(), Rows(20, std::string(40, ' ')));
}

// One patch joined to its start, inside the 21 x 11 box round the centre; on a map
// smaller than the box it stays on the map and ends.
TEST_F(Generator_, DigholeSpreadsOnePatchInsideItsBox) {
  struct Case {
    std::int32_t w, h;
  } cases[] = {{40, 20}, {6, 4}};
  for (const Case& c : cases)
    for (std::int32_t seed = 1; seed <= 20; ++seed) {
      SCOPED_TRACE(std::to_string(c.w) + " wide, seed " + std::to_string(seed));
      blankmap(c.w, c.h);
      Rand::setseed(seed);
      const std::int32_t cx = c.w / 2, cy = c.h / 2;
      Generator::dighole(cx, cy);
      std::vector<Cell> patch;
      for (std::int32_t y = 0; y < c.h; ++y)
        for (std::int32_t x = 0; x < c.w; ++x)
          if (World::at(x, y) == Generator::HOLE) patch.emplace_back(x, y);
      // The flood below begins here without testing the cell, so the start itself must be a hole.
      ASSERT_EQ(World::at(cx, cy), Generator::HOLE);
      for (auto [x, y] : patch) {
        EXPECT_LE(std::abs(x - cx), 10);
        EXPECT_LE(std::abs(y - cy), 5);
      }
      // Joined: flood from the start over marked cells reaches them all.
      std::vector<Cell> reached{{cx, cy}};
      // The list grows while it is walked, hence the index and the size read again on each pass.
      for (std::size_t k = 0; k < reached.size(); ++k)
        for (Cell next : {Cell{reached[k].first + 1, reached[k].second}, Cell{reached[k].first - 1, reached[k].second},
                          Cell{reached[k].first, reached[k].second + 1}, Cell{reached[k].first, reached[k].second - 1}})
          if (World::at(next.first, next.second) == Generator::HOLE &&
              std::find(reached.begin(), reached.end(), next) == reached.end())
            reached.push_back(next);
      // Equal sizes are enough: beyond the start, reached takes only distinct hole cells, and
      // patch holds all the holes on the map.
      EXPECT_EQ(reached.size(), patch.size());
    }
}
