#pragma once
// The run director's plan of the run and of the floor being built: the design of
// each tower floor from its number, the run's counters, the acceptance test's
// working state and the glitch effects.

#include <cstdint>
#include <string>
#include <vector>

#include "modernversion/Roomstyle.h"
#include "vantor/Lang.h"

namespace modernversion {

struct AIDirector {
  // Scratch of the glitch effects.
  static std::int32_t tempx, tempy, tempx2, tempy2, t1, t2;
  // The run's seed text; "random" gives every floor a fresh seed.
  static std::string seed;
  // 1 to 16 in the tower (16 the rooftop), 0 outside.
  static std::int32_t floor;
  // The floor starts with every cell seen.
  static bool roomlit;
  // While set, every turn ends with every cell unseen again.
  static bool darkroom;
  // What the floor builder places: gems, keys, and whether the exit is locked.
  static std::int32_t gems, keys;
  static bool lockedexit;
  static Roomstyle style;
  // The builder picks one blueprint; enemies go to random cells, weapons and items
  // to the floor's collectable spots.
  static vantor::Growable<std::string> blueprint;
  static vantor::Growable<std::string> enemylist;
  static vantor::Growable<std::string> weaponlist;
  static vantor::Growable<std::string> itemlist;
  static vantor::Growable<std::string> startingitems;
  // Enemy types of the floor's reinforcement waves in order ("_" joins
  // alternatives), the count each waits, and the count before the first.
  static vantor::Growable<std::string> reinforcements;
  static vantor::Growable<std::int32_t> reinforcementtime;
  static std::int32_t reinforcementdelay;
  static bool glitchmode;
  static bool outside;
  // Which entrance point was used: "X" before it is placed, then "A" or "B".
  static std::string entrance;
  // Bonus items given in this run below the first top floor and below the second;
  // a pistol counts 2.
  static std::int32_t itemsgiven_intro, itemsgiven_high;
  // Events the acceptance test allows once a run.
  static bool donethedoorjoke, placedfirstshopkeeper, placedsecondshopkeeper, placedthirdshopkeeper;
  // Tallies of the last accepted floor and of the run.
  static std::int32_t onthisfloor_lockeddoors, onthisfloor_keys, onthisfloor_gems, onthisfloor_items;
  static std::int32_t onthisrun_keys, onthisrun_gems, onthisrun_items;
  static std::int32_t onthisrun_keysused;
  static vantor::Growable<std::string> onthisrun_treasurelist;
  // The acceptance test's entrance cell, guard-space depth and map copy [x][y].
  static std::int32_t entrancex, entrancey, guardspace;
  static std::vector<std::vector<std::int32_t>> testmap;

  // A new run: counters and once-a-run events cleared, starting items handed out,
  // back on floor 1.
  static void restart();
  static void givestartingitems();
  // The design of `floor`, drawn from Rand in a fixed order; the glitch-mode style
  // comes from the engine's generator.
  static void designfloor();

  // The acceptance test of the floor just built: tidies walled-up doors, then
  // rejects (false) a floor without an entrance, whose stairs cannot be reached,
  // whose locked exit has no reachable key, with an enemy in the entrance's area on
  // most floors, or with two records on one cell or on a key; an accepted floor is
  // finished off (boxed-in guards removed, a key traded for a gem on the top floors,
  // shopkeepers, the door joke, light) and its tallies recorded.
  static bool assessroom();
  // testmap becomes the map; with entitiesblock every active entity's cell is WALL.
  static void copymaptotestbuffer(bool entitiesblock = false);
  // WALL off the map.
  static std::int32_t testbufferat(std::int32_t x, std::int32_t y);
  // The last ENTRANCE cell in reading order, else -1, -1.
  static void findentrance();
  static std::int32_t countblocks(std::int32_t tile);
  static std::int32_t countgems();
  static std::vector<std::string> getitemsonthisfloor();
  // Whether the sought tile can be reached from (x, y) over the test buffer, which
  // each flood overwrites: stairs through locked doors or not, a key without passing
  // locks, an enemy marker without passing walls.
  static bool floodtest_seekexit_throughlocks(std::int32_t x, std::int32_t y);
  static bool floodtest_seekexit_blockedbylockeddoors(std::int32_t x, std::int32_t y);
  static bool floodtest_canreachkey(std::int32_t x, std::int32_t y);
  static bool floodtest_seekenemy_everythingblocks(std::int32_t x, std::int32_t y);
  // guardspace becomes at least the deepest level, up to 6, this depth-first walk of
  // the buffer's floor reaches.
  static void floodtest_guardspace(std::int32_t x, std::int32_t y, std::int32_t depth);

  // The glitches of glitch mode and of far outside screens, drawn from the engine's
  // Random: one roll at the end of a tower turn, and 4n - 20 tile swaps away from the
  // player on a screen n rings out, for n of 5 or more.
  static void glitch();
  static void glitchoutside(std::int32_t n);
  // One attempt each: two entities other than the player trade cells; two tiles
  // that both lie more than 3 cells from the player trade places; a column other
  // than the player's rotates up by one cell, its entities with it.
  static void swaptwononplayerentities();
  static void swaptwoblocks();
  static void shiftcolumn(std::int32_t column);
};

}  // namespace modernversion
