/*
 * Fills the shared option list for a named menu and, when the player returns to the game, turns
 * the equipment changes made there into one spoken line. createmenu resets colours, selection and
 * size before options are appended at index menusize, so entries past that index may be left over
 * from an earlier menu. The inventory menu is built from the carried slots, the others from a
 * fixed table.
 */
#include "gamecontrol/Menu.h"

#include <algorithm>
#include <vector>

#include "corvane/Ent.h"
#include "corvane/Obj.h"
#include "gamecontrol/Inventory.h"
#include "gamecontrol/Menuitem.h"

namespace gamecontrol {

std::int32_t Menu::textmode = 0;
std::string Menu::showscript = "none";
vantor::Growable<std::string> Menu::menuoptions;
vantor::Growable<std::int32_t> Menu::menucol;
std::int32_t Menu::menusize = 0;
std::int32_t Menu::currentmenu = 0;
std::int32_t Menu::menuoffset = 0;

namespace {

// The colour code of the equipped gadget.
constexpr std::int32_t EQUIPPED = 2;

struct Fixedmenu {
  const char* name;
  std::vector<const char*> options;
};

const std::vector<Fixedmenu>& fixedmenus() {
  static const std::vector<Fixedmenu> menus = {
      {"drink_question", {"Drink", "Don't drink"}},
      {"destroyletter", {"Yes", "No"}},
      {"gameoptions", {"Open inventory", "back"}},
  };
  return menus;
}

void addoption(const std::string& text) {
  Menu::menuoptions.set(Menu::menusize, text);
  ++Menu::menusize;
}

// One option per carried slot, the equipped gadget marked, then "back".
void inventoryoptions() {
  for (std::int32_t slot = 0; slot < Inventory::numitems; ++slot) {
    const Itemclass& item = menuitem::inslot(slot);
    const bool equipped = Inventory::inventory[slot] == Inventory::equippedgadget && item.type == Inventory::GADGET;
    // Options start at index 0, so slot and option numbers agree here: with three items carried,
    // slot 2 colours option 2 and "back" becomes option 3. The item screen relies on the same
    // match.
    if (equipped) Menu::menucol.set(slot, EQUIPPED);
    addoption(equipped ? item.name + " (equipped)" : item.name);
  }
  addoption("back");
}

// What the player says about the equipment the menu changed; empty when nothing changed.
std::string equippedline() {
  const std::string weapon = menuitem::record(Inventory::equippedweapon).name;
  const std::string gadget = menuitem::record(Inventory::equippedgadget).name;
  const bool w = Inventory::changedequippedweapon, g = Inventory::changedequippedgadget;
  // Reading the flags also clears them, so the same change is not announced a second time.
  Inventory::changedequippedweapon = Inventory::changedequippedgadget = false;
  if (w && g) return "Equipped " + weapon + " and " + gadget + "!";
  if (w) return "Equipped " + weapon + "!";
  if (g) return "Equipped " + gadget + "!";
  return "";
}

}  // namespace

void Menu::init() {
  for (std::int32_t i = 0; i < MENUOPTIONS; ++i) {
    menuoptions.push("");
    menucol.push(0);
  }
  menusize = 0;
  currentmenu = 0;
}

// Codes past 120 are left only by a menu that grew, and go too.
void Menu::clearmenucol() {
  for (std::int32_t i = 0; i < std::max(MENUOPTIONS, menucol.length()); ++i) menucol.set(i, 0);
}

void Menu::createmenu(const std::string& name) {
  clearmenucol();
  showscript = name;
  currentmenu = 0;
  menusize = 0;
  if (name == "inventory") {
    inventoryoptions();
    return;
  }
  for (const Fixedmenu& menu : fixedmenus())
    if (name == menu.name) {
      for (const char* option : menu.options) addoption(option);
      return;
    }
  // An unknown name still leaves menusize at 1, so currentmenu 0 stays within the list.
  addoption("");
}

void Menu::backtogame() {
  textmode = 0;
  Inventory::changedequippedarmor = false;
  // Built before the player is looked up, so the flags are cleared even when there is no player to
  // speak the line.
  const std::string line = equippedline();
  const std::int32_t player = corvane::Obj::getplayer();
  if (!line.empty() && player >= 0) corvane::ent(player).setmessage(line, "player");
}

}  // namespace gamecontrol
