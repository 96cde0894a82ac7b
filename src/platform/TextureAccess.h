#pragma once
// The platform's own way into a texture's pixels; the engine only draws through
// Render.h.

#include "platform/Render.h"

namespace platform {

struct TextureAccess {
  static Pixels* picture(const Texture* texture) { return texture ? texture->picture.get() : nullptr; }
};

}  // namespace platform
