#include <SDL2/SDL.h>

#include <algorithm>
#include <optional>

#include "SdlState.h"

// Last: Xlib's macros would break the headers above.
#include <SDL2/SDL_syswm.h>

namespace platform {

namespace {

#ifdef SDL_VIDEO_DRIVER_X11
// The X window of the game's window, when X shows it.
std::optional<Window> xwindow() {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!sdl().window || !SDL_GetWindowWMInfo(sdl().window, &info) || info.subsystem != SDL_SYSWM_X11)
    return std::nullopt;
  return info.info.x11.window;
}
#endif

SDL_Point outputsize() {
  SDL_Point size{0, 0};
  if (sdl().renderer) SDL_GetRendererOutputSize(sdl().renderer, &size.x, &size.y);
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

void followshownsize() {
  auto& s = sdl();
  s.shownwidth = s.shownheight = 0;
#ifdef SDL_VIDEO_DRIVER_X11
  const bool onx = xwindow().has_value();
  SDL_EventState(SDL_SYSWMEVENT, onx ? SDL_ENABLE : SDL_DISABLE);
  if (onx) SDL_GetWindowSize(s.window, &s.shownwidth, &s.shownheight);
#endif
}

bool takeshownsize([[maybe_unused]] const SDL_Event& event) {
#ifdef SDL_VIDEO_DRIVER_X11
  if (event.type != SDL_SYSWMEVENT || !event.syswm.msg || event.syswm.msg->subsystem != SDL_SYSWM_X11) return false;
  const XEvent& x = event.syswm.msg->msg.x11.event;
  if (x.type != ConfigureNotify || x.xconfigure.window != xwindow()) return false;
  auto& s = sdl();
  if (x.xconfigure.width == s.shownwidth && x.xconfigure.height == s.shownheight) return false;
  s.shownwidth = x.xconfigure.width;
  s.shownheight = x.xconfigure.height;
  return true;
#else
  return false;
#endif
}

int shownwidth() { return sdl().shownwidth > 0 ? sdl().shownwidth : outputsize().x; }
int shownheight() { return sdl().shownheight > 0 ? sdl().shownheight : outputsize().y; }

SDL_Rect shownarea() {
  const SDL_Point output = outputsize();
  if (sdl().shownwidth <= 0) return {0, 0, output.x, output.y};
  const int width = std::min(output.x, sdl().shownwidth), height = std::min(output.y, sdl().shownheight);
  return {0, showsbottomrows() ? output.y - height : 0, width, height};
}

}  // namespace platform
