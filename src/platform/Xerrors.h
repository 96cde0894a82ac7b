#pragma once
// The X server's errors and the loss of it, answered by the game. Left to Xlib, the
// first refused request or a lost connection ends the process with Xlib's own text.

struct SDL_SysWMmsg;

namespace platform {

// Takes X's errors and a lost connection from Xlib. Before the video system starts:
// SDL's own error handler, set at its start, passes errors on to the one it found.
void watchxerrors();
// Answers the errors heard since the last call. One that left the game without its
// window ends play with exit code 1 and a line on the error output; any other is
// written out once for each kind, and play goes on.
void answerxerrors();
// Answers an event of the window system's that SDL passes on: the notice that the
// game's window was destroyed ends play as an error saying so does.
void answerxevent(const SDL_SysWMmsg& message);
// Whether the window system has shown the game's window destroyed: nothing may be
// drawn into it, nor wait on it.
bool windowgone();

// While one lives, a frame is drawn into the game's window and shown. An error heard
// meanwhile that says the window is gone ends the process at once, with the line and
// exit code that end play: the renderer cannot be stopped short otherwise.
class Showingframe {
 public:
  Showingframe();
  ~Showingframe();
  Showingframe(const Showingframe&) = delete;
  Showingframe& operator=(const Showingframe&) = delete;
};

}  // namespace platform
