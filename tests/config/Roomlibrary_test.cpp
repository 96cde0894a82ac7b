// The whole room library against its design tables: sizes, code counts, the
// legend's totals and the rules that every template obeys.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "config/Roomcache.h"
#include "config/Roomlegend.h"
#include "config/Roomrows.h"
#include "config/Roomview.h"

using namespace roomcheck;
using config::Roomcache;

namespace {

// What one category should hold: its number of templates, the cells of all of them together, and
// the fewest and most connection points found in a single template.
struct Categoryfacts {
  const char* name;
  int templates;
  int cells;
  int fewestpoints;
  int mostpoints;
};

// library() walks this table too, so a category missing here would drop out of every test over the
// whole library. A change to a row also changes the sums expected in the first test below.
const Categoryfacts CATEGORIES[] = {
    {"big", 12, 1550, 12, 12},
    {"exit", 8, 484, 8, 10},
    {"high_ripple", 14, 1221, 2, 8},
    {"high_topfloor_exit", 8, 448, 0, 0},
    {"high_topfloor_kingpin", 5, 280, 0, 0},
    {"high_topfloor_long", 11, 1309, 0, 0},
    {"high_topfloor_single", 2, 112, 0, 0},
    {"high_topfloor_tall", 11, 1408, 0, 0},
    {"intro_ripple", 20, 1777, 3, 8},
    {"intro_topfloor", 10, 480, 0, 0},
    {"intro_topfloor_exit", 6, 288, 0, 0},
    {"intro_topfloor_kingpin", 4, 168, 0, 0},
    {"normal", 20, 875, 8, 8},
    {"robot_bottomright", 6, 480, 8, 8},
    {"robot_connection", 4, 224, 4, 8},
    {"robot_exit", 2, 98, 8, 8},
    {"robot_normal", 6, 480, 4, 8},
    {"robot_ripple", 10, 800, 8, 8},
    {"robot_topfloor_alt", 7, 567, 0, 0},
    {"robot_topfloor_exit", 4, 540, 0, 0},
    {"robot_topfloor_kingpin", 5, 405, 0, 0},
    {"robot_topfloor_middle", 8, 648, 0, 0},
    {"robot_topfloor_ripple", 5, 405, 0, 0},
    {"rooftop_exit", 3, 675, 0, 0},
    {"rooftop_gemroom", 3, 675, 0, 0},
    {"rooftop_ripple", 10, 2250, 0, 0},
    {"shopfloor", 2, 532, 0, 0},
};

// Categories whose rooms the generator joins by corridors, and the shop that walls close.
const std::set<std::string> ENCLOSED = {"big",           "exit",           "high_ripple",       "intro_ripple",
                                        "normal",        "robot_bottomright", "robot_connection", "robot_exit",
                                        "robot_normal",  "robot_ripple",   "shopfloor"};

// Takes the number of templates from Roomcache, not from the table, so a surplus template would
// show in the counts made from this list.
std::vector<Roomview> library() {
  std::vector<Roomview> all;
  for (const auto& category : CATEGORIES)
    for (int i = 0; i < Roomcache::numrooms(category.name); ++i) all.emplace_back(category.name, i);
  return all;
}

std::vector<Roomview> category(const std::string& name) {
  std::vector<Roomview> list;
  for (int i = 0; i < Roomcache::numrooms(name); ++i) list.emplace_back(name, i);
  return list;
}

// Gives names such as "intro_ripple 13", the form of the keys in the exception tables below; both
// have to change together.
std::string roomof(const Roomview& room) { return room.category + " " + std::to_string(room.index); }

// A code that does not occur gets no entry, so comparing whole maps finds unexpected codes as well
// as wrong counts.
std::map<int, int> histogram(const std::vector<Roomview>& rooms) {
  std::map<int, int> counts;
  for (const auto& room : rooms)
    for (int code : room.cells) ++counts[code];
  return counts;
}

}  // namespace

