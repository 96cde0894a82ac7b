#pragma once
// The run state and the rules of play: game states, the run's counters and status
// effects, the message line, the turn phase with the turn engine's working values,
// the placement lists and the older tower plan. Also one turn's player move, move
// choice and resolution and the enemies' movement modes.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "config/Numlist.h"
#include "gamecontrol/misc/Placementclass.h"
#include "vantor/Lang.h"

namespace gamecontrol {

struct Game {
  // Game states.
  static constexpr std::int32_t TITLEMODE = 0;
  static constexpr std::int32_t CLICKTOSTART = 1;
  static constexpr std::int32_t FOCUSMODE = 2;
  static constexpr std::int32_t GAMEMODE = 3;
  static constexpr std::int32_t EDITORMODE = 4;
  static constexpr std::int32_t ENDINGMODE = 6;
  static constexpr std::int32_t FALLINGFROMTOWER = 7;

  // Enemy states; 3 and 4 mean one thing for dogs, another for cameras.
  static constexpr std::int32_t NORMAL = 0;
  static constexpr std::int32_t ALERTED = 1;
  static constexpr std::int32_t STUNNED = 2;
  static constexpr std::int32_t DOG_SEEKGUARD = 3;
  static constexpr std::int32_t DOG_CHASEPLAYER = 4;
  static constexpr std::int32_t CAMERA_SCANLEFT = 3;
  static constexpr std::int32_t CAMERA_SCANRIGHT = 4;

  // The run's counters; keys start a run at 0, not at their start-up 3.
  static std::int32_t cash, keys, health, floor;
  // Turns left of the ice cube, the cardboard box and stopped time.
  static std::int32_t icecube, cloaked, timestop;
  // The facing a new player entity gets.
  static std::int32_t playerdir;
  static bool alarm;

  static std::int32_t gamestate;
  // "playermove", "figureoutmove", "domove", "animatemove" or "endofturn"; empty
  // until the first floor is built.
  static std::string turn;
  // Counts started turns 0 to SPEEDFRAMES - 1 round; slow enemies act on some of them.
  static constexpr std::int32_t SPEEDFRAMES = 12;
  static std::int32_t speedframe;
  // The message line, shown while messagedelay is not 0.
  static std::string message, messagecol;
  static std::int32_t messagedelay;
  static std::int32_t highlightcooldown;
  // Updates since a letter was opened, and updates per revealed character.
  static std::int32_t lettertime, letterreadspeed;

  // The floor's palette: its background and the wall shading factors.
  static std::int32_t backgroundcolour;
  static double redwallshade, greenwallshade, bluewallshade;

  // A ranking list of moves that nothing in a run uses.
  static vantor::Growable<std::string> possiblemove;
  static vantor::Growable<std::int32_t> possiblemovescore;
  static std::int32_t numpossiblemoves;
  // Working values; tx, ty hold the destination last computed.
  static std::int32_t tdir, tx2, ty2;
  static std::string tempstring;
  static std::int32_t tx, ty, tx1, ty1, temp, attempts;

  static vantor::Growable<std::string> reinforcements;
  static vantor::Growable<std::int32_t> reinforcementspeed;
  static std::int32_t reinforcestate;

  // Named lists of candidate cells; "stairs", "collectable" and "treasure" first.
  static std::vector<misc::Placementclass> placement;
  static std::unordered_map<std::string, std::int32_t> placementindex;
  static std::int32_t currentplacement;

  // The older tower plan, which nothing in a run reaches.
  static std::int32_t towerheight, towerstartlevel, towerendlevel, enemylevel, itemlevel, towertreasure;
  static std::int32_t numtowerblueprints, numtowergadgets, numtowergadgets_rare, numtoweritems, numtoweritems_rare;
  static std::string towertype, firstfloor, lastfloor, blueprintorder;
  // The blueprint the floor generator builds.
  static std::string currentblueprint;
  static vantor::Growable<std::string> blueprint, towerblueprints;
  static vantor::Growable<std::string> towergadgets, towergadgets_rare, toweritems, toweritems_rare;
  static vantor::Growable<std::int32_t> preshuffle;
  static std::vector<config::Numlist> floorgadgets, flooritems;
  static vantor::Growable<std::int32_t> floortreasure;
  static config::Numlist floorenemies;
  static bool useteststart;

  // Once at start-up, before the floor's tiles are set up.
  static void init();
  // The counters of a new run.
  static void restartgame();
  static void changestate(std::int32_t state);
  // The ending screen, with 10 gems for every usable slot holding a helix wing.
  static void startending();
  // The fall from the tower.
  static void leavetower();
  static void showmessage(const std::string& text, const std::string& colour, std::int32_t time);
  // Every update: travel through doors and script fades once the screen is dark.
  static void fadelogic();
  // Before every floor and outside screen: no entities, no message, no alarm.
  static void clearroom();
  // An empty placement list under the name.
  static void createplacement(const std::string& name);
  // Filled with the older tower plan: builds the planned tower of the type.
  static void generatetowerblock(const std::string& type);
  // Filled with the older tower plan: "outside" builds the outside screen, "inside"
  // the planned floor.
  static void changeroom(const std::string& where);
  // Appends the cell to the named list; a name that no list bears adds to the first.
  static void addplacement(const std::string& list, const std::string& contents, std::int32_t x, std::int32_t y,
                           std::int32_t odds);

