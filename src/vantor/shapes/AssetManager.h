#pragma once
// Textures and texture atlases kept by name for the image loading.

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "vantor/shapes/Texture.h"
#include "vantor/shapes/TextureAtlas.h"

namespace vantor::shapes {

class AssetManager {
 public:
  // Replaces what the name held; whatever still shows the old texture keeps it.
  void addTexture(const std::string& name, std::shared_ptr<Texture> texture);
  void addTextureAtlas(const std::string& name, std::shared_ptr<TextureAtlas> atlas);

  // The texture kept under the name, else the piece of that name from the first
  // atlas that has one, in the order the atlases were added; null when none has it.
  std::shared_ptr<Texture> getTexture(const std::string& name) const;

 private:
  std::unordered_map<std::string, std::shared_ptr<Texture>> textures;
  std::vector<std::pair<std::string, std::shared_ptr<TextureAtlas>>> atlases;
};

}  // namespace vantor::shapes
