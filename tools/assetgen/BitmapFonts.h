#pragma once
// Turns the hand-drawn glyphs into bitmap fonts: one PNG page and its
// description in the BMFont XML layout, for a regular and a bold face.

#include <map>
#include <string>

#include "Image.h"

namespace assetgen {

struct BitmapFont {
  std::string face;
  Image page;
  std::string description;  // BMFont XML text
};

// Glyphs as drawn: each 8 rows high, six above the baseline.
BitmapFont buildBitmapFont(const std::string& face, const std::map<char32_t, Image>& glyphs);
// The bold face: every glyph with its outer columns doubled.
std::map<char32_t, Image> emboldened(const std::map<char32_t, Image>& glyphs);

}  // namespace assetgen
