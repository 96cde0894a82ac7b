// A seam of the tests' own, loaded into the real game (LD_PRELOAD): at a moment of a
// frame that a test names, the game's window is destroyed by another client, as a
// window manager or the user may at any moment, but on demand. Until the game is sent
// USR1 it only passes Xlib's calls on. After USR1, as QUANDREL_WINDOW_GOES says:
//   update   the game's own next question of the window's size, which the frame loop
//            asks after the update, is the first request to find the window gone;
//   drawing  the OpenGL driver's next question of it, as a frame is drawn, is.
// Every picture put into the window after that writes WINDOWSHOWN on the error output.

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

std::atomic<bool> asked{false};
bool gone = false;

void ask(int) { asked = true; }

[[gnu::constructor]] void takeusr1() {
  struct sigaction taken {};
  taken.sa_handler = ask;
  sigemptyset(&taken.sa_mask);
  taken.sa_flags = SA_RESTART;
  sigaction(SIGUSR1, &taken, nullptr);
}

// Whether the request about to be made is the one to find the window gone: the driver's
// is made from its GLX library, the game's from anywhere else.
bool goesnow(const void* caller) {
  if (!asked || gone) return false;
  const char* moment = std::getenv("QUANDREL_WINDOW_GOES");
  Dl_info info{};
  const bool driver = dladdr(caller, &info) && info.dli_fname && std::strstr(info.dli_fname, "libGLX_mesa");
  return moment && driver == (std::string_view(moment) == "drawing");
}

// Destroys the window through a connection of its own, as another client, and waits
// until the server has done it.
void destroy(Drawable window) {
  Display* other = XOpenDisplay(nullptr);
  if (!other) return;
  XDestroyWindow(other, window);
  XCloseDisplay(other);
  gone = true;
}

void saywindowshown() {
  if (gone) [[maybe_unused]] const auto written = write(STDERR_FILENO, WINDOWSHOWN.data(), WINDOWSHOWN.size());
}

template <typename Function>
Function* following(const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

Status XGetGeometry(Display* display, Drawable drawable, Window* root, int* x, int* y, unsigned* width,
                    unsigned* height, unsigned* border, unsigned* depth) {
  if (goesnow(__builtin_return_address(0))) destroy(drawable);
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
