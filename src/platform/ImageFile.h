#pragma once
// Picture files on disk: reading PNG or JPEG, writing PNG. A picture's size is read
// from its header before anything is decoded, and one larger than LARGESTSIDE on a
// side is refused: a damaged file may claim gigabytes of pixels in a few bytes.

#include <optional>
#include <string>
#include <string_view>

#include "platform/Pixels.h"

namespace platform {

struct Imagesize {
  int width = 0, height = 0;
  bool operator==(const Imagesize&) const = default;
};

// Far past any picture the game draws, and small enough that its pixels stay a
// modest share of the memory.
inline constexpr int LARGESTSIDE = 4096;

inline bool toolarge(Imagesize size) { return size.width > LARGESTSIDE || size.height > LARGESTSIDE; }

// The size the header of PNG or JPEG content gives; nothing for other content or a
// header cut short.
std::optional<Imagesize> imagesize(std::string_view content);
// The size a picture file's header gives, read as above.
std::optional<Imagesize> readimagesize(const std::string& path);
// Nothing when the file is missing, is no PNG or JPEG picture, or is too large.
std::optional<Pixels> readimagefile(const std::string& path);
// False when the file cannot be written.
bool writepng(const Pixels& pixels, const std::string& path);

}  // namespace platform
