#pragma once
// A picture held as 0xAARRGGBB pixels, row by row, with the few operations the
// asset tools need to compose tiles, font pages and previews.

#include <cstdint>
#include <vector>

namespace assetgen {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> argb;

  Image() = default;
  Image(int w, int h, std::uint32_t fill = 0) : width(w), height(h), argb(static_cast<std::size_t>(w) * h, fill) {}

  std::uint32_t at(int x, int y) const { return argb[static_cast<std::size_t>(y) * width + x]; }
  std::uint32_t& at(int x, int y) { return argb[static_cast<std::size_t>(y) * width + x]; }
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
};

std::uint32_t rgbOf(std::uint32_t argb);
std::uint32_t alphaOf(std::uint32_t argb);
// Multiplies every channel by the tint's, as the engine tints white glyphs.
std::uint32_t tintPixel(std::uint32_t argb, std::uint32_t rgb);
// Source-over blend of one pixel onto another.
std::uint32_t blendOver(std::uint32_t dst, std::uint32_t src);

// Draws src onto dst at (x, y), blended, optionally tinted; parts outside dst are dropped.
void drawOver(Image& dst, const Image& src, int x, int y, std::uint32_t tint = 0xFFFFFF);
// Copies a rectangle of src into a new picture.
Image crop(const Image& src, int x, int y, int w, int h);
Image scaled(const Image& src, int factor);
bool isBlank(const Image& image);

}  // namespace assetgen
