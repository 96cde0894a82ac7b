/*
 * Turns PNG and JPEG files into packed 32-bit ARGB pixels and writes such pixels out as PNG, with
 * SDL surfaces in between. A decode runs from the open file through a loaded surface to
 * surfacepixels, which brings whatever format the image had to one layout. A failure comes back as
 * an empty optional or false, and each function frees the surfaces it made itself.
 */
#include "platform/Imagedecoder.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>

#include "SdlState.h"
#include "platform/ImageFile.h"

namespace platform {

std::optional<Pixels> surfacepixels(SDL_Surface* surface) {
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return std::nullopt;
  Pixels pixels;
  pixels.width = argb->w;
  pixels.height = argb->h;
  pixels.argb.resize(static_cast<std::size_t>(argb->w) * static_cast<std::size_t>(argb->h));
  SDL_LockSurface(argb);
  // Copied row by row, since a surface's pitch may exceed width times 4 bytes.
  for (int y = 0; y < argb->h; ++y)
    std::memcpy(&pixels.argb[static_cast<std::size_t>(y) * argb->w], static_cast<const char*>(argb->pixels) + y * argb->pitch,
                static_cast<std::size_t>(argb->w) * 4);
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
  return pixels;
}

std::optional<Pixels> decodeimage(std::FILE* file, Imagekind kind) {
  // SDL_FALSE leaves the file open for its owner; the 1 below frees the wrapper, even when loading
  // fails.
  SDL_RWops* read = SDL_RWFromFP(file, SDL_FALSE);
  if (!read) return std::nullopt;
  SDL_Surface* loaded = IMG_LoadTyped_RW(read, 1, kind == Imagekind::Png ? "PNG" : "JPG");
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
