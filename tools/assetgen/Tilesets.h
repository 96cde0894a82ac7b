#pragma once
// Builds the two 16 x 16 glyph sheets of 12 x 12 tiles: "terminal" (white glyphs
// that the game tints) and "colorterminal" (glyphs already in their colours).

#include <string>

#include "Image.h"

namespace assetgen {

struct TilesetSources {
  std::string consoleFont;   // PSF file giving the character glyphs
  std::string terminalArt;   // our own pictures, white
  std::string colourArt;     // our own pictures, pre-coloured
};

struct Tilesets {
  Image terminal;
  Image colorterminal;
};

Tilesets buildTilesets(const TilesetSources& sources);
// Both sheets side by side, scaled 3 times, over a checked backdrop.
Image tilesetPreview(const Tilesets& sets);

}  // namespace assetgen
