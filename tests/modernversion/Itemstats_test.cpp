/*
 * Checks the item table's lookup by name and its record of which items have been seen. A name in
 * any case finds its record, and an unknown one falls back to record 0, the Photograph, in reading
 * and marking alike. Since the table and the marks are static, each test begins with init().
 */
#include "modernversion/Itemstats.h"

#include <gtest/gtest.h>

#include <string_view>

#include "gamecontrol/Inventory.h"
#include "modernversion/Item.h"
#include "modernversion/Weapon.h"
#include "vantor/S.h"

namespace {

using modernversion::Item;
using modernversion::Itemstats;
using modernversion::Weapon;

TEST(Itemstats, LooksNamesUpInAnyCase) {
  Itemstats::init();
  struct Case {
    const char* name;
    std::int32_t index;
  };
  for (const Case& c : {Case{"Helix Wing", 28}, Case{"helix wing", 28}, Case{"HELIX WING", 28},
                        Case{"no such thing", 0}, Case{"", 99}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Itemstats::get(c.name).index, c.index);
  }
  EXPECT_EQ(Itemstats::get("").name, "");
  EXPECT_EQ(Itemstats::get("").type, gamecontrol::Inventory::TREASURE);
  EXPECT_EQ(Itemstats::get("no such thing").name, "Photograph");
}

// The names the director hands out are the keys of the table, so a misspelt one
// would quietly become a photograph.
TEST(Itemstats, EveryWeaponAndItemNameKeysItsOwnRecord) {
  Itemstats::init();
  for (std::string_view name : {Weapon::PISTOL,     Weapon::SKATEBOARD, Weapon::KNOCKOUTGAS, Weapon::FIREEXTINGUISHER,
                                Weapon::MATCHSTICK, Weapon::SWORD,      Weapon::LEAFBLOWER,  Weapon::EMPBLASTER,
                                Weapon::TELEPORTER, Item::FIRSTAIDKIT,  Item::LIGHTBULB,     Item::TIMESTOPPER,
                                Item::SIGNALJAMMER, Item::CARDBOARDBOX, Item::DRILL,         Item::ICECUBE,
                                Item::PORTABLEDOOR, Item::BANANAPEEL,   Item::BOMB,          Item::HELIXWING,
                                Item::ERRORBOMB}) {
    // The constants are lowercase, so the record's name is lowered before comparing. A name
    // missing from the table would come back as "photograph" and fail here.
    EXPECT_EQ(vantor::S::lowercase(Itemstats::get(std::string(name)).name), name);
  }
}

TEST(Itemstats, InitBuildsOneRecordPerIndexAllUnseen) {
  Itemstats::init();
  // Run twice on purpose: the second run must rebuild the lists and not append, or there would be
  // 200 records.
  Itemstats::init();
  // Stops the test before the loop below could index past a short list.
  ASSERT_EQ(Itemstats::itemlist.size(), 100u);
  ASSERT_EQ(Itemstats::encountered.length(), 100);
  for (std::int32_t i = 0; i < 100; ++i) {
    EXPECT_EQ(Itemstats::itemlist[static_cast<std::size_t>(i)].index, i);
    EXPECT_EQ(Itemstats::encountered[i], 0);
  }
}

TEST(Itemstats, MarkSeenMarksOneRecordByAnyCaseOfItsName) {
  Itemstats::init();
  EXPECT_TRUE(Itemstats::isthisnew("Bomb"));
  Itemstats::markseen("bomb");
  EXPECT_FALSE(Itemstats::isthisnew("Bomb"));
  EXPECT_TRUE(Itemstats::isthisnew("Helix Wing"));
  EXPECT_TRUE(Itemstats::isthisnew("Photograph"));
  Itemstats::markseen("no such thing");
  EXPECT_FALSE(Itemstats::isthisnew("Photograph"));
}

}  // namespace
