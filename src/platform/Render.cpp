#include "platform/Render.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/SdlState.h"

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
  double uscale = raw ? 1.0 / texture->width() : 0.0;
  double vscale = raw ? 1.0 / texture->height() : 0.0;
  static std::vector<SDL_Vertex> out;
  out.clear();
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
    if (keep) out.insert(out.end(), triangle, triangle + 3);
  }
  if (out.empty()) return;
  if (raw) SDL_SetTextureScaleMode(raw, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  SDL_RenderGeometry(r, raw, out.data(), static_cast<int>(out.size()), nullptr, 0);
}

void drawquad(const std::array<Vertex, 4>& corners, const Matrix& matrix, Paint paint, const Texture* texture,
              bool smooth) {
  const auto& c = corners;
  // An upright rectangle is cut along 0-3 instead: the two halves cover the same
  // pixels, and the software renderer then copies it whole, which keeps its
  // texture sampling exact.
  bool upright = matrix.b == 0 && matrix.c == 0 && c[0].position.y == c[1].position.y &&
                 c[2].position.y == c[3].position.y && c[0].position.x == c[2].position.x &&
                 c[1].position.x == c[3].position.x;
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

void setscreen(const Texture* screen) { sdl().screen = screen; }

void setstagesize(int width, int height) {
  sdl().stagewidth = width;
  sdl().stageheight = height;
}

void setviewport(const Rect& viewport) { sdl().viewport = viewport; }

Rect viewport() { return sdl().viewport; }

void drawstage() {
  auto& s = sdl();
  if (!s.renderer) return;
  pointrendererat(nullptr);
  SDL_Color bg = tocolour(s.background, 1.0);
  SDL_SetRenderDrawColor(s.renderer, bg.r, bg.g, bg.b, bg.a);
  SDL_RenderClear(s.renderer);
  if (s.screen && *s.screen && s.stagewidth > 0 && s.stageheight > 0) {
    // Only the part of the screen that lies on the stage is seen.
    int w = std::min(s.screen->width(), s.stagewidth);
    int h = std::min(s.screen->height(), s.stageheight);
    double xscale = s.viewport.width / s.stagewidth;
    double yscale = s.viewport.height / s.stageheight;
    SDL_Rect source{0, 0, w, h};
    SDL_FRect dest{static_cast<float>(s.viewport.x), static_cast<float>(s.viewport.y), static_cast<float>(w * xscale),
                   static_cast<float>(h * yscale)};
    SDL_Texture* raw = TextureAccess::handle(s.screen);
    SDL_SetTextureScaleMode(raw, SDL_ScaleModeNearest);
    SDL_RenderCopyF(s.renderer, raw, &source, &dest);
  }
  pointrendererat(s.target);
}

void presentframe() {
  if (!sdl().renderer) return;
  drawstage();
  pointrendererat(nullptr);
  SDL_RenderPresent(sdl().renderer);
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
