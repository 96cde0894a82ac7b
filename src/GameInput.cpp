/*
 * Turns key states into changes of the game state. Each update gameinput first settles the
 * direction in lastpressed, then gives the keys to one receiver: the open pop-up, a running
 * script, play, or the menu and map screens chosen by Menu::textmode. In play, a slot use or a
 * step ends in Game::startmove. Menus and pop-ups find their handler in a table, by
 * Menu::showscript or Modern::popupmode, and pop-up answers work by setting Modern::popupstate,
 * which Logic::dopopuplogic acts on. The title and ending handlers start the closing animation and
 * name the action that Logic runs once the screen is closed.
 */
#include "GameInput.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

#include "Controls.h"
#include "Logic.h"
#include "corvane/Ent.h"
#include "corvane/Help.h"
#include "corvane/Obj.h"
#include "corvane/Textbox.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Inventory.h"
#include "gamecontrol/Menu.h"
#include "gamecontrol/Openworld.h"
#include "gamecontrol/Script.h"
#include "gamecontrol/Use.h"
#include "modernversion/Modern.h"
#include "vantor/Input.h"
#include "vantor/Music.h"
#include "vantor/S.h"

using corvane::ent;
using corvane::Help;
using corvane::Obj;
using gamecontrol::Game;
using gamecontrol::Inventory;
using gamecontrol::Menu;
using gamecontrol::Script;
using modernversion::Modern;
using vantor::Input;
using vantor::Key;
using vantor::Music;

std::array<std::int32_t, 4> GameInput::heldkeys{0, 0, 0, 0};
std::string GameInput::lastpressed;
std::int32_t GameInput::newestkey = 0;
std::int32_t GameInput::newestkeyheld = 0;

