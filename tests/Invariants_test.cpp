// Each rule of the soak fires on a state that breaks it and stays quiet on the
// exceptions it allows; the starting state keeps every rule.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Invariants.h"
#include "corvane/Ent.h"
#include "corvane/Obj.h"
#include "corvane/World.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Localworld.h"
#include "modernversion/AIDirector.h"
#include "modernversion/Modern.h"
#include "support/Reset.h"
#include "support/Turnkit.h"

using corvane::ent;
using gamecontrol::Game;
using gamecontrol::Localworld;
using modernversion::AIDirector;
using modernversion::Modern;

namespace {

// A floor in play: the player beside an enemy, a second enemy further off, and the
// entrance below the player.
class Playfloor {
  // Columns are xp and rows are yp, both counted from 0: the player starts at (1, 1), 'g' at (2,
  // 1) and 'h' at (6, 2). The map is 8 wide and 4 high, so xp 8 or yp 4 is one step past its edge,
  // and the cases below count on that.
  testsupport::Floor floor{{
                               "........",
                               ".@g.....",
                               "......h.",
                               "........",
                           },
                           {{'g', {}}, {'h', {}}}};

 public:
  Playfloor() {
    // A wave is excused only on an entrance tile, so the wave case needs this one at (1, 2).
    corvane::World::placetile(1, 2, Localworld::ENTRANCE);
    // The rules on cells and on the map's edge return at once outside play, so without this their
    // cases would report "none".
    Game::gamestate = Game::GAMEMODE;
    // Three usable slots and the drop entry at index 3. The counts must be as long as the names,
    // or the inventory rule fires on the starting state.
    Modern::inventory = {"", "", "", ""};
    Modern::inventory_num = {0, 0, 0, 0};
  }
  // Gives the live record, so a write through it changes the game state that the next
  // Moment::now() copies.
  config::Entclass& operator[](char mark) { return ent(floor[mark]); }
};

struct Update {
  const char* what;
  // The state the update starts from, then what the update does.
  std::function<void(Playfloor&)> before, update;
};

// The name of the first rule the update broke, or "none".
std::string judge(const Update& u) {
  // The game state is static and outlives a case, so it is reset before the floor is laid out;
  // otherwise one case would leak into the next.
  testsupport::resetgamemodules();
  Playfloor floor;
  if (u.before) u.before(floor);
  // Watch copies the state when it is constructed, so it has to stand between the set-up and the
  // update. Created earlier, it would judge the set-up as part of the update.
  invariants::Watch watch;
  u.update(floor);
  // check() stops at the first broken rule in the order of all(), so a case must keep every
  // earlier rule quiet to get the name it expects.
  const auto breach = watch.check();
  return breach ? breach->name : "none";
}

// Distance doesn't matter here: the rule on free cells only asks whether the mover's cell changed
// and who stands on the new one.
void steponto(config::Entclass& mover, const config::Entclass& target) {
  mover.xp = target.xp;
  mover.yp = target.yp;
}

// Both fields count: the state lets a later change be seen as waking, and a record that isn't
// collidable never blocks a mover.
void stun(config::Entclass& enemy) {
  enemy.state = Game::STUNNED;
  enemy.collidable = false;
}

// Meant for the set-up: a change of worldx or worldy during the update counts as a newly built
// screen, which suspends the rule on free cells.
void outsideon(std::int32_t x, std::int32_t y) {
  AIDirector::outside = true;
  AIDirector::floor = 0;
  Modern::worldx = x;
  Modern::worldy = y;
}

// The screen closing, partway, towards that action.
void closingtowards(const char* action) {
  // Any count above 0 means a closing is running; the action then decides whether a player off the
  // map is excused.
  Modern::endlevelanimationstate = 3;
  Modern::endlevelanimationaction = action;
}

// As the stairs of an outside screen leave it, before the next floor is built.
void takestairsoutside() {
  // The floor stays 0 from outsideon, which the floor rule accepts inside the tower only while a
  // closing runs and the player is on the stairs. All three writes are therefore needed together.
  AIDirector::outside = false;
  Modern::playeronstairs = true;
  Modern::endlevelanimationstate = 1;
}

}  // namespace

