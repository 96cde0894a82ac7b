#pragma once
// The item records the inventory and its menus name and describe, looked up
// without trusting the item number: "none" and numbers the table lacks read as a
// nameless record.

#include <cstdint>

#include "gamecontrol/Inventory.h"

namespace gamecontrol::menuitem {

inline const Itemclass& record(std::int32_t item) {
  static const Itemclass nameless(-1);
  const bool known = item >= 0 && item < static_cast<std::int32_t>(Inventory::itemlist.size());
  return known ? Inventory::itemlist[static_cast<std::size_t>(item)] : nameless;
}

// The record of the item carried in a slot.
inline const Itemclass& inslot(std::int32_t slot) { return record(Inventory::inventory[slot]); }

}  // namespace gamecontrol::menuitem
