#pragma once
// Picture files on disk: reading PNG or JPEG, writing PNG.

#include <optional>
#include <string>

#include "platform/Pixels.h"

namespace platform {

// Nothing when the file is missing or not a picture.
std::optional<Pixels> readimagefile(const std::string& path);
// False when the file cannot be written.
bool writepng(const Pixels& pixels, const std::string& path);

}  // namespace platform