TEST(Invariants, EachRuleFiresOnAnUpdateThatBreaksIt) {
  struct Case {
    Update update;
    std::string rule;
  };
  const std::vector<Case> cases{
      {{"an enemy steps onto the player", {}, [](Playfloor& f) { steponto(f['g'], f['@']); }},
       "movers find free cells"},
      {{"the player steps onto an enemy", {}, [](Playfloor& f) { steponto(f['@'], f['g']); }},
       "movers find free cells"},
      {{"an enemy steps onto the player while time is stopped", [](Playfloor&) { Game::timestop = 5; },
        [](Playfloor& f) { steponto(f['g'], f['@']); }},
       "movers find free cells"},
      {{"an enemy off the tower's map", {}, [](Playfloor& f) { f['h'].xp = -1; }}, "records stay on the map"},
      {{"an enemy leaping off an outside screen", [](Playfloor&) { outsideon(49, 50); },
        [](Playfloor& f) { f['h'].xp = 10; }},
       "records stay on the map"},
      {{"an enemy placed off an outside screen", [](Playfloor&) { outsideon(49, 50); },
        [](Playfloor&) { corvane::Obj::createentity(8, 2, "enemy"); }},
       "records stay on the map"},
      {{"the player off the map once the turn is over", {}, [](Playfloor& f) { f['@'].yp = 4; }},
       "records stay on the map"},
      {{"the player off the map outside, turn over", [](Playfloor&) { outsideon(49, 50); },
        [](Playfloor& f) { f['@'].xp = 8; }},
       "records stay on the map"},
      {{"the player off the map while the moves are chosen", {},
        [](Playfloor& f) {
          // One step off the map is excused by the turn only during "animatemove" and "endofturn",
          // not in this phase.
          f['@'].xp = -1;
          Game::turn = "figureoutmove";
        }},
       "records stay on the map"},
      {{"the player further off than a step mid-turn", {},
        [](Playfloor& f) {
          // The turn alone would excuse the player, but -3 is not directly past the edge.
          f['@'].xp = -3;
          Game::turn = "animatemove";
        }},
       "records stay on the map"},
      {{"the player off the map while the stairs' closing runs", {},
        [](Playfloor& f) {
          // In the tower only the closings towards "leftmap" and "restart" excuse the player.
          f['@'].xp = -1;
          closingtowards("next");
        }},
       "records stay on the map"},
      {{"the player off an outside screen while a closing runs", [](Playfloor&) { outsideon(49, 50); },
        [](Playfloor& f) {
          // The same closing is allowed in the tower; outside, no closing excuses the player.
          f['@'].xp = -1;
          closingtowards("restart");
        }},
       "records stay on the map"},
      {{"still on the stairs when the play input runs", {}, [](Playfloor&) { Modern::playeronstairs = true; }},
       "off the stairs while playing"},
      {{"the run's health apart from the player's", {}, [](Playfloor&) { Game::health = 2; }},
       "health is the player's"},
      {{"a turn starts at health 0",
        [](Playfloor& f) {
          // The run's health and the record's drop together, since the rule comparing them is
          // checked first and would be reported instead.
          Game::health = 0;
          f['@'].health = 0;
        },
        [](Playfloor&) { Game::turn = "figureoutmove"; }},
       "no turn once dead"},
      {{"an entry short", {}, [](Playfloor&) { Modern::inventory = {"", "", ""}; }}, "inventory has its slots"},
      {{"counts apart from names", {}, [](Playfloor&) { Modern::inventory_num = {0, 0, 0}; }},
       "inventory has its slots"},
      {{"the drop entry filled with no choice open", {}, [](Playfloor&) { Modern::inventory.set(3, "bomb"); }},
       "inventory has its slots"},
      {{"keys below 0", {}, [](Playfloor&) { Game::keys = -1; }}, "keys and gems not negative"},
      {{"gems below 0", {}, [](Playfloor&) { Game::cash = -1; }}, "keys and gems not negative"},
      {{"floor 0 inside the tower", {}, [](Playfloor&) { AIDirector::floor = 0; }}, "floor is a tower floor"},
      {{"floor 17", {}, [](Playfloor&) { AIDirector::floor = 17; }}, "floor is a tower floor"},
      {{"glitch mode on inside the tower", {}, [](Playfloor&) { AIDirector::glitchmode = true; }},
       "glitch only by the outside stairs"},
      {{"glitch mode by the tower screen's stairs", [](Playfloor&) { outsideon(50, 50); },
        [](Playfloor&) {
          // Keeps the earlier rules on stairs and floor quiet, so the glitch rule is the one
          // reported: the start was on (50, 50), the tower's own screen.
          takestairsoutside();
          AIDirector::glitchmode = true;
        }},
       "glitch only by the outside stairs"},
      {{"glitch mode on outside", [](Playfloor&) { outsideon(49, 50); },
        [](Playfloor&) { AIDirector::glitchmode = true; }},
       "glitch only by the outside stairs"},
  };
  // The untouched floor must pass first; if it broke a rule itself, the cases below would prove
  // nothing.
  EXPECT_EQ(judge({"nothing changes", {}, [](Playfloor&) {}}), "none");
  for (const Case& c : cases) EXPECT_EQ(judge(c.update), c.rule) << c.update.what;
}

