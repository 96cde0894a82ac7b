#include "platform/Render.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "SdlState.h"

namespace platform {

struct TextureAccess {
  static SDL_Texture* handle(const Texture* texture) {
    return texture ? static_cast<SDL_Texture*>(texture->handle) : nullptr;
  }

  static Texture wrap(SDL_Texture* raw, int width, int height) {
    Texture texture;
    if (!raw) return texture;
    SDL_SetTextureBlendMode(raw, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(raw, SDL_ScaleModeNearest);
    texture.handle = raw;
    texture.w = width;
    texture.h = height;
    texture.generation = sdl().generation;
    return texture;
  }
};

namespace {

// The software rasteriser works in fixed point; corners beyond this overflow it.
constexpr double FARTHEST = 1 << 24;

SDL_Color tocolour(std::uint32_t rgb, double alpha) {
  double a = std::isnan(alpha) ? 0.0 : std::clamp(alpha, 0.0, 1.0);
  return {static_cast<Uint8>((rgb >> 16) & 0xFF), static_cast<Uint8>((rgb >> 8) & 0xFF),
          static_cast<Uint8>(rgb & 0xFF), static_cast<Uint8>(std::lround(a * 255))};
}

// A renderer that can only place corners on whole pixels gets the whole pixel at
// or after v - 0.5: an edge at v then covers the same pixel centres as it would
// at v, so straight axis-aligned edges land exactly where sampling at pixel
// centres puts them, and others within half a pixel.
Point placed(Point p) {
  if (!sdl().wholepixelcorners) return p;
  return {std::ceil(p.x - 0.5), std::ceil(p.y - 0.5)};
}

bool drawable(Point p) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::abs(p.x) < FARTHEST && std::abs(p.y) < FARTHEST;
}

// Whether the texture runs across the triangle turned: along one screen axis its
// coordinates change in the other direction of the picture.
bool turned(const SDL_Vertex (&t)[3]) {
  double ex1 = t[1].position.x - t[0].position.x, ey1 = t[1].position.y - t[0].position.y;
  double ex2 = t[2].position.x - t[0].position.x, ey2 = t[2].position.y - t[0].position.y;
  double u1 = t[1].tex_coord.x - t[0].tex_coord.x, u2 = t[2].tex_coord.x - t[0].tex_coord.x;
  double v1 = t[1].tex_coord.y - t[0].tex_coord.y, v2 = t[2].tex_coord.y - t[0].tex_coord.y;
  // The change of u along y and of v along x, times the triangle's doubled area.
  return u2 * ex1 - u1 * ex2 != 0 || v1 * ey2 - v2 * ey1 != 0;
}

// The software renderer tests every pixel of a filled triangle's bounding box
// (and, blending, fills and blends a scratch picture that size), so a long slanted
// sliver such as a line costs as much as its whole box. Such a triangle is drawn
// in strips across its longer side, each clipped to the part of the strip the
// triangle reaches; a clip only leaves pixels out, so each strip draws exactly the
// pixels the whole triangle would draw there, and the strips do not overlap.
// A strip is as long as makes the pixels it tests beside the triangle cost about as
// much as one more call: 16 pixels at a slope of one, longer as the slope flattens.
constexpr float STRIP = 16;
constexpr float LARGEBOX = 64 * 64;

void fillinstrips(SDL_Renderer* r, const SDL_Vertex (&t)[3]) {
  auto [left, right] = std::minmax({t[0].position.x, t[1].position.x, t[2].position.x});
  auto [top, bottom] = std::minmax({t[0].position.y, t[1].position.y, t[2].position.y});
  // Strips are cut along v, the longer side; u runs along each strip.
  const bool columns = right - left > bottom - top;
  auto u = [&](const SDL_Vertex& p) { return columns ? p.position.y : p.position.x; };
  auto v = [&](const SDL_Vertex& p) { return columns ? p.position.x : p.position.y; };
  const int first = static_cast<int>(std::floor(columns ? left : top));
  const int last = static_cast<int>(std::ceil(columns ? right : bottom));
  const float slope = (columns ? bottom - top : right - left) / static_cast<float>(last - first);
  const int strip = static_cast<int>(STRIP / std::sqrt(std::max(slope, 1.0F / 4096)));
  for (int lo = first; lo < last; lo += strip) {
    const int hi = std::min(lo + strip, last);
    float umin = INFINITY, umax = -INFINITY;
    auto reach = [&](float at) {
      umin = std::min(umin, at);
      umax = std::max(umax, at);
    };
    for (int k = 0; k < 3; ++k) {
      const SDL_Vertex &a = t[k], &b = t[(k + 1) % 3];
      if (v(a) >= lo && v(a) <= hi) reach(u(a));
      for (float edge : {static_cast<float>(lo), static_cast<float>(hi)})
        if ((v(a) - edge) * (v(b) - edge) < 0) reach(u(a) + (edge - v(a)) * (u(b) - u(a)) / (v(b) - v(a)));
    }
    if (umin > umax) continue;
    // A pixel beyond either side for the rounding of the renderer's own edge tests.
    const int from = static_cast<int>(std::floor(umin)) - 1, to = static_cast<int>(std::ceil(umax)) + 1;
    const SDL_Rect clip = columns ? SDL_Rect{lo, from, hi - lo, to - from} : SDL_Rect{from, lo, to - from, hi - lo};
    SDL_RenderSetClipRect(r, &clip);
    SDL_RenderGeometry(r, nullptr, t, 3, nullptr, 0);
  }
  SDL_RenderSetClipRect(r, nullptr);
}

// A large box that the triangle covers a small part of. Half an upright rectangle
// covers half its box and stays whole: the renderer fills two such halves in one
// call as a rectangle, which blends with other rounding than a triangle.
bool sliver(const SDL_Vertex (&t)[3]) {
  auto [left, right] = std::minmax({t[0].position.x, t[1].position.x, t[2].position.x});
  auto [top, bottom] = std::minmax({t[0].position.y, t[1].position.y, t[2].position.y});
  const float box = (right - left) * (bottom - top);
  const SDL_FPoint a = t[0].position, b = t[1].position, c = t[2].position;
  const float twicearea = std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
  return box > LARGEBOX && twicearea < box / 2;
}

// Notes a drawing for the loop: the window needs the stage again, and once the
// screen has been drawn into, the stage is worth showing.
void drawn() {
  auto& s = sdl();
  s.picturechanged = true;
  if (s.target && s.target == s.screen) s.screendrawn = true;
}

// Switches the renderer without touching the remembered target.
void pointrendererat(const Texture* target) { SDL_SetRenderTarget(sdl().renderer, TextureAccess::handle(target)); }

}  // namespace

Texture::~Texture() { release(); }

Texture::Texture(Texture&& other) noexcept { *this = std::move(other); }

Texture& Texture::operator=(Texture&& other) noexcept {
  if (this != &other) {
    release();
    handle = std::exchange(other.handle, nullptr);
    w = other.w;
    h = other.h;
    generation = other.generation;
    // The renderer's target and the stage's screen follow the picture.
    auto& s = sdl();
    if (s.target == &other) s.target = this;
    if (s.screen == &other) s.screen = this;
  }
  return *this;
}

void Texture::release() {
  auto& s = sdl();
  if (s.target == this) settarget(nullptr);
  if (s.screen == this) s.screen = nullptr;
  if (handle && s.renderer && generation == s.generation) SDL_DestroyTexture(static_cast<SDL_Texture*>(handle));
  handle = nullptr;
}

Texture Texture::frompixels(const Pixels& pixels) {
  auto* r = sdl().renderer;
  if (!r || pixels.width <= 0 || pixels.height <= 0 ||
      pixels.argb.size() < static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height))
    return {};
  SDL_Texture* raw =
      SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height);
  if (raw) SDL_UpdateTexture(raw, nullptr, pixels.argb.data(), pixels.width * 4);
  return TextureAccess::wrap(raw, pixels.width, pixels.height);
}

