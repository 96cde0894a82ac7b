#pragma once
// The application: window settings, the start-up object and the event loop.

#include "platform/Platform.h"

struct ApplicationMain {
  static platform::WindowSettings settings();
  // Opens the window, starts the engine and runs until the window closes.
  // Returns the process exit code.
  static int main();
};
