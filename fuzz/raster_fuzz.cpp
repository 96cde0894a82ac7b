// Draws quads, triangles, copies and fills with any numbers into a small target:
// doubles of any bit pattern (not a number and the infinities among them), ints of
// any size, from small pictures (empty ones, and one with fewer pixels than its
// size says, among them), sharp and smooth, tinted and not. Quads and triangles go
// through the platform's drawing calls, as the game draws, and straight into the
// rasteriser, which must take whatever its callers hand it. No draw reads or
// writes outside a picture (the sanitizers stop the run), none changes a pixel
// outside its reach, and an opaque untinted one leaves only colours it can make.

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "Fuzzsupport.h"
#include "platform/Raster.h"
#include "platform/Render.h"
#include "platform/TextureAccess.h"

using fuzzsupport::require;
using platform::Pixels;
namespace raster = platform::raster;

namespace {

constexpr int WIDTH = 12, HEIGHT = 8;
constexpr std::uint32_t BACKGROUND = 0xFF0A0B0C, WHITE = 0xFFFFFFFF;

// Numbers a fuzzer seldom finds by chance, and where the rasteriser's arithmetic
// changes its mind.
const double SPECIALS[] = {std::numeric_limits<double>::quiet_NaN(),
                           std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity(),
                           1e300,
                           -1e300,
                           2.2e9,
                           -2.2e9,
                           raster::FARTHEST,
                           -raster::FARTHEST,
                           std::nextafter(raster::FARTHEST, 0.0),
                           std::numeric_limits<double>::max(),
                           std::numeric_limits<double>::denorm_min(),
                           1e-300,
                           -0.0,
                           0.5,
                           1e-6};
const int INTS[] = {INT_MIN, INT_MAX, INT_MIN + 1, INT_MAX - 1, 1 << 30, -(1 << 30), 1 << 16, -(1 << 16)};

// The input as a stream of choices; past its end every choice is 0.
class Reader {
 public:
  Reader(const std::uint8_t* data, std::size_t size) : data(data), size(size) {}

  bool more() const { return at < size; }
  std::uint8_t byte() { return at < size ? data[at++] : 0; }

  // Mostly quarter pixels about the target, else a special number or any bit pattern.
  double number() {
    const std::uint8_t kind = byte();
    if (kind < 160) return (kind - 48) / 4.0;
    if (kind < 224) return SPECIALS[kind % std::size(SPECIALS)];
    return raw<double>();
  }
  int integer() {
    const std::uint8_t kind = byte();
    if (kind < 192) return kind - 32;
    if (kind < 240) return INTS[kind % std::size(INTS)];
    return raw<int>();
  }

 private:
  template <typename T>
  T raw() {
    std::uint8_t bytes[sizeof(T)] = {};
    for (std::uint8_t& b : bytes) b = byte();
    T value;
    std::memcpy(&value, bytes, sizeof(T));
    return value;
  }

  const std::uint8_t* data;
  std::size_t size;
  std::size_t at = 0;
};

// The pictures drawn from, each also as a texture (empty where it has no pixels).
struct Pictures {
  std::vector<Pixels> pixels{
      {},
      {0, 3, {}},
      {3, 0, {}},
      {2, 2, {0xFF336699}},  // fewer pixels than its size
      {1, 1, {0xFF336699}},
      {3, 2, {0xFF102030, 0xFF405060, 0xFF708090, 0xFFA0B0C0, 0xFFD0E0F0, 0xFFFFFFFF}},
      {3, 3, {0, 0xFFFFFFFF, 0x80FF8040, 0xFFFFFFFF, 0x00FFFFFF, 0xFF000000, 0x40102030, 0xFFFFFFFF, 0xC0C0C0C0}},
  };
  std::vector<platform::Texture> textures;

  Pictures() {
    for (const Pixels& p : pixels) textures.push_back(platform::Texture::frompixels(p));
  }
};

// Where a draw may change pixels: the centres within [left, right] x [top, bottom].
struct Reach {
  double left = 0, top = 0, right = -1, bottom = -1;

  static Reach box(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h) {
    return {static_cast<double>(x), static_cast<double>(y), static_cast<double>(x + w), static_cast<double>(y + h)};
  }
  // The bounding box of the finite corners, a little wider for rounding: a
  // triangle with a corner that is not finite draws nothing, and its sound
  // neighbours, drawn, lie within it.
  template <typename Points>
  static Reach around(const Points& points) {
    Reach r{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (const auto& p : points)
      if (std::isfinite(p.x) && std::isfinite(p.y))
        r = {std::min(r.left, p.x), std::min(r.top, p.y), std::max(r.right, p.x), std::max(r.bottom, p.y)};
    if (r.left > r.right) return {};
    const double farthest = std::max({std::abs(r.left), std::abs(r.top), std::abs(r.right), std::abs(r.bottom)});
    const double slack = 1e-6 * (1 + farthest);
    return {r.left - slack, r.top - slack, r.right + slack, r.bottom + slack};
  }
  bool holds(int x, int y) const {
    return x + 0.5 >= left && x + 0.5 <= right && y + 0.5 >= top && y + 0.5 <= bottom;
  }
};

// The colours an opaque, untinted draw of a picture can leave: its texels, or
// for a smooth one any blend of them, channel by channel between their least
// and most; one colour without a picture.
struct Palette {
  const Pixels* picture = nullptr;
  std::uint32_t colour = WHITE;
  bool smooth = false;

