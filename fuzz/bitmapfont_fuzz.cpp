// Feeds any bytes to the bitmap-font reader, and lays a text out in the face a
// description makes, as text fields do: glyph measures and kernings are outside
// numbers (any real, "nan" and "inf" among them), and no layout may crash or hang.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "Fuzzsupport.h"
#include "platform/BitmapFont.h"
#include "vantor/BitmapFace.h"
#include "vantor/Lang.h"
#include "vantor/Textlayout.h"

using fuzzsupport::require;

namespace {

// Blanks, line breaks of each kind, a kerning pair, a byte that is no UTF-8 and a
// code point beyond the basic plane.
constexpr std::string_view SAMPLE = "AB Ai?  _ long words wrap\r\nnext\rline\n\xff \xf0\x9f\x98\x80 end ";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::BitmapFontReading reading = platform::readbitmapfont(fuzzsupport::text(data, size));
  require(reading.ok == reading.error.empty());
  if (!reading.ok) return 0;

  const double fontsize = vantor::parseint(reading.font.size).value_or(0);
  vantor::BitmapFace face(reading.font, std::make_shared<vantor::Fontpage>(platform::Pixels{}), fontsize);
  for (double scale : {1.0, 2.5})
    for (std::optional<double> wrap : {std::optional<double>{}, std::optional<double>{40.0}}) {
      vantor::Textlayout laid = vantor::laytext(face, scale, SAMPLE, wrap, vantor::Halign::center);
      require(laid.glyphs.size() <= SAMPLE.size());
      for (const auto& placed : laid.glyphs) require(placed.glyph != nullptr);
    }
  return 0;
}
