/*
 * Keeps shared textures in a hash map and atlases in a list, and answers a lookup from the single
 * textures before it tries the atlases.
 */
#include "vantor/shapes/AssetManager.h"

#include <algorithm>

namespace vantor::shapes {

void AssetManager::addTexture(const std::string& name, std::shared_ptr<Texture> texture) {
  textures[name] = std::move(texture);
}

void AssetManager::addTextureAtlas(const std::string& name, std::shared_ptr<TextureAtlas> atlas) {
  // The linear search keeps the list in insertion order; an atlas added again under its name takes
  // over the old one's rank in lookups.
  auto known = std::find_if(atlases.begin(), atlases.end(), [&](const auto& entry) { return entry.first == name; });
  if (known != atlases.end())
    known->second = std::move(atlas);
  else
    atlases.emplace_back(name, std::move(atlas));
}

std::shared_ptr<Texture> AssetManager::getTexture(const std::string& name) const {
  if (auto it = textures.find(name); it != textures.end()) return it->second;
  for (const auto& entry : atlases)
    if (auto piece = entry.second->getTexture(name)) return piece;
  return nullptr;
}

}  // namespace vantor::shapes
