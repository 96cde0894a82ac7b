#pragma once
// A bitmap font: glyphs cut from one page picture as its description places them.
// Only the first page is loaded, so glyphs of other pages are missing.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/BitmapFont.h"
#include "vantor/Fontface.h"

namespace vantor {

class BitmapFace : public Fontface {
 public:
  // size: the font size at which the glyphs are drawn as the page holds them.
  BitmapFace(const platform::BitmapFontDescription& description, std::shared_ptr<Fontpage> firstpage, double size);

  const std::string name;  // the face it is found by
  const double size;

  double lineheight() const override { return line; }
  const Glyph* glyph(char32_t codepoint) override;
  double kerning(char32_t first, char32_t second) const override;
  const platform::Texture* page(int index) override;

 private:
  static std::uint64_t pair(char32_t first, char32_t second) { return (std::uint64_t{first} << 32) | second; }

  double line;
  std::shared_ptr<Fontpage> firstpage;
  std::unordered_map<char32_t, Glyph> glyphs;
  std::unordered_map<std::uint64_t, double> kernings;
};

}  // namespace vantor
