/*
 * Checks what quads and triangles leave in a picture, pixel by pixel. A test boots the engine,
 * makes a small render target current with settarget, draws, and compares what readpixels brings
 * back with packed colours worked out by hand or with a second drawing of the same shape. The
 * current target is state the draw calls share, so the drawing tests set it back to none when they
 * are done. Reading does not depend on it, since readpixels is handed the target to read.
 */
#include "platform/Render.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "support/Engine.h"
#include "support/Illnumbers.h"

namespace {

// Packed with alpha in the top byte, then red, green and blue, so 0xFFFF0000 is opaque red.
constexpr std::uint32_t RED = 0xFFFF0000, GREEN = 0xFF00FF00, BLUE = 0xFF0000FF, WHITE = 0xFFFFFFFF;

// A 2 x 2 picture, one colour per pixel.
platform::Pixels quartered() { return {2, 2, {RED, GREEN, BLUE, WHITE}}; }

// The corners run top left, top right, bottom left, bottom right, and each takes its own position
// as its texel. With no matrix the picture is therefore drawn one texel to a pixel.
std::array<platform::Vertex, 4> wholeof(const platform::Texture& t) {
  double w = t.width(), h = t.height();
  return {{{{0, 0}, {0, 0}}, {{w, 0}, {w, 0}}, {{0, h}, {0, h}}, {{w, h}, {w, h}}}};
}

}  // namespace

TEST(Render, TexturedQuadScalesWithNearestSampling) {
  ASSERT_TRUE(bootengine());
  platform::Texture picture = platform::Texture::frompixels(quartered());
  platform::Texture target = platform::Texture::rendertarget(8, 8);
  ASSERT_TRUE(picture);
  ASSERT_TRUE(target);
  platform::Matrix m;
  // The scale acts before the translation, so a position x lands on 3x + 1 and the 2 x 2 picture
  // covers 1 to 7. The other order would give 3(x + 1), from 3 to 9, partly off the target.
  m.scale(3, 3);
  m.translate(1, 1);
  platform::settarget(&target);
  platform::drawquad(wholeof(picture), m, {}, &picture);
  platform::settarget(nullptr);
  platform::Pixels p = platform::readpixels(&target);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      bool inside = x >= 1 && x < 7 && y >= 1 && y < 7;
      // Whole division finds the texel: pixel 3 gives (3 - 1) / 3 = 0 and pixel 4 gives 1. Around
      // the picture 0 is expected, because nothing has been cleared or drawn there since the
      // target was made.
      std::uint32_t expected = inside ? quartered().at((x - 1) / 3, (y - 1) / 3) : 0u;
      EXPECT_EQ(p.at(x, y), expected) << x << ", " << y;
    }
}

