#include "platform/Raster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <string>
#include <utility>

#include "support/Illnumbers.h"

namespace {

using platform::Pixels;
namespace raster = platform::raster;

Pixels plain(int width, int height, std::uint32_t argb) {
  return {width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, argb)};
}

raster::Corner at(double x, double y, double u = 0, double v = 0) { return {x, y, u, v}; }

constexpr std::uint32_t BLACK = 0xFF000000, WHITE = 0xFFFFFFFF;

long changed(const Pixels& picture, std::uint32_t from) {
  return std::count_if(picture.argb.begin(), picture.argb.end(), [from](std::uint32_t p) { return p != from; });
}

}  // namespace

// The game's pictures were first drawn by a renderer whose blending rounds in its own
// ways; these are its results, which every picture of the game keeps.
TEST(Raster, BlendsRoundAsTheGamesPicturesWereMade) {
  struct Case {
    std::uint32_t source, destination, tint, expected;
    bool fill;
  };
  const Case cases[] = {
      {0x80FF4010, 0xFF2060A0, 0xFFFFFFFF, 0xFD8E4F57, false},  // untinted: 256ths, opacity short of full
      {0x80FF4010, 0x802060A0, 0xFFFFFFFF, 0xBE8E4F57, false},
      {0x80FF4010, 0xFF2060A0, 0xFF80C0FF, 0xFF4F4757, false},  // tinted: 255ths
      {0xFFFFFFFF, 0xFF2060A0, 0x9980C0FF, 0xFF5899D9, false},  // ink under a translucent tint
      {0xC0A0B0C0, 0xFF102030, 0x80FFFFFF, 0xFF455565, false},  // faded only
      {0x00000000, 0xFF102030, 0xFF80C0FF, 0xFF102030, false},  // transparent texels leave it
      {0, 0xFF2060A0, 0x80FF4010, 0xFF8F4F57, true},             // a translucent rectangle
  };
  for (const Case& c : cases) {
    Pixels target = plain(1, 1, c.destination);
    if (c.fill)
      raster::fillrect(target, {0, 0, 1, 1}, c.tint);
    else
      raster::copy(target, plain(1, 1, c.source), raster::Texels::any, {0, 0, 1, 1}, 0, 0, c.tint);
    EXPECT_EQ(target.argb[0], c.expected) << std::hex << c.source << " over " << c.destination << " tint " << c.tint;
  }
}

TEST(Raster, CopiesClipToTheTargetAndWriteInkAsTheTint) {
  Pixels glyph = plain(3, 2, 0xFFFFFFFF);
  glyph.argb[1] = 0;  // a hole in the ink
  Pixels target = plain(4, 4, 0xFF000000);
  raster::copy(target, glyph, raster::classify(glyph), {0, 0, 3, 2}, -1, 3, 0xFF336699);
  // Only the glyph's bottom-left corner lands, a row past the hole.
  EXPECT_EQ(target.at(0, 3), 0xFF000000u);  // the hole, shifted one left
  EXPECT_EQ(target.at(1, 3), 0xFF336699u);
  EXPECT_EQ(target.at(2, 3), 0xFF000000u);
  EXPECT_EQ(std::count(target.argb.begin(), target.argb.end(), 0xFF336699u), 1);
}

