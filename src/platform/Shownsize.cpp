#include <SDL2/SDL.h>

#include <algorithm>
#include <optional>

#include "SdlState.h"

// Last: Xlib's macros would break the headers above.
#include <SDL2/SDL_syswm.h>

namespace platform {

namespace {

// The window's size as the window system has it now, where it can be asked: one round
// trip to the X server. A window manager may have changed it since SDL last heard.
std::optional<Size> askedsize() {
#ifdef SDL_VIDEO_DRIVER_X11
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!sdl().window || !SDL_GetWindowWMInfo(sdl().window, &info) || info.subsystem != SDL_SYSWM_X11)
    return std::nullopt;
  Window root = 0;
  int x = 0, y = 0;
  unsigned width = 0, height = 0, border = 0, depth = 0;
  if (!XGetGeometry(info.info.x11.display, info.info.x11.window, &root, &x, &y, &width, &height, &border, &depth))
    return std::nullopt;
  return Size{static_cast<int>(width), static_cast<int>(height)};
#else
  return std::nullopt;
#endif
}

Size outputsize() {
  Size size;
  if (sdl().renderer) SDL_GetRendererOutputSize(sdl().renderer, &size.width, &size.height);
  return size;
}

// A renderer that draws through OpenGL counts the output's rows from the bottom, so a
// window smaller than the output shows the output's bottom rows; the window surface
// of the software renderer is shown from its top row.
bool showsbottomrows() {
  SDL_RendererInfo info{};
  return sdl().renderer && SDL_GetRendererInfo(sdl().renderer, &info) == 0 &&
         (info.flags & SDL_RENDERER_SOFTWARE) == 0;
}

}  // namespace

bool askshownsize() {
  auto& s = sdl();
  const Size now = askedsize().value_or(Size{});
  if (now.width == s.shownwidth && now.height == s.shownheight) return false;
  s.shownwidth = now.width;
  s.shownheight = now.height;
  return true;
}

Size shownsize() { return askedsize().value_or(outputsize()); }

SDL_Rect shownarea() {
  const Size output = outputsize();
  if (sdl().shownwidth <= 0) return {0, 0, output.width, output.height};
  const int width = std::min(output.width, sdl().shownwidth), height = std::min(output.height, sdl().shownheight);
  return {0, showsbottomrows() ? output.height - height : 0, width, height};
}

}  // namespace platform
