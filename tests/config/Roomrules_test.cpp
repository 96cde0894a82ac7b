// The rules each family of room templates obeys beyond its table rows: how its
// cells join, where its doors stand, what lies behind locks, and how its rooms
// fit together on the floors that use them.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "config/Roomcache.h"
#include "config/Roomrows.h"
#include "config/Roomview.h"

using namespace roomcheck;
using config::Roomcache;

namespace {

// Indices run from 0 without gaps, so the arrays read by room.index further down need one entry
// per template.
std::vector<Roomview> category(const std::string& name) {
  std::vector<Roomview> list;
  for (int i = 0; i < Roomcache::numrooms(name); ++i) list.emplace_back(name, i);
  return list;
}

std::string trace(const Roomview& room) { return room.name() + "\n" + room.picture(); }

int countreached(const std::vector<bool>& seen) {
  return static_cast<int>(std::count(seen.begin(), seen.end(), true));
}

std::vector<Cell> opencells(const Roomview& room) {
  std::vector<Cell> list;
  for (Cell c : room.all())
    if (room.open(c)) list.push_back(c);
  return list;
}

// Floods from the first cell alone: steps go both ways, so cells that all join it also join one
// another. Doors and locked doors count as passable here. An empty list passes, so callers that
// need cells must check for them first.
bool alljoined(const Roomview& room, const std::vector<Cell>& cells) {
  if (cells.empty()) return true;
  auto seen = room.reachopen({cells.front()});
  return std::all_of(cells.begin(), cells.end(), [&](Cell c) { return room.reached(seen, c); });
}

bool notlocked(const Roomview& room, Cell c) { return room.open(c) && room.at(c) != LOCKEDDOOR; }

std::vector<Cell> rowcells(const Roomview& room, int y) {
  std::vector<Cell> list;
  for (int x = 0; x < room.w; ++x)
    if (room.open({x, y})) list.push_back({x, y});
  return list;
}

// The lookup key is the category, a space and the index, without the quotes that name() adds. A
// missing row throws, which fails the test that asked.
const Row& rowof(const Roomview& room) {
  const Row* row = findrow(room.category + " " + std::to_string(room.index));
  if (!row) throw std::logic_error("no row for " + room.name());
  return *row;
}

// Doors on the border are judged too: instraightwall counts a side off the template as open, so a
// door at (3, 0) passes with walls at (2, 0) and (4, 0) and an open cell at (3, 1).
void expectdoorsinstraightwalls(const Roomview& room, const std::set<Cell>& exempt = {}) {
  for (Cell c : room.all()) {
    int code = room.at(c);
    if ((code == DOOR || code == LOCKEDDOOR) && !exempt.contains(c)) {
      EXPECT_TRUE(room.instraightwall(c)) << trace(room) << c.x << "," << c.y;
    }
  }
}

}  // namespace

TEST(Roomcache, RippleRoomsJoinAllTheirOpenCells) {
  for (const auto* name : {"intro_ripple", "high_ripple"})
    for (const auto& room : category(name)) EXPECT_TRUE(alljoined(room, opencells(room))) << trace(room);
  for (const auto& room : category("intro_ripple")) {
    for (Cell c : room.all())
      if (room.at(c) == DOOR || room.at(c) == LOCKEDDOOR) {
        EXPECT_FALSE(room.onborder(c)) << trace(room);
      }
    expectdoorsinstraightwalls(room);
  }
}

TEST(Roomcache, RobotRoomsHoldOneWalkableAreaReachingAConnection) {
  for (const auto* name : {"robot_normal", "robot_ripple", "robot_bottomright", "robot_connection", "robot_exit"})
    for (const auto& room : category(name)) {
      auto cells = opencells(room);
      ASSERT_FALSE(cells.empty()) << trace(room);
      EXPECT_TRUE(alljoined(room, cells)) << trace(room);
      // One usable connection is enough, since the check above demands that all open cells join. A
      // room with no connection fails, as any_of is false on an empty list.
      auto points = room.find(CONNECTION);
      EXPECT_TRUE(std::any_of(points.begin(), points.end(), [&](Cell p) {
        return room.open(Roomview::inward(p, room.facing(p)));
      })) << trace(room);
    }
}

