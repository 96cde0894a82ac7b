#pragma once
// Shared SDL handles of the platform layer. Included only by src/platform/*.cpp.

#include <SDL2/SDL.h>

#include <cstdint>
#include <optional>

#include "platform/Keycodes.h"

namespace platform {

struct SdlState {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::uint32_t background = 0;
};

SdlState& sdl();

// Shows what has been drawn this frame in the window.
void presentframe();

// The codes of a key event for the key at that position with that symbol.
std::optional<KeyCodes> keycodes(SDL_Scancode scancode, SDL_Keycode symbol, Uint16 modifiers);

}  // namespace platform