// Pictures known to hold only clear and opaque texels, or only clear and white ones,
// are copied by shorter roads that must come out as the general one does.
TEST(Raster, CopiesOfSolidAndInkPicturesMatchTheGeneralBlend) {
  const std::vector<std::uint32_t> texels[] = {
      {0, 0x00FFFFFF, 0xFFFFFFFF, 0xFFFFFFFF},  // ink
      {0, 0xFF102030, 0xFFFFFFFF, 0x00ABCDEF},  // solid
      {0, 0x80FFFFFF, 0xFFFFFFFF, 0xFF102030},  // anything
  };
  const raster::Texels kinds[] = {raster::Texels::ink, raster::Texels::solid, raster::Texels::any};
  for (std::size_t k = 0; k < 3; ++k) {
    const Pixels picture{4, 1, texels[k]};
    EXPECT_EQ(raster::classify(picture), kinds[k]);
    for (std::uint32_t tint : {0xFFFFFFFFu, 0xFF80C0FFu, 0x80FFFFFFu, 0x9980C0FFu}) {
      Pixels known{4, 1, {0xFF204060, 0x80A0B0C0, 0, 0xFFFFFFFF}}, general = known;
      raster::copy(known, picture, kinds[k], {0, 0, 4, 1}, 0, 0, tint);
      raster::copy(general, picture, raster::Texels::any, {0, 0, 4, 1}, 0, 0, tint);
      EXPECT_EQ(known.argb, general.argb) << k << " " << std::hex << tint;
    }
  }
}

// Scaled copies take the texel under the middle of each step.
TEST(Raster, ScaledCopiesSampleTheMiddleOfEachStep) {
  Pixels picture{3, 1, {0xFF0000FF, 0xFF00FF00, 0xFFFF0000}};
  Pixels target = plain(7, 1, 0);
  raster::copyscaled(target, picture, {0, 0, 3, 1}, {0, 0, 7, 1}, 0xFFFFFFFF);
  const std::uint32_t expected[] = {0xFF0000FF, 0xFF0000FF, 0xFF00FF00, 0xFF00FF00,
                                    0xFF00FF00, 0xFFFF0000, 0xFFFF0000};
  EXPECT_TRUE(std::equal(target.argb.begin(), target.argb.end(), std::begin(expected)));
}

// A scaled copy blends each texel as a tinted unscaled copy does: a clear one leaves
// the pixel, and untinted an opaque one replaces it and a translucent one blends in
// 255ths.
TEST(Raster, ScaledCopiesBlendEachTexelAsATintedCopyDoes) {
  const Pixels picture{4, 1, {0, 0x80A0B0C0, 0xFF102030, 0xFFFFFFFF}};
  const Pixels under{4, 1, {0xFF204060, 0xFF204060, 0x80A0B0C0, 0}};
  for (std::uint32_t tint : {0xFF80C0FFu, 0x80FFFFFFu, 0x9980C0FFu}) {
    Pixels scaled = under, copied = under;
    raster::copyscaled(scaled, picture, {0, 0, 4, 1}, {0, 0, 4, 1}, tint);
    raster::copy(copied, picture, raster::Texels::any, {0, 0, 4, 1}, 0, 0, tint);
    EXPECT_EQ(scaled.argb, copied.argb) << std::hex << tint;
  }
  Pixels untinted = under;
  raster::copyscaled(untinted, picture, {0, 0, 4, 1}, {0, 0, 4, 1}, 0xFFFFFFFF);
  EXPECT_EQ(untinted.argb, (std::vector<std::uint32_t>{0xFF204060, 0xFF5F778F, 0xFF102030, 0xFFFFFFFF}));
}

