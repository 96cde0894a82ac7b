#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

#include "SdlState.h"

#include "Xwindow.h"
#ifdef SDL_VIDEO_DRIVER_X11
#include <X11/Xatom.h>
#endif

namespace platform {

namespace {

#ifdef SDL_VIDEO_DRIVER_X11
// The values of a window's property of that type, 32-bit ones (Xlib hands each over
// as a long); none where the window has no such property.
std::optional<std::vector<unsigned long>> propertyof(Display* display, Window window, Atom name, Atom type) {
  Atom actualtype = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::optional<std::vector<unsigned long>> values;
  if (XGetWindowProperty(display, window, name, 0, 1024, False, type, &actualtype, &format, &count, &after, &data) ==
          Success &&
      actualtype == type && format == 32) {
    const auto* first = reinterpret_cast<const unsigned long*>(data);
    values.emplace(first, first + count);
  }
  if (data) XFree(data);
  return values;
}

// The window that a window's _NET_SUPPORTING_WM_CHECK names; none where it names none.
std::optional<Window> checkwindowof(Display* display, Window window) {
  const std::optional<std::vector<unsigned long>> named =
      propertyof(display, window, XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False), XA_WINDOW);
  if (!named || named->size() != 1) return std::nullopt;
  return named->front();
}

// Whether the window is a child of the root, asked without naming it: the X server
// refuses a request about a window that is gone.
bool childofroot(Display* display, Window window) {
  Window root = 0, parent = 0, *children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return false;
  const bool found = std::find(children, children + count, window) != children + count;
  if (children) XFree(children);
  return found;
}

// Whether a running window manager promises to say how thick the frames it draws are.
// One that keeps to the desktop standards lists what it supports on the root window,
// and names there a child of the root of its own that names itself. One that died
// leaves the root's word behind, naming a window that is gone or by now another
// program's: it frames nothing, and would never say.
bool framepromised(Display* display) {
  const Window root = DefaultRootWindow(display);
  const std::vector<unsigned long> supported =
      propertyof(display, root, XInternAtom(display, "_NET_SUPPORTED", False), XA_ATOM)
          .value_or(std::vector<unsigned long>{});
  if (std::ranges::find(supported, XInternAtom(display, "_NET_FRAME_EXTENTS", False)) == supported.end())
    return false;
  const std::optional<Window> check = checkwindowof(display, root);
  return check && childofroot(display, *check) && checkwindowof(display, *check) == check;
}
#endif

// The window's size as the window system has it now, where it can be asked: one round
// trip to the X server. A window manager may have changed it since SDL last heard.
std::optional<Size> askedsize() {
#ifdef SDL_VIDEO_DRIVER_X11
  const std::optional<Xwindow> x = xwindow();
  Window root = 0;
  int left = 0, top = 0;
  unsigned width = 0, height = 0, border = 0, depth = 0;
  if (!x || !XGetGeometry(x->display, x->window, &root, &left, &top, &width, &height, &border, &depth))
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
  // Refused, the question has no size to fit the picture to: the window is gone, as
  // the refusal says, or there is no window system to ask.
  const std::optional<Size> now = askedsize();
  if (!now || (now->width == s.shownwidth && now->height == s.shownheight)) return false;
  s.shownwidth = now->width;
  s.shownheight = now->height;
  return true;
}

Size shownsize() { return askedsize().value_or(outputsize()); }

SDL_Point shownposition() {
  SDL_Point at{0, 0};
#ifdef SDL_VIDEO_DRIVER_X11
  Window child = 0;
  if (const std::optional<Xwindow> x = xwindow();
      x && XTranslateCoordinates(x->display, x->window, DefaultRootWindow(x->display), 0, 0, &at.x, &at.y, &child))
    return at;
#endif
  if (sdl().window) SDL_GetWindowPosition(sdl().window, &at.x, &at.y);
  return at;
}

void awaitframe(std::chrono::milliseconds limit) {
  SDL_PumpEvents();
#ifdef SDL_VIDEO_DRIVER_X11
  const std::optional<Xwindow> x = xwindow();
  if (!x) return;
  // A running window manager that lists the frame's extents among what it supports
  // sets them on every window it frames; elsewhere there is nothing to wait for.
  if (!framepromised(x->display)) return;
  const Atom extents = XInternAtom(x->display, "_NET_FRAME_EXTENTS", False);
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    // The answer comes after every event sent before it, the frame's own among them,
    // and the pump then hands those to SDL.
    const bool said = propertyof(x->display, x->window, extents, XA_CARDINAL).has_value();
    SDL_PumpEvents();
    if (said || std::chrono::steady_clock::now() >= deadline) return;
    SDL_Delay(1);
  }
#endif
}

SDL_Rect shownarea() {
  const Size output = outputsize();
  if (sdl().shownwidth <= 0) return {0, 0, output.width, output.height};
  const int width = std::min(output.width, sdl().shownwidth), height = std::min(output.height, sdl().shownheight);
  return {0, showsbottomrows() ? output.height - height : 0, width, height};
}

}  // namespace platform