Texture Texture::rendertarget(int width, int height) {
  auto* r = sdl().renderer;
  if (!r || width <= 0 || height <= 0) return {};
  Texture texture = TextureAccess::wrap(
      SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height), width, height);
  if (texture) {
    pointrendererat(&texture);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
    SDL_RenderClear(r);
    pointrendererat(sdl().target);
  }
  return texture;
}

void settarget(const Texture* target) {
  auto& s = sdl();
  s.target = target && *target ? target : nullptr;
  if (s.renderer) pointrendererat(s.target);
}

const Texture* currenttarget() { return sdl().target; }

void clear(std::uint32_t rgb, double alpha) {
  auto* r = sdl().renderer;
  if (!r) return;
  drawn();
  SDL_Color c = tocolour(rgb, alpha);
  SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
  SDL_RenderClear(r);
}

void drawtriangles(std::span<const Vertex> vertices, const Matrix& matrix, Paint paint, const Texture* texture,
                   bool smooth) {
  auto* r = sdl().renderer;
  SDL_Texture* raw = TextureAccess::handle(texture);
  if (!r || (texture && !raw)) return;
  SDL_Color colour = tocolour(paint.rgb, paint.alpha);
  if (colour.a == 0) return;
  drawn();
  double uscale = raw ? 1.0 / texture->width() : 0.0;
  double vscale = raw ? 1.0 / texture->height() : 0.0;
  if (raw) SDL_SetTextureScaleMode(raw, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  static std::vector<SDL_Vertex> out;
  out.clear();
  // The software renderer blends a shape by filling a scratch picture the size of
  // its bounding box and blending all of that, so a long slanted line costs as much
  // as a full screen. An opaque colour comes out the same written straight in.
  const bool software = sdl().wholepixelcorners;
  const bool straightin = !raw && colour.a == SDL_ALPHA_OPAQUE && software;
  if (straightin) SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  auto flush = [&] {
    if (!out.empty()) SDL_RenderGeometry(r, raw, out.data(), static_cast<int>(out.size()), nullptr, 0);
    out.clear();
  };
  for (std::size_t i = 0; i + 3 <= vertices.size(); i += 3) {
    SDL_Vertex triangle[3];
    bool keep = true;
    for (std::size_t k = 0; k < 3; ++k) {
      const Vertex& v = vertices[i + k];
      Point p = placed(matrix.apply(v.position));
      keep = keep && drawable(p);
      triangle[k] = {{static_cast<float>(p.x), static_cast<float>(p.y)},
                     colour,
                     {static_cast<float>(v.texel.x * uscale), static_cast<float>(v.texel.y * vscale)}};
    }
    if (!keep) continue;
    // The software renderer copies two triangles that make an upright rectangle as
    // one rectangle, mirrored at most, so a picture turned a quarter would come out
    // mirrored. Such triangles go to it one at a time, in drawing order.
    if (raw && software && turned(triangle)) {
      flush();
      SDL_RenderGeometry(r, raw, triangle, 3, nullptr, 0);
    } else if (!raw && software && sliver(triangle)) {
      flush();
      fillinstrips(r, triangle);
    } else {
      out.insert(out.end(), triangle, triangle + 3);
    }
  }
  flush();
  if (straightin) SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
}

namespace {

Point minus(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
bool same(Point a, Point b) { return a.x == b.x && a.y == b.y; }
Point times(Point a, double f) { return {a.x * f, a.y * f}; }
double sign(double v) { return v < 0 ? -1 : 1; }
bool whole(double v) { return v == std::floor(v); }

// Two edges from one corner that run along the two axes, neither of them empty.
bool alongaxes(Point a, Point b) {
  return (a.x == 0 && b.y == 0 && a.y != 0 && b.x != 0) || (a.y == 0 && b.x == 0 && a.x != 0 && b.y != 0);
}

// The software renderer samples a texture across triangles only roughly, and takes
// two triangles that make an upright rectangle for a plain copy, mirrored at most.
// So a quad upright on the screen whose picture runs turned a quarter, with whole
// texels at its corners, is copied here, turned and mirrored as its corners say.
// False when the quad is no such one.
bool copyturned(const std::array<Vertex, 4>& c, const Matrix& matrix, Paint paint, const Texture* texture,
                bool smooth) {
  auto* r = sdl().renderer;
  SDL_Texture* raw = TextureAccess::handle(texture);
  if (!r || !raw || !sdl().wholepixelcorners) return false;
  std::array<Point, 4> p;
  for (std::size_t i = 0; i < p.size(); ++i) {
    p[i] = placed(matrix.apply(c[i].position));
    if (!drawable(p[i])) return false;
  }
  const Point e1 = minus(p[1], p[0]), e2 = minus(p[2], p[0]);
  const Point f1 = minus(c[1].texel, c[0].texel), f2 = minus(c[2].texel, c[0].texel);
  bool parallelogram = same(minus(p[3], p[1]), e2) && same(minus(c[3].texel, c[1].texel), f2);
  if (!parallelogram || !alongaxes(e1, e2) || !alongaxes(f1, f2)) return false;
  // The screen directions of the picture's rows (u) and columns (v).
  const Point du = f1.y == 0 ? times(e1, sign(f1.x)) : times(e2, sign(f2.x));
  const Point dv = f1.x == 0 ? times(e1, sign(f1.y)) : times(e2, sign(f2.y));
  if (du.x != 0) return false;  // not turned
  double sx = std::min({c[0].texel.x, c[1].texel.x, c[2].texel.x});
  double sy = std::min({c[0].texel.y, c[1].texel.y, c[2].texel.y});
  double sw = std::abs(f1.x + f2.x), sh = std::abs(f1.y + f2.y);
  if (!whole(sx) || !whole(sy) || !whole(sw) || !whole(sh)) return false;
  SDL_Color colour = tocolour(paint.rgb, paint.alpha);
  if (colour.a == 0) return true;
  // Turned a quarter clockwise, rows run down the screen and columns to the left;
  // the rectangle is turned about its centre, so it starts with the sides swapped.
  int flip = (du.y < 0 ? SDL_FLIP_HORIZONTAL : 0) | (dv.x > 0 ? SDL_FLIP_VERTICAL : 0);
  double w = std::abs(e1.x + e2.x), h = std::abs(e1.y + e2.y);
  double cx = std::min({p[0].x, p[1].x, p[2].x}) + w / 2, cy = std::min({p[0].y, p[1].y, p[2].y}) + h / 2;
  SDL_Rect source{static_cast<int>(sx), static_cast<int>(sy), static_cast<int>(sw), static_cast<int>(sh)};
  SDL_FRect dest{static_cast<float>(cx - h / 2), static_cast<float>(cy - w / 2), static_cast<float>(h),
                 static_cast<float>(w)};
  SDL_SetTextureScaleMode(raw, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  SDL_SetTextureColorMod(raw, colour.r, colour.g, colour.b);
  SDL_SetTextureAlphaMod(raw, colour.a);
  SDL_RenderCopyExF(r, raw, &source, &dest, 90.0, nullptr, static_cast<SDL_RendererFlip>(flip));
  drawn();
  SDL_SetTextureColorMod(raw, 255, 255, 255);
  SDL_SetTextureAlphaMod(raw, 255);
  return true;
}

// The software renderer fills two triangles that make an upright rectangle, from
// its top-left corner to its bottom-right, as that rectangle, but it takes many
// times as long to find that out as to be told. Other rectangles (mirrored, empty)
// it fills its own way, and are left to it. False when not drawn here.
bool fillupright(Point topleft, Point bottomright, const Matrix& matrix, Paint paint) {
  auto& s = sdl();
  if (!s.renderer || !s.wholepixelcorners) return false;
  const Point a = placed(matrix.apply(topleft)), b = placed(matrix.apply(bottomright));
  if (!drawable(a) || !drawable(b) || !(b.x > a.x && b.y > a.y)) return false;
  const SDL_Color colour = tocolour(paint.rgb, paint.alpha);
  if (colour.a == 0) return true;
  drawn();
  const SDL_FRect rect{static_cast<float>(a.x), static_cast<float>(a.y), static_cast<float>(b.x - a.x),
                       static_cast<float>(b.y - a.y)};
  const bool opaque = colour.a == SDL_ALPHA_OPAQUE;
  if (opaque) SDL_SetRenderDrawBlendMode(s.renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(s.renderer, colour.r, colour.g, colour.b, colour.a);
  SDL_RenderFillRectF(s.renderer, &rect);
  if (opaque) SDL_SetRenderDrawBlendMode(s.renderer, SDL_BLENDMODE_BLEND);
  return true;
}

}  // namespace

void drawquad(const std::array<Vertex, 4>& corners, const Matrix& matrix, Paint paint, const Texture* texture,
              bool smooth) {
  if (copyturned(corners, matrix, paint, texture, smooth)) return;
  const auto& c = corners;
  // An upright rectangle is cut along 0-3 instead: the two halves cover the same
  // pixels, and the software renderer then copies it whole, which keeps its
  // texture sampling exact.
  bool upright = matrix.b == 0 && matrix.c == 0 && c[0].position.y == c[1].position.y &&
                 c[2].position.y == c[3].position.y && c[0].position.x == c[2].position.x &&
                 c[1].position.x == c[3].position.x;
  if (upright && !texture && fillupright(c[0].position, c[3].position, matrix, paint)) return;
  const std::array<Vertex, 6> triangles = upright ? std::array<Vertex, 6>{c[0], c[1], c[3], c[0], c[3], c[2]}
                                                  : std::array<Vertex, 6>{c[0], c[1], c[2], c[1], c[3], c[2]};
  drawtriangles(triangles, matrix, paint, texture, smooth);
}

Pixels readpixels(const Texture* target) {
  Pixels pixels;
  auto* r = sdl().renderer;
  if (!r || (target && !*target)) return pixels;
  pointrendererat(target);
  SDL_GetRendererOutputSize(r, &pixels.width, &pixels.height);
  pixels.argb.resize(static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height));
  if (SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.argb.data(), pixels.width * 4) != 0)
    pixels = {};
  pointrendererat(sdl().target);
  return pixels;
}

void setscreen(const Texture* screen) {
  auto& s = sdl();
  if (screen != s.screen) s.screendrawn = false;
  s.screen = screen;
  s.picturechanged = true;
}

void setstagesize(int width, int height) {
  sdl().picturechanged = true;
  sdl().stagewidth = width;
  sdl().stageheight = height;
}

void setviewport(const Rect& viewport) {
  sdl().viewport = viewport;
  sdl().picturechanged = true;
}

Rect viewport() { return sdl().viewport; }

namespace {

// The software renderer scales the screen into the window and blends it over the
// background at some seventy instructions a window pixel. This does the same sums
// (nearest sampling from the middle of each step, the same rounding of the blend)
// once per screen pixel, repeats them along the rows and copies whole rows down,
// then hands the window a finished picture to copy. False, with nothing drawn,
// where it does not apply: another renderer or window format, or a view port
// reaching past the window, where the renderer clips its own way.
bool drawstagebyhand(SDL_Rect dest) {
  auto& s = sdl();
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(s.renderer, &width, &height);
  const bool inside = dest.x >= 0 && dest.y >= 0 && dest.w > 0 && dest.h > 0 && dest.x + dest.w <= width &&
                      dest.y + dest.h <= height;
  if (!s.wholepixelcorners || !inside || SDL_GetWindowPixelFormat(s.window) != SDL_PIXELFORMAT_RGB888) return false;
  if (!s.stagepicture || s.stagepicturewidth != width || s.stagepictureheight != height) {
    if (s.stagepicture) SDL_DestroyTexture(s.stagepicture);
    s.stagepicture =
        SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width, height);
    s.stagepicturewidth = width;
    s.stagepictureheight = height;
    if (!s.stagepicture) return false;
  }
  // A screen that is no render target cannot be read back; the renderer copies it.
  int access = 0;
  SDL_QueryTexture(TextureAccess::handle(s.screen), nullptr, &access, nullptr, nullptr);
  if (access != SDL_TEXTUREACCESS_TARGET) return false;
  const Pixels screen = readpixels(s.screen);
  if (screen.argb.empty()) return false;
  void* locked = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(s.stagepicture, nullptr, &locked, &pitch) != 0) return false;
  const std::uint32_t background = s.background & 0xFFFFFF;
  const int sourcewidth = std::min(screen.width, s.stagewidth), sourceheight = std::min(screen.height, s.stageheight);
  const std::uint64_t xstep = (static_cast<std::uint64_t>(sourcewidth) << 16) / static_cast<unsigned>(dest.w);
  const std::uint64_t ystep = (static_cast<std::uint64_t>(sourceheight) << 16) / static_cast<unsigned>(dest.h);
  std::vector<std::uint32_t> blended(static_cast<std::size_t>(sourcewidth));
  auto over = [&](std::uint32_t pixel) {
    const std::uint32_t a = pixel >> 24;
    if (a == 255) return pixel & 0xFFFFFF;
    if (a == 0) return background;
    std::uint32_t out = 0;
    for (int shift : {16, 8, 0}) {
      const std::uint32_t c = ((pixel >> shift) & 0xFF) * a / 255;
      out |= (c + (255 - a) * ((background >> shift) & 0xFF) / 255) << shift;
    }
    return out;
  };
  auto line = [&](int y) { return reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(locked) + y * pitch); };
  int lastrow = -1;
  for (int y = 0; y < height; ++y) {
    std::uint32_t* out = line(y);
    if (y < dest.y || y >= dest.y + dest.h) {
      std::fill(out, out + width, background);
      continue;
    }
    const int row = static_cast<int>((ystep / 2 + static_cast<std::uint64_t>(y - dest.y) * ystep) >> 16);
    if (row == lastrow) {
      std::copy(line(y - 1), line(y - 1) + width, out);
      continue;
    }
    lastrow = row;
    const std::uint32_t* source = screen.argb.data() + static_cast<std::size_t>(row) * screen.width;
    std::transform(source, source + sourcewidth, blended.begin(), over);
    std::fill(out, out + dest.x, background);
    for (int i = 0; i < dest.w; ++i)
      out[dest.x + i] = blended[static_cast<std::size_t>((xstep / 2 + static_cast<std::uint64_t>(i) * xstep) >> 16)];
    std::fill(out + dest.x + dest.w, out + width, background);
  }
  SDL_UnlockTexture(s.stagepicture);
  SDL_SetTextureBlendMode(s.stagepicture, SDL_BLENDMODE_NONE);
  pointrendererat(nullptr);
  SDL_RenderCopy(s.renderer, s.stagepicture, nullptr, nullptr);
  return true;
}

}  // namespace

