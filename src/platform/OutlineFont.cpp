#include "platform/OutlineFont.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Wholefile.h"

namespace platform {

// The file's bytes, which the reader reads glyphs from as it is asked, and the scale of
// the size it was opened at. Both platforms draw glyphs with this one reader, so that
// text shows the same pixels on both.
struct Face {
  std::string file;
  stbtt_fontinfo info{};
  float scale = 0;
  int ascent = 0;  // pixels from the line's top to the baseline
  int height = 0;  // of a line's picture
  int lineskip = 0;
};

namespace {

Face* face(void* handle) { return static_cast<Face*>(handle); }

// A name the file gives in UTF-16 (big-endian), in UTF-8.
std::string fromutf16(const char* name, int length) {
  std::string utf8;
  for (int i = 0; i + 1 < length; i += 2) {
    char32_t unit = static_cast<unsigned char>(name[i]) << 8 | static_cast<unsigned char>(name[i + 1]);
    if (unit >= 0xD800 && unit < 0xDC00 && i + 3 < length) {
      const char32_t low = static_cast<unsigned char>(name[i + 2]) << 8 | static_cast<unsigned char>(name[i + 3]);
      unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
      i += 2;
    }
    if (unit < 0x80) {
      utf8 += static_cast<char>(unit);
    } else if (unit < 0x800) {
      utf8 += static_cast<char>(0xC0 | unit >> 6);
      utf8 += static_cast<char>(0x80 | (unit & 0x3F));
    } else if (unit < 0x10000) {
      utf8 += static_cast<char>(0xE0 | unit >> 12);
      utf8 += static_cast<char>(0x80 | (unit >> 6 & 0x3F));
      utf8 += static_cast<char>(0x80 | (unit & 0x3F));
    } else {
      utf8 += static_cast<char>(0xF0 | unit >> 18);
      utf8 += static_cast<char>(0x80 | (unit >> 12 & 0x3F));
      utf8 += static_cast<char>(0x80 | (unit >> 6 & 0x3F));
      utf8 += static_cast<char>(0x80 | (unit & 0x3F));
    }
  }
  return utf8;
}

std::uint32_t bigendian(std::string_view bytes, std::size_t at, std::size_t count) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < count; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// The reader trusts a file's offsets. A damaged file is refused before it reads one
// past the end: every table the file lists lies inside it, and so does every glyph
// that the glyphs' index (loca) places in the outlines (glyf).
bool tableswithin(std::string_view file, std::size_t start) {
  if (start + 12 > file.size()) return false;
  const std::size_t tables = bigendian(file, start + 4, 2);
  if (start + 12 + 16 * tables > file.size()) return false;
  for (std::size_t i = 0; i < tables; ++i) {
    const std::size_t record = start + 12 + 16 * i;
    const std::uint64_t offset = bigendian(file, record + 8, 4), length = bigendian(file, record + 12, 4);
    if (offset + length > file.size()) return false;
  }
  return true;
}

std::size_t tablelength(const stbtt_fontinfo& info, std::string_view file, int tableoffset) {
  const std::size_t tables = bigendian(file, static_cast<std::size_t>(info.fontstart) + 4, 2);
  for (std::size_t i = 0; i < tables; ++i) {
    const std::size_t record = static_cast<std::size_t>(info.fontstart) + 12 + 16 * i;
    if (bigendian(file, record + 8, 4) == static_cast<std::uint32_t>(tableoffset)) return bigendian(file, record + 12, 4);
  }
  return 0;
}

bool glyphswithin(const stbtt_fontinfo& info, std::string_view file) {
  if (!info.glyf) return true;  // outlines of another kind (CFF), which it reads by its own bounds
  const std::size_t entry = info.indexToLocFormat == 0 ? 2 : 4;
  const std::size_t glyphs = static_cast<std::size_t>(std::max(info.numGlyphs, 0));
  if (tablelength(info, file, info.loca) < (glyphs + 1) * entry) return false;
  const std::size_t outlines = tablelength(info, file, info.glyf);
  for (std::size_t g = 0; g <= glyphs; ++g) {
    const std::size_t at = bigendian(file, static_cast<std::size_t>(info.loca) + g * entry, entry) * (entry == 2 ? 2 : 1);
    if (at > outlines) return false;
  }
  return true;
}

}  // namespace

OutlineFont::~OutlineFont() { delete face(handle); }

OutlineFont::OutlineFont(OutlineFont&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}

OutlineFont& OutlineFont::operator=(OutlineFont&& other) noexcept {
  if (this != &other) {
    delete face(handle);
    handle = std::exchange(other.handle, nullptr);
  }
  return *this;
}

OutlineFont OutlineFont::open(const std::string& path, int pixelsize) {
  OutlineFont opened;
  if (pixelsize < 1) return opened;
  auto read = readwholefile(path);
  if (!read.content) return opened;
  auto made = std::make_unique<Face>();
  made->file = std::move(*read.content);
  const auto* bytes = reinterpret_cast<const unsigned char*>(made->file.data());
  if (made->file.size() < 12) return opened;
  const int offset = stbtt_GetFontOffsetForIndex(bytes, 0);
  if (offset < 0 || !tableswithin(made->file, static_cast<std::size_t>(offset)) ||
      !stbtt_InitFont(&made->info, bytes, offset) || !glyphswithin(made->info, made->file))
    return opened;
  // The size is the em's, in pixels, as outline font libraries take a size.
  made->scale = stbtt_ScaleForMappingEmToPixels(&made->info, static_cast<float>(pixelsize));
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&made->info, &ascent, &descent, &gap);
  made->ascent = static_cast<int>(std::ceil(ascent * made->scale));
  made->height = made->ascent - static_cast<int>(std::ceil(descent * made->scale));
  made->lineskip = static_cast<int>(std::ceil((ascent - descent + gap) * made->scale));
  opened.handle = made.release();
  return opened;
}

