/*
 * Places each kind in and out of view and compares the look it is drawn with. Every case builds
 * its own floor, so nothing drawn for one shows in the next.
 */
#include "objs/Ent_still.h"

#include <gtest/gtest.h>

#include "objs/Drawnkinds.h"

namespace {

TEST(Ent_still, ItemsAndGemsOutOfSightAreQuestionMarksAndCharactersAreNotDrawn) {
  struct Case {
    const char* rule;
    const char* para1;
    bool seen;
    const char* look;
  } cases[] = {
      {"item", "Lightbulb", true, "items"}, {"item", "Lightbulb", false, "unknown"}, {"treasure", "", true, "items"},
      {"treasure", "", false, "unknown"},   {"npc", "key", true, "default"},         {"npc", "key", false, "nothing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.rule) + (c.seen ? " in view" : " out of view"));
    drawnkinds::Floor floor;
    // Without a booted engine there is no picture to judge, so the whole test ends here.
    ASSERT_TRUE(floor.booted);
    EXPECT_EQ(floor.look(floor.place(c.rule, c.para1, c.seen)), c.look);
  }
}

}  // namespace
