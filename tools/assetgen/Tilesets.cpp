#include "Tilesets.h"

#include <algorithm>
#include <cmath>

#include "PixelArt.h"
#include "Psf.h"

namespace assetgen {

namespace {

constexpr int kTile = 12;
constexpr int kPerRow = 16;
constexpr int kSheet = kTile * kPerRow;
constexpr int kHalfFill = 18;      // the band drawn behind a wall's south face
constexpr int kFaceBandDrop = 4;   // how far below the wall's top that band is drawn
constexpr int kLitOffset = 16;
constexpr int kWallBase = 192;
constexpr int kFloorBase = 224;

// The floor palette each glyph variant is coloured for. Variant 0 serves both
// "blue" (the first floors) and "darkred"; it is coloured blue, the palette the
// game starts with. Variant 5 is the grey of the outside screens.
struct VariantColours {
  std::uint32_t wallLit, wallFog, floorLit, floorFog, backLit, backFog;
  double redShade, greenShade, blueShade;
};

const VariantColours kVariants[] = {
    {0xCAD5ED, 0x5892C7, 0x375ED5, 0x2B45AB, 0x113F79, 0x112945, 0.4, 0.4, 0.8},                   // blue
    {0xE7CAED, 0x9E58C7, 0xAD30BA, 0x902595, 0x5F227A, 0x2E0E3C, 62.0 / 77, 40.0 / 101, 63.0 / 79},  // purple
    {0xDCDCDC, 0x909090, 0x868686, 0x6B6B6B, 0x454545, 0x2C2C2C, 0.6, 0.6, 0.6},                   // gray
    {0xD0EDCA, 0x81C758, 0x3DBA30, 0x2A9525, 0x3D7A22, 0x1C3C0E, 0.4, 0.8, 0.4},                   // green
    {0xCAD5ED, 0x5892C7, 0x375ED5, 0x2B45AB, 0x113F79, 0x112945, 0.4, 0.4, 0.8},                   // blue, rooftop
    {0xDCDCDC, 0x909090, 0x868686, 0x6B6B6B, 0x454545, 0x2C2C2C, 0.6, 0.6, 0.6},                   // gray, outside
};

std::uint32_t shadeColour(std::uint32_t rgb, const VariantColours& v) {
  const double factors[] = {v.redShade, v.greenShade, v.blueShade};
  std::uint32_t out = 0;
  int i = 0;
  for (int shift : {16, 8, 0}) out |= static_cast<std::uint32_t>(std::trunc(((rgb >> shift) & 0xFF) * factors[i++])) << shift;
  return out;
}

Image tileOf(const Image& sheet, int n) { return crop(sheet, (n % kPerRow) * kTile, (n / kPerRow) * kTile, kTile, kTile); }

void putTile(Image& sheet, int n, const Image& tile) {
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) sheet.at((n % kPerRow) * kTile + x, (n / kPerRow) * kTile + y) = tile.at(x, y);
}

// A character of the console font, its ink centred across the cell; rows are
// taken from the font's second row on so that its cap line sits near the top.
Image characterTile(const Image& glyph) {
  int left = glyph.width, right = -1;
  for (int y = 0; y < glyph.height; ++y)
    for (int x = 0; x < glyph.width; ++x)
      if (alphaOf(glyph.at(x, y))) { left = std::min(left, x); right = std::max(right, x); }
  Image tile(kTile, kTile);
  if (right < 0) return tile;
  const int shiftX = (kTile - (right - left + 1)) / 2 - left;
  const int firstRow = std::max(0, (glyph.height - kTile) / 2);
  drawOver(tile, crop(glyph, 0, firstRow, glyph.width, kTile), shiftX, 0);
  return tile;
}

Image buildTerminal(const TilesetSources& sources) {
  Image sheet(kSheet, kSheet);
  const ConsoleFont font = readConsoleFont(sources.consoleFont);
  for (char32_t c = U'!'; c <= U'~'; ++c) putTile(sheet, static_cast<int>(c), characterTile(font.glyphs.at(c)));
  for (const auto& [n, tile] : readTileArt(sources.terminalArt, kTile, kPerRow).tiles) putTile(sheet, n, tile);
  return sheet;
}

// How the map draws a wall with its south face from white glyphs, in colours:
// the top in the front colour, a band in the background colour, the face shaded.
Image composeWallFace(const Image& terminal, int wall, std::uint32_t front, std::uint32_t back, std::uint32_t face) {
  Image tile(kTile, kTile, 0xFF000000u | back);
  drawOver(tile, tileOf(terminal, wall), 0, 0, front);
  drawOver(tile, tileOf(terminal, kHalfFill), 0, kFaceBandDrop, back);
  drawOver(tile, tileOf(terminal, wall + 1), 0, 0, face);
  return tile;
}

Image tinted(const Image& tile, std::uint32_t colour, std::uint32_t under = 0) {
  Image out(kTile, kTile, under);
  drawOver(out, tile, 0, 0, colour);
  return out;
}

void colourWallsAndFloors(Image& sheet, const Image& terminal) {
  for (int v = 0; v < static_cast<int>(std::size(kVariants)); ++v) {
    const VariantColours& c = kVariants[v];
    const int wall = kWallBase + 2 * v;
    const int floor = kFloorBase + 2 * v;
    const std::uint32_t opaque = 0xFF000000u;
    putTile(sheet, wall, tinted(tileOf(terminal, wall), c.wallFog, opaque | c.backFog));
    putTile(sheet, wall + kLitOffset, tinted(tileOf(terminal, wall), c.wallLit, opaque | c.backLit));
    putTile(sheet, wall + 1, composeWallFace(terminal, wall, c.wallFog, c.backFog, shadeColour(c.wallFog, c)));
    putTile(sheet, wall + 1 + kLitOffset, composeWallFace(terminal, wall, c.wallLit, c.backLit, shadeColour(c.wallLit, c)));
    putTile(sheet, floor, tinted(tileOf(terminal, floor), c.floorFog));
    putTile(sheet, floor + kLitOffset, tinted(tileOf(terminal, floor), c.floorLit));
  }
}

// White tiles the pre-coloured sheet holds in one colour. The empty health slot
// is the red the status bar tints the white one with while the health flashes,
// so the slots look the same whichever sheet draws them.
struct TintedTile {
  int n;
  std::uint32_t colour;
};
const TintedTile kTintedTiles[] = {{19, 0xB44040}};

Image buildColorterminal(const TilesetSources& sources, const Image& terminal) {
  Image sheet = terminal;
  colourWallsAndFloors(sheet, terminal);
  for (const TintedTile& t : kTintedTiles) putTile(sheet, t.n, tinted(tileOf(terminal, t.n), t.colour));
  for (const auto& [n, tile] : readTileArt(sources.colourArt, kTile, kPerRow).tiles) putTile(sheet, n, tile);
  return sheet;
}

Image checkedBackdrop(int width, int height) {
  Image image(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.at(x, y) = ((x / 36 + y / 36) % 2) ? 0xFF202030u : 0xFF282838u;
  return image;
}

}  // namespace

Tilesets buildTilesets(const TilesetSources& sources) {
  Tilesets sets;
  sets.terminal = buildTerminal(sources);
  sets.colorterminal = buildColorterminal(sources, sets.terminal);
  return sets;
}

Image tilesetPreview(const Tilesets& sets) {
  constexpr int kScale = 3;
  constexpr int kGap = 24;
  const int side = kSheet * kScale;
  Image preview = checkedBackdrop(side * 2 + kGap, side);
  drawOver(preview, scaled(sets.terminal, kScale), 0, 0);
  drawOver(preview, scaled(sets.colorterminal, kScale), side + kGap, 0);
  return preview;
}

}  // namespace assetgen