TEST(Invariants, TheExceptionsTheRulesAllowKeepEveryRule) {
  const std::vector<Update> allowed{
      {"a step onto an enemy while time is stopped", [](Playfloor&) { Game::timestop = 5; },
       [](Playfloor& f) { steponto(f['@'], f['g']); }},
      {"an enemy waking under the player who stepped onto it", [](Playfloor& f) { stun(f['g']); },
       [](Playfloor& f) {
         // The player moves from (1, 1) to (2, 1), where 'g' is collidable again by the end of the
         // update. Only its change from STUNNED excuses the shared cell.
         steponto(f['@'], f['g']);
         f['g'].state = Game::NORMAL;
         f['g'].collidable = true;
       }},
      {"a wave arriving on the entrance the player steps onto", {},
       [](Playfloor& f) {
         f['@'].yp = 2;
         corvane::Obj::createentity(1, 2, "enemy");
       }},
      {"an enemy placed on the player's cell", {},
       [](Playfloor& f) { corvane::Obj::createentity(f['@'].xp, f['@'].yp, "enemy"); }},
      {"the glitch trading two enemies' cells, one of them onto the player",
       [](Playfloor& f) {
         // Glitch mode is set beforehand because the exception reads the starting state; switching
         // it on during the update would break the glitch rule.
         AIDirector::glitchmode = true;
         stun(f['g']);
         f['@'].xp = f['g'].xp;
       },
       [](Playfloor& f) {
         // 'h' lands on the player at (2, 1) while 'g' takes (6, 2). The exact exchange of cells
         // is what marks this as a trade.
         std::swap(f['g'].xp, f['h'].xp);
         std::swap(f['g'].yp, f['h'].yp);
       }},
      {"the glitch turning a column with two enemies placed on one cell",
       [](Playfloor& f) {
         AIDirector::glitchmode = true;
         steponto(f['h'], f['g']);
       },
       [](Playfloor& f) {
         // Both go from (2, 1) to (2, 0). This is no trade; they are excused because they shared a
         // cell before and both moved.
         --f['g'].yp;
         --f['h'].yp;
       }},
      {"the player walking off mid-turn", {},
       [](Playfloor& f) {
         f['@'].xp = -1;
         Game::turn = "animatemove";
       }},
      {"the player off the map while the fall's closing runs", {},
       [](Playfloor& f) {
         f['@'].xp = -1;
         closingtowards("leftmap");
       }},
      {"the player off the map while R turns the fall's closing into a restart", {},
       [](Playfloor& f) {
         f['@'].yp = 4;
         closingtowards("restart");
       }},
      {"an enemy wandering off an outside screen",
       [](Playfloor& f) {
         outsideon(49, 50);
         f['h'].xp = 7;
       },
       [](Playfloor& f) { f['h'].xp = 8; }},
      {"an enemy wandering on beyond an outside screen's edge",
       [](Playfloor& f) {
         // Already off the map at (9, 2), 'h' goes to (9, 3): a single step, which an enemy may
         // take even out there.
         outsideon(49, 50);
         f['h'].xp = 9;
       },
       [](Playfloor& f) { f['h'].yp = 3; }},
      {"an enemy marching out through a hole in the tower's outer wall", [](Playfloor& f) { f['h'].xp = 7; },
       [](Playfloor& f) { f['h'].xp = 8; }},
      {"the glitch trading an enemy's cell with one off the map",
       [](Playfloor& f) {
         // 'g' will jump from (2, 1) to (9, 2), eight steps, so only the trade can excuse it, not
         // the single step allowed to enemies.
         AIDirector::glitchmode = true;
         f['h'].xp = 9;
       },
       [](Playfloor& f) {
         std::swap(f['g'].xp, f['h'].xp);
         std::swap(f['g'].yp, f['h'].yp);
       }},
      {"on the stairs while their closing runs", {},
       [](Playfloor&) {
         Modern::playeronstairs = true;
         Modern::endlevelanimationstate = 1;
       }},
      {"on the stairs with the game over",
       [](Playfloor& f) {
         // With health below 1 the play input doesn't run, so standing on the stairs breaks
         // nothing even without a closing.
         Game::health = 0;
         f['@'].health = 0;
       },
       [](Playfloor&) { Modern::playeronstairs = true; }},
      {"the drop entry filled while the choice is open", {},
       [](Playfloor&) {
         Modern::inventory.set(3, "bomb");
         Modern::popupwindow = true;
         Modern::popupmode = "newitem_drop";
       }},
      {"glitch mode and floor 0 by the stairs of a screen beside the tower's", [](Playfloor&) { outsideon(49, 50); },
       [](Playfloor&) {
         // The start on (49, 50) differs from the tower's screen in one coordinate, which is
         // enough for glitch mode to begin.
         takestairsoutside();
         AIDirector::glitchmode = true;
       }},
  };
  for (const Update& u : allowed) EXPECT_EQ(judge(u), "none") << u.what;
}
