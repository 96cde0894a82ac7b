#include <SDL2/SDL.h>

#include <optional>

#include "SdlState.h"

#include "Xwindow.h"

namespace platform {

#ifdef SDL_VIDEO_DRIVER_X11
std::optional<Xwindow> xwindow() {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!sdl().window || !SDL_GetWindowWMInfo(sdl().window, &info) || info.subsystem != SDL_SYSWM_X11)
    return std::nullopt;
  return Xwindow{info.info.x11.display, info.info.x11.window};
}
#endif

}  // namespace platform
