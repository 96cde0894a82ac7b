#pragma once
// What text layout and drawing need of a font at one size: its glyphs, the pictures
// they are cut from, the kerning between two of them and the height of a line. All
// measures are in the face's own pixels.

#include <utility>

#include "platform/Pixels.h"
#include "platform/Render.h"

namespace vantor {

struct Glyph {
  double x = 0, y = 0, width = 0, height = 0;  // the glyph's region on its page
  double xoffset = 0, yoffset = 0;              // where the region goes from the pen
  double xadvance = 0;                          // how far the pen moves after it
  int page = 0;
};

// A picture glyphs are cut from. It becomes a texture when first drawn, so that a
// font only measured never copies its pictures.
class Fontpage {
 public:
  explicit Fontpage(platform::Pixels picture) : picture(std::move(picture)) {}
  // Null when the picture is empty.
  const platform::Texture* texture();

 private:
  platform::Pixels picture;
  platform::Texture made;
};

class Fontface {
 public:
  virtual ~Fontface() = default;

  virtual double lineheight() const = 0;
  // Null when the face has no glyph for the code point.
  virtual const Glyph* glyph(char32_t codepoint) = 0;
  virtual double kerning(char32_t first, char32_t second) const = 0;
  // The picture a page's glyphs are cut from; null when there is none.
  virtual const platform::Texture* page(int index) = 0;
};

}  // namespace vantor
