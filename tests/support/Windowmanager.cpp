#include "support/Windowmanager.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <thread>
#include <vector>

#include "support/Patience.h"

namespace testsupport {

namespace {

struct Known {
  const char* name;
  std::vector<std::string> command;
};

// In the order of Windowmanager::Program.
const Known KNOWN[] = {
    {"openbox", {"openbox", "--sm-disable"}},
    {"fluxbox", {"fluxbox"}},
};

// The window a window's _NET_SUPPORTING_WM_CHECK names; 0 where it names none.
Window checkwindow(Display* x, Window window) {
  const Atom check = XInternAtom(x, "_NET_SUPPORTING_WM_CHECK", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  Window named = 0;
  if (XGetWindowProperty(x, window, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data) == Success &&
      type == XA_WINDOW && format == 32 && count == 1)
    named = *reinterpret_cast<const Window*>(data);
  if (data) XFree(data);
  return named;
}

// A window manager that keeps to the desktop standards names, on the root window, a
// window of its own that names itself, once it has taken the screen and said what
// it offers; not every one takes the screen's manager selection (fluxbox does not).
bool managed(Display* x) {
  const Window own = checkwindow(x, DefaultRootWindow(x));
  return own != 0 && checkwindow(x, own) == own;
}

}  // namespace

Windowmanager::Windowmanager(const Xserver& server, Program program) {
  const Known& wanted = KNOWN[static_cast<int>(program)];
  if (!server.failure().empty()) {
    whynot = "no X server: " + server.failure();
    return;
  }
  const std::vector<std::string> environment{"DISPLAY=" + server.name(), "HOME=" + home.string()};
  manager = std::make_unique<Childprocess>(wanted.command, environment);
  const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
  while (manager->running() && !managed(server.display()) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  const std::string name = wanted.name;
  if (!managed(server.display()))
    whynot = manager->started() && manager->running()
                 ? name + " did not take the screen"
                 : name + " cannot be run (is the " + name + " package installed?)";
}

}  // namespace testsupport