namespace {

// The four directions in the order of heldkeys: name, keys, facing and move.
struct Direction {
  const char* name;
  Key first, second;
  std::int32_t dir;
  const char* move;
};
// The position in this table is also the index into heldkeys and the value of newestkey, so the
// order must not change alone.
constexpr std::array<Direction, 4> DIRECTIONS = {{
    {"up", Key::UP, Key::W, Help::UP, "move_up"},
    {"down", Key::DOWN, Key::S, Help::DOWN, "move_down"},
    {"left", Key::LEFT, Key::A, Help::LEFT, "move_left"},
    {"right", Key::RIGHT, Key::D, Help::RIGHT, "move_right"},
}};

constexpr std::array<Key, 8> SLOTKEYS = {Key::ONE, Key::TWO,  Key::THREE, Key::FOUR,
                                         Key::FIVE, Key::SIX, Key::SEVEN, Key::EIGHT};
constexpr std::int32_t WALKANIMATION = 5;
constexpr std::int32_t NOITEMTIME = 120;
constexpr std::int32_t BOUGHTTIME = 90;
// Passed to Controls::delaypressed as the delay: a held key moves the selection at held time 1,
// then at 7, 14, 21 and so on.
constexpr std::int32_t MENUREPEAT = 7;
constexpr std::int32_t DROPREPEAT = 8;

// Gives nullptr for a name outside the table, which includes the "" that lastpressed holds when no
// direction is down.
const Direction* directionnamed(const std::string& name) {
  for (const Direction& d : DIRECTIONS)
    if (name == d.name) return &d;
  return nullptr;
}

// A counter above 0 means the screen is closing, which blocks play. A negative one means it is
// opening, and play is already allowed then.
bool playallowed() { return Modern::endlevelanimationstate <= 0 && Game::health >= 1; }

// The first just-pressed number key of a usable slot; -1 when none.
std::int32_t chosenslot() {
  for (std::size_t n = 0; n < SLOTKEYS.size(); ++n) {
    const auto k = static_cast<std::int32_t>(n);
    // The key's index is compared with the slot count: with 4 usable slots, the key FIVE has k = 4
    // and is passed over.
    if (Input::justpressed(SLOTKEYS[n]) && k < Modern::inventoryslots) return k;
  }
  return -1;
}

// An item use takes the player's turn, so the turn still sliding ends first, its
// end-of-turn rules included; those may end play before the item is used.
void useslot(std::int32_t k) {
  // The slot becomes the current one even when it turns out to be empty or there is no player.
  Modern::currentslot = k;
  if (Obj::getplayer() < 0) return;
  // A copy, taken before the turn is finished, so the item used is the one the slot held when the
  // key was pressed.
  const std::string item = Modern::inventory[k];
  if (item.empty()) {
    Game::showmessage("NO ITEM EQUIPPED IN SLOT " + std::to_string(k + 1) + "...", "flashing", NOITEMTIME);
    return;
  }
  Logic::finishturn();
  // The player is looked up again because the end-of-turn rules have just run and the index from
  // before may no longer hold.
  const std::int32_t player = Obj::getplayer();
  if (!playallowed() || player < 0) return;
  Modern::useitem(ent(player), item);
  // Using an item costs a turn, entered as a wait.
  Game::startmove("wait");
}

// The action key wins over a held direction: with both down the player waits.
void moveplayer(std::int32_t i) {
  if (Controls::pressed("action")) {
    Game::startmove("wait");
    return;
  }
  const Direction* d = directionnamed(GameInput::lastpressed);
  if (d == nullptr) return;
  // Facing and walk animation change before the way is tested, so a player pushing against a
  // blocked cell still turns toward it.
  ent(i).animated = WALKANIMATION;
  ent(i).dir = d->dir;
  if (!Game::blockedfrommoving(i)) Game::startmove(d->move);
}

// Slot keys are tested before the turn phase, so they also work while a move is sliding; steps and
// waits need the phase "playermove".
void playinput() {
  if (Script::hascontrol) {
    const std::int32_t k = chosenslot();
    if (k >= 0) useslot(k);
  }
  if (Game::turn != "playermove") return;
  for (std::int32_t i = 0; i < Obj::nentity; ++i)
    if (ent(i).rule == "player" && ent(i).active && Script::hascontrol) moveplayer(i);
}

// --- Menus ----------------------------------------------------------------------

void readletterfaster(const std::string& script) {
  // Runs in each update with the action key held, on top of the normal count in Logic. The bound
  // is tested before adding, so a count of 1350 still becomes 1355, which is enough for
  // finishletter(1350).
  if (script == "pellamletter" && Game::lettertime <= 1350) Game::lettertime += 5;
  if ((script == "alpha_secret" || script == "alpha_startup") && Game::lettertime <= 800) Game::lettertime += 5;
}

// A letter read to its end closes and the next floor follows.
void finishletter(std::int32_t readby) {
  if (Game::lettertime < readby) return;
  Menu::backtogame();
  Modern::usestairs_afteranimation();
}

// The selected option; "" when the menu has none, so that an empty menu reads nothing.
std::string selectedoption() {
  if (Menu::currentmenu < 0 || Menu::currentmenu >= Menu::menusize) return "";
  return Menu::menuoptions[Menu::currentmenu];
}

void gameoptions() {
  const std::string option = selectedoption();
  if (option == "Use Tazer" || option == "back")
    Menu::backtogame();
  else if (option == "Open inventory")
    Menu::createmenu("inventory");
}

// The selected option's text is looked up as an item. Text that names no item closes the menu if
// it is the last row and does nothing elsewhere. Equipping leaves the menu open, while a useable
// item closes it.
void inventorymenu() {
  const std::int32_t item = Inventory::getitemlistnum(selectedoption());
  if (item < 0) {
    if (Menu::currentmenu == Menu::menusize - 1) Menu::backtogame();
    return;
  }
  const gamecontrol::Itemclass& record = Inventory::itemlist[static_cast<std::size_t>(item)];
  switch (record.type) {
    case Inventory::WEAPON:
      Inventory::setequippedweapon(record.name);
      Inventory::reloadinventory();
      break;
    case Inventory::GADGET:
      Inventory::setequippedgadget(record.name);
      Inventory::reloadinventory();
      break;
    case Inventory::USEABLE:
      // Logic::updatetimersandanimations counts this down and calls Use::doitemaction with
      // itemtouse in the update in which it reaches 0, so both values must be set together.
      Inventory::useitemcountdown = 15;
      Inventory::itemtouse = record.index;
      Inventory::useinventoryitem(record.index);
      Menu::backtogame();
      break;
    case Inventory::LETTER:
      // Kept because the "readnow" and "destroyletter" menus refer to the letter through this
      // field.
      Inventory::currentletter = record.letter;
      Menu::createmenu(record.letter);
      break;
    case Inventory::MAP:
      // In textmode 2 gameinput closes the screen on the action or menu key, and viewmap falls by
      // 1 per update in Logic.
      Menu::textmode = 2;
      gamecontrol::Openworld::viewmap = 90;
      break;
    default: break;
  }
}

using Handlers = std::unordered_map<std::string, std::function<void()>>;

// What the action key does in each menu, by the menu's script name. Scripts without an entry are
// simply closed by menuinput, so a new menu needs one only if confirming it does more.
const Handlers& menuconfirms() {
  static const Handlers table{
      {"pellamletter", [] { finishletter(1350); }},
      {"alpha_secret", [] { finishletter(800); }},
      {"alpha_startup", [] { finishletter(800); }},
      {"storeroomletter", [] { Menu::createmenu("destroyletter"); }},
      {"destroyletter",
       [] {
         // The first option destroys the letter; whichever option is chosen, the menu then closes.
         if (Menu::currentmenu == 0) Inventory::destroyinventoryletter(Inventory::currentletter);
         Menu::backtogame();
       }},
      {"readnow", [] { Menu::createmenu(Inventory::currentletter); }},
      {"pawnshop", [] { Menu::createmenu("pawnshop2"); }},
      {"drink_yes1", [] { Menu::createmenu("drink_yes2"); }},
      {"drink_question", [] { Menu::createmenu(Menu::currentmenu == 0 ? "drink_yes1" : "drink_no"); }},
      {"gameoptions", gameoptions},
      {"inventory", inventorymenu},
  };
  return table;
}

void menuinput() {
  if (Controls::delaypressed("up", MENUREPEAT))
    --Menu::currentmenu;
  else if (Controls::delaypressed("down", MENUREPEAT))
    ++Menu::currentmenu;
  // Wraps the selection before a handler reads it: with 5 options, -1 becomes 4 and 5 becomes 0.
  // One step of the size suffices for a selection that was in range, since it moves by at most 1
  // per update.
  if (Menu::menusize <= 0)
    Menu::currentmenu = 0;
  else if (Menu::currentmenu < 0)
    Menu::currentmenu += Menu::menusize;
  else if (Menu::currentmenu >= Menu::menusize)
    Menu::currentmenu -= Menu::menusize;
  // Holding the key speeds up a letter, while the confirmation below needs a fresh press.
  if (Controls::pressed("action")) readletterfaster(Menu::showscript);
  if (!Controls::justpressed("action")) return;
  auto confirm = menuconfirms().find(Menu::showscript);
  if (confirm != menuconfirms().end())
    confirm->second();
  else
    Menu::backtogame();
}

// --- Pop-ups --------------------------------------------------------------------

void choicekeys() {
  // In the shops 0 buys and 1 declines. If keys for both are pressed in the same update, the
  // second line wins and the choice is 1.
  if (Controls::justpressed("left") || Controls::justpressed("up")) Modern::menuselection = 0;
  if (Controls::justpressed("down") || Controls::justpressed("right")) Modern::menuselection = 1;
}

// State 2 closes the pop-up as answered and state 3 marks a purchase that could not be made; Logic
// closes a shop in either.
void refuse(std::int32_t state) {
  Modern::popupstate = state;
  Music::playsound("lockeddoor");
}

// Asks the shop's question; the purchase itself runs only when the player can pay
// and chose to buy.
bool buying(bool canpay) {
  choicekeys();
  if (!Controls::justpressed("action")) return false;
  // Means are tested before the choice, so a player who cannot pay gets state 3 even with the
  // declining option selected.
  if (!canpay)
    refuse(3);
  else if (Modern::menuselection == 1)
    refuse(2);
  else
    return true;
  return false;
}

void pay(std::int32_t gems) {
  Game::cash -= gems;
  Modern::gemflash = Modern::flashtime;
}

void addkey() {
  ++Game::keys;
  Modern::keyflash = Modern::flashtime;
}

void playersays(const std::string& text, const std::string& colour) {
  const std::int32_t player = Obj::getplayer();
  if (player >= 0) ent(player).setmessage(text, colour, BOUGHTTIME);
}

void itemshop() {
  const gamecontrol::Itemclass& item = *Modern::popupitem;
  // A free slot is part of being able to pay: with all slots taken the purchase is refused just as
  // for too few gems.
  if (!buying(item.cost <= Game::cash && Modern::slotsfree() > 0)) return;
  pay(item.cost);
  Modern::pickupitembyitemclass(item);
  addkey();
  playersays("Bought " + vantor::S::uppercase(item.name), "player");
  Music::playsound("collectitem");
  Modern::popupstate = 2;
  ent(Modern::currentshopkeeper).name = "sold out";
}

void keyshop() {
  if (!buying(Game::cash >= Modern::keygemrate)) return;
  // The price is taken before the level is raised, so this key is paid at the rate that was tested
  // above.
  pay(Modern::keygemrate);
  ++Modern::keygemratelevel;
  addkey();
  playersays("Bought a KEY", "key");
  Music::playsound("collectkey");
  Modern::popupstate = 2;
}

void dismiss() {
  if (Controls::justpressed("action")) Modern::popupstate = 2;
}

void chooseslot() {
  const std::int32_t entries = Modern::inventory.length();
  // Without entries there is nothing to choose, and the remainders below would divide by 0.
  if (entries == 0) return;
  // Adding the count first keeps the remainder from going negative: with 5 entries, left from 0
  // gives (0 + 5 - 1) % 5 = 4.
  if (Controls::delaypressed("left", DROPREPEAT)) Modern::currentslot = (Modern::currentslot + entries - 1) % entries;
  if (Controls::delaypressed("right", DROPREPEAT)) Modern::currentslot = (Modern::currentslot + 1) % entries;
  // The slot can be chosen while the window is still opening (state 0), but confirmed only once it
  // is open.
  if (Modern::popupstate == 1) dismiss();
}

// Each mode with the pop-up state in which it is answered, -1 for "0 or 1".
struct Popupanswer {
  std::int32_t state;
  void (*answer)();
};

// Answers by pop-up mode. A mode that is not listed takes no keys at all.
const std::unordered_map<std::string, Popupanswer>& popupanswers() {
  static const std::unordered_map<std::string, Popupanswer> table{
      {"itemshopkeeper", {1, itemshop}}, {"shopkeeper", {1, keyshop}},   {"soldoutshopkeeper", {1, dismiss}},
      {"newitem", {1, dismiss}},         {"newitem_drop", {-1, chooseslot}},
  };
  return table;
}

}  // namespace

