#pragma once
// The start-up against a window system that never shows the window, and TERM,
// Ctrl-C (INT) and a closed terminal (HUP) at every point of it. SDL waits for the
// window to be shown with no time limit, and nothing wakes it from that wait: so while
// a watch lasts, a thread of its own ends the process with a line once the limit has
// passed, and TERM, INT and HUP end it as they end a program that takes no signals.
// Outside a watch they are the quit that closing the window is, which the event loop
// takes up.

#include <condition_variable>
#include <mutex>
#include <thread>

namespace platform {

class Startupwatch {
 public:
  // The window system has 30 s from now to show the window; a whole number of
  // seconds in QUANDREL_WINDOW_TIMEOUT_SECONDS sets another limit.
  Startupwatch();
  // The window is shown, or its start-up has failed with a reason of its own.
  ~Startupwatch();
  Startupwatch(const Startupwatch&) = delete;
  Startupwatch& operator=(const Startupwatch&) = delete;

 private:
  std::mutex guard;
  std::condition_variable ended;
  bool over = false;
  std::thread watchdog;
};

// Whether TERM, INT or HUP has come outside a watch since the last call.
bool quitsignalled();

}  // namespace platform
