#pragma once
// Outline font files (TrueType, OpenType) opened at one size in pixels. Glyphs come
// out as white pictures whose alpha is the coverage, so that a tint gives them colour.

#include <optional>
#include <string>

#include "platform/Pixels.h"

namespace platform {

class OutlineFont {
 public:
  struct Glyph {
    Pixels picture;   // one line high, its top at the line's top; empty for blank glyphs
    int xoffset = 0;  // from the pen to the picture's left edge
    int advance = 0;  // how far the pen moves after it
  };

  OutlineFont() = default;
  ~OutlineFont();
  OutlineFont(OutlineFont&& other) noexcept;
  OutlineFont& operator=(OutlineFont&& other) noexcept;
  OutlineFont(const OutlineFont&) = delete;
  OutlineFont& operator=(const OutlineFont&) = delete;

  // Empty when the file is missing or not a font, or the size is below 1.
  static OutlineFont open(const std::string& path, int pixelsize);

  explicit operator bool() const { return handle != nullptr; }
  // The family name the file gives, "" when it gives none.
  std::string familyname() const;
  // From the top of one line to the top of the next.
  int lineskip() const;
  // No value when the font has no glyph for the code point.
  std::optional<Glyph> glyph(char32_t codepoint) const;
  // Added to the pen between the two.
  int kerning(char32_t first, char32_t second) const;

 private:
  void* handle = nullptr;  // the library's font
};

}  // namespace platform
