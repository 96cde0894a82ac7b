#pragma once
// The game's item table with its name look-ups, and a list of carried items by
// item number with an equipped weapon and gadget, behind the inventory menu. A run
// keeps what the player carries in the run director; of this module it reaches
// only the table and its look-ups.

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

  // The item table and 100 empty slots; once at start-up.
  static void init();

  // Names and letters match in any case. -1 for a name the table lacks.
  static std::int32_t getitemlistnum(const std::string& name);
  static std::int32_t getitemlistnumfromletter(const std::string& letter);
  // "?" for a name the table lacks; the World Map has no glyph at all.
  static std::string getitemlistcharacter(const std::string& name);
  // 1 for a name the table lacks.
  static std::int32_t getitemlistamount(const std::string& name);
  // The item number of the first carried slot holding the name, or -1.
  static std::int32_t getinventorynum(const std::string& name);
  // The count of the first carried slot holding the item number, or 0.
  static std::int32_t getammo(std::int32_t item);

  // True when a carried slot was topped up; false for a new slot, a name the table
  // lacks or a full list, which adds nothing.
  static bool giveitem(const std::string& name, std::int32_t amount = 1);
  // Carried slots by item type, keeping the order of equal types.
  static void sortinventory();
  static void removeitemfrominventory(std::int32_t slot);
  // One use off every slot holding the item; a usable item or gadget at 0 leaves.
  static void useinventoryitem(std::int32_t item);
  // Every slot holding the letter (matched exactly) leaves.
  static void destroyinventoryletter(const std::string& letter);

  // Equips the named weapon ("none" for none); mark records the change for the
  // menu's announcement.
  static void setequippedweapon(const std::string& name, bool mark = true);
  // The same for the gadget.
  static void setequippedgadget(const std::string& name, bool mark = true);
  // The inventory menu again, on the same option.
  static void reloadinventory();
};

}  // namespace gamecontrol