TEST(Roomcache, LockedClosetsHoldTheirTreasure) {
  struct Closet {
    const char* room;
    std::vector<int> inside;  // codes found only behind the locked door
  } closets[] = {
      {"intro_ripple 18", {GEM, 24, KEY, 83}},
      {"high_ripple 3", {GEM, 25}},
      {"high_ripple 7", {25, 72, 73, 74, 75}},
      {"high_topfloor_long 3", {GEM}},
  };
  for (const auto& closet : closets) {
    auto [name, index] = parseroom(closet.room);
    Roomview room(name, index);
    // Start from every open cell that no locked door shuts in: the connection
    // points' doorways, or a top-floor piece's openings.
    std::vector<Cell> entries = room.openings();
    // Connection cells are not open themselves, so openings() leaves them out and the cell inward
    // of each is added instead. An entry that is blocked adds nothing, as reach drops seeds that
    // do not pass.
    for (Cell p : room.find(CONNECTION)) entries.push_back(Roomview::inward(p, room.facing(p)));
    auto free = room.reach(entries, [&](Cell c) { return notlocked(room, c); });
    auto all = room.reachopen(entries);
    for (int code : closet.inside)
      for (Cell c : room.find(code)) {
        EXPECT_FALSE(room.reached(free, c)) << trace(room) << code;
        EXPECT_TRUE(room.reached(all, c)) << trace(room) << code;
      }
  }
}

TEST(Roomcache, TopFloorPiecesOpenOntoTheHall) {
  for (const auto* name : {"intro_topfloor", "intro_topfloor_exit", "intro_topfloor_kingpin", "high_topfloor_exit",
                           "high_topfloor_kingpin", "high_topfloor_single"})
    for (const auto& room : category(name)) {
      SCOPED_TRACE(trace(room));
      std::string id = room.category + " " + std::to_string(room.index);
      for (Cell c : room.border()) {
        int code = room.at(c);
        bool allowed = code == WALL || code == FLOOR || code == DOOR || code == LOCKEDDOOR ||
                       (id == "intro_topfloor_exit 5" && c == Cell{5, 5} && code == 83) ||
                       (id == "high_topfloor_exit 4" && (c.x == 0 || c.x == 7) && code == 67);
        EXPECT_TRUE(allowed) << c.x << "," << c.y;
      }
      auto openings = room.openings();
      ASSERT_FALSE(openings.empty());
      // Starting from all openings together lets a piece fall into separate parts, as long as each
      // part has an opening of its own.
      auto joined = room.reachopen(openings);
      for (Cell c : opencells(room)) EXPECT_TRUE(room.reached(joined, c)) << c.x << "," << c.y;
      if (room.category.starts_with("intro")) expectdoorsinstraightwalls(room);

      const Row& row = rowof(room);
      auto stairs = room.find(STAIRS);
      // A negative count in the row means nothing is demanded for this template. Otherwise exactly
      // one stairs cell is required before stairs[0] is read.
      if (row.fewestdoors >= 0) {
        ASSERT_EQ(stairs.size(), 1u);
        // Counts the doors on the cheapest route that avoids locks: with a short way through two
        // doors and a long way through one, the answer is 1. It is -1 when no such route exists,
        // which fails against the row's count.
        EXPECT_EQ(room.fewest(openings, stairs[0], DOOR, [&](Cell c) { return notlocked(room, c); }), row.fewestdoors);
      }
      if (row.fewestlocked >= 0) {
        ASSERT_EQ(stairs.size(), 1u);
        EXPECT_EQ(room.fewest(openings, stairs[0], LOCKEDDOOR, [&](Cell c) { return room.open(c); }),
                  row.fewestlocked);
      }
    }
}

