/*
 * Loads a console font in three steps: unpack the file into memory, read either header into one
 * common layout, then decode bitmaps and the character table from it. After the header only the
 * layout matters, apart from the two table encodings. The table sits directly behind the bitmaps,
 * so its position follows from the glyph count and size.
 */
#include "Psf.h"

#include <zlib.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace assetgen {

namespace {

std::vector<std::uint8_t> readGzip(const std::string& path) {
  gzFile file = gzopen(path.c_str(), "rb");
  if (!file) throw std::runtime_error("cannot open " + path);
  std::vector<std::uint8_t> bytes;
  std::uint8_t buffer[65536];
  int got = 0;
  while ((got = gzread(file, buffer, sizeof buffer)) > 0) bytes.insert(bytes.end(), buffer, buffer + got);
  // Closed before the error test so that the throw does not leak the handle.
  gzclose(file);
  if (got < 0) throw std::runtime_error("cannot read " + path);
  return bytes;
}

std::uint32_t le32(const std::vector<std::uint8_t>& b, std::size_t at) {
  // The top byte is widened first, because shifting a value of 128 or more by 24 would overflow a
  // signed int. Reading past the end throws through at().
  return b.at(at) | b.at(at + 1) << 8 | b.at(at + 2) << 16 | static_cast<std::uint32_t>(b.at(at + 3)) << 24;
}

struct Layout {
  std::size_t glyphStart = 0;
  std::size_t count = 0;
  std::size_t bytesPerGlyph = 0;
  int width = 0;
  int height = 0;
  bool hasTable = false;
  bool utf8Table = false;
};

Layout readHeader(const std::vector<std::uint8_t>& b) {
  Layout l;
  // PSF 1 has a four-byte header and a fixed width of 8, so one byte is one row and the glyph size
  // equals the height.
  if (b.size() >= 4 && b[0] == 0x36 && b[1] == 0x04) {
    const std::uint8_t mode = b[2];
    l.glyphStart = 4;
    l.count = (mode & 1) ? 512 : 256;
    l.height = b[3];
    l.width = 8;
    l.bytesPerGlyph = l.height;
    l.hasTable = (mode & 6) != 0;
  } else if (b.size() >= 32 && le32(b, 0) == 0x864AB572u) {
    // PSF 2 states its own header size, and the bitmaps start there.
    l.glyphStart = le32(b, 8);
    l.hasTable = (le32(b, 12) & 1) != 0;
    l.utf8Table = true;
    l.count = le32(b, 16);
    l.bytesPerGlyph = le32(b, 20);
    l.height = static_cast<int>(le32(b, 24));
    l.width = static_cast<int>(le32(b, 28));
  } else {
    throw std::runtime_error("not a screen font");
  }
  // For a PSF 1 font of 256 glyphs 16 rows high this asks for 4 + 256 * 16 = 4100 bytes.
  if (l.glyphStart + l.count * l.bytesPerGlyph > b.size()) throw std::runtime_error("screen font is cut short");
  return l;
}

Image decodeGlyph(const std::vector<std::uint8_t>& b, const Layout& l, std::size_t index) {
  Image glyph(l.width, l.height);
  // Rows are padded to whole bytes, so width 12 takes 2. The leftmost pixel is the highest bit: x
  // = 10 is byte 1, mask 0x20.
  const std::size_t rowBytes = (l.width + 7) / 8;
  const std::size_t start = l.glyphStart + index * l.bytesPerGlyph;
  for (int y = 0; y < l.height; ++y)
    for (int x = 0; x < l.width; ++x)
      if (b[start + y * rowBytes + x / 8] & (0x80 >> (x % 8))) glyph.at(x, y) = 0xFFFFFFFFu;
  return glyph;
}

// Decodes one UTF-8 character at `at`, moving past it.
char32_t nextUtf8(const std::vector<std::uint8_t>& b, std::size_t& at) {
  const std::uint8_t lead = b.at(at++);
  int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  // The mask strips the length marker from the lead byte, and each further byte adds six bits. E2
  // 96 88 gives 2, then 0x96, then 0x2588.
  char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
  while (extra-- > 0) c = (c << 6) | (b.at(at++) & 0x3F);
  return c;
}

// The characters each glyph stands for; combining sequences are skipped.
std::vector<std::vector<char32_t>> readTable(const std::vector<std::uint8_t>& b, const Layout& l) {
  std::vector<std::vector<char32_t>> table(l.count);
  std::size_t at = l.glyphStart + l.count * l.bytesPerGlyph;
  // If the table ends early, the remaining glyphs keep empty lists.
  for (std::size_t glyph = 0; glyph < l.count && at < b.size(); ++glyph) {
    bool inSequence = false;
    while (at < b.size()) {
      char32_t c = 0;
      if (l.utf8Table) {
        // 0xFF and 0xFE never occur in UTF-8, so they can be tested before decoding.
        if (b[at] == 0xFF) { ++at; break; }
        if (b[at] == 0xFE) { ++at; inSequence = true; continue; }
        c = nextUtf8(b, at);
      } else {
        c = b.at(at) | b.at(at + 1) << 8;
        at += 2;
        if (c == 0xFFFF) break;
        if (c == 0xFFFE) { inSequence = true; continue; }
      }
      // Sequences follow the single characters of an entry, so once one begins, everything up to
      // the end mark is passed over.
      if (!inSequence) table[glyph].push_back(c);
    }
  }
  return table;
}

}  // namespace

ConsoleFont readConsoleFont(const std::string& path) {
  const std::vector<std::uint8_t> bytes = readGzip(path);
  const Layout layout = readHeader(bytes);
  ConsoleFont font;
  font.width = layout.width;
  font.height = layout.height;
  const auto table = layout.hasTable ? readTable(bytes, layout) : std::vector<std::vector<char32_t>>{};
  for (std::size_t i = 0; i < layout.count; ++i) {
    const Image glyph = decodeGlyph(bytes, layout, i);
    if (layout.hasTable) {
      // emplace keeps the first glyph when a character is listed twice. A glyph without characters
      // is left out.
      for (char32_t c : table[i]) font.glyphs.emplace(c, glyph);
    } else {
      // Without a table the glyph's position serves as its character code.
      font.glyphs.emplace(static_cast<char32_t>(i), glyph);
    }
  }
  return font;
}

}  // namespace assetgen
