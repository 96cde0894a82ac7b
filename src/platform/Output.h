#pragma once
// The game's standard output is its log: a reader sees each line as it happens, not
// when the game ends, and a reader that goes away (a pipe to `head`, a closed terminal)
// never ends the game, which plays on without its log.

namespace platform {

// Once, first thing in the process.
void setupoutput();

}  // namespace platform
