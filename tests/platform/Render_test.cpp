#include "platform/Render.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/Engine.h"

namespace {

constexpr std::uint32_t RED = 0xFFFF0000, GREEN = 0xFF00FF00, BLUE = 0xFF0000FF, WHITE = 0xFFFFFFFF;

// A 2 x 2 picture, one colour per pixel.
platform::Pixels quartered() { return {2, 2, {RED, GREEN, BLUE, WHITE}}; }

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
  m.scale(3, 3);
  m.translate(1, 1);
  platform::settarget(&target);
  platform::drawquad(wholeof(picture), m, {}, &picture);
  platform::settarget(nullptr);
  platform::Pixels p = platform::readpixels(&target);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      bool inside = x >= 1 && x < 7 && y >= 1 && y < 7;
      std::uint32_t expected = inside ? quartered().at((x - 1) / 3, (y - 1) / 3) : 0u;
      EXPECT_EQ(p.at(x, y), expected) << x << ", " << y;
    }
}

TEST(Render, QuarterTurnsTurnThePictureWhetherByMatrixOrByTexels) {
  ASSERT_TRUE(bootengine());
  platform::Texture picture = platform::Texture::frompixels(quartered());
  platform::Texture target = platform::Texture::rendertarget(2, 2);
  platform::settarget(&target);
  platform::Matrix m;
  m.rotate(M_PI / 2);  // clockwise on screen
  m.translate(2, 0);
  platform::drawquad(wholeof(picture), m, {}, &picture);
  platform::Pixels byturn = platform::readpixels(&target);
  // An upright quad whose texels run turned shows the same.
  std::array<platform::Vertex, 4> corners = wholeof(picture);
  const platform::Point texels[] = {{0, 2}, {0, 0}, {2, 2}, {2, 0}};
  for (std::size_t i = 0; i < corners.size(); ++i) corners[i].texel = texels[i];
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
  EXPECT_EQ(tinted.at(1, 1), 0xFF00FF80u);
  platform::clear(0x000000, 1.0);
  platform::drawquad(wholeof(picture), {}, {0xFFFFFF, 0.5}, &picture);
  platform::settarget(nullptr);
  std::uint32_t half = platform::readpixels(&target).at(1, 1) & 0xFF;
  EXPECT_NEAR(half, 128, 1.0);
}

TEST(Render, TrianglesPastTheirLimitsOrNotANumberDrawNothing) {
  ASSERT_TRUE(bootengine());
  platform::Texture target = platform::Texture::rendertarget(4, 4);
  const double far = 1e12, nan = std::nan("");
  const platform::Vertex corners[] = {{{0, 0}}, {{far, 0}}, {{0, far}}, {{0, 0}}, {{nan, 0}}, {{0, 4}},
                                      {{0, 0}}, {{4, 0}},   {{0, 4}}};
  platform::settarget(&target);
  platform::drawtriangles(corners, {}, {});
  platform::settarget(nullptr);
  platform::Pixels p = platform::readpixels(&target);
  EXPECT_EQ(p.at(0, 0), WHITE);  // the third, sound triangle
  EXPECT_EQ(p.at(3, 3), 0u);
}

TEST(Render, TargetsAndTexturesNeedAPositiveSize) {
  ASSERT_TRUE(bootengine());
  EXPECT_FALSE(platform::Texture::rendertarget(0, 5));
  EXPECT_FALSE(platform::Texture::frompixels({3, 3, {RED}}));  // fewer pixels than its size
  platform::Texture target = platform::Texture::rendertarget(3, 3);
  platform::settarget(&target);
  { platform::Texture moved = std::move(target); }
  // A target that goes away leaves drawing without one.
  EXPECT_EQ(platform::currenttarget(), nullptr);
}
