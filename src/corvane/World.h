#pragma once
// The map of the room or floor in play: a grid of tile kinds, six further cell
// layers that the rules fill, the outside world's overview arrays, the table of
// solid tile kinds and the camera. One map at a time, held in class-level fields.
//
// A cell's index in every layer is x + vmult[y]. Every cell access checks
// 0 <= x < mapwidth and 0 <= y < mapheight, so a cell past the end of a row never
// lands on the next row.
//
// The same module reads and writes the comma-separated map string: width, height
// and tileset, the tiles row by row, a block count with 9 fields per block, and a
// placement count with 6 fields per placement, each field followed by a comma.

#include <cstdint>
#include <string>

#include "vantor/Lang.h"

namespace corvane {

struct World {
  // Every cell layer holds this many cells: a map's width x height may not exceed it.
  static constexpr std::int32_t LAYERSIZE = 10000;
  static constexpr std::int32_t COLLISIONKINDS = 2000;
  static constexpr std::int32_t TILESIZE = 12;

  static std::int32_t mapwidth, mapheight;
  static vantor::Growable<std::int32_t> vmult;
  static vantor::Growable<std::int32_t> contents;
  // Owned here, filled and read by the rules only.
  static vantor::Growable<std::int32_t> lighting, heatmap, highlight, laser, fog, fire;
  // The outside world's overview, indexed by the outside-world code itself.
  static vantor::Growable<std::int32_t> worldmap, worldmapfog, worldmapseed;
  // Indexed by tile kind; 1 marks a solid kind.
  static vantor::Growable<std::int32_t> collisionarray;

  // The view's top-left corner on the map: in pixels for cameracontrol, which the
  // game never runs; the play view's map drawing keeps the map cell there.
  static std::int32_t camerax, cameray;
  // "normal", "none" or "disable"; any other text makes cameracontrol do nothing.
  static std::string cameramode;
  static bool disablecamera;
  static bool camerapointmode;
  static std::int32_t camerapointx, camerapointy;
  // A running glide: its length and the updates done, in updates.
  static std::int32_t cameratransition, cameratransitionpos;
  static std::int32_t oldcamerax, oldcameray;
  // The centre point of the last glide step.
  static std::int32_t temp, temp2;
  // The whole map fits the screen across / down.
  static bool noxcam, noycam;

  static std::string stage, level;
  static std::string filename;
  static std::string tileset;
  static std::string levelstring;
  static bool mapchanged;

  // The map-string reader's cursor: the first character of the field being read,
  // the character being examined and that character as text.
  static std::int32_t startindex, endindex;
  static std::string currentchar;

  // Resets every field and layer and marks the game's solid tile kinds.
  static void init();

  static void changecamera(const std::string& mode);
  // Centres the view on a pixel point, kept inside the map.
  static void centercamera(std::int32_t x, std::int32_t y);
  static void cameracontrol();

  // Refused, with one log line and nothing changed, for a negative size or one of
  // more than LAYERSIZE cells. Cells keep their kinds.
  static void changemapsize(std::int32_t w, std::int32_t h);
  // Kinds outside the collision table are ignored: they are never solid.
  static void sc(std::int32_t t);
  static void setrowcollision(std::int32_t r);
  // Defined here with the other cell reads below: floor building makes millions of them.
  static bool collide(std::int32_t x, std::int32_t y) {
    return inmap(x, y) && collisionarray[contents[cellindex(x, y)]] == 1;
  }
  // Whether the cell lies on the map, and where it sits in every layer.
  static bool inmap(std::int32_t x, std::int32_t y) { return x >= 0 && y >= 0 && x < mapwidth && y < mapheight; }
  static std::int32_t cellindex(std::int32_t x, std::int32_t y) { return x + vmult[y]; }
  static bool anydoor(std::int32_t t);
  static void placetile(std::int32_t x, std::int32_t y, std::int32_t t) {
    if (inmap(x, y)) contents.set(cellindex(x, y), t);
  }
  // The offsets are pixels: the cell is (x * 12 + xoffset) / 12, truncated toward zero.
  static std::int32_t at(std::int32_t x, std::int32_t y, std::int32_t xoffset = 0, std::int32_t yoffset = 0) {
    // Most reads are of a cell without offsets: those skip the divisions.
    if (xoffset == 0 && yoffset == 0) return inmap(x, y) ? contents[cellindex(x, y)] : 0;
    return atoffset(x, y, xoffset, yoffset);
  }

  // Goes through a door into the map named "stage_level".
  static void change(const std::string& s);
  // True when a level file was found and its map taken.
  static bool loadmap(const std::string& stage, const std::string& level);
  static void clearmap();

  // The level file's path below the file-access prefix.
  static std::string levelfilename(const std::string& stage, const std::string& level);

  // The map string's reader. A string whose width or height is below 1, whose cells
  // exceed the layers, or that ends inside its header or tiles is refused with one
  // log line, and the map, blocks and entities stay as they were; the answer is
  // whether the map was taken. Blocks and entities are added to the pools, none
  // removed.
  static bool loadmapfromstring(const std::string& stage, const std::string& level, const std::string& s);
  static bool fillcontent();
  // The next field; 0 or "null" once the string has ended.
  static std::int32_t popint();
  static std::string popstring();

  // Writes the map, its blocks and its placements as a map string into the level
  // file. The format has no escapes, so a text holding a comma or a line break is
  // refused with one log line and no file written; so are names that are not plain.
  static bool savemap(const std::string& stage, const std::string& level);

 private:
  // at's path for a cell given with pixel offsets.
  static std::int32_t atoffset(std::int32_t x, std::int32_t y, std::int32_t xoffset, std::int32_t yoffset);
};

}  // namespace corvane
