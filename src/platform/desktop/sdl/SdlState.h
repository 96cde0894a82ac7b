#pragma once
// Shared SDL handles of the platform layer. Its folder is on the platform library's
// include path alone, and the seam check refuses it to any other file.

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdint>
#include <optional>

#include "platform/Geometry.h"
#include "platform/Keycodes.h"
#include "platform/Pixels.h"
#include "platform/Stagestate.h"

namespace platform {

struct SdlState : StageState {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  // The window's picture, which the stage is scaled into each present.
  SDL_Texture* stagepicture = nullptr;
  int stagepicturewidth = 0;
  int stagepictureheight = 0;
  // The window's size before it went full screen.
  int windowedwidth = 0;
  int windowedheight = 0;
  // The window's size as the window system last gave it, where it can be asked (X): the
  // size the picture is fitted to when shown. 0 where SDL's size is all there is.
  int shownwidth = 0;
  int shownheight = 0;
};

SdlState& sdl();

// The window as the display shows it. SDL takes a size for the window when it asks
// for one, and hears of the window system's answer only later: full screen under X
// with no window manager is never granted, and the window keeps its size while SDL,
// and the renderer's output, take the display's; with one, the window has grown or
// shrunk before SDL hears of it. Where the window system can be asked (X), its word
// is the window's size; elsewhere SDL's is.
// Asks the window system for the window's size now and keeps it; true when it changed.
bool askshownsize();
// The window's size as shown, asked anew.
Size shownsize();
// The corner of the window's picture on the display, asked anew where the window
// system can be asked, as SDL last heard elsewhere.
SDL_Point shownposition();
// Waits, within the limit, until the window manager has said how thick the frame it
// drew around the window is, where it promises to say (X); SDL has heard it when this
// returns.
void awaitframe(std::chrono::milliseconds limit);
// The part of the renderer's output that the window shows, in output pixels.
SDL_Rect shownarea();

// A copy of a surface's picture in 0xAARRGGBB; no value when it cannot be converted.
std::optional<Pixels> surfacepixels(SDL_Surface* surface);

// The codes of a key event for the key at that position with that symbol.
std::optional<KeyCodes> keycodes(SDL_Scancode scancode, SDL_Keycode symbol, Uint16 modifiers);

}  // namespace platform