TEST(Roomcache, CategoriesHoldTheirTemplatesInTheTemplateArrayFormat) {
  int templates = 0, cells = 0;
  for (const auto& facts : CATEGORIES) {
    SCOPED_TRACE(facts.name);
    ASSERT_EQ(Roomcache::numrooms(facts.name), facts.templates);
    // The 99 lies above the largest expected count, 12, so that the first template sets the
    // minimum.
    int categorycells = 0, fewest = 99, most = 0;
    for (int i = 0; i < facts.templates; ++i) {
      int w = Roomcache::width(facts.name, i), h = Roomcache::height(facts.name, i);
      auto array = Roomcache::getroomstring(facts.name, i);
      // Stops the test on a wrong length, as the reads below index up to it. A 7 by 5 room needs 2
      // + 2 * 35 = 72 elements.
      ASSERT_EQ(array.length(), 2 + 2 * w * h) << i;
      EXPECT_EQ(array[0], 48 + w);
      EXPECT_EQ(array[1], 48 + h);
      // Starts at 3 to look at the second element of each cell's pair; the codes stand at the even
      // indices.
      for (int k = 3; k < array.length(); k += 2) ASSERT_EQ(array[k], 48) << i << " element " << k;
      EXPECT_TRUE(w >= 5 && w <= 19 && h >= 5 && h <= 16) << i;
      int points = Roomview(facts.name, i).count(CONNECTION);
      fewest = std::min(fewest, points);
      most = std::max(most, points);
      categorycells += w * h;
    }
    EXPECT_EQ(categorycells, facts.cells);
    EXPECT_EQ(fewest, facts.fewestpoints);
    EXPECT_EQ(most, facts.mostpoints);
    templates += facts.templates;
    cells += categorycells;
  }
  // Checks the table itself: a forgotten category would leave this sum short even if each row
  // listed is right.
  EXPECT_EQ(templates, 206);
  EXPECT_EQ(cells, 19179);
}

TEST(Roomcache, LegendCellCountsOverTheWholeLibrary) {
  const std::map<int, int> legend = {
      {2, 2},     {7, 756},  {12, 44}, {14, 2},  {24, 3},  {25, 2},  {32, 213}, {36, 38},   {38, 83},  {46, 8994},
      {63, 151},  {66, 10},  {67, 61}, {68, 49}, {69, 2},  {71, 9},  {72, 6},   {73, 9},    {74, 6},   {75, 10},
      {76, 27},   {78, 14},  {79, 132}, {83, 11}, {88, 57}, {165, 19}, {177, 8413}, {234, 4}, {240, 52},
  };
  // The legend's counts add up to 19179, the number of cells in the library, so no cell has a code
  // outside it.
  EXPECT_EQ(histogram(library()), legend);
}

TEST(Roomcache, CategoryCodeTotals) {
  // Each text lists pairs of a code's character and its count. For "normal" they add up to 290 +
  // 160 + 405 + 20 = 875, its cells in the table above, and the 160 connection points are 8 in
  // each of its 20 templates.
  const std::map<std::string, std::string> totals = {
      {"normal", "% 290 + 160 . 405 ? 20"},
      {"big", "% 360 + 144 . 1026 ? 20"},
      {"exit", "% 150 + 66 . 260 = 8"},
      {"intro_ripple", ". 842 % 699 + 111 _ 54 ? 28 C 23 O 8 D 5 S 3 k 1 ^ 1 $ 1 & 1"},
      {"intro_topfloor", ". 322 % 131 k 10 C 6 D 3 H 2 J 2 S 2 K 1 O 1"},
      {"intro_topfloor_exit", "% 151 . 117 O 7 = 6 G 4 D 2 S 1"},
      {"intro_topfloor_kingpin", "% 110 . 38 & 13 = 4 k 2 S 1"},
      {"high_ripple", "% 577 . 484 + 61 _ 49 ? 16 X 7 D 5 r 5 C 4 v 2 $ 2 & 2 k 1 G 1 H 1 I 1 J 1 K 1 L 1"},
      {"high_topfloor_exit", "% 221 . 191 O 11 = 8 C 6 D 4 X 2 k 1 s 1 ^ 1 & 1 S 1"},
      {"high_topfloor_kingpin", "% 170 . 75 & 26 = 5 k 4"},
      {"high_topfloor_single", ". 71 % 39 k 2"},
      {"high_topfloor_long", "% 656 . 567 O 41 k 12 D 8 I 4 K 4 G 3 L 3 r 3 S 2 H 1 J 1 C 1 & 1 $ 1 s 1"},
      {"high_topfloor_tall", "% 717 . 630 O 16 k 11 C 7 L 7 X 4 r 4 D 3 $ 2 I 2 K 2 G 1 H 1 J 1"},
      {"robot_normal", "% 204 + 44 . 212 _ 6 ? 14"},
      {"robot_ripple", "% 355 + 80 . 313 ? 10 O 15 B 10 C 14 S 1 I 1 K 1"},
      {"robot_bottomright", "% 192 + 48 . 183 _ 44 ? 13"},
      {"robot_connection", "% 72 + 26 . 66 _ 60"},
      {"robot_exit", "% 32 + 16 . 48 = 2"},
      {"robot_topfloor_kingpin", ". 222 % 171 & 5 = 5 ? 1 X 1"},
      {"robot_topfloor_ripple", ". 207 % 172 D 13 ? 5 O 3 E 2 X 2 L 1"},
      {"robot_topfloor_alt", ". 344 % 197 ? 7 O 7 X 5 D 4 r 3"},
      {"robot_topfloor_middle", ". 357 % 263 ? 7 X 4 r 4 L 3 O 3 D 2 ^ 1 H 1 I 1 J 1 K 1"},
      {"robot_topfloor_exit", "% 345 . 183 O 4 t 4 = 4"},
      {"rooftop_exit", "% 318 . 339 O 8 = 6 N 3 X 1"},
      {"rooftop_gemroom", "% 338 . 305 & 20 $ 12"},
      {"rooftop_ripple", "% 1183 . 985 X 31 $ 20 L 12 N 11 O 8"},
      {"shopfloor", "% 300 . 202 & 14 ? 10 = 4 p 2"},
  };
  for (const auto& [name, counts] : totals) EXPECT_EQ(histogram(category(name)), parsecounts(counts)) << name;
}

