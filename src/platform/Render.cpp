#include "platform/Render.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/Raster.h"
#include "platform/Stagestate.h"
#include "platform/TextureAccess.h"

namespace platform {

namespace {

std::uint32_t tocolour(std::uint32_t rgb, double alpha) {
  const double a = std::isnan(alpha) ? 0.0 : std::clamp(alpha, 0.0, 1.0);
  return static_cast<std::uint32_t>(std::lround(a * 255)) << 24 | (rgb & 0xFFFFFF);
}

bool drawable(Point p) { return std::abs(p.x) < raster::FARTHEST && std::abs(p.y) < raster::FARTHEST; }

// The first pixel whose centre lies at or after v, a drawable coordinate.
int firstcentre(double v) { return raster::ceilint(v - 0.5); }

// Notes a drawing for the loop: the window needs the stage again, and once the
// screen has been drawn into, the stage is worth showing.
void drawn() {
  auto& s = stage();
  s.picturechanged = true;
  if (s.target && s.target == s.screen) s.screendrawn = true;
}

Pixels* drawingtarget() { return TextureAccess::picture(stage().target); }

}  // namespace

Texture::~Texture() { release(); }

Texture::Texture(Texture&& other) noexcept { *this = std::move(other); }

Texture& Texture::operator=(Texture&& other) noexcept {
  if (this != &other) {
    release();
    picture = std::move(other.picture);
    texels = other.texels;
    // The drawing target and the stage's screen follow the picture.
    auto& s = stage();
    if (s.target == &other) s.target = this;
    if (s.screen == &other) s.screen = this;
  }
  return *this;
}

void Texture::release() {
  auto& s = stage();
  if (s.target == this) s.target = nullptr;
  if (s.screen == this) s.screen = nullptr;
  picture.reset();
}

Texture Texture::frompixels(const Pixels& pixels) {
  const std::size_t size = static_cast<std::size_t>(std::max(pixels.width, 0)) * std::max(pixels.height, 0);
  if (pixels.width <= 0 || pixels.height <= 0 || pixels.argb.size() < size) return {};
  Texture texture;
  texture.picture = std::make_unique<Pixels>(
      Pixels{pixels.width, pixels.height, {pixels.argb.begin(), pixels.argb.begin() + static_cast<long>(size)}});
  texture.texels = raster::classify(*texture.picture);
  return texture;
}

Texture Texture::rendertarget(int width, int height) {
  if (width <= 0 || height <= 0) return {};
  Texture texture;
  texture.picture = std::make_unique<Pixels>(
      Pixels{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, 0)});
  return texture;
}

void settarget(const Texture* target) {
  stage().target = target && *target ? target : nullptr;
  if (stage().target) TextureAccess::drawinto(*stage().target);
}

const Texture* currenttarget() { return stage().target; }

void setscreen(const Texture* screen) {
  auto& s = stage();
  if (screen != s.screen) s.screendrawn = false;
  s.screen = screen;
  s.picturechanged = true;
}

void setstagesize(int width, int height) {
  stage().picturechanged = true;
  stage().stagewidth = width;
  stage().stageheight = height;
}

void setviewport(const Rect& viewport) {
  stage().viewport = viewport;
  stage().picturechanged = true;
}

Rect viewport() { return stage().viewport; }

void clear(std::uint32_t rgb, double alpha) {
  Pixels* target = drawingtarget();
  if (!target) return;
  drawn();
  raster::fill(*target, tocolour(rgb, alpha));
}

namespace {

// The vertices placed on the target; false when one of them is not drawable.
bool place(std::span<const Vertex> vertices, const Matrix& matrix, std::span<raster::Corner> corners) {
  for (std::size_t k = 0; k < corners.size(); ++k) {
    const Vertex& v = vertices[k];
    const Point p = matrix.apply(v.position);
    if (!drawable(p)) return false;
    corners[k] = {p.x, p.y, v.texel.x, v.texel.y};
  }
  return true;
}

}  // namespace

void drawtriangles(std::span<const Vertex> vertices, const Matrix& matrix, Paint paint, const Texture* texture,
                   bool smooth) {
  Pixels* target = drawingtarget();
  const Pixels* picture = TextureAccess::picture(texture);
  const std::uint32_t colour = tocolour(paint.rgb, paint.alpha);
  if (!target || (texture && !picture) || (colour >> 24) == 0) return;
  drawn();
  for (std::size_t i = 0; i + 3 <= vertices.size(); i += 3) {
    raster::Corner corners[3];
    if (place(vertices.subspan(i, 3), matrix, corners)) raster::polygon(*target, corners, picture, colour, smooth);
  }
}

