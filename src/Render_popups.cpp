// The pop-up window: the three shopkeeper dialogues, the new-item window and its
// variant that asks which item to drop.

#include <array>
#include <string>
#include <string_view>

#include "Controls.h"
#include "Render.h"
#include "corvane/Lerp.h"
#include "gamecontrol/Draw.h"
#include "gamecontrol/Drawglyph.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Inventory.h"
#include "gamecontrol/Itemclass.h"
#include "gamecontrol/Localworld.h"
#include "modernversion/Itemstats.h"
#include "modernversion/Modern.h"
#include "vantor/Col.h"
#include "vantor/Gfx.h"
#include "vantor/S.h"
#include "vantor/Text.h"

using gamecontrol::Draw;
using gamecontrol::Game;
using gamecontrol::Inventory;
using gamecontrol::Itemclass;
using gamecontrol::drawglyph::glyph;
using modernversion::Modern;
using vantor::Col;
using vantor::Gfx;
using vantor::Text;
using vantor::toint;

namespace {

constexpr std::int32_t WIDTH = 240;
constexpr std::int32_t FACEGLYPH = 2;
constexpr std::int32_t DROPFRAME = 0x888888;

std::int32_t mx() { return Gfx::screenwidthmid; }

std::int32_t shaded(std::int32_t col) { return Draw::shade(col, 0.8); }

std::int32_t itemframe(const Itemclass& item) { return shaded(Modern::itemcolour(item)); }

// Together with hasmultipleshots, this decides whether the new-item window gets its frame and
// icon, and whether the drop window names the chosen item.
bool usable(const Itemclass& item) { return item.type == Inventory::USEABLE || item.type == Inventory::GADGET; }

void centred(double x, double y, const std::string& text, std::int32_t col) {
  Text::align(Text::CENTER);
  Text::display(x, y, text, col);
}

void left(double x, double y, const std::string& text, std::int32_t col) {
  Text::align(Text::LEFT);
  Text::display(x, y, text, col);
}

std::int32_t named(const std::string& colour) { return Draw::messagecol(colour); }

std::string gems(std::int32_t p) { return std::to_string(p) + " GEM" + (p > 1 ? "S" : ""); }

// Leaves the normal font set, which priceline and itemshop need when they measure their text. The
// spaces before the name make room for the face.
void header(std::int32_t y) {
  Draw::setboldtext();
  Text::align(Text::CENTER);
  glyph(mx() - 46, y + 7, "terminal", FACEGLYPH, Modern::shopkeepcol);
  Text::display(mx(), y + 7, "    Shopkeeper", named("white"));
  Draw::setnormaltext();
}

void priceline(std::int32_t y, const std::string& lead, std::int32_t p, std::int32_t gap) {
  Text::align(Text::LEFT);
  const std::string price = gems(p) + "!";
  // Centres lead and price as one line, both measured in the normal font. With the middle at 200,
  // a lead of 110 and a whole of 160, the line starts at 120 and the price at 230 plus the gap.
  // The gap sets the bold price off from the lead.
  const std::int32_t x1 = mx() - toint(toint(Text::width(lead + price)) * 0.5);
  const double leadwidth = Text::width(lead);
  Text::display(x1, y + 36, lead, named("white"));
  Draw::setboldtext();
  Text::display(toint(leadwidth + x1) + gap, y + 36, price, named("player"));
  Draw::setnormaltext();
}

// The two answers, or the one refusal that replaces them.
void answers(std::int32_t y, std::int32_t p, const std::string& single) {
  // An empty string means there is no refusal, and the two answers are shown.
  if (!single.empty()) {
    centred(mx(), y + 61, single, named("flashing"));
    return;
  }
  const std::string take = "Great, I'll take one! (cost: " + gems(p) + ")";
  // A selection other than 0 or 1 leaves both answers grey.
  const bool first = Modern::menuselection == 0, second = Modern::menuselection == 1;
  centred(mx(), y + 56, first ? "> " + take + " <" : take, named(first ? "flashing" : "grayedout"));
  centred(mx(), y + 68, second ? "> No way! <" : "No way!", named(second ? "flashing" : "grayedout"));
}

// A refusal stands only while the window is not closing.
std::string refusal(bool refused, const char* text) { return refused && Modern::popupstate != 2 ? text : ""; }

void soldout(std::int32_t y) {
  header(y);
  centred(mx(), y + 24, "Sorry, I've got nothing else to sell!", named("white"));
  centred(mx(), y + 42, "> Oh, ok. <", named("flashing"));
}

void keyshop(std::int32_t y) {
  header(y);
  centred(mx(), y + 24, "Hello! Want some keys? I can help!", named("white"));
  const std::int32_t p = Modern::keygemrate;
  priceline(y, "I sell keys for just ", p, 3);
  // A price equal to the player's gems is still affordable. As refusal gives nothing while the
  // window closes, a change in the gems at that point cannot swap the answers for this line.
  answers(y, p, refusal(p > Game::cash, "> I can't afford that! <"));
}

void itemshop(std::int32_t y) {
  // Safe to follow because showpopups returns early when a mode that shows an item has none.
  const Itemclass& item = *Modern::popupitem;
  header(y);
  const std::string lead = "Can I interest you in this ";
  // The extra 24 pixels make room for the item's icon between the lead and the name, which starts
  // 15 past the icon's x.
  const std::int32_t w = toint(Text::width(lead + item.name + "?") + 24);
  const std::int32_t l = toint(Text::width(lead));
  const std::int32_t x = mx() - toint(w * 0.5);
  left(x - 3, y + 24, lead, named("white"));
  glyph(l + x, y + 24, "terminal", Modern::itemglyph(item), Modern::itemcolour(item));
  Draw::setboldtext();
  Text::display(l + x + 15, y + 24, item.name + "?", Modern::itemcolour(item));
  Draw::setnormaltext();
  const std::int32_t p = item.cost;
  priceline(y, "It's yours for just ", p, 4);
  // A lack of room is checked first and wins over a lack of gems, so one refusal at most is shown.
  const std::string full = refusal(Modern::slotsfree() == 0, "> I don't have room for that! <");
  answers(y, p, full.empty() ? refusal(p > Game::cash, "> I can't afford that! <") : full);
}

// The candidates to drop at the bottom right: the carried slots, then "or" and the
// new item; the current one highlighted and named below.
void dropwindow() {
  // Needs at least one entry in the inventory and a currentslot that points at one, as the chosen
  // item is looked up after the loop whatever the length.
  const std::int32_t w = Gfx::screenwidth, h = Gfx::screenheight;
  Modern::drawbubble(w - 200, h - 70, 200, 70, DROPFRAME, Col::BLACK, Col::BLACK);
  centred(w - 100, h - 65, "You need to drop an item...", named("white"));
  Text::align(Text::LEFT);
  const std::int32_t n = Modern::inventory.length();
  // Centres a row of 32-pixel slots: four of them start 64 pixels left of w - 102.
  const std::int32_t x0 = w - 102 - toint(n * 32 * 0.5);
  for (std::int32_t i = 0; i < n; ++i) {
    std::int32_t x = x0 + 32 * i;
    // The last entry is the new item. It moves 12 pixels to the right to make room for the "or" in
    // front of it.
    if (i == n - 1) {
      Text::display(x - 3, h - 43, "or", named("white"));
      x += 12;
    }
    // The highlight goes down before the slot is drawn, or it would cover the item.
    if (i == Modern::currentslot)
      Draw::roundfillrect(x - 2, h - 46, 26, 24,
                          gamecontrol::Localworld::worldblock[gamecontrol::Localworld::WALL].front_fog);
    const Itemclass& item = modernversion::Itemstats::get(Modern::inventory[i]);
    // Shared state, set to the item being drawn. After the loop it is set to the chosen item, so
    // that is what stays behind when the window is done.
    Modern::currentitem = &item;
    Modern::drawitemslot(x, h - 45, item);
    if (item.hasmultipleshots)
      Modern::drawbadge(x + 11, h - 49, "x" + std::to_string(Modern::inventory_num[i]), itemframe(item));
  }
  const Itemclass& chosen = modernversion::Itemstats::get(Modern::inventory[Modern::currentslot]);
  Modern::currentitem = &chosen;
  std::string name = vantor::S::uppercase(chosen.name);
  if (chosen.hasmultipleshots) name += " [x" + std::to_string(Modern::inventory_num[Modern::currentslot]) + "]";
  if (chosen.hasmultipleshots || usable(chosen)) centred(w - 100, h - 19, name, chosen.highlightcol);
}

// Ten pixels for each line of description on top of a fixed 68: three lines give 98. showpopups
// places the window by this height and newitem draws with it, so both must use this one method.
std::int32_t newitemheight(const Itemclass& item) { return 10 * item.descriptionsize + 68; }

void newitem(std::int32_t y) {
  const Itemclass& item = *Modern::popupitem;
  const std::int32_t d = item.descriptionsize;
  const std::int32_t h = newitemheight(item);
  const std::int32_t frame = itemframe(item);
  if (item.hasmultipleshots || usable(item)) {
    Modern::drawbubble(mx() - WIDTH / 2, y, WIDTH, h, frame, Col::BLACK, Col::BLACK);
    // The icon moves further left when a badge with the number of shots stands beside it; alone,
    // it sits about the middle.
    glyph(item.hasmultipleshots ? mx() - 14 : mx() - 6, y + 25, "terminal", Modern::itemglyph(item),
          Modern::itemcolour(item));
  }
  Text::align(Text::LEFT);
  if (item.hasmultipleshots) Modern::drawbadge(mx() - 1, y + 25, "x" + std::to_string(item.typical), frame);
  Modern::drawbubble(mx() - 130, y - 5, 60, 18, frame, Col::BLACK, Col::BLACK);
  left(mx() - 124, y - 3, "NEW ITEM!", named("shout"));
  Draw::setboldtext();
  centred(mx(), y + 5, item.name, named("shout"));
  Draw::setnormaltext();
  // These lines and the key prompt below are centred by the alignment that the item's name set.
  for (std::int32_t i = 0; i < d; ++i)
    Text::display(mx(), y + 40 + 10 * i, item.description[static_cast<std::size_t>(i)], named("white"));
  // Both new-item modes share this method, so the mode's name is read again here to choose the
  // prompt and decide on the drop window.
  const bool drop = Modern::popupmode == "newitem_drop";
  const std::string key = Controls::showfirstassigned("action");
  Text::display(mx(), y + h - 18, "[" + key + (drop ? ": drop item and return to game]" : ": return to game]"),
                named("whisper"));
  if (drop) dropwindow();
}

// A mode's window: its height (0: by the item's description lines), how far above
// the resting place it sits, whether it shows an item on offer, whether it is a
// shopkeeper's (framed in the shopkeeper's colour), and its contents.
struct Popupmode {
  std::string_view name;
  std::int32_t height, raise;
  bool showsitem, shop;
  void (*draw)(std::int32_t y);
};

// A row with height 0 must have showsitem set: showpopups then reads the item to work out the
// height, and that flag is what guards against a missing item.
constexpr std::array<Popupmode, 5> POPUPMODES = {{
    {"soldoutshopkeeper", 70, 0, false, true, soldout},
    {"itemshopkeeper", 90, 0, true, true, itemshop},
    {"shopkeeper", 90, 0, false, true, keyshop},
    {"newitem", 0, 0, true, false, newitem},
    {"newitem_drop", 0, 15, true, false, newitem},
}};

}  // namespace

