#pragma once
// The pieces packed into one picture, each a texture of its own name.

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/Atlas.h"
#include "vantor/shapes/Texture.h"

namespace vantor::shapes {

class TextureAtlas {
 public:
  // Of two pieces with one name, the later is kept.
  TextureAtlas(const std::shared_ptr<Texture>& texture, const platform::TextureAtlas& description);

  // Null when no piece has the name.
  std::shared_ptr<Texture> getTexture(const std::string& name) const;

 private:
  std::unordered_map<std::string, std::shared_ptr<Texture>> pieces;
};

}  // namespace vantor::shapes
