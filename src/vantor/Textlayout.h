#pragma once
// Lays a text out in a font face: lines broken at line breaks and, when a width is
// given, between words so that each line fits it; each line placed left, centred or
// right within the text's box. Glyphs the face lacks are left out.
//
// The box is as wide as its widest line (from the left edge to the right edge of the
// line's last glyph picture), or exactly the wrap width, and a line height per line.
// A line breaks at the last blank before the glyph that would cross the wrap width;
// the blanks at the break belong to neither line. A word wider than the width breaks
// before the glyph that crosses it, so every line keeps at least one glyph.

#include <optional>
#include <string_view>
#include <vector>

#include "vantor/Fontface.h"

namespace vantor {

enum class Halign { left, center, right };

struct Placedglyph {
  double x = 0, y = 0, width = 0, height = 0;  // in the text's pixels
  const Glyph* glyph = nullptr;
};

struct Textlayout {
  std::vector<Placedglyph> glyphs;  // in reading order
  double width = 0;
  double height = 0;
};

// scale: from the face's pixels to the text's; the wrap width is in the text's pixels.
Textlayout laytext(Fontface& face, double scale, std::string_view text, std::optional<double> wrapwidth,
                   Halign halign);

}  // namespace vantor
