#pragma once
// The items the player carries and the equipped weapon and gadget. For now the
// item types and the carried list's fields; the operations come with the items.

#include <cstdint>
#include <string>
#include <vector>

#include "gamecontrol/Itemclass.h"
#include "vantor/Lang.h"

namespace gamecontrol {

struct Inventory {
  // Item types.
  static constexpr std::int32_t USEABLE = 0;
  static constexpr std::int32_t WEAPON = 1;
  static constexpr std::int32_t GADGET = 2;
  static constexpr std::int32_t TREASURE = 3;
  static constexpr std::int32_t LETTER = 4;
  static constexpr std::int32_t MAP = 5;

  static std::int32_t totalitems;
  static std::vector<Itemclass> itemlist;
  // Item number and count per slot; only slots below numitems are carried.
  static vantor::Growable<std::int32_t> inventory, inventory_count;
  static std::int32_t numitems;
  static bool changedequippedweapon, changedequippedgadget, changedequippedarmor;
  // Item numbers; -1 for none.
  static std::int32_t equippedweapon, oldequippedweapon;
  static std::int32_t equippedgadget, oldequippedgadget;
  static std::int32_t oldequippedarmor, equippedarmor;
  static std::string currentletter;
  // Updates until itemtouse is used.
  static std::int32_t useitemcountdown;
  static std::int32_t itemtouse;

  // Filled with the items: the item table and 100 empty slots.
  static void init();
  // Filled with the items: equips the named weapon ("none" for none); mark records
  // the change for the menu's announcement.
  static void setequippedweapon(const std::string& name, bool mark = true);
  // Filled with the items: the same for the gadget.
  static void setequippedgadget(const std::string& name, bool mark = true);
};

}  // namespace gamecontrol
