/*
 * Checks how drawing into a texture is grouped in bundles. Opening a bundle makes the texture the
 * current render target, a state shared by all textures, and closing it puts back the target from
 * before. A draw uses the open bundle or makes a short one of its own. Pixels are read once the
 * bundles are closed, and the engine must be running first.
 */
#include "vantor/shapes/RenderTexture.h"

#include <gtest/gtest.h>

#include "platform/Render.h"
#include "support/Engine.h"
#include "vantor/shapes/Quad.h"

using vantor::shapes::Quad;
using vantor::shapes::RenderTexture;

namespace {

constexpr std::uint32_t WHITE = 0xFFFFFFFF, BLACK = 0xFF000000;

Quad box(double x, double y) {
  // A quad is white unless told otherwise, and covers the pixels x to x + 1 and y to y + 1.
  Quad quad(2, 2);
  quad.x = x;
  quad.y = y;
  return quad;
}

}  // namespace

TEST(RenderTexture, DrawInsideABundleLeavesItOpen) {
  ASSERT_TRUE(bootengine());
  RenderTexture texture(8, 8);
  texture.bundlelock();
  EXPECT_EQ(platform::currenttarget(), &texture.texture());
  texture.draw(box(0, 0));
  EXPECT_TRUE(texture.drawing());
  EXPECT_EQ(platform::currenttarget(), &texture.texture());
  texture.bundleunlock();
  EXPECT_FALSE(texture.drawing());
  EXPECT_EQ(platform::currenttarget(), nullptr);
  EXPECT_EQ(platform::readpixels(&texture.texture()).at(1, 1), WHITE);
}

TEST(RenderTexture, DrawOutsideABundleMakesOneOfItsOwn) {
  ASSERT_TRUE(bootengine());
  RenderTexture texture(8, 8);
  texture.draw(box(4, 4));
  EXPECT_FALSE(texture.drawing());
  EXPECT_EQ(platform::currenttarget(), nullptr);
  platform::Pixels p = platform::readpixels(&texture.texture());
  EXPECT_EQ(p.at(5, 5), WHITE);
  EXPECT_EQ(p.at(0, 0), 0u);  // a new texture starts transparent
}

TEST(RenderTexture, BundlesNestByRestoringTheTargetBefore) {
  ASSERT_TRUE(bootengine());
  RenderTexture outer(8, 8), inner(8, 8);
  outer.bundlelock();
  inner.bundlelock();
  inner.draw(box(0, 0));
  // Each bundle hands back the target it found, so nested ones must be closed in reverse order.
  inner.bundleunlock();
  EXPECT_EQ(platform::currenttarget(), &outer.texture());
  // A one-off draw into another texture hands the target back to the open bundle.
  inner.draw(box(4, 4));
  EXPECT_EQ(platform::currenttarget(), &outer.texture());
  outer.bundleunlock();
  EXPECT_EQ(platform::currenttarget(), nullptr);
  // Still transparent, as both draws went into `inner` even while the outer bundle was open.
  EXPECT_EQ(platform::readpixels(&outer.texture()).at(0, 0), 0u);
}

TEST(RenderTexture, ClearInsideABundleErasesWhatCameBefore) {
  ASSERT_TRUE(bootengine());
  RenderTexture texture(8, 8);
  texture.bundlelock();
  texture.draw(box(0, 0));
  // Colour 0 at alpha 1.0 is opaque black, not the transparent 0 of a new texture.
  texture.clear(0, 1.0);
  EXPECT_EQ(platform::currenttarget(), &texture.texture());
  texture.draw(box(4, 4));
  texture.bundleunlock();
  platform::Pixels p = platform::readpixels(&texture.texture());
  EXPECT_EQ(p.at(0, 0), BLACK);
  EXPECT_EQ(p.at(4, 4), WHITE);
}

TEST(RenderTexture, AnEmptyBundleKeepsThePicture) {
  ASSERT_TRUE(bootengine());
  RenderTexture texture(8, 8);
  texture.draw(box(2, 2));
  // Opening a bundle must not clear the texture, or drawing over several bundles would lose the
  // earlier parts.
  texture.bundlelock();
  texture.bundleunlock();
  EXPECT_EQ(platform::readpixels(&texture.texture()).at(2, 2), WHITE);
}
