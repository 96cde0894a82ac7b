#include "platform/desktop/Screenless.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <span>
#include <string_view>

namespace platform {

namespace {

constexpr std::array<std::string_view, 2> SCREENLESS{"offscreen", "dummy"};

bool isscreenless(const char* driver) { return driver && std::ranges::find(SCREENLESS, driver) != SCREENLESS.end(); }

// The drivers that show windows on a display, in the order SDL tries them, with the
// variable that names the display each opens.
struct Displaydriver {
  const char* driver;
  const char* variable;
  std::string_view display;
};
constexpr Displaydriver DISPLAYDRIVERS[] = {
    {"x11", "DISPLAY", "the display "},
    {"wayland", "WAYLAND_DISPLAY", "the Wayland display "},
};

// The variable's value; empty where it is not set.
std::string variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// Why none of these drivers reached a display, from the variables that name one.
std::string unreached(std::span<const Displaydriver> drivers) {
  for (const Displaydriver& driver : drivers)
    if (const std::string name = variable(driver.variable); !name.empty())
      return "cannot reach " + std::string(driver.display) + name;
  return "no display to open a window on (" + std::string(drivers.front().variable) + " is not set)";
}

}  // namespace

bool screenless() { return isscreenless(SDL_GetCurrentVideoDriver()); }

bool screenlessasked() { return isscreenless(SDL_GetHint(SDL_HINT_VIDEODRIVER)); }

std::optional<std::string> nodisplay() {
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (!asked || !*asked) {
    if (!screenless()) return std::nullopt;
    return "Quandrel cannot start: " + unreached(DISPLAYDRIVERS);
  }
  // SDL takes a driver's name in any case.
  const auto named = std::ranges::find_if(
      DISPLAYDRIVERS, [asked](const Displaydriver& driver) { return SDL_strcasecmp(driver.driver, asked) == 0; });
  if (named == std::end(DISPLAYDRIVERS) || SDL_WasInit(SDL_INIT_VIDEO)) return std::nullopt;
  return "Quandrel cannot start: " + unreached({named, 1});
}

}  // namespace platform
