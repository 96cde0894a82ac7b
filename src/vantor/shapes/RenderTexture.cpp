/*
 * Points the platform's drawing at a surface of its own and puts the earlier target back
 * afterwards, either round a whole bundle or round a single draw or clear.
 */
#include "vantor/shapes/RenderTexture.h"

#include <algorithm>

namespace vantor::shapes {

RenderTexture::RenderTexture(int width, int height)
    : Texture(std::max(width, 0), std::max(height, 0)),
      mActiveTexture(platform::Texture::rendertarget(width, height)) {}

void RenderTexture::bundlelock() {
  if (!mActiveTexture) return;
  // One slot holds the earlier target, so bundles must not nest: a second lock overwrites what the
  // first one remembered.
  vantorpreviousRenderTarget = platform::currenttarget();
  platform::settarget(&mActiveTexture);
  mDrawing = true;
}

void RenderTexture::bundleunlock() {
  mDrawing = false;
  platform::settarget(vantorpreviousRenderTarget);
}

void RenderTexture::draw(const DisplayObject& object, const platform::Matrix* matrix, double alpha) {
  if (mDrawing) {
    render(object, matrix, alpha);
    return;
  }
  // A bundle of its own, which leaves the remembered target of the frame's bundle alone.
  const platform::Texture* remembered = vantorpreviousRenderTarget;
  bundlelock();
  // With an empty surface bundlelock returns early and mDrawing stays false, so there is no bundle
  // to draw in or close.
  if (!mDrawing) return;
  render(object, matrix, alpha);
  bundleunlock();
  vantorpreviousRenderTarget = remembered;
}

void RenderTexture::clear(std::int32_t rgb, double alpha) {
  if (!mActiveTexture) return;
  // A local holds the target here, so a clear within a bundle leaves the one bundleunlock needs
  // untouched.
  const platform::Texture* kept = platform::currenttarget();
  platform::settarget(&mActiveTexture);
  platform::clear(static_cast<std::uint32_t>(rgb), alpha);
  platform::settarget(kept);
}

void RenderTexture::render(const DisplayObject& object, const platform::Matrix* matrix, double alpha) const {
  object.render(matrix ? *matrix : object.transformationmatrix(), alpha);
}

}  // namespace vantor::shapes
