#pragma once
// A display object that shows a texture at the texture's size. Its colour tints the
// texture, multiplying each channel; smoothing samples between pixels when the image
// is drawn scaled or turned, and pictures of pixel art turn it off to stay sharp.

#include <cstdint>
#include <memory>

#include "vantor/shapes/DisplayObject.h"
#include "vantor/shapes/Texture.h"

namespace vantor::shapes {

class Image : public DisplayObject {
 public:
  // Without a texture it has no size and draws nothing.
  explicit Image(std::shared_ptr<Texture> texture = nullptr) : texture(std::move(texture)) {}

  std::shared_ptr<Texture> texture;
  std::int32_t color = 0xFFFFFF;
  bool smoothing = true;

  double width() const;
  double height() const;

  void render(const platform::Matrix& modelview, double parentalpha) const override;
};

}  // namespace vantor::shapes
