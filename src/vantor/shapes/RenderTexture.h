#pragma once
// A drawing target that keeps its picture between frames. bundlelock and
// bundleunlock open and close one drawing bundle, so that a whole frame of drawing
// calls goes into the texture with drawing pointed at it once; a draw outside
// a bundle opens and closes a bundle of its own. As a texture, it shows whatever
// has been drawn into it.

#include <cstdint>

#include "platform/Geometry.h"
#include "platform/Render.h"
#include "vantor/shapes/DisplayObject.h"
#include "vantor/shapes/Texture.h"

namespace vantor::shapes {

class RenderTexture : public Texture {
 public:
  // Starts fully transparent. Without a positive size it is empty and draws nothing.
  RenderTexture(int width, int height);

  // Makes this texture the drawing target, remembering the one before.
  void bundlelock();
  // Makes the target from before the last bundlelock current again; it tests
  // nothing, so it also runs when no bundle is open.
  void bundleunlock();
  bool drawing() const { return mDrawing; }

  // Draws the object, placed by the matrix when one is given and by its own
  // position and scale otherwise; alpha multiplies the object's own.
  void draw(const DisplayObject& object, const platform::Matrix* matrix = nullptr, double alpha = 1.0);
  // Replaces the whole picture with one colour (0xRRGGBB) and alpha. Inside a
  // bundle it erases what the bundle drew so far and the bundle stays open.
  void clear(std::int32_t rgb = 0, double alpha = 0.0);

  // The surface that holds the picture.
  const platform::Texture& texture() const { return mActiveTexture; }
  const platform::Texture& surface() const override { return mActiveTexture; }

 private:
  void render(const DisplayObject& object, const platform::Matrix* matrix, double alpha) const;

  platform::Texture mActiveTexture;
  bool mDrawing = false;
  const platform::Texture* vantorpreviousRenderTarget = nullptr;  // null: none
};

}  // namespace vantor::shapes
