/*
 * Advances the game by one update in each of its states: title, play, ending and fall. In play,
 * gamelogic handles the pop-up, then the timers, then the turn, whose phase is kept in Game::turn
 * and runs from "figureoutmove" through "domove", "animatemove" and "endofturn" back to
 * "playermove", with endturn applying the rules at the end. The ending and the fall share
 * endingstate and its counter, and step through tables of timed states. All four drive the same
 * closing and opening screen, which runs a named action once closed.
 */
#include "Logic.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <unordered_map>

#include "corvane/Ent.h"
#include "corvane/Help.h"
#include "corvane/Obj.h"
#include "corvane/World.h"
#include "gamecontrol/Draw.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Inventory.h"
#include "gamecontrol/Localworld.h"
#include "gamecontrol/Menu.h"
#include "gamecontrol/Openworld.h"
#include "gamecontrol/Use.h"
#include "modernversion/AIDirector.h"
#include "modernversion/Modern.h"
#include "vantor/Music.h"

using corvane::ent;
using corvane::Help;
using corvane::Obj;
using corvane::World;
using gamecontrol::Draw;
using gamecontrol::Game;
using gamecontrol::Localworld;
using modernversion::AIDirector;
using modernversion::Modern;

std::string Logic::endingstate = "start";
std::int32_t Logic::endingstatepara = 0;
std::int32_t Logic::endingstatedelay = 0;
std::int32_t Logic::turndelay = 0;

