/*
 * Asks SDL for the program's folder and returns it, or the reason there is none.
 */
#include "platform/Programfolder.h"

#include <SDL2/SDL.h>

namespace platform::assets {

Programfolder systemprogramfolder() {
  // An error left by an earlier SDL call would otherwise pass for this one's reason.
  SDL_ClearError();
  char* base = SDL_GetBasePath();
  if (!base) {
    const std::string error = SDL_GetError();
    return {std::nullopt, "SDL_GetBasePath failed" + (error.empty() ? "" : ": " + error)};
  }
  Programfolder program{base, {}};
  SDL_free(base);
  return program;
}

}  // namespace platform::assets
