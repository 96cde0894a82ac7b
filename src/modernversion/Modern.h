#pragma once
// Run control: starting and restarting a run, stairs, leaving the tower, the
// outside screens, pop-ups, the inventory and the end-of-level animation that
// carries every change of screen. The inventory, pick-ups, pop-ups and the
// inventory bar are in Modern_inventory.cpp.

#include <cstdint>
#include <optional>
#include <string>

#include "config/Entclass.h"
#include "gamecontrol/Itemclass.h"
#include "modernversion/Roomstyle.h"
#include "vantor/Lang.h"

namespace modernversion {

struct Modern {
  // Stun lengths in turns and the reach of a directional light in cells.
  static constexpr std::int32_t STANDARDSTUNTIME = 30;
  static constexpr std::int32_t LONGSTUNTIME = 60;
  static constexpr std::int32_t TORCHRANGE = 6;
  // The floor number of the rooftop.
  static constexpr std::int32_t ROOFTOP = 16;

  // Updates left of the status bar's flashes; a flash starts at flashtime.
  static std::int32_t hpflash, keyflash, gemflash, waitflash;
  static std::int32_t flashtime;
  // The current outside screen; (TOWERSCREEN, TOWERSCREEN) is the tower's own.
  static std::int32_t worldx, worldy;
  static constexpr std::int32_t TOWERSCREEN = 50;
  // The current outside screen's distance in screens from the tower's: the larger
  // of the two.
  static std::int32_t ring();
  // The first floor's seed; every outside screen of the run is seeded from it.
  static std::int32_t currentrunseed;
  // Climbs begun from the tower's own outside screen in this run.
  static std::int32_t streakcount;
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
  // "left", "up", "down" or "right": the side the player fell from.
  static std::string lefttowerdir;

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
  // The reward slot of the current outside screen when it is a diagonal neighbour of
  // the tower's, else none.
  static std::string* rewardhere();

  // At the end of every turn: the next outside screen at once when the player
  // stepped off one; the fall when the player left the tower's map or, on the
  // rooftop, stepped onto the sky or the building's side.
  static void checkfortowerexit();
  // The item entity's item into the inventory.
  static void pickupitem(const config::Entclass& e);
  // A record of the item table into the first free usable slot, or into the drop
  // entry when none is free, with its pop-up; a reward screen's reward is used up.
  static void pickupitembyitemclass(const gamecontrol::Itemclass& item);
  // Opens the pop-up, replacing any open one.
  static void popup(const std::string& mode, const gamecontrol::Itemclass* item);
  // No pop-up, as before the first was opened: nothing of the last one is left.
  static void closepopup();
  // The gem price of a key by the keys bought so far: 1 to 5, then unchanged.
  static void updatekeygemrate();
  // The player takes the stairs: outside, on the tower's screen the streak grows,
  // elsewhere glitch mode starts; then the next floor, or the ending from the rooftop.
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
  // An item's 22-pixel slot at (x, y): framed in its shaded colour with its glyph
  // for an item with charges or uses, else an empty frame.
  static void drawitemslot(std::int32_t x, std::int32_t y, const gamecontrol::Itemclass& item);
  // A count badge with its corner at (x, y): a black edge round the colour, black text.
  static void drawbadge(std::int32_t x, std::int32_t y, const std::string& text, std::int32_t col);
  // The item's colour, and its glyph of "terminal" (0 for an empty character text).
  static std::int32_t itemcolour(const gamecontrol::Itemclass& item);
  static std::int32_t itemglyph(const gamecontrol::Itemclass& item);
  // The inventory bar at the bottom right, and "Z - Wait" beside it while no
  // message shows; one drawn frame of the wait key's flash passes.
  static void showitems();
  // A new run on floor 1: an empty inventory of three slots and its drop entry.
  static void start();
  // The run again from floor 1, with a fresh seed that also seeds the outside.
  static void restart();
  // Closes the screen, then restarts.
  static void restartfadeout();
  // Opens the screen round the player.
  static void startfadein();
  // The outside after the fall: the rewards dealt again, the tower's screen, the
  // player beside the side it fell from.
  static void outsideworld();
  // The next floor; in glitch mode its treasure turns to errors, and a streak
  // upgrades its enemies.
  static void usestairs_afteranimation();
  // The floor's palette by its style, AIDirector's when none is given.
  static void updatepalette(std::optional<Roomstyle> style = std::nullopt);
  // The alarm's red palette in the variant of AIDirector's style.
  static void updatepalettealarm();
  // Far more rebuilds than any floor takes; past this many the design cannot be
  // satisfied and buildfloor gives up with an error.
  static constexpr std::int32_t MAXREBUILDS = 10000;
  // The floor of AIDirector.floor: designed once, then built until the acceptance
  // test passes. Returns the number of builds; throws std::runtime_error after
  // MAXREBUILDS. Rand must be seeded for the floor and AIDirector.testmap made.
  static std::int32_t buildfloor();
};

}  // namespace modernversion
