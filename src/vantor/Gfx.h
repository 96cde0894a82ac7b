#pragma once
// The drawing module's screen half. Until the screen buffer exists, the frame's
// picture is the window itself, filled with the clear colour.

#include <cstdint>

#include "vantor/shapes/RenderTexture.h"

namespace vantor {

struct Gfx {
  static std::int32_t screenwidth, screenheight, screenwidthmid, screenheightmid;
  static bool gfxinit;
  static std::int32_t clearcolor;
  static shapes::RenderTexture* backbuffer;
  static shapes::RenderTexture* drawto;

  static void init();
  static void resizescreen(double width, double height);
  static void initgfx(std::int32_t width, std::int32_t height);
  static bool fullscreen() { return _fullscreen; }
  static bool setfullscreen(bool value);
  static std::int32_t getscreenx(double x);
  static std::int32_t getscreeny(double y);
  static void clearscreen(std::int32_t colour = 0);

 private:
  static bool _fullscreen;
};

}  // namespace vantor
