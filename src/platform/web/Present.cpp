#include <emscripten.h>

#include <algorithm>
#include <cmath>

#include "platform/Raster.h"
#include "platform/Render.h"
#include "platform/TextureAccess.h"
#include "platform/web/Webstate.h"

// The canvas's backing store is the stage, one pixel for one, so that the page holds
// exactly the game's picture; the page scales it into the view port (crisp, by its
// style) where the game fits it, as the desktop scales it into its window.
EM_JS(void, putcanvas, (const void* bytes, int width, int height), {
  const canvas = document.getElementById('screen');
  if (canvas.width !== width || canvas.height !== height) {
    canvas.width = width;
    canvas.height = height;
  }
  const pixels = new Uint8ClampedArray(HEAPU8.buffer, bytes, width * height * 4);
  canvas.getContext('2d').putImageData(new ImageData(pixels, width, height), 0, 0);
});
EM_JS(void, placecanvas, (int x, int y, int width, int height), {
  const style = document.getElementById('screen').style;
  style.left = x + 'px';
  style.top = y + 'px';
  style.width = width + 'px';
  style.height = height + 'px';
});
EM_JS(int, pagefullscreen, (), { return document.fullscreenElement ? 1 : 0; });
// Browsers grant full screen only just after the player has acted, and once for one
// act: a request while one is on its way, or long after the last key, is not made.
EM_JS(void, askfullscreen, (int on), {
  if (on) {
    const stage = document.getElementById('stage');
    const acted = !navigator.userActivation || navigator.userActivation.isActive;
    if (!stage.requestFullscreen || Module.quandrelFullscreenAsked || !acted) return;
    Module.quandrelFullscreenAsked = true;
    // Where the browser lets a page keep Escape in full screen, the game gets it.
    stage.requestFullscreen({navigationUI: 'hide'})
        .then(() => navigator.keyboard && navigator.keyboard.lock && navigator.keyboard.lock(['Escape']))
        .catch(() => {})
        .finally(() => { Module.quandrelFullscreenAsked = false; });
  } else if (document.fullscreenElement) {
    document.exitFullscreen().catch(() => {});
  }
});
EM_JS(int, screenwidth, (), { return screen.width; });
EM_JS(int, screenheight, (), { return screen.height; });

namespace platform {

namespace {

// A view port length in whole page pixels; one that is no number or lies beyond any
// page shows nothing rather than wrap.
int pagepixels(double length) {
  return std::abs(length) < raster::FARTHEST ? static_cast<int>(static_cast<float>(length)) : 0;
}

}  // namespace

Pixels readpixels(const Texture* target) {
  if (target) {
    const Pixels* picture = TextureAccess::picture(target);
    return picture ? *picture : Pixels{};
  }
  return web().open ? web().shown : Pixels{};
}

void drawstage() {
  auto& s = web();
  if (!s.open || s.stagewidth <= 0 || s.stageheight <= 0) return;
  const Pixels* screen = TextureAccess::picture(s.screen);
  // Only the part of the screen that lies on the stage is seen.
  const int w = screen ? std::min(screen->width, s.stagewidth) : 0;
  const int h = screen ? std::min(screen->height, s.stageheight) : 0;
  Pixels& shown = s.shown;
  shown.width = s.stagewidth;
  shown.height = s.stageheight;
  shown.argb.resize(static_cast<std::size_t>(shown.width) * shown.height);
  static const Pixels nothing;
  raster::scalestage(screen ? *screen : nothing, w, h, {0, 0, w, h}, s.background & 0xFFFFFF, shown.argb.data(),
                     shown.width, shown.height, shown.width);
  // The canvas takes red, green, blue and opacity, byte by byte.
  s.canvasbytes.resize(shown.argb.size());
  std::transform(shown.argb.begin(), shown.argb.end(), s.canvasbytes.begin(), [](std::uint32_t argb) {
    return 0xFF000000u | (argb & 0xFF) << 16 | (argb & 0xFF00) | (argb >> 16 & 0xFF);
  });
  putcanvas(s.canvasbytes.data(), shown.width, shown.height);
  // The view port's corner and size in whole page pixels, cut towards zero, as the
  // desktop's window shows it.
  const Rect placed{static_cast<double>(pagepixels(s.viewport.x)), static_cast<double>(pagepixels(s.viewport.y)),
                    static_cast<double>(pagepixels(s.viewport.width)), static_cast<double>(pagepixels(s.viewport.height))};
  if (placed.x != s.placed.x || placed.y != s.placed.y || placed.width != s.placed.width ||
      placed.height != s.placed.height) {
    placecanvas(static_cast<int>(placed.x), static_cast<int>(placed.y), static_cast<int>(placed.width),
                static_cast<int>(placed.height));
    s.placed = placed;
  }
}

void presentframe() {
  drawstage();
  web().picturechanged = false;
}

bool fullscreen() { return web().open && pagefullscreen(); }

void setfullscreen(bool on) {
  if (web().open && on != fullscreen()) askfullscreen(on);
}

int displaywidth() { return screenwidth(); }
int displayheight() { return screenheight(); }

}  // namespace platform