// An upright quad takes the short road to the rasteriser's copies and fills only
// where that gives what its two triangles give: placed anywhere, partly off the
// target, scaled, with centres on its edges, or with texels between whole ones.
TEST(Render, UprightQuadsDrawAsTheirTwoTrianglesWould) {
  ASSERT_TRUE(bootengine());
  platform::Texture picture = platform::Texture::frompixels(
      {4, 2, {RED, GREEN, BLUE, WHITE, 0xFF102030, 0xFF405060, 0xFF708090, 0xFFA0B0C0}});
  platform::Texture target = platform::Texture::rendertarget(8, 6);
  struct Case {
    const char* name;
    // The first two are in target pixels, the last two are the texels at the top left and bottom
    // right corners.
    platform::Point at, size, from, to;
    const platform::Texture* texture;
  };
  // What counts is which pixel centres a quad holds. The first case spans 1.3 to 5.3 across and
  // 0.7 to 2.7 down, which takes in the centres 1.5 to 4.5 and 1.5 to 2.5: columns 1 to 4 of rows
  // 1 and 2.
  const Case cases[] = {
      {"whole texels between pixel centres", {1.3, 0.7}, {4, 2}, {0, 0}, {4, 2}, &picture},
      {"whole texels partly off the target", {-1.2, -0.3}, {4, 2}, {0, 0}, {4, 2}, &picture},
      {"whole texels, centres on the edges", {0.5, 1.5}, {4, 2}, {0, 0}, {4, 2}, &picture},
      {"the far texel between whole ones", {1, 1}, {4, 2}, {0, 0}, {3.5, 2}, &picture},
      {"the far texel below a whole one", {1, 1}, {4, 2}, {0, 0}, {4, 1.5}, &picture},
      {"the near texel between whole ones", {1, 1}, {4, 2}, {1.5, 0}, {4, 2}, &picture},
      {"the near row between whole ones", {1, 1}, {4, 4}, {0, 0.5}, {4, 2}, &picture},
      {"whole texels scaled, partly off the target", {-0.7, -0.6}, {3, 3}, {0, 0}, {2, 2}, &picture},
      {"one colour between pixel centres", {-0.7, 2.2}, {5.4, 3.1}, {}, {}, nullptr},
      {"one colour, centres on the edges", {2.5, 0.5}, {3, 2}, {}, {}, nullptr},
  };
  platform::settarget(&target);
  for (const Case& c : cases) {
    const platform::Point a = c.at, b{c.at.x + c.size.x, c.at.y + c.size.y};
    const std::array<platform::Vertex, 4> corners{
        {{a, c.from}, {{b.x, a.y}, {c.to.x, c.from.y}}, {{a.x, b.y}, {c.from.x, c.to.y}}, {b, c.to}}};
    // Both drawings start from the same opaque black, so a pixel the first one filled cannot pass
    // for one of the second.
    platform::clear(0x000000, 1.0);
    platform::drawquad(corners, {}, {}, c.texture);
    const platform::Pixels quad = platform::readpixels(&target);
    // The quad is cut along the diagonal from its top right to its bottom left corner, which both
    // triangles share.
    const std::array<platform::Vertex, 6> triangles{corners[0], corners[1], corners[2],
                                                    corners[1], corners[3], corners[2]};
    platform::clear(0x000000, 1.0);
    platform::drawtriangles(triangles, {}, {}, c.texture);
    const platform::Pixels both = platform::readpixels(&target);
    // All 48 pixels of the 8 x 6 target still black would mean that nothing was drawn, and two
    // blank pictures would agree without testing anything.
    EXPECT_NE(std::count(both.argb.begin(), both.argb.end(), 0xFF000000u), 48) << c.name;
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 8; ++x) EXPECT_EQ(quad.at(x, y), both.at(x, y)) << c.name << " at " << x << ", " << y;
  }
  platform::settarget(nullptr);
}

TEST(Render, QuarterTurnsTurnThePictureWhetherByMatrixOrByTexels) {
  ASSERT_TRUE(bootengine());
  platform::Texture picture = platform::Texture::frompixels(quartered());
  platform::Texture target = platform::Texture::rendertarget(2, 2);
  platform::settarget(&target);
  platform::Matrix m;
  m.rotate(M_PI / 2);  // clockwise on screen
  // The turn takes (x, y) to (-y, x) and so puts the picture left of the target, from -2 to 0;
  // moving it by 2 brings it back. The red texel's centre goes from (0.5, 0.5) to (-0.5, 0.5) and
  // then to (1.5, 0.5), which is pixel (1, 0).
  m.translate(2, 0);
  platform::drawquad(wholeof(picture), m, {}, &picture);
  platform::Pixels byturn = platform::readpixels(&target);
  // An upright quad whose texels run turned shows the same.
  std::array<platform::Vertex, 4> corners = wholeof(picture);
  // In the corner order of wholeof: the top left corner shows the picture's bottom left, the top
  // right its top left, and so on round.
  const platform::Point texels[] = {{0, 2}, {0, 0}, {2, 2}, {2, 0}};
  for (std::size_t i = 0; i < corners.size(); ++i) corners[i].texel = texels[i];
  // Without this the turned picture of the first draw would still be there and satisfy the checks
  // even if the second draw did nothing.
  platform::clear(0, 0);
  platform::drawquad(corners, {}, {}, &picture);
  platform::Pixels bytexels = platform::readpixels(&target);
  platform::settarget(nullptr);
  for (const platform::Pixels& p : {byturn, bytexels}) {
    EXPECT_EQ(p.at(1, 0), RED);
    EXPECT_EQ(p.at(1, 1), GREEN);
    EXPECT_EQ(p.at(0, 0), BLUE);
    EXPECT_EQ(p.at(0, 1), WHITE);
  }
}