TEST(Roomcache, IntroTopFloorKeysAndStairs) {
  for (const auto& room : category("intro_topfloor")) {
    SCOPED_TRACE(trace(room));
    EXPECT_TRUE(alljoined(room, opencells(room)));
    auto keys = room.find(KEY);
    ASSERT_EQ(keys.size(), 1u);
    int doors = room.fewest(room.openings(), keys[0], DOOR, [&](Cell c) { return room.open(c); });
    EXPECT_EQ(doors, room.index == 0 ? 1 : 0);
  }
  for (const auto& room : category("intro_topfloor_exit")) {
    SCOPED_TRACE(trace(room));
    Cell stairs = room.find(STAIRS).at(0);
    EXPECT_TRUE(stairs.x >= 1 && stairs.x <= 3);
    for (int y = 0; y < room.h; ++y) EXPECT_EQ(room.at(0, y), WALL);
    if (room.index != 2) {
      for (int x = 0; x < room.w; ++x) EXPECT_EQ(room.at(x, 0), WALL);
    }
  }
  // The kingpin 3 keys wait in a dead end behind the left locked door.
  Roomview kingpin("intro_topfloor_kingpin", 3);
  // The flood starts on the locked door cell itself and passes all doors, so it yields the entire
  // area joined to that door. Six cells of row 1 and nothing else means there is no way on into
  // the rest of the room.
  auto deadend = kingpin.reachopen({{0, 1}});
  std::vector<Cell> inside;
  for (Cell c : kingpin.all())
    if (kingpin.reached(deadend, c)) inside.push_back(c);
  const std::vector<Cell> expected{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}};
  EXPECT_EQ(inside, expected);
  EXPECT_EQ(kingpin.at(0, 1), LOCKEDDOOR);
  EXPECT_EQ(kingpin.at(6, 4), LOCKEDDOOR);
}

TEST(Roomcache, HighTopFloorExitsReachTheirStairsWithoutALock) {
  for (const auto& room : category("high_topfloor_exit")) {
    Cell stairs = room.find(STAIRS).at(0);
    auto free = room.reach(room.openings(), [&](Cell c) { return notlocked(room, c); });
    EXPECT_TRUE(room.reached(free, stairs)) << trace(room);
  }
}

TEST(Roomcache, TwoSlotRoomsBringOneKeyMoreThanLocks) {
  for (const auto* name : {"high_topfloor_long", "high_topfloor_tall"})
    for (const auto& room : category(name)) {
      SCOPED_TRACE(trace(room));
      for (Cell c : room.border()) {
        int code = room.at(c);
        EXPECT_TRUE(code == WALL || code == FLOOR || code == DOOR) << c.x << "," << c.y;
      }
      auto openings = room.openings();
      ASSERT_FALSE(openings.empty());
      auto joined = room.reachopen(openings);
      for (Cell c : opencells(room)) EXPECT_TRUE(room.reached(joined, c)) << c.x << "," << c.y;
      EXPECT_EQ(room.count(KEY) - room.count(LOCKEDDOOR), 1);
      // The count alone would also hold with every key shut in, so at least one key must lie in
      // reach before any lock is opened.
      auto free = room.reach(openings, [&](Cell c) { return notlocked(room, c); });
      auto keys = room.find(KEY);
      EXPECT_TRUE(std::any_of(keys.begin(), keys.end(), [&](Cell k) { return room.reached(free, k); }));
    }
}

TEST(Roomcache, ShopFloorKeepsItsItemsBehindLocks) {
  for (const auto& room : category("shopfloor")) {
    SCOPED_TRACE(trace(room));
    auto stairs = room.find(STAIRS);
    ASSERT_EQ(stairs.size(), 2u);
    // One flood, stopped by locks, answers all three questions: the other stairs and the KEYNPC
    // cell must be in it, COLLECTABLE cells must not.
    auto free = room.reach({stairs[0]}, [&](Cell c) { return notlocked(room, c); });
    EXPECT_TRUE(room.reached(free, stairs[1]));
    for (Cell c : room.find(COLLECTABLE)) EXPECT_FALSE(room.reached(free, c)) << c.x << "," << c.y;
    EXPECT_TRUE(room.reached(free, room.find(KEYNPC).at(0)));
  }
}

