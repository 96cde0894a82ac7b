#pragma once
// Bitmap font descriptions in the BMFont XML layout: "info", "common", "pages",
// "chars" and "kernings". The reader turns the XML into plain records; the pictures
// of the pages and the drawing are the engine's job.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct BitmapGlyph {
  int id = 0;                                    // the character's code point
  double x = 0, y = 0, width = 0, height = 0;   // its region on its page
  double xoffset = 0, yoffset = 0;               // where the region goes from the pen
  double xadvance = 0;                           // how far the pen moves after it
  int page = 0;
};

struct BitmapKerning {
  int first = 0, second = 0;
  double amount = 0;  // added to the pen between the two
};

struct BitmapFontDescription {
  // The "info" element's "face" and "size" as written, "" when missing: the size is
  // read by the engine's own integer rule.
  std::string face;
  std::string size;
  double lineheight = 0;  // "common"
  double base = 0;
  // The "file" of each "page" of the first "pages" element, in document order; no
  // value for a page without one.
  std::vector<std::optional<std::string>> pages;
  std::vector<BitmapGlyph> chars;  // in document order
  std::vector<BitmapKerning> kernings;
};

struct BitmapFontReading {
  bool ok = false;  // false: the text is not an XML document (error says why)
  BitmapFontDescription font;
  std::string error;
};

BitmapFontReading readbitmapfont(std::string_view xml);

}  // namespace platform
