#include "platform/ImageFile.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>

#include "SdlState.h"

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

Readat fromfile(SDL_RWops* file) {
  return [file](std::size_t at, std::size_t count, unsigned char* out) {
    return SDL_RWseek(file, static_cast<Sint64>(at), RW_SEEK_SET) >= 0 && SDL_RWread(file, out, 1, count) == count;
  };
}

}  // namespace

std::optional<Imagesize> imagesize(std::string_view content) {
  Readat read = frommemory(content);
  return sizefrom(read, kindof(read));
}

std::optional<Imagesize> readimagesize(const std::string& path) {
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  if (!file) return std::nullopt;
  Readat read = fromfile(file);
  auto size = sizefrom(read, kindof(read));
  SDL_RWclose(file);
  return size;
}

std::optional<Pixels> surfacepixels(SDL_Surface* surface) {
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return std::nullopt;
  Pixels pixels;
  pixels.width = argb->w;
  pixels.height = argb->h;
  pixels.argb.resize(static_cast<std::size_t>(argb->w) * static_cast<std::size_t>(argb->h));
  SDL_LockSurface(argb);
  for (int y = 0; y < argb->h; ++y)
    std::memcpy(&pixels.argb[static_cast<std::size_t>(y) * argb->w], static_cast<const char*>(argb->pixels) + y * argb->pitch,
                static_cast<std::size_t>(argb->w) * 4);
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
  return pixels;
}

std::optional<Pixels> readimagefile(const std::string& path) {
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  if (!file) return std::nullopt;
  Readat read = fromfile(file);
  const Kind kind = kindof(read);
  auto size = sizefrom(read, kind);
  if (!size || toolarge(*size) || SDL_RWseek(file, 0, RW_SEEK_SET) != 0) {
    SDL_RWclose(file);
    return std::nullopt;
  }
  SDL_Surface* loaded = IMG_LoadTyped_RW(file, 1, kind == Kind::Png ? "PNG" : "JPG");
  if (!loaded) return std::nullopt;
  auto pixels = surfacepixels(loaded);
  SDL_FreeSurface(loaded);
  return pixels;
}

bool writepng(const Pixels& pixels, const std::string& path) {
  if (pixels.width <= 0 || pixels.height <= 0 ||
      pixels.argb.size() < static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height))
    return false;
  Pixels copy = pixels;  // SDL wants writable memory
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(copy.argb.data(), copy.width, copy.height, 32,
                                                            copy.width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return false;
  bool written = IMG_SavePNG(surface, path.c_str()) == 0;
  SDL_FreeSurface(surface);
  return written;
}

}  // namespace platform
