#pragma once
// The backend's own decoder of picture files, behind readimagefile (platform/ImageFile.h),
// which has read the header and refused a picture too large before this is asked.

#include <cstdio>
#include <optional>

#include "platform/Pixels.h"

namespace platform {

enum class Imagekind { Png, Jpeg };

// The picture in the open file, read from its start; nothing when it does not decode.
std::optional<Pixels> decodeimage(std::FILE* file, Imagekind kind);

}  // namespace platform