TEST(Render, TintAndAlphaMultiplyTheTexture) {
  ASSERT_TRUE(bootengine());
  platform::Texture picture = platform::Texture::frompixels(quartered());
  platform::Texture target = platform::Texture::rendertarget(2, 2);
  platform::settarget(&target);
  platform::clear(0x000000, 1.0);
  platform::drawquad(wholeof(picture), {}, {0x00FF80, 1.0}, &picture);
  platform::Pixels tinted = platform::readpixels(&target);
  EXPECT_EQ(tinted.at(0, 0), 0xFF000000u);  // red without red
  // White times the tint is the tint itself.
  EXPECT_EQ(tinted.at(1, 1), 0xFF00FF80u);
  platform::clear(0x000000, 1.0);
  platform::drawquad(wholeof(picture), {}, {0xFFFFFF, 0.5}, &picture);
  platform::settarget(nullptr);
  // Only the blue byte is looked at. Half of 255 over black is 127.5, so the tolerance leaves the
  // rounding open.
  std::uint32_t half = platform::readpixels(&target).at(1, 1) & 0xFF;
  EXPECT_NEAR(half, 128, 1.0);
}

TEST(Render, TrianglesPastTheirLimitsOrNotANumberDrawNothing) {
  ASSERT_TRUE(bootengine());
  platform::Texture target = platform::Texture::rendertarget(4, 4);
  const double far = 1e12, nan = std::nan("");
  // Three triangles in one list, the sound one last, so that a refused triangle is also shown not
  // to stop those after it.
  const platform::Vertex corners[] = {{{0, 0}}, {{far, 0}}, {{0, far}}, {{0, 0}}, {{nan, 0}}, {{0, 4}},
                                      {{0, 0}}, {{4, 0}},   {{0, 4}}};
  platform::settarget(&target);
  platform::drawtriangles(corners, {}, {});
  platform::settarget(nullptr);
  platform::Pixels p = platform::readpixels(&target);
  EXPECT_EQ(p.at(0, 0), WHITE);  // the third, sound triangle
  // The first triangle would cover this pixel if it were drawn. The sound one does not reach it:
  // the centre (3.5, 3.5) lies beyond the slanted edge, where x + y = 4.
  EXPECT_EQ(p.at(3, 3), 0u);
}

