/*
 * Holds run-wide state that callers set and later read back. A requested exit is only recorded,
 * and beginrun wipes it, so a request made before beginrun is lost. An empty replacement function
 * means the default behaviour applies.
 */
#include "platform/Runstate.h"

#include <chrono>
#include <cstdint>
#include <random>
#include <utility>

#include "platform/Stagestate.h"

namespace platform {

namespace {

int exitcode = 0;
bool exitrequested = false;
int displayfps = 30;

// Built on first call, so it is usable even during another file's static initialisation.
std::function<double()>& replacedsource() {
  static std::function<double()> source;
  return source;
}

std::function<void(int)>& replacedexit() {
  static std::function<void(int)> handler;
  return handler;
}

std::mt19937_64& systemsource() {
  static std::mt19937_64 source(static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count()));
  return source;
}

std::deque<Event>& queued() {
  static std::deque<Event> events;
  return events;
}

}  // namespace

bool exitasked() { return exitrequested; }
int askedexitcode() { return exitcode; }

void beginrun() {
  exitrequested = false;
  exitcode = 0;
}

// A repeated request overwrites the code: the last one wins.
void requestexit(int code) {
  exitcode = code;
  exitrequested = true;
}

// Keeps the rate at 1 or more: 0 or -5 becomes 1.
void setframerate(int fps) { displayfps = fps > 0 ? fps : 1; }
int framerate() { return displayfps; }

void beginwindow(const WindowSettings& settings) {
  StageState& s = stage();
  s.background = settings.background;
  s.picturechanged = true;
  const Size window = windowsize();
  s.stagewidth = window.width;
  s.stageheight = window.height;
  // Same size as the stage, so the scale starts at 1.
  s.viewport = {0, 0, static_cast<double>(s.stagewidth), static_cast<double>(s.stageheight)};
  setframerate(settings.framerate);
}

std::deque<Event> takequeuedevents() {
  std::deque<Event> events;
  // Swapping empties the shared queue, so queueing during handling cannot invalidate the caller's
  // iterators.
  events.swap(queued());
  return events;
}

void queueevent(const Event& event) { queued().push_back(event); }

void clearqueuedevents() { queued().clear(); }

double systemrandom() {
  // A replacement's number is returned unchecked; the default lies in [0, 1).
  if (replacedsource()) return replacedsource()();
  return std::uniform_real_distribution<double>(0.0, 1.0)(systemsource());
}

void setsystemrandom(std::function<double()> source) { replacedsource() = std::move(source); }

bool exitreplaced(int code) {
  if (!replacedexit()) return false;
  // The handler may return, unlike a real exit.
  replacedexit()(code);
  return true;
}

void setexitprocess(std::function<void(int)> handler) { replacedexit() = std::move(handler); }

}  // namespace platform
