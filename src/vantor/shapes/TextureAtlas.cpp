/*
 * Cuts every described piece out of the picture once, at construction, and then serves the pieces
 * by name. They show the picture's own surface, so no pixels are copied.
 */
#include "vantor/shapes/TextureAtlas.h"

namespace vantor::shapes {

namespace {

// Without a frame the piece was not trimmed, and fromtexture sizes it by its region.
std::optional<platform::Rect> untrimmed(const std::optional<platform::AtlasFrame>& frame) {
  if (!frame) return std::nullopt;
  return platform::Rect{frame->x, frame->y, frame->width, frame->height};
}

}  // namespace

TextureAtlas::TextureAtlas(const std::shared_ptr<Texture>& texture, const platform::TextureAtlas& description) {
  for (const auto& piece : description.subtextures)
    pieces[piece.name] = Texture::fromtexture(texture, {piece.x, piece.y, piece.width, piece.height},
                                              untrimmed(piece.frame), piece.rotated);
}

std::shared_ptr<Texture> TextureAtlas::getTexture(const std::string& name) const {
  auto it = pieces.find(name);
  return it == pieces.end() ? nullptr : it->second;
}

}  // namespace vantor::shapes
