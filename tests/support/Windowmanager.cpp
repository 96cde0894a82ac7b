#include "support/Windowmanager.h"

#include <X11/Xlib.h>

#include <chrono>
#include <thread>
#include <vector>

namespace testsupport {

namespace {

// A window manager owns the screen's manager selection once it has taken the screen.
bool managed(Display* x) {
  const Atom selection = XInternAtom(x, ("WM_S" + std::to_string(DefaultScreen(x))).c_str(), False);
  return XGetSelectionOwner(x, selection) != None;
}

}  // namespace

Windowmanager::Windowmanager(const Xserver& server) {
  if (!server.failure().empty()) {
    whynot = "no X server: " + server.failure();
    return;
  }
  manager = std::make_unique<Childprocess>(std::vector<std::string>{"openbox", "--sm-disable"},
                                           std::vector<std::string>{"DISPLAY=" + server.name()});
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (manager->running() && !managed(server.display()) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  if (!managed(server.display()))
    whynot = manager->started() && manager->running() ? "openbox did not take the screen"
                                                      : "openbox cannot be run (is the openbox package installed?)";
}

}  // namespace testsupport
