/*
 * Defines the starting values of the run state that Modern's methods share. The inventory lists
 * begin with no entries although three slots are usable, so a run has to fill them before slots
 * are read.
 */
#include "modernversion/Modern.h"

namespace modernversion {

std::int32_t Modern::hpflash = 0;
std::int32_t Modern::keyflash = 0;
std::int32_t Modern::gemflash = 0;
std::int32_t Modern::waitflash = 0;
std::int32_t Modern::flashtime = 10;
// Equal to TOWERSCREEN on both axes, so the position begins on the tower's own screen.
std::int32_t Modern::worldx = 50;
std::int32_t Modern::worldy = 50;
std::int32_t Modern::currentrunseed = 0;
std::int32_t Modern::streakcount = 0;
std::int32_t Modern::highestfloor = 1;
bool Modern::newrecord = false;
std::int32_t Modern::endlevelanimationstate = 0;
std::int32_t Modern::endlevelanimationdelay = 0;
std::int32_t Modern::endlevelanimationspeed = 1;
std::int32_t Modern::endlevelanimationx = 0;
std::int32_t Modern::endlevelanimationy = 0;
std::string Modern::endlevelanimationaction = "next";
std::string Modern::lefttowerdir;
bool Modern::playeronstairs = false;
bool Modern::playerjustteleported = false;
// Index i here and in inventory_num describes the same slot, so code that moves an entry has to
// move both.
vantor::Growable<std::string> Modern::inventory;
vantor::Growable<std::int32_t> Modern::inventory_num;
std::int32_t Modern::inventoryslots = 3;
std::int32_t Modern::currentslot = 0;
std::int32_t Modern::oldcurrentslot = 0;
const gamecontrol::Itemclass* Modern::currentitem = nullptr;
bool Modern::popupwindow = false;
std::string Modern::popupmode;
std::int32_t Modern::popupstate = 0;
std::int32_t Modern::popuplerp = 0;
std::int32_t Modern::popupspeed = 20;
const gamecontrol::Itemclass* Modern::popupitem = nullptr;
std::int32_t Modern::shopkeepcol = 0;
std::int32_t Modern::currentshopkeeper = 0;
std::int32_t Modern::keygemratelevel = 0;

}  // namespace modernversion
