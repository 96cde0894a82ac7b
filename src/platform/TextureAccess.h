#pragma once
// The platform's own way into a texture's pixels; the engine only draws through
// Render.h.

#include "platform/Raster.h"
#include "platform/Render.h"

namespace platform {

struct TextureAccess {
  static Pixels* picture(const Texture* texture) { return texture ? texture->picture.get() : nullptr; }
  static raster::Texels texels(const Texture& texture) { return texture.texels; }
  // A texture drawn into may come to hold any texels.
  static void drawinto(const Texture& texture) { texture.texels = raster::Texels::any; }
};

}  // namespace platform
