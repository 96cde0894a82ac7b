#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "SdlState.h"
#include "platform/Raster.h"
#include "platform/Render.h"
#include "platform/TextureAccess.h"
#include "platform/desktop/Xerrors.h"

namespace platform {

Pixels readpixels(const Texture* target) {
  if (target) {
    const Pixels* picture = TextureAccess::picture(target);
    return picture ? *picture : Pixels{};
  }
  Pixels pixels;
  auto* r = sdl().renderer;
  if (!r) return pixels;
  SDL_GetRendererOutputSize(r, &pixels.width, &pixels.height);
  pixels.argb.resize(static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height));
  if (SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.argb.data(), pixels.width * 4) != 0)
    pixels = {};
  return pixels;
}

StageState& stage() { return sdl(); }

namespace {

// The window's picture, as big as the window: our own code scales the stage into
// it, so every renderer only copies finished pixels, one for one.
SDL_Texture* windowpicture(int width, int height) {
  auto& s = sdl();
  if (s.stagepicture && s.stagepicturewidth == width && s.stagepictureheight == height) return s.stagepicture;
  if (s.stagepicture) SDL_DestroyTexture(s.stagepicture);
  s.stagepicture = SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width, height);
  s.stagepicturewidth = width;
  s.stagepictureheight = height;
  if (s.stagepicture) {
    SDL_SetTextureBlendMode(s.stagepicture, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(s.stagepicture, SDL_ScaleModeNearest);
  }
  return s.stagepicture;
}

// A view port length in whole window pixels; one that is no number or lies beyond any
// window shows nothing rather than wrap.
int windowpixels(double length) {
  return std::abs(length) < raster::FARTHEST ? static_cast<int>(static_cast<float>(length)) : 0;
}

}  // namespace

void drawstage() {
  auto& s = sdl();
  if (!s.renderer) return;
  // Only the part of the output that the window shows: the picture is fitted to the
  // window, which may be smaller than SDL takes it.
  const SDL_Rect area = shownarea();
  const int width = area.w, height = area.h;
  SDL_Texture* picture = width > 0 && height > 0 ? windowpicture(width, height) : nullptr;
  void* locked = nullptr;
  int pitch = 0;
  if (!picture || SDL_LockTexture(picture, nullptr, &locked, &pitch) != 0) return;
  const Pixels* screen = TextureAccess::picture(s.screen);
  const bool shown = screen && s.stagewidth > 0 && s.stageheight > 0;
  // Only the part of the screen that lies on the stage is seen.
  const int w = shown ? std::min(screen->width, s.stagewidth) : 0;
  const int h = shown ? std::min(screen->height, s.stageheight) : 0;
  // The view port's corner and size in whole window pixels, cut towards zero.
  const raster::Box destination{windowpixels(s.viewport.x), windowpixels(s.viewport.y),
                                windowpixels(w * (s.viewport.width / std::max(s.stagewidth, 1))),
                                windowpixels(h * (s.viewport.height / std::max(s.stageheight, 1)))};
  // Both sides named, so that the screen is read where it lies, not copied every frame.
  static const Pixels nothing;
  raster::scalestage(shown ? *screen : nothing, w, h, destination, s.background & 0xFFFFFF,
                     static_cast<std::uint32_t*>(locked), width, height, pitch / 4);
  SDL_UnlockTexture(picture);
  SDL_RenderCopy(s.renderer, picture, nullptr, &area);
}

void presentframe() {
  if (!sdl().renderer) return;
  const Windowwatch watched;
  drawstage();
  SDL_RenderPresent(sdl().renderer);
  sdl().picturechanged = false;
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
