#pragma once
// Drawing into pictures in memory with our own rasteriser: textures, render targets
// that keep their picture between frames, triangles and quads under an affine
// matrix, and the stage that the window shows scaled into its view port.
//
// Rasterisation samples pixel centres: pixel (i, j) is covered when the point
// (i + 0.5, j + 0.5) lies inside a triangle, a centre on a top or left edge counts
// and one on a bottom or right edge does not. Texture sampling is nearest-neighbour
// at the pixel's centre unless a draw asks for smoothing, which is bilinear. A
// tint multiplies the texture's colours and opacity, and every draw is blended
// over the target by its opacity. The picture is the same whatever renderer the
// window has: the platform draws each frame itself and hands the window finished
// pixels to copy.

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "platform/Geometry.h"
#include "platform/Pixels.h"

namespace platform {

namespace raster {
enum class Texels : std::uint8_t;
}

// A picture in memory: made from pixels, or a render target that keeps what is
// drawn into it until it is cleared or drawn over. Empty (false) when the size is
// not positive. Freed with the object.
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

  explicit operator bool() const { return picture != nullptr; }
  int width() const { return picture ? picture->width : 0; }
  int height() const { return picture ? picture->height : 0; }

 private:
  friend struct TextureAccess;
  void release();

  std::unique_ptr<Pixels> picture;
  mutable raster::Texels texels{};  // what its texels are, while nothing draws into it
};

// Where drawing goes: a render target, or nowhere (null).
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
// current target. A triangle with a corner, or a texel of a textured one, that is
// not a finite number or lies beyond a few million pixels, draws nothing.
void drawtriangles(std::span<const Vertex> vertices, const Matrix& matrix, Paint paint,
                   const Texture* texture = nullptr, bool smooth = false);
// A quad of four corners drawn as the triangles (0, 1, 2) and (1, 3, 2).
void drawquad(const std::array<Vertex, 4>& corners, const Matrix& matrix, Paint paint,
              const Texture* texture = nullptr, bool smooth = false);

// The picture of a render target, or of the window's frame being drawn (null;
// empty without a window).
Pixels readpixels(const Texture* target);

// What the window shows: the background colour, and over it the stage, a logical
// picture of stagewidth x stageheight pixels whose top-left corner holds the
// screen texture at scale 1, scaled into the view port with nearest-neighbour
// sampling. The view port is in window pixels and may be fractional in size or
// reach past the window, which then shows the part of it that lies inside.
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
