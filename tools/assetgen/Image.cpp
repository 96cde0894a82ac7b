/*
 * Works on packed pixels with integer arithmetic that rounds down. Drawing clips each source pixel
 * against the target, tints it and then blends it over what is there. Cropping and scaling build
 * new pictures and leave their source alone.
 */
#include "Image.h"

namespace assetgen {

std::uint32_t rgbOf(std::uint32_t argb) { return argb & 0xFFFFFFu; }
std::uint32_t alphaOf(std::uint32_t argb) { return argb >> 24; }

static std::uint32_t channel(std::uint32_t c, int shift) { return (c >> shift) & 0xFFu; }

std::uint32_t tintPixel(std::uint32_t argb, std::uint32_t rgb) {
  std::uint32_t out = argb & 0xFF000000u;
  // Alpha is kept. A channel of 128 tinted by 128 gives 128 * 128 / 255 = 64, and a white tint
  // changes nothing.
  for (int shift : {16, 8, 0}) out |= (channel(argb, shift) * channel(rgb, shift) / 255u) << shift;
  return out;
}

std::uint32_t blendOver(std::uint32_t dst, std::uint32_t src) {
  const std::uint32_t sa = alphaOf(src);
  if (sa == 255) return src;
  if (sa == 0) return dst;
  const std::uint32_t da = alphaOf(dst);
  const std::uint32_t outA = sa + da * (255 - sa) / 255;
  std::uint32_t out = outA << 24;
  for (int shift : {16, 8, 0}) {
    // Each colour is weighted by its alpha, hence the division by outA. White at alpha 128 over
    // opaque black gives outA 255 and mixed 255 * 128 = 32640, so the channel becomes 128.
    const std::uint32_t mixed = channel(src, shift) * sa + channel(dst, shift) * da * (255 - sa) / 255;
    out |= (outA == 0 ? 0 : mixed / outA) << shift;
  }
  return out;
}

void drawOver(Image& dst, const Image& src, int x, int y, std::uint32_t tint) {
  for (int sy = 0; sy < src.height; ++sy)
    for (int sx = 0; sx < src.width; ++sx) {
      if (!dst.inside(x + sx, y + sy)) continue;
      dst.at(x + sx, y + sy) = blendOver(dst.at(x + sx, y + sy), tintPixel(src.at(sx, sy), tint));
    }
}

Image crop(const Image& src, int x, int y, int w, int h) {
  // Starts transparent, so whatever part of the rectangle lies outside src stays transparent.
  Image out(w, h);
  for (int yy = 0; yy < h; ++yy)
    for (int xx = 0; xx < w; ++xx)
      if (src.inside(x + xx, y + yy)) out.at(xx, yy) = src.at(x + xx, y + yy);
  return out;
}

Image scaled(const Image& src, int factor) {
  Image out(src.width * factor, src.height * factor);
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) out.at(x, y) = src.at(x / factor, y / factor);
  return out;
}

bool isBlank(const Image& image) {
  for (std::uint32_t p : image.argb)
    if (alphaOf(p) != 0) return false;
  return true;
}

}  // namespace assetgen
