/*
 * Copies a font description's glyphs and kernings into hash maps at construction; later calls only
 * look them up, so a glyph pointer stays good as long as the face lives.
 */
#include "vantor/BitmapFace.h"

namespace vantor {

BitmapFace::BitmapFace(const platform::BitmapFontDescription& description, std::shared_ptr<Fontpage> firstpage,
                       double size)
    : name(description.face), size(size), line(description.lineheight), firstpage(std::move(firstpage)) {
  // A negative id would turn into a huge code point when cast, so it is dropped.
  for (const platform::BitmapGlyph& g : description.chars)
    if (g.page == 0 && g.id >= 0)
      glyphs[static_cast<char32_t>(g.id)] = {g.x, g.y, g.width, g.height, g.xoffset, g.yoffset, g.xadvance, 0};
  // Order matters in a pair, and a repeated pair keeps its last amount.
  for (const platform::BitmapKerning& k : description.kernings)
    kernings[pair(static_cast<char32_t>(k.first), static_cast<char32_t>(k.second))] = k.amount;
}

const Glyph* BitmapFace::glyph(char32_t codepoint) {
  auto it = glyphs.find(codepoint);
  return it == glyphs.end() ? nullptr : &it->second;
}

double BitmapFace::kerning(char32_t first, char32_t second) const {
  auto it = kernings.find(pair(first, second));
  return it == kernings.end() ? 0 : it->second;
}

const platform::Texture* BitmapFace::page(int index) {
  return index == 0 && firstpage ? firstpage->texture() : nullptr;
}

}  // namespace vantor
