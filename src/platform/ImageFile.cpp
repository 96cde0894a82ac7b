#include "platform/ImageFile.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

#include "platform/Imagedecoder.h"

namespace platform {

namespace {

// Bytes of a file or of memory: count bytes from an offset, false past the end. A
// header is read where it lies, without reading the rest of the file.
using Readat = std::function<bool(std::size_t at, std::size_t count, unsigned char* out)>;

enum class Kind { Png, Jpeg, Other };

std::uint32_t bigendian(const unsigned char* bytes, std::size_t count) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < count; ++i) value = value << 8 | bytes[i];
  return value;
}

Imagesize sizeof32(std::uint32_t width, std::uint32_t height) {
  // A side past what an int holds is as refused as any other too large.
  auto side = [](std::uint32_t v) { return v > 0x7FFFFFFFu ? 0x7FFFFFFF : static_cast<int>(v); };
  return {side(width), side(height)};
}

Kind kindof(const Readat& read) {
  static constexpr unsigned char PNG[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  unsigned char start[8];
  if (read(0, 8, start) && std::equal(start, start + 8, PNG)) return Kind::Png;
  if (read(0, 2, start) && start[0] == 0xFF && start[1] == 0xD8) return Kind::Jpeg;
  return Kind::Other;
}

// The first chunk of a PNG file is its header, "IHDR": width, then height.
std::optional<Imagesize> pngsize(const Readat& read) {
  unsigned char chunk[16];
  if (!read(8, 16, chunk) || std::memcmp(chunk + 4, "IHDR", 4) != 0) return std::nullopt;
  return sizeof32(bigendian(chunk + 8, 4), bigendian(chunk + 12, 4));
}

// A JPEG file is a row of marked segments; the frame header (a start-of-frame
// marker) holds the height, then the width.
std::optional<Imagesize> jpegsize(const Readat& read) {
  std::size_t at = 2;
  unsigned char bytes[4];
  while (read(at, 4, bytes)) {
    if (bytes[0] != 0xFF) return std::nullopt;
    const unsigned marker = bytes[1];
    if (marker == 0xFF) {  // fill byte before a marker
      ++at;
      continue;
    }
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD9)) {  // markers without a segment
      at += 2;
      continue;
    }
    const std::size_t length = bigendian(bytes + 2, 2);
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      if (length < 7 || !read(at + 5, 4, bytes)) return std::nullopt;
      return sizeof32(bigendian(bytes + 2, 2), bigendian(bytes, 2));
    }
    if (length < 2) return std::nullopt;
    at += 2 + length;
  }
  return std::nullopt;
}

std::optional<Imagesize> sizefrom(const Readat& read, Kind kind) {
  if (kind == Kind::Png) return pngsize(read);
  if (kind == Kind::Jpeg) return jpegsize(read);
  return std::nullopt;
}

Readat frommemory(std::string_view content) {
  return [content](std::size_t at, std::size_t count, unsigned char* out) {
    if (at > content.size() || count > content.size() - at) return false;
    std::memcpy(out, content.data() + at, count);
    return true;
  };
}

Readat fromfile(std::FILE* file) {
  return [file](std::size_t at, std::size_t count, unsigned char* out) {
    return at <= static_cast<std::size_t>(LONG_MAX) && std::fseek(file, static_cast<long>(at), SEEK_SET) == 0 &&
           std::fread(out, 1, count, file) == count;
  };
}

using Openfile = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

Openfile openfile(const std::string& path) { return {std::fopen(path.c_str(), "rb"), std::fclose}; }

}  // namespace

std::optional<Imagesize> imagesize(std::string_view content) {
  Readat read = frommemory(content);
  return sizefrom(read, kindof(read));
}

std::optional<Imagesize> readimagesize(const std::string& path) {
  const Openfile file = openfile(path);
  if (!file) return std::nullopt;
  Readat read = fromfile(file.get());
  return sizefrom(read, kindof(read));
}

std::optional<Pixels> readimagefile(const std::string& path) {
  const Openfile file = openfile(path);
  if (!file) return std::nullopt;
  Readat read = fromfile(file.get());
  const Kind kind = kindof(read);
  auto size = sizefrom(read, kind);
  if (!size || toolarge(*size) || std::fseek(file.get(), 0, SEEK_SET) != 0) return std::nullopt;
  return decodeimage(file.get(), kind == Kind::Png ? Imagekind::Png : Imagekind::Jpeg);
}

}  // namespace platform
