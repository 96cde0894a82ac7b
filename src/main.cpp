#include <exception>

#include "ApplicationMain.h"

// An error that no code handles ends the game with its text and status -1.
int main() {
  try {
    return ApplicationMain::main();
  } catch (const std::exception& error) {
    ApplicationMain::reporterror(error.what());
    return -1;
  }
}