TEST(Roomcache, SameAndRelatedLayouts) {
  auto cells = [](const char* name, int index) { return Roomview(name, index).cells; };
  const std::vector<std::vector<std::pair<const char*, int>>> identical = {
      {{"normal", 0}, {"normal", 15}},
      {{"normal", 4}, {"normal", 9}, {"normal", 11}},
      {{"normal", 17}, {"normal", 19}},
      {{"big", 5}, {"big", 9}},
      {{"exit", 1}, {"exit", 5}},
      {{"exit", 4}, {"exit", 7}, {"robot_exit", 0}, {"robot_exit", 1}},
  };
  for (const auto& group : identical)
    for (const auto& [name, index] : group) EXPECT_EQ(cells(name, index), cells(group[0].first, group[0].second)) << name << index;

  // Layouts that differ in a few named cells only.
  auto differences = [](const Roomview& a, const Roomview& b) {
    // Walks the first template row by row, so the expected lists below are ordered by y and then
    // x: (4, 2) comes before (1, 14).
    std::vector<Cell> list;
    for (Cell c : a.all())
      if (a.at(c) != b.at(c)) list.push_back(c);
    return list;
  };
  Roomview tall9("high_topfloor_tall", 9), tall10("high_topfloor_tall", 10);
  EXPECT_EQ(differences(tall9, tall10), (std::vector<Cell>{{4, 2}, {1, 14}}));
  EXPECT_EQ(tall9.at(4, 2), tall10.at(1, 14));
  EXPECT_EQ(tall9.at(1, 14), tall10.at(4, 2));
  EXPECT_EQ(differences(Roomview("robot_topfloor_alt", 0), Roomview("robot_topfloor_alt", 1)),
            (std::vector<Cell>{{1, 2}, {7, 6}}));
  EXPECT_EQ(differences(Roomview("robot_topfloor_middle", 5), Roomview("robot_topfloor_middle", 6)),
            (std::vector<Cell>{{1, 1}, {2, 1}, {3, 1}, {5, 1}, {1, 2}, {7, 6}, {3, 7}, {5, 7}, {6, 7}, {7, 7}}));

  // Turns and mirrors.
  auto same = [](const Roomview& a, const Roomview& b, const std::function<Cell(Cell)>& map) {
    // The map leads from a cell of a to the cell of b that must hold the same code. Passing one
    // room twice tests its own symmetry. A mapped cell outside b reads as -1 and breaks the match.
    for (Cell c : a.all())
      if (a.at(c) != b.at(map(c))) return false;
    return true;
  };
  Roomview shop0("shopfloor", 0), shop1("shopfloor", 1);
  EXPECT_TRUE(same(shop0, shop1, [](Cell c) { return Cell{c.x, 13 - c.y}; }));
  EXPECT_TRUE(same(shop0, shop0, [](Cell c) { return Cell{18 - c.x, c.y}; }));
  Roomview exit0("rooftop_exit", 0), exit1("rooftop_exit", 1), exit2("rooftop_exit", 2);
  auto diagonal = [](Cell c) { return Cell{c.y, c.x}; };
  EXPECT_TRUE(same(exit0, exit1, diagonal));
  EXPECT_TRUE(same(exit2, exit2, diagonal));
  Roomview gem0("rooftop_gemroom", 0), gem1("rooftop_gemroom", 1);
  EXPECT_TRUE(same(gem0, gem0, [](Cell c) { return Cell{14 - c.x, 14 - c.y}; }));
  // A quarter turn: (0, 0) goes to (14, 0), then (14, 14), then (0, 14). Together with the mirror
  // on the next line it gives the room every turn and mirror of a square.
  EXPECT_TRUE(same(gem1, gem1, [](Cell c) { return Cell{14 - c.y, c.x}; }));
  EXPECT_TRUE(same(gem1, gem1, [](Cell c) { return Cell{14 - c.x, c.y}; }));
}

namespace {

// The rooms of the shaft from top to bottom, one entry per slot. Two categories fill two slots
// each, so a test of single rooms skips repeats, while the count of stacks needs all seven.
const char* const SHAFT[] = {"robot_topfloor_kingpin", "robot_topfloor_ripple", "robot_topfloor_alt",
                             "robot_topfloor_middle", "robot_topfloor_ripple", "robot_topfloor_alt",
                             "robot_topfloor_exit"};

// Open cells of a shaft room labelled by the part they belong to, doors and locks passable.
struct Shaftroom {
  int parts = 0;
  std::vector<int> top, bottom;  // part of each column's cell in the top and bottom rows, -1 when wall
  int stairs = -1;

