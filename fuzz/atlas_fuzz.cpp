// Feeds any bytes to the texture-atlas reader and cuts the pieces of an atlas from a
// picture, as the engine does at start-up. Every piece is found by its name, and a
// piece given in plain numbers shows pixels, if any, only inside its own rectangle.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>

#include "Fuzzsupport.h"
#include "platform/Atlas.h"
#include "vantor/shapes/TextureAtlas.h"

using fuzzsupport::require;
using platform::AtlasReading;

namespace {

// Far beyond any picture, yet small enough that sums of such numbers stay exact enough.
bool plain(std::initializer_list<double> numbers) {
  for (double n : numbers)
    if (!(std::abs(n) < 1e9)) return false;
  return true;
}

bool within(double from, double length, double limit) {
  const double slack = 1e-6 * (1 + limit);
  return from >= -slack && from + length <= limit + slack;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  AtlasReading reading = platform::readatlas(fuzzsupport::text(data, size));
  require((reading.kind == AtlasReading::Kind::Malformed) == !reading.error.empty());
  if (reading.kind != AtlasReading::Kind::Atlas) return 0;

  auto picture = vantor::shapes::Texture::frompixels(platform::Pixels{24, 12, std::vector<std::uint32_t>(24 * 12)});
  vantor::shapes::TextureAtlas atlas(picture, reading.atlas);
  for (const auto& piece : reading.atlas.subtextures) {
    auto texture = atlas.getTexture(piece.name);
    require(texture != nullptr);
    const auto frame = piece.frame.value_or(platform::AtlasFrame{});
    if (!plain({piece.x, piece.y, piece.width, piece.height, frame.x, frame.y, frame.width, frame.height})) continue;
    const platform::Rect& shown = texture->content();
    require(shown.width >= 0 && shown.height >= 0);
    // An empty part shows nothing wherever it lies.
    if (shown.width > 0 && shown.height > 0)
      require(within(shown.x, shown.width, texture->width()) && within(shown.y, shown.height, texture->height()));
  }
  return 0;
}