namespace {

constexpr std::int32_t SLIDE = 12;
constexpr std::int32_t SLIDERATE = 4;
// Equals the slide's length: an offset of 12 at 4 per update goes 8, 4, 0. A turn with no slide
// waits out this delay instead, so both kinds of turn last 3 updates.
constexpr std::int32_t TURNDELAY = 3;
constexpr std::int32_t GLITCHDISTANCE = 4;
constexpr std::int32_t GEMDELAY = 5;

// Calls f(i, record) for every active record below the count read once now.
template <class F>
void foractive(F f) {
  // Records that f adds are not visited, and one that f switches off before the loop reaches it is
  // skipped.
  const std::int32_t n = Obj::nentity;
  for (std::int32_t i = 0; i < n; ++i)
    if (ent(i).active) f(i, ent(i));
}

// --- The end-of-level animation ------------------------------------------------

using Actions = std::unordered_map<std::string, std::function<void()>>;

// One step of the counter: closing above 0, opening below. The action of the
// closed screen runs through the table; an action the table lacks leaves it closed,
// unless `strict`, when it is an error.
void animationstep(const Actions& actions, bool strict) {
  std::int32_t& counter = Modern::endlevelanimationstate;
  std::int32_t& delay = Modern::endlevelanimationdelay;
  if (counter > 0) {
    // The counter moves by 2 once every endlevelanimationspeed updates, not in each one.
    if (++delay >= Modern::endlevelanimationspeed) {
      counter += 2;
      delay = 0;
    }
    if (counter <= Draw::screentileheight) return;
    // The lookup repeats in every update as long as the counter stays above the height, so the
    // closed state lasts until something changes the counter.
    auto action = actions.find(Modern::endlevelanimationaction);
    if (action != actions.end())
      action->second();
    else if (strict)
      throw std::runtime_error("Dunno what to do with " + Modern::endlevelanimationaction);
  } else if (counter < 0) {
    if (++delay >= Modern::endlevelanimationspeed) {
      counter -= 2;
      delay = 0;
    }
    // An opening started at -1 runs -3, -5 and so on past the negative height, then rests at 0,
    // where neither branch applies.
    if (counter < -Draw::screentileheight) counter = delay = 0;
  }
}

const Actions& gameactions() {
  static const Actions table{
      {"next", [] { Modern::usestairs_afteranimation(); }},
      {"endgame", [] { Game::startending(); }},
      {"leftmap", [] { Game::leavetower(); }},
      {"restart", [] { Modern::restart(); }},
      {"alpha_level12",
       [] {
         gamecontrol::Menu::createmenu("pellamletter");
         gamecontrol::Menu::textmode = 1;
         Game::lettertime = 0;
         // This name has no entry in the table, which the strict lookup would report as an error;
         // the counter set to 0 below keeps the lookup from being reached.
         Modern::endlevelanimationaction = "readletter";
         Modern::endlevelanimationstate = 0;
       }},
  };
  return table;
}

// --- The timed steps of the ending and of the fall ------------------------------

// A step that counts to `bound`: the update in which the old count is bound or
// more ends it, with its sound.
struct Countstep {
  std::int32_t bound;
  const char* sound;
  const char* next;
};

// True in the update in which the step ends; the count is then 0 again.
bool count(std::int32_t bound) {
  // The old count is compared, so a step lasts bound + 1 updates: with a bound of 4, the counts 0
  // to 3 go on and the fifth update ends it.
  if (Logic::endingstatepara++ < bound) return false;
  Logic::endingstatepara = 0;
  return true;
}

void runcountstep(const Countstep& step) {
  if (!count(step.bound)) return;
  if (*step.sound) vantor::Music::playsound(step.sound);
  Logic::endingstate = step.next;
}

// The waits of the ending by state. "start5" and "countcash" are absent because endinglogic runs
// them itself, and "pressspace" because it has no time limit: it stays until the player's key.
const std::unordered_map<std::string, Countstep>& endingsteps() {
  static const std::unordered_map<std::string, Countstep> table{
      {"start", {4, "", "start2"}},
      {"start2", {29, "", "start3"}},
      {"start3", {119, "ticker", "start4"}},
      {"start4", {29, "ticker", "start5"}},
      {"countcash2", {29, "victory", "nocash2"}},
      {"nocash", {59, "victory", "nocash2"}},
      {"nocash2", {59, "ticker", "nocash3"}},
      {"nocash3", {29, "ticker", "pressspace"}},
  };
  return table;
}

// The fall uses the same state names with its own times. Its "start4" is handled in
// fallfromtowerlogic, where the screen starts to close.
const std::unordered_map<std::string, Countstep>& fallsteps() {
  static const std::unordered_map<std::string, Countstep> table{
      {"start", {4, "", "start2"}},
      {"start2", {29, "", "start3"}},
      {"start3", {14, "", "start4"}},
  };
  return table;
}

void startcountingcash() {
  Logic::endingstate = "countcash";
  // The first gem counts as shown from the start, so countcash begins with the second.
  Logic::endingstatepara = 1;
  Logic::endingstatedelay = GEMDELAY;
}

// The last wait before the count: no gems, one gem (its sound comes with the count)
// or more.
void endwait() {
  if (!count(29)) return;
  if (Game::cash == 0) {
    vantor::Music::playsound("collectitem");
    Logic::endingstate = "nocash";
    return;
  }
  // With 3 gems this sound stands for the first and countcash adds two more. With a single gem
  // countcash plays the one sound before it finds the count complete, so none is played here.
  if (Game::cash >= 2) vantor::Music::playsound("collectgem");
  startcountingcash();
}

// One gem every GEMDELAY + 1 updates.
void countcash() {
  // Five updates lower the delay from 5 to 0 and the sixth shows the gem.
  if (Logic::endingstatedelay > 0) {
    --Logic::endingstatedelay;
    return;
  }
  vantor::Music::playsound("collectgem");
  ++Logic::endingstatepara;
  Logic::endingstatedelay = GEMDELAY;
  if (Logic::endingstatepara < Game::cash) return;
  Logic::endingstatepara = 0;
  Logic::endingstatedelay = 0;
  Logic::endingstate = "countcash2";
}

// --- The turn ------------------------------------------------------------------

void cancelturn() {
  Game::turn = "playermove";
  // Steps the frame back by one; adding SPEEDFRAMES - 1 instead of subtracting 1 keeps it from
  // going negative, so 0 wraps to the last frame.
  Game::speedframe = (Game::speedframe + Game::SPEEDFRAMES - 1) % Game::SPEEDFRAMES;
  Localworld::updatelighting();
  foractive([](std::int32_t, config::Entclass& e) {
    if (e.userevertdir) e.dir = e.revertdir;
  });
}

// A move candidate of the list whose cell is free.
bool hasfreemove(std::int32_t i) {
  const config::Entclass& e = ent(i);
  const std::int32_t x = Game::getcurrentx(i), y = Game::getcurrenty(i);
  for (std::int32_t k = 0; k < e.numpossibleactions; ++k) {
    const std::int32_t dir = Game::reversemovestring(e.possibleactions[k]);
    if (dir == Help::NODIRECTION) continue;
    // A false answer from couldtry is what counts as a free cell here.
    if (!Game::couldtry(x + Localworld::xstep(dir), y + Localworld::ystep(dir), i)) return true;
  }
  return false;
}

// An enemy left standing with a free neighbour chooses again.
void retrypass() {
  foractive([](std::int32_t i, config::Entclass& e) {
    if (e.action != "nothing" || e.type == "player" || !Game::couldtryagain(i)) return;
    Game::resetenemymove(i);
    if (hasfreemove(i)) {
      // Sends the turn back to the decision phase, which the loop in phaseloop then runs again in
      // the same update.
      Game::turn = "figureoutmove";
      return;
    }
    // Without a free move the enemy is settled on standing still again, so the reset above does
    // not leave it undecided.
    e.action = "nothing";
    e.actionset = true;
    e.numpossibleactions = 0;
  });
}

// Settles an action for every active record, then decides how the turn goes on. The last check
// overrides both "domove" and a retry: if the player's own action came to nothing, the whole turn
// is cancelled and nobody moves.
void figureoutphase() {
  foractive([](std::int32_t i, config::Entclass& e) {
    // A settled record keeps its action when the phase runs a second time.
    if (e.actionset) return;
    Game::clearchain();
    while (!e.actionset) Game::figureoutmove(i);
  });
  if (Game::allactionsset()) {
    // Set before retrypass, because that pass may replace it with "figureoutmove".
    Game::turn = "domove";
    retrypass();
  }
  const std::int32_t player = Obj::getplayer();
  if (player == -1)
    Game::turn = "playermove";
  else if (ent(player).actionset && ent(player).action == "nothing")
    cancelturn();
}

// Carries out the settled moves at once: positions change here, and the slide that follows is only
// for show. Old animations are cleared for all records, but while time is stopped only the player
// moves on.
void movestep() {
  foractive([](std::int32_t, config::Entclass& e) {
    e.clearanim();
    if (Game::timestop > 0 && e.rule != "player") return;
    if (Help::getroot(e.action, "_") != "move") return;
    const std::int32_t dir = Game::reversemovestring(e.action);
    if (dir == Help::NODIRECTION) return;
    const std::int32_t dx = Localworld::xstep(dir), dy = Localworld::ystep(dir);
    if (e.canturn) {
      e.dir = dir;
      // dogdir follows left and right moves alone, so after a vertical step it still holds the
      // last sideways direction.
      if (dx != 0) e.dogdir = dir;
    }
    e.xp += dx;
    e.yp += dy;
    // The glyph starts on the old cell and slides into the new one.
    e.animx = -dx * SLIDE;
    e.animy = -dy * SLIDE;
    e.animxrate = dx != 0 ? SLIDERATE : 0;
    e.animyrate = dy != 0 ? SLIDERATE : 0;
  });
  Logic::turndelay = TURNDELAY;
  Game::turn = "animatemove";
}

// Every offset moves 4 pixels toward 0; the phase ends once none is left.
void slidestep() {
  bool ended = true;
  foractive([&ended](std::int32_t, config::Entclass& e) {
    for (auto [offset, rate] : {std::pair{&e.animx, e.animxrate}, std::pair{&e.animy, e.animyrate}}) {
      // The side is noted before the step, so an offset that reaches or crosses 0 is recognised as
      // finished and set to exactly 0.
      const bool wasabove = *offset > 0;
      if (*offset == 0) continue;
      *offset += wasabove ? -rate : rate;
      if (wasabove ? *offset > 0 : *offset < 0)
        ended = false;
      else
        *offset = 0;
    }
  });
  if (ended) Game::turn = "endofturn";
  if (Logic::turndelay > 0) --Logic::turndelay;
}

void endcheck() {
  if (Game::turn != "endofturn") return;
  if (Logic::turndelay > 0) {
    --Logic::turndelay;
    return;
  }
  // The turn is handed back before the rules run, so a phase set by one of them is not
  // overwritten.
  Game::turn = "playermove";
  Logic::endturn();
}

// The tests follow one another without else, so deciding, moving and the first slide step all
// happen in one update.
void phaseloop() {
  while (Game::turn == "figureoutmove") figureoutphase();
  if (Game::turn == "domove") movestep();
  if (Game::turn == "animatemove") slidestep();
  endcheck();
}

// Counts a timer down; true in the update in which it reaches 0.
bool countdown(std::int32_t& timer) {
  // A timer at 0 is idle and stays there; the answer is true once per run and not again until it
  // is set anew.
  if (timer <= 0) return false;
  return --timer == 0;
}

}  // namespace