  bool makes(std::uint32_t p) const {
    if (!picture) return p == colour;
    if (!smooth) return std::find(picture->argb.begin(), picture->argb.end(), p) != picture->argb.end();
    for (int shift : {0, 8, 16, 24}) {
      auto channel = [shift](std::uint32_t q) { return (q >> shift) & 0xFF; };
      const auto [least, most] = std::minmax_element(
          picture->argb.begin(), picture->argb.end(),
          [&](std::uint32_t a, std::uint32_t b) { return channel(a) < channel(b); });
      if (channel(p) < channel(*least) || channel(p) > channel(*most)) return false;
    }
    return true;
  }
};

bool opaque(const Pixels& picture) {
  return std::all_of(picture.argb.begin(), picture.argb.end(), [](std::uint32_t p) { return (p >> 24) == 255; });
}

void check(const Pixels& before, const Pixels& after, const Reach& reach, const Palette* palette) {
  require(after.width == before.width && after.height == before.height && after.argb.size() == before.argb.size());
  for (int y = 0; y < after.height; ++y)
    for (int x = 0; x < after.width; ++x) {
      const std::uint32_t was = before.at(x, y), is = after.at(x, y);
      if (is == was) continue;
      require(reach.holds(x, y));
      require(!palette || palette->makes(is));
    }
}

std::array<platform::Vertex, 4> vertices(Reader& in) {
  std::array<platform::Vertex, 4> v;
  for (auto& corner : v) corner = {{in.number(), in.number()}, {in.number(), in.number()}};
  return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The drawing state first, so that it outlives the textures, which leave it at exit.
  static const bool drawing = (platform::settarget(nullptr), true);
  static const Pictures pictures;
  static platform::Texture texture = platform::Texture::rendertarget(WIDTH, HEIGHT);
  Pixels& target = *platform::TextureAccess::picture(&texture);
  std::fill(target.argb.begin(), target.argb.end(), BACKGROUND);
  require(drawing);
  platform::settarget(&texture);

  Reader in(data, size);
  while (in.more()) {
    const std::uint8_t op = in.byte(), options = in.byte();
    const bool smooth = options & 1, tinted = options & 2, matrixed = options & 4;
    const std::size_t choice = (options >> 3) % (pictures.pixels.size() + 1);
    const Pixels* picture = choice ? &pictures.pixels[choice - 1] : nullptr;
    const platform::Texture* textured = choice ? &pictures.textures[choice - 1] : nullptr;
    const std::uint32_t tint = tinted ? static_cast<std::uint32_t>(in.integer()) : WHITE;
    const platform::Paint paint = tinted ? platform::Paint{tint, in.number()} : platform::Paint{};
    platform::Matrix matrix;
    if (matrixed) matrix = {in.number(), in.number(), in.number(), in.number(), in.number(), in.number()};
    // Only an opaque untinted draw of an opaque picture onto opaque pixels makes its texels as they are.
    const Palette drawn{picture, WHITE, smooth}, copied{picture}, filled{};
    const bool exact = !tinted && (!picture || opaque(*picture));
    auto colours = [exact](const Palette& palette) { return exact ? &palette : nullptr; };
    const Pixels before = target;

    switch (op % 6) {
      case 0: {
        const auto corners = vertices(in);
        std::array<platform::Point, 4> placed;
        for (std::size_t k = 0; k < 4; ++k) placed[k] = matrix.apply(corners[k].position);
        platform::drawquad(corners, matrix, paint, textured, smooth);
        check(before, target, Reach::around(placed), colours(drawn));
        break;
      }
      case 1: {
        std::vector<platform::Vertex> corners(3 * (1 + in.byte() % 3));
        std::vector<platform::Point> placed;
        for (auto& v : corners) {
          v = {{in.number(), in.number()}, {in.number(), in.number()}};
          placed.push_back(matrix.apply(v.position));
        }
        platform::drawtriangles(corners, matrix, paint, textured, smooth);
        check(before, target, Reach::around(placed), colours(drawn));
        break;
      }
      case 2: {
        raster::Corner corners[4];
        const std::size_t n = 3 + (in.byte() & 1);
        for (std::size_t k = 0; k < n; ++k) corners[k] = {in.number(), in.number(), in.number(), in.number()};
        const std::span<const raster::Corner> round(corners, n);
        raster::polygon(target, round, picture, tint, smooth);
        // The rasteriser's word covers convex polygons only; any other must still stay safe.
        check(before, target, n == 3 || raster::convex(round) ? Reach::around(round) : Reach::box(0, 0, WIDTH, HEIGHT),
              colours(drawn));
        break;
      }
      case 3: {
        if (!picture) break;
        const raster::Box source{in.integer(), in.integer(), in.integer(), in.integer()};
        const int x = in.integer(), y = in.integer();
        raster::copy(target, *picture, raster::classify(*picture), source, x, y, tint);
        check(before, target, Reach::box(x, y, source.w, source.h), colours(copied));
        break;
      }
      case 4: {
        if (!picture) break;
        const raster::Box source{in.integer(), in.integer(), in.integer(), in.integer()},
            destination{in.integer(), in.integer(), in.integer(), in.integer()};
        raster::copyscaled(target, *picture, source, destination, tint);
        check(before, target, Reach::box(destination.x, destination.y, destination.w, destination.h),
              colours(copied));
        break;
      }
      case 5: {
        const raster::Box box{in.integer(), in.integer(), in.integer(), in.integer()};
        raster::fillrect(target, box, tint);
        check(before, target, Reach::box(box.x, box.y, box.w, box.h), tinted ? nullptr : &filled);
        break;
      }
    }
  }
  platform::settarget(nullptr);
  return 0;
}
