#include "platform/Videodriver.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <string>
#include <string_view>

namespace platform {

namespace {

constexpr std::string_view WAYLAND = "wayland";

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

// SDL's own drivers in its order, Wayland's left out, as a list SDL takes for the
// drivers asked for: it tries those in the list's order as it tries its own.
std::string withoutwayland() {
  std::string drivers;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const std::string_view driver = SDL_GetVideoDriver(i);
    if (driver != WAYLAND) drivers += (drivers.empty() ? "" : ",") + std::string(driver);
  }
  return drivers;
}

}  // namespace

bool startvideo() {
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  const bool choosing = !(asked && *asked) && !waylandcouldbe();
  if (choosing) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, withoutwayland().c_str(), SDL_HINT_OVERRIDE);
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) == 0;
  // The rest of the platform reads the hint as the driver the player asked for.
  if (choosing) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  return started;
}

}  // namespace platform