void drawstage() {
  auto& s = sdl();
  if (!s.renderer) return;
  const bool shown = s.screen && *s.screen && s.stagewidth > 0 && s.stageheight > 0;
  // Only the part of the screen that lies on the stage is seen.
  const int w = shown ? std::min(s.screen->width(), s.stagewidth) : 0;
  const int h = shown ? std::min(s.screen->height(), s.stageheight) : 0;
  const SDL_FRect dest{static_cast<float>(s.viewport.x), static_cast<float>(s.viewport.y),
                       static_cast<float>(w * (s.viewport.width / std::max(s.stagewidth, 1))),
                       static_cast<float>(h * (s.viewport.height / std::max(s.stageheight, 1)))};
  // The software renderer places the copy at the whole pixels it truncates to.
  const SDL_Rect whole{static_cast<int>(dest.x), static_cast<int>(dest.y), static_cast<int>(dest.w),
                       static_cast<int>(dest.h)};
  if (!shown || !drawstagebyhand(whole)) {
    pointrendererat(nullptr);
    SDL_Color bg = tocolour(s.background, 1.0);
    SDL_SetRenderDrawColor(s.renderer, bg.r, bg.g, bg.b, bg.a);
    SDL_RenderClear(s.renderer);
    if (shown) {
      SDL_Rect source{0, 0, w, h};
      SDL_Texture* raw = TextureAccess::handle(s.screen);
      SDL_SetTextureScaleMode(raw, SDL_ScaleModeNearest);
      SDL_RenderCopyF(s.renderer, raw, &source, &dest);
    }
  }
  pointrendererat(s.target);
}

void presentframe() {
  if (!sdl().renderer) return;
  drawstage();
  pointrendererat(nullptr);
  SDL_RenderPresent(sdl().renderer);
  sdl().picturechanged = false;
  pointrendererat(sdl().target);
}

bool fullscreen() {
  auto* w = sdl().window;
  return w && (SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN) != 0;
}

void setfullscreen(bool on) {
  auto& s = sdl();
  if (!s.window || on == fullscreen()) return;
  if (on) SDL_GetWindowSize(s.window, &s.windowedwidth, &s.windowedheight);
  SDL_SetWindowFullscreen(s.window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  // Not every video driver gives the window its size back.
  if (!on) SDL_SetWindowSize(s.window, s.windowedwidth, s.windowedheight);
}

namespace {

SDL_DisplayMode desktopmode() {
  SDL_DisplayMode mode{};
  int display = sdl().window ? SDL_GetWindowDisplayIndex(sdl().window) : 0;
  if (SDL_GetDesktopDisplayMode(display < 0 ? 0 : display, &mode) != 0) mode = {};
  return mode;
}

}  // namespace

int displaywidth() { return desktopmode().w; }
int displayheight() { return desktopmode().h; }

}  // namespace platform