  explicit Shaftroom(const Roomview& room) : top(9, -1), bottom(9, -1) {
    std::vector<int> label(room.cells.size(), -1);
    for (Cell c : room.all()) {
      // Skips walls, which keep -1, and cells an earlier flood has labelled, so that each part is
      // flooded once. In a room split in two, the first part gets 0, the second 1, and parts ends
      // at 2.
      if (!room.open(c) || label[static_cast<std::size_t>(c.y * room.w + c.x)] >= 0) continue;
      auto seen = room.reachopen({c});
      for (std::size_t i = 0; i < seen.size(); ++i)
        if (seen[i]) label[i] = parts;
      ++parts;
    }
    auto at = [&](Cell c) { return label[static_cast<std::size_t>(c.y * room.w + c.x)]; };
    for (int x = 0; x < 9; ++x) {
      top[static_cast<std::size_t>(x)] = at({x, 0});
      bottom[static_cast<std::size_t>(x)] = at({x, room.h - 1});
    }
    auto stairs = room.find(STAIRS);
    if (!stairs.empty()) this->stairs = at(stairs[0]);
  }
};

}  // namespace

TEST(Roomcache, RobotTopFloorRoomsStackIntoTheShaft) {
  std::set<std::string> seen;
  for (const char* name : SHAFT) {
    if (!seen.insert(name).second) continue;
    for (const auto& room : category(name)) {
      SCOPED_TRACE(trace(room));
      const std::set<int> allowed = {WALL, FLOOR, DOOR, LOCKEDDOOR, COLLECTABLE, STAIRS, 24,
                                     68,   69,    72,   73,         74,          75,     76, 88, 165, 234};
      for (int code : room.cells) EXPECT_TRUE(allowed.contains(code)) << code;

      // Nothing is shut in: every open cell is reached from the top or bottom row.
      auto ends = rowcells(room, 0);
      for (Cell c : rowcells(room, room.h - 1)) ends.push_back(c);
      auto reached = room.reachopen(ends);
      // Equal counts are enough: the flood enters open cells only, so a cell it missed would make
      // its count smaller.
      EXPECT_EQ(countreached(reached), static_cast<int>(opencells(room).size()));

      const std::map<std::string, std::set<Cell>> opencorners = {
          {"robot_topfloor_kingpin 4", {{0, 0}, {8, 0}, {8, 8}}},
          {"robot_topfloor_middle 4", {{0, 0}, {8, 0}, {0, 8}, {8, 8}}},
          {"robot_topfloor_middle 7", {{0, 0}, {8, 0}}},
          {"robot_topfloor_ripple 4", {{8, 0}, {0, 8}}},
      };
      auto corners = opencorners.find(room.category + " " + std::to_string(room.index));
      for (Cell c : {Cell{0, 0}, Cell{8, 0}, Cell{0, room.h - 1}, Cell{8, room.h - 1}}) {
        bool open = corners != opencorners.end() && corners->second.contains(c);
        EXPECT_EQ(room.at(c) != WALL, open) << c.x << "," << c.y;
      }
      std::set<Cell> exempt;
      // The door at (4, 8) in the bottom row of this one template is excused from both checks:
      // standing in a straight wall and keeping off the border.
      if (room.category == "robot_topfloor_ripple" && room.index == 2) exempt = {{4, 8}};
      expectdoorsinstraightwalls(room, exempt);
      for (Cell c : room.border())
        if (room.at(c) == DOOR || room.at(c) == LOCKEDDOOR) {
          EXPECT_TRUE(exempt.contains(c)) << c.x << "," << c.y;
        }
    }
  }
}

