#pragma once
// Run control: starting and restarting a run, stairs, leaving the tower, the
// outside screens, pop-ups, the inventory and the end-of-level animation that
// carries every change of screen. For now the run state the rules read and write;
// the operations come with the run director. The inventory, pick-ups, pop-ups and
// the inventory bar are in Modern_inventory.cpp.

#include <cstdint>
#include <string>

#include "config/Entclass.h"
#include "gamecontrol/Itemclass.h"
#include "vantor/Lang.h"

namespace modernversion {

struct Modern {
  // Stun lengths in turns and the reach of a directional light in cells.
  static constexpr std::int32_t STANDARDSTUNTIME = 30;
  static constexpr std::int32_t LONGSTUNTIME = 60;
  static constexpr std::int32_t TORCHRANGE = 6;

  // Updates left of the status bar's flashes; a flash starts at flashtime.
  static std::int32_t hpflash, keyflash, gemflash, waitflash;
  static std::int32_t flashtime;
  // The current outside screen; (50, 50) is the tower's own.
  static std::int32_t worldx, worldy;
  // The highest floor designed so far, and whether a design of this run raised it.
  static std::int32_t highestfloor;
  static bool newrecord;

  // The closing (above 0) or opening (below 0) counter of the end-of-level
  // animation, and the action run once the screen is closed.
  static std::int32_t endlevelanimationstate;
  static std::int32_t endlevelanimationdelay;
  static std::int32_t endlevelanimationspeed;
  static std::int32_t endlevelanimationx, endlevelanimationy;
  static std::string endlevelanimationaction;

  // No damage is taken while either is set.
  static bool playeronstairs;
  static bool playerjustteleported;

  // Item name and count per slot, "" for a free slot; one entry past the usable
  // slots holds a pick-up that found them full.
  static vantor::Growable<std::string> inventory;
  static vantor::Growable<std::int32_t> inventory_num;
  static std::int32_t inventoryslots;
  // Usable slots a run starts with.
  static std::int32_t initslots;
  static std::int32_t currentslot;
  static std::int32_t oldcurrentslot;
  // The item record last looked up; none at first.
  static const gamecontrol::Itemclass* currentitem;

  static bool popupwindow;
  static std::string popupmode;
  // 0 appearing, 1 shown, 2 disappearing, 3 disappearing after a refused purchase.
  static std::int32_t popupstate;
  static std::int32_t popuplerp;
  static std::int32_t popupspeed;
  static const gamecontrol::Itemclass* popupitem;
  // The easing curves of a pop-up's opening and closing.
  static std::string popupanimationtype_appear, popupanimationtype_disappear;
  // The answer picked in a shop pop-up: 0 buy, 1 decline.
  static std::int32_t menuselection;

  // The shopkeeper being traded with: its colour and pool index.
  static std::int32_t shopkeepcol;
  static std::int32_t currentshopkeeper;
  // Keys bought in this run; the key price rises with it.
  static std::int32_t keygemratelevel;
  // Gems one key costs.
  static std::int32_t keygemrate;
  // The reward waiting on each diagonal neighbour of the tower's screen, "" for none.
  static std::string itemtopleft, itemtopright, itembottomleft, itembottomright;

  // Filled by run control: at the end of every turn, the next outside screen when
  // the player stepped off one, the fall when the player left the tower.
  static bool checkfortowerexit();
  // The item entity's item into the inventory.
  static void pickupitem(const config::Entclass& e);
  // A record of the item table into the first free usable slot, or into the drop
  // entry when none is free, with its pop-up; a reward screen's reward is used up.
  static void pickupitembyitemclass(const gamecontrol::Itemclass& item);
  // Opens the pop-up, replacing any open one.
  static void popup(const std::string& mode, const gamecontrol::Itemclass* item);
  // The gem price of a key by the keys bought so far: 1 to 5, then unchanged.
  static void updatekeygemrate();
  // Filled by run control: the player takes the stairs.
  static void usestairs();
  // The entity uses the named item from the current slot: a usable item is gone
  // after one use, a gadget after its last charge; other items stay. The first
  // three slots close up after it.
  static void useitem(config::Entclass& entity, const std::string& name);
  static void swapinventory(std::int32_t i, std::int32_t j);
  static void reorderinventory();
  // Free usable slots; the drop entry never counts.
  static std::int32_t slotsfree();
  // A box framed by two rounded boxes, each a pixel inside the last: edge, ring, inner.
  static void drawbubble(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, std::int32_t ringcol,
                         std::int32_t edgecol, std::int32_t innercol);
  // The inventory bar at the bottom right, and "Z - Wait" beside it while no
  // message shows; one drawn frame of the wait key's flash passes.
  static void showitems();
  // Filled by run control: a new run on floor 1.
  static void start();
  // Filled by run control: the run again from floor 1.
  static void restart();
  // Closes the screen, then restarts.
  static void restartfadeout();
  // Filled by run control: the outside screen beside the tower.
  static void outsideworld();
  // Filled by run control: the next floor.
  static void usestairs_afteranimation();
};

}  // namespace modernversion