void Logic::titlelogic() {
  static const Actions actions{{"startgame", [] {
                                  Game::changestate(Game::GAMEMODE);
                                  Modern::start();
                                }}};
  animationstep(actions, false);
}

void Logic::gamelogic() {
  dopopuplogic();
  updatetimersandanimations();
  phaseloop();
  // The count is read after the turn has run, so records added by it are animated in this update
  // too.
  const std::int32_t n = Obj::nentity;
  for (std::int32_t i = 0; i < n; ++i) {
    Obj::animateentities(i);
    if (ent(i).messagedelay > 0) --ent(i).messagedelay;
  }
}

void Logic::endinglogic() {
  if (endingstate == "start5")
    endwait();
  else if (endingstate == "countcash")
    countcash();
  else if (auto step = endingsteps().find(endingstate); step != endingsteps().end())
    runcountstep(step->second);
  static const Actions actions{{"titlescreen", [] {
                                  Game::changestate(Game::TITLEMODE);
                                  // Starts the opening of the title screen; since this runs inside
                                  // the closing branch, the opening moves first in a later update.
                                  Modern::endlevelanimationstate = -1;
                                }}};
  animationstep(actions, false);
}

void Logic::fallfromtowerlogic() {
  if (endingstate == "start4") {
    // "start5" has no entry in the table, so this block runs once and the state then rests while
    // the screen closes.
    endingstate = "start5";
    Modern::endlevelanimationstate = 1;
    Modern::endlevelanimationaction = "outsideworld";
  } else if (auto step = fallsteps().find(endingstate); step != fallsteps().end()) {
    runcountstep(step->second);
  }
  static const Actions actions{{"outsideworld", [] {
                                  Game::changestate(Game::GAMEMODE);
                                  Modern::outsideworld();
                                }}};
  animationstep(actions, false);
}

