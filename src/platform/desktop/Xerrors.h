#pragma once
// The X server's errors and the loss of it, answered by the game. Left to Xlib, the
// first refused request or a lost connection ends the process with Xlib's own text.

namespace platform {

// Takes X's errors and a lost connection from Xlib. Before the video system starts:
// SDL's own error handler, set at its start, passes errors on to the one it found.
void watchxerrors();
// The game's window is made: from now on the notices that it was shown or destroyed are
// heard as Xlib reads them, since Xlib's makers of events may make no request. Before
// SDL first waits on it.
void heedwindow();
// Answers the errors heard since the last call. One that left the game without its
// window ends play with exit code 1 and a line on the error output; any other is
// written out once for each kind, and play goes on.
void answerxerrors();
// Whether the window system has said the game's window is gone: nothing may be drawn
// into it, nor wait on it.
bool windowgone();

// While one lives, SDL makes the game's window or waits on it, or a frame is drawn into
// it and shown, and the window system's word that the window is gone ends the process
// at once, with the line and exit code that end play: SDL reads on regardless in what
// the server never answered, its waits have no limit, and a renderer draws on into a
// window that is gone, and none of them can be stopped short otherwise. The word is an
// error naming the window as no window (while SDL makes it, any window of the game's
// own connection: no other of its own can go then), or the notice that it was destroyed before it was ever shown,
// which is all that comes while SDL waits for it to be shown. SDL destroys only windows
// it has shown, and a shown window that another client destroys is told by the
// refusals of the requests that name it, which the start-up and every frame make.
class Windowwatch {
 public:
  Windowwatch();
  ~Windowwatch();
  Windowwatch(const Windowwatch&) = delete;
  Windowwatch& operator=(const Windowwatch&) = delete;
};

}  // namespace platform
