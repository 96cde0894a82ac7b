#include "support/Reset.h"

#include "gamecontrol/Draw.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Inventory.h"
#include "gamecontrol/Localworld.h"
#include "gamecontrol/Openworld.h"
#include "gamecontrol/Use.h"
#include "modernversion/AIDirector.h"
#include "modernversion/Itemstats.h"
#include "modernversion/Modern.h"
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

void resetuse() {
  using gamecontrol::Use;
  Use::doorknockcheck = false;
  Use::tx = Use::ty = Use::tdir = Use::temp = Use::tx2 = Use::ty2 = 0;
}

void resetfire() {
  using gamecontrol::Localworld;
  Localworld::onfire = false;
  Localworld::worldblock.clear();
  Localworld::heatstartx = Localworld::heatstarty = Localworld::tr = 0;
}

// The run's counters, flashes and end-of-level and pop-up state that bumps and
// items change.
void resetrunstate() {
  using gamecontrol::Game;
  using modernversion::AIDirector;
  using modernversion::Modern;
  Game::cash = 0;
  Game::keys = 3;
  Game::health = 3;
  Game::floor = 1;
  Game::icecube = Game::cloaked = Game::timestop = 0;
  Game::message.clear();
  Game::messagecol = "white";
  Game::messagedelay = 0;
  Modern::hpflash = Modern::keyflash = Modern::gemflash = Modern::waitflash = 0;
  Modern::endlevelanimationstate = 0;
  Modern::endlevelanimationaction = "next";
  Modern::playeronstairs = Modern::playerjustteleported = false;
  Modern::currentitem = nullptr;
  Modern::shopkeepcol = Modern::currentshopkeeper = 0;
  AIDirector::floor = 1;
  AIDirector::darkroom = false;
  AIDirector::onthisrun_keysused = 0;
  gamecontrol::Openworld::inside = true;
  gamecontrol::Draw::flashlight = gamecontrol::Draw::screenshake = 0;
}

}  // namespace

void resetmodules() {
  vantor::Debug::clearlog();
  resetinventory();
  modernversion::Itemstats::itemlist.clear();
  modernversion::Itemstats::itemindex.clear();
  resetuse();
  resetfire();
  resetrunstate();
}

}  // namespace testsupport
