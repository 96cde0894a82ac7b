/*
 * Keeps two linked stores as static state: a table of item records indexed by item number, and a
 * list of carried slots that each pair an item number with a count. Names are turned into item
 * numbers through the table, and giving, using or removing an item then edits the slots. Giving an
 * item re-sorts the slots and removing one shifts the later ones down, so a slot number goes stale
 * after either, while an item number stays valid. init must run first, since the look-ups walk
 * totalitems records.
 */
#include "gamecontrol/Inventory.h"

#include <utility>

#include "gamecontrol/Menu.h"
#include "gamecontrol/Menuitem.h"
#include "vantor/S.h"

namespace gamecontrol {

std::int32_t Inventory::totalitems = 0;
std::vector<Itemclass> Inventory::itemlist;
// The same index in both arrays describes one slot, so every swap, shift or append has to touch
// both or the counts drift to other items.
vantor::Growable<std::int32_t> Inventory::inventory;
vantor::Growable<std::int32_t> Inventory::inventory_count;
std::int32_t Inventory::numitems = 0;
bool Inventory::changedequippedweapon = false;
bool Inventory::changedequippedgadget = false;
bool Inventory::changedequippedarmor = false;
std::int32_t Inventory::equippedweapon = 0;
std::int32_t Inventory::oldequippedweapon = 0;
std::int32_t Inventory::equippedgadget = 0;
std::int32_t Inventory::oldequippedgadget = 0;
std::int32_t Inventory::oldequippedarmor = 0;
std::int32_t Inventory::equippedarmor = 0;
std::string Inventory::currentletter;
std::int32_t Inventory::useitemcountdown = 0;
std::int32_t Inventory::itemtouse = 0;

namespace {

using menuitem::inslot;
using menuitem::record;

constexpr std::int32_t TABLESIZE = 100;

template <class Matches>
std::int32_t firstitem(const Matches& matches) {
  for (std::int32_t i = 0; i < Inventory::totalitems; ++i)
    if (matches(record(i))) return i;
  return -1;
}

// The caller lowercases the wanted name once before its loop; only the record's side is lowered
// here, so a mixed-case second argument would not match.
bool samename(const Itemclass& item, const std::string& lowered) { return vantor::S::lowercase(item.name) == lowered; }

// Removes every carried slot the test picks, keeping the others in order.
template <class Leaves>
void removeslots(const Leaves& leaves) {
  // Removing a slot moves the next one into the same index, so the index advances only when a slot
  // stays. The test therefore runs once for each slot, which matters when the test itself lowers a
  // count.
  for (std::int32_t slot = 0; slot < Inventory::numitems;)
    if (leaves(slot))
      Inventory::removeitemfrominventory(slot);
    else
      ++slot;
}

// The previous item goes into old before the search, and a name no carried slot holds leaves
// equipped at -1. If several slots match, the last one wins.
void setequipped(const std::string& name, bool mark, std::int32_t& equipped, std::int32_t& old, bool& changed) {
  old = equipped;
  equipped = -1;
  const std::string lowered = vantor::S::lowercase(name);
  for (std::int32_t slot = 0; slot < Inventory::numitems; ++slot)
    if (samename(inslot(slot), lowered)) equipped = Inventory::inventory[slot];
  // The flag is raised only for a real change and is not lowered here. Going from item 2 to a
  // carried item 4 sets it; naming item 4 again makes old 4 as well and leaves the flag as it was.
  if (equipped != -1 && equipped != old && mark) changed = true;
}

}  // namespace

void Inventory::init() {
  totalitems = TABLESIZE;
  for (std::int32_t i = 0; i < TABLESIZE; ++i) {
    // Records are appended, so a second call would lengthen the table while totalitems stayed at
    // 100.
    itemlist.emplace_back(i);
    inventory.push(0);
    inventory_count.push(0);
  }
  numitems = 0;
  changedequippedweapon = changedequippedgadget = changedequippedarmor = false;
}

std::int32_t Inventory::getitemlistnum(const std::string& name) {
  const std::string lowered = vantor::S::lowercase(name);
  return firstitem([&](const Itemclass& item) { return samename(item, lowered); });
}

std::int32_t Inventory::getitemlistnumfromletter(const std::string& letter) {
  const std::string lowered = vantor::S::lowercase(letter);
  return firstitem([&](const Itemclass& item) { return vantor::S::lowercase(item.letter) == lowered; });
}

std::string Inventory::getitemlistcharacter(const std::string& name) {
  std::int32_t item = getitemlistnum(name);
  return item == -1 ? "?" : record(item).character;
}

std::int32_t Inventory::getitemlistamount(const std::string& name) {
  std::int32_t item = getitemlistnum(name);
  return item == -1 ? 1 : record(item).typical;
}

std::int32_t Inventory::getinventorynum(const std::string& name) {
  const std::string lowered = vantor::S::lowercase(name);
  for (std::int32_t slot = 0; slot < numitems; ++slot)
    if (samename(inslot(slot), lowered)) return inventory[slot];
  return -1;
}

// The count belongs to a slot, so this takes an item number, such as getinventorynum returns, and
// not a slot index.
std::int32_t Inventory::getammo(std::int32_t item) {
  for (std::int32_t slot = 0; slot < numitems; ++slot)
    if (inventory[slot] == item) return inventory_count[slot];
  return 0;
}

bool Inventory::giveitem(const std::string& name, std::int32_t amount) {
  // A full list is refused before the search, so even an item already carried gets no top-up.
  if (numitems >= totalitems) return false;
  const std::string lowered = vantor::S::lowercase(name);
  bool toppedup = false;
  for (std::int32_t item = 0; item < totalitems; ++item) {
    if (!samename(record(item), lowered)) continue;
    bool carried = false;
    for (std::int32_t slot = 0; slot < numitems; ++slot)
      if (inventory[slot] == item) {
        inventory_count.ref(slot) += amount;
        carried = true;
      }
    if (!carried) {
      inventory.set(numitems, item);
      inventory_count.set(numitems, amount);
      ++numitems;
    }
    toppedup = carried;
  }
  sortinventory();
  return toppedup;
}

void Inventory::sortinventory() {
  // Strictly greater is what ends the loop: swapping equal types would set swapped for ever. Types
  // 2, 0, 2 become 0, 2, 2 in the first pass, and the second pass finds nothing to swap.
  for (bool swapped = true; swapped;) {
    swapped = false;
    for (std::int32_t slot = 0; slot + 1 < numitems; ++slot)
      if (inslot(slot).type > inslot(slot + 1).type) {
        std::swap(inventory.ref(slot), inventory.ref(slot + 1));
        std::swap(inventory_count.ref(slot), inventory_count.ref(slot + 1));
        swapped = true;
      }
  }
}

void Inventory::removeitemfrominventory(std::int32_t slot) {
  // Each later slot is copied one place down. Removing slot 1 from items 4, 7, 9 leaves 4, 9, and
  // the stale last entry is hidden by the smaller numitems.
  for (std::int32_t j = slot; j < numitems; ++j) {
    inventory.set(j, inventory[j + 1]);
    inventory_count.set(j, inventory_count[j + 1]);
  }
  --numitems;
}

void Inventory::useinventoryitem(std::int32_t item) {
  removeslots([item](std::int32_t slot) {
    if (inventory[slot] != item) return false;
    std::int32_t type = inslot(slot).type;
    // The count drops before the type is looked at, so an item of another type also loses one but
    // keeps its slot.
    return --inventory_count.ref(slot) < 1 && (type == USEABLE || type == GADGET);
  });
}

void Inventory::destroyinventoryletter(const std::string& letter) {
  removeslots([&](std::int32_t slot) { return inslot(slot).letter == letter; });
}

void Inventory::setequippedweapon(const std::string& name, bool mark) {
  setequipped(name, mark, equippedweapon, oldequippedweapon, changedequippedweapon);
}

void Inventory::setequippedgadget(const std::string& name, bool mark) {
  setequipped(name, mark, equippedgadget, oldequippedgadget, changedequippedgadget);
}

void Inventory::reloadinventory() {
  // The selection is saved before the menu is rebuilt and put back afterwards, so it holds even if
  // building the menu moves it.
  std::int32_t selected = Menu::currentmenu;
  Menu::createmenu("inventory");
  Menu::currentmenu = selected;
}

}  // namespace gamecontrol
