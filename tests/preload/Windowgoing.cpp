// A seam of the tests' own, loaded into the real game (LD_PRELOAD): at a moment that a
// test names, the game's window is destroyed by another client, as a window manager or
// the user may at any moment, but on demand. QUANDREL_WINDOW_GOES names the moment, of
// the start-up:
//   made     as soon as the window exists, before SDL reads back what it made and
//            before it listens to what becomes of it: only refusals tell;
//   renderer just before the software renderer's first request about the window;
//   frame    just before the first question of the frame that a window manager drew
//            around it, which the start-up waits for;
//   another  as soon as the window exists, the window of another client goes instead,
//            and the game asks about it: as Xlib's input method asks about its
//            server's window while SDL makes the game's, after that server has ended;
// or of a frame, once the game is sent USR1 (until then the seam only passes Xlib's
// calls on):
//   update   just before the game's own next question of the window's size, which the
//            frame loop asks after the update;
//   drawing  just before the OpenGL driver's next question of it, as a frame is drawn.
// Every picture put into the window after that writes WINDOWSHOWN on the error output.
// And always, as the quickest server would have it, the notice of a window that the
// game destroys itself, as SDL does the first window of an OpenGL renderer, reaches the
// game before the call that destroyed it returns.

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>
#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

constexpr std::string_view WINDOWSHOWN = "windowgoing: a picture was put into the window after it went\n";

// The moment named, from the environment.
std::string_view moment() {
  const char* named = std::getenv("QUANDREL_WINDOW_GOES");
  return named ? named : "";
}

// The start-up's moments come unasked.
std::atomic<bool> asked{moment() == "made" || moment() == "renderer" || moment() == "frame" ||
                        moment() == "another"};
bool gone = false;

void ask(int) { asked = true; }

[[gnu::constructor]] void takeusr1() {
  struct sigaction taken {};
  taken.sa_handler = ask;
  sigemptyset(&taken.sa_mask);
  taken.sa_flags = SA_RESTART;
  sigaction(SIGUSR1, &taken, nullptr);
}

// Whether the window goes now, at that moment.
bool goesat(std::string_view at) { return asked && !gone && moment() == at; }

// Whether the call comes from code in that library.
bool calledfrom(const void* caller, const char* library) {
  Dl_info info{};
  return dladdr(caller, &info) && info.dli_fname && std::strstr(info.dli_fname, library);
}

// Whether the window goes before the question of its size about to be asked: the
// driver's is asked from its GLX library, the game's from anywhere else.
bool sizegoesnow(const void* caller) {
  return goesat(calledfrom(caller, "libGLX_mesa") ? "drawing" : "update");
}

template <typename Function>
Function* following(const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

// Destroys the window through a connection of its own, as another client, and waits
// until the server has done it.
void destroy(Drawable window) {
  Display* other = XOpenDisplay(nullptr);
  if (!other) return;
  static auto* const next = following<decltype(XDestroyWindow)>("XDestroyWindow");
  next(other, window);
  XCloseDisplay(other);
  gone = true;
}

// A window of another client is made and destroyed, and the game sends it a message: the
// server refuses that, naming the window.
void askaboutgone(Display* display) {
  Display* other = XOpenDisplay(nullptr);
  if (!other) return;
  const Window window = XCreateSimpleWindow(other, DefaultRootWindow(other), 0, 0, 1, 1, 0, 0, 0);
  XDestroyWindow(other, window);
  XCloseDisplay(other);
  XEvent message{};
  message.xclient.type = ClientMessage;
  message.xclient.window = window;
  message.xclient.format = 32;
  XSendEvent(display, window, False, NoEventMask, &message);
  XSync(display, False);
  asked = false;
}

void saywindowshown() {
  if (gone) [[maybe_unused]] const auto written = write(STDERR_FILENO, WINDOWSHOWN.data(), WINDOWSHOWN.size());
}

}  // namespace

extern "C" {

Window XCreateWindow(Display* display, Window parent, int x, int y, unsigned width, unsigned height, unsigned border,
                     int depth, unsigned kind, Visual* visual, unsigned long valuemask,
                     XSetWindowAttributes* attributes) {
  static auto* const next = following<decltype(XCreateWindow)>("XCreateWindow");
  const Window made = next(display, parent, x, y, width, height, border, depth, kind, visual, valuemask, attributes);
  if (goesat("made")) {
    // Made on the server, for the other client to find.
    XSync(display, False);
    destroy(made);
  }
  if (goesat("another")) askaboutgone(display);
  return made;
}

GC XCreateGC(Display* display, Drawable drawable, unsigned long valuemask, XGCValues* values) {
  // Xlib makes some of its own as it opens a display, the seam's among them.
  if (goesat("renderer") && calledfrom(__builtin_return_address(0), "libSDL2")) destroy(drawable);
  static auto* const next = following<decltype(XCreateGC)>("XCreateGC");
  return next(display, drawable, valuemask, values);
}

int XGetWindowProperty(Display* display, Window window, Atom property, long offset, long length, Bool remove,
                       Atom type, Atom* actualtype, int* format, unsigned long* count, unsigned long* after,
                       unsigned char** data) {
  if (goesat("frame") && property == XInternAtom(display, "_NET_FRAME_EXTENTS", False)) destroy(window);
  static auto* const next = following<decltype(XGetWindowProperty)>("XGetWindowProperty");
  return next(display, window, property, offset, length, remove, type, actualtype, format, count, after, data);
}

int XDestroyWindow(Display* display, Window window) {
  static auto* const next = following<decltype(XDestroyWindow)>("XDestroyWindow");
  const int sent = next(display, window);
  XSync(display, False);
  return sent;
}

Status XGetGeometry(Display* display, Drawable drawable, Window* root, int* x, int* y, unsigned* width,
                    unsigned* height, unsigned* border, unsigned* depth) {
  if (sizegoesnow(__builtin_return_address(0))) destroy(drawable);
  static auto* const next = following<decltype(XGetGeometry)>("XGetGeometry");
  return next(display, drawable, root, x, y, width, height, border, depth);
}

int XPutImage(Display* display, Drawable drawable, GC gc, XImage* image, int fromx, int fromy, int tox, int toy,
              unsigned width, unsigned height) {
  saywindowshown();
  static auto* const next = following<decltype(XPutImage)>("XPutImage");
  return next(display, drawable, gc, image, fromx, fromy, tox, toy, width, height);
}

Bool XShmPutImage(Display* display, Drawable drawable, GC gc, XImage* image, int fromx, int fromy, int tox, int toy,
                  unsigned width, unsigned height, Bool sendevent) {
  saywindowshown();
  static auto* const next = following<decltype(XShmPutImage)>("XShmPutImage");
  return next(display, drawable, gc, image, fromx, fromy, tox, toy, width, height, sendevent);
}

}  // extern "C"