namespace {

// What the game draws most goes straight to the rasteriser's rectangle copies and
// fills: a quad upright on the target, its picture (if any) upright and not
// mirrored, whole texels at its corners. Each covers the pixels whose centres lie
// inside it, as its two triangles would. False when the quad is no such one.
bool drawupright(const std::array<Vertex, 4>& c, const Matrix& matrix, Paint paint, const Texture* texture,
                 bool smooth) {
  const bool rectangle = matrix.b == 0 && matrix.c == 0 && c[0].position.y == c[1].position.y &&
                         c[2].position.y == c[3].position.y && c[0].position.x == c[2].position.x &&
                         c[1].position.x == c[3].position.x;
  if (!rectangle) return false;
  const Point a = matrix.apply(c[0].position), b = matrix.apply(c[3].position);
  if (!drawable(a) || !drawable(b)) return true;
  const int left = firstcentre(std::min(a.x, b.x)), right = firstcentre(std::max(a.x, b.x));
  const int top = firstcentre(std::min(a.y, b.y)), bottom = firstcentre(std::max(a.y, b.y));
  const raster::Box box{left, top, right - left, bottom - top};
  Pixels* target = drawingtarget();
  const std::uint32_t colour = tocolour(paint.rgb, paint.alpha);
  if (!texture) {
    if (target && (colour >> 24) != 0) {
      drawn();
      raster::fillrect(*target, box, colour);
    }
    return true;
  }
  const Pixels* picture = TextureAccess::picture(texture);
  const Point from = c[0].texel, to = c[3].texel;
  const bool upright = c[1].texel.x == to.x && c[1].texel.y == from.y && c[2].texel.x == from.x &&
                       c[2].texel.y == to.y && a.x < b.x && a.y < b.y && from.x < to.x && from.y < to.y;
  if (!picture || !upright || !(from.x >= 0 && from.y >= 0 && to.x <= picture->width && to.y <= picture->height))
    return false;
  // On the picture, the texels convert to ints, and whole ones come back unchanged.
  const int sx = static_cast<int>(from.x), sy = static_cast<int>(from.y);
  const raster::Box source{sx, sy, static_cast<int>(to.x) - sx, static_cast<int>(to.y) - sy};
  if (sx != from.x || sy != from.y || sx + source.w != to.x || sy + source.h != to.y) return false;
  const bool unscaled = box.w == source.w && box.h == source.h;
  // Smoothing changes nothing texel for pixel; scaled, it blends neighbours.
  if (smooth && !unscaled) return false;
  if (!target || (colour >> 24) == 0) return true;
  drawn();
  if (unscaled)
    raster::copy(*target, *picture, TextureAccess::texels(*texture), source, box.x, box.y, colour);
  else
    raster::copyscaled(*target, *picture, source, box, colour);
  return true;
}

}  // namespace

void drawquad(const std::array<Vertex, 4>& corners, const Matrix& matrix, Paint paint, const Texture* texture,
              bool smooth) {
  if (texture && !*texture) return;
  if (drawupright(corners, matrix, paint, texture, smooth)) return;
  const auto& c = corners;
  // Drawn whole, a convex quad covers the centres its two triangles would, in one
  // pass over its rows; a picture maps onto it as onto them when it is a
  // parallelogram in both places.
  const std::array<Vertex, 4> round{c[0], c[1], c[3], c[2]};
  raster::Corner placed[4];
  auto parallel = [&](Point Vertex::*p) {
    const Point a = c[0].*p, b = c[1].*p, d = c[2].*p, e = c[3].*p;
    return e.x - b.x == d.x - a.x && e.y - b.y == d.y - a.y;
  };
  Pixels* target = drawingtarget();
  const std::uint32_t colour = tocolour(paint.rgb, paint.alpha);
  if (place(round, matrix, placed) && raster::convex(placed) &&
      (!texture || (parallel(&Vertex::position) && parallel(&Vertex::texel)))) {
    if (!target || (colour >> 24) == 0) return;
    drawn();
    raster::polygon(*target, placed, TextureAccess::picture(texture), colour, smooth);
    return;
  }
  const std::array<Vertex, 6> triangles{c[0], c[1], c[2], c[1], c[3], c[2]};
  drawtriangles(triangles, matrix, paint, texture, smooth);
}

}  // namespace platform