TEST(Roomcache, TemplatesMatchTheirTableRows) {
  // A row states only part of a room's facts. The size and counts are compared for each row; the
  // connections, openings and edges only where the row gives them.
  for (const auto& row : ROWS) {
    auto [name, index] = parseroom(row.room);
    Roomview room(name, index);
    SCOPED_TRACE(row.room);
    // A wrong size ends the test, since the cell positions below would then mean other cells.
    ASSERT_EQ(room.w, row.width);
    ASSERT_EQ(room.h, row.height);
    SCOPED_TRACE("\n" + room.picture());
    EXPECT_EQ(histogram({room}), parsecounts(row.counts));
    for (auto [code, cell] : parsecells(row.cells)) EXPECT_EQ(room.at(cell), code) << cell.x << "," << cell.y;

    // An empty text means that the row says nothing about connections, not that the room has none.
    if (!row.connections.empty()) {
      std::vector<std::string> points;
      for (Cell c : room.find(CONNECTION)) {
        Facing f = room.facing(c);
        // A point facing up or down is named by its column, one facing sideways by its row.
        bool vertical = f == Facing::UP || f == Facing::DOWN;
        // The letters follow the numeric order of the Facing values, so a change to that order has
        // to be made here too. A point facing up at column 4 becomes U4.
        std::string word = std::string(1, "LURDN"[static_cast<int>(f)]) + std::to_string(vertical ? c.x : c.y);
        // A point inside the rectangle also gets its row, as its edge no longer tells it: one
        // facing down at column 4 of row 3 becomes D4@3.
        if (!room.onborder(c)) word += "@" + std::to_string(c.y);
        points.push_back(word);
      }
      auto expected = parsewords(row.connections);
      // Both lists are sorted because the order of the points in a row carries no meaning.
      std::sort(points.begin(), points.end());
      std::sort(expected.begin(), expected.end());
      EXPECT_EQ(points, expected);
    }
    // Four numbers are the openings of each side, a single one is their total, and with any other
    // amount nothing is compared.
    auto openings = parsenumbers(row.openings);
    if (openings.size() == 4) {
      auto sides = room.openingsperside();
      EXPECT_EQ(std::vector<int>(sides.begin(), sides.end()), openings);
    } else if (openings.size() == 1) {
      EXPECT_EQ(static_cast<int>(room.openings().size()), openings[0]);
    }
    // Counts only openings that hold the code; the same code further inside the room does not
    // count.
    auto openingsof = [&](int code) {
      auto list = room.openings();
      return std::count_if(list.begin(), list.end(), [&](Cell c) { return room.at(c) == code; });
    };
    // A negative number marks a fact the row leaves out, whereas 0 demands that there be no such
    // opening.
    if (row.dooropenings >= 0) {
      EXPECT_EQ(openingsof(DOOR), row.dooropenings);
    }
    if (row.lockedopenings >= 0) {
      EXPECT_EQ(openingsof(LOCKEDDOOR), row.lockedopenings);
    }
    if (!row.edges.empty()) {
      // The bars between the four lists become spaces so that they split as words. Each side
      // therefore needs a word of its own, even one without openings.
      std::string rest(row.edges);
      std::replace(rest.begin(), rest.end(), '|', ' ');
      auto lists = parsewords(rest);
      ASSERT_EQ(lists.size(), 4u);
      // In the order top, bottom, left, right, which the lists in the row must share. The first
      // two hold columns, the others rows, and an open corner would appear in two of them.
      std::vector<int> found[4];
      for (int i = 0; i < room.w; ++i) {
        if (room.open({i, 0})) found[0].push_back(i);
        if (room.open({i, room.h - 1})) found[1].push_back(i);
      }
      for (int i = 0; i < room.h; ++i) {
        if (room.open({0, i})) found[2].push_back(i);
        if (room.open({room.w - 1, i})) found[3].push_back(i);
      }
      for (int side = 0; side < 4; ++side) EXPECT_EQ(found[side], parseranges(lists[side])) << "side " << side;
    }
  }
}

