#pragma once
// The application: window settings, the start-up object and the event loop.

#include <optional>
#include <string>
#include <vector>

#include "platform/Platform.h"

struct ApplicationMain {
  static platform::WindowSettings settings();
  // The one line the game stops on when none of the searched folders holds a data
  // folder; no value when one does, however incomplete its files are.
  static std::optional<std::string> nodatafolder(const std::vector<std::string>& searched);
  // Opens the window, starts the engine and runs until the window closes.
  // Returns the process exit code: 1, before any window, without a data folder.
  static int main();
};
