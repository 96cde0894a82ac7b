/*
 * Connects SDL to the game at both ends of a frame: incoming events are translated into the game's
 * own type, and the finished drawing is shown.
 */
#include <SDL2/SDL.h>

#include "platform/Platform.h"
#include "platform/SdlState.h"

namespace platform {

// Turns an SDL event into the game's event; false for events the game ignores.
bool translate(const SDL_Event& in, Event& out) {
  switch (in.type) {
    case SDL_QUIT:
      out.type = EventType::Quit;
      return true;
    case SDL_WINDOWEVENT:
      if (in.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        out.type = EventType::FocusLost;
        return true;
      }
      // SDL sends this for size changes made by the program as well as by the user.
      if (in.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        out.type = EventType::Resize;
        out.width = windowwidth();
        out.height = windowheight();
        return true;
      }
      return false;
    case SDL_MOUSEMOTION:
      out.type = EventType::MouseMove;
      out.x = in.motion.x;
      out.y = in.motion.y;
      return true;
    default:
      return false;
  }
}

void presentframe() {
  auto* r = sdl().renderer;
  // Without a renderer there is nothing to show, so the call does nothing.
  if (r) SDL_RenderPresent(r);
}

}  // namespace platform
