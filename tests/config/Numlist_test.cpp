/*
 * Checks that a list prints just the entries within its length, and that clearing resets the
 * length while the stored strings stay.
 */
#include "config/Numlist.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using config::Numlist;

TEST(Numlist, PrintoutJoinsTheEntriesInUse) {
  struct Case {
    std::vector<std::string> entries;
    const char* text;
  } cases[] = {
      {{}, "nothing"},
      {{""}, "nothing"},
      {{"sword", "bomb"}, "sword, bomb"},
      {{"a", "", "c"}, "a, , c"},
      {{"", ""}, ", "},
  };
  // One empty entry prints like an empty list, but two print their separator.
  for (const auto& c : cases) {
    Numlist list;
    for (const auto& entry : c.entries) list.add(entry);
    EXPECT_EQ(list.printout(), c.text);
  }
}

TEST(Numlist, GrowsPastThirtyAndClearKeepsTheEntries) {
  Numlist list;
  for (int i = 0; i < 35; ++i) list.add(std::to_string(i));
  EXPECT_EQ(list.length, 35);
  EXPECT_EQ(list.list[34], "34");
  list.clear();
  EXPECT_EQ(list.printout(), "nothing");
  EXPECT_EQ(list.list[34], "34");
  list.add("x");
  EXPECT_EQ(list.printout(), "x");
}
