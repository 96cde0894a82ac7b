// The player's side of the run director: slots, pick-ups, using items, key prices,
// pop-ups and the inventory bar.

#include <algorithm>
#include <array>
#include <cstdlib>

#include "corvane/Obj.h"
#include "gamecontrol/Draw.h"
#include "gamecontrol/Drawglyph.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Inventory.h"
#include "gamecontrol/Localworld.h"
#include "gamecontrol/Use.h"
#include "modernversion/AIDirector.h"
#include "modernversion/Itemstats.h"
#include "modernversion/Modern.h"
#include "vantor/Col.h"
#include "vantor/Gfx.h"
#include "vantor/Music.h"
#include "vantor/Text.h"

namespace modernversion {

using gamecontrol::Draw;
using gamecontrol::Inventory;
using gamecontrol::Itemclass;
using vantor::Col;
using vantor::Gfx;
using vantor::Text;

std::int32_t Modern::initslots = 3;
std::int32_t Modern::keygemrate = 0;
std::int32_t Modern::menuselection = 0;
std::string Modern::popupanimationtype_appear = "back_out";
std::string Modern::popupanimationtype_disappear = "back_out";
std::string Modern::itemtopleft;
std::string Modern::itemtopright;
std::string Modern::itembottomleft;
std::string Modern::itembottomright;

namespace {

// The key price by the number of keys bought; past the table a talk to a shopkeeper
// leaves the price as it was.
constexpr std::array<std::int32_t, 6> KEYPRICES = {1, 2, 3, 4, 5, 5};

// Pixels from one slot of the inventory bar to the next.
constexpr std::int32_t SLOTSTEP = 28;
constexpr std::int32_t EMPTYFRAME = 0x444444;
constexpr std::int32_t WAITGREY = 220;

// The name alone marks a slot as taken; the count of an emptied slot may be stale and is not
// consulted.
bool holds(std::int32_t entry) { return !Modern::inventory[entry].empty(); }

// The item's own frame and glyph show for items with charges or uses.
bool showsitself(const Itemclass& item) {
  return item.hasmultipleshots || item.type == Inventory::USEABLE || item.type == Inventory::GADGET;
}

std::int32_t itemframe(const Itemclass& item) {
  return showsitself(item) ? Draw::shade(Modern::itemcolour(item), 0.8) : EMPTYFRAME;
}

// Compares addresses, not contents, so a copy of a pooled entity is not found and gives -1.
std::int32_t poolindexof(const config::Entclass& entity) {
  const auto& pool = corvane::Obj::entities;
  for (std::size_t i = 0; i < pool.size(); ++i)
    if (&pool[i] == &entity) return static_cast<std::int32_t>(i);
  return -1;
}

void drawslot(std::int32_t i, std::int32_t left) {
  const std::int32_t h = Gfx::screenheight;
  const std::int32_t x = left + SLOTSTEP * i;
  const std::string name = Modern::inventory[i];
  if (!name.empty()) {
    // The backing reaches 2 pixels past the 22-pixel slot on the left and right and 1 pixel above
    // and below, so it has to be drawn before the slot.
    Draw::roundfillrect(x - 2, h - 26, 26, 24,
                        gamecontrol::Localworld::worldblock[gamecontrol::Localworld::WALL].front_fog);
  }
  const Itemclass& item = Itemstats::get(name);
  // Drawing moves currentitem too: after the bar is drawn it points at the record of the last
  // entry drawn, not at the last item picked up or used.
  Modern::currentitem = &item;
  Modern::drawitemslot(x, h - 25, item);
  if (item.hasmultipleshots)
    Modern::drawbadge(x + 13, h - 29, "x" + std::to_string(Modern::inventory_num[i]), itemframe(item));
  Text::display(left + 18 + SLOTSTEP * i, h - 13, std::to_string(i + 1), Col::WHITE);
}

}  // namespace

std::string* Modern::rewardhere() {
  const std::int32_t dx = worldx - TOWERSCREEN, dy = worldy - TOWERSCREEN;
  // Only diagonal neighbours pass: screen (49, 49) gives the top left reward and (51, 49) the top
  // right, while (50, 49) gives none. The pointer leads to the shared string itself, so a caller
  // can clear the reward through it.
  if (std::abs(dx) != 1 || std::abs(dy) != 1) return nullptr;
  if (dy < 0) return dx < 0 ? &itemtopleft : &itemtopright;
  return dx < 0 ? &itembottomleft : &itembottomright;
}

void Modern::popup(const std::string& mode, const Itemclass* item) {
  popupwindow = true;
  popupmode = mode;
  popuplerp = 0;
  popupstate = 0;
  // Only the pointer is kept, so the record has to outlive the pop-up.
  popupitem = item;
  menuselection = 0;
}

void Modern::closepopup() {
  popupwindow = false;
  popupmode.clear();
  popuplerp = 0;
  popupstate = 0;
  popupitem = nullptr;
  menuselection = 0;
}

void Modern::updatekeygemrate() {
  // Level 2 costs 3 gems, and levels 4 and 5 both cost 5. From level 6 on the last price stands.
  // The price follows a change of level only once this has run again.
  if (keygemratelevel >= 0 && keygemratelevel < static_cast<std::int32_t>(KEYPRICES.size()))
    keygemrate = KEYPRICES[static_cast<std::size_t>(keygemratelevel)];
}

void Modern::pickupitem(const config::Entclass& e) { pickupitembyitemclass(Itemstats::get(e.name)); }

void Modern::pickupitembyitemclass(const Itemclass& item) {
  std::string* reward = rewardhere();
  // With the string empty, rewardbuilding still puts up the building on a later visit but creates
  // no item in it.
  if (AIDirector::outside && reward) reward->clear();
  std::int32_t slot = -1;
  bool allempty = true;
  // The loop runs on after finding a free slot because allempty needs every usable slot checked.
  for (std::int32_t i = 0; i < inventoryslots; ++i) {
    if (holds(i))
      allempty = false;
    else if (slot < 0)
      slot = i;
  }
  // With three full slots the item goes to index 3, the drop entry, and the current slot is
  // remembered first.
  if (slot < 0) {
    oldcurrentslot = currentslot;
    slot = inventoryslots;
  }
  currentitem = &item;
  if (item.type == Inventory::GADGET || item.type == Inventory::USEABLE) vantor::Music::playsound("collectitem");
  inventory.set(slot, item.name);
  inventory_num.set(slot, item.hasmultipleshots ? item.typical : 1);
  // The selection moves only when nothing was held before; otherwise the player's chosen slot
  // stays selected.
  if (allempty) currentslot = slot;
  popup(slot == inventoryslots ? "newitem_drop" : "newitem", &item);
}

void Modern::useitem(config::Entclass& entity, const std::string& name) {
  // The record comes from the name but the slot spent is currentslot, so the caller has to pass
  // the name held in that slot.
  const Itemclass& item = Itemstats::get(name);
  currentitem = &item;
  if (item.type == Inventory::USEABLE) {
    gamecontrol::Use::doitemaction(item.index);
    inventory.set(currentslot, "");
  } else if (item.type == Inventory::GADGET) {
    // A user outside the pool has no index to aim the gadget from: the charge is
    // still spent.
    const std::int32_t user = poolindexof(entity);
    if (user >= 0) gamecontrol::Use::usegadget(user, item.index);
    // A gadget with 2 charges stays at 1 after the first use and is removed when the second brings
    // it to 0.
    inventory_num.ref(currentslot) -= 1;
    if (inventory_num[currentslot] <= 0) inventory.set(currentslot, "");
  }
  // currentslot does not follow the moves: if slot 0 is used up while slot 1 is filled, the item
  // from slot 1 becomes the current one.
  reorderinventory();
}

void Modern::swapinventory(std::int32_t i, std::int32_t j) {
  // Both values are copied out first, because writing entry i would otherwise lose them before
  // entry j is filled.
  const std::string name = inventory[i];
  const std::int32_t count = inventory_num[i];
  inventory.set(i, inventory[j]);
  inventory_num.set(i, inventory_num[j]);
  inventory.set(j, name);
  inventory_num.set(j, count);
}

void Modern::reorderinventory() {
  // The first move is repeated because the second can free slot 1. From empty, B, C the steps give
  // B, empty, C and then B, C, empty; an item alone in slot 2 reaches slot 0 after two moves.
  const std::array<std::pair<std::int32_t, std::int32_t>, 3> moves = {{{2, 1}, {1, 0}, {2, 1}}};
  for (auto [from, to] : moves)
    if (holds(from) && !holds(to)) swapinventory(from, to);
}

std::int32_t Modern::slotsfree() {
  std::int32_t n = 0;
  for (std::int32_t i = 0; i < inventoryslots; ++i) n += !holds(i);
  return n;
}

void Modern::drawbubble(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, std::int32_t ringcol,
                        std::int32_t edgecol, std::int32_t innercol) {
  // Painted from the outside in, since each smaller box covers the middle of the last and leaves a
  // one-pixel rim.
  Draw::roundfillrect(x, y, w, h, edgecol);
  Draw::roundfillrect(x + 1, y + 1, w - 2, h - 2, ringcol);
  Draw::roundfillrect(x + 2, y + 2, w - 4, h - 4, innercol);
}

void Modern::drawitemslot(std::int32_t x, std::int32_t y, const Itemclass& item) {
  drawbubble(x, y, 22, 22, itemframe(item), Col::BLACK, Col::BLACK);
  if (showsitself(item)) gamecontrol::drawglyph::glyph(x + 5, y + 5, "terminal", itemglyph(item), itemcolour(item));
}

void Modern::drawbadge(std::int32_t x, std::int32_t y, const std::string& text, std::int32_t col) {
  const double w = Text::width(text);
  Gfx::fillbox(x, y, w + 4, 12, Col::BLACK);
  Gfx::fillbox(x + 1, y + 1, w + 2, 10, col);
  Text::display(x + 2, y - 1, text, Col::BLACK);
}

std::int32_t Modern::itemcolour(const Itemclass& item) { return Col::rgb(item.r, item.g, item.b); }

std::int32_t Modern::itemglyph(const Itemclass& item) { return gamecontrol::Localworld::c(item.character); }

void Modern::showitems() {
  // Aligns the usable slots to the right edge: three of them start 84 pixels from it. The loop
  // also covers the drop entry, whose slot at index 3 then begins exactly at the screen's width.
  const std::int32_t left = Gfx::screenwidth - SLOTSTEP * inventoryslots;
  for (std::int32_t i = 0; i < inventory.length(); ++i) drawslot(i, left);
  // Leaving here also skips the countdown, so a wait flash is held while a message shows.
  if (gamecontrol::Game::messagedelay != 0) return;
  std::int32_t grey = WAITGREY;
  if (waitflash > 0) {
    // A flash of 10 would give 270 and is capped at 255; from 6 down it fades through 250 in steps
    // of 5 towards the resting grey of 220.
    grey = std::min(waitflash * 5 + WAITGREY, 255);
    --waitflash;
  }
  Text::align(Text::RIGHT);
  Text::display(Gfx::screenwidth - 26 * inventoryslots - 18, Gfx::screenheight - 14, "Z - Wait",
                Col::rgb(grey, grey, grey));
  // Alignment carries over to later text, and the slot numbers and badges are positioned from
  // their left edge.
  Text::align(Text::LEFT);
}

}  // namespace modernversion