// Numbers no draw can take, each in turn at every number of every corner of a
// quad drawn plain, textured sharp and textured smooth: the quad draws nothing or
// a clamped picture, only where its sound corners put it, and never reads or
// writes outside a picture (the sanitizers stop the run if it does).
TEST(Render, QuadsTakeAnyNumberAtAnyCorner) {
  ASSERT_TRUE(bootengine());
  constexpr std::uint32_t BLACK = 0xFF000000;
  // Texels whose blends lie between the darkest and the lightest, channel by channel.
  const platform::Pixels ramp{2, 2, {0xFF102030, 0xFF203040, 0xFF304050, 0xFF405060}};
  platform::Texture picture = platform::Texture::frompixels(ramp);
  platform::Texture empty = platform::Texture::frompixels({0, 3, {}});
  platform::Texture target = platform::Texture::rendertarget(8, 8);
  // The picture stretched over the square from (2, 2) to (6, 6).
  const std::array<platform::Vertex, 4> sound{{{{2, 2}, {0, 0}}, {{6, 2}, {2, 0}}, {{2, 6}, {0, 2}}, {{6, 6}, {2, 2}}}};
  // Pointers to members let the loops below reach each of a corner's four numbers in turn, which
  // makes 64 draws for every ill number: 4 kinds, 4 corners, 2 points, 2 axes.
  double platform::Point::*const axes[] = {&platform::Point::x, &platform::Point::y};
  platform::Point platform::Vertex::*const points[] = {&platform::Vertex::position, &platform::Vertex::texel};
  struct Draw {
    const char* name;
    const platform::Texture* texture;
    bool smooth;
  };
  const Draw draws[] = {
      {"plain", nullptr, false}, {"sharp", &picture, false}, {"smooth", &picture, true}, {"empty", &empty, true}};
  // What a pixel of the square may hold after a draw: the background, or what the draw makes.
  auto allowed = [&](const Draw& draw, std::uint32_t p) {
    if (p == BLACK) return true;
    if (!draw.texture) return p == WHITE;
    // A picture without pixels has no colour to give, so only the background is allowed.
    if (draw.texture == &empty) return false;
    if (!draw.smooth) return std::find(ramp.argb.begin(), ramp.argb.end(), p) != ramp.argb.end();
    // A blend cannot leave the range of its texels. Red, for one, must lie between 0x10 and 0x40,
    // and as alpha is 0xFF in all four texels it must be 0xFF here too.
    for (int shift : {0, 8, 16, 24}) {
      const auto c = [shift](std::uint32_t q) { return (q >> shift) & 0xFF; };
      if (c(p) < c(ramp.argb.front()) || c(p) > c(ramp.argb.back())) return false;
    }
    return true;
  };
  platform::settarget(&target);
  for (const Draw& draw : draws)
    for (std::size_t k = 0; k < sound.size(); ++k)
      for (auto point : points)
        for (auto axis : axes)
          for (double n : testsupport::ILLNUMBERS) {
            // Copied afresh each time, so that exactly one number is ill in any draw.
            std::array<platform::Vertex, 4> corners = sound;
            corners[k].*point.*axis = n;
            platform::clear(0x000000, 1.0);
            platform::drawquad(corners, {}, {}, draw.texture, draw.smooth);
            const platform::Pixels p = platform::readpixels(&target);
            for (int y = 0; y < 8; ++y)
              for (int x = 0; x < 8; ++x) {
                // Pixels outside the square must stay black whatever the ill number is: a broken
                // corner may shrink the drawing but not spread it.
                const bool square = x >= 2 && x < 6 && y >= 2 && y < 6;
                ASSERT_TRUE(square ? allowed(draw, p.at(x, y)) : p.at(x, y) == BLACK)
                    << std::hex << p.at(x, y) << std::dec << " at " << x << ", " << y << ": corner " << k
                    << (point == points[0] ? " position " : " texel ") << (axis == axes[0] ? "x " : "y ") << n
                    << ", " << draw.name;
              }
          }
  platform::settarget(nullptr);
}

TEST(Render, TargetsAndTexturesNeedAPositiveSize) {
  ASSERT_TRUE(bootengine());
  EXPECT_FALSE(platform::Texture::rendertarget(0, 5));
  EXPECT_FALSE(platform::Texture::frompixels({3, 3, {RED}}));  // fewer pixels than its size
  platform::Texture target = platform::Texture::rendertarget(3, 3);
  // The target is moved while it is current, and its new owner ends with the block. Neither the
  // old address nor the new one may stay behind as the current target, or a later draw would go to
  // a texture that is gone.
  platform::settarget(&target);
  { platform::Texture moved = std::move(target); }
  // A target that goes away leaves drawing without one.
  EXPECT_EQ(platform::currenttarget(), nullptr);
}