  // The turn. startmove takes the player's "move_up" ... "move_right" or "wait".
  static void startmove(const std::string& action);
  // Entity i bumps the cell its action points at: entities there, then the tile.
  static void interactwithdir(std::int32_t i, const std::string& action);
  static void resetplayermove(std::int32_t i, const std::string& action);

  // Move choice and resolution. figureoutmove is repeated until i's actionset.
  static void figureoutmove(std::int32_t i);
  static void clearchain();
  static bool allactionsset();
  // Whether the cell is solid or another live record's destination.
  static bool couldtry(std::int32_t x, std::int32_t y, std::int32_t i);
  // Whether some neighbour cell of i is not blocked by couldtry.
  static bool couldtryagain(std::int32_t i);
  // The destination under the action, or i's own action for an empty one; also
  // stored in tx (ty).
  static std::int32_t getdestinationx(std::int32_t i, const std::string& action = "");
  static std::int32_t getdestinationy(std::int32_t i, const std::string& action = "");
  static std::int32_t getcurrentx(std::int32_t i);
  static std::int32_t getcurrenty(std::int32_t i);
  // The destination once decided, else the current cell.
  static std::int32_t getintendedx(std::int32_t i);
  static std::int32_t getintendedy(std::int32_t i);
  // The first live, collidable entity standing on the cell; else -2 for a solid
  // cell; else -1 (free).
  static std::int32_t checkforentity(std::int32_t x, std::int32_t y);
  // The same for enemies only.
  static std::int32_t checkforenemy(std::int32_t x, std::int32_t y);
  // Whether an entity of the speed acts in this turn.
  static bool turnspeed(std::int32_t speed);
  static std::string movestring(std::int32_t dir);
  static std::int32_t reversemovestring(const std::string& action);
  // Whether two direction words ("up", "left" ...) are opposite.
  static bool oppositedirstring(const std::string& a, const std::string& b);
  static std::string oppositedirmovestring(const std::string& action);
  static void settempobjvariables(std::int32_t i);
  static void sortpossiblemoves();
  static void removemovesbelownothing();

  // Enemy movement modes: every live enemy's candidates for the turn.
  static void resetenemymoves();
  static void resetenemymove(std::int32_t i);
  static void doenemyai(std::int32_t i);
  // Prepares the path grid and searches from t to a; Astar's next move is then a's
  // first step.
  static void findpathbetween(std::int32_t a, std::int32_t t);
  static void findpathtopoint(std::int32_t a, std::int32_t dx, std::int32_t dy, std::int32_t px, std::int32_t py);

  // Enemies that belong against a wall. A cell off the map counts as open, and a walk
  // along open cells stops on the last cell inside the map.
  // Whether 1 or more, exactly 3 (a dead end), or 2 or more of the four neighbours
  // are solid; a corridor counts as a corner.
  static bool adjacenttowall(std::int32_t i);
  static bool surroundedbywalls(std::int32_t i);
  static bool adjacenttocorner(std::int32_t i);
  // Away from any wall: walks a random way up to one and turns its back to it.
  static void attachtowall(std::int32_t i);
  // In a dead end faces the open side; else away from the first solid neighbour met
  // turning clockwise from a random facing, or the reverse of that facing when none.
  static void faceawayfromwall(std::int32_t i);
  // Unless already in a corner: to a wall, then along it, tries + 1 passes at most.
  static void attachtocorner(std::int32_t i, std::int32_t tries = 4);
  // The glyph offset from the camera base glyph for an angle in degrees.
  static std::int32_t cameraframe(std::int32_t angle);

  // Filled with attacks and status effects: the sound "stun", then the kind's stun.
  static void stunenemy(std::int32_t i, std::int32_t turns);
  // Filled with attacks and status effects: enemy i is destroyed.
  static void killenemy(std::int32_t i);
  // Filled with attacks and status effects: the player loses one health from a
  // blow in direction dir (NODIRECTION for none).
  static void hurtplayer(std::int32_t dir);
  // Filled with attacks and status effects: the game ends at no health left.
  static void checkifplayerdead();
  // Filled with attacks and status effects: the alarm; every enemy that hears it is
  // alerted.
  static void alertallenemies();
  // Filled with attacks and status effects: the alarm ends and alerted enemies
  // calm down.
  static void dealertall();
  // Filled with attacks and status effects: adjacent alerted enemies hit the player.
  static void doenemyattack();
  // Filled with attacks and status effects: the status counters count down.
  static void updatestatuseffects();
  // Filled with attacks and status effects: the waves of reinforcements arrive.
  static void updatereinforcements();
};

}  // namespace gamecontrol
