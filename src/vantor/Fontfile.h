#pragma once
// One loaded font file, known by the font's name: a bitmap font (a BMFont description
// and its page picture) when "data/graphics/fonts/<name>/<name>.fnt" exists, else an
// outline font from "data/graphics/fonts/<name>/<name>.ttf". No name makes the record
// of the default face, "Verdana". Made only by Text, which keeps every record.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/BitmapFont.h"
#include "vantor/BitmapFace.h"

namespace vantor {

class Fontfile {
 public:
  explicit Fontfile(const std::optional<std::string>& name);

  // The font name text fields ask the font library for: a bitmap font's face, an
  // outline font's family. ("typename" is a keyword.)
  std::string typename_;
  std::shared_ptr<BitmapFace> bitmapfont;                 // bitmap fonts with a page picture
  std::optional<platform::BitmapFontDescription> fontxml;  // bitmap fonts whose description reads
  std::shared_ptr<Fontpage> fonttex;                      // bitmap fonts with a page picture
  std::string pngname;                                    // bitmap fonts: the page's file, less ".png"
  std::int32_t sizescale = 1;  // the font size at which glyphs are drawn as the font holds them
  std::optional<std::string> font;  // outline fonts: the file the font was read from
  std::optional<std::string> filename;  // outline fonts: the asset; "" for the default face
  std::string type;                     // "bitmap" or "ttf"

 private:
  void loadbitmap(const std::string& name, const std::optional<std::string>& description);
  void loadoutline(const std::string& name);
};

}  // namespace vantor