// Pixel centres on an edge shared by two triangles belong to exactly one of them,
// so a translucent quad cut in two blends every pixel it covers once, whatever its
// slant or position, and just as the quad drawn whole.
TEST(Raster, TrianglesSharingAnEdgeCoverEachCentreOnce) {
  struct Quad {
    raster::Corner a, b, c, d;  // a-b-c and b-d-c
  };
  const Quad quads[] = {
      {at(1, 1), at(6, 1), at(1, 5), at(6, 5)},                // corners on whole pixels
      {at(0.5, 0.5), at(6.5, 0.5), at(0.5, 6.5), at(6.5, 6.5)},  // centres on every edge
      {at(4, 0), at(8, 4), at(0, 4), at(4, 8)},                // turned an eighth: centres on the diagonals
      {at(0.2, 1.3), at(7.9, 0.4), at(1.1, 6.6), at(7.5, 7.7)},
  };
  for (const Quad& q : quads) {
    Pixels target = plain(9, 9, 0xFF000000);
    const raster::Corner first[3] = {q.a, q.b, q.c}, second[3] = {q.b, q.d, q.c};
    raster::polygon(target, first, nullptr, 0x80FFFFFF, false);
    raster::polygon(target, second, nullptr, 0x80FFFFFF, false);
    Pixels once = plain(1, 1, 0xFF000000);
    const raster::Corner cover[3] = {at(-1, -1), at(3, -1), at(-1, 3)};
    raster::polygon(once, cover, nullptr, 0x80FFFFFF, false);
    int covered = 0;
    for (std::uint32_t p : target.argb) {
      EXPECT_TRUE(p == 0xFF000000 || p == once.argb[0]) << std::hex << p;
      covered += p != 0xFF000000;
    }
    EXPECT_GT(covered, 0);
    // Drawn whole, the quad covers the same centres.
    Pixels whole = plain(9, 9, 0xFF000000);
    const raster::Corner round[4] = {q.a, q.b, q.d, q.c};
    ASSERT_TRUE(raster::convex(round));
    raster::polygon(whole, round, nullptr, 0x80FFFFFF, false);
    EXPECT_EQ(whole.argb, target.argb);
  }
  // Centres on the corners and the shared edge of a square turned an eighth, cut
  // into a left and a right triangle.
  Pixels square = plain(9, 9, 0);
  const raster::Corner left[3] = {at(4.5, 0.5), at(4.5, 8.5), at(0.5, 4.5)},
                       right[3] = {at(4.5, 0.5), at(8.5, 4.5), at(4.5, 8.5)};
  raster::polygon(square, left, nullptr, 0xFF0000FF, false);
  raster::polygon(square, right, nullptr, 0xFFFF0000, false);
  EXPECT_EQ(square.at(4, 4), 0xFFFF0000u);  // on the shared vertical edge: the right one's left edge
  EXPECT_EQ(square.at(4, 0), 0u);           // the top corner: on a right edge of each
  EXPECT_EQ(square.at(0, 4), 0xFF0000FFu);  // on the left corner: a top-left edge of the left triangle
  EXPECT_EQ(square.at(8, 4), 0u);           // on the right corner: right edges only
  EXPECT_EQ(square.at(4, 8), 0u);           // the bottom corner: bottom edges only
}

TEST(Raster, TexturesAreSampledAtPixelCentresNearestOrBilinear) {
  const Pixels picture{2, 1, {0xFF000000, 0xFFFFFFFF}};
  // The picture stretched over four pixels, mirrored: u runs from 2 down to 0.
  const raster::Corner upper[3] = {at(0, 0, 2, 0), at(4, 0, 0, 0), at(0, 1, 2, 1)},
                       lower[3] = {at(4, 0, 0, 0), at(4, 1, 0, 1), at(0, 1, 2, 1)};
  for (bool smooth : {false, true}) {
    Pixels target = plain(4, 1, 0xFF808080);
    raster::polygon(target, upper, &picture, 0xFFFFFFFF, smooth);
    raster::polygon(target, lower, &picture, 0xFFFFFFFF, smooth);
    // Centres at u = 1.75, 1.25, 0.75, 0.25; bilinear weighs texel centres 0.5 and 1.5.
    const std::uint32_t nearest[] = {0xFFFFFFFF, 0xFFFFFFFF, 0xFF000000, 0xFF000000};
    const std::uint32_t bilinear[] = {0xFFFFFFFF, 0xFFBFBFBF, 0xFF404040, 0xFF000000};
    for (int x = 0; x < 4; ++x) EXPECT_EQ(target.at(x, 0), smooth ? bilinear[x] : nearest[x]) << x << smooth;
  }
}

