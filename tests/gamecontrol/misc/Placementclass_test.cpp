#include "gamecontrol/misc/Placementclass.h"

#include <gtest/gtest.h>

#include "corvane/Rand.h"

using corvane::Rand;
using gamecontrol::misc::Placementclass;

namespace {

std::string contents(const Placementclass& list) {
  std::string s;
  for (std::int32_t i = 0; i < list.length; ++i)
    s += list.contents[i] + "(" + std::to_string(list.x(i)) + "," + std::to_string(list.y(i)) + ") ";
  return s;
}

}  // namespace

TEST(Placementclass, PickOnAnEmptyListDrawsNothing) {
  Placementclass list("stairs");
  Rand::setseed(77);
  EXPECT_EQ(list.pick(), -1);
  EXPECT_EQ(list.selection, -1);
  EXPECT_EQ(Rand::seed, 77);
  list.remove();
  EXPECT_EQ(list.length, 0);
}

TEST(Placementclass, PickIsOneDrawAndRemoveClosesTheGap) {
  Placementclass list("collectable");
  list.add(1, 2, "A", 5);
  list.add(3, 4, "B", 6);
  list.add(5, 6, "C", 7);
  Rand::setseed(1234);
  const double draw = Rand::prandom();
  Rand::setseed(1234);
  EXPECT_EQ(list.pick(), static_cast<std::int32_t>(draw * 3));
  list.selection = 1;
  list.remove();
  EXPECT_EQ(contents(list), "A(1,2) C(5,6) ");
  EXPECT_EQ(list.getodds(1), 7);
  list.selection = 1;
  list.remove();
  EXPECT_EQ(contents(list), "A(1,2) ");
}

TEST(Placementclass, ShiftMovesAPointAndTheListGrowsPastFifty) {
  Placementclass list("treasure");
  for (int i = 0; i < 51; ++i) list.add(i, i, "any", 0);
  list.shift(5, -1, 2);
  EXPECT_EQ(list.x(5), 4);
  EXPECT_EQ(list.y(5), 7);
  EXPECT_EQ(list.length, 51);
  EXPECT_EQ(list.x(50), 50);
  EXPECT_EQ(list.getodds(500), 0);
  list.clear();
  EXPECT_EQ(list.length, 0);
}
