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
  static vantor::Growable<config::Numlist> floorgadgets, flooritems;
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
  // The screen open and no fade under way or asked for; the door it would have
  // taken the player through is forgotten.
  static void cancelfade();
  // Before every floor and outside screen: no entities, no message, no alarm.
  static void clearroom();
  // An empty placement list under the name.
  static void createplacement(const std::string& name);

  // The older room change and its planned tower, which nothing in a run reaches.
  // clearroom, then floor 1's outside screen.
  static void teststart();
  // "outside" builds the outside screen at Openworld's cell, "inside" floor `floor`
  // of the planned tower; anything else only relights and starts the player's move.
  static void changeroom(const std::string& where);
  // Keeps only the player, creating one at (24, 9) when there is none.
  static void updateoutsideplayerposition();
  // The floor's gems split into Generator.treasuredrops piles of 25s; no piles, no
  // treasure and no draws.
  static void placetreasure();
  // The wave names of the level (1 to 5) and tower type into floorenemies.
  static void getenemywave(std::int32_t level, const std::string& type = "normal");
  // The wave's enemies on random candidate cells; an unknown wave places nothing.
  static void createwave(const std::string& name);
  static void addwave(const std::string& name);
  static void cleartower();
  static void addblueprint(const std::string& name);
  static void addgadget(const std::string& name);
  static void addraregadget(const std::string& name);
  static void additem(const std::string& name);
  static void addrareitem(const std::string& name);
  static void shufflegadgets();
  static void shuffleitems();
  // preshuffle[first .. end - 1] becomes a shuffled order of those indices.
  static void initpreshuffle(std::int32_t first, std::int32_t end);
  // The middle floors' blueprints, by blueprintorder; none without blueprints.
  static void distributefloors();
  // Gadgets, items and gems over the floor indices first to end - 1.
  static void distributeitems(std::int32_t first, std::int32_t end);
  static void initblueprints(const std::string& type, const std::string& first, const std::string& last);
  // Plans the tower of the type: height, blueprints, enemy levels and what each
  // floor holds.
  static void generatetowerblock(const std::string& type);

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

  // One hit on the player, shaking its glyph unless dir is NODIRECTION; nothing
  // while the player teleports or takes the stairs.
  static void hurtplayer(std::int32_t dir);
  // The game-over line once the player record's health is gone.
  static void checkifplayerdead();
  // Every alerted enemy that may attack, on or beside the player's cell, hits once.
  static void doenemyattack();
  // The same cell or one sharing a side.
  static bool adjacent(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
  // The sound, then the kind's own kill or stun.
  static void killenemy(std::int32_t i);
  static void stunenemy(std::int32_t i, std::int32_t turns);
  static bool allenemiesdead();
  // Raises the alarm: every enemy that hears it and is not stunned is alerted.
  static void alertallenemies();
  // Ends the alarm: every alerted enemy loses the player.
  static void dealertall();
  // The ice cube, stopped time and the box count down, with a warning 8 turns early.
  static void updatestatuseffects();
  // Whether the input must refuse the step ahead of i: a wall, or a locked door
  // without a key (said once per key press).
  static bool blockedfrommoving(std::int32_t i);
  static std::int32_t getinteractblock(std::int32_t i);
  // The count toward the next wave; its arrival at the entrance.
  static void updatereinforcements();
  // Drops the arrived wave; an empty queue is refilled from the floor's design.
  static void nextreinforcement();
  static void setupreinforcements(const std::string& type, std::int32_t time);

  // Placing things on a new floor. A thing is an entity rule or, for place, one of
  // the tile words "entrance", "exit", "stairs" and "key".
  static void addplacement(const std::string& list, const std::string& contents, std::int32_t x, std::int32_t y,
                           std::int32_t odds);
  static void changeplacement(const std::string& name);
  // A point of the current list, or a random floor cell when it has none.
  static void place(const std::string& thing, const std::string& para = "", bool first = false);
  // On the floor's entrance tile, the new player facing a free neighbour.
  static void placeatentrance(const std::string& thing, const std::string& para = "");
  // On a random cell of the path finder's candidate list; the new entity's index.
  static std::int32_t placeatrandom(const std::string& thing, const std::string& para = "");
  static void createentrance(std::int32_t a, std::int32_t b);
  static void placeatrandom_outside(const std::string& thing, const std::string& para = "");
  static void pplaceatrandom_outside(const std::string& thing, const std::string& para = "");
  static void item_placeatrandom(std::int32_t tile);
  // At least 6 cells from the player on both axes, within 100 draws; without a
  // player nothing is laid and nothing drawn.
  static void item_placeatrandom_awayfromplayer(std::int32_t tile);
  static bool entranceclear();
  static std::int32_t numberofenemies();
};

}  // namespace gamecontrol
