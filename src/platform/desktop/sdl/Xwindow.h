#pragma once
// The game's window as its X server knows it. Include it last: Xlib's macros (None,
// Bool, Status) would break the headers after it.

#include <SDL2/SDL_syswm.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace platform {

#ifdef SDL_VIDEO_DRIVER_X11
struct Xwindow {
  Display* display = nullptr;
  Window window = 0;
};

// The game's window on its X server; none without a window, or where SDL shows it
// some other way. SDL makes the window anew for an OpenGL renderer, so this is the
// one it has now.
std::optional<Xwindow> xwindow();

// The ids a connection gives its windows and everything else it makes: those its X
// server handed it as it connected, a base and the bits below it that vary. Another
// client's never lie among them.
struct Xids {
  XID base = 0, mask = 0;
  bool has(XID id) const { return (id & ~mask) == base; }
};
Xids xidsof(Display* display);
#endif

// While one lives, the game's windows that SDL has asked to be shown and that no window
// manager has shown are asked again whenever the window manager changes, from a
// connection of its own. A window manager that dies with SDL's request in hand never
// answers it, one that takes over later never heard it, and SDL waits for the window to
// be shown with no limit. Nothing is watched where SDL shows the window other than
// through X.
class Reshow {
 public:
  // The game's windows carry its title; the one SDL makes only to try OpenGL has none,
  // and is never shown.
  explicit Reshow(const std::string& title);
  ~Reshow();
  Reshow(const Reshow&) = delete;
  Reshow& operator=(const Reshow&) = delete;

 private:
  // Waits a while for the watch to end; true once it has.
  bool waitforend();

  std::mutex guard;
  std::condition_variable ended;
  bool over = false;
  std::thread watcher;
};

}  // namespace platform