TEST(Roomcache, RobotTopFloorKingpinsLockTheirStairs) {
  for (const auto& room : category("robot_topfloor_kingpin")) {
    SCOPED_TRACE(trace(room));
    auto bottom = rowcells(room, room.h - 1);
    EXPECT_TRUE(alljoined(room, bottom));
    auto free = room.reach(bottom, [&](Cell c) { return notlocked(room, c); });
    auto all = room.reachopen(bottom);
    Cell stairs = room.find(STAIRS).at(0);
    EXPECT_FALSE(room.reached(free, stairs));
    EXPECT_TRUE(room.reached(all, stairs));
    std::vector<Cell> lockedpart;
    // Cells gained only by passing a lock, with the lock cells themselves left out, since the
    // row's part counts what lies behind them.
    for (Cell c : room.all())
      if (room.reached(all, c) && !room.reached(free, c) && room.at(c) != LOCKEDDOOR) lockedpart.push_back(c);
    EXPECT_EQ(static_cast<int>(lockedpart.size()), rowof(room).part);
    for (Cell c : lockedpart) EXPECT_TRUE(room.at(c) == FLOOR || room.at(c) == STAIRS) << c.x << "," << c.y;
    for (Cell c : rowcells(room, 0))
      if (room.index == 2) {
        EXPECT_FALSE(room.reached(free, c));
      }
  }
}

TEST(Roomcache, RobotTopFloorPassagesJoinTopAndBottom) {
  for (const auto* name : {"robot_topfloor_ripple", "robot_topfloor_alt", "robot_topfloor_middle"})
    for (const auto& room : category(name)) {
      SCOPED_TRACE(trace(room));
      auto top = rowcells(room, 0), bottom = rowcells(room, room.h - 1);
      ASSERT_FALSE(top.empty());
      ASSERT_FALSE(bottom.empty());
      // Top and bottom cells go into one list, so a single joined check proves a way through the
      // room. Both rows must have cells first, or a room open at one end would pass.
      auto ends = top;
      ends.insert(ends.end(), bottom.begin(), bottom.end());
      if (room.category == "robot_topfloor_ripple" && room.index == 2) {
        // Two pockets of the bottom row, walled above and at both sides.
        for (Cell pocket : {Cell{1, 8}, Cell{7, 8}}) {
          auto alone = room.reachopen({pocket});
          EXPECT_EQ(countreached(alone), 1);
        }
        EXPECT_TRUE(room.reached(room.reachopen(top), {4, 8}));
      } else {
        EXPECT_TRUE(alljoined(room, ends));
      }
    }
  for (const auto& room : category("robot_topfloor_exit")) {
    SCOPED_TRACE(trace(room));
    for (int x = 0; x < 9; ++x) EXPECT_EQ(room.at(x, room.h - 1), WALL);
    // Stops at ordinary doors but would pass locked ones. The cells found must number the row's
    // part and all be floor, so no lock can be among them.
    auto front = room.reach(rowcells(room, 0), [&](Cell c) { return room.open(c) && room.at(c) != DOOR; });
    EXPECT_EQ(countreached(front), rowof(room).part);
    for (Cell c : room.all())
      if (room.reached(front, c)) {
        EXPECT_EQ(room.at(c), FLOOR);
      }
    auto all = room.reachopen(rowcells(room, 0));
    EXPECT_EQ(countreached(all), static_cast<int>(opencells(room).size()));
  }
}

