#include "config/Numlist.h"

#include <gtest/gtest.h>

using config::Numlist;

TEST(Numlist, PrintoutJoinsTheEntriesInUse) {
  struct Case {
    std::vector<std::string> entries;
    const char* printed;
  };
  const Case cases[] = {
      {{}, "nothing"},
      {{""}, "nothing"},
      {{"sword", "bomb"}, "sword, bomb"},
      {{"a", "", "c"}, "a, , c"},
  };
  for (const Case& c : cases) {
    Numlist list;
    for (const auto& entry : c.entries) list.add(entry);
    EXPECT_EQ(list.printout(), c.printed);
  }
}

TEST(Numlist, GrowsPastItsFirstThirtyAndClearsToEmpty) {
  Numlist list;
  EXPECT_EQ(list.list.length(), 30);
  for (int i = 0; i < 31; ++i) list.add(std::to_string(i));
  EXPECT_EQ(list.length, 31);
  EXPECT_EQ(list.list[30], "30");
  list.clear();
  EXPECT_EQ(list.printout(), "nothing");
  EXPECT_EQ(list.list[30], "30");
}
