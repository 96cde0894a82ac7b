#include "platform/Raster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform::raster {

namespace {

constexpr std::uint32_t OPAQUE = 0xFF000000;

std::uint32_t channel(std::uint32_t pixel, int shift) { return (pixel >> shift) & 0xFF; }

std::uint32_t argb(std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
  return a << 24 | r << 16 | g << 8 | b;
}

// A pixel over another by its own alpha, untinted: each channel keeps its share
// of source and destination in 256ths, rounded down, and opacity adds up.
std::uint32_t over(std::uint32_t source, std::uint32_t destination) {
  const std::uint32_t a = source >> 24;
  if (a == 0) return destination;
  if (a == 255) return source;
  std::uint32_t out = 0;
  for (int shift : {0, 8, 16, 24}) {
    const std::uint32_t share = shift == 24 ? 255 : a;
    const std::uint32_t c = ((channel(source, shift) * share) >> 8) + ((channel(destination, shift) * (255 - a)) >> 8);
    out |= std::min<std::uint32_t>(c, 255) << shift;
  }
  return out;
}

// n / 255 rounded down, for n up to 255 * 255, without dividing and in 16 bits.
std::uint16_t by255(std::uint16_t n) {
  return static_cast<std::uint16_t>(static_cast<std::uint16_t>(n + 1 + (n >> 8)) >> 8);
}

// A tinted pixel over another: the tint multiplies colour and opacity in 255ths,
// the colour is weighted by the opacity, and the destination keeps the rest, each
// step rounded down.
struct Tint {
  std::uint32_t a, r, g, b;
  explicit Tint(std::uint32_t argb) : a(argb >> 24), r(channel(argb, 16)), g(channel(argb, 8)), b(channel(argb, 0)) {}
};

std::uint32_t tinted(std::uint32_t source, std::uint32_t destination, const Tint& t) {
  const std::uint32_t sa = (source >> 24) * t.a / 255;
  std::uint32_t sr = channel(source, 16) * t.r / 255, sg = channel(source, 8) * t.g / 255,
                sb = channel(source, 0) * t.b / 255;
  if (sa < 255) {
    sr = sr * sa / 255;
    sg = sg * sa / 255;
    sb = sb * sa / 255;
  }
  const std::uint32_t rest = 255 - sa;
  return argb(sa + rest * (destination >> 24) / 255, sr + rest * channel(destination, 16) / 255,
              sg + rest * channel(destination, 8) / 255, sb + rest * channel(destination, 0) / 255);
}

// Cells along one side of a copy: the first read, where it lands, how many.
struct Stretch {
  int from = 0;
  int to = 0;
  int length = 0;
};

// The part of the n cells from `from` on that lie on a picture `size` long and,
// the first landing at `to`, on a target `limit` long. Summed in 64 bits, so that
// any ints whatever give the part that is really there. Inline: every copy asks
// twice, and a call would cost as much as the sums.
inline Stretch overlap(std::int64_t from, std::int64_t n, std::int64_t to, int size, int limit) {
  const std::int64_t shift = to - from;
  const std::int64_t first = std::max({from, std::int64_t{0}, -shift});
  const std::int64_t end = std::min({from + n, std::int64_t{size}, limit - shift});
  if (end <= first) return {};
  return {static_cast<int>(first), static_cast<int>(first + shift), static_cast<int>(end - first)};
}

// The part of a box that lies on a width x height picture.
Box clipped(Box box, int width, int height) {
  const Stretch across = overlap(box.x, box.w, box.x, width, width),
                down = overlap(box.y, box.h, box.y, height, height);
  return {across.from, down.from, across.length, down.length};
}

// A picture with pixels to read or write: a positive size, and all its pixels there.
bool drawable(const Pixels& picture) {
  return picture.width > 0 && picture.height > 0 &&
         picture.argb.size() >= static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height);
}

// v held within [low, high]; not a number goes to low. std::clamp would pass it
// through, and its position would then be no pixel at all.
double bounded(double v, double low, double high) { return v >= low ? std::min(v, high) : low; }

std::uint32_t* row(Pixels& picture, int y) { return picture.argb.data() + static_cast<std::size_t>(y) * picture.width; }
const std::uint32_t* row(const Pixels& picture, int y) {
  return picture.argb.data() + static_cast<std::size_t>(y) * picture.width;
}

