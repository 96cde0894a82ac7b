/*
 * Checks that Tmap's pushes write at index and move it on, overwriting old entries after a reset
 * and lengthening the list only at its end.
 */
#include "corvane/Tmap.h"

#include <gtest/gtest.h>

using corvane::Tmap;

TEST(Tmap, PushesFillFromTheWritePositionAndGrowPastTheEnd) {
  Tmap::init();
  EXPECT_EQ(Tmap::contents.length(), 100);
  Tmap::reset();
  for (const char* s : {"a", "b", "c"}) Tmap::push(s);
  EXPECT_EQ(Tmap::index, 3);
  EXPECT_EQ(Tmap::contents[0], "a");
  EXPECT_EQ(Tmap::contents[2], "c");
  EXPECT_EQ(Tmap::contents[3], "");

  Tmap::reset();
  Tmap::push("z");
  EXPECT_EQ(Tmap::contents[0], "z");
  EXPECT_EQ(Tmap::contents[1], "b");  // a reset keeps what the next pushes have not reached

  Tmap::reset();
  // The first 100 pushes reuse existing slots; the 101st adds one.
  for (int i = 0; i < 101; ++i) Tmap::push("x" + std::to_string(i));
  EXPECT_EQ(Tmap::contents.length(), 101);
  EXPECT_EQ(Tmap::contents[100], "x100");
}