TEST(Roomcache, RobotTopFloorStacksJoiningTheStairs) {
  // One list of labelled rooms per slot, indexed by slot and then template. Flooding happens here
  // once, so the loop over stacks works on part numbers alone.
  std::vector<std::vector<Shaftroom>> rooms;
  for (const char* name : SHAFT) {
    std::vector<Shaftroom> list;
    for (const auto& room : category(name)) list.emplace_back(room);
    rooms.push_back(std::move(list));
  }
  // Every choice of the seven templates, counted like an odometer.
  std::vector<std::size_t> pick(7, 0);
  int stacks = 0, joined = 0;
  for (;;) {
    // Shifts each room's part numbers so that they are unique in the stack. With 2, 1 and 3 parts
    // in the first three rooms the offsets run 0, 2, 3, 6, and part 1 of the third room becomes
    // node 4.
    std::vector<int> offset(8, 0);
    for (std::size_t i = 0; i < 7; ++i) offset[i + 1] = offset[i] + rooms[i][pick[i]].parts;
    std::vector<int> parent(static_cast<std::size_t>(offset[7]));
    std::iota(parent.begin(), parent.end(), 0);
    // Finds the node that stands for a joined group and points the nodes passed on the way
    // straight at it, which keeps later lookups short. Being a std::function lets it call itself
    // by name.
    std::function<int(int)> root = [&](int n) {
      return parent[static_cast<std::size_t>(n)] == n ? n : parent[static_cast<std::size_t>(n)] = root(parent[static_cast<std::size_t>(n)]);
    };
    // Six seams between seven rooms. Where the foot of the upper room and the head of the lower
    // room are both open in a column, their parts become one group; a wall on either side, -1,
    // joins nothing.
    for (std::size_t i = 0; i + 1 < 7; ++i) {
      const auto& upper = rooms[i][pick[i]];
      const auto& lower = rooms[i + 1][pick[i + 1]];
      for (std::size_t x = 0; x < 9; ++x)
        if (upper.bottom[x] >= 0 && lower.top[x] >= 0)
          parent[static_cast<std::size_t>(root(offset[i] + upper.bottom[x]))] = root(offset[i + 1] + lower.top[x]);
    }
    ++stacks;
    // Adds 1 when the stairs of the top and bottom rooms share a group. Both rooms must have
    // stairs, as a label of -1 would name no part of theirs.
    joined += root(offset[0] + rooms[0][pick[0]].stairs) == root(offset[6] + rooms[6][pick[6]].stairs);
    // Advances the first digit and, when it reaches its slot's size, sets it to 0 and carries to
    // the next. With sizes 2 and 3 the first picks are (0, 0), (1, 0), (0, 1). A carry out of the
    // seventh digit means all stacks are done.
    std::size_t digit = 0;
    while (digit < 7 && ++pick[digit] == rooms[digit].size()) pick[digit++] = 0;
    if (digit == 7) break;
  }
  // The product of the seven list sizes, so a template added to a category changes it. The second
  // number can shift when a room is merely redrawn, as it depends on which parts join.
  EXPECT_EQ(stacks, 196000);
  EXPECT_EQ(joined, 108900);
}

TEST(Roomcache, RooftopRoomsOpenOnlyWithFloor) {
  for (const auto* name : {"rooftop_exit", "rooftop_gemroom", "rooftop_ripple"})
    for (const auto& room : category(name)) {
      SCOPED_TRACE(trace(room));
      const std::set<int> allowed = {WALL, FLOOR, DOOR, LOCKEDDOOR, GEM, STAIRS, BOMB, 88, 76};
      for (int code : room.cells) EXPECT_TRUE(allowed.contains(code)) << code;
      for (Cell c : room.openings()) EXPECT_EQ(room.at(c), FLOOR) << c.x << "," << c.y;
      for (Cell c : room.all())
        if (room.at(c) == DOOR || room.at(c) == LOCKEDDOOR) {
          EXPECT_FALSE(room.onborder(c));
          // Off the border all four neighbours lie inside the template, so a door in a straight
          // wall has exactly two wall neighbours.
          int walls = 0;
          for (Cell n : Roomview::neighbours(c)) walls += room.at(n) == WALL;
          EXPECT_TRUE(room.instraightwall(c) && walls == 2) << c.x << "," << c.y;
        }
    }
}

