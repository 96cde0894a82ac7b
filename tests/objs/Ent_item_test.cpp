/*
 * Creates items by name on a small floor and checks the fields that creation fills in, then
 * follows a shake as turns pass. The expected numbers repeat the item table's, so a change to a
 * record there has to be made here too.
 */
#include "objs/Ent_item.h"

#include <gtest/gtest.h>

#include <string>

#include "gamecontrol/Itemfloor.h"
#include "support/Logcapture.h"
#include "vantor/Col.h"

namespace {

using itemfloor::Floor;

TEST(Ent_item, TakesGlyphColourAndAmountFromTheTable) {
  struct Case {
    const char* para1;
    const char* name;
    std::int32_t tile, col, para;
    bool traced;
  } cases[] = {
      {"Lightbulb", "lightbulb", 4, 0xFFFF18, 1, false},
      {"TAZER", "tazer", 21, 0xFF8080, 8, false},
      {"World Map", "world map", 0, vantor::Col::rgb(-1, 0, 0), 1, false},
      // Unknown names take the first record's colour; the empty name is a nameless treasure.
      {"Laser Sword", "laser sword", '?', 0xC4C420, 1, true},
      {"", "", '$', 0xC4C420, 1, false},
  };
  for (const Case& c : cases) {
    Floor floor({"..."});
    std::int32_t i = -1;
    // Creation itself logs the complaint about an unknown name, so it has to run inside the
    // capture.
    std::string trace = testsupport::traceof([&] { i = floor.create(1, 0, "item", c.para1); });
    const config::Entclass& e = floor.ent(i);
    EXPECT_EQ(e.rule, "item") << c.para1;
    EXPECT_EQ(e.name, c.name) << c.para1;
    EXPECT_EQ(e.tile, c.tile) << c.para1;
    EXPECT_EQ(e.col, c.col) << c.para1;
    EXPECT_EQ(e.para, c.para) << c.para1;
    EXPECT_EQ(e.tileset, "terminal");
    EXPECT_EQ(e.w, 12);
    EXPECT_EQ(e.h, 12);
    // Only the unknown name may log this; the empty one takes the same colour silently.
    EXPECT_EQ(trace.find("ERROR! Cannot figure out an itemnumber for laser sword") != std::string::npos, c.traced)
        << trace;
  }
}

TEST(Ent_item, StopsShakingAfterAsManyTurnsAsItShook) {
  Floor floor({"i"});
  floor.ent(floor.item).shakecount = 3;
  std::string counts;
  // From 3 the turns leave 2, 1, 0 and 0: the fourth shows that the count stops at zero and does
  // not go negative.
  for (std::int32_t turn = 0; turn < 4; ++turn) {
    corvane::Obj::updateentities(floor.item);
    counts += std::to_string(floor.ent(floor.item).shakecount);
  }
  EXPECT_EQ(counts, "2100") << "one a turn";
  corvane::Obj::animateentities(floor.item);
  EXPECT_EQ(floor.ent(floor.item).drawframe, 21);
}

}  // namespace
