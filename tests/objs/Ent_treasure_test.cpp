/*
 * Creates treasures with an empty, a numeric and an item's name as parameter, and expects the same
 * gem each time, so the parameter must not reach these fields.
 */
#include "objs/Ent_treasure.h"

#include <gtest/gtest.h>

#include "gamecontrol/Itemfloor.h"

namespace {

TEST(Ent_treasure, IsAYellowGemWorthOneWhateverItsParameters) {
  itemfloor::Floor floor({"..."});
  for (const char* para1 : {"", "5", "Tazer"}) {
    std::int32_t i = floor.create(1, 0, "treasure", para1);
    const config::Entclass& e = floor.ent(i);
    EXPECT_EQ(e.rule, "treasure");
    EXPECT_EQ(e.tile, 36);
    EXPECT_EQ(e.col, 0xFFFF60);
    EXPECT_EQ(e.life, 1);
    EXPECT_EQ(e.w, 12);
  }
}

}  // namespace
