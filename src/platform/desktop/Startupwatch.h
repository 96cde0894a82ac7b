#pragma once
// The waits on a window system at the start of the game and at its end, and TERM,
// Ctrl-C (INT) and a closed terminal (HUP) at every point of them. SDL waits for the
// display's answer, for the window to be shown and for the renderer with no time
// limit, and nothing wakes it from such a wait; at the end it waits for a window to be
// hidden that another client may have destroyed. So while a watch lasts, a thread of
// its own ends the process with a line once the limit has passed. During play TERM,
// INT and HUP are the quit that closing the window is, which the event loop takes up,
// and the end's watch begins with them; at every other moment, the loading of the
// data after the window opens included, they end the process as they end a program
// that takes no signals.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/Platform.h"

namespace platform {

// What the start-up waits for on the window system, in the order it comes.
enum class Startupwait { answer, shown, renderer, frame };

class Startupwatch {
 public:
  // Takes TERM, INT and HUP from SDL, whatever the video driver; watches nothing yet.
  Startupwatch();
  // The start-up waits on a window system for that from now on, which has 30 s for it
  // from now, or the whole number of seconds in QUANDREL_WINDOW_TIMEOUT_SECONDS: each
  // step has the whole limit, so that a step slow on a loaded machine leaves the next
  // its own, and the line names the step that ran out.
  void waitfor(Startupwait what);
  // The start-up is over: the window shows the game, or it failed with a reason of
  // its own.
  ~Startupwatch();
  Startupwatch(const Startupwatch&) = delete;
  Startupwatch& operator=(const Startupwatch&) = delete;

 private:
  const std::chrono::milliseconds limit;
  std::mutex guard;
  std::condition_variable ended;
  bool over = false;
  Startupwait waited = Startupwait::answer;
  std::chrono::steady_clock::time_point deadline;
  std::thread watchdog;
};

// Called where the game plays on a window system: from the first call of beginend(),
// or the first TERM, INT or HUP of play, the rest of the process has the same limit, or the
// milliseconds in QUANDREL_END_TIMEOUT_MILLISECONDS, and TERM, INT and HUP end it at
// once. Elsewhere nothing waits on a window system, and nothing is watched.
void readyendwatch();
// The frame loop takes TERM, INT and HUP up as a quit from now on.
void beginplay();

// Whether TERM, INT or HUP has come outside a watch since the last call.
bool quitsignalled();

}  // namespace platform