// Row j of a copy of the picture's pixels from (sx, sy) on into the target's box.
// Where each row starts is worked out once: to the compiler, a pixel written might
// change the pictures themselves, and each row would read them again.
class Rows {
 public:
  Rows(Pixels& target, const Pixels& picture, Box box, int sx, int sy)
      : source(row(picture, sy) + sx),
        destination(row(target, box.y) + box.x),
        sourcepitch(static_cast<std::size_t>(picture.width)),
        destinationpitch(static_cast<std::size_t>(target.width)) {}
  const std::uint32_t* from(int j) const { return source + static_cast<std::size_t>(j) * sourcepitch; }
  std::uint32_t* to(int j) const { return destination + static_cast<std::size_t>(j) * destinationpitch; }

 private:
  const std::uint32_t* source;
  std::uint32_t* destination;
  std::size_t sourcepitch, destinationpitch;
};

// The position in the source of the step under the middle of destination pixel i
// (0 <= i < destination), in 16.16 fixed point, steps being source / destination
// pixels long; both sizes positive.
struct Steps {
  std::uint64_t step;
  Steps(int source, int destination)
      : step((static_cast<std::uint64_t>(source) << 16) / static_cast<std::uint64_t>(destination)) {}
  int at(std::int64_t i) const { return static_cast<int>((step / 2 + static_cast<std::uint64_t>(i) * step) >> 16); }
};

// n pixels of one value from `to` on. The compiler leaves std::fill of pixels a
// pixel at a time at the optimisation these files get; a whole screen's clear is
// then a sixth of a frame of tiles.
void run(std::uint32_t* to, std::size_t n, std::uint32_t value) {
#if defined(__SSE2__)
  const __m128i four = _mm_set1_epi32(static_cast<int>(value));
  for (; n >= 4; n -= 4, to += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(to), four);
#endif
  for (; n > 0; --n) *to++ = value;
}

}  // namespace

void fill(Pixels& target, std::uint32_t argb) { run(target.argb.data(), target.argb.size(), argb); }

void fillrect(Pixels& target, Box box, std::uint32_t colour) {
  const Box b = clipped(box, target.width, target.height);
  if (b.w == 0 || b.h == 0 || !drawable(target)) return;
  const std::uint32_t a = colour >> 24;
  if (a == 0) return;
  if (a == 255) {
    for (int y = b.y; y < b.y + b.h; ++y) run(row(target, y) + b.x, static_cast<std::size_t>(b.w), colour);
    return;
  }
  // The colour weighted by its opacity, and the destination by the rest, in 255ths.
  const std::uint32_t rest = 255 - a, r = channel(colour, 16) * a / 255, g = channel(colour, 8) * a / 255,
                      bl = channel(colour, 0) * a / 255;
  for (int y = b.y; y < b.y + b.h; ++y)
    for (std::uint32_t* p = row(target, y) + b.x; p != row(target, y) + b.x + b.w; ++p)
      *p = argb(rest * (*p >> 24) / 255 + a, rest * channel(*p, 16) / 255 + r, rest * channel(*p, 8) / 255 + g,
                rest * channel(*p, 0) / 255 + bl);
}

Texels classify(const Pixels& picture) {
  Texels texels = Texels::ink;
  for (std::uint32_t p : picture.argb) {
    const std::uint32_t a = p >> 24;
    if (a != 0 && a != 255) return Texels::any;
    if (a == 255 && p != 0xFFFFFFFF) texels = Texels::solid;
  }
  return texels;
}

namespace {

// Opaque texels of a clear-or-opaque picture under an opaque tint: each channel is
// the texel's times the tint's in 255ths, whatever lies beneath.
std::uint32_t lit(std::uint32_t texel, std::uint32_t tint) {
  std::uint32_t out = OPAQUE;
  for (int shift : {0, 8, 16})
    out |= static_cast<std::uint32_t>(by255(static_cast<std::uint16_t>(channel(texel, shift) * channel(tint, shift))))
           << shift;
  return out;
}

// Clear-or-opaque texels either leave a pixel or replace it with the colour
// `one` makes of the texel. As a choice without a branch, four pixels go at once,
// `four` colouring four texels together.
template <typename Four, typename One>
void copyopaque(Pixels& target, const Pixels& picture, Box b, int sx, int sy, [[maybe_unused]] Four four, One one) {
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), alpha = _mm_set1_epi32(static_cast<int>(OPAQUE));
#endif
  const Rows rows(target, picture, b, sx, sy);
  for (int j = 0; j < b.h; ++j) {
    const std::uint32_t* from = rows.from(j);
    std::uint32_t* to = rows.to(j);
    int i = 0;
#if defined(__SSE2__)
    for (; i + 4 <= b.w; i += 4) {
      const __m128i texels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
      const __m128i under = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + i));
      const __m128i clear = _mm_cmpeq_epi32(_mm_and_si128(texels, alpha), zero);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i),
                       _mm_or_si128(_mm_and_si128(clear, under), _mm_andnot_si128(clear, four(texels))));
    }