// The window's picture: bars of background, the screen scaled by nearest steps,
// and a view port pushed past the window's edge showing the part still inside.
TEST(Raster, StageScalesIntoTheWindowAndClipsAtItsEdges) {
  const Pixels screen{2, 1, {0xFFFF0000, 0x800000FF}};
  std::vector<std::uint32_t> window(5 * 2, 0);
  raster::scalestage(screen, 2, 1, {-1, 0, 4, 2}, 0x00FF00, window.data(), 5, 2, 5);
  const std::uint32_t half = 0xFF007F80;  // blue at half over green
  const std::uint32_t row[] = {0xFFFF0000, half, half, 0xFF00FF00, 0xFF00FF00};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 5; ++x) EXPECT_EQ(window[static_cast<std::size_t>(y * 5 + x)], row[x]) << x << ", " << y;
  // Nothing shown: the background alone.
  raster::scalestage(Pixels{}, 0, 0, {0, 0, 0, 0}, 0x123456, window.data(), 5, 2, 5);
  EXPECT_TRUE(std::all_of(window.begin(), window.end(), [](std::uint32_t p) { return p == 0xFF123456; }));
}

// The rasteriser takes any number its callers hand it: each of these in turn at
// every number of every corner of a triangle and a quad, plain, sharp and smooth,
// draws nothing or a clamped picture inside the sound corners' square, and never
// converts a number to an int it does not fit (the sanitizers stop the run).
TEST(Raster, PolygonsTakeAnyNumberAtAnyCorner) {
  const Pixels picture = plain(2, 2, WHITE);
  const raster::Corner square[4] = {at(2, 2, 0, 0), at(6, 2, 2, 0), at(6, 6, 2, 2), at(2, 6, 0, 2)};
  const std::pair<const char*, double raster::Corner::*> fields[] = {
      {"x", &raster::Corner::x}, {"y", &raster::Corner::y}, {"u", &raster::Corner::u}, {"v", &raster::Corner::v}};
  struct Draw {
    const char* name;
    const Pixels* picture;
    bool smooth;
  };
  const Draw draws[] = {{"plain", nullptr, false}, {"sharp", &picture, false}, {"smooth", &picture, true}};
  for (const Draw& draw : draws)
    for (std::size_t n : {3u, 4u})
      for (std::size_t k = 0; k < n; ++k)
        for (const auto& [name, field] : fields)
          for (double number : testsupport::ILLNUMBERS) {
            raster::Corner corners[4];
            std::copy(square, square + 4, corners);
            corners[k].*field = number;
            Pixels target = plain(8, 8, BLACK);
            raster::polygon(target, std::span(corners, n), draw.picture, WHITE, draw.smooth);
            for (int y = 0; y < 8; ++y)
              for (int x = 0; x < 8; ++x) {
                const bool inside = x >= 2 && x < 6 && y >= 2 && y < 6;
                ASSERT_TRUE(target.at(x, y) == BLACK || (inside && target.at(x, y) == WHITE))
                    << std::hex << target.at(x, y) << std::dec << " at " << x << ", " << y << ": " << n
                    << " corners, corner " << k << " " << name << " " << number << ", " << draw.name;
              }
          }
}

