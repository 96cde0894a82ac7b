#include "vantor/Gfx.h"

#include <cmath>

#include "platform/Platform.h"
#include "vantor/Col.h"
#include "vantor/Lang.h"
#include "vantor/Text.h"

namespace vantor {

std::int32_t Gfx::screenwidth = 0, Gfx::screenheight = 0, Gfx::screenwidthmid = 0, Gfx::screenheightmid = 0;
bool Gfx::gfxinit = false;
std::int32_t Gfx::clearcolor = 0;
shapes::RenderTexture* Gfx::backbuffer = nullptr;
shapes::RenderTexture* Gfx::drawto = nullptr;
bool Gfx::_fullscreen = false;

void Gfx::init() {}

void Gfx::resizescreen(double width, double height) {
  initgfx(toint(width), toint(height));
  Text::init();
}

void Gfx::initgfx(std::int32_t width, std::int32_t height) {
  screenwidth = width;
  screenheight = height;
  screenwidthmid = toint(width * 0.5);
  screenheightmid = toint(height * 0.5);
  if (!gfxinit) {
    static shapes::RenderTexture screenbuffer;
    backbuffer = drawto = &screenbuffer;
  }
  gfxinit = true;
}

bool Gfx::setfullscreen(bool value) { return _fullscreen = value; }

std::int32_t Gfx::getscreenx(double x) {
  int w = platform::windowwidth();
  return w > 0 ? toint(std::floor(x * screenwidth / w)) : 0;
}

std::int32_t Gfx::getscreeny(double y) {
  int h = platform::windowheight();
  return h > 0 ? toint(std::floor(y * screenheight / h)) : 0;
}

void Gfx::clearscreen(std::int32_t colour) {
  if (colour == Col::TRANSPARENT || !drawto) return;
  platform::fillwindow(static_cast<std::uint32_t>(colour));
}

}  // namespace vantor
