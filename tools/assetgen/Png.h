#pragma once
// A small PNG writer (8-bit RGBA, one zlib stream, no time stamp), so that the
// same picture always gives the same bytes.

#include <string>

#include "Image.h"

namespace assetgen {

// Throws std::runtime_error when the file cannot be written.
void writePng(const std::string& path, const Image& image);

}  // namespace assetgen
