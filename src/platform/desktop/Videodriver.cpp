#include "platform/desktop/Videodriver.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace platform {

namespace {

constexpr const char* WAYLAND = "wayland";

// Where the Wayland library looks for its display: on a connection handed down to the
// game, at the path the display's name gives, or in the run-time folder, which it
// takes only as a path from the root.
bool waylandcouldbe() {
  const auto frompath = [](const char* variable) {
    const char* value = std::getenv(variable);
    return value && value[0] == '/';
  };
  return std::getenv("WAYLAND_SOCKET") || frompath("WAYLAND_DISPLAY") || frompath("XDG_RUNTIME_DIR");
}

// The drivers SDL would try, in its order: those SDL_VIDEODRIVER lists (SDL takes a
// list, separated by commas), or, asked for none, its own.
std::vector<std::string> driverstotry(const char* asked) {
  std::vector<std::string> drivers;
  if (asked && *asked) {
    std::istringstream listed(asked);
    for (std::string driver; std::getline(listed, driver, ',');) drivers.push_back(driver);
  } else {
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) drivers.emplace_back(SDL_GetVideoDriver(i));
  }
  return drivers;
}

// Those drivers, Wayland's left out, as a list SDL takes for the drivers asked for: it
// tries those in the list's order as it tries its own. SDL takes a name in any case.
std::string withoutwayland(const std::vector<std::string>& drivers) {
  std::string list;
  for (const std::string& driver : drivers)
    if (SDL_strcasecmp(driver.c_str(), WAYLAND) != 0) list += (list.empty() ? "" : ",") + driver;
  return list;
}

}  // namespace

bool startvideo() {
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  const bool narrowed = !waylandcouldbe();
  if (narrowed) {
    const std::string drivers = withoutwayland(driverstotry(asked));
    // Wayland's alone asked for: the game says itself that no display is there.
    if (drivers.empty()) return false;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
  }
  // The game reads keys and types no text, so it asks for no input method. SDL's X
  // driver opens the one XMODIFIERS names (SDL 2 asks for none only where the variable
  // is unset or names one it reaches another way), a server of its own whose window
  // Xlib talks to while SDL makes the game's window, and waits on with no limit.
  setenv("XMODIFIERS", "@im=none", 1);
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) == 0;
  // The rest of the platform reads the hint as the driver the player asked for.
  if (narrowed) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  return started;
}

}  // namespace platform
