#pragma once
// Shared SDL handles of the platform layer. Included only by src/platform/*.cpp.

#include <SDL2/SDL.h>

#include <cstdint>

namespace platform {

struct SdlState {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::uint32_t background = 0;
};

SdlState& sdl();

// Shows what has been drawn this frame in the window.
void presentframe();

}  // namespace platform
