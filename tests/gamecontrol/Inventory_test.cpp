/*
 * Checks the carried items: looking them up in the item table, adding them in type order, spending
 * charges, removing slots and equipping. A slot is a pair of parallel entries, inventory with an
 * index into itemlist and inventory_count with the amount, and numitems says how many slots are in
 * use. Table index and slot number are both plain integers, so the tests also pin down which of
 * them a method takes.
 */
#include "gamecontrol/Inventory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamecontrol/Menu.h"

namespace {

using gamecontrol::Inventory;

// Inventory is all static state, so init before each test keeps one test's items out of the next.
struct Inventory_ : testing::Test {
  void SetUp() override { Inventory::init(); }

  // "name count" per carried slot.
  static std::vector<std::string> slots() {
    std::vector<std::string> out;
    for (std::int32_t s = 0; s < Inventory::numitems; ++s)
      out.push_back(Inventory::itemlist[static_cast<std::size_t>(Inventory::inventory[s])].name + " " +
                    std::to_string(Inventory::inventory_count[s]));
    return out;
  }
};

TEST_F(Inventory_, TableLookupsIgnoreCaseAndFallBack) {
  EXPECT_EQ(Inventory::getitemlistnum("pistol"), 4);
  EXPECT_EQ(Inventory::getitemlistnum("Pistol"), 4);
  EXPECT_EQ(Inventory::getitemlistnum("PISTOL"), 4);
  EXPECT_EQ(Inventory::getitemlistnum("laser sword"), -1);
  EXPECT_EQ(Inventory::getitemlistnum(""), 30);
  EXPECT_EQ(Inventory::getitemlistnumfromletter("PellamLetter"), 13);
  EXPECT_EQ(Inventory::getitemlistnumfromletter(""), 0);
  EXPECT_EQ(Inventory::getitemlistcharacter("Matchstick"), "%");
  EXPECT_EQ(Inventory::getitemlistcharacter("World Map"), "");
  // An unknown name still yields a usable character and amount; only the -1 of getitemlistnum
  // tells a caller that there is no such item.
  EXPECT_EQ(Inventory::getitemlistcharacter("laser sword"), "?");
  EXPECT_EQ(Inventory::getitemlistcharacter(""), "$");
  EXPECT_EQ(Inventory::getitemlistamount("Tazer"), 8);
  EXPECT_EQ(Inventory::getitemlistamount("laser sword"), 1);
}

TEST_F(Inventory_, GivingSortsByTypeAndTopsUpACarriedSlot) {
  EXPECT_FALSE(Inventory::giveitem("Photograph"));
  EXPECT_FALSE(Inventory::giveitem("tazer"));
  EXPECT_FALSE(Inventory::giveitem("First Aid Kit"));
  EXPECT_TRUE(Inventory::giveitem("TAZER", 3));
  // False covers both a newly filled slot and an unknown name that adds nothing; true means an
  // existing slot was topped up, here from 1 to 4.
  EXPECT_FALSE(Inventory::giveitem("laser sword"));
  EXPECT_EQ(slots(), (std::vector<std::string>{"First Aid Kit 1", "Tazer 4", "Photograph 1"}));
  // The result is the table index 2, not the Tazer's slot 1, and getammo takes that same index.
  // The Bomb is in the table at 27 but not carried, so it gives -1 and no ammo.
  EXPECT_EQ(Inventory::getinventorynum("tazer"), 2);
  EXPECT_EQ(Inventory::getinventorynum("bomb"), -1);
  EXPECT_EQ(Inventory::getammo(2), 4);
  EXPECT_EQ(Inventory::getammo(27), 0);
}

TEST_F(Inventory_, EqualTypesKeepTheOrderTheyCameIn) {
  for (const char* name : {"Bomb", "Lockdown", "Tazer", "Banana", "World Map", "Valuable Art", "Error"})
    Inventory::giveitem(name);
  // Error is given last, yet as a gadget it goes behind Bomb and Tazer and ahead of the treasure
  // and the map.
  EXPECT_EQ(slots(), (std::vector<std::string>{"Lockdown 1", "Banana 1", "Bomb 1", "Tazer 1", "Error 1",
                                               "Valuable Art 1", "World Map 1"}));
}

TEST_F(Inventory_, AFullListTakesNothing) {
  Inventory::giveitem("Tazer");
  // Faking a full list shows that the limit is tested before the top-up: even the Tazer already in
  // slot 0 gains nothing.
  Inventory::numitems = Inventory::totalitems;
  EXPECT_FALSE(Inventory::giveitem("Tazer"));
  EXPECT_EQ(Inventory::inventory_count[0], 1);
}

TEST_F(Inventory_, UsingTheLastChargeRemovesUsableAndGadgetSlotsOnly) {
  for (const char* name : {"First Aid Kit", "Tazer", "Bomb", "Photograph"}) Inventory::giveitem(name);
  Inventory::giveitem("Bomb");
  // The arguments are table indices, so they stay valid as slots close up: the Tazer goes from 1
  // to 0 and is removed, the Bomb drops from 2 to 1, and the Photograph remains with 0.
  Inventory::useinventoryitem(2);
  Inventory::useinventoryitem(27);
  Inventory::useinventoryitem(0);
  EXPECT_EQ(slots(), (std::vector<std::string>{"First Aid Kit 1", "Bomb 1", "Photograph 0"}));
  Inventory::useinventoryitem(1);
  EXPECT_EQ(slots(), (std::vector<std::string>{"Bomb 1", "Photograph 0"}));
}

TEST_F(Inventory_, LettersAreDestroyedByTheirExactLetter) {
  for (const char* name : {"Letter from Pellam", "Storeroom Inventory", "Tazer"}) Inventory::giveitem(name);
  // Case matters here, unlike in the lookup by letter, so this call removes nothing.
  Inventory::destroyinventoryletter("PELLAMLETTER");
  EXPECT_EQ(Inventory::numitems, 3);
  Inventory::destroyinventoryletter("pellamletter");
  EXPECT_EQ(slots(), (std::vector<std::string>{"Tazer 1", "Storeroom Inventory 1"}));
}

TEST_F(Inventory_, RemovingTheLastSlotOfAFullTableReadsPastItAsEmpty) {
  Inventory::numitems = Inventory::totalitems;
  Inventory::inventory.set(99, 5);
  // This method takes a slot number. Slot 99 has no successor to move down, so it must end as 0
  // rather than keep the old 5.
  Inventory::removeitemfrominventory(99);
  EXPECT_EQ(Inventory::numitems, 99);
  EXPECT_EQ(Inventory::inventory[99], 0);
}

TEST_F(Inventory_, EquippingMarksOnlyAChangeToACarriedItem) {
  Inventory::giveitem("Tazer");
  Inventory::giveitem("Sword");
  Inventory::setequippedgadget("none", false);
  EXPECT_EQ(Inventory::equippedgadget, -1);
  Inventory::setequippedgadget("SWORD");
  EXPECT_EQ(Inventory::equippedgadget, 20);
  EXPECT_TRUE(Inventory::changedequippedgadget);
  // Cleared by hand so that equipping the same gadget again can show it leaves the flag alone.
  Inventory::changedequippedgadget = false;
  Inventory::setequippedgadget("sword");
  EXPECT_FALSE(Inventory::changedequippedgadget);
  Inventory::setequippedweapon("bomb");
  EXPECT_EQ(Inventory::equippedweapon, -1);
  EXPECT_EQ(Inventory::oldequippedweapon, 0);
  EXPECT_FALSE(Inventory::changedequippedweapon);
  // The Tazer is carried and replaces -1, but the second argument suppresses the change mark.
  Inventory::setequippedweapon("tazer", false);
  EXPECT_EQ(Inventory::equippedweapon, 2);
  EXPECT_FALSE(Inventory::changedequippedweapon);
}

TEST_F(Inventory_, ReloadingTheMenuKeepsTheSelectedOption) {
  gamecontrol::Menu::init();
  gamecontrol::Menu::currentmenu = 3;
  // Nothing is carried, so option 3 survives without being cut down to the number of items.
  Inventory::reloadinventory();
  EXPECT_EQ(gamecontrol::Menu::currentmenu, 3);
}

}  // namespace
