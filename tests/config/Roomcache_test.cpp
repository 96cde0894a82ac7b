/*
 * Checks the lookup of room templates by category name and index. A name or index that matches
 * nothing must give a count or size of 0 and an empty array, not an error. A template's array
 * starts with its width and height, each plus 48, and then holds two elements per cell, the code
 * first.
 */
#include "config/Roomcache.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using config::Roomcache;

namespace {

std::vector<std::int32_t> values(const vantor::Growable<std::int32_t>& array) { return array.vec(); }

}  // namespace

TEST(Roomcache, NamesMatchOnlyWhole) {
  // Near misses by case, a trailing space or a cut-off name, and an absent name, which must act
  // like an unknown one.
  const std::optional<std::string_view> strangers[] = {
      "Shopfloor", "shopfloor ", "", std::nullopt, "shopflo", "robot_topfloor", "rooftop", "intro", "high_topfloor",
  };
  for (auto name : strangers) {
    SCOPED_TRACE(name.value_or("(absent)"));
    EXPECT_EQ(Roomcache::numrooms(name), 0);
    for (int index : {0, 1, -1}) {
      EXPECT_EQ(Roomcache::width(name, index), 0);
      EXPECT_EQ(Roomcache::height(name, index), 0);
      EXPECT_TRUE(Roomcache::getroomstring(name, index).empty());
    }
  }
  // These names begin alike but are separate categories, so a match by prefix would give a wrong
  // count.
  EXPECT_EQ(Roomcache::numrooms("intro_topfloor"), 10);
  EXPECT_EQ(Roomcache::numrooms("intro_topfloor_exit"), 6);
  EXPECT_EQ(Roomcache::numrooms("intro_topfloor_kingpin"), 4);
}

TEST(Roomcache, IndicesOutsideACategoryAreEmpty) {
  const char* categories[] = {"normal", "shopfloor", "rooftop_ripple", "high_topfloor_single", "robot_exit"};
  for (const char* name : categories) {
    SCOPED_TRACE(name);
    int count = Roomcache::numrooms(name);
    ASSERT_GT(count, 0);
    EXPECT_GT(Roomcache::width(name, count - 1), 0);
    EXPECT_FALSE(Roomcache::getroomstring(name, count - 1).empty());
    // The first index past the end, negative ones and both extremes; -count would land on template
    // 0 if indices counted from the end.
    for (int index : {count, count + 1, -1, -count, INT32_MIN, INT32_MAX}) {
      EXPECT_EQ(Roomcache::width(name, index), 0) << index;
      EXPECT_EQ(Roomcache::height(name, index), 0) << index;
      EXPECT_TRUE(Roomcache::getroomstring(name, index).empty()) << index;
    }
  }
}

TEST(Roomcache, ShopfloorOneArray) {
  EXPECT_EQ(Roomcache::numrooms("shopfloor"), 2);
  EXPECT_EQ(Roomcache::width("shopfloor", 1), 19);
  EXPECT_EQ(Roomcache::height("shopfloor", 1), 14);
  auto array = values(Roomcache::getroomstring("shopfloor", 1));
  // Two size elements and two for each of the 19 * 14 cells: 2 + 532 = 534.
  ASSERT_EQ(array.size(), 534u);
  EXPECT_EQ((std::vector<std::int32_t>(array.begin(), array.begin() + 4)), (std::vector<std::int32_t>{67, 62, 177, 48}));
  // Row 2 of the mirrored shop: the two stairs points and the shopkeeper.
  auto cell = [&](int x, int y) { return array[static_cast<std::size_t>(2 + 2 * (y * 19 + x))]; };
  // Cell (2, 2) is element 2 + 2 * (2 * 19 + 2) = 82.
  EXPECT_EQ(cell(2, 2), 240);
  EXPECT_EQ(cell(16, 2), 240);
  EXPECT_EQ(cell(9, 2), 2);
  EXPECT_EQ(cell(6, 6), 63);
  EXPECT_EQ(cell(8, 6), 38);
}

TEST(Roomcache, ExitTwoArray) {
  auto array = values(Roomcache::getroomstring("exit", 2));
  // Width 7 and height 5 give 2 + 2 * 35 = 72 elements.
  ASSERT_EQ(array.size(), 72u);
  EXPECT_EQ(array[0], 55);
  EXPECT_EQ(array[1], 53);
  const std::vector<std::int32_t> firstseven{177, 48, 7, 48, 177, 48, 177, 48, 177, 48, 7, 48, 177, 48};
  EXPECT_EQ(std::vector<std::int32_t>(array.begin() + 2, array.begin() + 16), firstseven);
  // Element 36 is cell (36 - 2) / 2 = 17, which is column 3 of row 2, the middle of the room.
  EXPECT_EQ(array[36], 240);
  EXPECT_EQ(array[37], 48);
  int stairs = 0;
  for (std::size_t i = 2; i < array.size(); i += 2) stairs += array[i] == 240;
  EXPECT_EQ(stairs, 1);
}

TEST(Roomcache, EveryCallBuildsASeparateArray) {
  auto first = Roomcache::getroomstring("intro_ripple", 18);
  auto second = Roomcache::getroomstring("intro_ripple", 18);
  EXPECT_EQ(first.vec(), second.vec());
  // Changing a cell and the length of one array must show neither in the other nor in a later
  // call.
  first.set(2, 0);
  first.push(5);
  EXPECT_EQ(Roomcache::getroomstring("intro_ripple", 18).vec(), second.vec());
}
