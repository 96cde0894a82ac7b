#include "platform/Xerrors.h"

#include <SDL2/SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/Platform.h"

#include "Xwindow.h"
#include <X11/Xlib.h>
// GLX's error numbers; its protocol header needs the sized types first.
#include <X11/Xmd.h>
#include <GL/glxproto.h>

namespace platform {

namespace {

// Errors heard and not answered yet. Xlib's handler, inside which no request may be
// made, only keeps them; the frame loop answers them.
std::vector<XErrorEvent>& heard() {
  static std::vector<XErrorEvent> errors;
  return errors;
}

// Requests from here on are the extensions'.
constexpr int FIRSTEXTENSIONREQUEST = 128;

// A kind of error: the error with the request it answered, an extension's by both its
// numbers. Each is written out once in a run: the same refusal again (a focus asked
// at each click, a request made every frame) would only repeat the line.
using Kind = std::tuple<int, int, int>;

std::set<Kind>& written() {
  static std::set<Kind> kinds;
  return kinds;
}

// The errors saying that an id names no window: of the game's own, that another
// client destroyed it. The core's, and an extension's counted from its first error;
// GLX names the window as its drawable.
struct Nowindow {
  const char* extension;  // empty: the core protocol
  int error;
};
constexpr Nowindow NOWINDOW[] = {{"", BadWindow}, {"", BadDrawable}, {"GLX", GLXBadDrawable}, {"GLX", GLXBadWindow}};

bool gone = false;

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

// The first error of an extension the server lists, 0 for the core's; none where the
// server lists no such extension.
std::optional<int> firsterror(Display* display, const char* extension) {
  if (!*extension) return 0;
  int major = 0, firstevent = 0, first = 0;
  if (!XQueryExtension(display, extension, &major, &firstevent, &first)) return std::nullopt;
  return first;
}

bool saysnowindow(const XErrorEvent& error) {
  return std::ranges::any_of(NOWINDOW, [&error](const Nowindow& kind) {
    const std::optional<int> first = firsterror(error.display, kind.extension);
    return first && error.error_code == *first + kind.error;
  });
}

// The name of the extension the server answers at that major number; empty where it
// lists none there.
std::string extensionat(Display* display, int major) {
  int count = 0;
  char** names = XListExtensions(display, &count);
  std::string found;
  for (int i = 0; i < count && found.empty(); ++i) {
    int opcode = 0, firstevent = 0, first = 0;
    if (XQueryExtension(display, names[i], &opcode, &firstevent, &first) && opcode == major) found = names[i];
  }
  if (names) XFreeExtensionList(names);
  return found;
}

// The request's key in Xlib's database, as Xlib itself looks it up: the core's by its
// number, an extension's by its name and minor number ("GLX.11"); where the server
// lists no extension at that number, by both numbers.
std::string requestkey(const XErrorEvent& error) {
  const std::string major = std::to_string(error.request_code), minor = std::to_string(error.minor_code);
  if (error.request_code < FIRSTEXTENSIONREQUEST) return major;
  const std::string extension = extensionat(error.display, error.request_code);
  return (extension.empty() ? major : extension) + "." + minor;
}

// Such as "BadMatch (invalid parameter attributes) in X_SetInputFocus", or
// "GLXBadDrawable in X_GLXSwapBuffers". A request the database does not name goes by
// its key ("request GLX.20").
std::string describe(const XErrorEvent& error) {
  char what[256] = "", request[256] = "";
  XGetErrorText(error.display, error.error_code, what, sizeof what);
  const std::string key = requestkey(error);
  XGetErrorDatabaseText(error.display, "XRequest", key.c_str(), ("request " + key).c_str(), request, sizeof request);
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
    if (window && error.resourceid == window && saysnowindow(error)) {
      std::fprintf(stderr, "Quandrel stops: its window was closed from outside\n");
      gone = true;
      requestexit(1);
      return;
    }
    if (!written().insert({error.error_code, error.request_code, error.minor_code}).second) continue;
    std::printf("platform: the X server refused a request, the game plays on: %s\n", describe(error).c_str());
    // Written as it happens, not when the game ends: the game may run for hours yet.
    std::fflush(stdout);
  }
}

bool windowgone() { return gone; }

}  // namespace platform
