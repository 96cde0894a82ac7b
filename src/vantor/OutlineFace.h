#pragma once
// An outline font at one size in pixels. Each glyph is rendered the first time a text
// needs it and kept on a page of its own.

#include <deque>
#include <optional>
#include <unordered_map>

#include "platform/OutlineFont.h"
#include "vantor/Fontface.h"

namespace vantor {

class OutlineFace : public Fontface {
 public:
  explicit OutlineFace(platform::OutlineFont font) : font(std::move(font)) {}

  double lineheight() const override { return font.lineskip(); }
  const Glyph* glyph(char32_t codepoint) override;
  double kerning(char32_t first, char32_t second) const override { return font.kerning(first, second); }
  const platform::Texture* page(int index) override;

 private:
  platform::OutlineFont font;
  std::unordered_map<char32_t, std::optional<Glyph>> glyphs;  // no value: the font lacks it
  std::deque<Fontpage> pages;
};

}  // namespace vantor
