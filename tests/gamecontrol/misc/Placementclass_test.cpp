/*
 * Exercises a growable list of points, each with a contents string and a weight. pick and remove
 * work as a pair through selection: the first draws an index from the shared Rand seed, the second
 * takes out the entry it names. Only the first length entries count, and slots past them may still
 * hold old text.
 */
#include "gamecontrol/misc/Placementclass.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "corvane/Rand.h"

using corvane::Rand;
using gamecontrol::misc::Placementclass;

namespace {

// "contents@x,y" for every entry in use.
std::string entries(const Placementclass& list) {
  std::string text;
  for (std::int32_t i = 0; i < list.length; ++i)
    text += list.contents[i] + "@" + std::to_string(list.x(i)) + "," + std::to_string(list.y(i)) + " ";
  return text;
}

Placementclass abc() {
  Placementclass list("collectable");
  list.add(1, 2, "A", 5);
  list.add(3, 4, "B", 6);
  list.add(5, 6, "C", 7);
  return list;
}

}  // namespace

TEST(Placementclass, PickIsOneUniformDrawAndNoneOnAnEmptyList) {
  Placementclass empty("stairs");
  Rand::setseed(31);
  EXPECT_EQ(empty.pick(), -1);
  EXPECT_EQ(empty.selection, -1);
  // An empty list must not use up a draw, or every later random choice would shift.
  EXPECT_EQ(Rand::seed, 31);

  Placementclass list = abc();
  for (std::int32_t seed : {1, 123456789, 700000001, 1400000001, 2000000000}) {
    Rand::setseed(seed);
    double draw = Rand::prandom();
    std::int32_t after = Rand::seed;
    // Going back to the same seed replays the draw, so a draw of 0.5 must select floor(1.5) = 1.
    // The seed check below then shows that pick drew exactly once.
    Rand::setseed(seed);
    EXPECT_EQ(list.pick(), static_cast<std::int32_t>(std::floor(draw * 3))) << seed;
    EXPECT_EQ(list.selection, static_cast<std::int32_t>(std::floor(draw * 3))) << seed;
    EXPECT_EQ(Rand::seed, after);
  }
}

TEST(Placementclass, RemoveTakesOutTheSelectionAndKeepsTheOrder) {
  struct Case {
    // -1 and 3 lie outside the three entries, and remove then changes nothing.
    std::int32_t selection;
    const char* left;
  } cases[] = {
      {1, "A@1,2 C@5,6 "}, {0, "B@3,4 C@5,6 "}, {2, "A@1,2 B@3,4 "}, {-1, "A@1,2 B@3,4 C@5,6 "},
      {3, "A@1,2 B@3,4 C@5,6 "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.selection);
    Placementclass list = abc();
    list.selection = c.selection;
    list.remove();
    EXPECT_EQ(entries(list), c.left);
  }
  Placementclass list = abc();
  list.selection = 0;
  list.remove();
  EXPECT_EQ(list.getodds(0), 6) << "the weights move with their entries";
  list.selection = 1;
  list.remove();
  // The list was down to B and C, so slot 1 is now past the end but keeps its text.
  EXPECT_EQ(list.contents[1], "C") << "removing the last entry only lowers the length";
}

TEST(Placementclass, PointsShiftAndTruncateTowardZero) {
  Placementclass list = abc();
  list.add(5, 9, "D", 0);
  list.shift(3, -1, 0);
  EXPECT_EQ(list.x(3), 4);
  EXPECT_EQ(list.y(3), 9);
  list.list.ref(0).x = -2.75;
  list.list.ref(0).y = 2.75;
  // Rounding down would give -3 here.
  EXPECT_EQ(list.x(0), -2);
  EXPECT_EQ(list.y(0), 2);
}

TEST(Placementclass, GrowsPastFiftyEntriesAndClearKeepsThem) {
  Placementclass list("stairs");
  for (std::int32_t i = 0; i < 60; ++i) list.add(i, 100 - i, "p" + std::to_string(i), i);
  EXPECT_EQ(list.length, 60);
  EXPECT_EQ(list.x(55), 55);
  EXPECT_EQ(list.y(55), 45);
  EXPECT_EQ(list.getodds(59), 59);
  EXPECT_EQ(list.getodds(60), 0);
  list.clear();
  EXPECT_EQ(list.length, 0);
  list.add(7, 7, "again", 0);
  EXPECT_EQ(entries(list), "again@7,7 ");
  // The new entry took slot 0 only, so slot 1 still shows the text from before the clear.
  EXPECT_EQ(list.contents[1], "p1");
}
