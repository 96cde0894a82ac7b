#pragma once
// Drawing on the renderer behind the window: textures, render targets that keep
// their picture between frames, triangles and quads under an affine matrix, and
// the stage that the window shows scaled into its view port.
//
// Rasterisation samples pixel centres: pixel (i, j) is covered when the point
// (i + 0.5, j + 0.5) lies inside a triangle, a centre on a top or left edge counts
// and one on a bottom or right edge does not. The software renderer can only put
// corners on whole pixels; there slanted edges land within half a pixel of where
// a hardware renderer draws them, straight ones exactly. Texture sampling is
// nearest-neighbour unless a draw asks for smoothing.

#include <array>
#include <cstdint>
#include <span>

#include "platform/Geometry.h"
#include "platform/Pixels.h"

namespace platform {

// A picture held by the renderer: made from pixels, or a render target that keeps
// what is drawn into it until it is cleared or drawn over. Empty (false) when no
// window is open or the size is not positive. Freed with the object.
class Texture {
 public:
  Texture() = default;
  ~Texture();
  Texture(Texture&& other) noexcept;
  Texture& operator=(Texture&& other) noexcept;
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  static Texture frompixels(const Pixels& pixels);
  // Starts fully transparent.
  static Texture rendertarget(int width, int height);

  explicit operator bool() const { return handle != nullptr; }
  int width() const { return w; }
  int height() const { return h; }

 private:
  friend struct TextureAccess;
  void release();

  void* handle = nullptr;  // the renderer's texture
  int w = 0;
  int h = 0;
  unsigned generation = 0;  // the renderer it belongs to; a closed window frees them all
};

// Where drawing goes: a render target, or the window (null).
void settarget(const Texture* target);
const Texture* currenttarget();

// Replaces the whole current target with one colour (0xRRGGBB) and alpha (0 to 1).
void clear(std::uint32_t rgb, double alpha);

struct Vertex {
  Point position{};
  Point texel{};  // position in the texture, in its pixels; unused without a texture
};

// Colour and opacity of a draw: the fill colour without a texture, the tint that
// multiplies the texture's colours with one. Alpha runs from 0 to 1.
struct Paint {
  std::uint32_t rgb = 0xFFFFFF;
  double alpha = 1.0;
};

// Every three vertices make a triangle, placed by the matrix and blended over the
// current target. A triangle with a corner that is not a finite number, or one
// beyond a few million pixels, draws nothing.
void drawtriangles(std::span<const Vertex> vertices, const Matrix& matrix, Paint paint,
                   const Texture* texture = nullptr, bool smooth = false);
// A quad of four corners drawn as the triangles (0, 1, 2) and (1, 3, 2).
void drawquad(const std::array<Vertex, 4>& corners, const Matrix& matrix, Paint paint,
              const Texture* texture = nullptr, bool smooth = false);

// The picture of a render target, or of the window's frame being drawn (null).
Pixels readpixels(const Texture* target);

// What the window shows: the background colour, and over it the stage, a logical
// picture of stagewidth x stageheight pixels whose top-left corner holds the
// screen texture at scale 1, scaled into the view port with nearest-neighbour
// sampling. The view port is in window pixels and may be fractional in size.
void setscreen(const Texture* screen);
void setstagesize(int width, int height);
void setviewport(const Rect& viewport);
Rect viewport();
// Draws the stage into the window's frame without showing it.
void drawstage();
// drawstage, then shows the frame.
void presentframe();

// Full screen on the desktop's resolution, or a normal window.
bool fullscreen();
void setfullscreen(bool on);
// The resolution of the display the window is on.
int displaywidth();
int displayheight();

}  // namespace platform
