#include "gamecontrol/Inventory.h"

namespace gamecontrol {

std::int32_t Inventory::totalitems = 0;
std::vector<Itemclass> Inventory::itemlist;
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

void Inventory::init() {}

void Inventory::setequippedweapon(const std::string&, bool) {}

void Inventory::setequippedgadget(const std::string&, bool) {}

}  // namespace gamecontrol