#endif
    for (; i < b.w; ++i)
      if ((from[i] >> 24) != 0) to[i] = one(from[i]);
  }
}

void copylit(Pixels& target, const Pixels& picture, Box b, int sx, int sy, std::uint32_t tint) {
  auto one = [tint](std::uint32_t texel) { return lit(texel, tint); };
#if defined(__SSE2__)
  // Each channel in a 16-bit lane; n / 255 rounded down is n * 0x8081 >> 23 for
  // every 16-bit n: one high multiply and a shift.
  const __m128i zero = _mm_setzero_si128(), by255 = _mm_set1_epi16(static_cast<short>(0x8081));
  const auto c = [tint](int shift) { return static_cast<short>(channel(tint | OPAQUE, shift)); };
  const __m128i tints = _mm_setr_epi16(c(0), c(8), c(16), c(24), c(0), c(8), c(16), c(24));
  auto times = [&](__m128i channels) {
    return _mm_srli_epi16(_mm_mulhi_epu16(_mm_mullo_epi16(channels, tints), by255), 7);
  };
  copyopaque(target, picture, b, sx, sy, [&](__m128i texels) {
    return _mm_packus_epi16(times(_mm_unpacklo_epi8(texels, zero)), times(_mm_unpackhi_epi8(texels, zero)));
  }, one);
#else
  copyopaque(target, picture, b, sx, sy, 0, one);
#endif
}

// The texel itself, or the ink colour when one is given.
void copychosen(Pixels& target, const Pixels& picture, Box b, int sx, int sy, const std::uint32_t* ink) {
  auto one = [ink](std::uint32_t texel) { return ink ? *ink : texel; };
#if defined(__SSE2__)
  const __m128i inks = _mm_set1_epi32(static_cast<int>(ink ? *ink : 0));
  copyopaque(target, picture, b, sx, sy, [&](__m128i texels) { return ink ? inks : texels; }, one);
#else
  copyopaque(target, picture, b, sx, sy, 0, one);
#endif
}

}  // namespace

void copy(Pixels& target, const Pixels& picture, Texels texels, Box source, int x, int y, std::uint32_t tint) {
  if (!drawable(target) || !drawable(picture) || (tint >> 24) == 0) return;
  const Stretch across = overlap(source.x, source.w, x, picture.width, target.width),
                down = overlap(source.y, source.h, y, picture.height, target.height);
  if (across.length == 0 || down.length == 0) return;
  const Box b{across.to, down.to, across.length, down.length};
  const int sx = across.from, sy = down.from;
  auto rows = [&](auto blend) {
    const Rows each(target, picture, b, sx, sy);
    for (int j = 0; j < b.h; ++j) {
      const std::uint32_t* from = each.from(j);
      std::uint32_t* to = each.to(j);
      for (int i = 0; i < b.w; ++i) to[i] = blend(from[i], to[i]);
    }
  };
  const bool untinted = tint == 0xFFFFFFFF;
  if (untinted && texels != Texels::any) return copychosen(target, picture, b, sx, sy, nullptr);
  if (untinted) return rows(over);
  const Tint t(tint);
  // An opaque white texel (every glyph's ink) comes out as the tint's colour itself.
  const std::uint32_t ink = tint | OPAQUE;
  if (t.a == 255 && texels == Texels::ink) return copychosen(target, picture, b, sx, sy, &ink);
  if (t.a == 255 && texels == Texels::solid) return copylit(target, picture, b, sx, sy, tint);
  rows([&](std::uint32_t s, std::uint32_t d) {
    if ((s >> 24) == 0) return d;
    return t.a == 255 && s == 0xFFFFFFFF ? ink : tinted(s, d, t);
  });
}

