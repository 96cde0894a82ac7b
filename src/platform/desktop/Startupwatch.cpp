#include "platform/desktop/Startupwatch.h"

#include <SDL2/SDL_hints.h>
#include <semaphore.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace platform {

namespace {

// A working window system answers and shows a window within a second or two; the
// rest is room for a heavily loaded machine.
constexpr int LIMITSECONDS = 30;

// The line for each wait of the start-up, in the order of Startupwait.
constexpr std::string_view UNANSWERED[] = {
    "Quandrel cannot start: the display never answered\n",
    "Quandrel cannot start: the window system never showed its window\n",
    "Quandrel cannot start: the window system never made the renderer for its window\n",
    "Quandrel cannot start: the window manager never settled the frame of its window\n",
};

constexpr std::string_view UNENDED = "Quandrel stops: the window system held up its end\n";

// Read and written by the signal handler, on whichever thread the signal lands.
// Playing: from the frame loop's first turn until the end begins.
std::atomic<bool> playing{false};
std::atomic<bool> quitasked{false};
std::atomic<bool> endwatchready{false};
static_assert(std::atomic<bool>::is_always_lock_free);

// Posted once the game ends, from a signal handler too: the end's watch begins then.
sem_t endbegun;

// A positive whole number in the variable, or none.
std::optional<int> setting(const char* variable) {
  const char* value = std::getenv(variable);
  const int number = value ? std::atoi(value) : 0;
  return number > 0 ? std::optional(number) : std::nullopt;
}

std::chrono::milliseconds windowlimit() {
  return std::chrono::seconds(setting("QUANDREL_WINDOW_TIMEOUT_SECONDS").value_or(LIMITSECONDS));
}

// The end may have a limit of its own, shorter than a loaded start-up needs, so that
// waiting out a held-up end costs little where that is what is tried.
std::chrono::milliseconds endlimit() {
  const std::optional<int> milliseconds = setting("QUANDREL_END_TIMEOUT_MILLISECONDS");
  return milliseconds ? std::chrono::milliseconds(*milliseconds) : windowlimit();
}

// The main thread may hold Xlib's lock, or any other: only a write and the end.
[[noreturn]] void endwith(std::string_view line) {
  [[maybe_unused]] const auto written = write(STDERR_FILENO, line.data(), line.size());
  _exit(1);
}

void onquitsignal(int number) {
  // Taken in one step: two signals at once, on two threads, would otherwise both find
  // the game playing, and the second would not end it.
  if (!playing.exchange(false)) {
    // Only the frame loop reads a quit. Before it the start-up may wait on the window
    // system for ever, and the data may load for long (a slow disk, a damaged file);
    // once the end has begun, the end may never come. The signal does what it does to
    // a program that takes none.
    signal(number, SIG_DFL);
    raise(number);
    return;
  }
  quitasked = true;
  // The loop takes the quit up at its next turn, unless the window system holds it
  // in a wait: the end is watched from now.
  beginend();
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

Startupwatch::Startupwatch() : limit(windowlimit()) { takequitsignals(); }

void Startupwatch::waitfor(Startupwait what) {
  {
    const std::lock_guard lock(guard);
    waited = what;
    deadline = std::chrono::steady_clock::now() + limit;
  }
  if (watchdog.joinable()) return;
  watchdog = std::thread([this] {
    std::unique_lock lock(guard);
    // A later step moves the deadline on while the thread waits for the one before.
    while (!over && std::chrono::steady_clock::now() < deadline) ended.wait_until(lock, deadline);
    if (!over) endwith(UNANSWERED[static_cast<int>(waited)]);
  });
}

Startupwatch::~Startupwatch() {
  if (!watchdog.joinable()) return;
  {
    std::lock_guard lock(guard);
    over = true;
  }
  ended.notify_one();
  watchdog.join();
}

void readyendwatch() {
  if (endwatchready) return;
  sem_init(&endbegun, 0, 0);
  // It lives as long as the process: the end is over only when the process is.
  std::thread([limit = endlimit()] {
    while (sem_wait(&endbegun) != 0) {
    }
    std::this_thread::sleep_for(limit);
    endwith(UNENDED);
  }).detach();
  endwatchready = true;
}

void beginplay() { playing = true; }

void beginend() {
  playing = false;
  if (endwatchready) sem_post(&endbegun);
}

void holdstartup() {
#ifdef QUANDREL_TEST_HOOKS
  if (!std::getenv("QUANDREL_HOLD_STARTUP")) return;
  std::printf("platform: the start-up is held until a signal\n");
  std::fflush(stdout);
  pause();
#endif
}

bool quitsignalled() { return quitasked.exchange(false); }

}  // namespace platform
