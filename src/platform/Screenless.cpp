/*
 * Tells whether SDL draws where nobody can see it, and words the start-up failure when it ended up
 * there unasked. The running driver and the driver hint are read separately: a screenless driver
 * counts as a failure only when the hint named none.
 */
#include "platform/Screenless.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

namespace platform {

namespace {

constexpr std::array<std::string_view, 2> SCREENLESS{"offscreen", "dummy"};

// SDL gives null while no video driver runs or no hint is set, and the comparison needs a real
// string, so null is ruled out first.
bool isscreenless(const char* driver) { return driver && std::ranges::find(SCREENLESS, driver) != SCREENLESS.end(); }

// The variable's value; empty where it is not set.
std::string variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// Why no display was reached, from the variables that name one.
std::string unreached() {
  if (const std::string x = variable("DISPLAY"); !x.empty()) return "cannot reach the display " + x;
  if (const std::string wayland = variable("WAYLAND_DISPLAY"); !wayland.empty())
    return "cannot reach the Wayland display " + wayland;
  return "no display to open a window on (DISPLAY is not set)";
}

}  // namespace

bool screenless() { return isscreenless(SDL_GetCurrentVideoDriver()); }

bool screenlessasked() { return isscreenless(SDL_GetHint(SDL_HINT_VIDEODRIVER)); }

std::optional<std::string> nodisplay() {
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (!screenless() || (asked && *asked)) return std::nullopt;
  return "Quandrel cannot start: " + unreached();
}

}  // namespace platform
