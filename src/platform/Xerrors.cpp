#include "platform/Xerrors.h"

#include <SDL2/SDL.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/Platform.h"

#include "Xwindow.h"
#include <X11/Xlib.h>

namespace platform {

namespace {

// Errors heard and not answered yet. Xlib's handler, inside which no request may be
// made, only keeps them; the frame loop answers them.
std::vector<XErrorEvent>& heard() {
  static std::vector<XErrorEvent> errors;
  return errors;
}

// A kind of error: the error with the request it answered, an extension's by both its
// numbers. Each is written out once in a run: the same refusal again (a focus asked
// at each click, a request made every frame) would only repeat the line.
using Kind = std::tuple<int, int, int>;

std::set<Kind>& written() {
  static std::set<Kind> kinds;
  return kinds;
}

// The errors saying that an id names no window: of the game's own, that another
// client destroyed it.
constexpr std::array<unsigned char, 2> NOWINDOW{BadWindow, BadDrawable};

int hear(Display*, XErrorEvent* error) {
  heard().push_back(*error);
  return 0;
}

// Xlib ends the process when this returns, and the connection is gone: nothing is left
// to close, and the game's own clean-up would only meet the same loss again.
int lostdisplay(Display* display) {
  std::fflush(stdout);
  std::fprintf(stderr, "Quandrel stops: it lost the display %s\n", DisplayString(display));
  _exit(1);
}

// The game's window as the X server knows it now; 0 without one. An error may name an
// earlier one, made before SDL made the window anew.
XID gamewindow() {
#ifdef SDL_VIDEO_DRIVER_X11
  const std::optional<Xwindow> x = xwindow();
  return x ? x->window : 0;
#else
  return 0;
#endif
}

// Such as "BadMatch (invalid parameter attributes) in X_SetInputFocus". Xlib's database
// names the core requests; an extension's go by their numbers.
std::string describe(const XErrorEvent& error) {
  char what[256] = "", request[256] = "";
  XGetErrorText(error.display, error.error_code, what, sizeof what);
  const std::string major = std::to_string(error.request_code);
  const std::string numbered = "request " + major + "." + std::to_string(error.minor_code);
  XGetErrorDatabaseText(error.display, "XRequest", major.c_str(), numbered.c_str(), request, sizeof request);
  return std::string(what) + " in " + request;
}

}  // namespace

void watchxerrors() {
  // Once video runs, SDL's handler is in place and passes errors on to the game's: set
  // again, the game's would stand in front of SDL's, which would hear of none.
  if (SDL_WasInit(SDL_INIT_VIDEO)) return;
  XSetErrorHandler(hear);
  XSetIOErrorHandler(lostdisplay);
}

void answerxerrors() {
  if (heard().empty()) return;
  std::vector<XErrorEvent> errors;
  errors.swap(heard());
  const XID window = gamewindow();
  for (const XErrorEvent& error : errors) {
    if (window && error.resourceid == window && std::ranges::count(NOWINDOW, error.error_code) > 0) {
      std::fprintf(stderr, "Quandrel stops: its window was closed from outside\n");
      requestexit(1);
      return;
    }
    if (!written().insert({error.error_code, error.request_code, error.minor_code}).second) continue;
    std::printf("platform: the X server refused a request, the game plays on: %s\n", describe(error).c_str());
    // Written as it happens, not when the game ends: the game may run for hours yet.
    std::fflush(stdout);
  }
}

}  // namespace platform
