/*
 * Packs glyph pictures into one image and writes the XML that tells where each one sits. Placement
 * runs first, because the page height depends on where the last row ends. The same placement list
 * then drives both the drawing and the XML, which keeps the two in step. The bold set is a new
 * glyph map that can be packed in the same way.
 */
#include "BitmapFonts.h"

#include <algorithm>
#include <sstream>

namespace assetgen {

namespace {

constexpr int kTopGap = 3;       // blank rows above the capitals
constexpr int kLineHeight = 11;  // top gap, six rows to the baseline, two below
constexpr int kBase = 9;
constexpr int kPageWidth = 128;
constexpr int kPad = 1;

struct Placed {
  char32_t c;
  int x, y;
  // Points into the caller's glyph map, so it holds only while that map lives.
  const Image* glyph;
};

}  // namespace

std::map<char32_t, Image> emboldened(const std::map<char32_t, Image>& glyphs) {
  // Doubling the outer columns thickens the stems on both sides while the
  // one-pixel counters of the small letters stay open.
  std::map<char32_t, Image> out;
  for (const auto& [c, g] : glyphs) {
    const int extra = g.width > 1 ? 2 : 1;
    Image bold(g.width + extra, g.height);
    for (int y = 0; y < g.height; ++y)
      for (int x = 0; x < bold.width; ++x) {
        // Three columns a b c become a a b c c; a single column becomes a a.
        const int from = x == 0 ? 0 : x >= bold.width - 1 ? g.width - 1 : x - 1;
        bold.at(x, y) = g.at(std::min(from, g.width - 1), y);
      }
    out[c] = bold;
  }
  return out;
}

BitmapFont buildBitmapFont(const std::string& face, const std::map<char32_t, Image>& glyphs) {
  std::vector<Placed> placed;
  int x = kPad, y = kPad, rowHeight = 0;
  for (const auto& [c, g] : glyphs) {
    // A row closes when the glyph and its right-hand pad would pass column 128; the next row
    // starts below the tallest glyph of the closed one.
    if (x + g.width + kPad > kPageWidth) { x = kPad; y += rowHeight + kPad; rowHeight = 0; }
    placed.push_back({c, x, y, &g});
    x += g.width + kPad;
    rowHeight = std::max(rowHeight, g.height);
  }
  // Rounds up to a power of two: one row of glyphs 8 high needs 1 + 8 + 1 = 10 rows and gets 16.
  int pageHeight = 1;
  while (pageHeight < y + rowHeight + kPad) pageHeight *= 2;

  BitmapFont font;
  font.face = face;
  font.page = Image(kPageWidth, pageHeight);
  for (const Placed& p : placed) drawOver(font.page, *p.glyph, p.x, p.y);

  std::ostringstream xml;
  xml << "<?xml version=\"1.0\"?>\n<font>\n"
      << "  <info face=\"" << face << "\" size=\"" << kLineHeight
      << "\" bold=\"0\" italic=\"0\" charset=\"\" unicode=\"1\" stretchH=\"100\" smooth=\"0\" aa=\"1\""
      << " padding=\"0,0,0,0\" spacing=\"" << kPad << "," << kPad << "\"/>\n"
      << "  <common lineHeight=\"" << kLineHeight << "\" base=\"" << kBase << "\" scaleW=\"" << kPageWidth
      << "\" scaleH=\"" << pageHeight << "\" pages=\"1\" packed=\"0\"/>\n"
      << "  <pages>\n    <page id=\"0\" file=\"" << face << ".png\"/>\n  </pages>\n"
      << "  <chars count=\"" << placed.size() << "\">\n";
  for (const Placed& p : placed)
    xml << "    <char id=\"" << static_cast<unsigned>(p.c) << "\" x=\"" << p.x << "\" y=\"" << p.y << "\" width=\""
        << p.glyph->width << "\" height=\"" << p.glyph->height << "\" xoffset=\"0\" yoffset=\"" << kTopGap
        << "\" xadvance=\"" << p.glyph->width + 1 << "\" page=\"0\" chnl=\"15\"/>\n";
  xml << "  </chars>\n</font>\n";
  font.description = xml.str();
  return font;
}

}  // namespace assetgen