// Opens and closes the pop-up window: popuplerp rises by 1 per update up to popupspeed and falls
// by 2 once answered. From 0 with a speed of 10, that is 10 updates to open and 5 to close. State
// 1 waits for the player's answer, given in GameInput.
void Logic::dopopuplogic() {
  if (!Modern::popupwindow) return;
  const std::string& mode = Modern::popupmode;
  const bool dropping = mode == "newitem_drop";
  if (!dropping && mode != "itemshopkeeper" && mode != "shopkeeper" && mode != "soldoutshopkeeper" && mode != "newitem")
    return;
  if (Modern::popupstate == 0) {
    if (++Modern::popuplerp >= Modern::popupspeed) Modern::popupstate = 1;
    return;
  }
  // A refused purchase (3) closes a shop as an answered one (2) does.
  const bool closingshop = Modern::popupstate == 3 && (mode == "shopkeeper" || mode == "itemshopkeeper");
  if (Modern::popupstate != 2 && !closingshop) return;
  Modern::popuplerp -= 2;
  if (Modern::popuplerp > 0) return;
  if (dropping) {
    // The dropped slot is filled with the last entry, so no gap is left: dropping slot 0 of a, b,
    // c gives c, b and an empty last entry. The count moves along with its item.
    const std::int32_t last = Modern::inventory.length() - 1;
    if (Modern::currentslot != last) {
      Modern::inventory.set(Modern::currentslot, Modern::inventory[last]);
      Modern::inventory_num.set(Modern::currentslot, Modern::inventory_num[last]);
    }
    Modern::inventory.set(last, "");
    Modern::currentslot = Modern::oldcurrentslot;
  }
  Modern::popupwindow = false;
}

