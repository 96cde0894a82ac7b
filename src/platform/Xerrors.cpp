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

constexpr const char* CLOSED = "Quandrel stops: its window was closed from outside\n";

bool gone = false;

// The window a frame is being drawn into and shown, while one is; 0 between frames.
// Only the main thread talks to the X server, so only it hears errors.
XID drawninto = 0;

// The first error of an extension the server lists, 0 for the core's; none where the
// server lists no such extension.
std::optional<int> firsterror(Display* display, const char* extension) {
  if (!*extension) return 0;
  int major = 0, firstevent = 0, first = 0;
  if (!XQueryExtension(display, extension, &major, &firstevent, &first)) return std::nullopt;
  return first;
}

// The codes of the errors saying that an id names no window, as the server numbers
// them. An extension's only a request can learn, and the error handler may make none:
// they are learnt once, before the first frame is drawn.
const std::vector<int>& nowindowcodes(Display* display) {
  static const std::vector<int> codes = [display] {
    std::vector<int> found;
    for (const Nowindow& kind : NOWINDOW)
      if (const std::optional<int> first = firsterror(display, kind.extension)) found.push_back(*first + kind.error);
    return found;
  }();
  return codes;
}

// Whether the error says that the window, one of the game's, is gone.
bool saysnowindow(const XErrorEvent& error, XID window) {
  if (!window || error.resourceid != window) return false;
  const std::vector<int>& codes = nowindowcodes(error.display);
  return std::ranges::find(codes, error.error_code) != codes.end();
}

int hear(Display*, XErrorEvent* error) {
  // The window went while a frame was drawn into it: the renderer's own request found
  // it gone, and the renderer goes on regardless. Mesa's OpenGL, refused the window's
  // size, draws at whatever size it read instead, gigabytes of it for up to a minute,
  // deaf to everything. Only the end stops it short, and nothing is left to show.
  if (saysnowindow(*error, drawninto)) {
    std::fflush(stdout);
    std::fputs(CLOSED, stderr);
    _exit(1);
  }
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

// Play ends through the loop's own end, and nothing more is drawn into the window. The
// notice and the errors that say so may come one after another.
void windowclosed() {
  if (gone) return;
  std::fputs(CLOSED, stderr);
  gone = true;
  requestexit(1);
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
    if (saysnowindow(error, window)) {
      windowclosed();
      return;
    }
    if (!written().insert({error.error_code, error.request_code, error.minor_code}).second) continue;
    std::printf("platform: the X server refused a request, the game plays on: %s\n", describe(error).c_str());
    // Written as it happens, not when the game ends: the game may run for hours yet.
    std::fflush(stdout);
  }
}

void answerxevent([[maybe_unused]] const SDL_SysWMmsg& message) {
#ifdef SDL_VIDEO_DRIVER_X11
  if (message.subsystem != SDL_SYSWM_X11) return;
  const XEvent& event = message.msg.x11.event;
  // SDL makes the window anew for an OpenGL renderer, and the first one's goes by too.
  if (event.type == DestroyNotify && event.xdestroywindow.window == gamewindow()) windowclosed();
#endif
}

bool windowgone() { return gone; }

Showingframe::Showingframe() {
#ifdef SDL_VIDEO_DRIVER_X11
  const std::optional<Xwindow> x = xwindow();
  if (!x) return;
  nowindowcodes(x->display);
  drawninto = x->window;
#endif
}

Showingframe::~Showingframe() { drawninto = 0; }

}  // namespace platform
