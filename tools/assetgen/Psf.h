#pragma once
// Reader for the PC screen fonts of the Linux console (PSF 1 and 2, gzip-packed
// or plain), giving each glyph by the Unicode character it shows.

#include <map>
#include <string>

#include "Image.h"

namespace assetgen {

struct ConsoleFont {
  int width = 0;
  int height = 0;
  std::map<char32_t, Image> glyphs;  // white on transparent, width x height
};

// Throws std::runtime_error when the file is missing or not a screen font.
ConsoleFont readConsoleFont(const std::string& path);

}  // namespace assetgen
