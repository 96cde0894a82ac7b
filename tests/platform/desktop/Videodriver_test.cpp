// The video drivers the game lets SDL try, seen from outside: the game itself, asked
// for Wayland's driver where no Wayland display can be.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "support/Patience.h"
#include "support/Xserver.h"

// Without a run-time folder the Wayland library would give up with a line of its own,
// ahead of the game's: the game's line is the only one.
TEST(Videodriver, WaylandAskedForWithNoDisplayToReachStopsWithTheGamesLineAlone) {
  struct Case {
    std::string asked;
    std::string display;  // a bare name takes it out
    std::string line;
  };
  const std::vector<Case> cases{
      {"wayland", "WAYLAND_DISPLAY",
       "Quandrel cannot start: no display to open a window on (WAYLAND_DISPLAY is not set)"},
      {"Wayland", "WAYLAND_DISPLAY=wayland-0", "Quandrel cannot start: cannot reach the Wayland display wayland-0"},
  };
  std::vector<std::unique_ptr<testsupport::Childprocess>> games;
  for (const Case& c : cases)
    games.push_back(std::make_unique<testsupport::Childprocess>(
        std::vector<std::string>{QUANDREL_GAME},
        // A sanitised game's leak check keeps to itself the leaks it lets pass.
        std::vector<std::string>{"SDL_VIDEODRIVER=" + c.asked, c.display, "WAYLAND_SOCKET", "XDG_RUNTIME_DIR",
                                 "SDL_AUDIODRIVER=dummy", "LSAN_OPTIONS=print_suppressions=0"},
        -1, testsupport::Childoutput::piped));
  const auto deadline = std::chrono::steady_clock::now() + testsupport::PATIENCE;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].asked + " " + cases[i].display);
    EXPECT_EQ(games[i]->waitforexit(deadline), 1);
    EXPECT_EQ(games[i]->output(), cases[i].line + "\n");
  }
}