TEST(Roomcache, RooftopExitJoinsItsStairsPastNoEntity) {
  // Both arrays are read by room.index, so a further template needs an entry in each.
  const int closets[] = {9, 9, 25};  // closet cells of each template
  const int doors[] = {1, 1, 2};     // doors of each closet
  for (const auto& room : category("rooftop_exit")) {
    SCOPED_TRACE(trace(room));
    auto stairs = room.find(STAIRS);
    ASSERT_EQ(stairs.size(), 2u);
    EXPECT_EQ(stairs[0].x + stairs[1].x, 14);
    EXPECT_EQ(stairs[0].y + stairs[1].y, 14);
    auto clear = room.reach({stairs[0]}, [&](Cell c) {
      int code = room.at(c);
      return code == FLOOR || code == DOOR || code == STAIRS;
    });
    EXPECT_TRUE(room.reached(clear, stairs[1]));
    auto outside = room.reach(room.openings(), [&](Cell c) { return room.open(c) && room.at(c) != DOOR; });
    EXPECT_TRUE(room.reached(outside, room.find(BOMB).at(0)));
    for (Cell c : room.find(88)) EXPECT_TRUE(room.reached(outside, c));
    for (Cell s : stairs) {
      auto closet = room.reach({s}, [&](Cell c) { return room.open(c) && room.at(c) != DOOR; });
      EXPECT_EQ(countreached(closet), closets[room.index]);
      int closetdoors = 0;
      for (Cell d : room.find(DOOR)) {
        auto around = Roomview::neighbours(d);
        closetdoors += std::any_of(around.begin(), around.end(), [&](Cell n) { return room.reached(closet, n); });
      }
      EXPECT_EQ(closetdoors, doors[room.index]);
    }
  }
}

TEST(Roomcache, RooftopGemsNeedOneKeyEach) {
  const int closets[] = {2, 21, 4};
  for (const auto& room : category("rooftop_gemroom")) {
    SCOPED_TRACE(trace(room));
    auto openings = room.openings();
    auto free = room.reach(openings, [&](Cell c) { return notlocked(room, c); });
    for (Cell gem : room.find(GEM)) {
      EXPECT_FALSE(room.reached(free, gem));
      EXPECT_EQ(room.fewest(openings, gem, LOCKEDDOOR, [&](Cell c) { return room.open(c); }), 1);
      auto closet = room.reach({gem}, [&](Cell c) { return notlocked(room, c); });
      EXPECT_EQ(countreached(closet), closets[room.index]);
      int locks = 0, tooutside = 0;
      for (Cell d : room.find(LOCKEDDOOR)) {
        auto around = Roomview::neighbours(d);
        // Locks that do not touch this closet are passed over. Those that do are counted, and
        // counted again if they also touch the area reached without a key: in template 1 four
        // locks bound the closet but only two open from outside.
        if (!std::any_of(around.begin(), around.end(), [&](Cell n) { return room.reached(closet, n); })) continue;
        ++locks;
        tooutside += std::any_of(around.begin(), around.end(), [&](Cell n) { return room.reached(free, n); });
      }
      EXPECT_EQ(locks, room.index == 1 ? 4 : 1);
      EXPECT_EQ(tooutside, room.index == 1 ? 2 : 1);
    }
  }
}

TEST(Roomcache, RooftopRipplesSealTheirTreasure) {
  // Where a template opens, the part reached from its openings and the enemies in it.
  const std::map<int, std::pair<int, int>> openparts = {{6, {-1, 2}}, {7, {-1, 2}}, {8, {12, 0}}};
  for (const auto& room : category("rooftop_ripple")) {
    SCOPED_TRACE(trace(room));
    // With no openings the flood is empty and the checks on GEM and BOMB pass at once; what holds
    // such a template closed is the check for empty openings further down.
    auto reached = room.reachopen(room.openings());
    for (int code : {GEM, BOMB})
      for (Cell c : room.find(code)) EXPECT_FALSE(room.reached(reached, c)) << c.x << "," << c.y;
    auto part = openparts.find(room.index);
    if (part == openparts.end()) {
      EXPECT_TRUE(room.openings().empty());
      continue;
    }
    int cameras = 0;
    for (Cell c : room.find(88)) cameras += room.reached(reached, c);
    EXPECT_EQ(cameras, part->second.second);
    if (part->second.first >= 0) {
      EXPECT_EQ(countreached(reached), part->second.first);
    }
  }
  // The notches of template 8: three cells at each corner.
  Roomview notched("rooftop_ripple", 8);
  // Four floods of three cells account for the whole twelve that openparts gives for this
  // template, so the notches are all that opens.
  for (Cell corner : {Cell{0, 0}, Cell{14, 0}, Cell{0, 14}, Cell{14, 14}})
    EXPECT_EQ(countreached(notched.reachopen({corner})), 3);
}
