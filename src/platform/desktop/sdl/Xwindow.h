#pragma once
// The game's window as its X server knows it. Include it last: Xlib's macros (None,
// Bool, Status) would break the headers after it.

#include <SDL2/SDL_syswm.h>

#include <optional>

namespace platform {

#ifdef SDL_VIDEO_DRIVER_X11
struct Xwindow {
  Display* display = nullptr;
  Window window = 0;
};

// The game's window on its X server; none without a window, or where SDL shows it
// some other way. SDL makes the window anew for an OpenGL renderer, so this is the
// one it has now.
std::optional<Xwindow> xwindow();
#endif

}  // namespace platform
