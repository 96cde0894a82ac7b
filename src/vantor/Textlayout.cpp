/*
 * Turns a UTF-8 text into placed glyphs. decode makes code points, laylines splits them into
 * paragraphs at line breaks, and layline fills one line at a time and says where the next begins.
 * Up to there positions are in the face's own pixels; laytext applies the scale and the alignment.
 * The result points to glyphs owned by the face, which must outlive it.
 */
#include "vantor/Textlayout.h"

#include <algorithm>
#include <cmath>

namespace vantor {

namespace {

constexpr char32_t BLANK = U' ';
constexpr char32_t REPLACEMENT = 0xFFFD;

// UTF-8 to code points; a byte that starts no valid sequence becomes U+FFFD.
std::vector<char32_t> decode(std::string_view text) {
  std::vector<char32_t> out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    unsigned char lead = static_cast<unsigned char>(text[i]);
    int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    // Keeps the payload bits of the lead byte; each following byte adds six more. The bytes C3 A9
    // give (3 << 6) | 0x29 = 0xE9.
    char32_t cp = extra == 0 ? lead : extra == 1 ? lead & 0x1F : extra == 2 ? lead & 0x0F : lead & 0x07;
    bool valid = extra >= 0 && i + extra < text.size();
    for (int k = 1; valid && k <= extra; ++k) {
      unsigned char next = static_cast<unsigned char>(text[i + k]);
      valid = (next >> 6) == 0x2;
      cp = (cp << 6) | (next & 0x3F);
    }
    out.push_back(valid ? cp : REPLACEMENT);
    // A bad sequence consumes one byte only, so the bytes after it are read afresh: E2 41 becomes
    // U+FFFD and then "A".
    i += valid ? static_cast<std::size_t>(extra) + 1 : 1;
  }
  return out;
}

struct Placement {
  std::size_t index;  // of the code point
  double pen;         // in the face's pixels
  const Glyph* glyph;
};

struct Line {
  std::vector<Placement> glyphs;
  double right = 0;  // in the face's pixels
};

bool isbreak(char32_t c) { return c == U'\n' || c == U'\r'; }

// Lays the line that starts at `start` in the paragraph [start, end) and returns
// where the next line starts.
std::size_t layline(Fontface& face, const std::vector<char32_t>& text, std::size_t start, std::size_t end,
                    double scale, std::optional<double> wrapwidth, Line& line) {
  double pen = 0;
  const char32_t* last = nullptr;
  bool inked = false;
  std::optional<std::size_t> blank;  // the last blank that follows some ink on this line
  std::size_t next = end;
  for (std::size_t i = start; i < end; ++i) {
    const char32_t c = text[i];
    const Glyph* g = face.glyph(c);
    // A character without a glyph takes no space and does not interrupt the kerning between its
    // neighbours.
    if (!g) continue;
    double x = pen + (last ? face.kerning(*last, c) : 0);
    if (c == BLANK && inked) blank = i;
    // The first glyph is placed even when it is wider than the limit. Each line therefore consumes
    // something, which the loop in laylines needs to end.
    if (wrapwidth && !line.glyphs.empty() && (x + g->xoffset + g->width) * scale > *wrapwidth) {
      std::size_t cut = blank.value_or(i);
      // Drops what was placed from the last blank on. In "ab  cd" with the overflow at "d", the
      // cut is at index 3, the blank at index 2 is popped next, and the new line starts at "c", so
      // the blanks belong to neither line.
      std::erase_if(line.glyphs, [&](const Placement& p) { return p.index >= cut; });
      if (blank) {
        while (!line.glyphs.empty() && text[line.glyphs.back().index] == BLANK) line.glyphs.pop_back();
        for (next = cut; next < end && text[next] == BLANK;) ++next;
      } else {
        next = i;
      }
      break;
    }
    line.glyphs.push_back({i, x, g});
    pen = x + g->xadvance;
    last = &text[i];
    inked = inked || c != BLANK;
  }
  // The maximum over all glyphs, since an earlier one can reach further right than the last.
  for (const Placement& p : line.glyphs) line.right = std::max(line.right, p.pen + p.glyph->xoffset + p.glyph->width);
  return next;
}

std::vector<Line> laylines(Fontface& face, const std::vector<char32_t>& text, double scale,
                           std::optional<double> wrapwidth) {
  std::vector<Line> lines;
  // An empty text has no lines and height 0, whereas a single line break gives two empty lines.
  if (text.empty()) return lines;
  for (std::size_t start = 0;;) {
    std::size_t end = start;
    while (end < text.size() && !isbreak(text[end])) ++end;
    // Runs at least once, so an empty paragraph still gets its line.
    for (std::size_t at = start;;) {
      at = layline(face, text, at, end, scale, wrapwidth, lines.emplace_back());
      if (at >= end) break;
    }
    if (end == text.size()) break;
    // "\r\n" is one line break.
    start = end + (text[end] == U'\r' && end + 1 < text.size() && text[end + 1] == U'\n' ? 2 : 1);
    if (start == text.size()) {
      lines.emplace_back();
      break;
    }
  }
  return lines;
}

// The share of a line's free space that goes to its left.
double alignshare(Halign halign) {
  switch (halign) {
    case Halign::center:
      return 0.5;
    case Halign::right:
      return 1;
    case Halign::left:
      break;
  }
  return 0;
}

}  // namespace

Textlayout laytext(Fontface& face, double scale, std::string_view text, std::optional<double> wrapwidth,
                   Halign halign) {
  const std::vector<Line> lines = laylines(face, decode(text), scale, wrapwidth);
  Textlayout out;
  for (const Line& line : lines) out.width = std::max(out.width, line.right * scale);
  if (wrapwidth) out.width = *wrapwidth;
  const double lineheight = face.lineheight() * scale;
  out.height = lineheight * static_cast<double>(lines.size());
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const Line& line = lines[k];
    // Whole pixels, so that glyphs stay sharp.
    const double offset = std::floor((out.width - line.right * scale) * alignshare(halign));
    for (const Placement& p : line.glyphs) {
      const Glyph& g = *p.glyph;
      out.glyphs.push_back({offset + (p.pen + g.xoffset) * scale, lineheight * static_cast<double>(k) + g.yoffset * scale,
                            g.width * scale, g.height * scale, p.glyph});
    }
  }
  return out;
}

}  // namespace vantor
