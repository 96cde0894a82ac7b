#pragma once
// A picture that images show: a rectangle of width x height pixels whose pixels come
// from part of a surface in memory. A texture may be a region of another
// one; it keeps that one alive, so replacing a texture elsewhere never pulls the
// surface from under a texture cut from it. Where a texture has no pixels (the
// trimmed margin of an atlas piece, or a region reaching past its parent) it is
// transparent.

#include <memory>
#include <optional>

#include "platform/Geometry.h"
#include "platform/Pixels.h"
#include "platform/Render.h"

namespace vantor::shapes {

class Texture {
 public:
  virtual ~Texture() = default;
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // A texture of its own made from the pixels; an empty picture gives one that has
  // no surface and shows nothing.
  static std::shared_ptr<Texture> frompixels(const platform::Pixels& pixels);
  // A fully transparent texture of that size (each side at least 0).
  static std::shared_ptr<Texture> blank(int width, int height);
  // The region of the parent, in the parent's pixels. An atlas piece also gives its
  // frame (its untrimmed rectangle, relative to the region: x and y at or below 0),
  // and rotated when the region holds it turned a quarter clockwise.
  static std::shared_ptr<Texture> fromtexture(std::shared_ptr<const Texture> parent, const platform::Rect& region,
                                              const std::optional<platform::Rect>& frame = std::nullopt,
                                              bool rotated = false);

  double width() const { return w; }
  double height() const { return h; }
  // The part of the rectangle that holds pixels, in the texture's own pixels.
  const platform::Rect& content() const { return shown; }
  // Where a point of the texture lies on the surface.
  platform::Point texel(platform::Point p) const { return tosurface.apply(p); }
  virtual const platform::Texture& surface() const = 0;

 protected:
  // The whole of its surface.
  Texture(double width, double height);
  Texture(double width, double height, const platform::Rect& content, const platform::Matrix& tosurface);

 private:
  double w, h;
  platform::Rect shown;
  platform::Matrix tosurface;
};

}  // namespace vantor::shapes
