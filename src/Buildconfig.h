#pragma once
// Switches fixed when the game is built.

struct Buildconfig {
  // Trace output of the shell; off in the shipped game.
  static constexpr bool showtraces = false;
};
