#pragma once
// A window manager that frames each window as it shows it, but says how thick the
// frame is only a while after, as fluxbox does, later still on a busy machine: a
// small X client of the test's own, on a thread of its own, so that the lateness is
// certain. It frames as the desktop standards ask (a window's move places its frame's
// corner) and stops with its object; the server goes on without one.

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "support/Xserver.h"

namespace testsupport {

class Latewindowmanager {
 public:
  // The frame it draws, in pixels: fluxbox's.
  static constexpr int TOP = 20, LEFT = 1, BOTTOM = 4, RIGHT = 1;

  // Takes the screen of the server, and says each frame `lateness` after it has shown
  // the window.
  Latewindowmanager(const Xserver& server, std::chrono::milliseconds lateness);
  ~Latewindowmanager();
  Latewindowmanager(const Latewindowmanager&) = delete;
  Latewindowmanager& operator=(const Latewindowmanager&) = delete;

  // Empty when it manages the screen; otherwise why not.
  const std::string& failure() const { return whynot; }

 private:
  void manage();

  std::string whynot;
  std::chrono::milliseconds lateness;
  // A connection of its own: the thread alone uses it.
  Display* connection = nullptr;
  std::atomic<bool> stopping{false};
  std::thread worker;
};

}  // namespace testsupport