void copyscaled(Pixels& target, const Pixels& picture, Box source, Box destination, std::uint32_t tint) {
  const Box b = clipped(destination, target.width, target.height);
  if (b.w == 0 || b.h == 0 || !drawable(target) || (tint >> 24) == 0) return;
  // A source box that is not wholly on the picture would scale texels that are not there.
  const Box whole = clipped(source, picture.width, picture.height);
  if (whole.w != source.w || whole.h != source.h || source.w <= 0 || source.h <= 0 || !drawable(picture)) return;
  const Steps across(source.w, destination.w), down(source.h, destination.h);
  // The picture's column under each target column, the same on every row.
  std::vector<int> columns(static_cast<std::size_t>(b.w));
  for (int i = 0; i < b.w; ++i)
    columns[static_cast<std::size_t>(i)] = source.x + across.at(std::int64_t{b.x} + i - destination.x);
  const Tint t(tint);
  // A clear texel leaves the pixel as it is whatever the tint, and untinted an opaque
  // one replaces it: only the rest are blended.
  const bool untinted = tint == 0xFFFFFFFF;
  for (int j = 0; j < b.h; ++j) {
    const std::uint32_t* from = row(picture, source.y + down.at(std::int64_t{b.y} + j - destination.y));
    std::uint32_t* to = row(target, b.y + j) + b.x;
    for (std::size_t i = 0; i < columns.size(); ++i) {
      const std::uint32_t s = from[columns[i]], a = s >> 24;
      if (a != 0) to[i] = untinted && a == 255 ? s : tinted(s, to[i], t);
    }
  }
}

namespace {

// An edge of a polygon as a function of the pixel centre, positive inside. Both
// polygons beside an edge evaluate it from the same end, so they agree to the bit
// on which side a centre lies, and exactly one of them takes a centre on it.
class Edge {
 public:
  Edge(const Corner& from, const Corner& to) {
    // The end first in reading order is where the sums start, whichever way round.
    const bool forward = from.y < to.y || (from.y == to.y && from.x < to.x);
    start = forward ? &from : &to;
    end = forward ? &to : &from;
    sign = forward ? 1 : -1;
    // Inside lies to the right of the way round on a screen whose y runs down.
    const double a = from.y - to.y, b = to.x - from.x;
    owns = a > 0 || (a == 0 && b > 0);
    top = start->y;
    bottom = end->y;
    dxdy = bottom != top ? (end->x - start->x) / (bottom - top) : 0;
    left = a > 0;
  }

  bool inside(double x, double y) const {
    const double e = sign * ((end->x - start->x) * (y - start->y) - (end->y - start->y) * (x - start->x));
    return e > 0 || (e == 0 && owns);
  }
  bool horizontal() const { return top == bottom; }
  bool reaches(double y) const { return y >= top && y <= bottom; }
  // Roughly where the edge crosses the row's centre line.
  double crossing(double y) const { return start->x + (y - top) * dxdy; }

  bool left = false;  // bounds the inside from the left

