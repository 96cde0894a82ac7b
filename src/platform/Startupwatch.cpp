#include "platform/Startupwatch.h"

#include <SDL2/SDL_hints.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string_view>

namespace platform {

namespace {

// A working window manager shows a window within a second or two; the rest is room
// for a heavily loaded machine.
constexpr int LIMITSECONDS = 30;

constexpr std::string_view NEVERSHOWN = "Quandrel cannot start: the window system never showed its window\n";

// Read and written by the signal handler, on whichever thread the signal lands.
std::atomic<bool> watching{false};
std::atomic<bool> quitasked{false};
static_assert(std::atomic<bool>::is_always_lock_free);

std::chrono::seconds limit() {
  const char* value = std::getenv("QUANDREL_WINDOW_TIMEOUT_SECONDS");
  const int seconds = value ? std::atoi(value) : 0;
  return std::chrono::seconds(seconds > 0 ? seconds : LIMITSECONDS);
}

void onquitsignal(int number) {
  if (!watching) {
    quitasked = true;
    return;
  }
  // The wait may never end, so a quit would never be read: the signal does what it
  // does to a program that takes none.
  signal(number, SIG_DFL);
  raise(number);
}

// SDL would turn them into a quit event, which nobody reads while SDL itself waits.
// A signal the game was started with ignored stays ignored, as a shell's background
// job has INT.
void takequitsignals() {
  SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_OVERRIDE);
  struct sigaction taken {};
  taken.sa_handler = onquitsignal;
  sigemptyset(&taken.sa_mask);
  taken.sa_flags = SA_RESTART;
  for (int number : {SIGTERM, SIGINT, SIGHUP}) {
    struct sigaction before {};
    sigaction(number, nullptr, &before);
    if (before.sa_handler != SIG_IGN) sigaction(number, &taken, nullptr);
  }
}

}  // namespace

Startupwatch::Startupwatch() {
  takequitsignals();
  watching = true;
  watchdog = std::thread([this, limit = limit()] {
    std::unique_lock lock(guard);
    if (ended.wait_for(lock, limit, [this] { return over; })) return;
    // The main thread may hold Xlib's lock, or any other: only a write and the end.
    [[maybe_unused]] const auto written = write(STDERR_FILENO, NEVERSHOWN.data(), NEVERSHOWN.size());
    _exit(1);
  });
}

Startupwatch::~Startupwatch() {
  watching = false;
  {
    std::lock_guard lock(guard);
    over = true;
  }
  ended.notify_one();
  watchdog.join();
}

bool quitsignalled() { return quitasked.exchange(false); }

}  // namespace platform
