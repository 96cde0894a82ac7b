/*
 * Creates two npcs in turn on one floor and checks that the shop's shared colour follows the one
 * created last.
 */
#include "objs/Ent_npc.h"

#include <gtest/gtest.h>

#include "corvane/Rand.h"
#include "gamecontrol/Itemfloor.h"
#include "modernversion/Modern.h"

namespace {

TEST(Ent_npc, SellsWhatItIsNamedInOneOfThreeColoursThatTheShopShows) {
  itemfloor::Floor floor({"..."});
  corvane::Rand::setseed(5);
  std::int32_t first = floor.create(0, 0, "npc", "key");
  const config::Entclass& e = floor.ent(first);
  EXPECT_EQ(e.name, "key");
  EXPECT_EQ(e.tile, 2);
  EXPECT_EQ(e.lightsource, "none");
  EXPECT_EQ(e.para, 5);
  EXPECT_EQ(modernversion::Modern::shopkeepcol, e.col);
  // The same seed replays the creation's draw, so this matches only while the colour is the first
  // thing drawn, from these values in this order.
  corvane::Rand::setseed(5);
  EXPECT_EQ(e.col, corvane::Rand::ppickint(0xFF8080, 0xFFFF80, 0xC4C4FF));

  std::int32_t second = floor.create(2, 0, "npc", "Pistol");
  EXPECT_EQ(floor.ent(second).name, "Pistol");
  EXPECT_EQ(modernversion::Modern::shopkeepcol, floor.ent(second).col);
}

}  // namespace
