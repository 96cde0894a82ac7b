#pragma once
// The floor: tiles, light, sight, fog and fire. For now the tile kinds, the solid
// kinds, loading a level by name, the direction steps, the entry points of light
// and fog, and fire, explosions and the drill.

#include <cstdint>
#include <string>

#include "gamecontrol/misc/Worldblockclass.h"
#include "vantor/Lang.h"

namespace gamecontrol {

struct Localworld {
  // Tile kinds, the small integers held in the map grid.
  static constexpr std::int32_t BACKGROUND = 0;
  static constexpr std::int32_t FLOOR = 1;
  static constexpr std::int32_t BLOOD = 2;
  static constexpr std::int32_t WALL = 3;
  static constexpr std::int32_t DOOR = 4;
  static constexpr std::int32_t KEY = 5;
  static constexpr std::int32_t OPENDOOR = 6;
  static constexpr std::int32_t STAIRS = 7;
  static constexpr std::int32_t RUBBLE = 8;
  static constexpr std::int32_t EMPTYBACKGROUND = 9;
  static constexpr std::int32_t ENTRANCE = 10;
  static constexpr std::int32_t OUTSIDE_GROUND = 11;
  static constexpr std::int32_t OUTSIDE_EDGE = 12;
  static constexpr std::int32_t OUTSIDE_ABYSS = 13;
  static constexpr std::int32_t LOCKEDDOOR = 14;
  static constexpr std::int32_t CONSIDERLOCKEDEXIT_A = 15;
  static constexpr std::int32_t CONSIDERLOCKEDEXIT_B = 16;
  static constexpr std::int32_t CONSIDERLOCKEDDOOR = 17;
  static constexpr std::int32_t BANANAPEEL = 18;
  static constexpr std::int32_t DEBRIS = 19;
  static constexpr std::int32_t ROOFSIDE = 20;
  static constexpr std::int32_t ROOFBACKGROUND = 21;
  static constexpr std::int32_t ROOFSTARS = 22;

  // A fire was started on this map; only clearfire ends it.
  static bool onfire;
  // The look of each tile kind, by kind.
  static vantor::Growable<misc::Worldblockclass> worldblock;
  // The cell the disabled heat map was last built from, and the fill's scratch.
  static std::int32_t heatstartx, heatstarty, tr;

  // Marks the solid kinds in the tile map: a closed door is solid, an open one not.
  static void initcollisionarray();
  // The level file, else the built-in map of that name, else the current map
  // cleared to floor; then whether the map fits the screen on each axis.
  static void loadlevel(const std::string& stage, const std::string& level);

  // One step of dist cells in a direction: xstep is -dist for LEFT and dist for
  // RIGHT, ystep -dist for UP and dist for DOWN; 0 for anything else.
  static std::int32_t xstep(std::int32_t dir, std::int32_t dist = 1);
  static std::int32_t ystep(std::int32_t dir, std::int32_t dist = 1);

  // Filled with light and sight: every enemy's light and laser pattern, the
  // player's view and who sees the player.
  static void updatelighting();
  // Filled with light and sight: every cell seen (1) or unseen (0).
  static void setroomfog(std::int32_t seen);
  // Filled with light and sight: the flash of highlighted cells ends.
  static void clearhighlight();
  // Filled with light and sight: 1 when the player has seen the cell.
  static std::int32_t fogat(std::int32_t x, std::int32_t y);
  // Filled with light and sight: the cell flashes.
  static void highlightpoint(std::int32_t x, std::int32_t y);

  // Fire: a cell holds 0 cold, 1 to 99 heat gathered, 100 or more burning.
  // The cell burns and heats its neighbours; onfire turns on even off the map.
  static void startfire(std::int32_t x, std::int32_t y);
  // One more heat; at the tile's threshold the cell ignites (four chances in five)
  // or cools to 0, and an ignition heats its neighbours in turn.
  static void firepoint(std::int32_t x, std::int32_t y);
  // One turn: every warm cell gains heat.
  static void updatefire();
  // What stands in burning cells burns.
  static void incinerate();
  static bool checkforfire();
  static void clearfire();
  static void extingushfire(std::int32_t x, std::int32_t y);
  // The 5 x 5 cells around the cell.
  static void extingushfireblock(std::int32_t x, std::int32_t y);
  // All gathered heat is lost; the burning cells heat their neighbours afresh.
  static void supressfire();
  // The spray cone, power cells deep, branching ahead and two ahead to each side.
  static void fireextinguisher(std::int32_t x, std::int32_t y, std::int32_t dir, std::int32_t power);
  // Firemen on the cell protest and are stunned.
  static void fireextinguisher_checkforenemy(std::int32_t x, std::int32_t y);
  // A disc of foam: no heat, no debris.
  static void fireextinguisher_explode(std::int32_t x, std::int32_t y, std::int32_t radius);
  // The flame cone, shaped like the spray.
  static void flamethrower(std::int32_t x, std::int32_t y, std::int32_t dir, std::int32_t power);
  // A disc of rubble and void, and death within its diamond.
  static void explode(std::int32_t x, std::int32_t y, std::int32_t radius, bool hurtsplayer = true);
  // A disc of scrambled tiles, with the same deaths.
  static void glitchexplode(std::int32_t x, std::int32_t y, std::int32_t radius, bool hurtsplayer = true);
  // Bores from the cell through wall and void, walling the void in, up to open
  // ground or the map's edge.
  static void drill(std::int32_t x, std::int32_t y, std::int32_t dir);

  // The disabled heat map: the border marked -1; building and moving on it raise
  // errors; a fill of distances over cells marked -2 or farther.
  static void createinitheatmap();
  static void createheatmap();
  static void heatmapfill(std::int32_t x, std::int32_t y, std::int32_t d);
  static void heatmapmove(std::int32_t x, std::int32_t y);
  static std::int32_t heatmapat(std::int32_t x, std::int32_t y);
  static void heatmapset(std::int32_t x, std::int32_t y, std::int32_t v);
};

}  // namespace gamecontrol
