#include <SDL2/SDL.h>

#include "platform/Platform.h"
#include "SdlState.h"

namespace platform {

namespace {

bool translatekey(const SDL_KeyboardEvent& key, EventType type, Event& out) {
  auto codes = keycodes(key.keysym.scancode, key.keysym.sym, key.keysym.mod);
  if (!codes) return false;
  out.type = type;
  out.keycode = codes->keycode;
  out.charcode = codes->charcode;
  return true;
}

bool translatebutton(const SDL_MouseButtonEvent& button, EventType type, Event& out) {
  // The system numbers left, middle and right 1 to 3; other buttons are not heard.
  if (button.button < SDL_BUTTON_LEFT || button.button > SDL_BUTTON_RIGHT) return false;
  out.type = type;
  out.button = button.button - SDL_BUTTON_LEFT;
  out.x = button.x;
  out.y = button.y;
  return true;
}

}  // namespace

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
      if (in.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        out.type = EventType::Resize;
        const Size size = windowsize();
        out.width = size.width;
        out.height = size.height;
        return true;
      }
      return false;
    case SDL_KEYDOWN:  // the system's repeats included
      return translatekey(in.key, EventType::KeyDown, out);
    case SDL_KEYUP:
      return translatekey(in.key, EventType::KeyUp, out);
    case SDL_MOUSEBUTTONDOWN:
      return translatebutton(in.button, EventType::MouseDown, out);
    case SDL_MOUSEBUTTONUP:
      return translatebutton(in.button, EventType::MouseUp, out);
    case SDL_MOUSEWHEEL: {
      // Only the vertical wheel; a sideways scroll is no wheel turn.
      int turn = in.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -in.wheel.y : in.wheel.y;
      if (turn == 0) return false;
      out.type = EventType::MouseWheel;
      out.wheel = turn;
      return true;
    }
    case SDL_MOUSEMOTION:
      out.type = EventType::MouseMove;
      out.x = in.motion.x;
      out.y = in.motion.y;
      return true;
    default:
      return false;
  }
}

}  // namespace platform