 private:
  const Corner* start;
  const Corner* end;
  int sign;
  bool owns;
  double top, bottom, dxdy;
};

// How near a pixel centre an edge's crossing of the row may come before the edge
// itself is asked which side the centre lies on; further off, rounding in the
// crossing cannot carry it across.
constexpr double NEAR = 1e-6;

// The columns [first, last] of row y whose centres lie inside the convex polygon;
// empty when first > last. Only the edges the row's centre line meets bound it.
std::pair<int, int> span(std::span<const Edge> edges, int y, int width) {
  const double centre = y + 0.5;
  int first = 0, last = width - 1;
  for (const Edge& e : edges) {
    if (!e.reaches(centre)) continue;
    if (e.horizontal()) {
      if (!e.inside(0, centre)) return {1, 0};
      continue;
    }
    auto in = [&](int column) { return e.inside(column + 0.5, centre); };
    const double cross = bounded(e.crossing(centre) - 0.5, -2.0, width + 1.0);
    if (e.left) {
      int x = ceilint(cross);
      if (const double past = x - cross; past < NEAR || past > 1 - NEAR) {
        while (x > first && in(x - 1)) --x;
        while (x <= last && !in(x)) ++x;
      }
      first = std::max(first, x);
    } else {
      int x = floorint(cross);
      if (const double before = cross - x; before < NEAR || before > 1 - NEAR) {
        while (x < last && in(x + 1)) ++x;
        while (x >= first && !in(x)) --x;
      }
      last = std::min(last, x);
    }
  }
  return {first, last};
}

// A whole texel position as an index of a row or column size long, the edges
// repeated outwards however far it lies.
int texel(double position, int size) { return static_cast<int>(bounded(position, 0.0, size - 1.0)); }

// Bilinear sampling at (u, v) in texel units, the edges repeated outwards. A
// texel centre past an edge samples the edge alone, so the position is held
// there, and the weights stay between 0 and 1 however far or ill it was.
std::uint32_t bilinear(const Pixels& picture, double u, double v) {
  const double x = bounded(u - 0.5, -1.0, picture.width), y = bounded(v - 0.5, -1.0, picture.height);
  const double fx = x - std::floor(x), fy = y - std::floor(y);
  auto column = [&](double c) { return texel(c, picture.width); };
  auto line = [&](double c) { return texel(c, picture.height); };
  const int x0 = column(std::floor(x)), x1 = column(std::floor(x) + 1);
  const int y0 = line(std::floor(y)), y1 = line(std::floor(y) + 1);
  const std::uint32_t p00 = picture.at(x0, y0), p10 = picture.at(x1, y0), p01 = picture.at(x0, y1),
                      p11 = picture.at(x1, y1);
  std::uint32_t out = 0;
  for (int shift : {0, 8, 16, 24}) {
    const double top = channel(p00, shift) * (1 - fx) + channel(p10, shift) * fx;
    const double bottom = channel(p01, shift) * (1 - fx) + channel(p11, shift) * fx;
    out |= static_cast<std::uint32_t>(std::lround(top * (1 - fy) + bottom * fy)) << shift;
  }
  return out;
}

// Every number a polygon's drawing reads is a finite one within the farthest.
bool placeable(std::span<const Corner> corners, bool textured) {
  auto near = [](double n) { return std::abs(n) < FARTHEST; };
  return std::all_of(corners.begin(), corners.end(), [&](const Corner& c) {
    return near(c.x) && near(c.y) && (!textured || (near(c.u) && near(c.v)));
  });
}

double twicearea(std::span<const Corner> c) {
  double sum = 0;
  for (std::size_t i = 0; i < c.size(); ++i) {
    const Corner &a = c[i], &b = c[(i + 1) % c.size()];
    sum += (b.x - a.x) * (b.y + a.y);
  }
  return -sum;
}

}  // namespace

bool convex(std::span<const Corner> corners) {
  int turns = 0;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Corner &a = corners[i], &b = corners[(i + 1) % corners.size()], &c = corners[(i + 2) % corners.size()];
    const double turn = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
    if (!(turn != 0)) return false;
    turns += turn > 0 ? 1 : -1;
  }
  return std::abs(turns) == static_cast<int>(corners.size());
}

