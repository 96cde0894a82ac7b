#pragma once
// The X server's errors and the loss of it, answered by the game. Left to Xlib, the
// first refused request or a lost connection ends the process with Xlib's own text.

namespace platform {

// Takes X's errors and a lost connection from Xlib. Before the video system starts:
// SDL's own error handler, set at its start, passes errors on to the one it found.
void watchxerrors();
// Answers the errors heard since the last call. One that left the game without its
// window ends play with exit code 1 and a line on the error output; any other is
// written out once for each kind, and play goes on.
void answerxerrors();
// Whether an error has shown the game's window destroyed: nothing may wait on it.
bool windowgone();

}  // namespace platform