void Logic::updatetimersandanimations() {
  if (Game::messagedelay > 0) --Game::messagedelay;
  if (gamecontrol::Openworld::viewmap > 0) --gamecontrol::Openworld::viewmap;
  animationstep(gameactions(), true);
  using gamecontrol::Inventory;
  // The item's effect comes when the delay set by the inventory menu runs out, not when the item
  // is chosen.
  if (countdown(Inventory::useitemcountdown)) gamecontrol::Use::doitemaction(Inventory::itemtouse);
  if (countdown(Game::highlightcooldown)) Localworld::clearhighlight();
  // The letter's reading time runs only while its menu is showing; GameInput adds to it when the
  // action key is held and needs it to reach a bound before the letter can be closed.
  if (gamecontrol::Menu::textmode == 1 &&
      (gamecontrol::Menu::showscript == "pellamletter" || gamecontrol::Menu::showscript == "alpha_secret"))
    ++Game::lettertime;
}

// Applies the rules after all have moved, in a fixed order: entities, peels and stuns, lighting,
// fire, attacks, status effects, reinforcements, glitches and the tower exit. While time is
// stopped, the other entities' updates, the fire's update, attacks and reinforcements are left
// out.
void Logic::endturn() {
  foractive([](std::int32_t i, config::Entclass& e) {
    if (Game::timestop <= 0 || e.rule == "player") Obj::updateentities(i);
  });
  // Looked up after the entities have been updated, so the index fits the records as they are now.
  const std::int32_t player = Obj::getplayer();
  foractive([player](std::int32_t i, config::Entclass& e) {
    if (e.rule != "enemy") return;
    // An enemy that is already stunned leaves the peel lying; otherwise the peel becomes floor, so
    // it works once.
    if (e.state != Game::STUNNED && World::at(e.xp, e.yp) == Localworld::BANANAPEEL) {
      World::placetile(e.xp, e.yp, Localworld::FLOOR);
      Game::stunenemy(i, modernversion::Modern::STANDARDSTUNTIME);
    }
    // Makes up for the stun's countdown: it does not wake while the player stands on it.
    if (e.state == Game::STUNNED && player >= 0 && ent(player).xp == e.xp && ent(player).yp == e.yp) ++e.life;
  });
  if (AIDirector::darkroom || Game::cloaked > 0) Localworld::setroomfog(0);
  Localworld::updatelighting();
  if (Game::timestop <= 0) {
    Localworld::updatefire();
    // Time and health are read again after the fire has been updated, so a player with no health
    // left by then is not attacked.
    if (Game::timestop <= 0 && Game::health > 0) Game::doenemyattack();
  }
  Game::updatestatuseffects();
  if (Localworld::onfire) Localworld::incinerate();
  if (Game::timestop <= 0) Game::updatereinforcements();
  if (AIDirector::glitchmode && !AIDirector::outside) AIDirector::glitch();
  if (AIDirector::outside) {
    // Outside, the glitch starts at ring 4 and is given the ring's number.
    if (Modern::ring() >= GLITCHDISTANCE) AIDirector::glitchoutside(Modern::ring());
  }
  // The flag holds through all the rules above and is cleared before the exit is checked.
  Modern::playerjustteleported = false;
  Modern::checkfortowerexit();
}

// Cuts a slide short for an item use. It acts only in the two phases after movestep, when
// positions are already final, so clearing the animations loses no movement. With the phase back
// at "playermove", endcheck does not apply the end of this turn a second time.
void Logic::finishturn() {
  if (Game::turn != "animatemove" && Game::turn != "endofturn") return;
  foractive([](std::int32_t, config::Entclass& e) { e.clearanim(); });
  Game::turn = "playermove";
  endturn();
}