void GameInput::titleinput() {
  if (!Controls::justpressed("action")) return;
  Modern::endlevelanimationstate = 1;
  Modern::endlevelanimationaction = "startgame";
}

void GameInput::endinginput() {
  // The key counts only in the last state of the ending, so the steps and the gem count before it
  // cannot be skipped.
  if (Logic::endingstate != "pressspace" || !Controls::justpressed("action")) return;
  Modern::endlevelanimationstate = 1;
  Modern::endlevelanimationaction = "titlescreen";
  Music::playsong("silence");
  Music::playsound("start");
}

void GameInput::fallfromtowerinput() {}

// Chooses one direction out of those held. A single one is taken at once; with several, the
// shortest held time wins, so with up held 10 and right held 2 the player goes right. Equal times
// go to the earlier entry of DIRECTIONS, because the comparison is strict.
void GameInput::getkeypriority() {
  for (std::size_t d = 0; d < DIRECTIONS.size(); ++d)
    heldkeys[d] = std::max(Input::pressheldtime(DIRECTIONS[d].first), Input::pressheldtime(DIRECTIONS[d].second));
  lastpressed.clear();
  std::int32_t held = 0;
  for (std::size_t d = 0; d < DIRECTIONS.size(); ++d)
    if (heldkeys[d] > 0) {
      ++held;
      lastpressed = DIRECTIONS[d].name;
    }
  if (held == 1) return;
  lastpressed.clear();
  // The value -2 lies below any held time taken here and marks that no direction has been found
  // yet.
  newestkey = newestkeyheld = -2;
  for (std::size_t d = 0; d < DIRECTIONS.size(); ++d)
    if (heldkeys[d] >= 0 && (newestkeyheld == -2 || heldkeys[d] < newestkeyheld)) {
      newestkey = static_cast<std::int32_t>(d);
      newestkeyheld = heldkeys[d];
    }
  if (newestkey >= 0)
    lastpressed = DIRECTIONS[static_cast<std::size_t>(newestkey)].name;
  else
    gamecontrol::Use::doorknockcheck = false;
}

