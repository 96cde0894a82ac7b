#include "vantor/Gfx.h"

#include <algorithm>
#include <cmath>

#include "platform/Render.h"
#include "vantor/Lang.h"
#include "vantor/Stage.h"
#include "vantor/Text.h"

namespace vantor {

std::int32_t Gfx::screenwidth = 0, Gfx::screenheight = 0, Gfx::screenwidthmid = 0, Gfx::screenheightmid = 0;
std::int32_t Gfx::devicexres = 0, Gfx::deviceyres = 0;
std::unique_ptr<shapes::RenderTexture> Gfx::backbuffer;
shapes::RenderTexture* Gfx::drawto = nullptr;
bool Gfx::gfxinit = false;
std::int32_t Gfx::clearcolor = 0;
platform::Matrix Gfx::shapematrix;
bool Gfx::_fullscreen = false;
std::shared_ptr<shapes::RenderTexture> Gfx::drawtarget;

void Gfx::init() {
  Stage::listen(platform::EventType::Resize, onresize);
  _linethickness = 1;
  loadpackedtextures();
  reset();
}

void Gfx::resizescreen(double width, double height) {
  initgfx(toint(width), toint(height));
  Text::init();
  // The window's own size, so that a second call fits the view port as the first did.
  const platform::Size window = platform::windowsize();
  updategraphicsmode(window.width, window.height);
}

void Gfx::initgfx(std::int32_t width, std::int32_t height) {
  screenwidth = width;
  screenheight = height;
  screenwidthmid = toint(width * 0.5);
  screenheightmid = toint(height * 0.5);
  devicexres = platform::displaywidth();
  deviceyres = platform::displayheight();
  if (!gfxinit) {
    backbuffer = std::make_unique<shapes::RenderTexture>(width, height);
    drawto = backbuffer.get();
    platform::setscreen(&backbuffer->texture());
  }
  gfxinit = true;
}

void Gfx::updategraphicsmode(std::int32_t windowwidth, std::int32_t windowheight) {
  if (platform::fullscreen() != _fullscreen) platform::setfullscreen(_fullscreen);
  if (windowwidth == 0 && windowheight == 0) return;
  if (screenwidth <= 0 || screenheight <= 0) return;  // no logical screen to fit yet
  platform::setstagesize(screenwidth, screenheight);
  double scale = std::min(static_cast<double>(windowwidth) / screenwidth,
                          static_cast<double>(windowheight) / screenheight);
  double width = screenwidth * scale;
  double height = screenheight * scale;
  platform::setviewport({static_cast<double>(toint((windowwidth - toint(width)) * 0.5)),
                         static_cast<double>(toint((windowheight - toint(height)) * 0.5)), width, height});
}

void Gfx::onresize(const platform::Event& event) { updategraphicsmode(event.width, event.height); }

bool Gfx::setfullscreen(bool value) {
  _fullscreen = value;
  if (gfxinit) {
    // Turning it off leaves the view port to the resize that the window raises.
    if (value) {
      updategraphicsmode(devicexres, deviceyres);
      fittowindow();
    } else {
      updategraphicsmode(0, 0);
    }
  }
  return _fullscreen;
}

void Gfx::fittowindow() {
  // Not every window system grows the window to the display in full screen; one that
  // keeps its size raises no resize, and the picture would be cut at its edges.
  const auto [width, height] = platform::windowsize();
  if (width > 0 && height > 0 && (width != devicexres || height != deviceyres)) updategraphicsmode(width, height);
}

std::int32_t Gfx::getscreenx(double x) {
  platform::Rect port = platform::viewport();
  if (!(port.width > 0)) return -1;
  return toint(std::floor((x - port.x) * screenwidth / port.width));
}

std::int32_t Gfx::getscreeny(double y) {
  platform::Rect port = platform::viewport();
  if (!(port.height > 0)) return -1;
  return toint(std::floor((y - port.y) * screenheight / port.height));
}

void Gfx::drawtoscreen() {
  closetarget();
  opentarget(backbuffer.get(), nullptr);
}

void Gfx::closetarget() {
  if (drawto) drawto->bundleunlock();
}

void Gfx::opentarget(shapes::RenderTexture* target, std::shared_ptr<shapes::RenderTexture> keep) {
  drawto = target;
  // The old target goes only now that its bundle is closed.
  drawtarget = std::move(keep);
  if (drawto) drawto->bundlelock();
}

}  // namespace vantor
