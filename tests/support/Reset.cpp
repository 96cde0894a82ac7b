#include "support/Reset.h"

#include "gamecontrol/Inventory.h"
#include "modernversion/Itemstats.h"
#include "vantor/Debug.h"

namespace testsupport {

namespace {

void resetinventory() {
  using gamecontrol::Inventory;
  Inventory::totalitems = 0;
  Inventory::itemlist.clear();
  Inventory::inventory.clear();
  Inventory::inventory_count.clear();
  Inventory::numitems = 0;
  Inventory::changedequippedweapon = Inventory::changedequippedgadget = Inventory::changedequippedarmor = false;
  Inventory::equippedweapon = Inventory::oldequippedweapon = Inventory::equippedgadget =
      Inventory::oldequippedgadget = Inventory::oldequippedarmor = Inventory::equippedarmor = 0;
  Inventory::currentletter.clear();
  Inventory::useitemcountdown = Inventory::itemtouse = 0;
}

}  // namespace

void resetmodules() {
  vantor::Debug::clearlog();
  resetinventory();
  modernversion::Itemstats::itemlist.clear();
  modernversion::Itemstats::itemindex.clear();
}

}  // namespace testsupport