void GameInput::gameinput() {
  getkeypriority();
  if (Modern::popupwindow) {
    popupinput();
  } else if (Script::running) {
    // During a script the player's keys do nothing except that the action key resumes a paused
    // script and removes its text box.
    if (Script::pausescript && Controls::justpressed("action")) {
      Script::pausescript = false;
      corvane::Textbox::textboxremove();
    }
  } else if (Menu::textmode == 0) {
    if (playallowed()) playinput();
  } else if (Menu::textmode == 2) {
    if (Controls::justpressed("action") || Controls::justpressed("menu")) Menu::backtogame();
  } else if (Menu::textmode == 1) {
    menuinput();
  }
  // Restart stands outside the chain above, so it also works in menus and during scripts, but not
  // while a pop-up is open.
  if (Input::justpressed(Key::R) && !Modern::popupwindow) {
    Modern::restartfadeout();
    Music::playsound("restart");
  }
}

void GameInput::popupinput() {
  auto mode = popupanswers().find(Modern::popupmode);
  if (mode == popupanswers().end()) return;
  const std::int32_t state = mode->second.state;
  // The state -1 accepts a window that is opening or open. The others need it fully open, so a
  // press during the opening is not taken as an answer.
  const bool answered = state == -1 ? Modern::popupstate == 0 || Modern::popupstate == 1 : Modern::popupstate == state;
  if (answered) mode->second.answer();
}