// Draws the one window whose name matches the current mode; a mode not in the table draws nothing.
void Render::showpopups() {
  for (const Popupmode& mode : POPUPMODES) {
    if (mode.name != Modern::popupmode) continue;
    // A window that shows an item draws nothing without one.
    if (mode.showsitem && Modern::popupitem == nullptr) return;
    const std::int32_t h = mode.height > 0 ? mode.height : newitemheight(*Modern::popupitem);
    const std::string& curve =
        Modern::popupstate < 2 ? Modern::popupanimationtype_appear : Modern::popupanimationtype_disappear;
    // The lift is how far the window still hangs above its resting place, between twice its height
    // and 0. A window 90 high starts 180 above.
    const std::int32_t lift = toint(corvane::Lerp::to_value(curve, 2 * h, 0, Modern::popuplerp, Modern::popupspeed));
    // With the middle at 120, a height of 90 and no lift, the top is at 75. The drop variant sits
    // 15 higher.
    const std::int32_t y = Gfx::screenheightmid - h / 2 - lift - mode.raise;
    // The new-item window is not framed here because newitem draws its own frame, in the item's
    // colour.
    if (mode.shop)
      Modern::drawbubble(mx() - WIDTH / 2, y, WIDTH, h, shaded(Modern::shopkeepcol), Col::BLACK, Col::BLACK);
    mode.draw(y);
    Text::align(Text::LEFT);
    return;
  }
}
