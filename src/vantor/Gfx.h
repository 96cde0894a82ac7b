#pragma once
// The drawing module. Everything is drawn at once into the current drawing target
// `drawto`: normally the screen buffer, a persistent picture of the logical screen
// that the window shows scaled up, centred, with bars on the sides it does not fill.

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/Geometry.h"
#include "platform/Platform.h"
#include "vantor/shapes/Line.h"
#include "vantor/shapes/Poly4.h"
#include "vantor/shapes/Quad.h"
#include "vantor/shapes/RenderTexture.h"

namespace vantor {

struct Gfx {
  // ---- The screen ----
  static std::int32_t screenwidth, screenheight, screenwidthmid, screenheightmid;
  static std::int32_t devicexres, deviceyres;  // the display's resolution
  static std::unique_ptr<shapes::RenderTexture> backbuffer;  // made once, by the first initgfx
  static shapes::RenderTexture* drawto;
  static bool gfxinit;
  // The frame loop clears the target to this before the scene draws; Col::TRANSPARENT
  // keeps the last picture instead.
  static std::int32_t clearcolor;
  // A working matrix; every user sets it to identity first.
  static platform::Matrix shapematrix;

  // Once at start-up, before the logical screen size is known.
  static void init();
  // Sets the logical screen size. The screen buffer keeps the size of the first call.
  static void resizescreen(double width, double height);
  static void initgfx(std::int32_t width, std::int32_t height);
  // Applies the full-screen state and, for a size other than 0 x 0, fits the view
  // port into a window of that size.
  static void updategraphicsmode(std::int32_t windowwidth, std::int32_t windowheight);
  static void onresize(const platform::Event& event);
  static bool fullscreen() { return _fullscreen; }
  static bool setfullscreen(bool value);
  // A window coordinate to a logical screen coordinate; below 0 or not below the
  // screen size over a bar, and -1 while the view port has no size.
  static std::int32_t getscreenx(double x);
  static std::int32_t getscreeny(double y);
  // Makes the screen buffer the drawing target again.
  static void drawtoscreen();

  // ---- Shapes ----
  // Colours are 0xRRGGBB; Col::TRANSPARENT or a missing target draws nothing.
  static shapes::Quad tempquad;                   // moved and sized by every fillbox
  static std::optional<shapes::Line> templine;    // the last drawline's
  static std::optional<shapes::Poly4> temppoly4;  // the last filltri's

  // Width of lines and of circle and hexagon outlines, 1 to 255.
  static double linethickness() { return _linethickness; }
  static double setlinethickness(double value);

  static void drawline(double x1, double y1, double x2, double y2, std::int32_t colour, double alpha = 1.0);
  static void drawtri(double x1, double y1, double x2, double y2, double x3, double y3, std::int32_t colour,
                      double alpha = 1.0);
  static void filltri(double x1, double y1, double x2, double y2, double x3, double y3, std::int32_t colour,
                      double alpha = 1.0);
  // A 1-pixel outline; a negative size reaches back from (x, y).
  static void drawbox(double x, double y, double width, double height, std::int32_t colour, double alpha = 1.0);
  static void fillbox(double x, double y, double width, double height, std::int32_t colour, double alpha = 1.0);
  // Outlines lie inside the radius.
  static void drawcircle(double x, double y, double radius, std::int32_t colour, double alpha = 1.0);
  static void fillcircle(double x, double y, double radius, std::int32_t colour, double alpha = 1.0);
  static void drawhexagon(double x, double y, double radius, double angle, std::int32_t colour, double alpha = 1.0);
  static void fillhexagon(double x, double y, double radius, double angle, std::int32_t colour, double alpha = 1.0);
  static void setpixel(double x, double y, std::int32_t colour, double alpha = 1.0);
  // Fills the whole target, opaque; no argument clears to black.
  static void clearscreen(std::int32_t colour = 0);

  // ---- Images and tilesets ----
  // Reads the texture atlases among the assets; filled in with images and tilesets.
  static void loadpackedtextures();
  // Puts the image drawing settings back to their defaults; filled in with image drawing.
  static void reset();

 private:
  static bool _fullscreen;
  static double _linethickness;
};

}  // namespace vantor
