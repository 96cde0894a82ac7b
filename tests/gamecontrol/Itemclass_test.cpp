/*
 * Compares entries of the item table with expected names, types, looks and amounts, and checks
 * lookup by name through Itemstats. An Itemclass fills itself from its table index on
 * construction, and inititem can load another entry into the same object. The looks table drives
 * the main test; the others cover description text, reuse of an object and the fallback for
 * unknown names.
 */
#include "gamecontrol/Itemclass.h"

#include <gtest/gtest.h>

#include "gamecontrol/Inventory.h"
#include "modernversion/Itemstats.h"
#include "vantor/S.h"

namespace {

using gamecontrol::Inventory;
using gamecontrol::Itemclass;

// The expected state of one entry. A glyph of 0 stands for no character at all, and r is -1 where
// the entry has no colour of its own.
struct Look {
  std::int32_t entry;
  const char* name;
  std::int32_t type, glyph, r, g, b, highlight, typical;
  const char* multiname;
  bool hasmultipleshots, lethal;
  std::int32_t descriptionsize;
};

// Own looks, type looks and the odd ones out: "Error" keeps ";" as a gadget, the
// World Map has no look, indices past 29 are nameless treasure.
const Look looks[] = {
    {0, "Photograph", Inventory::TREASURE, 36, 196, 196, 32, 0xFFFF60, 1, "CHARGE", false, false, 3},
    {1, "First Aid Kit", Inventory::USEABLE, 6, 128, 225, 128, 0x90FF90, 1, "CHARGE", false, false, 1},
    {3, "Time Stopper", Inventory::USEABLE, 13, 128, 128, 255, 0x8080FF, 1, "CHARGE", false, false, 4},
    {4, "Pistol", Inventory::GADGET, 21, 255, 128, 128, 0xFF9090, 4, "AMMO", true, true, 4},
    {13, "Letter from Pellam", Inventory::LETTER, 20, 180, 180, 180, 0xE0E0E0, 1, "CHARGE", false, false, 3},
    {15, "Ice Cube", Inventory::USEABLE, 42, 96, 96, 255, 0x9090FF, 1, "CHARGE", false, false, 2},
    {16, "World Map", Inventory::MAP, 0, -1, 0, 0, 0, 1, "CHARGE", false, false, 2},
    {17, "Storeroom Inventory", Inventory::LETTER, 20, 180, 180, 180, 0xE0E0E0, 1, "CHARGE", false, false, 1},
    {20, "Sword", Inventory::GADGET, 14, 255, 255, 255, 0xFFFFFF, 6, "CHARGES", false, true, 4},
    {22, "Teleporter", Inventory::GADGET, 162, 87, 241, 238, 0xB0F6F5, 3, "CHARGE", true, false, 4},
    {26, "Banana", Inventory::USEABLE, 160, 233, 229, 115, 0xF8F5C2, 1, "CHARGE", false, false, 3},
    {27, "Bomb", Inventory::GADGET, 163, 125, 200, 249, 0xAFDDFB, 4, "CANISTER", false, false, 4},
    {29, "Error", Inventory::GADGET, 59, 233, 229, 115, 0xF8F5C2, 1, "CHARGE", false, false, 0},
    {30, "", Inventory::TREASURE, 36, 196, 196, 32, 0xFFFF60, 1, "CHARGE", false, false, 0},
    {99, "", Inventory::TREASURE, 36, 196, 196, 32, 0xFFFF60, 1, "CHARGE", false, false, 0},
    {-1, "", Inventory::TREASURE, 36, 196, 196, 32, 0xFFFF60, 1, "CHARGE", false, false, 0},
};

TEST(Itemclass, EntriesHaveTheirNamesTypesLooksAndAmounts) {
  for (const Look& want : looks) {
    SCOPED_TRACE(want.entry);
    Itemclass item(want.entry);
    // The index is kept as given, even -1, which gets the same treasure look as 30 and 99 instead
    // of being refused.
    EXPECT_EQ(item.index, want.entry);
    EXPECT_EQ(item.name, want.name);
    EXPECT_EQ(item.type, want.type);
    EXPECT_EQ(vantor::S::asciicode(item.character), want.glyph);
    EXPECT_EQ(item.character.size(), want.glyph == 0 ? 0u : 1u);
    EXPECT_EQ(item.r, want.r);
    EXPECT_EQ(item.g, want.g);
    EXPECT_EQ(item.b, want.b);
    EXPECT_EQ(item.highlightcol, want.highlight);
    EXPECT_EQ(item.typical, want.typical);
    EXPECT_EQ(item.multiname, want.multiname);
    EXPECT_EQ(item.hasmultipleshots, want.hasmultipleshots);
    EXPECT_EQ(item.lethal, want.lethal);
    EXPECT_EQ(item.descriptionsize, want.descriptionsize);
    // Not a column of the table because the cost is the same for all the entries listed.
    EXPECT_EQ(item.cost, 3);
  }
}

TEST(Itemclass, DescriptionLinesKeepTheirBlanksInPlace) {
  Itemclass stopper(3);
  EXPECT_EQ(stopper.description[0], "Stops time.");
  EXPECT_EQ(stopper.description[1], "");
  EXPECT_EQ(stopper.description[3], "time is stopped, time will start again!");
  // Entry 3 has a descriptionsize of 4, so its text ends at index 3; reading index 4 relies on
  // description holding more lines than descriptionsize counts.
  EXPECT_EQ(stopper.description[4], "");
  EXPECT_EQ(Itemclass(13).description[0], "The back reads, \"from Pellam\".");
  EXPECT_EQ(Itemclass(13).letter, "pellamletter");
  EXPECT_EQ(Itemclass(17).letter, "storeroomletter");
  EXPECT_EQ(Itemclass(28).description[3], "Worth 10 gems at the end if you don't use it...");
}

// Covers the whole table of 100 entries. Code that looks for weapons by this type finds none, and
// Inventory equips the Tazer as a weapon although its type is another.
TEST(Itemclass, NoEntryIsAWeapon) {
  for (std::int32_t i = 0; i < 100; ++i) EXPECT_NE(Itemclass(i).type, Inventory::WEAPON) << i;
}

TEST(Itemclass, InititemOverAnotherEntryKeepsWhatItDoesNotSet) {
  Itemclass item(22);
  // clear does not reset the looks: the World Map sets r to -1 but leaves character 162 and g 241
  // from the Teleporter. A newly built entry 16 has no character and a g of 0, so the result
  // depends on what the object held before.
  item.clear();
  item.inititem(16);
  EXPECT_EQ(item.name, "World Map");
  EXPECT_EQ(item.r, -1);
  EXPECT_EQ(vantor::S::asciicode(item.character), 162);
  EXPECT_EQ(item.g, 241);
}

TEST(Itemstats, LooksUpInAnyCaseAndFallsBackToThePhotograph) {
  using modernversion::Itemstats;
  Itemstats::init();
  EXPECT_EQ(Itemstats::get("EMP BLASTER").index, 23);
  EXPECT_EQ(Itemstats::get("emp blaster").index, 23);
  // An unknown name gives entry 0, which a caller cannot tell from a real Photograph, whereas
  // Inventory's own lookup answers -1.
  EXPECT_EQ(Itemstats::get("nothing of the kind").index, 0);
  EXPECT_EQ(Itemstats::get("").index, 99);
  EXPECT_EQ(Itemstats::itemlist.size(), 100u);
}

}  // namespace
