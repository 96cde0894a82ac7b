#include <SDL2/SDL.h>

#include <optional>

#include "SdlState.h"

#include "Xwindow.h"
#ifdef SDL_VIDEO_DRIVER_X11
#include <X11/Xlib-xcb.h>
#include <xcb/xcb.h>
#endif

namespace platform {

#ifdef SDL_VIDEO_DRIVER_X11
std::optional<Xwindow> xwindow() {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!sdl().window || !SDL_GetWindowWMInfo(sdl().window, &info) || info.subsystem != SDL_SYSWM_X11)
    return std::nullopt;
  return Xwindow{info.info.x11.display, info.info.x11.window};
}

Xids xidsof(Display* display) {
  // Xlib keeps these to itself; XCB, under it, shows the server's own answer.
  const xcb_setup_t* setup = xcb_get_setup(XGetXCBConnection(display));
  return {setup->resource_id_base, setup->resource_id_mask};
}
#endif

}  // namespace platform