TEST(Roomcache, RuleBuiltTemplatesFollowTheirLayouts) {
  // Builds each room anew from its rules and compares it cell for cell. Later steps overwrite
  // earlier ones, so the order matters: floor, wall ring, corner points, frame, then layout.
  for (const auto& layout : LAYOUTS) {
    auto [name, index] = parseroom(layout.room);
    Roomview room(name, index);
    SCOPED_TRACE(std::string(layout.room) + "\n" + room.picture());
    ASSERT_EQ(room.w, layout.width);
    ASSERT_EQ(room.h, layout.height);
    int w = layout.width, h = layout.height;
    std::vector<int> expected(static_cast<std::size_t>(w * h), FLOOR);
    auto put = [&](Cell c, int code) { expected[static_cast<std::size_t>(c.y * w + c.x)] = code; };
    for (Cell c : room.border()) put(c, WALL);
    // Two connection points beside each corner, one on either side of it, eight in all; they
    // replace the wall put there just before.
    if (layout.cornerpoints)
      for (Cell c : {Cell{1, 0}, Cell{w - 2, 0}, Cell{1, h - 1}, Cell{w - 2, h - 1}, Cell{0, 1}, Cell{0, h - 2},
                     Cell{w - 1, 1}, Cell{w - 1, h - 2}})
        put(c, CONNECTION);
    // The layout comes last and wins where both texts name the same cell.
    for (auto part : {layout.frame, layout.layout})
      for (auto [code, cell] : parsecells(part)) put(cell, code);
    EXPECT_EQ(room.cells, expected);
  }
}

TEST(Roomcache, ConnectionPointsFaceOutOfTheRoom) {
  // Points inside the rectangle, next to background, by template.
  const std::map<std::string, int> inner = {
      {"high_ripple 9", 2},       {"intro_ripple 3", 2},      {"robot_bottomright 0", 1}, {"robot_bottomright 1", 1},
      {"robot_bottomright 2", 1}, {"robot_bottomright 3", 1}, {"robot_bottomright 4", 1}, {"robot_bottomright 5", 1},
      {"robot_connection 2", 4},  {"robot_connection 3", 4},
  };
  std::map<std::string, int> foundinner;
  int onborder = 0;
  for (const auto& room : library()) {
    SCOPED_TRACE(roomof(room) + "\n" + room.picture());
    EXPECT_LE(room.count(CONNECTION), 12);
    for (Cell c : room.find(CONNECTION)) {
      // A corner touches two sides, so a point there would have no single way out.
      EXPECT_FALSE(room.corner(c)) << c.x << "," << c.y;
      Facing f = room.facing(c);
      // Has to hold before the next step, which needs a direction to find the cell behind the
      // point.
      ASSERT_NE(f, Facing::NODIRECTION) << c.x << "," << c.y;
      // A corridor joined at the point must lead straight onto floor and not into a wall or an
      // object.
      EXPECT_EQ(room.at(Roomview::inward(c, f)), FLOOR) << c.x << "," << c.y;
      if (room.onborder(c))
        ++onborder;
      else
        ++foundinner[roomof(room)];
    }
  }
  // Compares whole maps, so an inner point in an unlisted room fails just as a missing one does.
  EXPECT_EQ(foundinner, inner);
  // With the 18 inner points listed above this makes 756, the legend's count for code 7.
  EXPECT_EQ(onborder, 738);
}

