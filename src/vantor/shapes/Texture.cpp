#include "vantor/shapes/Texture.h"

#include <algorithm>
#include <utility>

namespace vantor::shapes {

namespace {

using platform::Matrix;
using platform::Point;
using platform::Rect;

// A texture with a surface of its own.
class PictureTexture : public Texture {
 public:
  PictureTexture(platform::Texture picture, int width, int height)
      : Texture(width, height), picture(std::move(picture)) {}
  const platform::Texture& surface() const override { return picture; }

 private:
  platform::Texture picture;
};

// A region of another texture, shown through that one's surface.
class SubTexture : public Texture {
 public:
  SubTexture(std::shared_ptr<const Texture> parent, double width, double height, const Rect& content,
             const Matrix& tosurface)
      : Texture(width, height, content, tosurface), parent(std::move(parent)) {}
  const platform::Texture& surface() const override { return parent->surface(); }

 private:
  std::shared_ptr<const Texture> parent;
};

Rect intersect(const Rect& a, const Rect& b) {
  double left = std::max(a.x, b.x), top = std::max(a.y, b.y);
  double right = std::min(a.x + a.width, b.x + b.width), bottom = std::min(a.y + a.height, b.y + b.height);
  return {left, top, std::max(0.0, right - left), std::max(0.0, bottom - top)};
}

Matrix inverse(const Matrix& m) {
  double det = m.a * m.d - m.b * m.c;
  return {
      m.d / det, -m.b / det, -m.c / det, m.a / det, (m.c * m.ty - m.d * m.tx) / det, (m.b * m.tx - m.a * m.ty) / det};
}

// The rectangle the matrix takes r to; exact for the quarter turns textures use.
Rect bounds(const Matrix& m, const Rect& r) {
  Point a = m.apply({r.x, r.y}), b = m.apply({r.x + r.width, r.y + r.height});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

int atleastzero(int n) { return std::max(n, 0); }

}  // namespace

Texture::Texture(double width, double height) : Texture(width, height, {0, 0, width, height}, Matrix{}) {}

Texture::Texture(double width, double height, const platform::Rect& content, const platform::Matrix& tosurface)
    : w(width), h(height), shown(content), tosurface(tosurface) {}

std::shared_ptr<Texture> Texture::frompixels(const platform::Pixels& pixels) {
  return std::make_shared<PictureTexture>(platform::Texture::frompixels(pixels), atleastzero(pixels.width),
                                          atleastzero(pixels.height));
}

std::shared_ptr<Texture> Texture::blank(int width, int height) {
  width = atleastzero(width);
  height = atleastzero(height);
  // A render target starts transparent, so no pixels need to be made and sent.
  return std::make_shared<PictureTexture>(platform::Texture::rendertarget(width, height), width, height);
}

std::shared_ptr<Texture> Texture::fromtexture(std::shared_ptr<const Texture> parent, const platform::Rect& region,
                                              const std::optional<platform::Rect>& frame, bool rotated) {
  const Rect& r = region;
  // From the texture's own pixels to the parent's: past the trimmed margin, then
  // into the region, turned back a quarter when the region holds it turned.
  Matrix local{1, 0, 0, 1, frame ? frame->x : 0, frame ? frame->y : 0};
  local.concat(rotated ? Matrix{0, 1, -1, 0, r.x + r.width, r.y} : Matrix{1, 0, 0, 1, r.x, r.y});
  double width = std::max(0.0, frame ? frame->width : rotated ? r.height : r.width);
  double height = std::max(0.0, frame ? frame->height : rotated ? r.width : r.height);
  Rect content = intersect(bounds(inverse(local), intersect(r, parent->content())), {0, 0, width, height});
  Matrix tosurface = local;
  tosurface.concat(parent->tosurface);
  return std::make_shared<SubTexture>(std::move(parent), width, height, content, tosurface);
}

}  // namespace vantor::shapes
