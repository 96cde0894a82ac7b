#pragma once
// The plain-text picture format in which the game's own tiles and font glyphs
// are drawn. One character is one pixel:
//   .  transparent        #  white        +  light grey   o  grey   :  dark grey
//   other letters         as declared by "colour <letter> <RRGGBB or AARRGGBB>"
// Lines starting with "//" are comments. Entries:
//   tile <n> <note>               12 rows of 12 pixels follow
//   block <n> <cols>x<rows> <note> a picture of several tiles; tile n is its top
//                                  left, the others follow row by row in the sheet
//   tile <n> = <m> <ops> <note>   tile m turned by the ops: cw, ccw, half, flipx, flipy
//   glyph <c> <note>              a font glyph: rows of any width up to a blank line;
//                                  c is the character itself or "space"
//   picture <note>                one picture of any size, rows up to a blank line

#include <map>
#include <string>

#include "Image.h"

namespace assetgen {

struct TileArt {
  std::map<int, Image> tiles;
  std::map<int, std::string> notes;
};

// Throws std::runtime_error naming the file and line of any fault.
TileArt readTileArt(const std::string& path, int tileSize, int tilesPerRow);
std::map<char32_t, Image> readGlyphArt(const std::string& path);
// The single picture a file holds.
Image readPicture(const std::string& path);

}  // namespace assetgen