// Boxes with any ints, pictures without pixels (or with fewer than their size
// says) and stages asking for more screen than there is: each draw changes no more
// pixels than lie both on its target and, for a copy, on its picture.
TEST(Raster, DrawsOfAnySizeOrPlaceStayOnTheirPictures) {
  const Pixels white = plain(2, 2, WHITE);
  const Pixels empties[] = {{}, {0, 3, {}}, {3, 0, {}}, {2, 2, {WHITE}}};
  const raster::Corner square[4] = {at(0, 0, 0, 0), at(4, 0, 2, 0), at(4, 4, 2, 2), at(0, 4, 0, 2)};
  struct Case {
    std::string name;
    std::function<void(Pixels&)> draw;
    long changes;  // of the 4 x 4 target
  };
  std::vector<Case> cases = {
      {"fill past the largest int", [](Pixels& t) { raster::fillrect(t, {2, 1, INT_MAX, 2}, WHITE); }, 4},
      {"fill from the largest int", [](Pixels& t) { raster::fillrect(t, {INT_MAX, INT_MAX, INT_MAX, 1}, WHITE); }, 0},
      {"fill over the whole target", [](Pixels& t) { raster::fillrect(t, {-1, -1, INT_MAX, INT_MAX}, WHITE); }, 16},
      {"fill of a negative size", [](Pixels& t) { raster::fillrect(t, {1, 1, -3, 2}, WHITE); }, 0},
      {"copy to the largest int",
       [&](Pixels& t) { raster::copy(t, white, raster::Texels::solid, {0, 0, 2, 2}, INT_MAX, 0, WHITE); }, 0},
      {"copy from far before the picture",
       [&](Pixels& t) { raster::copy(t, white, raster::Texels::any, {INT_MIN, 0, INT_MAX, 2}, -2, 0, WHITE); }, 0},
      {"copy of more than the picture",
       [&](Pixels& t) { raster::copy(t, white, raster::Texels::solid, {-1, -1, INT_MAX, INT_MAX}, 0, 0, WHITE); }, 4},
      {"scaled past the largest int",
       [&](Pixels& t) { raster::copyscaled(t, white, {0, 0, 2, 2}, {2, 0, INT_MAX, 4}, WHITE); }, 8},
      {"scaled from off the picture",
       [&](Pixels& t) { raster::copyscaled(t, white, {1, 1, 2, 2}, {0, 0, 4, 4}, WHITE); }, 0},
      {"stage past the largest int",
       [&](Pixels& t) { raster::scalestage(white, 2, 2, {INT_MAX - 1, 0, 10, 4}, 0, t.argb.data(), 4, 4, 4); }, 0},
      {"stage of more than the screen",
       [&](Pixels& t) { raster::scalestage(white, 3, 2, {0, 0, 4, 4}, 0, t.argb.data(), 4, 4, 4); }, 0},
  };
  for (const Pixels& empty : empties) {
    const std::string picture = std::to_string(empty.width) + " x " + std::to_string(empty.height) + " in " +
                                std::to_string(empty.argb.size()) + " pixels, ";
    cases.push_back({picture + "sharp", [&](Pixels& t) { raster::polygon(t, square, &empty, WHITE, false); }, 0});
    cases.push_back({picture + "smooth", [&](Pixels& t) { raster::polygon(t, square, &empty, WHITE, true); }, 0});
    cases.push_back({picture + "copied",
                     [&](Pixels& t) { raster::copy(t, empty, raster::Texels::any, {0, 0, 2, 2}, 0, 0, WHITE); }, 0});
    cases.push_back(
        {picture + "scaled", [&](Pixels& t) { raster::copyscaled(t, empty, {0, 0, 2, 2}, {0, 0, 4, 4}, WHITE); }, 0});
    cases.push_back({picture + "staged", [&](Pixels& t) {
                       raster::scalestage(empty, 2, 2, {0, 0, 4, 4}, 0, t.argb.data(), 4, 4, 4);
                     }, 0});
    // Drawn into, it takes nothing.
    cases.push_back({picture + "into an empty one", [&](Pixels&) {
                       Pixels target = empty;
                       raster::fillrect(target, {0, 0, 4, 4}, WHITE);
                       raster::copy(target, white, raster::Texels::any, {0, 0, 2, 2}, 0, 0, WHITE);
                       raster::copyscaled(target, white, {0, 0, 2, 2}, {0, 0, 4, 4}, WHITE);
                       raster::polygon(target, square, &white, WHITE, true);
                       EXPECT_EQ(target.argb, empty.argb);
                     }, 0});
  }
  for (const Case& c : cases) {
    Pixels target = plain(4, 4, BLACK);
    c.draw(target);
    EXPECT_EQ(changed(target, BLACK), c.changes) << c.name;
  }
}
