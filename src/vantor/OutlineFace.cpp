/*
 * Renders glyphs on demand and remembers the result for each code point, including that the font
 * has none. Glyph pointers stay valid as the cache grows, because an unordered_map does not move
 * its elements.
 */
#include "vantor/OutlineFace.h"

namespace vantor {

const Glyph* OutlineFace::glyph(char32_t codepoint) {
  auto [it, added] = glyphs.try_emplace(codepoint);
  if (added) {
    if (auto rendered = font.glyph(codepoint)) {
      const platform::Pixels& p = rendered->picture;
      // The size is read before the picture is moved away, and the page number is the position the
      // new page is about to take.
      it->second = Glyph{0, 0, static_cast<double>(p.width), static_cast<double>(p.height),
                         static_cast<double>(rendered->xoffset), 0, static_cast<double>(rendered->advance),
                         static_cast<int>(pages.size())};
      pages.emplace_back(std::move(rendered->picture));
    }
  }
  return it->second ? &*it->second : nullptr;
}

const platform::Texture* OutlineFace::page(int index) {
  return index >= 0 && index < static_cast<int>(pages.size()) ? pages[static_cast<std::size_t>(index)].texture()
                                                               : nullptr;
}

}  // namespace vantor
