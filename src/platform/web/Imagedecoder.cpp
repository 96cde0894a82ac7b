/*
 * Converts pictures between encoded files and Pixels, whose argb holds one word per pixel with
 * opacity in the top byte; stb uses red, green, blue, opacity bytes, so both directions repack
 * every pixel.
 */
#include "platform/Imagedecoder.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <string>

#include "platform/ImageFile.h"

namespace platform {

std::optional<Pixels> decodeimage(std::FILE* file, Imagekind) {
  int width = 0, height = 0, channels = 0;
  // Asking for 4 channels makes stb add full opacity where the file has none, so each pixel is
  // four bytes whatever channels reports.
  stbi_uc* rgba = stbi_load_from_file(file, &width, &height, &channels, 4);
  if (!rgba) return std::nullopt;
  Pixels pixels{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
  for (std::size_t i = 0; i < pixels.argb.size(); ++i) {
    const stbi_uc* p = rgba + i * 4;
    // Bytes 10 20 30 FF (hex) become 0xFF102030.
    pixels.argb[i] = static_cast<std::uint32_t>(p[3]) << 24 | p[0] << 16 | p[1] << 8 | p[2];
  }
  stbi_image_free(rgba);
  return pixels;
}

bool writepng(const Pixels& pixels, const std::string& path) {
  // A negative side counts as zero, since the cast would turn it into a huge size.
  const std::size_t count = static_cast<std::size_t>(pixels.width > 0 ? pixels.width : 0) *
                            static_cast<std::size_t>(pixels.height > 0 ? pixels.height : 0);
  if (count == 0 || pixels.argb.size() < count) return false;
  std::vector<unsigned char> rgba(count * 4);
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t p = pixels.argb[i];
    rgba[i * 4] = p >> 16 & 0xFF;
    rgba[i * 4 + 1] = p >> 8 & 0xFF;
    rgba[i * 4 + 2] = p & 0xFF;
    rgba[i * 4 + 3] = p >> 24;
  }
  return stbi_write_png(path.c_str(), pixels.width, pixels.height, 4, rgba.data(), pixels.width * 4) != 0;
}

}  // namespace platform
