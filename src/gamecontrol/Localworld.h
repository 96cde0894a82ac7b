#pragma once
// The floor: tiles, light, sight, fog and fire. The tile kinds with their look and
// the floor's palette, the per-cell glyph and colours the map is drawn with, the
// solid kinds, loading a level by name, the direction steps, every entity's light
// and sight pattern with who sees the player, and the entry points of fire.

#include <cstdint>
#include <string>

#include "corvane/World.h"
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
  // A cell burns from this heat on; below it it only gathers heat.
  static constexpr std::int32_t BURNING = 100;

  // The look of tile kind k is worldblock[k]; the records past ROOFSTARS, and any
  // kind a map string holds beyond the table, read blank.
  static constexpr std::int32_t WORLDBLOCKS = 100;
  static vantor::Growable<misc::Worldblockclass> worldblock;
  // A palette gives its backgrounds to the kinds BACKGROUND to OUTSIDE_ABYSS only.
  static constexpr std::int32_t numworldblocks = 14;
  // Left by colourmap for the map drawing: 1 the kind's lit front colour, 0 its
  // remembered one, 2 a colour worked out for the cell or an unseen cell.
  static std::int32_t foregroundcolour_needschanging;
  // Left by backcolourmap: false for the remembered or the unseen background.
  static bool backgroundcolour_needschanging;
  // The layers of the cell last looked up by charmap, colourmap or backcolourmap.
  static std::int32_t light, fog, highlight, laser, fire;
  // Updates a highlight flash lasts.
  static constexpr std::int32_t HIGHLIGHTTIME = 20;
  // The player's cell at the last light update; (-1, -1) without a player.
  static std::int32_t playerx, playery;

  // Once at start-up, after the run state: every kind's look, then the blue palette.
  static void init();
  // A palette by its exact name ("gray" and "grey" alike), any other name the blue
  // one; the variant picks the glyphs of walls and floors.
  static void changepalette(const std::string& name, std::int32_t variant = 0);
  static void setbackcolours(std::int32_t lit, std::int32_t fogged);
  static void setshadecolours(double r, double g, double b);
  static void sc(std::int32_t t);
  // The code of the text's first character, 0 for an empty text.
  static std::int32_t c(const std::string& s);

  // What the map drawing shows for a cell holding the tile kind: the glyph, its
  // colour, the colour of a wall's south face and the background. Cells off the map
  // read as never seen; a kind without a record looks blank.
  static std::int32_t charmap(std::int32_t x, std::int32_t y, std::int32_t tile);
  static std::int32_t colourmap(std::int32_t x, std::int32_t y, std::int32_t tile);
  static std::int32_t colourmap_shade(std::int32_t x, std::int32_t y, std::int32_t tile);
  static std::int32_t backcolourmap(std::int32_t x, std::int32_t y, std::int32_t tile);
  // A cell's value in one layer, 0 off the map.
  static std::int32_t fogat(std::int32_t x, std::int32_t y);
  static std::int32_t lightat(std::int32_t x, std::int32_t y);
  static std::int32_t highlightat(std::int32_t x, std::int32_t y);
  static std::int32_t laserat(std::int32_t x, std::int32_t y);
  static std::int32_t fireat(std::int32_t x, std::int32_t y);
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

  // Every cell of the map, rows outer.
  template <class Visit>
  static void eachcell(Visit visit) {
    for (std::int32_t y = 0; y < corvane::World::mapheight; ++y)
      for (std::int32_t x = 0; x < corvane::World::mapwidth; ++x) visit(x, y);
  }

  // Rebuilds the light and laser layers from every active entity's pattern, in pool
  // order, adds what the player sees to the fog, and alerts whoever sees the player.
  static void updatelighting();
  // Single cells. Marking the player's cell in light or laser alerts ent (when not
  // negative); cells off the map are left alone. A highlight restarts the flash.
  static void lightpoint(std::int32_t x, std::int32_t y, std::int32_t ent);
  static void laserpoint(std::int32_t x, std::int32_t y, std::int32_t ent);
  static void fogpoint(std::int32_t x, std::int32_t y);
  static void highlightpoint(std::int32_t x, std::int32_t y);
  // One beam of a torch cone, from (x, y) along dir: each step marks its cell and,
  // while their flags hold, the cells beside it; only solid cells stop it. With a
  // spread, a side stops widening after its first solid side cell.
  static void directionallight(std::int32_t x, std::int32_t y, std::int32_t dir, std::int32_t ent, std::int32_t length,
                               std::int32_t spread, bool anticlockwiseside, bool clockwiseside);
  static void directionallaser(std::int32_t x, std::int32_t y, std::int32_t dir, std::int32_t ent, std::int32_t length,
                               std::int32_t spread, bool anticlockwiseside, bool clockwiseside);
  // A straight beam, one cell wide.
  static void mirtdirectionallight(std::int32_t x, std::int32_t y, std::int32_t dir, std::int32_t ent,
                                   std::int32_t length);
  static void mirtdirectionallaser(std::int32_t x, std::int32_t y, std::int32_t dir, std::int32_t ent,
                                   std::int32_t length);
  // A ray at an angle in degrees (0 right, 90 up), about power cells long.
  static void raytrace(std::int32_t x, std::int32_t y, std::int32_t power, std::int32_t ent, double angle);
  static void laserraytrace(std::int32_t x, std::int32_t y, std::int32_t power, std::int32_t ent, double angle);
  // The kind of entity ent is alerted to the player, and sees the player, at most
  // once each until the player's next move; never while cloaked or in stopped time.
  static void alertedtoplayer(std::int32_t ent);
  static void hasplayerinsight(std::int32_t ent);
  static void clearlighting();
  static void clearlaser();
  // The flash of highlighted cells ends.
  static void clearhighlight();
  // Every cell seen (1) or unseen (0).
  static void setroomfog(std::int32_t seen);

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