void polygon(Pixels& target, std::span<const Corner> corners, const Pixels* picture, std::uint32_t tint,
             bool smooth) {
  if (corners.size() < 3 || corners.size() > 4 || (tint >> 24) == 0 || !drawable(target) ||
      (picture && !drawable(*picture)) || !placeable(corners, picture))
    return;
  const double area = twicearea(corners);
  if (area == 0) return;
  Corner round[4];
  std::copy(corners.begin(), corners.end(), round);
  const std::size_t n = corners.size();
  if (area < 0) std::reverse(round, round + n);
  std::array<Edge, 4> all{Edge(round[0], round[1]), Edge(round[1], round[2]), Edge(round[2], round[n > 3 ? 3 : 0]),
                          Edge(round[3], round[0])};
  const std::span<const Edge> edges(all.data(), n);
  double top = round[0].y, bottom = round[0].y;
  for (std::size_t i = 1; i < n; ++i) {
    top = std::min(top, round[i].y);
    bottom = std::max(bottom, round[i].y);
  }
  // The rows whose centres lie within the polygon's height.
  const int firstrow = std::max(0, static_cast<int>(std::ceil(top - 0.5))),
            lastrow = std::min(target.height - 1, static_cast<int>(std::floor(bottom - 0.5)));
  // The texture position as an affine function of the screen position, from the
  // first three corners.
  const Corner &p0 = round[0], &p1 = round[1], &p2 = round[2];
  const double det = (p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y);
  const double ex1 = p1.x - p0.x, ey1 = p1.y - p0.y, ex2 = p2.x - p0.x, ey2 = p2.y - p0.y;
  const double dudx = ((p1.u - p0.u) * ey2 - (p2.u - p0.u) * ey1) / det;
  const double dudy = ((p2.u - p0.u) * ex1 - (p1.u - p0.u) * ex2) / det;
  const double dvdx = ((p1.v - p0.v) * ey2 - (p2.v - p0.v) * ey1) / det;
  const double dvdy = ((p2.v - p0.v) * ex1 - (p1.v - p0.v) * ex2) / det;
  const Tint t(tint);
  const bool opaque = (tint >> 24) == 255;
  for (int y = firstrow; y <= lastrow; ++y) {
    const auto [first, last] = span(edges, y, target.width);
    if (first > last) continue;
    std::uint32_t* out = row(target, y);
    if (!picture) {
      if (opaque)
        run(out + first, static_cast<std::size_t>(last - first + 1), tint);
      else
        for (int x = first; x <= last; ++x) out[x] = over(tint, out[x]);
      continue;
    }
    const double dy = y + 0.5 - p0.y;
    for (int x = first; x <= last; ++x) {
      const double dx = x + 0.5 - p0.x;
      const double u = p0.u + dudx * dx + dudy * dy, v = p0.v + dvdx * dx + dvdy * dy;
      const std::uint32_t sample =
          smooth ? bilinear(*picture, u, v)
                 : picture->at(texel(std::floor(u), picture->width), texel(std::floor(v), picture->height));
      out[x] = tinted(sample, out[x], t);
    }
  }
}

void scalestage(const Pixels& screen, int width, int height, Box destination, std::uint32_t background,
                std::uint32_t* window, int windowwidth, int windowheight, int windowpitch) {
  const std::uint32_t plain = background | OPAQUE;
  auto line = [&](int y) { return window + static_cast<std::size_t>(y) * static_cast<std::size_t>(windowpitch); };
  const Box shown = clipped(destination, windowwidth, windowheight);
  const bool empty = shown.w == 0 || shown.h == 0 || width <= 0 || height <= 0 || !drawable(screen) ||
                     width > screen.width || height > screen.height;
  // Each screen pixel a window row shows is blended over the background once and
  // written as many times across as the scale repeats it; a window row showing
  // the same screen row as the one above is a copy of it.
  const Tint whole(0xFFFFFFFF);
  std::vector<int> repeats(static_cast<std::size_t>(std::max(width, 0)), 0);
  int firstcolumn = 0, lastcolumn = -1;
  if (!empty) {
    const Steps across(width, destination.w);
    const std::int64_t first = std::int64_t{shown.x} - destination.x;
    firstcolumn = across.at(first);
    lastcolumn = across.at(first + shown.w - 1);
    for (int i = 0; i < shown.w; ++i) ++repeats[static_cast<std::size_t>(across.at(first + i))];
  }
  const Steps down(std::max(height, 1), std::max(destination.h, 1));
  int lastrow = -1;
  for (int y = 0; y < windowheight; ++y) {
    std::uint32_t* out = line(y);
    if (empty || y < shown.y || y >= shown.y + shown.h) {
      run(out, static_cast<std::size_t>(windowwidth), plain);
      lastrow = -1;
      continue;
    }
    const int source = down.at(std::int64_t{y} - destination.y);
    if (source == lastrow) {
      std::memcpy(out, line(y - 1), static_cast<std::size_t>(windowwidth) * sizeof(std::uint32_t));
      continue;
    }
    lastrow = source;
    const std::uint32_t* from = row(screen, source);
    std::uint32_t* to = out + shown.x;
    run(out, static_cast<std::size_t>(shown.x), plain);
    for (int x = firstcolumn; x <= lastcolumn; ++x) {
      const std::uint32_t p = from[x], a = p >> 24;
      to = std::fill_n(to, repeats[static_cast<std::size_t>(x)],
                       a == 255 ? p : a == 0 ? plain : tinted(p, plain, whole) | OPAQUE);
    }
    run(to, static_cast<std::size_t>(out + windowwidth - to), plain);
  }
}

}  // namespace platform::raster
