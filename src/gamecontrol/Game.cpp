/*
 * Holds the run's shared state as static data and moves the program between its modes. A room
 * change travels through the screen fade: fadelogic notices a door in Obj::activedoor and requests
 * a fade-out, Draw::processfade carries it to FADED_OUT, and fadelogic then acts in the dark and
 * requests the fade back in. The two ways out of a tower, startending and leavetower, rewind the
 * ending sequence kept in Logic before they switch gamestate. clearroom drops what belongs to one
 * floor, while restartgame resets the player's own counters.
 */
#include "gamecontrol/Game.h"

#include "Logic.h"
#include "corvane/Help.h"
#include "corvane/Obj.h"
#include "corvane/World.h"
#include "gamecontrol/Draw.h"
#include "gamecontrol/Inventory.h"
#include "gamecontrol/Menu.h"
#include "gamecontrol/Script.h"
#include "modernversion/Modern.h"
#include "vantor/Music.h"
#include "vantor/S.h"

namespace gamecontrol {

std::int32_t Game::cash = 0;
// restartgame replaces these starting values: a restarted run has 0 keys and begins at floor 0.
std::int32_t Game::keys = 3;
std::int32_t Game::health = 3;
std::int32_t Game::floor = 1;
std::int32_t Game::icecube = 0;
std::int32_t Game::cloaked = 0;
std::int32_t Game::timestop = 0;
std::int32_t Game::playerdir = corvane::Help::UP;
bool Game::alarm = false;

std::int32_t Game::gamestate = Game::TITLEMODE;
std::string Game::turn;
std::int32_t Game::speedframe = 0;
std::string Game::message;
std::string Game::messagecol = "white";
std::int32_t Game::messagedelay = 0;
std::int32_t Game::highlightcooldown = 0;
std::int32_t Game::lettertime = 0;
std::int32_t Game::letterreadspeed = 3;

std::int32_t Game::backgroundcolour = 0x112945;
double Game::redwallshade = 0;
double Game::greenwallshade = 0;
double Game::bluewallshade = 0;

vantor::Growable<std::string> Game::possiblemove;
vantor::Growable<std::int32_t> Game::possiblemovescore;
std::int32_t Game::numpossiblemoves = 0;
std::int32_t Game::tdir = 0;
std::int32_t Game::tx2 = 0;
std::int32_t Game::ty2 = 0;
std::string Game::tempstring;
std::int32_t Game::tx = 0;
std::int32_t Game::ty = 0;
std::int32_t Game::tx1 = 0;
std::int32_t Game::ty1 = 0;
std::int32_t Game::temp = 0;
std::int32_t Game::attempts = 0;

vantor::Growable<std::string> Game::reinforcements;
vantor::Growable<std::int32_t> Game::reinforcementspeed;
std::int32_t Game::reinforcestate = 0;

std::vector<misc::Placementclass> Game::placement;
std::unordered_map<std::string, std::int32_t> Game::placementindex;
std::int32_t Game::currentplacement = 0;

std::int32_t Game::towerheight = 0;
std::int32_t Game::towerstartlevel = 0;
std::int32_t Game::towerendlevel = 0;
std::int32_t Game::enemylevel = 0;
std::int32_t Game::itemlevel = 0;
std::int32_t Game::towertreasure = 0;
std::int32_t Game::numtowerblueprints = 0;
std::int32_t Game::numtowergadgets = 0;
std::int32_t Game::numtowergadgets_rare = 0;
std::int32_t Game::numtoweritems = 0;
std::int32_t Game::numtoweritems_rare = 0;
std::string Game::towertype;
std::string Game::firstfloor;
std::string Game::lastfloor;
std::string Game::blueprintorder;
std::string Game::currentblueprint;
vantor::Growable<std::string> Game::blueprint;
vantor::Growable<std::string> Game::towerblueprints;
vantor::Growable<std::string> Game::towergadgets;
vantor::Growable<std::string> Game::towergadgets_rare;
vantor::Growable<std::string> Game::toweritems;
vantor::Growable<std::string> Game::toweritems_rare;
vantor::Growable<std::int32_t> Game::preshuffle;
vantor::Growable<config::Numlist> Game::floorgadgets;
vantor::Growable<config::Numlist> Game::flooritems;
vantor::Growable<std::int32_t> Game::floortreasure;
config::Numlist Game::floorenemies;
bool Game::useteststart = false;

namespace {

constexpr int RANKINGSLOTS = 50;
constexpr int TOWERFLOORS = 30;
constexpr std::int32_t HELIXWINGBONUS = 10;

}  // namespace

// Meant to run once, because the pushes append: a second call would double the lists and add the
// placements again.
void Game::init() {
  numpossiblemoves = 0;
  for (int i = 0; i < RANKINGSLOTS; ++i) {
    possiblemove.push("nothing");
    possiblemovescore.push(0);
    for (auto* list : {&towergadgets, &towergadgets_rare, &toweritems, &toweritems_rare}) list->push("");
    preshuffle.push(0);
  }
  for (int i = 0; i < TOWERFLOORS; ++i) {
    floorgadgets.push(config::Numlist{});
    flooritems.push(config::Numlist{});
    floortreasure.push(0);
  }
  // The lists already hold 50 blank slots each, so these counts, not the list lengths, say how
  // many entries are real.
  numtowergadgets = numtowergadgets_rare = numtoweritems = numtoweritems_rare = 0;
  reinforcements.clear();
  reinforcementspeed.clear();
  reinforcestate = 0;
  // The order fixes the indices: stairs 0, collectable 1, treasure 2 on a first call.
  for (const char* name : {"stairs", "collectable", "treasure"}) createplacement(name);
  Inventory::setequippedweapon("none", false);
  Menu::init();
  Inventory::init();
}

// Leaves gamestate, the alarm and the waiting reinforcements alone; the last two are cleared by
// clearroom. The entity pool and the items are emptied by setting their counts to 0.
void Game::restartgame() {
  corvane::Obj::nentity = 0;
  keys = 0;
  health = 3;
  cash = 0;
  floor = 0;
  icecube = cloaked = timestop = 0;
  playerdir = corvane::Help::RIGHT;
  Inventory::numitems = 0;
  Inventory::setequippedgadget("none", false);
}

void Game::changestate(std::int32_t state) { gamestate = state; }

void Game::startending() {
  using modernversion::Modern;
  vantor::Music::playsong("helicopter");
  Logic::endingstate = "start";
  Logic::endingstatepara = 0;
  Logic::endingstatedelay = 0;
  Modern::endlevelanimationstate = -1;
  // Slots hold the item record's own name, "Helix Wing", so the match ignores case.
  for (std::int32_t slot = 0; slot < Modern::inventoryslots; ++slot)
    if (vantor::S::lowercase(Modern::inventory[slot]) == "helix wing") cash += HELIXWINGBONUS;
  gamestate = ENDINGMODE;
}

// Rewinds the ending as startending does, but pays no bonus and goes to its own state.
void Game::leavetower() {
  vantor::Music::playsound("fall");
  Logic::endingstate = "start";
  Logic::endingstatepara = 0;
  Logic::endingstatedelay = 0;
  modernversion::Modern::endlevelanimationstate = -1;
  gamestate = FALLINGFROMTOWER;
}

void Game::showmessage(const std::string& text, const std::string& colour, std::int32_t time) {
  message = text;
  messagecol = colour;
  messagedelay = time;
}

// A small state machine to be called repeatedly: it acts only when the screen is fully open or
// fully dark and does nothing while a fade is moving.
void Game::fadelogic() {
  using corvane::Obj;
  if (Draw::fademode == Draw::FADED_IN) {
    // The name "null" means no door. activedoor is not cleared here, so it must be "null" again by
    // the time the screen has reopened, or another room change starts.
    if (Obj::activedoor != "null") {
      Draw::fademode = Draw::FADE_OUT;
      Draw::fadeaction = "changeroom";
      // The destination is copied now because the change itself happens later, once the screen is
      // dark.
      Obj::activedoordest = Obj::activedoor;
    }
  } else if (Draw::fademode == Draw::FADED_OUT && !Script::running) {
    if (Draw::fadeaction == "changeroom")
      corvane::World::change(Obj::activedoordest);
    else if (Draw::fadeaction == "title")
      gamestate = TITLEMODE;
    else
      Script::load(Draw::fadeaction);
    // Set after the action, so the new room or mode is in place before the screen opens. An action
    // name set during the step above is overwritten here.
    Draw::fademode = Draw::FADE_IN;
    Draw::fadeaction = "nothing";
  }
}

// Opens the screen at once. Both door names are reset too, or the next fadelogic would see the
// door and start the fade again.
void Game::cancelfade() {
  Draw::fademode = Draw::FADED_IN;
  Draw::fadeamount = 0;
  Draw::fadeaction.clear();
  corvane::Obj::activedoor = corvane::Obj::activedoordest = "null";
}

void Game::clearroom() {
  corvane::World::mapchanged = true;
  corvane::Obj::nentity = 0;
  messagedelay = 0;
  alarm = false;
  reinforcestate = 0;
  // Waves left over from the last floor would otherwise walk in on this one.
  reinforcements.clear();
  reinforcementspeed.clear();
}

void Game::createplacement(const std::string& name) {
  // The index is the size before the append, so it names the record added next. Repeating a name
  // points it at the newer record and leaves the older one in the list.
  placementindex[name] = static_cast<std::int32_t>(placement.size());
  placement.emplace_back(name);
}

}  // namespace gamecontrol
