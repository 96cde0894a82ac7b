#include "platform/desktop/Xerrors.h"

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
// Xlib's hooks for the events it reads. Last: its macros (min, max) would break the
// headers after it.
#include <X11/Xlibint.h>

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

// The errors saying that an id names no window: of the game's own, that another client
// destroyed it.
constexpr int NOWINDOW[] = {BadWindow, BadDrawable};

constexpr const char* CLOSED = "Quandrel stops: its window was closed from outside\n";

bool gone = false;

// While a Windowwatch lives. Only the main thread talks to the X server, so only it
// hears errors and reads events.
bool watching = false;

// The game's window that the server last reported shown while watched: SDL shows each
// while the start-up watches it.
XID lastshown = 0;

// Whether the error says that an id names no window: the window given, or, where that
// is 0, any of the game's own connection. Another client's window that has gone, an
// input method's, is no word on the game's.
bool saysnowindow(const XErrorEvent& error, XID window) {
  if (window ? error.resourceid != window : !xidsof(error.display).has(error.resourceid)) return false;
  return std::ranges::find(NOWINDOW, error.error_code) != std::end(NOWINDOW);
}

// The game's window as the X server knows it now; 0 while SDL has handed none over. An
// error may name an earlier one, made before SDL made the window anew.
XID gamewindow() {
#ifdef SDL_VIDEO_DRIVER_X11
  const std::optional<Xwindow> x = xwindow();
  return x ? x->window : 0;
#else
  return 0;
#endif
}

// The window is gone while SDL makes it or waits on it, or a frame is drawn into it:
// nothing but the end stops any of them short, and nothing is left to show.
[[noreturn]] void closednow() {
  std::fflush(stdout);
  std::fputs(CLOSED, stderr);
  _exit(1);
}

int hear(Display*, XErrorEvent* error) {
  // A request about the window found it gone. SDL, making it, reads on regardless in
  // what the server never answered (seen: a crash), and no other window of the game's
  // own can go then; waiting, it waits for ever for the window to be
  // shown; and a renderer draws on: Mesa's OpenGL, refused the window's size, draws at
  // whatever size it read instead, gigabytes of it for up to a minute, deaf to
  // everything.
  if (watching && saysnowindow(*error, gamewindow())) closednow();
  heard().push_back(*error);
  return 0;
}

// Xlib's own makers of the events the game heeds from the wire.
using Eventmaker = Bool (*)(Display*, XEvent*, xEvent*);
Eventmaker makedestroyed = nullptr, makeshown = nullptr;

Bool heardshown(Display* display, XEvent* event, xEvent* wire) {
  const Bool made = makeshown(display, event, wire);
  if (watching && event->xmap.window == gamewindow()) lastshown = event->xmap.window;
  return made;
}

// A window destroyed before it was shown: SDL waits for it to be shown, with no limit,
// and this notice is all that would ever come.
Bool hearddestroyed(Display* display, XEvent* event, xEvent* wire) {
  const Bool made = makedestroyed(display, event, wire);
  const XID window = event->xdestroywindow.window;
  if (watching && window == gamewindow() && window != lastshown) closednow();
  return made;
}

// Xlib ends the process when this returns, and the connection is gone: nothing is left
// to close, and the game's own clean-up would only meet the same loss again.
int lostdisplay(Display* display) {
  std::fflush(stdout);
  std::fprintf(stderr, "Quandrel stops: it lost the display %s\n", DisplayString(display));
  _exit(1);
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

// Play ends through the loop's own end, and nothing more is drawn into the window. Several
// errors may say so at once.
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

bool windowgone() { return gone; }

void heedwindow() {
#ifdef SDL_VIDEO_DRIVER_X11
  const std::optional<Xwindow> x = xwindow();
  static Display* heeded = nullptr;
  if (!x || heeded == x->display) return;
  // Xlib hands every event it reads, inside any call, to the maker of its type first.
  makeshown = XESetWireToEvent(x->display, MapNotify, heardshown);
  makedestroyed = XESetWireToEvent(x->display, DestroyNotify, hearddestroyed);
  heeded = x->display;
#endif
}

Windowwatch::Windowwatch() { watching = true; }

Windowwatch::~Windowwatch() { watching = false; }

}  // namespace platform