TEST(Roomcache, WallsCloseTheJoinedRooms) {
  for (const auto& room : library()) {
    if (!ENCLOSED.contains(room.category)) continue;
    SCOPED_TRACE(roomof(room) + "\n" + room.picture());
    std::set<Cell> exceptions;
    // This room has a floor cell in the middle of each of its four sides, which the rule below
    // would otherwise reject.
    if (roomof(room) == "intro_ripple 13") exceptions = {{3, 0}, {0, 3}, {6, 3}, {3, 6}};
    for (Cell c : room.all()) {
      if (!room.open(c) || exceptions.contains(c)) continue;
      EXPECT_FALSE(room.onborder(c)) << c.x << "," << c.y;
      // An open cell beside background would be a hole in the wall, even where it lies inside the
      // rectangle.
      for (Cell n : Roomview::neighbours(c)) EXPECT_NE(room.at(n), BACKGROUND) << c.x << "," << c.y;
    }
    // Keeps the exceptions honest: if the template were closed there, its list would have to go.
    for (Cell c : exceptions) EXPECT_EQ(room.at(c), FLOOR);
  }
}

TEST(Roomcache, BackgroundLiesOutsideTheRooms) {
  const std::map<std::string, int> background = {
      {"high_ripple 2", 4},       {"high_ripple 7", 4},       {"high_ripple 9", 18},      {"high_ripple 10", 6},
      {"high_ripple 12", 8},      {"high_ripple 13", 9},      {"intro_ripple 1", 2},      {"intro_ripple 2", 16},
      {"intro_ripple 3", 18},     {"intro_ripple 15", 12},    {"intro_ripple 17", 6},     {"robot_bottomright 0", 7},
      {"robot_bottomright 1", 7}, {"robot_bottomright 2", 7}, {"robot_bottomright 3", 7}, {"robot_bottomright 4", 9},
      {"robot_bottomright 5", 7}, {"robot_connection 2", 32}, {"robot_connection 3", 28}, {"robot_normal 4", 6},
  };
  std::map<std::string, int> found;
  for (const auto& room : library()) {
    auto cells = room.find(BACKGROUND);
    // Rooms without background get no entry, as the table lists only those that have some.
    if (cells.empty()) continue;
    SCOPED_TRACE(roomof(room) + "\n" + room.picture());
    found[roomof(room)] = static_cast<int>(cells.size());
    for (Cell c : cells)
      for (Cell n : Roomview::neighbours(c)) {
        int code = room.at(n);
        // The -1 is the answer for a position outside the rectangle. Floor, doors or objects next
        // to background would leave the room open to the outside.
        EXPECT_TRUE(code == -1 || code == WALL || code == CONNECTION || code == BACKGROUND) << c.x << "," << c.y;
      }
    std::vector<Cell> edge;
    // The fill starts from the background cells on the rectangle's edge and spreads through
    // background only, so what it misses is shut in by the room.
    for (Cell c : room.border())
      if (room.at(c) == BACKGROUND) edge.push_back(c);
    auto outside = room.reach(edge, [&](Cell c) { return room.at(c) == BACKGROUND; });
    int unreached = static_cast<int>(std::count_if(cells.begin(), cells.end(), [&](Cell c) { return !room.reached(outside, c); }));
    // In robot_bottomright 4 the fill misses 2 of the 9 background cells, in robot_normal 4 all 6.
    // Any other room must have none left over.
    const std::map<std::string, int> enclosedpatch = {{"robot_bottomright 4", 2}, {"robot_normal 4", 6}};
    auto patch = enclosedpatch.find(roomof(room));
    EXPECT_EQ(unreached, patch == enclosedpatch.end() ? 0 : patch->second);
  }
  // The counts add up to 213, the legend's count for code 32.
  EXPECT_EQ(found, background);
}