std::string OutlineFont::familyname() const {
  if (!handle) return "";
  int length = 0;
  // The family as Windows names it, else as the Macintosh does (one byte a character).
  if (const char* name = stbtt_GetFontNameString(&face(handle)->info, &length, STBTT_PLATFORM_ID_MICROSOFT,
                                                 STBTT_MS_EID_UNICODE_BMP, STBTT_MS_LANG_ENGLISH, 1))
    return fromutf16(name, length);
  if (const char* name = stbtt_GetFontNameString(&face(handle)->info, &length, STBTT_PLATFORM_ID_MAC,
                                                 STBTT_MAC_EID_ROMAN, STBTT_MAC_LANG_ENGLISH, 1))
    return std::string(name, static_cast<std::size_t>(length));
  return "";
}

int OutlineFont::lineskip() const { return handle ? face(handle)->lineskip : 0; }

std::optional<OutlineFont::Glyph> OutlineFont::glyph(char32_t codepoint) const {
  if (!handle) return std::nullopt;
  const Face& f = *face(handle);
  const int index = stbtt_FindGlyphIndex(&f.info, static_cast<int>(codepoint));
  if (index == 0) return std::nullopt;
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(&f.info, index, &advance, &bearing);
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetGlyphBitmapBox(&f.info, index, f.scale, f.scale, &x0, &y0, &x1, &y1);
  Glyph glyph;
  glyph.advance = static_cast<int>(std::lround(advance * f.scale));
  // The picture starts at the pen, or at the glyph's left edge when that lies before it.
  glyph.xoffset = std::min(0, x0);
  if (x1 <= x0 || y1 <= y0) return glyph;
  const int inkwidth = x1 - x0, inkheight = y1 - y0;
  std::vector<unsigned char> coverage(static_cast<std::size_t>(inkwidth) * inkheight);
  stbtt_MakeGlyphBitmap(&f.info, coverage.data(), inkwidth, inkheight, inkwidth, f.scale, f.scale, index);
  Pixels& picture = glyph.picture;
  picture.width = std::max(x1, glyph.advance) - glyph.xoffset;
  picture.height = f.height;
  picture.argb.assign(static_cast<std::size_t>(picture.width) * picture.height, 0x00FFFFFF);
  // White ink whose opacity is the coverage; ink above or below the line is cut.
  const int left = x0 - glyph.xoffset, top = f.ascent + y0;
  for (int y = std::max(0, -top); y < inkheight && top + y < picture.height; ++y)
    for (int x = 0; x < inkwidth; ++x)
      picture.argb[static_cast<std::size_t>(top + y) * picture.width + left + x] =
          static_cast<std::uint32_t>(coverage[static_cast<std::size_t>(y) * inkwidth + x]) << 24 | 0xFFFFFF;
  return glyph;
}

int OutlineFont::kerning(char32_t first, char32_t second) const {
  if (!handle) return 0;
  const Face& f = *face(handle);
  return static_cast<int>(std::lround(
      stbtt_GetCodepointKernAdvance(&f.info, static_cast<int>(first), static_cast<int>(second)) * f.scale));
}

}  // namespace platform
