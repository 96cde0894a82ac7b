#pragma once
// Our own rasteriser: everything the game draws lands in 0xAARRGGBB pictures in
// memory through these few operations, with the arithmetic of the software
// renderer the game's pictures were first made with, so upright unscaled draws
// come out the same to the bit. Coordinates are target pixels; every operation
// clips to its target.

#include <cstdint>
#include <span>

#include "platform/Pixels.h"

namespace platform::raster {

// A whole-pixel rectangle: x, y its top-left pixel, w x h pixels.
struct Box {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
};

// What a picture's texels are, which lets copies of it take shorter roads.
enum class Texels : std::uint8_t {
  any,
  solid,  // each texel clear (alpha 0) or opaque
  ink,    // each texel clear or opaque white, as a glyph's ink
};
Texels classify(const Pixels& picture);

// Fills the whole picture with one pixel value, replacing what was there.
void fill(Pixels& target, std::uint32_t argb);

// An upright rectangle in one colour: written as it is when opaque, else blended over.
void fillrect(Pixels& target, Box box, std::uint32_t argb);

// Blends the picture's source box, tinted (0xAARRGGBB, white opaque for none), over
// the target with its top-left pixel at (x, y), texel for pixel.
void copy(Pixels& target, const Pixels& picture, Texels texels, Box source, int x, int y, std::uint32_t tint);

// The same into a destination box of another size, sampling the texel under the
// middle of each step.
void copyscaled(Pixels& target, const Pixels& picture, Box source, Box destination, std::uint32_t tint);

// Corners this far out, on the target or in a texture, are surely a fault; they
// draw nothing rather than a picture that sums with such numbers would only
// approximate.
constexpr double FARTHEST = 1 << 24;

// Rounding up and down to a whole number by truncation, cheaper than std::ceil and
// std::floor where the processor has no instruction for them; v lies well within
// an int's range.
inline int ceilint(double v) {
  const int t = static_cast<int>(v);
  return t < v ? t + 1 : t;
}
inline int floorint(double v) {
  const int t = static_cast<int>(v);
  return t > v ? t - 1 : t;
}

// A triangle's corner on the target, with its position in the texture's pixels.
struct Corner {
  double x = 0;
  double y = 0;
  double u = 0;
  double v = 0;
};

// Covers the pixels whose centres lie inside a convex polygon of three or four
// corners given in order round it, either way round; a centre on a top or left
// edge counts. In one colour (no picture), or the picture sampled at the pixel's
// centre, nearest or bilinear when smooth, and tinted; the texture position is the
// affine function the first three corners give. A corner with a number that is not
// finite or lies beyond the farthest, or a picture without pixels, draws nothing.
void polygon(Pixels& target, std::span<const Corner> corners, const Pixels* picture, std::uint32_t tint, bool smooth);

// Whether the corners, in order, turn the same way at every corner.
bool convex(std::span<const Corner> corners);

// The stage as the window shows it: the screen's top-left width x height pixels
// scaled with nearest sampling into the destination box (which may reach past the
// window), blended over the background, which fills the rest of the window picture.
void scalestage(const Pixels& screen, int width, int height, Box destination, std::uint32_t background,
                std::uint32_t* window, int windowwidth, int windowheight, int windowpitch);

}  // namespace platform::raster
